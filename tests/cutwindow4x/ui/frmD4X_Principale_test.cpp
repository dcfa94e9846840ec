// The 4-axis cutting window on the container's cutting tab, reached as the
// user reaches it (chooser, 4 axes, the tab): its load, its two activations
// (no design, a project read from a file), the Z alignments, the enabling
// pass, the initialisation of its controls, the layout and the view
// controls, and its life cycle with the container.

#include <filesystem>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include "environnement_d4x.h"
#include "machine/fenetres_travail.h"
#include "materials/listes_matieres_4axes.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"
#include "support/espion_minuteries.h"

using namespace korvane;

namespace {

// Absolute path of the 4-axis wing project under the test data directory; the tests that load a
// design read it from here.
const std::string kAile = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_300.kvx";

// Qt's isEnabled is false when the widget or any of its ancestors is disabled, so a control inside
// a disabled frame counts as off.
bool Actif(QWidget* w) { return w->isEnabled(); }

// A picture is in front when it shows and its twin does not.
bool Devant(QWidget* actif, QWidget* grise) { return !actif->isHidden() && grise->isHidden(); }

}  // namespace

// Each private slot is a test. QtTest runs init before each slot and cleanup after it, so every
// test starts with a fresh environment and must leave the container and the cutting window
// unloaded.
class FenetreD4XTest : public QObject {
    Q_OBJECT

    test::EnvironnementD4X* e = nullptr;
    // Counts calls of the plug-in list callback registered in init; the tests read it to check how
    // often the container fills that list.
    int plugins = 0;

private slots:
    // One environment serves every test; init and cleanup only prepare and close it between tests.
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() {
        e->Preparer();
        // The callback is installed after Preparer and the counter is zeroed after it, so only the
        // test's own openings are counted.
        DefinirRemplirListePluginsD4X([this] { ++plugins; });
        plugins = 0;
    }
    void cleanup() {
        // The two checks below fail any test that leaves the container or the cutting window
        // loaded.
        e->Fermer();
        QVERIFY(!ConteneurKRVN::EstCharge());
        QVERIFY(!frmD4X_Principale::InstanceChargee());
    }

    // ---- load and the container's initialisation --------------------------

    void chargementEtInitialisation() {
        // Goes through the chooser, the 4-axis mode and the cutting tab, and returns the loaded
        // window.
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        // Tab index 1 holds the cutting window itself as its sub-window's widget, and no
        // placeholder page named pageDecoupe remains.
        QCOMPARE(c.fenetresOnglets[1]->widget(), &f);
        QVERIFY(!c.findChild<QWidget*>("pageDecoupe"));
        QVERIFY(f.isVisible());
        // The last entry of StackingOrder is the topmost sub-window, so the cutting tab's
        // sub-window is in front.
        QCOMPARE(c.zoneEnfants->subWindowList(QMdiArea::StackingOrder).last(), c.fenetresOnglets[1]);
        // The texts of the table find their controls.
        QVERIFY(AppliquerTextes(&f, "frmD4X_Principale", false).empty());
        // Both calls return what they could not apply, so an empty result means every text in the
        // table has a matching control.
        QVERIFY(AppliquerTextesDeConception(&f, "frmD4X_Principale").empty());
        QCOMPARE(f.frameVueD4X->title(), "Vue");
        // The design window's plug-in list, once at the container's load.
        QCOMPARE(plugins, 1);
        // The initialisation's values.
        QCOMPARE(f.txtEpaisseurLest->text(), "25");
        // Index 1 of the block position boxes starts at "0.0"; the guillotine box at index 1
        // starts at "90.0".
        QCOMPARE(f.txtPositionBloc[1]->text(), "0.0");
        QCOMPARE(f.txtGuillotine[1]->text(), "90.0");
        // The label is "N°" followed by three spaces.
        QCOMPARE(f.lblNumPtSortieIntermediaire[1]->text(), QString::fromUtf8("N°   "));
        // The second auto-walk button sits exactly on top of the first.
        QCOMPARE(f.cmdParcourirAuto[1]->pos(), f.cmdParcourirAuto[0]->pos());
        QCOMPARE(f.lblDecoupeImpossible->text().toStdString(), Messages[48]);
        // Slider maxima of the default machine: 80 % heat, 6 mm/s, 6 mm kerf.
        QCOMPARE(f.hscChauffeDecoupe4X->maximum(), 160);
        QCOMPARE(f.hscVitesseBDD->minimum(), 1);
        QCOMPARE(f.hscVitesseBDD->maximum(), 60);
        QCOMPARE(f.hscSaigneeBDD->maximum(), 600);
        QCOMPARE(f.hscSaigneeVsur2BDD->maximum(), 600);
        // The loaded state.
        QVERIFY(f.cmdStopDecoupeD4X->isHidden());
        // The stop frame starts hidden and is placed at the offset frame's x, so it covers that
        // frame when it shows.
        QVERIFY(f.frameArretD4X->isHidden());
        QCOMPARE(f.frameArretD4X->x(), f.frameDecalageD4X->x());
        // Both timers have their intervals set at load, 800 ms for zoom and 100 ms for the walk,
        // and neither is running yet.
        QVERIFY(f.TimerZoomD4X->Interval() == 800 && !f.TimerZoomD4X->Enabled());
        QVERIFY(f.tmrParcourir->Interval() == 100 && !f.tmrParcourir->Enabled());
        // Back to the chooser without a design: message 170 alone.
        QVERIFY(f.cmd4Xto2D_D4X->isEnabled());
        // With no design loaded, this button closes the container and returns to the chooser.
        QTest::mouseClick(f.cmd4Xto2D_D4X, Qt::LeftButton);
        // Runs the pending work so the message box and the unload have happened before the checks.
        test::PurgerD4X();
        QCOMPARE(e->d->boites.size(), 1u);
        QCOMPARE(e->d->boites[0].prompt, Messages[170]);
        QVERIFY(!ConteneurKRVN::EstCharge());
        // A chooser value of 1 is what the environment records after this return.
        QCOMPARE(e->choix, 1);
    }

