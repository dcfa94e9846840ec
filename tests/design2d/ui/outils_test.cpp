// The tools and commands of the 2D window as the user drives them: the entry
// band of each tool, typed values with Enter, Tab, Shift+Tab and the mouse,
// the block boxes, the automatic block, the board refresh, the settings and
// machine-table buttons, the add-point marker and the idle inhibition.

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "design2d/aides_2d.h"
#include "design2d/etat_edition.h"
#include "design2d/ui/aide_fenetre_2d.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/memoires_qtr5x.h"
#include "machine/ouvreur_parametres.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"
#include "shell/ui/frmInformations.h"
#include "support/touche_dans_une_boite.h"

using namespace korvane;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// One control of the band: visible, enabled, text, left edge in pixels.
struct Vu {
    bool visible;
    bool actif;
    QString texte;
    int gauche = -1;  // -1: not checked
};

void Verifier(QWidget* w, const Vu& v) {
    const QString nom = w->objectName();
    QVERIFY2(w->isVisibleTo(w->parentWidget()) == v.visible, qPrintable(nom));
    QVERIFY2(w->isEnabled() == v.actif, qPrintable(nom));
    const QString texte = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : qobject_cast<QLineEdit*>(w)->text();
    QCOMPARE(texte, v.texte);
    if (v.gauche >= 0) QCOMPARE(w->x(), v.gauche);
}

}  // namespace

class OutilsTest : public QObject {
    Q_OBJECT

    test::EnvironnementFenetre2D* env = nullptr;
    DialoguesDeTest* dialogues = nullptr;
    int tablesOuvertes = 0;

    frmKorvane2D& OuvrirFenetre() {
        Ouvrir(FenetreMode::Fenetre2D);
        frmKorvane2D* f = frmKorvane2D::InstanceChargee();
        Q_ASSERT(f);
        f->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(f);
        return *f;
    }

    static void Fermer() {
        test::FermerFenetre2D();
        QTRY_VERIFY(!frmKorvane2D::InstanceChargee());
    }

    // A selected 10 x 10 square at the origin, and a path that is not selected.
    static void Carre(bool selectionne = true) {
        test::DefinirProjet({test::Seq({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, selectionne), test::Seq({{100, 0}, {110, 5}})});
    }

    // Types a value into a box that has the focus, over what it shows.
    static void Taper(QLineEdit* t, const QString& texte) {
        t->selectAll();
        QTest::keyClicks(t, texte);
    }

    const std::vector<DialoguesScriptes::Boite>& Boites() { return (*dialogues)->boites; }

private slots:
    void init() {
        env = new test::EnvironnementFenetre2D;
        dialogues = new DialoguesDeTest;
        ReinitialiserOuvreurs();
        InstallerFenetre2D();
        InstallerFinProgramme([] {});
        tablesOuvertes = 0;
        InstallerOuvreurParametresTables([this] { ++tablesOuvertes; });
    }

    void cleanup() {
        Fermer();
        frmImages::Decharger();
        ReinitialiserOuvreurs();
        InstallerFinProgramme(nullptr);
        InstallerOuvreurParametresTables(nullptr);
        delete dialogues;
        delete env;
    }

    void leBandeauDeChaqueOutil() {
        frmKorvane2D& f = OuvrirFenetre();
        QLabel* metre = f.lblMetre;
        QLabel* const* lbl = f.lblMesures.data();
        QLineEdit* const* txt = f.txtMesures.data();

        // Loaded with the move tool and nothing selected: greyed, 0.00.
        Verifier(metre, {false, metre->isEnabled(), metre->text()});
        Verifier(lbl[0], {true, false, "X (mm) :", 13});
        Verifier(txt[0], {true, false, "0.00", 63});
        Verifier(lbl[1], {true, false, "Y (mm) :", 134});
        Verifier(txt[1], {true, false, "0.00", 175});

        // A selection made by the pointer resets the tools: the same, enabled.
        Carre();
        f.InitialiserOutils();
        Verifier(txt[0], {true, true, "0.00"});
        Verifier(lbl[1], {true, true, "Y (mm) :"});

        // Choosing a tool redraws without an undo entry and keeps what was applied.
        const int16_t position = PositionUndo2D;
        DeplacementOutilX = 4;
        f.optOutils[1]->click();
        QCOMPARE(PositionUndo2D, position);
        QCOMPARE(DeplacementOutilX, 4.0f);
        Verifier(lbl[0], {true, true, Q(Textes2D[3])});
        Verifier(txt[0], {true, true, "0.00"});
        Verifier(lbl[1], {false, false, ""});
        Verifier(txt[1], {false, false, ""});

        f.optOutils[2]->click();
        Verifier(metre, {true, true, Q(Textes2D[4]), 300});
        Verifier(txt[0], {true, true, "100.00"});
        Verifier(txt[1], {true, true, "100.00"});

        // The measure readout keeps its place whatever came before.
        f.optOutils[4]->click();
        QVERIFY(f.chkVoirPoints->isChecked());
        Verifier(metre, {true, true, "0.0 mm", 11});
        for (QWidget* w : {static_cast<QWidget*>(lbl[0]), static_cast<QWidget*>(txt[0]),
                           static_cast<QWidget*>(lbl[1]), static_cast<QWidget*>(txt[1])})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));

