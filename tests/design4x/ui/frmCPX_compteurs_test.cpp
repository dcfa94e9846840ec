// The design window's counters, general refresh, tool set, shortcuts and
// mouse, driven through its controls: designs of 1000, 1001 and 2500 points
// set up as the readers leave them, and the 5-point project fixture read by
// LireProjet4Axes, in the window the container makes on its design tab.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "core/projet_lecture.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design4x/commandes_cpx.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/version_outils.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "environnement_cpx.h"

using namespace korvane;
using korvane::test::FermerConceptionCPX;
using korvane::test::Ouvrir4X;
using korvane::test::PreparerConceptionCPX;

namespace {

std::vector<std::string>& Appels() { return CommandesEditionEnregistrees().appels; }

int Compter(const std::string& appel) { return static_cast<int>(std::count(Appels().begin(), Appels().end(), appel)); }

// A mouse event on the view at a pixel, with the buttons held.
void Souris(ZoneDessin* z, QEvent::Type type, Qt::MouseButton bouton, Qt::MouseButtons tenus, Qt::KeyboardModifiers m,
            QPointF pixel) {
    QMouseEvent e(type, pixel, z->mapToGlobal(pixel), bouton, tenus, m);
    QApplication::sendEvent(z, &e);
}

void Glisser(ZoneDessin* z, Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF de, QPointF a) {
    Souris(z, QEvent::MouseButtonPress, b, b, m, de);
    Souris(z, QEvent::MouseMove, Qt::NoButton, b, m, (de + a) / 2);
    Souris(z, QEvent::MouseMove, Qt::NoButton, b, m, a);
    Souris(z, QEvent::MouseButtonRelease, b, Qt::NoButton, m, a);
}

void Clic(ZoneDessin* z, QPointF pixel, Qt::MouseButton b = Qt::LeftButton) { Glisser(z, b, {}, pixel, pixel); }

// The pixel of a screen point of the view.
QPointF Pixel(const ZoneDessin* z, const TypePoint3D& p) { return z->VersPixels(p.X, p.Y); }

// Pixels the transient layer shows in this colour over the persistent image.
int Marques(ZoneDessin* z, QColor couleur) {
    const QImage affichee = z->ImageAffichee().convertToFormat(QImage::Format_RGB32);
    const QImage fond = z->Image().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < affichee.height(); ++y)
        for (int x = 0; x < affichee.width(); ++x)
            if (affichee.pixel(x, y) != fond.pixel(x, y) && QColor(affichee.pixel(x, y)) == couleur) ++n;
    return n;
}

// Points along a wavy line, as many on each side as asked.
Tableau<TypePoint, 1> Profil(int32_t n) {
    Tableau<TypePoint, 1> t(n);
    for (int32_t i = 1; i <= n; ++i) {
        t[i].X = 300.0 * i / n;
        t[i].Y = 20.0 * std::sin(i * 0.01);
    }
    return t;
}

}  // namespace

class CompteursCPXTest : public QObject, test::BancCPX {
    Q_OBJECT

    // A design of nE and nS points, left as the readers leave it.
    frmCPX_Principale& Charger(int32_t nE, int32_t nS) {
        frmCPX_Principale& f = Ouvrir4X();
        TypeConception4X& c = ConceptionCourante;
        c.NombrePointsE = nE;
        c.NombrePointsS = nS;
        c.PointsE = Profil(nE);
        c.PointsS = Profil(nS);
        c.Ecartement = 600;
        CalculerDimensionsProfilsCPX(c);
        ConceptionPresente = true;
        f.Activer();
        f.CalculerCoordonneesPerspectiveCPX(true);
        f.InitialiserScrollbarsSuivantNbPoints();
        return f;
    }
    // The wing read, the container neither shown nor the design recorded.
    frmCPX_Principale& ChargerAile() {
        frmCPX_Principale& f = Ouvrir4X();
        test::LireFixtureCPX(test::kAile);
        return f;
    }

private slots:
    void initTestCase() { OuvrirBanc(); }
    void cleanupTestCase() { FermerBanc(); }
    void init() {
        RemettreBanc();
        PreparerConceptionCPX();
        Appels().clear();
        CommandesEditionEnregistrees().insertion = false;
    }
    void cleanup() { FermerConceptionCPX(); }

