// The ways out of the 4-axis mode asked while the design window's 3D preview
// is open, through the windows, with the preview's loop running on the X
// display the suite runs under (Qt stays offscreen): the way back from either
// window and the container's close. The preview goes by itself and the way out
// goes ahead at once, as the loop returns: the chooser opens, or the close's
// question comes. Nothing waits for the user to close the preview, and
// nothing is carried out later on answers given earlier.

#include <QList>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <string>
#include <vector>

#include "core/etat_projet.h"
#include "core/projet_lecture.h"
#include "design4x/edition_cpx.h"
#include "design4x/etat.h"
#include "design4x/ui/CPX_DessinVue3D.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/vue3d.h"
#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "messages/messages.h"
#include "platform/ui/evenements.h"
#include "shell/boucle_imbriquee.h"
#include "shell/fin_programme.h"
#include "shell/ui/ConteneurKRVN.h"
#include "environnement_d4x.h"

// The X and GL headers come last: their macros clash with Qt's names.
#include "design4x/ui/fenetre_x_vue3d.h"

#include "design4x/ui/fin_entetes_x.h"

using namespace korvane;

namespace {

enum Sortie { RetourConception, RetourDecoupe, Fermeture };

// What a box saw as it showed.
struct BoiteVue {
    std::string prompt;
    bool apercuOuvert;  // the preview's window was there
    bool boucle;        // the preview's loop still ran
};

}  // namespace

class SortiesApercu3DTest : public QObject {
    Q_OBJECT

    test::EnvironnementD4X* env = nullptr;
    int fins = 0;
    // Qt offscreen holds no connection to the display; a server left without
    // clients starts over. The test holds one, as vue3d_test does.
    Display* connexion = nullptr;

    static bool AvecX() { return !qEnvironmentVariableIsEmpty("DISPLAY"); }

private slots:
    void initTestCase() {
        env = new test::EnvironnementD4X;
        InstallerFinProgramme([this] { ++fins; });
        if (AvecX()) connexion = XOpenDisplay(nullptr);
    }
    void cleanupTestCase() {
        if (connexion) XCloseDisplay(connexion);
        delete env;
    }
    void init() {
        env->Preparer();
        InstallerEditionCPX();  // the design window's boxes edit the design
        ReinitialiserEtatVue3D();
        fins = 0;
    }
    void cleanup() {
        InstallerDoEvents({});
        env->d->surBoite = {};
        env->Fermer();
        QCOMPARE(FenetreVue3D, 0);
        QVERIFY(!BoucleImbriqueeEnCours());
    }

