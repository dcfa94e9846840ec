// The design window's launchers, by their buttons: the settings and machine
// tables windows, the vectorisation and block windows through their openers
// (placed over the container, the tabs while the block window is open), and
// the plug-ins list and start in a plug-ins folder of the test's own.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "core/projet_lecture.h"
#include "design4x/etat.h"
#include "design4x/lanceurs_cpx.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/version_outils.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "shell/etat.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "environnement_cpx.h"

using namespace korvane;
using korvane::test::FermerConceptionCPX;
using korvane::test::kAile;
using korvane::test::PreparerConceptionCPX;
namespace fs = std::filesystem;

namespace {

// Each of the four pixel values is multiplied by kTwipsParPixel, so the container's frame can be
// compared with placements computed in twips; the settings check below takes a 4-pixel offset as
// 60 twips.
RectTwips EnTwips(const QRect& r) {
    return {r.x() * kTwipsParPixel, r.y() * kTwipsParPixel, r.width() * kTwipsParPixel, r.height() * kTwipsParPixel};
}

// Records the order of the launcher's calls and the rectangle it was given. sauvee starts true and
// is copied at AfficherModal, so the check that it was false at display fails unless the launcher
// cleared it before showing the window.
struct VectorisationEnregistree : OuvreurVectorisationCPX {
    std::vector<std::string> appels;
    RectTwips place;
    bool sauvee = true;
    bool sauveeALAffichage = true;
    void Placer(const RectTwips& f) override {
        appels.push_back("Placer");
        place = f;
    }
    void DefinirVectorisationSauvee(bool s) override { sauvee = s; }
    void AfficherModal() override {
        appels.push_back("AfficherModal");
        sauveeALAffichage = sauvee;
    }
};

// Records the calls made on the block opener. The constructor fixes an inner size and two panel
// frames, so the launcher's panel layout can be checked with worked numbers.
struct BlocEnregistre : OuvreurFenetreBlocCPX {
    std::vector<std::string> appels;
    RectTwips place;
    PanneauxBlocCPX panneaux, disposes;
    QString legende;
    bool ongletsActifs = true;
    BlocEnregistre() {
        // With these values the entry panel's left comes to 15000 - 2400 - 60 = 12540, and the
        // memo's top to 9000 - 2100 - 150 - 2500 = 4250, as the test expects.
        panneaux.largeurInterieure = 15000;
        panneaux.hauteurInterieure = 9000;
        panneaux.frameSaisieBlocEmplanture = {0, 0, 2400, 2100};
        panneaux.frameMemoBloc = {0, 0, 2900, 2500};
    }
    void Placer(const RectTwips& f) override {
        appels.push_back("Placer");
        place = f;
    }
    PanneauxBlocCPX Panneaux() const override { return panneaux; }
    // Keeps what the launcher passes so it can be compared with DisposerPanneauxBloc applied to
    // the panels this opener reported.
    void DisposerPanneaux(const PanneauxBlocCPX& p) override {
        appels.push_back("DisposerPanneaux");
        disposes = p;
    }
    // The tab bar's first caption and its enabled state are read at display time. This shows the
    // launcher relabelled and disabled the tabs before opening the window. They are then
    // re-enabled, so later tests find the tabs usable.
    void AfficherModal() override {
        appels.push_back("AfficherModal");
        QTabBar* onglets = ConteneurKRVN::Instance().SSTabModeSoft;
        legende = onglets->tabText(0);
        ongletsActifs = onglets->isEnabled();
        // The block window gives them back when it closes.
        onglets->setEnabled(true);
    }
};

}  // namespace

// Qt runs the private slots in declaration order, with init before each test and cleanup after it.
// Each test opens the design window only after init has pointed DossierPlugins at this test's
// folder.
class LanceursTest : public QObject, test::BancCPX {
    Q_OBJECT

    fs::path plugins, tube;

