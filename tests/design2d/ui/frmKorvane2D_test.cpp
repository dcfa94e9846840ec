// The 2D window as the program opens it: load and activation, leaving for the
// mode chooser and closing, the layout by size, tab and interface mode, the
// controls' first state, undo and the view commands.

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

#include <map>

#include "design2d/aides_2d.h"
#include "design2d/ui/aide_fenetre_2d.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "design2d/disposition_2d.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/sauvegarde_table.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"
#include "support/dossier_temporaire.h"
#include "support/espion_minuteries.h"
#include "support/groupes_options.h"

using namespace korvane;

namespace {

// The button shows the store's picture.
bool MontreImage(const QAbstractButton* b, const QLabel* image) {
    const QPixmap p = frmImages::Image(image);
    return !p.isNull() && b->icon().pixmap(p.size()).toImage() == p.toImage();
}

}  // namespace

// Every test opens the window in a fresh environment; the mode-chooser opener and the
// end-of-program handler are replaced by counters, so a test can check which of the two a close
// led to.
class Fenetre2DTest : public QObject {
    Q_OBJECT

    test::EnvironnementFenetre2D* env = nullptr;
    // Both counters are zeroed in init and bumped only by the handlers installed there.
    int choixOuverts = 0;
    int finsDuProgramme = 0;

    // Q_ASSERT stops here when the opener left no window loaded.
    frmKorvane2D& OuvrirFenetre() {
        Ouvrir(FenetreMode::Fenetre2D);
        frmKorvane2D* f = frmKorvane2D::InstanceChargee();
        Q_ASSERT(f);
        return *f;
    }

    // Closes the window as the return to the chooser does (the program goes on).
    static void Fermer() {
        // Also run from cleanup; QTRY_VERIFY waits because the unload may be deferred to a later
        // event-loop turn.
        test::FermerFenetre2D();
        QTRY_VERIFY(!frmKorvane2D::InstanceChargee());
    }

    // MemoriserUndo2D is raised before the redraw so that this redraw records an undo snapshot.
    static void Dessiner() {
        MemoriserUndo2D = true;
        frmKorvane2D::Instance().TracerProjet2D(false);
    }

private slots:
    // The environment comes first, then openers and design windows are reset before
    // InstallerFenetre2D, so Ouvrir(FenetreMode::Fenetre2D) loads this window and no other.
    void init() {
        env = new test::EnvironnementFenetre2D;
        ReinitialiserOuvreurs();
        ReinitialiserFenetresConception();
        InstallerFenetre2D();
        choixOuverts = finsDuProgramme = 0;
        InstallerOuvreur(FenetreMode::ChoixDuMode, [this] { ++choixOuverts; });
        InstallerFinProgramme([this] { ++finsDuProgramme; });
    }

    // Torn down in reverse: the window is closed and the image store unloaded before the
    // environment is deleted.
    void cleanup() {
        Fermer();
        frmImages::Decharger();
        ReinitialiserOuvreurs();
        ReinitialiserFenetresConception();
        InstallerFinProgramme(nullptr);
        delete env;
    }

    void leChoixOuvreLaFenetreDansLaLangue() {
        Langue = "English";
        frmKorvane2D& f = OuvrirFenetre();
        QCOMPARE(f.SSTab1->tabText(0), "Creation");
        QCOMPARE(f.SSTab1->tabText(1), "Cut");
        QCOMPARE(f.findChild<QPushButton*>("cmdUndoKV2D_0")->toolTip(), "Undo");
        QCOMPARE(f.findChild<QPushButton*>("optNiduY")->toolTip(), "Vertical origin");
        QCOMPARE(Textes2D[5], std::string("Selection : "));
        // Every control the window-text table names is there.
        QCOMPARE(AppliquerTextes(&f, "frmKorvane2D", true), std::vector<std::string>());
        QCOMPARE(AppliquerTextesDeConception(&f, "frmKorvane2D"), std::vector<std::string>());
        Fermer();

        // Any other language, empty included, gives the French texts.
        for (const char* langue : {"Deutsch", ""}) {
            Langue = langue;
            frmKorvane2D& g = OuvrirFenetre();
            QCOMPARE(g.SSTab1->tabText(0), "Création");
            QCOMPARE(g.findChild<QPushButton*>("optNiduY")->toolTip(), "Origine verticale");
            QCOMPARE(g.windowTitle(), "Korvane - 2D");
            Fermer();
        }
    }

    // Both tabs left alone: no timer of ours fires more than once a second.
    void auReposAucuneMinuterieNeTourne() {
        frmKorvane2D& f = OuvrirFenetre();
        for (int onglet : {0, 1}) {
            f.SSTab1->setCurrentIndex(onglet);
            test::EspionMinuteries espion;
            QTest::qWait(1100);
            QVERIFY2(espion.PlusDe(1).isEmpty(), qPrintable(espion.PlusDe(1)));
        }
        Fermer();
    }