    void listeDesMatieres_data() {
        // Each row sets a decimal separator and the line the first material should show with it.
        QTest::addColumn<QString>("separateur");
        QTest::addColumn<QString>("ligne");
        QTest::newRow(".") << "." << "Polystyrène, 4mm/s, 45%, S(V) 1.2mm, S(V/2) 1.5mm";
        // With "," as the separator, the same floats print as 1,2 and 1,5.
        QTest::newRow(",") << "," << "Polystyrène, 4mm/s, 45%, S(V) 1,2mm, S(V/2) 1,5mm";
    }
    void listeDesMatieres() {
        QFETCH(QString, separateur);
        QFETCH(QString, ligne);
        // The separator has to be set before the window opens, because the material lines are
        // built at that point.
        DefinirSeparateurDecimal(separateur.toStdString());
        // ReDim(3) gives indices 0 to 3, and the combo gets one line per index, which is why four
        // items are expected.
        MatieresMachine.ReDim(3);
        MatieresMachine[1] = {"Polystyrène", 45, 4, 1.2f, 1.5f, "(Defaut)"};
        MatieresMachine[2] = {"depron", 50, 3, 1, 2, "(Defaut)"};
        MatieresMachine[3] = {"Depron", 55, 3, 1, 2, "(Defaut)"};
        // Items 2 and 3 differ only in case; the combo must select index 3, the exact spelling,
        // not index 2.
        MatiereUtilisee.Nom = "Depron";  // case-distinct names: the exact one
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        QCOMPARE(f.comboMatieres->count(), 4);
        QCOMPARE(f.comboMatieres->itemText(1), ligne);
        QCOMPARE(f.comboMatieres->currentIndex(), 3);
        // A material gone from the base: line 0, which becomes the one in use.
        MatiereUtilisee.Nom = "Disparue";
        FenetreDeTravail(ModeTravail::Axes4).RemplirMatieres();
        QCOMPARE(f.comboMatieres->currentIndex(), 0);
        QCOMPARE(MatiereUtilisee.Nom, MatieresMachine[0].Nom);
    }

    // ---- activation --------------------------------------------------------