        QVERIFY(!f.chkCouleurProfils->isChecked());
        f.optOutils[5]->click();
        QVERIFY(f.chkCouleurProfils->isChecked());
        Verifier(metre, {true, true, Q(Textes2D[1]), 11});
        f.optOutils[6]->click();
        Verifier(metre, {true, true, Q(Textes2D[2]), 11});
        QVERIFY(f.chkVoirPoints->isChecked());
        QCOMPARE(f.pctTransf->cursor().shape(), Qt::BitmapCursor);

        // Back to the move tool without a selection: the points go, the band greys.
        NbSequencesSelectionnees = 0;
        f.optOutils[0]->click();
        QVERIFY(!f.chkVoirPoints->isChecked());
        Verifier(metre, {false, true, Q(Textes2D[2])});
        Verifier(txt[0], {true, false, "0.00"});

        // No tool 3, nothing above 6: the band stays as it is.
        for (int16_t sans : {int16_t(3), int16_t(7)}) {
            OutilCourant2D = sans;
            f.ActiverSaisieClavier();
            f.DesactiverSaisieClavier();
            f.InitialiserOutils();
            Verifier(txt[0], {true, false, "0.00"});
            Verifier(lbl[1], {true, false, "Y (mm) :"});
        }
        QCOMPARE(PositionUndo2D, position);
    }

    void lesValeursTapeesAuClavierEtALaSouris() {
        frmKorvane2D& f = OuvrirFenetre();
        Carre();
        f.InitialiserOutils();
        QLineEdit* x = f.txtMesures[0];
        QLineEdit* y = f.txtMesures[1];
        const int16_t position = PositionUndo2D;

        // Enter: the selection goes 10 mm right, with an undo entry.
        QTest::mouseClick(x, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), x);
        Taper(x, "10");
        QTest::keyClick(x, Qt::Key_Return);
        QCOMPARE(SequencesTransf[1].Points[1].X, 10.0);
        QCOMPARE(SequencesTransf[2].Points[1].X, 100.0);
        QCOMPARE(x->text(), "10.00");
        QCOMPARE(x->selectedText(), "10.00");
        QCOMPARE(PositionUndo2D, position + 1);

        // Tab applies 15 (5 mm further) and goes to Y; Shift+Tab applies Y and comes back.
        Taper(x, "15");
        QTest::keyClick(x, Qt::Key_Tab);
        QCOMPARE(SequencesTransf[1].Points[1].X, 15.0);
        QCOMPARE(QApplication::focusWidget(), y);
        Taper(y, "-3");
        QTest::keyClick(y, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(SequencesTransf[1].Points[1].Y, -3.0);
        QCOMPARE(QApplication::focusWidget(), x);
        QCOMPARE(y->text(), "-3.00");

        // Letters never reach the box; a typed 1-2 is refused with the message
        // and nothing moves; the focus still moves on with Tab.
        Taper(x, "1a-b2");
        QCOMPARE(x->text(), "1-2");
        QTest::keyClick(x, Qt::Key_Return);
        QCOMPARE(Boites().size(), 1u);
        QCOMPARE(Boites()[0].prompt, MessagesEtTitres[1][15]);
        QCOMPARE(Boites()[0].boutons, int(vbCritical));
        QCOMPARE(x->selectedText(), "1-2");
        QCOMPARE(SequencesTransf[1].Points[1].X, 15.0);
        QCOMPARE(DeplacementOutilX, 15.0f);
        QTest::keyClick(x, Qt::Key_Tab);
        QCOMPARE(Boites().size(), 2u);
        QCOMPARE(QApplication::focusWidget(), y);

        // An Enter released here that was pressed elsewhere (the one that
        // closed a message box) applies nothing.
        Taper(y, "1-2");
        QTest::keyRelease(y, Qt::Key_Return);
        QCOMPARE(Boites().size(), 2u);

        // Leaving with the mouse discards what was typed and shows the totals.
        QTest::mouseClick(x, Qt::LeftButton);
        QCOMPARE(y->text(), "-3.00");
        Taper(x, "99");
        QTest::mouseClick(f.txtBloc[0], Qt::LeftButton);
        QCOMPARE(x->text(), "15.00");
        QCOMPARE(SequencesTransf[1].Points[1].X, 15.0);

        // The block box has the focus: Tab stays with the block boxes.
        QTest::keyClick(f.txtBloc[0], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.txtBloc[1]);
        QTest::keyClick(f.txtBloc[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.txtBloc[0]);
        // Also from another control: Tab leads back to a block box.
        f.TreeBibliothequeKV2D->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(f.TreeBibliothequeKV2D, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() == f.txtBloc[0] || QApplication::focusWidget() == f.txtBloc[1]);

        // Rotate: its one box applies with Tab in place; the stretch by ratio.
        f.optOutils[1]->click();
        QTest::mouseClick(x, Qt::LeftButton);
        Taper(x, "90");
        QTest::keyClick(x, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), x);
        QCOMPARE(x->text(), "90.00");
        QCOMPARE(AngleOutil, static_cast<float>(90 * 3.14159265358979 / 180));
        QVERIFY(std::abs(SequencesTransf[1].Points[1].X - 25) < 1e-4);  // (15, -3) about (20, 2)
        QVERIFY(std::abs(SequencesTransf[1].Points[1].Y + 3) < 1e-4);
        f.optOutils[2]->click();
        QTest::mouseClick(y, Qt::LeftButton);
        Taper(y, "50");
        QTest::keyClick(y, Qt::Key_Return);
        QCOMPARE(EchelleOutilY, 0.5f);
        QCOMPARE(SequencesTransf[1].Hauteur, 5.0f);
        QCOMPARE(SequencesTransf[1].Largeur, 10.0f);
    }

    // A number beyond a double, typed or pasted into the move box, is refused
    // with the box's input error: nothing moves, nothing is recorded.
    void unNombreHorsDUnDoubleNeDeplaceRien() {
        frmKorvane2D& f = OuvrirFenetre();
        Carre();
        f.InitialiserOutils();
        QLineEdit* x = f.txtMesures[0];
        QTest::mouseClick(x, Qt::LeftButton);
        Taper(x, "10");
        QTest::keyClick(x, Qt::Key_Return);
        QCOMPARE(SequencesTransf[1].Points[1].X, 10.0);
        const int16_t position = PositionUndo2D;
        const QString neufs(400, '9');
        QApplication::clipboard()->setText(neufs);
        for (bool colle : {false, true}) {
            (*dialogues)->Effacer();
            x->selectAll();
            if (colle) QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
            else QTest::keyClicks(x, neufs);
            QCOMPARE(x->text(), neufs);
            QTest::keyClick(x, Qt::Key_Return);
            QCOMPARE(Boites().size(), 1u);
            QCOMPARE(Boites()[0].prompt, MessagesEtTitres[1][15]);
            QCOMPARE(x->selectedText(), neufs);
            QCOMPARE(SequencesTransf[1].Points[1].X, 10.0);
            QCOMPARE(DeplacementOutilX, 10.0f);
            QCOMPARE(PositionUndo2D, position);
        }
    }

    // A value the move box refuses, Enter, and the refusal answered by an
    // Enter held down past the repeat's delay: its repeats and its release
    // reach the window once the box has gone, and apply nothing. One box.
    void uneEntreeTenueSurLeRefusNeDeplaceRien_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("marquees");
        for (bool marquees : {true, false}) {
            const char* repetitions = marquees ? "repeats marked" : "repeats as X gives them";
            QTest::addRow("not a number, %s", repetitions) << "1-2" << marquees;
            QTest::addRow("beyond a double, %s", repetitions) << QString(400, '9') << marquees;
        }
    }
    void uneEntreeTenueSurLeRefusNeDeplaceRien() {
        QFETCH(QString, texte);
        QFETCH(bool, marquees);
        frmKorvane2D& f = OuvrirFenetre();
        Carre();
        f.InitialiserOutils();
        QLineEdit* x = f.txtMesures[0];
        QTest::mouseClick(x, Qt::LeftButton);
        Taper(x, texte);
        const int16_t position = PositionUndo2D;
        const auto points = SequencesTransf[1].Points;
        (*dialogues)->surBoite = [](const auto&) { test::AppuyerDansUneBoite(Qt::Key_Return); };
        QWindow* fenetre = f.windowHandle();
        QTest::keyPress(fenetre, Qt::Key_Return);
        QTest::keyRelease(fenetre, Qt::Key_Return);
        QCOMPARE(Boites().size(), 1u);
        // The window active again once the box has gone: the repeats reach it.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        test::RepeterPuisRelacher(fenetre, Qt::Key_Return, 20, marquees);
        QCoreApplication::processEvents();
        (*dialogues)->surBoite = {};
        QCOMPARE(Boites().size(), 1u);
        QCOMPARE(Boites()[0].prompt, MessagesEtTitres[1][15]);
        QCOMPARE(SequencesTransf[1].Points, points);
        QCOMPARE(PositionUndo2D, position);
        QCOMPARE(QApplication::focusWidget(), x);
    }

    void lesBoitesDuBloc() {
        frmKorvane2D& f = OuvrirFenetre();
        Carre();
        f.InitialiserOutils();
        QLineEdit* hauteur = f.txtBloc[0];
        QLineEdit* largeur = f.txtBloc[1];
        const int16_t position = PositionUndo2D;

        // Enter takes a width inside the limits, fits the project (centred) and records it.
        f.chkCentrer[1]->setChecked(true);
        const int16_t apresCase = PositionUndo2D;
        QTest::mouseClick(largeur, Qt::LeftButton);
        Taper(largeur, "400");
        QTest::keyClick(largeur, Qt::Key_Return);
        QCOMPARE(BlocX, 400.0f);
        QCOMPARE(largeur->text(), "400");
        QCOMPARE(PositionUndo2D, apresCase + 1);
        QVERIFY(apresCase > position);
        QCOMPARE(SequencesTransf[1].Xmin, 155.0f);  // the middle of 0..110 on that of the block, 10 + 200

        // 9985 passes 9999 with the margins 10 and 5: refused without a word.
        Taper(largeur, "9985");
        QTest::keyClick(largeur, Qt::Key_Return);
        QCOMPARE(BlocX, 400.0f);
        QCOMPARE(largeur->text(), "400");
        QCOMPARE(largeur->selectedText(), "400");
        QVERIFY(Boites().empty());
        // Only digits reach the box.
        Taper(largeur, "1,5a");
        QCOMPARE(largeur->text(), "15");

        // Tab applies the height and moves to the width; the mouse discards.
        QTest::mouseClick(hauteur, Qt::LeftButton);
        Taper(hauteur, "80");
        QTest::keyClick(hauteur, Qt::Key_Tab);
        QCOMPARE(BlocY, 80.0f);
        QCOMPARE(QApplication::focusWidget(), largeur);
        Taper(largeur, "123");
        QTest::mouseClick(f.txtMesures[0], Qt::LeftButton);
        QCOMPARE(largeur->text(), "400");
        QCOMPARE(BlocX, 400.0f);

        // The typed-value box has the focus now: Tab stays with those boxes.
        QTest::mouseClick(f.txtMesures[0], Qt::LeftButton);
        QTest::keyClick(f.txtMesures[0], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.txtMesures[1]);
        QTest::keyClick(f.txtMesures[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.txtMesures[0]);
    }

    void leBlocAutomatique() {
        frmKorvane2D& f = OuvrirFenetre();
        // Empty project: nothing.
        const int16_t position = PositionUndo2D;
        f.cmdBlocAuto->click();
        QCOMPARE(BlocX, 300.0f);
        QCOMPARE(PositionUndo2D, position);

        // 3 x 40 with margins of 5 mm: 13 x 50; with none, 10 (the least) x 40.
        test::DefinirProjet({test::Seq({{20, -5}, {23, 35}})});
        f.cmdBlocAuto->click();
        QCOMPARE(BlocX, 13.0f);
        QCOMPARE(BlocY, 50.0f);
        QCOMPARE(f.txtBloc[0]->text(), "50");
        QCOMPARE(f.txtBloc[1]->text(), "13");
        QCOMPARE(PositionUndo2D, position + 1);
        MargesInterieuresBlocX = MargesInterieuresBlocY = 0;
        f.cmdBlocAuto->click();
        QCOMPARE(BlocX, 10.0f);
        QCOMPARE(BlocY, 40.0f);

        // The box shows whole millimetres, the block keeps its decimals; the
        // view fits the block when "Zoom Bloc" is ticked.
        MargesInterieuresBlocX = MargesInterieuresBlocY = 5;
        test::DefinirProjet({test::Seq({{0, 0}, {123.6, 2}})});
        f.chkZoomProjet->setChecked(true);
        f.cmdBlocAuto->click();
        QCOMPARE(BlocX, 133.6f);
        QCOMPARE(f.txtBloc[1]->text(), "134");
        QVERIFY(f.pctTransf->ScaleLeft() <= -10 + 1e-3);
        QVERIFY(f.pctTransf->ScaleLeft() + f.pctTransf->ScaleWidth() >= 143.6 - 1e-3);
        QVERIFY(f.pctTransf->ScaleWidth() < 300);
    }

    void leRafraichissementDeLaCarte() {
        const QColor vert(0xC0, 0xFF, 0xC0), rouge(0xFF, 0xC0, 0xC0);
        frmKorvane2D& f = OuvrirFenetre();
        // The activation refreshed: the board holds only the default table.
        QCOMPARE(f.lblNomMachineINI->text(), "M");
        QCOMPARE(f.lblInfoInterface->palette().color(QPalette::Window), vert);
        QCOMPARE(f.lblCorrespondance->palette().color(QPalette::Window), rouge);

        // The table written into memory 1: both green.
        EcrireTableDansQTR5XEtChargerEnRam(1);
        f.cmdRafraichirUsb->click();
        QVERIFY(TableTrouveeDansQTR5X);
        QCOMPARE(f.lblInfoInterface->palette().color(QPalette::Window), vert);
        QCOMPARE(f.lblCorrespondance->palette().color(QPalette::Window), vert);

        // Unplugged: both red, the name still shown.
        env->carte->Debrancher();
        f.lblNomMachineINI->clear();
        f.cmdRafraichirUsb->click();
        QCOMPARE(f.lblNomMachineINI->text(), "M");
        QCOMPARE(f.lblInfoInterface->palette().color(QPalette::Window), rouge);
        QCOMPARE(f.lblCorrespondance->palette().color(QPalette::Window), rouge);
        QVERIFY(Boites().empty());
    }

    void lesFenetresDesReglagesEtDesTables() {
        frmKorvane2D& f = OuvrirFenetre();
        f.cmdSettings->click();
        QCOMPARE(tablesOuvertes, 1);

        // Closed without a change of mode: nothing is laid out or refilled again.
        QVERIFY(f.hscVitesseBDD->isHidden());
        MatieresMachine[0].Nom = "Renommée";
        QTimer::singleShot(0, [] { frmInformations::Instance().cmdOK->click(); });
        f.cmdInformation->click();
        QVERIFY(!frmInformations::EstChargee() || !frmInformations::Instance().isVisible());
        QVERIFY(!f.comboMatieres->itemText(0).startsWith("Renommée"));

        // Normal to Expert: the material panel shows its sliders and the list is filled again.
        QTimer::singleShot(0, [] {
            frmInformations& r = frmInformations::Instance();
            r.chkActiverLeChangementDeMode->click();
            r.optNormalExpert[1]->click();
            r.cmdOK->click();
        });
        f.cmdInformation->click();
        QCOMPARE(ModeNormalExpert, "Expert");
        QVERIFY(!f.hscVitesseBDD->isHidden());
        QVERIFY(f.comboMatieres->itemText(0).startsWith("Renommée"));

        // The settings window reaches the 2D window's cleaning label.
        ReglagesFenetres().DefinirCoeffNettoyage2D("Nettoyage : 0.050");
        QCOMPARE(f.lblCoeffNettoyage->text(), "Nettoyage : 0.050");
        QVERIFY(ReglagesFenetres().Fenetre2DChargee());
    }

    void lePointAAjouterEtLAideDuZoom() {
        frmKorvane2D& f = OuvrirFenetre();
        ZoneDessin* marqueur = f.pctAjoutPoint;
        const QImage avant = marqueur->Image();

        // A right press does nothing.
        QTest::mousePress(marqueur, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseRelease(marqueur, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(!marqueur->EnGlisser());
        QCOMPARE(SequenceGlissee.NombrePoints, 0);

        // A left press prepares one point at (1, 1) and starts the drag; over
        // the marker a blue cross follows the pointer.
        QTest::mousePress(marqueur, Qt::LeftButton, {}, QPoint(4, 3));
        QVERIFY(marqueur->EnGlisser());
        QCOMPARE(SequenceGlissee.NombrePoints, 1);
        QCOMPARE(SequenceGlissee.Selection, int16_t(0));
        QCOMPARE(SequenceGlissee.Points[1].X, 1.0);
        QCOMPARE(SequenceGlissee.Points[1].Y, 1.0);
        QCOMPARE(SequenceGlissee.Xmax, 1.0f);
        QCOMPARE(OrigineGlisserX, 4.0f);
        QCOMPARE(OrigineGlisserY, 3.0f);
        emit marqueur->DragOver(marqueur, 2, 1, vbOver);
        QCOMPARE(DecalageGlisserX, -2.0f);
        QCOMPARE(DecalageGlisserY, -2.0f);
        QCOMPARE(marqueur->Point(12, 12), 0xFF0000);  // d + (14, 14), blue
        QCOMPARE(marqueur->Point(8, 16), 0xFF0000);
        // Another surface dragged over it leaves it alone.
        emit marqueur->DragOver(f.pctTransf, 9, 9, vbOver);
        QCOMPARE(DecalageGlisserX, -2.0f);
        // Dropped on itself: its own drawing again.
        QTest::mouseRelease(marqueur, Qt::LeftButton, {}, QPoint(4, 3));
        QVERIFY(!marqueur->EnGlisser());
        QCOMPARE(marqueur->Image(), avant);

        QTest::mouseClick(f.pctZoomInfo, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(Boites().size(), 1u);
        QCOMPARE(Boites()[0].prompt, MessagesEtTitres[1][55]);
        QCOMPARE(Boites()[0].titre, "Zoom");
        QCOMPARE(Boites()[0].boutons, int(vbInformation));
    }

    void laSessionResteEveilleeTantQueLaFenetreExiste() {
        QVERIFY(env->veille.appels.empty());
        frmKorvane2D& f = OuvrirFenetre();
        QVERIFY(env->veille.Tenue());
        QCOMPARE(env->veille.appels[0], "Inhiber Korvane : " + TexteAjoute("o2d_veille"));
        // Each tick asks again (the service keeps one request).
        f.TimerScreenSaver->setInterval(5);
        QTRY_VERIFY(env->veille.appels.size() >= 2);
        QVERIFY(env->veille.Tenue());
        Fermer();
        QCOMPARE(env->veille.appels.back(), "Lever");
    }
};

QTEST_MAIN(OutilsTest)
#include "outils_test.moc"