    // The container opened at a known place and size.
    frmCPX_Principale& Ouvrir4X() {
        frmCPX_Principale& f = test::Ouvrir4X();
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        // The container is restored first so that setGeometry takes effect; a fixed frame makes
        // the placements being compared deterministic.
        c.showNormal();
        c.setGeometry(10, 20, 1050, 700);
        return f;
    }
    // The file is written fresh each time. Only files flagged executable get the owner's execute
    // bit, which is what separates programs from plain files in the plug-ins list.
    static void Ecrire(const fs::path& p, const std::string& texte, bool executable) {
        std::ofstream(p) << texte;
        if (executable) fs::permissions(p, fs::perms::owner_exec, fs::perm_options::add);
    }

private slots:
    void initTestCase() {
        OuvrirBanc();
        // The plug-ins folder: two programs (one telling the path it was
        // started as), a plain file, a hidden program, a folder and a link out.
        plugins = dossier->chemin() / "Plugins";
        fs::create_directory(plugins);
        tube = dossier->chemin() / "tube";
        // A named pipe: opening it for reading blocks until a started plug-in opens it for
        // writing, so the test waits for the launch itself rather than sleeping.
        QCOMPARE(mkfifo(tube.c_str(), 0600), 0);
        // The script writes $0, the path it was started as, as one line into the pipe; printf '%s'
        // prints the path literally.
        const std::string script = "#!/bin/sh\nprintf '%s\\n' \"$0\" > '" + tube.string() + "'\n";
        // The name holds a space and a semicolon: if it were passed through a shell, touch would
        // create a file named pirate in the folder, and the test checks that no such file exists.
        Ecrire(plugins / "b outil; touch pirate", script, true);
        Ecrire(plugins / "a.sh", script, true);
        Ecrire(plugins / "lisezmoi.txt", "texte\n", false);
        // A hidden program, a folder and a link to a program outside the folder are all present,
        // yet the list is expected to hold only a.sh and this one.
        Ecrire(plugins / ".cache.sh", script, true);
        fs::create_directory(plugins / "dossier");
        Ecrire(dossier->chemin() / "dehors.sh", script, true);
        fs::create_symlink(dossier->chemin() / "dehors.sh", plugins / "lien");
    }
    void cleanupTestCase() { FermerBanc(); }
    void init() {
        RemettreBanc();
        PreparerConceptionCPX([] {}, [] { return 30; });
        // Set before the window is made, because the list is filled when the window is built.
        DossierPlugins = plugins.string();
    }
    void cleanup() {
        // The recording openers are locals of a test, so they are uninstalled here; the next test
        // then finds the launcher buttons hidden and no dangling opener.
        InstallerOuvreurVectorisationCPX(nullptr);
        InstallerOuvreurFenetreBlocCPX(nullptr);
        FermerConceptionCPX();
    }

    void boutonsCachesSansOuvreur() {
        frmCPX_Principale& f = Ouvrir4X();
        QVERIFY(f.cmdVectorisation->isHidden());
        QVERIFY(f.cmdDefinirBloc->isHidden());
        QVERIFY(!f.cmdInformationCPX->isHidden());
        QVERIFY(!f.cmdSettingsCPX->isHidden());
        // The corner's settings command is gone; the toolbar's button does it.
        QVERIFY(!f.findChild<QPushButton*>("cmdInformations"));
    }

    void vectorisationEtBlocPlacesSurLeConteneur() {
        VectorisationEnregistree vecto;
        BlocEnregistre bloc;
        InstallerOuvreurVectorisationCPX(&vecto);
        InstallerOuvreurFenetreBlocCPX(&bloc);
        frmCPX_Principale& f = Ouvrir4X();
        QCOMPARE(LireProjet4Axes(kAile), int16_t{1});
        // The block button is enabled explicitly so the click below reaches the launcher.
        f.cmdDefinirBloc->setEnabled(true);
        QVERIFY(!f.cmdVectorisation->isHidden() && !f.cmdDefinirBloc->isHidden());
        const RectTwips conteneur = EnTwips(ConteneurKRVN::Instance().frameGeometry());

        QTest::mouseClick(f.cmdVectorisation, Qt::LeftButton);
        QCOMPARE(vecto.appels, (std::vector<std::string>{"Placer", "AfficherModal"}));
        QCOMPARE(vecto.place, PlacementVectorisationCPX(conteneur));
        QCOMPARE(vecto.place.gauche, conteneur.gauche + 150);
        QCOMPARE(vecto.place.hauteur, conteneur.hauteur - 1240);
        QVERIFY(!vecto.sauveeALAffichage);

        // Zeroed so that the expected 200 can only come from the launcher recomputing it.
        ConceptionCourante.CordeE = 0;  // stale: the launcher recomputes the dimensions
        QTest::mouseClick(f.cmdDefinirBloc, Qt::LeftButton);
        QCOMPARE(bloc.appels, (std::vector<std::string>{"Placer", "DisposerPanneaux", "AfficherModal"}));
        QCOMPARE(bloc.place, PlacementBlocCPX(conteneur));
        QCOMPARE(bloc.place.largeur, conteneur.largeur - 260);
        QCOMPARE(bloc.disposes, DisposerPanneauxBloc(bloc.panneaux));
        QCOMPARE(bloc.disposes.frameSaisieBlocEmplanture.gauche, 15000 - 2400 - 60);
        QCOMPARE(bloc.disposes.frameMemoBloc.haut, 9000 - 2100 - 150 - 2500);
        QCOMPARE(ConceptionCourante.CordeE, 200.0f);
        QCOMPARE(bloc.legende, QString::fromStdString(Messages[61]));
        QVERIFY(!bloc.ongletsActifs);
    }

