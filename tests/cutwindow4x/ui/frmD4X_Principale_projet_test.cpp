// The project commands of the cutting window, reached as the user reaches
// them: open a project from the cutting tab, save it as and open it again,
// Ctrl+S, the machine tables, a new project, and the way back to the chooser.

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <filesystem>

#include "design4x/projets_cpx.h"
#include "design4x/ui/frmCPX_Sequences.h"
#include "environnement_d4x.h"
#include "machine/ui/frmParametresTables.h"

using namespace korvane;

namespace {

const std::string kAile = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_300.kvx";

// The carriage paths, point by point.
std::vector<std::array<float, 4>> Chariots() {
    std::vector<std::array<float, 4>> p;
    const TypeConception4X& m = TrajetMachineD4X;
    for (int32_t i = 1; i <= m.NombrePointsE && i <= m.NombrePointsS; ++i)
        p.push_back({m.PointsE[i].X, m.PointsE[i].Y, m.PointsS[i].X, m.PointsS[i].Y});
    return p;
}

}  // namespace

class ProjetD4XTest : public QObject {
    Q_OBJECT

    test::EnvironnementD4X* e = nullptr;

    std::string Copie(const std::string& nom) {
        const std::string f = e->dossier / nom;
        std::filesystem::copy_file(kAile, f, std::filesystem::copy_options::overwrite_existing);
        return f;
    }

private slots:
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() { e->Preparer(); }
    void cleanup() {
        QApplication::restoreOverrideCursor();
        e->Fermer();
        QVERIFY(!ConteneurKRVN::EstCharge());
    }

    void ouvrirEnregistrerSousEtRouvrir() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        QSignalSpy onglets(c.SSTabModeSoft, &QTabBar::currentChanged);
        const std::string aile = Copie("aile.kvx");
        e->d->fichiers = {aile};
        QTest::mouseClick(f.cmdOuvrirFichierD4X, Qt::LeftButton);
        QCoreApplication::processEvents();  // the activation of the cutting tab entered again
        QVERIFY(e->d->boites.empty());
        QCOMPARE(c.windowTitle(), "aile.kvx");
        // The design tab, then the cutting tab again, which takes the new design.
        QVERIFY(onglets.size() >= 2);
        QCOMPARE(onglets.at(onglets.size() - 2).at(0).toInt(), 0);
        QCOMPARE(onglets.last().at(0).toInt(), 1);
        QCOMPARE(f.NombreActivations, 2);
        QVERIFY(ProjetD4XCharge);
        QVERIFY(f.hscParcourir->isEnabled() && f.hscParcourir->maximum() > 5);
        QVERIFY(ConceptionAvecFichier);
        QVERIFY(f.cmdActualiserEnregistrementD4X->isEnabled());
        QVERIFY(frmCPX_Principale::InstanceChargee()->cmdSauverCPX->isEnabled());
        QCOMPARE(LireINI("Fichiers", "DernierRepertoire", ""), e->dossier.chemin().string() + "/");
        const auto chemins = Chariots();
        QVERIFY(!chemins.empty());

