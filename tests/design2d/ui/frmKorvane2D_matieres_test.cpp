// The material panel of the 2D window as the program opens the window: the
// panel's handlers bound to the window's own controls.

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include "design2d/aides_2d.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"
#include "support/dossier_temporaire.h"

using namespace korvane;

// Each test gets its own temporary folder holding the INI file and the library folder, and a
// three-entry material list of which the second is in use; the window is opened through the
// program's opener and unloaded in cleanup.
class Fenetre2DMatieresTest : public QObject {
    Q_OBJECT

    test::DossierTemporaire* dossier = nullptr;

    // Opens the 2D mode the way the program does, then returns the loaded instance, which the
    // opener is expected to have created.
    frmKorvane2D& OuvrirFenetre() {
        Ouvrir(FenetreMode::Fenetre2D);
        return *frmKorvane2D::InstanceChargee();
    }

private slots:
    // The INI path is set before the profile cache is forgotten, so no profile read by an earlier
    // test survives; ReDim(2) gives indices 0 to 2, which the three assignments fill.
    void init() {
        test::ReinitialiserEtat2D();
        dossier = new test::DossierTemporaire;
        CheminINI = *dossier / "Korvane.ini";
        OublierProfilsEnCache();
        DossierBibliotheque = (dossier->chemin() / "Bibliotheque").string() + "/";
        MachineCourante.Nom = "M";
        MachineCourante.CourseX = 1000;
        MachineCourante.CourseY = 500;
        MachineCourante.VmaxSansAccXY = 6;
        MachineCourante.ChauffeMaxiSur100 = 80;
        MatieresMachine.ReDim(2);
        MatieresMachine[0] = {"Par defaut", 45, 5, 1.5f, 3, ""};
        MatieresMachine[1] = {"Polystyrène", 42.5f, 4.35f, 1.2f, 2.4f, "M"};
        MatieresMachine[2] = {"Depron", 30, 2.5f, 0.8f, 1.6f, "M"};
        MatiereUtilisee = MatieresMachine[1];
        ReinitialiserOuvreurs();
        ReinitialiserFenetresConception();
        InstallerFenetre2D();
        // An empty end-of-program handler keeps an unload from ending the test run.
        InstallerFinProgramme([] {});
    }
    void cleanup() {
        // The return-to-chooser flag is set before unloading; QTRY_VERIFY then waits, since the
        // unload can finish on a later event-loop turn.
        if (frmKorvane2D* f = frmKorvane2D::InstanceChargee()) {
            f->RetourAuChoixDuMode = true;
            frmKorvane2D::Decharger();
        }
        QTRY_VERIFY(!frmKorvane2D::InstanceChargee());
        frmImages::Decharger();
        ReinitialiserOuvreurs();
        ReinitialiserFenetresConception();
        InstallerFinProgramme(nullptr);
        CheminINI.clear();
        delete dossier;
        test::ReinitialiserEtat2D();
    }

    // With MatiereUtilisee set to entry 1, the combo starts on index 1, and the heat slider holds
    // twice the percent: 42.5 % gives 85.
    void leChoixDUneMatiereRegleLesCurseurs() {
        ModeNormalExpert = "Expert";
        frmKorvane2D& f = OuvrirFenetre();
        // At load, the material in use on the sliders; 4.35 mm/s gives 44.
        QCOMPARE(f.comboMatieres->currentIndex(), 1);
        QCOMPARE(f.comboMatieres->itemText(1), "Polystyrène - 42.5% - 4.35mm/s - 1.2mm");
        QCOMPARE(f.hscChauffeDecoupe->value(), 85);
        QCOMPARE(f.lblChauffeDecoupe->text(), "42.5 %");
        QCOMPARE(f.hscVitesseBDD->value(), 44);
        QCOMPARE(f.hscVitesseManuel->value(), 44);
        // The speed slider counts tenths of mm/s, so 4.35 rounds to 44 and its label reads 4.4.
        QCOMPARE(f.lblVitesseDecoupe->text(), "4.4 mm/s");
        QCOMPARE(f.hscSaigneeBDD->value(), 12);
        QCOMPARE(f.lblValeurSaignee->text(), "1.2 mm");

        // The user's choice.
        f.comboMatieres->setCurrentIndex(2);
        // setCurrentIndex alone emits no activated signal, so the test emits it to run the
        // user's-choice handler.
        emit f.comboMatieres->activated(2);
        QCOMPARE(MatiereUtilisee.Nom, "Depron");
        QCOMPARE(ChauffeUtilisee, 30.0f);
        QCOMPARE(VitesseUtilisee, 2.5f);
        QCOMPARE(SaigneeUtilisee, 0.8f);
        QCOMPARE(f.hscChauffeStop->value(), 60);  // the window's heat sliders move together

        // The cut's offer to store the values on screen runs the update.
        f.hscSaigneeBDD->setValue(10);
        // With the kerf slider at 10 (1.0 mm), management button 1 writes the on-screen values to
        // the material's INI section and rebuilds the list item.
        f.cmdGestionMatiere_Click(1);
        QCOMPARE(LireINI("Matiere_Depron", "SaigneeVD", ""), "1.0");
        QCOMPARE(LireINI("Matiere_Depron", "SaigneeVDsur2", ""), "2.0");
        QCOMPARE(LireINI("Matiere_Depron", "Machine", ""), "M");
        QCOMPARE(f.comboMatieres->itemText(2), "Depron - 30% - 2.5mm/s - 1mm");
    }
};

QTEST_MAIN(Fenetre2DMatieresTest)
#include "frmKorvane2D_matieres_test.moc"