    void lActivationEcritLOngletActif() {
        // A block width of 0 is invalid, so the activation must bring it back to 9999 and show it
        // in the box.
        BlocX = 0;
        frmKorvane2D& f = OuvrirFenetre();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(LireINI("Parametres", "OngletActif", ""), std::string("KV2D"));
        // The block was brought back to a valid size and shown.
        QCOMPARE(BlocX, 9999.0f);
        QCOMPARE(f.txtBloc[1]->text(), "9999");
        QCOMPARE(f.txtBloc[0]->text(), "150");
        // One snapshot: the load's redraw; the activation records none.
        QCOMPARE(PositionUndo2D, 1);
        QVERIFY(!f.cmdUndoKV2D[0]->isEnabled());
        QVERIFY(!f.cmdUndoKV2D[1]->isEnabled());
    }

    void lActivationDecocheLeZoomBlocEtMontreToutLeProjet() {
        frmKorvane2D& f = OuvrirFenetre();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.chkZoomProjet->setChecked(true);
        // The project runs from -50 to 30 mm past the X course, so it lies outside the table on
        // both sides.
        test::DefinirProjet({test::Seq({{-50, 10}, {MachineCourante.CourseX + 30.0, 40}})});
        // Coming back from another window of the program activates it again.
        QWidget autre;
        autre.show();
        autre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&autre));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(!f.chkZoomProjet->isChecked());
        ZoneDessin* v = f.pctTransf;
        // The refit leaves at least 10 mm beyond each end of the project, and the activation
        // records no snapshot.
        QVERIFY(v->ScaleLeft() <= -60 + 1e-3);
        QVERIFY(v->ScaleLeft() + v->ScaleWidth() >= MachineCourante.CourseX + 40 - 1e-3);
        QCOMPARE(PositionUndo2D, 1);
    }

    void uneBoiteDeMessageNeReactivePasLaFenetre() {
        frmKorvane2D& f = OuvrirFenetre();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The active tab is first set to another value, so a rewrite to "KV2D" shows which
        // activations count.
        EcrireINI("Parametres", "OngletActif", "D4X");
        {
            QMessageBox boite(QMessageBox::Information, "Korvane", "?", QMessageBox::Ok);
            boite.show();
            boite.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&boite));
        }
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(LireINI("Parametres", "OngletActif", ""), std::string("D4X"));
        // Another window of the program does.
        QWidget autre;
        autre.show();
        autre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&autre));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(LireINI("Parametres", "OngletActif", ""), std::string("KV2D"));
    }

    void leRetourAuChoixDemandeConfirmation() {
        // The test dialogues record every box shown and answer from reponses in order.
        DialoguesDeTest dialogues;
        frmKorvane2D& f = OuvrirFenetre();
        test::DefinirProjet({test::Seq({{0, 0}, {10, 10}})});
        Projet2DModifie = Projet2DAvecFichier = true;
        f.cmdActualiserSauvegarde->setEnabled(true);

        // Cancel changes nothing.
        dialogues->reponses = {vbCancel};
        // The first box asks for confirmation with OK and Cancel; Cancel leaves the project, the
        // save button and the window as they were.
        f.cmd2Dto4X->click();
        QCOMPARE(dialogues->boites.size(), std::size_t(1));
        QCOMPARE(dialogues->boites[0].prompt, Messages[191]);
        QCOMPARE(dialogues->boites[0].titre, Titres[191]);
        QCOMPARE(dialogues->boites[0].boutons, int(vbOKCancel));
        QCOMPARE(NbSequencesTransf, 1);
        QVERIFY(Projet2DModifie);
        QVERIFY(f.cmdActualiserSauvegarde->isEnabled());
        QVERIFY(frmKorvane2D::InstanceChargee());
        QCOMPARE(choixOuverts, 0);

        // OK offers to save the modified project first: cancelling that keeps
        // the project and the window.
        dialogues->boites.clear();
        // OK then Cancel: the second box is the save offer, and cancelling it keeps the project
        // and the window.
        dialogues->reponses = {vbOK, vbCancel};
        f.cmd2Dto4X->click();
        QCOMPARE(dialogues->boites.size(), std::size_t(2));
        QCOMPARE(dialogues->boites[1].prompt, Messages[5]);
        QCOMPARE(NbSequencesTransf, 1);
        QVERIFY(frmKorvane2D::InstanceChargee());
        QCOMPARE(choixOuverts, 0);

        // OK then No empties the project, closes the window and shows the
        // chooser; the program goes on.
        dialogues->reponses = {vbOK, vbNo};
        f.chkZoomProjet->setChecked(true);
        EchelleProjet2D = 2;
        f.cmd2Dto4X->click();
        QCOMPARE(NbSequencesTransf, 0);
        QVERIFY(SequencesTransf.empty());
        QCOMPARE(EchelleProjet2D, 1.0f);
        QVERIFY(!Projet2DModifie);
        QVERIFY(!Projet2DAvecFichier);
        QCOMPARE(choixOuverts, 1);
        QTRY_VERIFY(!frmKorvane2D::InstanceChargee());
        QCOMPARE(finsDuProgramme, 0);
        QVERIFY(!frmImages::EstChargee());

        // The 2D mode chosen again loads a new window.
        frmKorvane2D& g = OuvrirFenetre();
        QVERIFY(!g.chkZoomProjet->isChecked());
        QVERIFY(!g.cmdActualiserSauvegarde->isEnabled());
    }

    // The close box goes to the end-of-program handler, not to the chooser.
    void laCaseDeFermetureTermineLeProgramme() {
        frmKorvane2D& f = OuvrirFenetre();
        test::DefinirProjet({test::Seq({{0, 0}, {10, 10}})});
        f.close();
        QCOMPARE(finsDuProgramme, 1);
        QTRY_VERIFY(!frmKorvane2D::InstanceChargee());
        // The unload releases the lists; their counts wait for the next load.
        QVERIFY(SequencesTransf.empty());
        // The sequence count still reads 1 although the vector is empty; it is only reset at the
        // next load.
        QCOMPARE(NbSequencesTransf, 1);
    }

    void leProjetEnregistreLitLesOptionsDeLaFenetre() {
        // Before the window is loaded, BoutonChoisi gives the designed choice of each option
        // group.
        QCOMPARE(FenetreKV2D().BoutonChoisi(Groupe2D::optRetour), int16_t(1));
        frmKorvane2D& f = OuvrirFenetre();
        f.optEntrerBloc[2]->setChecked(true);
        f.optApproche[0]->setChecked(true);
        // While the window is loaded, the live controls answer: the two options just checked are
        // reported.
        QCOMPARE(FenetreKV2D().BoutonChoisi(Groupe2D::optEntrerBloc), int16_t(2));
        QCOMPARE(FenetreKV2D().BoutonChoisi(Groupe2D::optSortirBloc), int16_t(0));
        QCOMPARE(FenetreKV2D().BoutonChoisi(Groupe2D::optApproche), int16_t(0));
        QCOMPARE(FenetreKV2D().BoutonChoisi(Groupe2D::optRetour), int16_t(1));
        Fermer();
        // Without the window: the options it is designed with.
        QCOMPARE(FenetreKV2D().BoutonChoisi(Groupe2D::optEntrerBloc), int16_t(0));
        QCOMPARE(FenetreKV2D().BoutonChoisi(Groupe2D::optApproche), int16_t(1));
    }

    // At 1016 px wide, the sequence view is 1016 - 274 = 742 px; the same rule gives 900 - 274
    // once the window is restored.
    void reduiteLaFenetreNEstPasDisposee() {
        frmKorvane2D& f = OuvrirFenetre();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.resize(1016, 673);
        QTRY_COMPARE(f.pctSequKV2D->width(), 742);
        // While minimized, a resize must not lay the controls out again; the width stays 742 until
        // the window is restored.
        f.setWindowState(Qt::WindowMinimized);
        f.resize(900, 600);
        QCoreApplication::processEvents();
        QCOMPARE(f.pctSequKV2D->width(), 742);
        f.setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(f.pctSequKV2D->width(), 900 - 274);
        // After the restore, the input strip sits 27 px above the bottom of the 600 px window.
        QCOMPARE(f.pctBandeauSaisie->y(), 600 - 27);
    }

    // Across every child widget, only the two measure boxes and the two block boxes take focus
    // from Tab.
    void seulesLesQuatreBoitesSontAtteintesParTab() {
        frmKorvane2D& f = OuvrirFenetre();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QLineEdit* boites[] = {f.txtMesures[0], f.txtMesures[1], f.txtBloc[0], f.txtBloc[1]};
        for (QWidget* w : f.findChildren<QWidget*>()) {
            const bool boite = std::find(std::begin(boites), std::end(boites), w) != std::end(boites);
            QVERIFY2(bool(w->focusPolicy() & Qt::TabFocus) == boite, qPrintable(w->objectName()));
        }
        // Tab goes round the pair that has the focus.
        for (QLineEdit* b : boites) b->setEnabled(true);
        // Tab keeps the focus inside the pair it is in: from index 0 the focus goes 1, 0, 1
        // (premiere + i % 2), and from index 2 it goes 3, 2, 3.
        for (int premiere : {0, 2}) {
            boites[premiere]->setFocus();
            for (int i = 1; i <= 3; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), boites[premiere + i % 2]);
            }
        }
    }

    void lesDispositionsAllerRetourDonnentUnSeulEtat() {
        frmKorvane2D& f = OuvrirFenetre();
        // The state of a layout is, for every control placed by DispositionModes2D, its y, height
        // and hidden flag, plus which picture the information button shows.
        auto etat = [&f] {
            std::map<QString, QString> e;
            for (const PlaceModeControle& p : DispositionModes2D()) {
                const QString nom = QString::fromUtf8(p.controle.data(), p.controle.size());
                QWidget* w = f.findChild<QWidget*>(nom);
                e[nom] = QString("%1 %2 %3").arg(w->y()).arg(w->height()).arg(w->isHidden());
            }
            e["cmdInformation"] =
                MontreImage(f.cmdInformation, frmImages::Instance().imgBoutonInfoExpert) ? "expert" : "normal";
            return e;
        };
        f.PositionEtAffichageDesControlesModeNormalOuExpert("Expert");
        const auto expert = etat();
        QCOMPARE(f.frameMateriaux->y(), 200);
        QCOMPARE(f.frameMateriaux->height(), 158);
        QCOMPARE(f.hscSaigneeBDD->y(), 60);
        QCOMPARE(f.lblValeurSaignee->y(), 62);
        QVERIFY(!f.hscVitesseBDD->isHidden());
        QVERIFY(f.frameDecalage->isHidden());
        QVERIFY(expert.at("cmdInformation").endsWith("expert"));

        f.PositionEtAffichageDesControlesModeNormalOuExpert("Normal");
        const auto normal = etat();
        QCOMPARE(f.frameMateriaux->y(), 206);
        QCOMPARE(f.frameMateriaux->height(), 147);
        QCOMPARE(f.comboMatieres->y(), 55);
        QCOMPARE(f.cmdGestionMatiere[3]->y(), 91);
        QCOMPARE(f.frameFleches->y(), 20);
        QVERIFY(f.hscVitesseBDD->isHidden());
        QVERIFY(f.hscVitesseManuel->isHidden());
        QVERIFY(!f.frameDecalage->isHidden());
        QVERIFY(normal.at("cmdInformation").endsWith("normal"));

        // Only "Expert" exactly is the expert layout.
        for (const char* mode : {"expert", "", "EXPERT"}) {
            f.PositionEtAffichageDesControlesModeNormalOuExpert(mode);
            QVERIFY(etat() == normal);
        }
        // Going back and forth between the two layouts gives the same two states each time, so
        // neither layout leaves anything behind.
        f.PositionEtAffichageDesControlesModeNormalOuExpert("Expert");
        QVERIFY(etat() == expert);
        f.PositionEtAffichageDesControlesModeNormalOuExpert("Normal");
        QVERIFY(etat() == normal);
    }

    void lesCurseursDeChauffeSuiventNImporteLequel() {
        frmKorvane2D& f = OuvrirFenetre();
        QScrollBar* barres[] = {f.hscChauffeDecoupe, f.hscChauffeStop, f.hscChauffePendantDecoupe,
                                f.hscChauffeFilManuel};
        // Each of the four heat bars is moved in turn (57, 60, 63, 66), and all four follow;
        // ChauffeUtilisee is half the value, so 66 gives 33.0 %.
        int valeur = 57;
        for (QScrollBar* deplacee : barres) {
            deplacee->setValue(valeur);
            for (QScrollBar* b : barres) QCOMPARE(b->value(), valeur);
            QCOMPARE(ChauffeUtilisee, valeur / 2.0f);
            valeur += 3;
        }
        QCOMPARE(f.lblChauffeStop->text(), "33.0 %");
        QCOMPARE(f.lblChauffeManuel->text(), "33.0 %");

        // A name that is not one of the four changes nothing.
        {
            // With its signals blocked, the stop bar moves alone to 10, and the others stay at 66.
            const QSignalBlocker bloque(f.hscChauffeStop);
            f.hscChauffeStop->setValue(10);
        }
        // Synchronising copies the named bar to the others only when the name matches exactly:
        // wrong case, a prefix and the empty name leave 66 in place.
        for (const char* nom : {"chauffestop", "Chauffe", ""}) {
            f.SynchroniserScrollBars(nom);
            QCOMPARE(f.hscChauffeDecoupe->value(), 66);
        }
        f.SynchroniserScrollBars("ChauffeStop");
        for (QScrollBar* b : barres) QCOMPARE(b->value(), 10);
    }

    // Heat bars run from 0 to 160 in steps of 1 and pages of 10; the list has the two entries the
    // environment provides, and in expert mode an entry shows its values with the user's comma.
    void lesCurseursEtLaListeDesMatieres() {
        ModeNormalExpert = "Expert";
        DefinirSeparateurDecimal(",");
        frmKorvane2D& f = OuvrirFenetre();
        QCOMPARE(f.hscVitesseBDD->minimum(), 1);
        QCOMPARE(f.hscVitesseBDD->maximum(), 123);
        QCOMPARE(f.hscVitesseManuel->maximum(), 123);
        QCOMPARE(f.hscSaigneeBDD->minimum(), 0);
        QCOMPARE(f.hscSaigneeBDD->maximum(), 60);
        for (QScrollBar* b : {f.hscChauffeDecoupe, f.hscChauffeStop, f.hscChauffePendantDecoupe, f.hscChauffeFilManuel}) {
            QCOMPARE(b->minimum(), 0);
            QCOMPARE(b->maximum(), 160);
            QCOMPARE(b->singleStep(), 1);
            QCOMPARE(b->pageStep(), 10);
        }
        QCOMPARE(f.comboMatieres->count(), 2);
        QCOMPARE(f.comboMatieres->itemText(1), "Polystyrène - 42,5% - 4mm/s - 1,2mm");
        QCOMPARE(f.comboMatieres->currentIndex(), 1);
        QVERIFY(f.cmdGestionMatiere[1]->isEnabled());

        // Normal mode with a dot separator: an entry shows only its name and heat. The material in
        // use is no longer in the list, so index 0 and its "Par defaut" material are chosen.
        ModeNormalExpert = "Normal";
        DefinirSeparateurDecimal(".");
        MatiereUtilisee.Nom = "Autre machine";
        MachineCourante.VmaxSansAccXY = 5000;
        f.RemplirComboMatieres2D();
        f.InitialiserCurseursVitesseSaignee2D();
        QCOMPARE(f.comboMatieres->itemText(1), "Polystyrène - 42.5%");
        QCOMPARE(f.comboMatieres->currentIndex(), 0);
        QVERIFY(!f.cmdGestionMatiere[1]->isEnabled());
        QVERIFY(!f.cmdGestionMatiere[2]->isEnabled());
        QCOMPARE(MatiereUtilisee.Nom, std::string("Par defaut"));
        // 5000 mm/s in tenths gives 50000, beyond the 16-bit range.
        QCOMPARE(f.hscVitesseBDD->maximum(), 50000);  // slider ranges are 32-bit
    }

    // The entry, exit, origin and cut pictures follow whether the origin is at the top or the
    // bottom; OrigineAutomatique enables the return to the origin and ActiverRangementAuto the
    // folding of the gantry.
    void lesImagesSuiventLOrigineDeLaMachine() {
        MachineCourante.OrigineAutomatique = false;
        MachineCourante.ActiverRangementAuto = true;
        frmKorvane2D& f = OuvrirFenetre();
        frmImages& images = frmImages::Instance();
        for (int i = 0; i < 3; ++i) {
            // In the image store, entries 0 to 2 of an array are the entry pictures and entries 3
            // to 5 the matching exit pictures.
            QVERIFY(MontreImage(f.optEntrerBloc[i], images.imgESbas[i]));
            QVERIFY(MontreImage(f.optSortirBloc[i], images.imgESbas[i + 3]));
        }
        QVERIFY(MontreImage(f.optNiduY, images.imgRetourAutoYBas));
        QVERIFY(MontreImage(f.cmdDecouper, images.imgDecoupeBas));
        QVERIFY(!f.cmdRetourOrigine->isEnabled());
        QVERIFY(f.cmdPlierLePortique->isEnabled());

        // A machine changed meanwhile shows at the next activation.
        MachineCourante.OrigineEnHaut = true;
        MachineCourante.OrigineAutomatique = true;
        MachineCourante.ActiverRangementAuto = false;
        // Called directly, as the next activation would call it, to pick up the changed machine.
        f.ControleImageHautBasEtRetourOrigine();
        QVERIFY(MontreImage(f.optEntrerBloc[1], images.imgEShaut[1]));
        QVERIFY(MontreImage(f.optSortirBloc[2], images.imgEShaut[5]));
        QVERIFY(MontreImage(f.cmdDecouper, images.imgDecoupeHaut));
        QVERIFY(MontreImage(f.optNiduY, images.imgRetourAutoYhaut));
        QVERIFY(f.cmdRetourOrigine->isEnabled());
        QVERIFY(!f.cmdPlierLePortique->isEnabled());
    }

    void lEtatInitialDesControles() {
        frmKorvane2D& f = OuvrirFenetre();
        // Every panel, cut control and save control below starts hidden.
        for (QWidget* w : {static_cast<QWidget*>(f.pctDecoupe), static_cast<QWidget*>(f.cmdSimulation),
                           static_cast<QWidget*>(f.chkZoomDecoupe), static_cast<QWidget*>(f.cmdSauverKV2D[0]),
                           static_cast<QWidget*>(f.cmdSauverKV2D[1]), static_cast<QWidget*>(f.cmdSTOP),
                           static_cast<QWidget*>(f.cmdStopRetourApresReprise), static_cast<QWidget*>(f.pctFil),
                           static_cast<QWidget*>(f.pctValidationDecoupe), static_cast<QWidget*>(f.pctRepriseDecoupe),
                           static_cast<QWidget*>(f.pctMasquage), static_cast<QWidget*>(f.lblDimensionSelection),
                           static_cast<QWidget*>(f.frameFilManuel), static_cast<QWidget*>(f.frameChauffeFil)})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(!f.cmdActualiserSauvegarde->isEnabled());
        QCOMPARE(f.SSTab1->currentIndex(), 0);
        QCOMPARE(f.frameAnnulationStop->title(), "Quitter");
        // The material list's Click at load puts the material's heat on the
        // cut's heat slider, which the manual heat slider follows.
        QCOMPARE(f.hscChauffeDecoupe->value(), 85);
        QCOMPARE(f.lblChauffeManuel->text(), "42.5 %");
        QVERIFY(f.optOutils[0]->isChecked());
        QCOMPARE(OutilCourant2D, int16_t(0));
        // The STOP button shares its x with the cancel-cut button, and the two GO options are
        // stacked at the same position.
        QCOMPARE(f.cmdSTOP->x(), f.cmdAnnulerDecoupe->x());
        QCOMPARE(f.optGoManuel[1]->pos(), f.optGoManuel[0]->pos());
        QVERIFY(f.lblBoiteOutils->font().bold());
        QVERIFY(!f.txtBloc[0]->font().bold());
        QCOMPARE(f.pctFil->y(), f.cmdNouveauProjetKV2D->x());
        QCOMPARE(f.pctValidationDecoupe->width(), f.SSTab1->width());
        QCOMPARE(f.lblCoeffNettoyage->text().toStdString(), Messages[196] + "0.020");
        QCOMPARE(NbSequencesTransf, 0);
        QCOMPARE(MargeApercu2D, int16_t(8));
        QVERIFY(f.TimerScreenSaver->Enabled());
    }

    // The environment's entry 1 gets a speed of 4.35 mm/s, and Depron is appended as entry 2,
    // before the window loads.
    void lePanneauMatieresReglesLesCurseurs() {
        // The material panel's handlers, bound to the window's own controls.
        ModeNormalExpert = "Expert";
        MachineCourante.VmaxSansAccXY = 6;
        MatieresMachine[1].VitesseDecoupe = 4.35f;
        MatieresMachine.push_back({"Depron", 30, 2.5f, 0.8f, 1.6f, "M"});
        frmKorvane2D& f = OuvrirFenetre();
        // At load the material in use is on the sliders; 4.35 mm/s gives 44.
        QCOMPARE(f.comboMatieres->currentIndex(), 1);
        QCOMPARE(f.comboMatieres->itemText(1), "Polystyrène - 42.5% - 4.35mm/s - 1.2mm");
        QCOMPARE(f.lblChauffeDecoupe->text(), "42.5 %");
        QCOMPARE(f.hscVitesseBDD->value(), 44);
        QCOMPARE(f.hscVitesseManuel->value(), 44);
        QCOMPARE(f.lblVitesseDecoupe->text(), "4.4 mm/s");
        QCOMPARE(f.lblValeurSaignee->text(), "1.2 mm");

        // The user's choice; the window's heat sliders move together.
        f.comboMatieres->setCurrentIndex(2);
        emit f.comboMatieres->activated(2);
        QCOMPARE(MatiereUtilisee.Nom, std::string("Depron"));
        QCOMPARE(VitesseUtilisee, 2.5f);
        QCOMPARE(SaigneeUtilisee, 0.8f);
        // Depron's 30 % gives 60 on the stop bar, so the choice reached all the heat bars.
        QCOMPARE(f.hscChauffeStop->value(), 60);

        // The cut's offer to store the values on screen runs the update.
        f.hscSaigneeBDD->setValue(10);
        f.cmdGestionMatiere_Click(1);
        QCOMPARE(LireINI("Matiere_Depron", "SaigneeVD", ""), std::string("1.0"));
        QCOMPARE(LireINI("Matiere_Depron", "SaigneeVDsur2", ""), std::string("2.0"));
        QCOMPARE(f.comboMatieres->itemText(2), "Depron - 30% - 2.5mm/s - 1mm");
    }

    void uneTableEnregistreeRafraichitLaFenetre() {
        DialoguesDeTest dialogues;
        frmKorvane2D& f = OuvrirFenetre();
        // The activation found the board, so the save below can reach it.
        QVERIFY(QTest::qWaitForWindowActive(&f));  // the activation found the board
        // The table in use saved from the parameter window with a lower heat
        // and speed, a material added meanwhile: the 2D window follows.
        MatieresMachine.push_back({"Depron", 30, 2.5f, 0.8f, 1.6f, "M"});
        FormulaireTableEnregistre table;
        table.nom = "M";
        table.champs = MachineCourante;
        table.champs.ChauffeMaxiSur100 = 50;
        table.champs.VmaxSansAccXY = 7;
        table.sorties = {"Out 1", "Out 3", "Out 5", "Out 7", "Out 9", "Out 2", "Out 4", "Out 6", "Out 8", "Out 10"};
        QVERIFY(SauverParamMachineIniEtQtr5x(table, OrigineSauvegarde::cmdValiderParam));
        // The maxima follow the saved table: a heat maximum of 50 % gives 100, and 7 mm/s gives 70
        // tenths.
        for (QScrollBar* b : {f.hscChauffePendantDecoupe, f.hscChauffeDecoupe, f.hscChauffeFilManuel, f.hscChauffeStop})
            QCOMPARE(b->maximum(), 100);
        QCOMPARE(f.hscVitesseBDD->maximum(), 70);
        QCOMPARE(f.hscVitesseManuel->maximum(), 70);
        // The list is read again with the added material, the selection stays on 1, and no box is
        // shown.
        QCOMPARE(f.comboMatieres->count(), 3);
        QCOMPARE(f.comboMatieres->currentIndex(), 1);
        QVERIFY(dialogues->boites.empty());

        // Closed, the window is not reopened by a save.
        Fermer();
        // After the close, a save reports success and loads no window.
        QVERIFY(SauverParamMachineIniEtQtr5x(table, OrigineSauvegarde::cmdValiderParam));
        QVERIFY(!frmKorvane2D::InstanceChargee());
    }

    // The load's redraw is snapshot 1; the two redraws below record the one-sequence and the
    // two-sequence projects.
    void annulerEtRefaireDepuisLesBoutons() {
        frmKorvane2D& f = OuvrirFenetre();
        QCOMPARE(PositionUndo2D, 1);  // the load's redraw
        test::DefinirProjet({test::Seq({{0, 0}, {10, 10}})});
        Dessiner();
        test::DefinirProjet({test::Seq({{0, 0}, {10, 10}}), test::Seq({{20, 0}, {30, 10}})});
        Dessiner();
        QVERIFY(f.cmdUndoKV2D[0]->isEnabled());
        QVERIFY(!f.cmdUndoKV2D[1]->isEnabled());

        // Each undo steps back one snapshot: one sequence, then the empty project, and undo is
        // disabled at the start.
        f.cmdUndoKV2D[0]->click();
        QCOMPARE(NbSequencesTransf, 1);
        QVERIFY(f.cmdUndoKV2D[1]->isEnabled());
        f.cmdUndoKV2D[0]->click();
        QCOMPARE(NbSequencesTransf, 0);
        QVERIFY(!f.cmdUndoKV2D[0]->isEnabled());
        // The restores pushed nothing.
        QCOMPARE(BufferUndo2D.UBound(), 3);
        f.cmdUndoKV2D[1]->click();
        f.cmdUndoKV2D[1]->click();
        QCOMPARE(NbSequencesTransf, 2);
        QVERIFY(!f.cmdUndoKV2D[1]->isEnabled());
        QCOMPARE(f.txtBloc[1]->text(), "300");
    }

    void laRestaurationNAjustePasEtDecocheLesCasesDUnProjetPlein() {
        DialoguesDeTest dialogues;
        frmKorvane2D& f = OuvrirFenetre();
        // Snapshot 2: an empty project recorded with the scale box ticked.
        {
            const QSignalBlocker bloque(f.chkCentrer[0]);
            f.chkCentrer[0]->setChecked(true);
        }
        Dessiner();
        // Snapshot 3: a horizontal line, all boxes unticked.
        {
            const QSignalBlocker bloque(f.chkCentrer[0]);
            f.chkCentrer[0]->setChecked(false);
        }
        test::DefinirProjet({test::Seq({{10, 5}, {110, 5}})});
        Dessiner();

        // Back to the empty project: its box is ticked, nothing is fitted (the
        // line would have given the zero-dimension message).
        f.cmdUndoKV2D[0]->click();
        QVERIFY(f.chkCentrer[0]->isChecked());
        QCOMPARE(f.chkCentrer[0]->palette().color(QPalette::Button), QColor(255, 0, 0));
        QCOMPARE(NbSequencesTransf, 0);
        QVERIFY(dialogues->boites.empty());

        // Forward to the line: the three boxes end unticked, the line unmoved.
        f.chkCentrer[1]->blockSignals(true);
        f.chkCentrer[1]->setChecked(true);
        f.chkCentrer[1]->blockSignals(false);
        f.cmdUndoKV2D[1]->click();
        for (QPushButton* c : f.chkCentrer) QVERIFY(!c->isChecked());
        QCOMPARE(NbSequencesTransf, 1);
        // The line still starts at x = 10, so nothing was fitted; the restores moved the position
        // to 3 but added no snapshot.
        QCOMPARE(SequencesTransf[1].Points[1].X, 10.0);
        QVERIFY(dialogues->boites.empty());
        QCOMPARE(PositionUndo2D, 3);
    }

    void laCaseDAjustementAjusteEtEnregistre() {
        frmKorvane2D& f = OuvrirFenetre();
        BlocX = 200;
        BlocY = 100;
        test::DefinirProjet({test::Seq({{10, 0}, {110, 20}})});
        const int32_t position = PositionUndo2D;
        f.chkCentrer[0]->setChecked(true);
        QCOMPARE(SequencesTransf[1].Xmax, 200.0f);
        QCOMPARE(EchelleProjet2D, 1.9f);
        QCOMPARE(PositionUndo2D, position + 1);
        QCOMPARE(f.chkCentrer[0]->palette().color(QPalette::Button), QColor(255, 0, 0));
    }

    void lAjustementEtLeZoomDuCurseurNEnregistrentRien() {
        frmKorvane2D& f = OuvrirFenetre();
        f.pctTransf->resize(800, 600);
        // On an 800 x 600 view, the 1000 mm span gets 10 mm on each side (width 1020, left -10).
        // The height is -1020 × 600 / 800 = -765 (y grows upward), and the top is 250 + 382.5 =
        // 632.5.
        f.ZoomerVueProjet2D(0, 1000, 0, 500);
        QCOMPARE(f.pctTransf->ScaleLeft(), -10.0);
        QCOMPARE(f.pctTransf->ScaleTop(), 632.5);
        QCOMPARE(f.pctTransf->ScaleWidth(), 1020.0);
        QCOMPARE(f.pctTransf->ScaleHeight(), -765.0);
        QCOMPARE(TaillePixelProjet2D, 1020.0f / 800);

        const int32_t position = PositionUndo2D;
        test::DefinirProjet({test::Seq({{0, 0}, {10, 10}})});
        Projet2DModifie = false;
        // The slider does not go below 0, so each set leaves 0. Zooming records no snapshot, yet
        // the redraw of a non-empty project marks it modified.
        for (int i = 0; i < 3; ++i) f.sliderZoom->setValue(-1);
        QCOMPARE(f.sliderZoom->value(), 0);
        QCOMPARE(PositionUndo2D, position);
        QVERIFY(Projet2DModifie);  // the redraw of a project that is not empty
        // After the zoom, the view is 0.729 of its earlier width, still centred on (0, 0), and the
        // pixel size follows the new width.
        QVERIFY(qAbs(f.pctTransf->ScaleWidth() / 1020.0 - 0.729) < 1e-6);
        QVERIFY(qAbs(f.pctTransf->ScaleLeft() + f.pctTransf->ScaleWidth() / 2) < 1e-4);
        QVERIFY(qAbs(f.pctTransf->ScaleTop() + f.pctTransf->ScaleHeight() / 2) < 1e-4);
        QCOMPARE(TaillePixelProjet2D, static_cast<float>(f.pctTransf->ScaleWidth()) / 800);

        // A view without size keeps its scale.
        const double largeur = f.pctTransf->ScaleWidth();
        // With a view of zero size, the zoom is not applied, and the earlier scale stays.
        f.pctTransf->resize(0, 0);
        f.ZoomerVueProjet2D(0, 100, 0, 100);
        QCOMPARE(f.pctTransf->ScaleWidth(), largeur);
    }

    void changerDOngletChoisitLeDeplacementSansEnregistrer() {
        frmKorvane2D& f = OuvrirFenetre();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The third tool is chosen before changing tab; coming back must reset it to tool 0
        // without recording a snapshot.
        f.optOutils[2]->setChecked(true);
        const int32_t position = PositionUndo2D;
        // The cut tab shows the cut view and its controls, and hides every control of the creation
        // tab listed below.
        f.SSTab1->setCurrentIndex(1);
        QVERIFY(!f.pctDecoupe->isHidden());
        QVERIFY(!f.cmdSimulation->isHidden());
        QVERIFY(!f.chkZoomDecoupe->isHidden());
        for (QWidget* w : {static_cast<QWidget*>(f.pctSequKV2D), static_cast<QWidget*>(f.pctTransf),
                           static_cast<QWidget*>(f.pctBandeauSaisie), static_cast<QWidget*>(f.pctAjoutPoint),
                           static_cast<QWidget*>(f.chkZoomProjet)})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        f.SSTab1->setCurrentIndex(0);
        QVERIFY(f.optOutils[0]->isChecked());
        QCOMPARE(OutilCourant2D, int16_t(0));
        QVERIFY(f.pctDecoupe->isHidden());
        QVERIFY(!f.pctTransf->isHidden());
        QVERIFY(!f.pctAjoutPoint->isHidden());
        QCOMPARE(PositionUndo2D, position);
    }

    void agrandirPuisRetrecirLaVue() {
        frmKorvane2D& f = OuvrirFenetre();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.resize(1016, 673);
        QTRY_COMPARE(f.pctTransf->y(), 323);
        // Enlarging moves the project view up to the sequence view's y, makes it the window height
        // less 28, hides the three sequence buttons and shows the shrink picture.
        f.cmdAgrandirRetrecir->click();
        QVERIFY(VueAgrandie2D);
        QCOMPARE(f.pctTransf->y(), f.pctSequKV2D->y());
        QCOMPARE(f.pctTransf->height(), 673 - 28);
        for (QWidget* w : {f.cmdMiroirFichierSource, f.cmdInverserSensSequ, f.cmdAfficherSensSequ}) QVERIFY(w->isHidden());
        QVERIFY(MontreImage(f.cmdAgrandirRetrecir, frmImages::Instance().imgRetrecir));
        // Refitted on the table.
        QVERIFY(f.pctTransf->ScaleLeft() <= -10 + 1e-3);
        // The file-kind labels over the preview stay clear of the view's add-point marker.
        for (QWidget* w : {static_cast<QWidget*>(f.lblTypeFichierKV2D), static_cast<QWidget*>(f.lblCoeffNettoyage)})
            QVERIFY2(!w->geometry().intersects(f.pctAjoutPoint->geometry()), qPrintable(w->objectName()));
        // Shrinking puts the view back at y = 323 and shows the buttons again; neither step
        // records a snapshot.
        f.cmdAgrandirRetrecir->click();
        QVERIFY(!VueAgrandie2D);
        QCOMPARE(f.pctTransf->y(), 323);
        for (QWidget* w : {f.cmdMiroirFichierSource, f.cmdInverserSensSequ, f.cmdAfficherSensSequ})
            QVERIFY(!w->isHidden());
        QCOMPARE(PositionUndo2D, 1);
    }

    // Each option array keeps its choice under a click or a Space on it, and
    // choosing another changes that array alone (the hand arrows, GO and the
    // heat would run the machine: only their chosen option is pressed).
    void chaqueTableauGardeSonChoix() {
        DialoguesDeTest dialogues;
        frmKorvane2D& f = OuvrirFenetre();
        // FautesOptions returns one text per fault found; the callback clears the recorded boxes
        // between checks, so a box from one array is not counted against the next.
        const QStringList fautes =
            test::FautesOptions(&f, {"optManuel", "optGoManuel", "optChauffe", "optChauffePendantDecoupe"},
                                [&dialogues] { dialogues->Effacer(); });
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join("\n")));
    }

    // The arrows choose no direction of a hand move (a move under way turns
    // at once), no GO and no heat; they still choose the cut's options. The
    // origin searches are the keyboard tests' own.
    void lesFlechesNeChoisissentQueSansEffet() {
        DialoguesDeTest dialogues;
        frmKorvane2D& f = OuvrirFenetre();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // FautesFleches returns one text per fault found, for the same four arrays; no box may be
        // shown at any point.
        const QStringList fautes =
            test::FautesFleches(&f, {"optManuel", "optGoManuel", "optChauffe", "optChauffePendantDecoupe"});
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join("\n")));
        QVERIFY(dialogues->boites.empty());
    }
};

// QTEST_MAIN creates the application and runs each private slot between init and cleanup.
QTEST_MAIN(Fenetre2DTest)
#include "frmKorvane2D_test.moc"