        // Ctrl+S writes the same file, only while the button is enabled.
        std::filesystem::remove(aile);
        QApplication::setActiveWindow(&c);
        f.txtEpaisseurLest->setFocus();
        QTest::keyClick(f.txtEpaisseurLest, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(std::filesystem::exists(aile));
        std::filesystem::remove(aile);
        f.cmdActualiserEnregistrementD4X->setEnabled(false);
        QTest::keyClick(f.txtEpaisseurLest, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!std::filesystem::exists(aile));

        // Save as, then open what was written: the same carriage paths.
        const std::string copie = e->dossier / "copie.kvx";
        e->d->fichiers = {copie};
        QTest::mouseClick(f.cmdEnregistrerSousD4X, Qt::LeftButton);
        QVERIFY(std::filesystem::exists(copie));
        QCOMPARE(c.windowTitle(), "copie.kvx");
        QCOMPARE(ConceptionCourante.CheminFichier, copie);
        QVERIFY(f.cmdActualiserEnregistrementD4X->isEnabled());
        TrajetMachineD4X = TypeConception4X{};
        e->d->reponses = {vbOK};  // 141: the design in the tabs goes
        e->d->fichiers = {copie};
        QTest::mouseClick(f.cmdOuvrirFichierD4X, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(e->d->boites.size(), 1u);
        QCOMPARE(e->d->boites[0].titre, Titres[142]);
        QCOMPARE(Chariots(), chemins);
    }

    void parametresMachine() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        QPoint place;
        bool modale = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            modale = w == &frmParametresTables::Instance();
            place = frmParametresTables::Instance().pos();
            frmParametresTables::Instance().close();
        });
        QTest::mouseClick(f.cmdSettingsD4X, Qt::LeftButton);
        QVERIFY(modale);
        QCOMPARE(place, c.pos() + QPoint(4, 4));  // 60 twips
        QCOMPARE(c.SSTabModeSoft->currentIndex(), 0);
        // No refusal of ours (the tables window may ask its own question on leaving).
        for (const auto& b : e->d->boites) QVERIFY(b.prompt != Messages[154] && b.prompt != Messages[155]);
        e->d->boites.clear();
        // With a tool pressed: refused.
        test::EnvironnementD4X::Onglet(1);
        f.chkGuillotine->setChecked(true);
        // The tool takes the button away; the command itself refuses too.
        QVERIFY(!f.cmdSettingsD4X->isEnabled());
        f.cmdSettingsD4X_Click();
        QCOMPARE(e->d->boites.size(), 1u);
        QCOMPARE(e->d->boites[0].prompt, Messages[155]);
        QCOMPARE(c.SSTabModeSoft->currentIndex(), 1);
    }

    void nouveauProjet() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        // 33 mm of weights on the table.
        QApplication::setActiveWindow(&ConteneurKRVN::Instance());
        test::EnvironnementD4X::TaperEtValider(f.txtEpaisseurLest, "33");
        QCOMPARE(ParametresDecoupe4X.EpaisseurLests, 33.0);
        e->d->reponses = {vbCancel};
        QTest::mouseClick(f.cmdNouveauProjetD4X, Qt::LeftButton);
        QVERIFY(ConceptionPresente);
        e->d->reponses = {vbOK};
        QTest::mouseClick(f.cmdNouveauProjetD4X, Qt::LeftButton);
        QVERIFY(!ConceptionPresente);
        QCOMPARE(ConceptionCourante.NombrePointsE, 0);
        // The weights stay where they are: the box and the value in use agree.
        QCOMPARE(f.txtEpaisseurLest->text(), "33");
        QCOMPARE(ParametresDecoupe4X.EpaisseurLests, 33.0);
        QCOMPARE(ParametresDecoupe4X.OffsetBlocX, double(MachineCourante.MargeOrigineBloc));
        // Through the design tab, back to the cutting tab with the placement reset.
        QCOMPARE(ConteneurKRVN::Instance().SSTabModeSoft->currentIndex(), 1);
        QCOMPARE(e->d->boites.size(), 2u);
        QCOMPARE(e->d->boites[1].prompt, Messages[141]);
        // Without a design: nothing, not even the question.
        test::EnvironnementD4X::Onglet(1);
        QTest::mouseClick(f.cmdNouveauProjetD4X, Qt::LeftButton);
        QCOMPARE(e->d->boites.size(), 2u);
    }

    void retourAuChoix() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        // Yes, and the save fails: the mode and the design stay.
        ConceptionAvecFichier = true;
        e->dossier.ecrire("pas_un_dossier", "x");
        ConceptionCourante.CheminFichier = e->dossier / "pas_un_dossier/aile.kvx";
        e->d->reponses = {vbOK, vbYes};
        QTest::mouseClick(f.cmd4Xto2D_D4X, Qt::LeftButton);
        test::PurgerD4X();
        QVERIFY(ConteneurKRVN::EstCharge());
        QVERIFY(ConceptionPresente);
        QCOMPARE(e->choix, 0);
        QCOMPARE(e->d->boites.size(), 3u);
        QCOMPARE(e->d->boites[2].prompt,
                 Messages[153] + "\r\n" + e->dossier / "pas_un_dossier/aile.kvx" + " (dossier introuvable)");
        // No: nothing saved; the sequence editor, then the container go without
        // another question; the chooser shows.
        frmCPX_Sequences::Instance();
        QVERIFY(frmCPX_Sequences::EstChargee());
        e->d->boites.clear();
        e->d->reponses = {vbOK, vbNo};
        QTest::mouseClick(f.cmd4Xto2D_D4X, Qt::LeftButton);
        test::PurgerD4X();
        QVERIFY(!ConteneurKRVN::EstCharge());
        QVERIFY(!frmD4X_Principale::InstanceChargee());
        QVERIFY(!frmCPX_Sequences::EstChargee());
        QCOMPARE(e->choix, 1);
        QCOMPARE(e->d->boites.size(), 2u);
        QVERIFY(!RetourVers2D);
    }

    // Leaving the mode takes the design along, whichever window's way back is
    // used: the project entered again later is a new one, and its Save cannot
    // write the old file over with the settings of an empty design.
    void laConceptionPartAvecLeMode_data() {
        QTest::addColumn<int>("fenetre");  // 0 the design window, 1 the cutting window
        QTest::newRow("design window") << 0;
        QTest::newRow("cutting window") << 1;
    }
    void laConceptionPartAvecLeMode() {
        QFETCH(int, fenetre);
        std::string texte = test::DossierTemporaire::lire(kAile);
        for (auto [de, vers] : {std::pair<std::string, std::string>{"Onglet=C4X", "Onglet=D4X"},
                                {"MargeBaE=10", "MargeBaE=5"},
                                {"MargeBaS=10", "MargeBaS=5"},
                                {"MargeBfE=10", "MargeBfE=5"},
                                {"MargeBfS=10", "MargeBfS=5"},
                                {"Omega=120", "Omega=100"},
                                {"Alpha=217", "Alpha=200"},
                                {"Commentaire=0", "Commentaire=NACA 2412;NACA 0012"},
                                {"CurseurSortieIntermediaire=1", "CurseurSortieIntermediaire=46"},
                                {"CurseurSortieIntermediaire2=2", "CurseurSortieIntermediaire2=47"}}) {
            const auto n = texte.find(de);
            QVERIFY2(n != std::string::npos, de.c_str());
            texte.replace(n, de.size(), vers);
        }
        const std::string projet = e->dossier.ecrire("retour.kvx", texte);

        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        e->d->fichiers = {projet};
        QTest::mouseClick(f.cmdOuvrirFichierD4X, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(e->d->boites.empty());
        QVERIFY(ConceptionAvecFichier);
        // The way back, and "Oui" to the save.
        e->d->reponses = {vbOK, vbYes};
        if (fenetre == 0) {
            test::EnvironnementD4X::Onglet(0);
            QTest::mouseClick(frmCPX_Principale::InstanceChargee()->cmd4Xto2D_C4X, Qt::LeftButton);
        } else {
            QTest::mouseClick(f.cmd4Xto2D_D4X, Qt::LeftButton);
        }
        test::PurgerD4X();
        QCOMPARE(e->choix, 1);
        QVERIFY(!ConteneurKRVN::EstCharge());
        QVERIFY(ConceptionCourante == ConceptionVide);
        const std::string octets = test::DossierTemporaire::lire(projet);

        // "Conception et découpe 4 axes" again: a new project.
        Ouvrir(FenetreMode::Conteneur4X);
        frmCPX_Principale* c = frmCPX_Principale::InstanceChargee();
        QVERIFY(c);
        QCOMPARE(ConteneurKRVN::Instance().windowTitle(), QString::fromStdString(Messages[50]));
        QVERIFY(!ConceptionPresente && !ConceptionAvecFichier && !ProjetD4XCharge);
        QVERIFY(ConceptionCourante.CheminFichier.empty() && ConceptionCourante.NombrePointsE == 0);
        QVERIFY(!c->cmdSauverCPX->isEnabled());
        QTest::mouseClick(c->cmdSauverCPX, Qt::LeftButton);
        QVERIFY(!frmD4X_Principale::InstanceChargee()->cmdActualiserEnregistrementD4X->isEnabled());
        QCOMPARE(test::DossierTemporaire::lire(projet), octets);
    }
};

QTEST_MAIN(ProjetD4XTest)
#include "frmD4X_Principale_projet_test.moc"