    // ---- counters ----------------------------------------------------------

    void compteursDeMilleEtMilleUnPoints() {
        frmCPX_Principale& f = Charger(1000, 1001);
        // 1000 points: one bar, 1 to 1000, at its place.
        QCOMPARE(f.vscPointsE[0]->minimum(), 1);
        QCOMPARE(f.vscPointsE[0]->maximum(), 1000);
        QVERIFY(f.vscPointsE[1]->isHidden());
        QCOMPARE(f.vscPointsE[0]->x(), 176);
        // 1001 points: the block bar 0 to 1, shown beside the point bar.
        QCOMPARE(f.vscPointsS[1]->maximum(), 1);
        QVERIFY(!f.vscPointsS[1]->isHidden());
        QCOMPARE(f.vscPointsS[0]->x(), 184);
        QCOMPARE(f.vscPointsS[1]->x(), 166);
        QCOMPARE(IndexPointE, 1);
        QCOMPARE(IndexPointS, 1);
        QVERIFY(VueCPXDessinee);
        // The last block holds one point: the point bar ranges 1 to 1 there.
        f.vscPointsS[0]->setValue(700);
        f.vscPointsS[1]->setValue(1);
        QCOMPARE(f.vscPointsS[0]->maximum(), 1);
        QCOMPARE(f.vscPointsS[0]->value(), 1);
        QCOMPARE(IndexPointS, 1001);
        QCOMPARE(CoteDernierCompteur, std::string("S"));
        QCOMPARE(f.lblNumPtS[2]->text(), "1001");
        QCOMPARE(f.lblNumPtS[1]->text(), "1000");
        QVERIFY(f.lblNumPtS[3]->text().isEmpty());
        // Back to block 0: the point bar ranges to 1000 again.
        f.vscPointsS[1]->setValue(0);
        QCOMPARE(f.vscPointsS[0]->maximum(), 1000);
        QCOMPARE(IndexPointS, 1);
        // Unequal counts: no wires, surface, intermediate profile, 3D or stop points.
        for (QWidget* w : {static_cast<QWidget*>(f.chkFil), static_cast<QWidget*>(f.chkSurface),
                           static_cast<QWidget*>(f.chkProfilIntermediaire), static_cast<QWidget*>(f.cmdVisu3DOpenGL),
                           static_cast<QWidget*>(f.optSelection[3])})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(f.frmPoints[1]->title(), "Saumon - 1001 pts");
    }

    void blocsDeDeuxMilleCinqCentsPointsEtPointChoisi() {
        frmCPX_Principale& f = Charger(2500, 2500);
        QCOMPARE(f.vscPointsE[1]->maximum(), 2);
        // Block 1 with the point bar at 300: point 1300; block 2 limits the point bar to 500.
        f.vscPointsE[0]->setValue(300);
        f.vscPointsE[1]->setValue(1);
        QCOMPARE(IndexPointE, 1300);
        f.vscPointsE[0]->setValue(800);
        f.vscPointsE[1]->setValue(2);
        QCOMPARE(f.vscPointsE[0]->maximum(), 500);
        QCOMPARE(IndexPointE, 2500);
        QCOMPARE(f.lblNumPtE[2]->text(), "2500");

        // Picking tip points 1500 then 2000 puts both bars on them (the root hidden).
        f.chkAfficherPoints[0]->setChecked(false);
        for (int32_t choisi : {1500, 2000}) {
            for (TypePoint3D& p : EcranS) p = {-5000, -5000, 0};
            EcranS[choisi] = {4000, 4000, 0};
            Clic(f.pctProfils, f.pctProfils->VersPixels(4000, 4000));
            QCOMPARE(IndexPointS, choisi);
            QCOMPARE(f.vscPointsS[1]->value(), 1);
            QCOMPARE(f.vscPointsS[0]->value(), choisi - 1000);
            QCOMPARE(f.lblNumPtS[2]->text(), QString::number(choisi));
            QVERIFY(!CompteursPlacesParClic);
        }
        QCOMPARE(IndexPointE, 2500);
        QCOMPARE(ConceptionCourante.PointsE[2500].Drapeaux, 0);
        // Picking in block 2 fits the point bar to the last block before its value.
        for (TypePoint3D& p : EcranS) p = {-5000, -5000, 0};
        EcranS[2400] = {4000, 4000, 0};
        Clic(f.pctProfils, f.pctProfils->VersPixels(4000, 4000));
        QCOMPARE(f.vscPointsS[0]->maximum(), 500);
        QCOMPARE(f.vscPointsS[0]->value(), 400);
        QCOMPARE(IndexPointS, 2400);
    }

