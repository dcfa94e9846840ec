// The 4-axis design window on the container's design tab: its creation in
// either language and its start state, the tools library's version, the
// layout and the "Plus..." panel, the flyouts' timer, the zoom bar, the
// drawing of a project read from a file, and its life cycle with the
// container (the logic reaches the window alive, never one closed).

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "core/projet_lecture.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design4x/commandes_cpx.h"
#include "design4x/dessin_profils.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/version_outils.h"
#include "machine/etat.h"
#include "machine/fenetres_travail.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "environnement_cpx.h"

using namespace korvane;
using korvane::test::kAile;
using korvane::test::Ouvrir4X;
using korvane::test::RetournerAuChoixCPX;
using korvane::test::PreparerConceptionCPX;

// A Qt Test class for the design window. BancCPX is a private base here, since a class's second
// base defaults to private, so its temporary folder, scripted dialogs `d` and library path last
// for the whole run. Each test gets a freshly wired program from init and must leave the container
// closed in cleanup.
class FenetreCPXTest : public QObject, test::BancCPX {
    Q_OBJECT

    int fins = 0;
    // Counted by the opener that init installs for the mode chooser; etatDeDepart expects exactly
    // one return after clicking the toolbar's way back.
    int choix = 0;

private slots:
    // The lambda captures this, which stays valid while the test object runs every test;
    // FermerBanc installs an empty hook before the object goes.
    void initTestCase() { OuvrirBanc([this] { ++fins; }); }
    void cleanupTestCase() { FermerBanc(); }
    void init() {
        RemettreBanc();
        PreparerConceptionCPX([this] { ++choix; });  // the program's wiring
        DistNettoyage = 0.02f;
        CommandesEditionEnregistrees().appels.clear();
        fins = choix = 0;
    }
    // The steps of FermerConceptionCPX with checks in between. Once the deferred deletions are
    // purged, neither the container nor the design window may still be loaded. Only then are the
    // container creator and the window settings uninstalled.
    void cleanup() {
        RetournerAuChoixCPX();
        QVERIFY(!ConteneurKRVN::EstCharge());
        QVERIFY(!frmCPX_Principale::InstanceChargee());
        InstallerCreateurFenetreConteneur(0, {});
        InstallerReglagesFenetres(nullptr);
    }

    // The Deutsch row expects the French frame title, so the window shows French texts for that
    // language.
    void creeeSurLOngletConceptionDansLesDeuxLangues_data() {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("cadre");
        QTest::newRow("Francais") << "Francais" << "Profils et Projets";
        QTest::newRow("English") << "English" << "Profiles and Projects";
        QTest::newRow("Deutsch") << "Deutsch" << "Profils et Projets";
    }
    // The window must be the container's first tab widget, and no child named "pageConception" may
    // remain in the container; only the frame title is expected to change with the language.
    void creeeSurLOngletConceptionDansLesDeuxLangues() {
        QFETCH(QString, langue);
        QFETCH(QString, cadre);
        Langue = langue.toStdString();
        frmCPX_Principale& f = Ouvrir4X();
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        QCOMPARE(c.fenetresOnglets[0]->widget(), &f);
        QVERIFY(!c.findChild<QWidget*>("pageConception"));
        QCOMPARE(f.frameProfilsCPX->title(), cadre);
        // Every text of the window's table finds its control.
        QVERIFY(AppliquerTextes(&f, "frmCPX_Principale", false).empty());
        QVERIFY(AppliquerTextes(&f, "frmCPX_Principale", true).empty());
        QVERIFY(AppliquerTextesDeConception(&f, "frmCPX_Principale").empty());
        // The same French tooltip is expected in all three rows, the English one included.
        QCOMPARE(f.Image2->toolTip(), "Translation suivant X");
        // Opening in any of the languages shows no dialog box.
        QVERIFY((*d)->boites.empty());
    }