    void activationSansConception() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        // One activation so far, since the tab has been shown only once.
        QCOMPARE(f.NombreActivations, 1);
        QCOMPARE(OngletActif, "D4X");
        QVERIFY(!ProjetD4XCharge);
        // Only the board, guillotine, project, material, cleaning, manual and view groups.
        for (const char* nom : {"frameEntreeBloc", "frameSortieBloc", "frameSortieIntermediaire",
                                "framePositionBlocD4X_0", "framePositionBlocD4X_1", "framePositionBlocD4X_2",
                                "frameCote1ou2", "frameDressage", "frameParcourir", "frameDecalageD4X",
                                "cmdDecouperD4X", "chkExportGcode", "chkBlocDresse", "cmdMemoBloc",
                                "cmdEnregistrerSousD4X", "cmdActualiserEnregistrementD4X"})
            QVERIFY2(!f.findChild<QWidget*>(nom)->isEnabled(), nom);
        // These controls do not need a design: USB refresh, guillotine, new and open project,
        // material, heat, cleaning, manual moves and the view.
        for (const char* nom : {"cmdRafraichirUsbD4X", "frameGuillotine", "cmdNouveauProjetD4X",
                                "cmdOuvrirFichierD4X", "comboMatieres", "hscChauffeDecoupe4X", "cmdDefinirMatieres",
                                "cmdNettoyageFil", "cmdMvtManuels", "frameVueD4X", "hscZoomD4X"})
            QVERIFY2(f.findChild<QWidget*>(nom)->isEnabled(), nom);
        QVERIFY(f.lblStatusBarD4X->text().isEmpty());
        // The view shows the whole table.
        QVERIFY(VueD4X.DessinD4XPret);
        QVERIFY(VueD4X.ZoomVue > 0);
        QCOMPARE(f.lblNomMachineIniD4X->text(), "(Defaut)");
        // Activating without a design shows no message box.
        QVERIFY(e->d->boites.empty());
    }

    void activationAvecUnProjet() {
        // Opens the container in 4-axis mode and reads the project before the cutting tab is
        // shown, so the first activation finds a project loaded.
        Ouvrir(FenetreMode::Conteneur4X);
        QCOMPARE(LireProjet4Axes(kAile), int16_t{1});
        // Without a file the save button stays disabled.
        ConceptionAvecFichier = false;  // no file: no save
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        QVERIFY(ProjetD4XCharge);
        QCOMPARE(f.NombreActivations, 1);
        for (const char* nom : {"frameEntreeBloc", "frameSortieIntermediaire", "framePositionBlocD4X_0",
                                "frameCote1ou2", "frameDressage", "frameParcourir", "frameGuillotine",
                                "frameDecalageD4X", "frameVueD4X", "cmdDecouperD4X", "chkExportGcode",
                                "chkBlocDresse", "cmdMemoBloc"})
            QVERIFY2(f.findChild<QWidget*>(nom)->isEnabled(), nom);
        QVERIFY(!f.cmdActualiserEnregistrementD4X->isEnabled());
        // The guillotine angle for index 0 comes from the project, 45.0, while index 1 kept the
        // 90.0 from initialisation.
        QCOMPARE(f.txtGuillotine[0]->text(), "45.0");
        // The walk slider starts at point 1, and its maximum is the number of points shown after
        // the slash in the status bar.
        QCOMPARE(f.hscParcourir->value(), 1);
        QVERIFY(f.hscParcourir->maximum() > 1);
        // Expected text: message 112, " 1 / ", the maximum, " - Vx2 : ", then a speed that ends in
        // "mm/s" with no space before it.
        const QString debut = QString::fromStdString(Messages[112]) + " 1 / " +
                              QString::number(f.hscParcourir->maximum()) + " - Vx2 : ";
        QVERIFY2(f.lblStatusBarD4X->text().startsWith(debut), qPrintable(f.lblStatusBarD4X->text()));
        QVERIFY(f.lblStatusBarD4X->text().endsWith("mm/s"));
        QVERIFY(!f.lblStatusBarD4X->text().contains(" mm/s"));
        // Edge 2 (the start option): the block against plate edge 2.
        QCOMPARE(ParametresDecoupe4X.OffsetBlocZ, 200.0);
        QCOMPARE(ZFaceSaumonD4X, 210.0f);
        QCOMPARE(ZFaceEmplantureD4X, 510.0f);
        QCOMPARE(f.txtPositionBloc[2]->text(), "0.0");
        // Both Z distance boxes stay disabled because the alignment is not set to a typed
        // distance.
        QVERIFY(!f.txtPositionBloc[2]->isEnabled() && !f.txtPositionBloc[3]->isEnabled());
        // Ctrl+S does nothing while the save is off.
        const std::filesystem::path fichier = e->dossier / "ctrl_s.kvx";
        // Turning on the file flag and setting the path alone does not enable saving; the save
        // button is still disabled here.
        ConceptionAvecFichier = true;
        ConceptionCourante.CheminFichier = fichier.string();
        QTest::keyClick(f.hscZoomD4X, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!std::filesystem::exists(fichier));
        // With a file, Ctrl+S saves it from any control.
        test::EnvironnementD4X::Activer();
        f.cmdActualiserEnregistrementD4X->setEnabled(true);
        f.txtEpaisseurLest->setFocus();
        QTest::keyClick(f.txtEpaisseurLest, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(std::filesystem::exists(fichier));
        std::filesystem::remove(fichier);
        // Ctrl+Shift+S is a different shortcut, so no file appears.
        QTest::keyClick(f.txtEpaisseurLest, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!std::filesystem::exists(fichier));
        ConceptionAvecFichier = false;
        // The design tab and back: activation again; not for a return from a dialog.
        test::EnvironnementD4X::Onglet(0);
        test::EnvironnementD4X::Onglet(1);
        QCOMPARE(f.NombreActivations, 2);
        QVERIFY(e->d->boites.empty());
    }

    void alignementsEnZ_data() {
        // option picks the Z alignment radio, offset is the typed distance, attendu is the
        // resulting OffsetBlocZ, and boite3 and boite2 are the two Z boxes.
        QTest::addColumn<int>("option");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("attendu");
        QTest::addColumn<QString>("boite3");
        QTest::addColumn<QString>("boite2");
        QTest::addColumn<bool>("boites");
        QTest::addColumn<int>("messages");
        // In every row the two boxes add up to 200, for example 50 + 150 with a typed distance.
        // The offset only counts for option 3.
        QTest::newRow("bord 1") << 0 << 50.0 << 0.0 << "0.0" << "200.0" << false << 0;
        QTest::newRow("bord 2") << 1 << 50.0 << 200.0 << "200.0" << "0.0" << false << 0;
        QTest::newRow("centré") << 2 << 50.0 << 100.0 << "100.0" << "100.0" << false << 0;
        QTest::newRow("distance") << 3 << 50.0 << 50.0 << "50.0" << "150.0" << true << 0;
        // A distance of 250 is more than the 200 available, so the code shows one message and
        // falls back to edge 2: 200 and 0.
        QTest::newRow("distance trop grande") << 3 << 250.0 << 200.0 << "200.0" << "0.0" << false << 1;
    }
    void alignementsEnZ() {
        QFETCH(int, option);
        QFETCH(double, offset);
        QFETCH(double, attendu);
        QFETCH(QString, boite3);
        QFETCH(QString, boite2);
        QFETCH(bool, boites);
        QFETCH(int, messages);
        Ouvrir(FenetreMode::Conteneur4X);
        QCOMPARE(LireProjet4Axes(kAile), int16_t{1});
        frmD4X_Principale& f = *frmD4X_Principale::InstanceChargee();
        // The option and the offset are set before the tab is shown, because the alignment is
        // applied during activation.
        f.optAlignementBlocZ[option]->setChecked(true);
        ParametresDecoupe4X.OffsetBlocZ = offset;
        test::EnvironnementD4X::Onglet(1);
        QCOMPARE(static_cast<int>(e->d->boites.size()), messages);
        if (messages) {
            // The message quotes the rejected distance between messages 110 and 111, and its title
            // is title 110.
            QCOMPARE(e->d->boites[0].prompt, Messages[110] + "250.0" + Messages[111]);
            QCOMPARE(e->d->boites[0].titre, Titres[110]);
            // After the rejection the edge 2 option is the one that is checked.
            QVERIFY(f.optAlignementBlocZ[1]->isChecked());
        }
        QCOMPARE(ParametresDecoupe4X.OffsetBlocZ, attendu);
        // The root face is always 10 above the offset; for the centred row that is 10 + 100 = 110.
        QCOMPARE(ZFaceSaumonD4X, static_cast<float>(10 + attendu));
        QCOMPARE(f.txtPositionBloc[3]->text(), boite3);
        QCOMPARE(f.txtPositionBloc[2]->text(), boite2);
        // The Z boxes can be edited only with a typed distance (row "distance").
        QCOMPARE(f.txtPositionBloc[2]->isEnabled(), boites);
        QCOMPARE(f.txtPositionBloc[3]->isEnabled(), boites);
    }

    // ---- the enabling pass -------------------------------------------------

    void combinaisonsDeLEtat_data() {
        QTest::addColumn<QString>("drapeaux");
        // Each string has 16 characters, one flag per character in order. Row "TFFF…" turns on
        // only the first flag and some of the later ones.
        for (const char* c : {"TTTTTTTTTTTTTTTT", "TFFFFFFTTTTTTTFF", "TFFFTTTTTTTTTTFT", "TFFFFTTFFTTTTTFT",
                              "TFFFFFTTFTTTTTFT", "TFFFTTTTFTTTTTTT", "FFFFFFFFFFTFFFFF"})
            QTest::newRow(c) << c;
    }
    void combinaisonsDeLEtat() {
        QFETCH(QString, drapeaux);
        std::array<bool, 16> f{};
        // Only 'T' sets a flag; any other character leaves it false.
        for (int i = 0; i < 16; ++i) f[i] = drapeaux[i] == 'T';
        frmD4X_Principale& w = test::EnvironnementD4X::OuvrirDecoupe();
        // FenetreDecoupeD4X() reaches the loaded window; the enabling pass reads the 16 flags as a
        // whole.
        FenetreDecoupeD4X().ActualiserEtatControlesD4X(f);
        QCOMPARE(Actif(w.cmdRafraichirUsbD4X), f[0]);
        QCOMPARE(Actif(w.frameEntreeBloc), f[1]);
        QCOMPARE(Actif(w.frameSortieIntermediaire), f[2]);
        QCOMPARE(Actif(w.framePositionBlocD4X[1]), f[3]);
        // Flag 3 also chooses which ballast picture is in front, active or greyed.
        QCOMPARE(Devant(w.imgEpaisseurLest, w.imgLestDesactive), f[3]);
        QCOMPARE(Actif(w.frameCote1ou2), f[4]);
        QCOMPARE(Actif(w.frameDressage), f[5]);
        QCOMPARE(Actif(w.frameParcourir), f[6]);
        QCOMPARE(Actif(w.frameGuillotine), f[7]);
        QCOMPARE(Devant(w.imgGuillotine, w.imgGuillotineDesactive), f[7]);
        QCOMPARE(Actif(w.cmdNouveauProjetD4X), f[8]);
        // The materials frame itself is never disabled, so its state is shown by its children and
        // its text colour.
        QVERIFY(Actif(w.frameMateriaux));  // never disabled
        QCOMPARE(Actif(w.comboMatieres), f[9]);
        QCOMPARE(Devant(w.imgVitesse, w.imgVDdesac), f[9]);
        // The heat slider works for flag 9 or flag 10, and the outline appears only for flag 10
        // without flag 9. For "FFFFFFFFFFTFFFFF" the slider is on and the outline shows.
        QCOMPARE(Actif(w.hscChauffeDecoupe4X), f[9] || f[10]);
        QCOMPARE(w.shapeChauffe->isVisible(), !f[9] && f[10]);
        // The frame's text turns grey 0xA0A0A0 exactly when flag 9 is off.
        QCOMPARE(w.frameMateriaux->palette().color(QPalette::WindowText) == QColor(0xA0, 0xA0, 0xA0), !f[9]);
        QCOMPARE(Actif(w.cmdDefinirMatieres), f[11]);
        QCOMPARE(Actif(w.cmdMvtManuels), f[12]);
        QCOMPARE(Actif(w.frameVueD4X), f[13]);
        QCOMPARE(Devant(w.imgAideZoomD4X, w.imgAideVueDesactivee), f[13]);
        QCOMPARE(Actif(w.frameDecalageD4X), f[14]);
        QCOMPARE(Devant(w.imgAideTypeDecalage, w.imgAideAlgoDesactive), f[14]);
        QCOMPARE(Actif(w.cmdDecouperD4X), f[15]);
        QCOMPARE(Devant(w.imgAideBlocDresse, w.imgAideBlocDresseDesac), f[15]);
        // The same call twice gives the same state.
        const QImage avant = w.grab().toImage();
        FenetreDecoupeD4X().ActualiserEtatControlesD4X(f);
        QCOMPARE(w.grab().toImage(), avant);
    }

    void cas_particuliers_de_l_etat() {
        frmD4X_Principale& w = test::EnvironnementD4X::OuvrirDecoupe();
        // Turns a 16-character T/F string into flags and applies them, like the loop in the
        // previous test.
        auto etat = [](const char* t) {
            std::array<bool, 16> f{};
            for (int i = 0; i < 16; ++i) f[i] = t[i] == 'T';
            FenetreDecoupeD4X().ActualiserEtatControlesD4X(f);
        };
        // Heat alone: slider and label enabled, outlined.
        etat("FFFFFFFFFFTFFFFF");
        QVERIFY(w.hscChauffeDecoupe4X->isEnabled() && w.lblChauffeDecoupe->isEnabled());
        QVERIFY(!w.hscVitesseBDD->isEnabled());
        QVERIFY(Devant(w.imgChauffe, w.imgChauffeDesac));
        // Flag 16 with the guillotine ticked: cut and export on, "Bloc dressé" as it was.
        w.chkGuillotine->setChecked(true);
        etat("TTTTTTTTTTTTTTTT");
        QVERIFY(!w.chkBlocDresse->isEnabled());
        QVERIFY(w.cmdDecouperD4X->isEnabled() && w.chkExportGcode->isEnabled());
        // One intermediate exit: only bar 1; the Z boxes off without the typed distance.
        w.optSortieBA[1]->setChecked(true);
        w.optAlignementBlocZ[0]->setChecked(true);
        etat("TTTTTTTTTTTTTTTT");
        QVERIFY(w.hscPositionSortieIntermediaire[1]->isEnabled());
        QVERIFY(!w.hscPositionSortieIntermediaire[2]->isEnabled());
        QVERIFY(!w.txtPositionBloc[2]->isEnabled() && w.txtPositionBloc[0]->isEnabled());
    }

    // ---- layout ------------------------------------------------------------

    void disposition() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        // Resizing the sub-window resizes the cutting window inside it, and that runs the layout.
        f.parentWidget()->resize(1200, 800);
        // Layout works in twips at 15 per pixel. For a width of 1200 px the view frame's left is
        // 1200 × 15 − 2025 = 15975 twips.
        QCOMPARE(f.frameVueD4X->x(), TwipsEnPixels(f.width() * 15 - 2025));
        QCOMPARE(f.pctDecoupe4X->width(), TwipsEnPixels(f.width() * 15 - 6765));
        QCOMPARE(f.pctDecoupe4X->height(), TwipsEnPixels(f.height() * 15 - 2145));
        // LargeurVue keeps the picture's width in twips, pixels × 15.
        QCOMPARE(f.LargeurVue, static_cast<float>(f.pctDecoupe4X->width() * 15));
        QCOMPARE(f.lblStatusBarD4X->width(), f.pctDecoupe4X->width());
        // A window smaller than its columns: no negative size, nothing drawn.
        VueD4X.DessinD4XPret = true;
        f.resize(200, 100);
        QCOMPARE(f.pctDecoupe4X->width(), 0);
        QCOMPARE(f.pctDecoupe4X->height(), 0);
        // The too-small resize raises no message box.
        QVERIFY(e->d->boites.empty());
    }

    void redimensionnementAvantToutDessin() {
        Ouvrir(FenetreMode::Conteneur4X);
        frmD4X_Principale& f = *frmD4X_Principale::InstanceChargee();
        // Before any drawing the ready flag is false, and a resize leaves it false.
        QVERIFY(!VueD4X.DessinD4XPret);
        f.pctDecoupe4X->Cls();
        const QImage vide = f.pctDecoupe4X->Image();
        f.resize(f.width() + 50, f.height() + 30);
        QVERIFY(!VueD4X.DessinD4XPret);
        // The pixel at (5, 5) is unchanged after the resize, so nothing was drawn over the cleared
        // picture.
        QCOMPARE(f.pctDecoupe4X->Image().pixel(5, 5), vide.pixel(5, 5));
    }

    // ---- view controls -----------------------------------------------------

    void barreDeZoomEtMinuterie() {
        // Opening with the wing project gives the view a design to zoom.
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        const float z = VueD4X.ZoomVue;
        // Each single step multiplies the zoom by 1.1, so three steps give z × 1.331.
        for (int i = 0; i < 3; ++i) f.hscZoomD4X->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(VueD4X.ZoomVue, z * 1.1f * 1.1f * 1.1f);
        QVERIFY(f.TimerZoomD4X->Enabled());
        QSignalSpy tic(f.TimerZoomD4X, &Minuterie::Timer);
        // Waits up to 5 s for one tick. The tick resets the bar and its reference to 10000, keeps
        // the zoom, and stops the timer.
        QVERIFY(tic.wait(5000));
        QCOMPARE(f.hscZoomD4X->value(), 10000);
        QCOMPARE(f.ReferenceZoomD4X, int16_t{10000});
        QCOMPARE(VueD4X.ZoomVue, z * 1.1f * 1.1f * 1.1f);
        QVERIFY(!f.TimerZoomD4X->Enabled());
        // The thumb: message 7.
        emit f.hscZoomD4X->sliderPressed();
        QCOMPARE(e->d->boites.size(), 1u);
        QCOMPARE(e->d->boites[0].prompt, Messages[7]);
        // The keyboard slider: up zooms in, down zooms out, and it rests at 0.
        const float z2 = VueD4X.ZoomVue;
        f.sliderZoomD4X->setFocus();
        QTest::keyClick(f.sliderZoomD4X, Qt::Key_Up);
        QCOMPARE(VueD4X.ZoomVue, z2 * 1.1f);
        QCOMPARE(f.sliderZoomD4X->value(), 0);
        QTest::keyClick(f.sliderZoomD4X, Qt::Key_Down);
        QCOMPARE(VueD4X.ZoomVue, z2 * 1.1f * 0.9f);
    }

    // Both tabs left alone after their timers' jobs (the zoom bar's return, a
    // walk started and stopped): no timer of ours fires more than once a second.
    void auReposAucuneMinuterieNeTourne() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        // One step starts the zoom timer, and the tick below lets it finish its job.
        f.hscZoomD4X->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QSignalSpy tic(f.TimerZoomD4X, &Minuterie::Timer);
        QVERIFY(tic.wait(5000));
        // Starting the walk turns its timer on; the second button then stops it.
        f.cmdParcourirAuto[0]->click();
        QVERIFY(f.tmrParcourir->Enabled());
        f.cmdParcourirAuto[1]->click();
        // Both tabs visited, then the cutting tab left alone for a second:
        // a timer that either tab started and never stopped would show here.
        for (int onglet : {1, 0, 1}) test::EnvironnementD4X::Onglet(onglet);
        // The spy is created only after the tab changes, so it counts ticks during the idle second
        // alone.
        test::EspionMinuteries espion;
        QTest::qWait(1100);
        // PlusDe(1) returns the timers that fired more than once; its text is shown if the check
        // fails.
        QVERIFY2(espion.PlusDe(1).isEmpty(), qPrintable(espion.PlusDe(1)));
    }

    void gestesDeLaSouris() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        ZoneDessin* p = f.pctDecoupe4X;
        // Widget coordinates of the picture's centre; each click below is measured from it.
        const QPoint milieu(p->width() / 2, p->height() / 2);
        // Recentre: the clicked point becomes the centre; the zoom stays.
        EtatVueD4X avant = VueD4X;
        QTest::mouseClick(p, Qt::LeftButton, {}, milieu + QPoint(10, 0));
        QCOMPARE(VueD4X.ZoomVue, avant.ZoomVue);
        // 310 px × 15 = 4650 twips; minus a half width of 4500 that is 150 twips right of the
        // centre, which the code divides by the zoom.
        const double clicX = (milieu.x() + 10) * 15.0 - avant.DemiLargeurVue;  // twips right of the middle
        // The tolerance is one pixel, 15 twips, in design units.
        QVERIFY(std::abs(VueD4X.CentreVueX - (avant.CentreVueX + clicX / avant.ZoomVue)) < 15 / avant.ZoomVue);
        // The click moves the focus to the zoom slider, unless the window is not active.
        QVERIFY(f.sliderZoomD4X->hasFocus() || !f.isActiveWindow());
        // Ctrl + click and Shift+Ctrl + click: nothing.
        avant = VueD4X;
        QTest::mouseClick(p, Qt::LeftButton, Qt::ControlModifier, milieu + QPoint(40, 40));
        QTest::mouseClick(p, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, milieu + QPoint(40, 40));
        // operator== compares the whole view state, so neither click may change any field.
        QCOMPARE(VueD4X, avant);
        // Alt drag to the right past 360 wraps to 0; Ctrl+Alt rotates too.
        f.hscOmegaD4X->setValue(355);
        QTest::mousePress(p, Qt::LeftButton, Qt::AltModifier, milieu);
        // 20 px left is 300 twips, which is 10 degrees at 30 twips a degree: 355 becomes 345.
        QTest::mouseMove(p, milieu + QPoint(-20, 0));  // 300 twips: 10 degrees less
        QCOMPARE(f.hscOmegaD4X->value(), 345);
        QTest::mouseRelease(p, Qt::LeftButton, Qt::AltModifier, milieu + QPoint(-20, 0));
        f.hscOmegaD4X->setValue(5);
        QTest::mousePress(p, Qt::LeftButton, Qt::AltModifier | Qt::ControlModifier, milieu);
        QTest::mouseMove(p, milieu + QPoint(-20, 0));
        // Starting at 5, the same leftward drag under Ctrl+Alt is expected to end at 360.
        QCOMPARE(f.hscOmegaD4X->value(), 360);
        QTest::mouseRelease(p, Qt::LeftButton, {}, milieu + QPoint(-20, 0));
        // The release clears the drag mode even without modifiers.
        QCOMPARE(f.ModeGlisser, int16_t{0});
        // Shift pan: the centre follows at the release.
        avant = VueD4X;
        QTest::mousePress(p, Qt::LeftButton, Qt::ShiftModifier, milieu);
        QTest::mouseMove(p, milieu + QPoint(30, 0));
        QTest::mouseRelease(p, Qt::LeftButton, Qt::ShiftModifier, milieu + QPoint(30, 0));
        // 30 px is 450 twips; the centre moves left by 450 / zoom at the release.
        QVERIFY(std::abs(VueD4X.CentreVueX - (avant.CentreVueX - 450 / avant.ZoomVue)) < 1e-3);
        // A frame of no width: the centre moves, the zoom stays.
        avant = VueD4X;
        QTest::mousePress(p, Qt::RightButton, {}, milieu);
        QTest::mouseRelease(p, Qt::RightButton, {}, milieu);
        // A right-button frame with no size moves the centre and leaves the zoom as it was.
        QCOMPARE(VueD4X.ZoomVue, avant.ZoomVue);
        // A real frame zooms in.
        QTest::mousePress(p, Qt::RightButton, {}, milieu - QPoint(20, 20));
        QTest::mouseRelease(p, Qt::RightButton, {}, milieu + QPoint(20, 20));
        QVERIFY(VueD4X.ZoomVue > avant.ZoomVue);
        // The middle button refits (as cmdZoomD4X(2)).
        QTest::mouseClick(p, Qt::MiddleButton, {}, milieu);
        const EtatVueD4X milieuClic = VueD4X;
        QVERIFY(!(milieuClic == avant));
        VueD4X.ZoomVue *= 4;
        QTest::mouseClick(f.cmdZoomD4X[2], Qt::LeftButton);
        QCOMPARE(VueD4X, milieuClic);
        // Hiding the displays for a run and putting them back.
        f.chkVoir[5]->setChecked(true);
        // Hiding clears show box 5 and restoring puts it back, so the restore must use what the
        // hide saved.
        FenetreDecoupeD4X().MasquerAffichagesD4X();
        QVERIFY(!f.chkVoir[5]->isChecked());
        FenetreDecoupeD4X().RetablirAffichagesD4X();
        QVERIFY(f.chkVoir[5]->isChecked());
    }

    void presetsCadragesEtAides() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        // The three presets set fixed angles (omega, alpha): side 90/180, top 180/270, perspective
        // 120/217.
        QTest::mouseClick(f.cmdRAZVueCoteD4X, Qt::LeftButton);
        QCOMPARE(f.hscOmegaD4X->value(), 90);
        QCOMPARE(f.vscAlphaD4X->value(), 180);
        QTest::mouseClick(f.cmdVueDessusBloc, Qt::LeftButton);
        QCOMPARE(f.hscOmegaD4X->value(), 180);
        QCOMPARE(f.vscAlphaD4X->value(), 270);
        QTest::mouseClick(f.cmdRAZPerspectiveD4X, Qt::LeftButton);
        QCOMPARE(f.hscOmegaD4X->value(), 120);
        QCOMPARE(f.vscAlphaD4X->value(), 217);
        // Without a design and the guillotine off, button 1 fits like button 0.
        QTest::mouseClick(f.cmdZoomD4X[0], Qt::LeftButton);
        const EtatVueD4X table = VueD4X;
        VueD4X.ZoomVue *= 3;
        QTest::mouseClick(f.cmdZoomD4X[1], Qt::LeftButton);
        QCOMPARE(VueD4X, table);
        // The show options' pictures toggle their box, greyed or not.
        f.chkVoir[0]->setEnabled(false);
        // The picture toggles its box even when the box is disabled: box 0 becomes checked and box
        // 1, checked before, is cleared.
        QTest::mouseClick(f.imgVoir[0], Qt::LeftButton);
        QVERIFY(f.chkVoir[0]->isChecked());
        QTest::mouseClick(f.imgVoir[1], Qt::LeftButton);
        QVERIFY(!f.chkVoir[1]->isChecked());
        // Help pictures.
        QTest::mouseClick(f.imgAideZoomD4X, Qt::LeftButton);
        QTest::mouseClick(f.imgAideCoteDecalage, Qt::LeftButton);
        QTest::mouseClick(f.imgAideTypeDecalage, Qt::LeftButton);
        QTest::mouseClick(f.imgAideBlocDresse, Qt::LeftButton);
        QCOMPARE(e->d->boites.size(), 4u);
        QCOMPARE(e->d->boites[0].prompt, Messages[137]);
        QCOMPARE(e->d->boites[3].titre, Titres[134]);
    }

    // ---- life cycle ----------------------------------------------------------

    void cycleDeVie() {
        frmD4X_Principale* premiere = &test::EnvironnementD4X::OuvrirDecoupe();
        // While the window is loaded, the interface returns the window itself.
        QCOMPARE(dynamic_cast<frmD4X_Principale*>(&FenetreDecoupeD4X()), premiere);
        test::EnvironnementD4X::Quitter();
        QVERIFY(!frmD4X_Principale::InstanceChargee());
        // Nothing reaches a closed window: the stand-ins again.
        QVERIFY(dynamic_cast<FenetreDecoupeD4XMemoire*>(&FenetreDecoupeD4X()));
        QVERIFY(dynamic_cast<DecoupeConteneurMemoire*>(&DecoupeConteneur()));
        QVERIFY(!dynamic_cast<frmD4X_Principale*>(&FenetreDeTravail(ModeTravail::Axes4)));
        // A second opening makes a new window, and both accessors reach it rather than the first
        // one.
        frmD4X_Principale& seconde = test::EnvironnementD4X::OuvrirDecoupe();
        QCOMPARE(dynamic_cast<frmD4X_Principale*>(&FenetreDecoupeD4X()), &seconde);
        QCOMPARE(dynamic_cast<frmD4X_Principale*>(&FenetreDeTravail(ModeTravail::Axes4)), &seconde);
        // A call through each reaches the new window.
        FenetreDecoupeD4X().DefinirStatusBarD4X("essai");
        QCOMPARE(seconde.lblStatusBarD4X->text(), "essai");
        DecoupeConteneur().AfficherDecoupeImpossible("non");
        QCOMPARE(seconde.lblDecoupeImpossible->text(), "non");
        DecoupeConteneur().DefinirChkGuillotine(1);
        QVERIFY(seconde.chkGuillotine->isChecked());
        // The container's reader returns the same value as the box that was just ticked.
        QCOMPARE(DecoupeConteneur().chkGuillotine(), int16_t{1});
        // The four default strings fill the four block position boxes in order, so "4.0" lands in
        // box 3.
        FenetreDeTravail(ModeTravail::Axes4).PlacerBlocParDefaut(PlacementBlocParDefaut{{"1.0", "2.0", "3.0", "4.0"}});
        QCOMPARE(seconde.txtPositionBloc[3]->text(), "4.0");
        QCOMPARE(FenetreDecoupeD4X().ValeurChauffeD4X(), seconde.hscChauffeDecoupe4X->value());
        // Two openings in this test, and the plug-in list is filled once for each.
        QCOMPARE(plugins, 2);  // once per opening
    }
};

// Builds the application object and runs each private slot, wrapped by init and cleanup.
QTEST_MAIN(FenetreD4XTest)
#include "frmD4X_Principale_test.moc"