    void clicsSurLesLignesDuCompteur() {
        DefinirSeparateurDecimal(",");
        frmCPX_Principale& f = ChargerAile();
        QCOMPARE(f.frmPoints[0]->title(), "Emplanture - 5 pts");
        QCOMPARE(f.lblCoordPtE[8]->text(), "12.00");  // Y of row 3, point 2, with a point
        QCOMPARE(f.lblCoordPtE[2]->text(), "200.00");
        // Row 0 while point 1 is current: nothing switches, yet a refresh and a snapshot.
        int refresh = f.NombreRafraichissements;
        Appels().clear();
        QTest::mouseClick(f.lblNumPtE[0], Qt::LeftButton);
        QCOMPARE(f.NombreRafraichissements, refresh + 1);
        QCOMPARE(Appels(), std::vector<std::string>{"MemoPourUndo"});
        for (int i = 1; i <= 5; ++i) QCOMPARE(ConceptionCourante.PointsE[i].Drapeaux & 1, 0);
        // Row 3 (the Y label) switches point 2 for the tools: its row turns green, delete comes on.
        QTest::mouseClick(f.lblCoordPtE[8], Qt::LeftButton);
        QCOMPARE(ConceptionCourante.PointsE[2].Drapeaux & 1, 1);
        QCOMPARE(f.lblNumPtE[3]->palette().color(QPalette::Window), QColor(0, 176, 10));
        QCOMPARE(f.lblNumPtE[3]->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(f.cmdSupprimer->isEnabled());
        QVERIFY(!f.cmdSymetrie[0]->isEnabled());
        QCOMPARE(f.lblStatusBarCPX->text(),
                 "Sélec E: 1 pts - Sélec S: 0 pts - DxE:0.0mm - DyE:0.0mm - DxS:0.0mm - DyS:0.0mm");
        // A second root point: the status bar measures them with "." in a "," locale.
        QTest::mouseClick(f.lblCoordPtE[4], Qt::LeftButton);  // row 4: point 3 at (0, 0)
        QCOMPARE(f.lblStatusBarCPX->text(),
                 "Sélec E: 2 pts - Sélec S: 0 pts - DxE:100.0mm - DyE:12.0mm - DxS:0.0mm - DyS:0.0mm");
        QVERIFY(f.cmdInsererPoint->isEnabled());
        // A row beyond the profile toggles nothing.
        f.vscPointsE[0]->setValue(5);
        const TypeConception4X avant = ConceptionCourante;
        Appels().clear();
        QTest::mouseClick(f.lblCoordPtE[4], Qt::LeftButton);
        QCOMPARE(ConceptionCourante, avant);
        QCOMPARE(Appels(), std::vector<std::string>{"MemoPourUndo"});
        QVERIFY(f.lblNumPtE[4]->text().isEmpty());

        // Stop points from a tip row: both sides' point of that number.
        f.optSelection[3]->setChecked(true);
        QTest::mouseClick(f.lblCoordPtS[2], Qt::LeftButton);
        QCOMPARE(ConceptionCourante.PointsS[1].Drapeaux & 8, 8);
        QCOMPARE(ConceptionCourante.PointsE[1].Drapeaux & 8, 8);
        // Another kind than the tools': every editing tool off.
        QVERIFY(!f.cmdSupprimer->isEnabled() && !f.cmdCouper->isEnabled() && !f.chkInsertionProfils->isEnabled());
        // The chord check overrides the kind's colours: root point 3 is a chord point.
        f.chkSelectionPointsCordes->setChecked(true);
        f.vscPointsE[0]->setValue(3);
        QCOMPARE(f.lblNumPtE[2]->palette().color(QPalette::Window), QColor(255, 239, 17));
        QCOMPARE(f.lblNumPtE[1]->palette().color(QPalette::Window), f.palette().color(QPalette::Button));
        QVERIFY((*d)->boites.empty());
    }

    void filEtPairesDeSynchronisation() {
        frmCPX_Principale& f = ChargerAile();
        f.chkFil->setChecked(true);
        // No wire through the current point before a counter bar moved.
        QVERIFY(CoteDernierCompteur.empty());
        QCOMPARE(Marques(f.pctProfils, Qt::black), 0);
        QVERIFY(Marques(f.pctProfils, QColor(144, 26, 0)) > 0);  // the current root point's square
        f.vscPointsE[0]->setValue(2);
        QVERIFY(Marques(f.pctProfils, Qt::black) > 0);
        // Synchronisation points: pairs joined by dotted lines.
        for (int i : {1, 2, 4}) ConceptionCourante.PointsE[i].Drapeaux |= PointSynchro;
        for (int i : {3, 4}) ConceptionCourante.PointsS[i].Drapeaux |= PointSynchro;
        f.chkFil->setChecked(false);
        f.optSelection[2]->setChecked(true);
        QCOMPARE(MasqueSelection, int16_t{4});
        QVERIFY(Marques(f.pctProfils, QColor(0, 112, 90)) > 0);
        f.optSelection[0]->setChecked(true);
        QCOMPARE(Marques(f.pctProfils, QColor(0, 112, 90)), 0);
    }

    // With "Fil" ticked, the wire through the current point and the points'
    // squares are drawn again as they were whenever the view is drawn anew:
    // the window resized, the "Plus..." panel opened. The
    // reference: the counter moved away and back at the view's new size.
    void filEtCarresApresUnNouveauDessin_data() {
        QTest::addColumn<int>("changement");
        QTest::newRow("size") << 0;
        QTest::newRow("Plus...") << 1;
    }
    void filEtCarresApresUnNouveauDessin() {
        QFETCH(int, changement);
        frmCPX_Principale& f = test::ChargerProjetCPX();
        f.chkFil->setChecked(true);
        f.vscPointsE[0]->setValue(2);
        QVERIFY(Marques(f.pctProfils, Qt::black) > 0);
        const QSize taille = f.pctProfils->size();
        const int dessins = f.NombreDessins;
        if (changement == 0) f.resize(f.width() - 120, f.height() - 80);
        if (changement == 1) f.chkPlusCPX->click();
        QCoreApplication::processEvents();
        QVERIFY(f.NombreDessins > dessins);
        QVERIFY(f.pctProfils->size() != taille);
        const QImage apres = f.pctProfils->ImageAffichee();
        f.vscPointsE[0]->setValue(3);
        f.vscPointsE[0]->setValue(2);
        QVERIFY(Marques(f.pctProfils, Qt::black) > 0);
        QVERIFY(Marques(f.pctProfils, QColor(144, 26, 0)) > 0);
        QVERIFY(apres == f.pctProfils->ImageAffichee());
    }

    // ---- tool set ----------------------------------------------------------

    void activerEtDesactiver() {
        frmCPX_Principale& f = ChargerAile();
        f.Desactiver();
        for (QWidget* w : f.JeuOutils()) QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        f.Activer();
        QVERIFY(!f.cmdAligner->isEnabled() && !f.cmdSynchroOptimale->isEnabled());
        QVERIFY(f.cmdNettoyage->isEnabled() && f.pctProfils->isEnabled() && f.vscPointsE[0]->isEnabled());
        for (QWidget* w : {static_cast<QWidget*>(f.cmdSymetrie[0]), static_cast<QWidget*>(f.cmdSymetrie[1]),
                           static_cast<QWidget*>(f.cmdCouper), static_cast<QWidget*>(f.cmdCopier),
                           static_cast<QWidget*>(f.cmdColler), static_cast<QWidget*>(f.cmdSupprimer),
                           static_cast<QWidget*>(f.cmdSauveProfil[3])})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        f.optSelection[2]->setChecked(true);
        f.Activer();
        QVERIFY(f.cmdSynchroOptimale->isEnabled() && !f.cmdAligner->isEnabled());
        // Inserting a profile: the block and the span off, even if they were on.
        CommandesEditionEnregistrees().insertion = true;
        QVERIFY(f.cmdDefinirBloc->isEnabled());
        f.Activer();
        QVERIFY(!f.cmdDefinirBloc->isEnabled() && !f.chkVoirBlocCPX->isEnabled() && !f.txtEcartementZ->isEnabled());
        // The segment directions follow their box and refresh.
        const int refresh = f.NombreRafraichissements;
        f.chkAfficheSensSegments->setChecked(true);
        QVERIFY(f.AfficherSensSegments);
        QCOMPARE(f.NombreRafraichissements, refresh + 1);
    }

    // ---- keyboard ----------------------------------------------------------

    void raccourcisClavier() {
        frmCPX_Principale& f = ChargerAile();
        int sauvegardes = 0;
        connect(f.cmdSauverCPX, &QPushButton::clicked, this, [&] { ++sauvegardes; });
        Appels().clear();
        // Nothing selected: Ctrl+X and Delete do nothing; Ctrl+Z undoes (its button is on).
        QTest::keyRelease(f.cmdZoomAll, Qt::Key_X, Qt::ControlModifier);
        QTest::keyRelease(f.pctProfils, Qt::Key_Delete);
        QTest::keyRelease(f.pctProfils, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Appels(), std::vector<std::string>{"Executer cmdUndoCPX 0"});
        f.cmdUndoCPX[0]->setEnabled(false);
        QTest::keyRelease(f.pctProfils, Qt::Key_Z, Qt::ControlModifier);
        // One tip point selected: exact Ctrl only, Delete deletes.
        QTest::mouseClick(f.lblCoordPtS[2], Qt::LeftButton);
        Appels().clear();
        QTest::keyRelease(f.cmdZoomAll, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyRelease(f.cmdZoomAll, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyRelease(f.cmdZoomAll, Qt::Key_X, Qt::ControlModifier);
        QTest::keyRelease(f.pctProfils, Qt::Key_Delete);
        QTest::keyRelease(f.pctProfils, Qt::Key_Escape, Qt::ShiftModifier);
        QTest::keyRelease(f.pctProfils, Qt::Key_Escape);
        // Ctrl+A with the root's points hidden: the tip's only.
        f.chkAfficherPoints[0]->setChecked(false);
        QTest::keyRelease(f.cmdZoomAll, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(Appels(), (std::vector<std::string>{"Executer cmdCouper 0", "Executer cmdSupprimer 0",
                                                     "Executer cmdRAZSelection 0", "Executer cmdRAZSelection 1",
                                                     "Executer cmdSelectAll 1"}));
        // A held key's repeats do nothing; the real release acts once.
        Appels().clear();
        QKeyEvent repetition(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(f.pctProfils, &repetition);
        QVERIFY(Appels().empty());
        // The key still reaches the focused control's own handling: the filter takes nothing.
        QKeyEvent releve(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(f.cmdZoomAll, &releve);
        QCOMPARE(Appels(), std::vector<std::string>{"Executer cmdSupprimer 0"});

        // A text box keeps its editing keys; Ctrl+S still saves once the save is on.
        Appels().clear();
        for (QWidget* boite : {static_cast<QWidget*>(f.txtCommentaire), static_cast<QWidget*>(f.txtDeplacer[0])}) {
            QTest::keyRelease(boite, Qt::Key_Delete);
            QTest::keyRelease(boite, Qt::Key_Escape);
            for (Qt::Key k : {Qt::Key_X, Qt::Key_V, Qt::Key_C, Qt::Key_A, Qt::Key_Z})
                QTest::keyRelease(boite, k, Qt::ControlModifier);
        }
        QVERIFY(Appels().empty());
        QTest::keyRelease(f.txtCommentaire, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(sauvegardes, 0);
        f.cmdSauverCPX->setEnabled(true);
        QTest::keyRelease(f.txtCommentaire, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(sauvegardes, 1);
        // Without a design, Delete and Escape do nothing.
        ConceptionPresente = false;
        QTest::keyRelease(f.pctProfils, Qt::Key_Delete);
        QTest::keyRelease(f.pctProfils, Qt::Key_Escape);
        QVERIFY(Appels().empty());
    }

    // ---- mouse -------------------------------------------------------------

    void selectionALaSouris() {
        frmCPX_Principale& f = ChargerAile();
        ZoneDessin* z = f.pctProfils;
        // A click on root point 2 selects it and makes it current; a second click unselects it.
        Appels().clear();
        Clic(z, Pixel(z, EcranE[2]));
        QCOMPARE(ConceptionCourante.PointsE[2].Drapeaux & 1, 1);
        QCOMPARE(IndexPointE, 2);
        QCOMPARE(f.vscPointsE[0]->value(), 2);
        QCOMPARE(Compter("MemoPourUndo"), 1);
        Clic(z, Pixel(z, EcranE[2]));
        QCOMPARE(ConceptionCourante.PointsE[2].Drapeaux & 1, 0);
        QCOMPARE(Compter("MemoPourUndo"), 2);
        // Two points in one square: both switch, the larger number becomes current.
        EcranE[4] = {EcranE[2].X + 40, EcranE[2].Y - 40, 0};
        Clic(z, Pixel(z, EcranE[2]));
        QCOMPARE(ConceptionCourante.PointsE[2].Drapeaux & 1, 1);
        QCOMPARE(ConceptionCourante.PointsE[4].Drapeaux & 1, 1);
        QCOMPARE(IndexPointE, 4);
        // A rectangle whose corner lands exactly on a point includes it.
        const QPointF coin = Pixel(z, EcranE[3]) + QPointF(20, 20);
        const QPointF u = z->VersEchelle(coin);
        EcranE[3] = {static_cast<float>(u.x()), static_cast<float>(u.y()), 0};
        Glisser(z, Qt::LeftButton, {}, coin + QPointF(30, 30), coin);
        QCOMPARE(ConceptionCourante.PointsE[3].Drapeaux & 1, 1);
        QCOMPARE(IndexPointE, 3);
        // A hidden side is untouched.
        f.chkAfficherPoints[1]->setChecked(false);
        const TypeConception4X avant = ConceptionCourante;
        Clic(z, Pixel(z, EcranS[2]));
        QCOMPARE(ConceptionCourante.PointsS, avant.PointsS);
        QCOMPARE(IndexPointS, 1);
    }

    void zoomsAjustementPanEtRotation() {
        frmCPX_Principale& f = ChargerAile();
        ZoneDessin* z = f.pctProfils;
        const float ajuste = ZoomCPX;
        // A right drag always zooms on its rectangle.
        Glisser(z, Qt::RightButton, {}, QPointF(200, 200), QPointF(300, 260));
        QVERIFY(ZoomCPX > ajuste);
        QVERIFY(z->AutoRedraw());
        // A left drag without the box selects; with it, zooms once and unticks it.
        const float zoom = ZoomCPX;
        Glisser(z, Qt::LeftButton, {}, QPointF(250, 230), QPointF(260, 240));
        QCOMPARE(ZoomCPX, zoom);
        f.chkZoomSelection->setChecked(true);
        Glisser(z, Qt::LeftButton, {}, QPointF(250, 230), QPointF(290, 250));
        QVERIFY(ZoomCPX > zoom);
        QVERIFY(!f.chkZoomSelection->isChecked());
        // A zoom rectangle without height is abandoned: the box stays ticked, the drag mode stays.
        f.chkZoomSelection->setChecked(true);
        const float avant = ZoomCPX;
        Glisser(z, Qt::LeftButton, {}, QPointF(250, 230), QPointF(290, 230));
        QCOMPARE(ZoomCPX, avant);
        QVERIFY(f.chkZoomSelection->isChecked());
        QCOMPARE(ModeGlisser, int16_t{1});
        f.chkZoomSelection->setChecked(false);
        // The middle button fits the design.
        Souris(z, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {}, QPointF(10, 10));
        Souris(z, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, {}, QPointF(10, 10));
        QCOMPARE(ZoomCPX, ajuste);

        // A Shift drag pans: the design point under the press ends under the release.
        const QPointF de(300, 300), a(360, 270);
        const QPointF u0 = z->VersEchelle(de);
        const double x = (u0.x() - DecalageEcranX) / ZoomCPX + OrigineVueCPXX;
        const double y = (HauteurVueCPX - u0.y() - DecalageEcranY) / ZoomCPX + OrigineVueCPXY;
        Glisser(z, Qt::LeftButton, Qt::ShiftModifier, de, a);
        const QPointF u1 = z->VersEchelle(a);
        QVERIFY(std::abs((x - OrigineVueCPXX) * ZoomCPX + DecalageEcranX - u1.x()) < 0.01);
        QVERIFY(std::abs(HauteurVueCPX - ((y - OrigineVueCPXY) * ZoomCPX + DecalageEcranY) - u1.y()) < 0.01);
        QCOMPARE(ModeGlisser, int16_t{0});

        // An Alt drag turns the view, a degree per 30 twips, wrapping past 0 and 360.
        f.hscOmega->setValue(5);
        Glisser(z, Qt::LeftButton, Qt::AltModifier, QPointF(300, 300), QPointF(280, 300));
        QCOMPARE(f.hscOmega->value(), 360);
        f.hscOmega->setValue(355);
        Glisser(z, Qt::LeftButton, Qt::AltModifier | Qt::ControlModifier, QPointF(300, 300), QPointF(320, 300));
        QCOMPARE(f.hscOmega->value(), 0);
        // AltGr counts as Alt.
        f.hscOmega->setValue(100);
        Glisser(z, Qt::LeftButton, Qt::GroupSwitchModifier, QPointF(300, 300), QPointF(340, 300));
        QCOMPARE(f.hscOmega->value(), 120);
        QCOMPARE(f.vscAlpha->value(), 217);
    }

    void deplacementCtrlEnVueDeCote() {
        frmCPX_Principale& f = ChargerAile();
        ZoneDessin* z = f.pctProfils;
        // Ctrl without the tools kind: the box, no drag.
        f.optSelection[1]->setChecked(true);
        Glisser(z, Qt::LeftButton, Qt::ControlModifier, QPointF(100, 100), QPointF(120, 100));
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE((*d)->boites[0].titre, "Opération impossible");
        QCOMPARE((*d)->boites[0].boutons, vbOKOnly + vbCritical);
        f.optSelection[0]->setChecked(true);
        // Ctrl with no selected point: nothing.
        Glisser(z, Qt::LeftButton, Qt::ControlModifier, QPointF(100, 100), QPointF(120, 100));
        QCOMPARE(f.hscOmega->value(), 120);

        QTest::mouseClick(f.lblCoordPtE[3], Qt::LeftButton);  // root point 2
        const TypePoint avant = ConceptionCourante.PointsE[2];
        const TypePoint autre = ConceptionCourante.PointsE[4];
        Appels().clear();
        // In the oblique view the press turns to the side view and refits first.
        Souris(z, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier, QPointF(200, 200));
        QCOMPARE(f.hscOmega->value(), 90);
        QCOMPARE(f.vscAlpha->value(), 180);
        QCOMPARE(ModeGlisser, int16_t{3});
        const float zoom = ZoomCPX;
        const QPointF u0 = z->VersEchelle(QPointF(200, 200)), u1 = z->VersEchelle(QPointF(230, 180));
        Souris(z, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier, QPointF(230, 180));
        Souris(z, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier, QPointF(230, 180));
        const float dx = static_cast<float>(static_cast<float>(u1.x()) - static_cast<float>(u0.x())) / zoom;
        const float dy = -static_cast<float>(static_cast<float>(u1.y()) - static_cast<float>(u0.y())) / zoom;
        QCOMPARE(ConceptionCourante.PointsE[2].X, avant.X + dx);
        QCOMPARE(ConceptionCourante.PointsE[2].Y, avant.Y + dy);
        QVERIFY(dx > 0 && dy > 0);
        QCOMPARE(ConceptionCourante.PointsE[4], autre);
        QCOMPARE(Compter("MemoPourUndo"), 1);
        QCOMPARE(ModeGlisser, int16_t{0});
    }
};

QTEST_MAIN(CompteursCPXTest)
#include "frmCPX_compteurs_test.moc"