    void uneSortieFermeLApercuEtVaAuBoutAussitot_data() {
        QTest::addColumn<int>("sortie");
        QTest::addColumn<QList<int>>("reponses");
        QTest::addColumn<QList<int>>("messages");  // the boxes shown, in order
        QTest::addColumn<bool>("quitte");           // the chooser opens
        QTest::addColumn<bool>("fin");              // the program ends
        const QList<int> retour = {170, 5}, fermeture = {5};
        QTest::newRow("retour conception, Non") << int(RetourConception) << QList<int>{vbOK, vbNo} << retour << true
                                                << false;
        QTest::newRow("retour conception, Oui") << int(RetourConception) << QList<int>{vbOK, vbYes} << retour
                                                << true << false;
        QTest::newRow("retour découpe, Non") << int(RetourDecoupe) << QList<int>{vbOK, vbNo} << retour << true
                                             << false;
        QTest::newRow("fermeture, Annuler") << int(Fermeture) << QList<int>{vbCancel} << fermeture << false
                                            << false;
        QTest::newRow("fermeture, Non") << int(Fermeture) << QList<int>{vbNo} << fermeture << false << true;
    }
    void uneSortieFermeLApercuEtVaAuBoutAussitot() {
        if (!AvecX()) QSKIP("needs an X display (the suite runs under xvfb-run)");
        QFETCH(int, sortie);
        QFETCH(QList<int>, reponses);
        QFETCH(QList<int>, messages);
        QFETCH(bool, quitte);
        QFETCH(bool, fin);

        // The wing, bound to a file of its own.
        const std::string projet = env->dossier / "aile.kvx";
        std::filesystem::copy_file(test::CheminDonneesTest("design4x/aile_4x.kvx"), projet,
                                   std::filesystem::copy_options::overwrite_existing);
        Ouvrir(FenetreMode::Conteneur4X);
        QCOMPARE(LireProjet4Axes(projet), int16_t{1});
        ConceptionAvecFichier = true;  // as the window's open binds it
        frmCPX_Principale& f = *frmCPX_Principale::InstanceChargee();
        f.cmdVisu3DOpenGL->setEnabled(true);

        std::vector<BoiteVue> boites;
        env->d->surBoite = [&](const DialoguesScriptes::Boite& b) {
            boites.push_back({b.prompt, FenetreVue3D != 0, BoucleImbriqueeEnCours()});
        };
        env->d->reponses.assign(reponses.begin(), reponses.end());

        // Turns of the preview's loop: the second one changes the root chord
        // and asks the way out; the turns after it are counted. Should the
        // preview stay, the test closes it as the user would, and says so.
        int tours = 0, toursApres = -1;
        bool fermeeParLeTest = false;
        InstallerDoEvents([&] {
            QCoreApplication::processEvents();
            ++tours;
            if (toursApres >= 0) {
                if (++toursApres == 50 && FenetreVue3D != 0) {
                    fermeeParLeTest = true;
                    test::DemanderFermetureVue3D();
                }
                if (toursApres > 5000 && FenetreVue3D != 0) glutDestroyWindow(FenetreVue3D);
                return;
            }
            if (tours < 2) return;
            test::EnvironnementD4X::TaperEtValider(f.txtCorde[0], "250");
            toursApres = 0;
            switch (sortie) {
                case RetourConception:
                    QTest::mouseClick(f.cmd4Xto2D_C4X, Qt::LeftButton);
                    break;
                case RetourDecoupe:
                    test::EnvironnementD4X::Onglet(1);
                    QTest::mouseClick(frmD4X_Principale::InstanceChargee()->cmd4Xto2D_D4X, Qt::LeftButton);
                    break;
                case Fermeture:
                    ConteneurKRVN::Instance().close();
                    break;
            }
        });
        QTest::mouseClick(f.cmdVisu3DOpenGL, Qt::LeftButton);
        InstallerDoEvents({});

        // The preview went by itself, its loop returning at once.
        QVERIFY(!fermeeParLeTest);
        QCOMPARE(toursApres, 0);
        QCOMPARE(FenetreVue3D, 0);
        QVERIFY(!BoucleImbriqueeEnCours());
        // The questions as today: the way back's asked with the preview open
        // (its "Annuler" leaves all as it was), the close's once it had gone.
        QCOMPARE(int(boites.size()), int(messages.size()));
        for (int i = 0; i < messages.size(); ++i) {
            QCOMPARE(boites[i].prompt, Messages[messages[i]]);
            QCOMPARE(boites[i].apercuOuvert, sortie != Fermeture);
            QCOMPARE(boites[i].boucle, sortie != Fermeture);
        }
        // Then the way out, at once.
        QCOMPARE(env->choix, quitte ? 1 : 0);
        QCOMPARE(fins, fin ? 1 : 0);
        QCOMPARE(ConteneurKRVN::EstCharge() && !ConteneurKRVN::Instance().isHidden(), !quitte && !fin);
        if (!quitte && !fin) {
            QVERIFY(ConceptionPresente);
            QCOMPARE(ConceptionCourante.CordeE, 250.0f);
        }
        if (reponses.contains(vbYes)) {
            // Saved at the question, with the change made before it.
            QVERIFY(!ConceptionPresente);
            QCOMPARE(LireProjet4Axes(projet), int16_t{1});
            QCOMPARE(ConceptionCourante.CordeE, 250.0f);
        }
        test::PurgerD4X();

        // Nothing is left put off: another loop that ends carries nothing out.
        env->d->Effacer();
        { const BoucleImbriquee suivante; }
        QVERIFY(env->d->boites.empty());
        QCOMPARE(env->choix, quitte ? 1 : 0);
        QCOMPARE(fins, fin ? 1 : 0);
    }

    // "Annuler" to the way back keeps everything, the preview included: it
    // stays open until the user closes it, and the mode and design stay.
    void annulerLeRetourGardeLApercu() {
        if (!AvecX()) QSKIP("needs an X display (the suite runs under xvfb-run)");
        Ouvrir(FenetreMode::Conteneur4X);
        QCOMPARE(LireProjet4Axes(test::CheminDonneesTest("design4x/aile_4x.kvx")), int16_t{1});
        frmCPX_Principale& f = *frmCPX_Principale::InstanceChargee();
        f.cmdVisu3DOpenGL->setEnabled(true);
        env->d->reponses = {vbOK, vbCancel};
        int tours = 0, ouvertApres = -1;
        InstallerDoEvents([&] {
            QCoreApplication::processEvents();
            ++tours;
            if (tours == 2) QTest::mouseClick(f.cmd4Xto2D_C4X, Qt::LeftButton);
            if (tours == 10) {
                ouvertApres = FenetreVue3D != 0 ? 1 : 0;
                test::DemanderFermetureVue3D();
            }
            if (tours > 5000 && FenetreVue3D != 0) glutDestroyWindow(FenetreVue3D);
        });
        QTest::mouseClick(f.cmdVisu3DOpenGL, Qt::LeftButton);
        InstallerDoEvents({});
        QCOMPARE(ouvertApres, 1);
        QCOMPARE(env->d->boites.size(), std::size_t{2});
        QCOMPARE(env->choix, 0);
        QVERIFY(!ConteneurKRVN::Instance().isHidden());
        QVERIFY(ConceptionPresente);
        QCOMPARE(ConceptionCourante.CordeE, 200.0f);
        // Nothing waits for the preview's end either.
        { const BoucleImbriquee suivante; }
        QCOMPARE(env->choix, 0);
    }
};

QTEST_MAIN(SortiesApercu3DTest)
#include "sorties_apercu3d_test.moc"