    void etatDeDepart() {
        DefinirSeparateurDecimal(",");  // the user's separator shows in lblCoeffNett only
        frmCPX_Principale& f = Ouvrir4X();
        // The tool set is off, the viewer imports and the save too.
        for (QWidget* w : f.JeuOutils()) QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        for (QPushButton* b : f.cmdImporterDepuisVisionneuseCPX) QVERIFY(!b->isEnabled());
        QVERIFY(!f.cmdSauverCPX->isEnabled());
        for (QWidget* w : {static_cast<QWidget*>(f.cmdNouveauProjetCPX), static_cast<QWidget*>(f.chkOuvrirFichierCPX),
                           static_cast<QWidget*>(f.chkEnregistrerSousCPX), static_cast<QWidget*>(f.cmdSettingsCPX),
                           static_cast<QWidget*>(f.cmdInformationCPX), static_cast<QWidget*>(f.cmd4Xto2D_C4X),
                           static_cast<QWidget*>(f.chkPlusCPX), static_cast<QWidget*>(f.cmdVectorisation),
                           static_cast<QWidget*>(f.comboPlugins), static_cast<QWidget*>(f.cmdLancerPlugin),
                           static_cast<QWidget*>(f.cmdRafraichirCPX)})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        // Hidden: the flyouts, the insertion label, the second counter bars, the comments.
        for (QWidget* w : {static_cast<QWidget*>(f.cmdOuvrirProfil[0]), static_cast<QWidget*>(f.cmdOuvrirProfil[1]),
                           static_cast<QWidget*>(f.cmdOuvrirProjet), static_cast<QWidget*>(f.cmdSauveProfil[0]),
                           static_cast<QWidget*>(f.cmdSauveProfil[1]), static_cast<QWidget*>(f.cmdSauveProfil[2]),
                           static_cast<QWidget*>(f.lblInsertionProfils), static_cast<QWidget*>(f.vscPointsE[1]),
                           static_cast<QWidget*>(f.vscPointsS[1]), static_cast<QWidget*>(f.txtCommentaire),
                           static_cast<QWidget*>(f.txtTitreCommentaire), static_cast<QWidget*>(f.lbl2Dou4x),
                           static_cast<QWidget*>(f.pctConteneurOutilsPlus)})
            QVERIFY2(f.isHidden() || w->isHidden(), qPrintable(w->objectName()));
        // The first selection option is checked and matches mask value 1; both sides show their
        // profile and points.
        QVERIFY(!f.chkPlusCPX->isChecked());
        QVERIFY(f.optSelection[0]->isChecked());
        QCOMPARE(MasqueSelection, int16_t{1});
        for (int i = 0; i < 2; ++i) QVERIFY(f.chkAfficherProfil[i]->isChecked() && f.chkAfficherPoints[i]->isChecked());
        for (QCheckBox* c : {f.chkFil, f.chkSurface, f.chkVoirBlocCPX, f.chkAfficheSensSegments, f.chkZoomSelection,
                             f.chkInsertionProfils, f.chkVoirCommentaires})
            QVERIFY2(!c->isChecked(), qPrintable(c->objectName()));
        // Bar value 10000 is the zoom reference, and with it the zoom factor is exactly 1.
        QCOMPARE(f.hscOmega->value(), 120);
        QCOMPARE(f.vscAlpha->value(), 217);
        QCOMPARE(f.hscZoom->value(), 10000);
        QCOMPARE(ZoomCPX, 1.0f);
        QCOMPARE(ValeurReferenceZoom, 10000);
        QCOMPARE(RecentrageZoom, 0);
        for (QLineEdit* b : {f.txtFleche, f.txtEcartementZ, f.txtEcartementIntermediaire, f.txtDiedreMm, f.txtDiedreDeg,
                             f.txtCorde[0], f.txtCorde[1], f.txtDeplacer[0], f.txtDeplacer[1], f.txtTourner,
                             f.txtDecaler, f.txtEcartementAiles})
            QCOMPARE(b->text(), "0.0");
        QCOMPARE(f.txtEtirer[0]->text(), "100.0");
        QCOMPARE(f.txtEtirer[1]->text(), "100.0");
        QCOMPARE(f.lblCoeffNett->text(), "0,020");
        for (QLabel* l : {f.lblNumPtE[0], f.lblCoordPtS[9], f.lblNomFichier[0], f.lblHauteur[1], f.lblFleche,
                          f.lblStatusBarCPX})
            QVERIFY(l->text().isEmpty());
        // Both timers start stopped. Other tests emit Timer directly rather than wait out these
        // intervals.
        QVERIFY(!f.TimerZoom->Enabled());
        QVERIFY(!f.TimerFermetureOutils->Enabled());
        QCOMPARE(f.TimerZoom->Interval(), 800);
        QCOMPARE(f.TimerFermetureOutils->Interval(), 3500);
        // The library tree starts with a single top-level item and nothing selected.
        QCOMPARE(f.TreeBibliothequeCPX->topLevelItemCount(), 1);
        QVERIFY(f.TreeBibliothequeCPX->selectedItems().isEmpty());
        QCOMPARE(ConceptionCourante.Bloc.Epaisseur, 40.0f);
        QCOMPARE(ConceptionCourante.Bloc.DistProfilDessousE, 10.0f);
        QVERIFY(!ConceptionPresente);
        QVERIFY(!f.CoordonneesEcranCalculees);
        // The view width comes from the window width in twips (15 per pixel) less 6530; for
        // example, 1000 px gives 15000 − 6530 = 8470.
        QCOMPARE(LargeurVueCPX, static_cast<float>(f.width() * 15 - 6530));
        // Opening the window asks the editing to reset its undo before any other recorded call.
        QCOMPARE(CommandesEditionEnregistrees().appels.front(), "ReinitialiserUndo");
        // The way back to the chooser from the toolbar, within the smallest
        // size the container gives its windows (9270 twips high); message 170
        // answered OK, no design to save.
        QVERIFY(f.cmd4Xto2D_C4X->geometry().bottom() < 9270 / 15);
        QTest::mouseClick(f.cmd4Xto2D_C4X, Qt::LeftButton);
        // The way back shows exactly one box, and it carries message 170.
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, Messages[170]);
        // The chooser's opener ran once, and the container is either unloaded or hidden.
        QCOMPARE(choix, 1);
        QVERIFY(!ConteneurKRVN::EstCharge() || ConteneurKRVN::Instance().isHidden());
    }

    // Version 29 raises critical message 4 with its title while the window opens, and version 30
    // raises nothing. Each round clears the dialog record and returns to the chooser, so the next
    // opening starts from a closed container.
    void versionDeLaBibliothequeDOutils() {
        for (int version : {29, 30}) {
            (*d)->Effacer();
            InstallerSourceVersionOutils([version] { return version; });
            Ouvrir4X();
            if (version == 29) {
                QCOMPARE((*d)->boites.size(), 1u);
                QCOMPARE((*d)->boites[0].prompt, Messages[4]);
                QCOMPARE((*d)->boites[0].titre, Titres[4]);
                QCOMPARE((*d)->boites[0].boutons, vbOKOnly + vbCritical);
            } else {
                QVERIFY((*d)->boites.empty());
            }
            RetournerAuChoixCPX();
        }
    }

    // A standalone window outside the container, sized from the design constants converted from
    // twips to pixels, with Form_Resize called by hand. The view comes out 8875 twips square, and
    // the status bar and the Plus panel sit at 10300 and 10665.
    void dispositionEtPanneauPlus() {
        frmCPX_Principale f;
        f.resize(LargeurConceptionCPX / 15, HauteurConceptionCPX / 15);
        f.Form_Resize();
        QCOMPARE(LargeurVueCPX, 8875.0f);
        QCOMPARE(HauteurVueCPX, 8875.0f);
        QCOMPARE(f.disposition.pctStatusBarCPX.haut, 10300);
        QCOMPARE(f.disposition.pctConteneurOutilsPlus.haut, 10665);
        QCOMPARE(f.pctProfils->ScaleWidth(), 8875.0);
        // Open: the regions move up by 1290, no design: nothing drawn.
        f.chkPlusCPX->setChecked(true);
        QCOMPARE(HauteurVueCPX, 8875.0f - 1290);
        QCOMPARE(DecalageEcranY, (8875.0f - 1290) / 2);
        QVERIFY(!f.pctConteneurOutilsPlus->isHidden());
        QCOMPARE(f.NombreDessins, 0);
        // The next resize settles on the layout's open numbers.
        f.Form_Resize();
        QCOMPARE(HauteurVueCPX, 7600.0f);
        QCOMPARE(f.disposition.pctConteneurOutilsPlus.haut, 9390);
        f.chkPlusCPX->setChecked(false);
        QVERIFY(f.pctConteneurOutilsPlus->isHidden());
    }

    // Opening both flyouts starts their shared close timer. One tick unchecks both switches, hides
    // both flyouts' buttons and stops the timer.
    void lesVoletsSeFermentEnsemble() {
        frmCPX_Principale& f = Ouvrir4X();
        f.chkOuvrirFichierCPX->setChecked(true);
        f.chkEnregistrerSousCPX->setChecked(true);
        QVERIFY(!f.cmdOuvrirProjet->isHidden() && !f.cmdSauveProfil[2]->isHidden());
        QVERIFY(f.TimerFermetureOutils->Enabled());
        emit f.TimerFermetureOutils->Timer();
        QVERIFY(!f.chkOuvrirFichierCPX->isChecked() && !f.chkEnregistrerSousCPX->isChecked());
        QVERIFY(f.cmdOuvrirProjet->isHidden() && f.cmdSauveProfil[2]->isHidden());
        QVERIFY(!f.TimerFermetureOutils->Enabled());
    }

    // Each help image opens one box, in click order: message 62 with the cleaning title, then
    // message 63 as an information box.
    void imagesDAide() {
        frmCPX_Principale& f = Ouvrir4X();
        QTest::mouseClick(f.imgAideNettoyer, Qt::LeftButton);
        QTest::mouseClick(f.imgAideSouris, Qt::LeftButton);
        QCOMPARE((*d)->boites.size(), 2u);
        QCOMPARE((*d)->boites[0].prompt, Messages[62]);
        QCOMPARE((*d)->boites[0].titre, "Fonction de nettoyage");
        QCOMPARE((*d)->boites[1].prompt, Messages[63]);
        QCOMPARE((*d)->boites[1].boutons, vbOKOnly + vbInformation);
    }

    // Reading the wing fixture marks a design present, computes the screen coordinates and draws.
    // The test recomputes the extent and the fit with the same 180-twip margin and expects the
    // window's zoom to equal the fit's.
    void unProjetLuEstAjusteEtDessine() {
        frmCPX_Principale& f = Ouvrir4X();
        std::string erreur;
        QCOMPARE(LireProjet4Axes(kAile, &erreur), int16_t{1});
        QVERIFY(ConceptionPresente);
        // The reader ticks the block: the fit takes both sides and the block faces.
        QCOMPARE(f.hscOmega->value(), 120);
        QCOMPARE(f.vscAlpha->value(), 217);
        QVERIFY(f.chkVoirBlocCPX->isChecked());
        QVERIFY(f.CoordonneesEcranCalculees);
        QVERIFY(VueCPXDessinee);
        // The counts of 5 are the fixture's points per side; true takes the block faces into the
        // extent.
        const EncombrementVueCPX b = EncombrementPerspective(PerspectiveE, 5, PerspectiveS, 5, BlocPerspectiveE,
                                                             BlocPerspectiveS, true);
        const Ajustement a = AjusterVue(b, true, true, LargeurVueCPX, HauteurVueCPX, 180);
        QCOMPARE(ZoomCPX, a.zoom);
        QCOMPARE(f.lblNomFichier[0]->text(), "racine.dat");
        // On the screen the shown box fills the view less 180 twips along its limiting direction.
        double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
        for (const auto* t : {&EcranE, &EcranS})
            for (const TypePoint3D& p : *t) {
                xmin = std::min(xmin, p.X), xmax = std::max(xmax, p.X);
                ymin = std::min(ymin, p.Y), ymax = std::max(ymax, p.Y);
            }
        for (int i = 1; i <= 5; ++i)
            for (const TypePoint3D& p : {BlocEcranE[i], BlocEcranS[i]}) {
                xmin = std::min(xmin, p.X), xmax = std::max(xmax, p.X);
                ymin = std::min(ymin, p.Y), ymax = std::max(ymax, p.Y);
            }
        // The fit is limited by one direction only, so either the width or the height must be
        // filled to within half a twip of both margins. No point may lie before the margin on
        // either axis.
        const bool largeur = std::abs(xmin - 180) < 0.5 && std::abs(xmax - (LargeurVueCPX - 180)) < 0.5;
        const bool hauteur = std::abs(ymin - 180) < 0.5 && std::abs(ymax - (HauteurVueCPX - 180)) < 0.5;
        QVERIFY(largeur || hauteur);
        QVERIFY(xmin >= 179.5 && ymin >= 179.5);
        const QImage image = f.pctProfils->Image();
        // The midpoint of root segment 2–3 is drawn red, with more than 100 red pixels in all, and
        // the corner is left white.
        const QPointF p = f.pctProfils->VersPixels((EcranE[2].X + EcranE[3].X) / 2, (EcranE[2].Y + EcranE[3].Y) / 2);
        QCOMPARE(QColor(image.pixel(p.toPoint())), QColor(255, 0, 0));
        QVERIFY(test::PixelsDeCouleur(image, qRgb(255, 0, 0)) > 100);
        QCOMPARE(QColor(image.pixel(2, 2)), QColor(Qt::white));

        // The panel switch refits and redraws; so does a resize, without a refit.
        const int dessins = f.NombreDessins;
        const float zoom = ZoomCPX;
        // The panel switch shortens the view, so the refit lowers the zoom and draws once.
        f.chkPlusCPX->setChecked(true);
        QCOMPARE(f.NombreDessins, dessins + 1);
        QVERIFY(ZoomCPX < zoom);
        const float zoomOuvert = ZoomCPX;
        // The container's resize redraws through the event loop, hence QTRY_VERIFY, and the zoom
        // stays what the panel switch left.
        ConteneurKRVN::Instance().resize(ConteneurKRVN::Instance().size() + QSize(60, 40));
        QTRY_VERIFY(f.NombreDessins > dessins + 1);
        QCOMPARE(ZoomCPX, zoomOuvert);
    }

    void surfaceDecocheeSansSecondDessinEtErreurDeDessin() {
        frmCPX_Principale& f = Ouvrir4X();
        QCOMPARE(LireProjet4Axes(kAile), int16_t{1});
        QVERIFY(f.chkSurface->isChecked());  // the reader ticks it for equal counts
        f.chkSurface->setChecked(false);
        // Setting the tip count to 4 makes the two sides' counts unequal before the coordinates
        // are recomputed.
        ConceptionCourante.NombrePointsS = 4;
        f.CalculerCoordonneesPerspectiveCPX(false);
        const int dessins = f.NombreDessins;
        f.chkSurface->setChecked(true);  // its Click draws once, and the drawing unticks it
        QVERIFY(!f.chkSurface->isChecked());
        QCOMPARE(f.NombreDessins, dessins + 1);
        QVERIFY((*d)->boites.empty());

        // A zoom no surface can hold: message 54, the drawing is not complete.
        VueCPXDessinee = false;
        ZoomCPX = 1e12f;
        f.CalculerCoordonneesEcranCPX();
        f.DessinerProfilsCPX();
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE((*d)->boites[0].prompt, Messages[54]);
        QVERIFY(!VueCPXDessinee);
    }

    void barreDeZoomEtPreselections() {
        frmCPX_Principale& f = Ouvrir4X();
        QCOMPARE(LireProjet4Axes(kAile), int16_t{1});
        f.Activer();
        const float zoom = ZoomCPX;
        // Each single step multiplies the zoom by 1.1, rounded to float at every step as the
        // expected value is: 1.0 → 1.1 → 1.21 → 1.331.
        for (int i = 0; i < 3; ++i) f.hscZoom->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(ZoomCPX, static_cast<float>(static_cast<float>(static_cast<float>(zoom * 1.1) * 1.1) * 1.1));
        QVERIFY(f.TimerZoom->Enabled());
        // The zoom timer's tick puts the bar and its reference back at 10000 and stops the timer;
        // the zoom itself keeps the stepped value.
        emit f.TimerZoom->Timer();
        QCOMPARE(f.hscZoom->value(), 10000);
        QCOMPARE(ValeurReferenceZoom, 10000);
        QVERIFY(!f.TimerZoom->Enabled());
        QCOMPARE(ZoomCPX, static_cast<float>(static_cast<float>(static_cast<float>(zoom * 1.1) * 1.1) * 1.1));

        // A dragged thumb: message 7 once per drag.
        emit f.hscZoom->sliderMoved(10020);
        emit f.hscZoom->sliderMoved(10030);
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE((*d)->boites[0].prompt, Messages[7]);
        QCOMPARE(ValeurReferenceZoom, 10030);

        // Presets: the bars take their angles and the view is refitted.
        QTest::mouseClick(f.cmdVueDessus, Qt::LeftButton);
        QCOMPARE(f.hscOmega->value(), 90);
        QCOMPARE(f.vscAlpha->value(), 270);
        QVERIFY(std::abs(PerspectiveS[1].Y - 300) < 1e-6);  // the tip at the top
        int avant = f.NombreDessins;
        QTest::mouseClick(f.cmdRAZPerspective, Qt::LeftButton);
        QCOMPARE(f.hscOmega->value(), 120);
        QCOMPARE(f.vscAlpha->value(), 217);
        QCOMPARE(f.NombreDessins, avant + 3);  // one refresh per bar changed, then the refit's
        // The same preset again: no bar changes, only the refit and one refresh.
        avant = f.NombreDessins;
        QTest::mouseClick(f.cmdRAZPerspective, Qt::LeftButton);
        QCOMPARE(f.NombreDessins, avant + 1);

        // The selection kinds go to the editing; the stand-in sets the mask and redraws.
        const int dessins = f.NombreDessins;
        f.optSelection[3]->setChecked(true);
        QCOMPARE(MasqueSelection, int16_t{8});
        QCOMPARE(f.NombreDessins, dessins + 1);
        // Another kind than the tools' leaves the editing tools off.
        QVERIFY(!f.cmdRenumeroter->isEnabled());
        f.optSelection[0]->setChecked(true);
        QTest::mouseClick(f.cmdRenumeroter, Qt::LeftButton);
        QCOMPARE(CommandesEditionEnregistrees().appels.back(), "Executer cmdRenumeroter 0");
    }

    void chaqueRetourEnQuatreAxesInstalleLaNouvelleFenetre() {
        FenetreTravailEnregistree travail;
        FenetreTravail* avant = InstallerFenetreTravail(ModeTravail::Axes4, &travail);
        // QPointer becomes null when the window is deleted by the purge that RetournerAuChoixCPX
        // runs.
        QPointer<frmCPX_Principale> premiere = &Ouvrir4X();
        QCOMPARE(&FenetreCPX(), static_cast<InterfaceFenetreCPX*>(premiere.data()));
        RetournerAuChoixCPX();
        QVERIFY(premiere.isNull());
        // Closed: the logic reaches the stand-in again.
        QVERIFY(dynamic_cast<FenetreCPXMemoire*>(&FenetreCPX()));
        ActualiserAffichageCPX();  // no window to show the dimensions: nothing happens

        frmCPX_Principale& seconde = Ouvrir4X();
        // After a second opening, each route the logic uses reaches the new window: bar values,
        // control values, the display refresh, the settings' coefficient and the redraw.
        FenetreCPX().DefinirValeurBarre(BarreCPX::hscOmega, 45);
        QCOMPARE(seconde.hscOmega->value(), 45);
        FenetreCPX().DefinirValeur(ControleCPX::chkVoirBlocCPX, 0, 1);
        QVERIFY(seconde.chkVoirBlocCPX->isChecked());
        ConceptionCourante.NomFichierE = "e.dat";
        ActualiserAffichageCPX();
        QCOMPARE(seconde.lblNomFichier[0]->text(), "e.dat");
        // The settings pass the coefficient text through unchanged, comma included.
        ReglagesFenetres().DefinirCoeffNett4X("0,125");
        QCOMPARE(seconde.lblCoeffNett->text(), "0,125");
        // The speed and kerf sliders' initialisation is forwarded to the installed work window,
        // which records it.
        ReglagesFenetres().InitialiserCurseursVitesseSaignee4Axes();
        QCOMPARE(travail.appels, std::vector<std::string>{"InitialiserCurseursVitesseSaignee"});
        ConceptionPresente = true;
        const int dessins = seconde.NombreDessins;
        RafraichirFenetreCPX();  // the editing's refresh reaches the new window
        QCOMPARE(seconde.NombreDessins, dessins + 1);
        InstallerFenetreTravail(ModeTravail::Axes4, avant);
    }
};

// QTEST_MAIN creates the application and runs the class's slots. The .moc include brings in the
// code that Q_OBJECT needs for a class declared in this .cpp file.
QTEST_MAIN(FenetreCPXTest)
#include "frmCPX_Principale_test.moc"