    void parametresEtInformations() {
        frmCPX_Principale& f = Ouvrir4X();
        QPoint coin = ConteneurKRVN::Instance().frameGeometry().topLeft();
        QPoint place;
        QString nom;
        // The settings and information windows are modal, so mouseClick does not return until they
        // close. A zero-delay timer therefore runs inside the modal loop: it notes the window's
        // name and position and closes it. If no modal window is open, nom stays empty and the
        // comparison fails.
        auto fermerLaFenetreModale = [&] {
            QTimer::singleShot(0, this, [&] {
                QWidget* m = QApplication::activeModalWidget();
                if (!m) return;
                nom = m->objectName();
                place = m->pos();
                m->close();
            });
        };
        fermerLaFenetreModale();
        QTest::mouseClick(f.cmdSettingsCPX, Qt::LeftButton);
        QCOMPARE(nom, QString("frmParametresTables"));
        QCOMPARE(place, coin + QPoint(4, 4));  // 60 twips
        // Cleared so that the second comparison cannot pass on the first window's name.
        nom.clear();
        fermerLaFenetreModale();
        QTest::mouseClick(f.cmdInformationCPX, Qt::LeftButton);
        QCOMPARE(nom, QString("frmInformations"));
    }

    void pluginsOffertsEtLances() {
        frmCPX_Principale& f = Ouvrir4X();
        // Filled when the window was made: the programs directly inside, sorted, none chosen.
        QCOMPARE(f.comboPlugins->count(), 2);
        QCOMPARE(f.comboPlugins->itemText(0), "a.sh");
        QCOMPARE(f.comboPlugins->itemText(1), "b outil; touch pirate");
        QCOMPARE(f.comboPlugins->currentIndex(), -1);

        // No choice: message 57.
        QTest::mouseClick(f.cmdLancerPlugin, Qt::LeftButton);
        // The launch button with no entry chosen yields exactly one critical message box.
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE((*d)->boites[0].prompt, Messages[57]);
        QCOMPARE((*d)->boites[0].boutons, vbOKOnly + vbCritical);

        // The chosen file itself is started, detached, with no shell.
        (*d)->Effacer();
        f.comboPlugins->setCurrentIndex(1);
        QTest::mouseClick(f.cmdLancerPlugin, Qt::LeftButton);
        std::string annonce;
        {
            std::ifstream lecture(tube);  // opening waits for the plug-in
            std::getline(lecture, annonce);
        }
        QCOMPARE(annonce, (plugins / "b outil; touch pirate").string());
        QVERIFY((*d)->boites.empty());
        QVERIFY(!fs::exists(plugins / "pirate"));

        // Gone since the list was filled: message 57, the list is kept.
        fs::rename(plugins / "a.sh", dossier->chemin() / "a.sh");
        f.comboPlugins->setCurrentIndex(0);
        QTest::mouseClick(f.cmdLancerPlugin, Qt::LeftButton);
        fs::rename(dossier->chemin() / "a.sh", plugins / "a.sh");
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE((*d)->boites[0].prompt, Messages[57]);
        QCOMPARE(f.comboPlugins->count(), 2);
    }
};

// QTEST_MAIN builds the QApplication and runs every slot of LanceursTest.
QTEST_MAIN(LanceursTest)
#include "lanceurs_test.moc"
