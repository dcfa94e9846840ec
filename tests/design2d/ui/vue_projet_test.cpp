// The project view read by pixel: one millimetre per pixel, origin 50 pixels
// from the left and bottom edges.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "core/fenetres_conception.h"
#include "design2d/aides_2d.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "messages/messages.h"
#include "platform/ui/qt/zone_dessin.h"

using namespace korvane;

namespace {

constexpr int32_t kBlanc = CouleurRGB(255, 255, 255);
constexpr int32_t kNoir = CouleurRGB(0, 0, 0);
constexpr int32_t kRouge = CouleurRGB(255, 0, 0);
constexpr int32_t kBleu = CouleurRGB(0, 0, 255);
constexpr int32_t kTurquoise = CouleurRGB(0, 0xA9, 0xCF);
constexpr int32_t kBloc = CouleurRGB(0x6E, 0x6E, 0xDB);
constexpr int32_t kJonction = CouleurRGB(0x00, 0x7A, 0x0B);
constexpr int32_t kSens = CouleurRGB(0xE6, 0x3D, 0x3D);
constexpr int32_t kFin = CouleurRGB(0x00, 0x90, 0x3D);
constexpr int32_t kCadre = CouleurRGB(0x70, 0x00, 0x69);
constexpr int32_t kPoints = CouleurRGB(0x90, 0x00, 0x52);
constexpr int32_t kPoigneeFond = CouleurRGB(0xDC, 0x72, 0xE4);
constexpr int32_t kPoigneeBord = CouleurRGB(0x9C, 0x56, 0xE4);

}  // namespace

class VueProjetTest : public QObject {
    Q_OBJECT

    frmKorvane2D* f = nullptr;

    int32_t Pixel(double x, double y) const { return f->pctTransf->Point(x, y); }
    // How many pixels of the colour in the rectangle (mm, both ends included).
    int Compter(int32_t couleur, int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y) n += Pixel(x, y) == couleur;
        return n;
    }
    bool Present(int32_t couleur, int x1, int y1, int x2, int y2) const { return Compter(couleur, x1, y1, x2, y2) > 0; }

    // 1: a hook from (20, 150); 2: joined from 1's end; 3: not meeting 2;
    // 4: one point.
    static void Projet(bool choisie1 = false, bool choisie2 = false, bool choisie3 = false) {
        test::DefinirProjet({test::Seq({{20, 150}, {80, 150}, {80, 180}}, choisie1),
                             test::Seq({{100, 150}, {160, 150}}, choisie2),
                             test::Seq({{170, 160}, {200, 180}}, choisie3), test::Seq({{250, 150}})});
    }

    void Tracer(bool masquer = false) {
        MemoriserUndo2D = false;
        f->TracerProjet2D(masquer);
    }

private slots:
    void init() {
        test::ReinitialiserEtat2D();
        Langue = "Francais";
        TraduireTextes2D();
        MachineCourante.CourseX = 400;
        MachineCourante.CourseY = 200;
        MachineCourante.MargeFilPlateau = 20;
        MachineCourante.MargeOrigineBloc = 10;
        BlocX = 300;
        BlocY = 100;
        f = &frmKorvane2D::Instance();
        f->pctTransf->resize(600, 300);
        f->pctTransf->Scale(-50, 250, 550, -50);
    }
    void cleanup() {
        Projet2DModifie = false;  // the drawings are not to be saved
        f->RetourAuChoixDuMode = true;
        frmKorvane2D::Decharger();
        QTRY_VERIFY(!frmKorvane2D::InstanceChargee());
        frmImages::Decharger();
        test::ReinitialiserEtat2D();
    }

    void zoneDeTravailEtBloc() {
        Tracer();
        // The working zone dotted in black, the block solid in its colour.
        const int zone = Compter(kNoir, 0, 200, 400, 200);
        QVERIFY2(zone > 100 && zone < 300, qPrintable(QString::number(zone)));
        QVERIFY(Compter(kNoir, 0, 20, 400, 20) > 100);
        QCOMPARE(Compter(kBloc, 10, 0, 310, 0), 301);
        QCOMPARE(Pixel(310, 50), kBloc);
        QCOMPARE(Pixel(200, 50), kBlanc);
    }

    void unProjetVideNeDessineQueLaZoneEtLeBloc() {
        f->lblDimensionSelection->setText("Sélection : 1,0 mm x 1,0 mm");
        f->lblDimensionSelection->show();
        Projet2DModifie = false;
        MemoriserUndo2D = true;
        f->TracerProjet2D(false);
        QCOMPARE(PositionUndo2D, 2);  // a snapshot, pushed all the same
        QVERIFY(MemoriserUndo2D);
        QVERIFY(!Projet2DModifie);
        QVERIFY(!f->lblDimensionSelection->isHidden());  // left as it was
        QCOMPARE(Compter(kBlanc, 15, 120, 390, 195), 376 * 76);
    }

    void sequencesJonctionsDebutEtFin() {
        Projet();
        Projet2DModifie = false;
        MemoriserUndo2D = true;
        f->TracerProjet2D(false);
        QVERIFY(Projet2DModifie);
        QVERIFY(MemoriserUndo2D);
        QCOMPARE(Pixel(50, 150), kNoir);
        QCOMPARE(Pixel(80, 165), kNoir);
        QCOMPARE(Pixel(130, 150), kNoir);
        // Joins where an end and the next start differ.
        QCOMPARE(Pixel(90, 165), kJonction);
        QCOMPARE(Pixel(165, 155), kJonction);
        QVERIFY(Present(kJonction, 220, 163, 230, 170));
        // The one-point sequence: an 8-pixel cross.
        for (auto [dx, dy] : {std::pair{2, 2}, {-2, -2}, {2, -2}, {-2, 2}}) QCOMPARE(Pixel(250 + dx, 150 + dy), kNoir);
        QCOMPARE(Pixel(256, 156), kBlanc);
        // The start: a red disc; the direction: 10 pixels beside the first
        // segment in the mask colour; the end: a green circle.
        QCOMPARE(Pixel(20, 150), kRouge);
        QCOMPARE(Pixel(21, 151), kRouge);
        QVERIFY(Present(kSens, 25, 149, 29, 151));
        QCOMPARE(Pixel(25, 150), kNoir);  // over the black line the mask leaves black
        QVERIFY(!Present(kSens, 33, 145, 79, 155));
        QVERIFY(Present(kFin, 253, 149, 255, 151));
        QVERIFY(!Present(kFin, 0, 0, 240, 200));
        QVERIFY(f->lblDimensionSelection->isHidden());
    }

    void lesPointsEtLaSelection() {
        Projet(false, true);
        f->chkVoirPoints->blockSignals(true);
        f->chkVoirPoints->setChecked(true);
        f->chkVoirPoints->blockSignals(false);
        Tracer();
        // The selected sequence in blue, two pixels wide.
        QCOMPARE(Pixel(130, 150), kBleu);
        QVERIFY(Pixel(130, 149) == kBleu || Pixel(130, 151) == kBleu);
        // Circles round every point.
        QVERIFY(Present(kPoints, 82, 179, 84, 181));
        QVERIFY(Present(kPoints, 196, 180, 204, 184));
        // The frame: 1 mm outside the box widened to 10 mm in height.
        QCOMPARE(Pixel(99, 150), kCadre);
        QCOMPARE(Pixel(161, 150), kCadre);
        QCOMPARE(Pixel(130, 156), kCadre);
        QCOMPARE(Pixel(130, 144), kCadre);
        QCOMPARE(XminSelection, 100.0f);
        QCOMPARE(BoiteSelectionYmin, 145.0f);
        QCOMPARE(f->lblDimensionSelection->text(), "Sélection : 60.0 mm x 0.0 mm");
        QVERIFY(!f->lblDimensionSelection->isHidden());
    }

    void lesAidesDesOutils() {
        Projet(false, true);
        OutilCourant2D = 2;
        Tracer();
        // Stretch handles on the selection's box, drawn in mask mode.
        QCOMPARE(Pixel(132, 152), kPoigneeFond);
        QCOMPARE(Pixel(127, 152), kPoigneeBord);
        QCOMPARE(Pixel(158, 152), kPoigneeFond);
        QCOMPARE(Pixel(130, 150), CouleurRGB(0, 0, 0xE4));  // over the blue line: blue AND the fill

        OutilCourant2D = 1;
        Tracer();
        QVERIFY(!Present(kPoigneeFond, 95, 140, 165, 160));
        QCOMPARE(CentreRotationX, 130.0f);
        QCOMPARE(CentreRotationY, 150.0f);
        QCOMPARE(DemiHauteurSelection, 5.0f);
        QVERIFY(Present(kCadre, 130, 145, 130, 148));  // the vertical axis, dash-dot

        // The measuring tool with the points shown marks the zone's and the block's corners.
        OutilCourant2D = 4;
        f->optOutils[4]->setChecked(true);
        f->chkVoirPoints->setChecked(true);
        QVERIFY(Present(kPoints, -1, 22, 1, 24));
        QVERIFY(Present(kPoints, 309, 102, 311, 104));
    }

    void couleursAlterneesMemePourLesSequencesMasquees() {
        Projet(false, true);
        f->chkCouleurProfils->blockSignals(true);
        f->chkCouleurProfils->setChecked(true);
        f->chkCouleurProfils->blockSignals(false);
        Tracer();
        QCOMPARE(Pixel(50, 150), kNoir);
        QCOMPARE(Pixel(130, 150), kTurquoise);
        QCOMPARE(Pixel(185, 170), kNoir);
        QCOMPARE(Pixel(252, 152), kRouge);
        // The masked second sequence still counts in the alternation.
        Tracer(true);
        QCOMPARE(Pixel(130, 150), kBlanc);
        QCOMPARE(Pixel(185, 170), kNoir);
        QCOMPARE(Pixel(252, 152), kRouge);
        Projet();
        Tracer();
        QCOMPARE(Pixel(130, 150), kRouge);
    }

    void masquerLaSelectionLaisseSesJonctionsEtSesMarques() {
        Projet(true, false, true);
        Tracer(true);
        // The first sequence, its direction mark, its start disc and its join are left out.
        QCOMPARE(Pixel(50, 150), kBlanc);
        QCOMPARE(Pixel(20, 150), kBlanc);
        QVERIFY(!Present(kSens, 15, 140, 35, 160));
        QCOMPARE(Pixel(90, 165), kBlanc);
        // The unselected second is drawn, but not its join into the selected third.
        QCOMPARE(Pixel(130, 150), kNoir);
        QCOMPARE(Pixel(165, 155), kBlanc);
        QCOMPARE(Pixel(185, 170), kBlanc);
        // The frame of the selection stays, and the end of the cut too.
        QCOMPARE(Pixel(19, 150), kCadre);
        QVERIFY(Present(kFin, 253, 149, 255, 151));

        // A masked last sequence loses the end mark.
        test::DefinirProjet({test::Seq({{20, 150}, {80, 150}}), test::Seq({{250, 150}}, true)});
        Tracer(true);
        QVERIFY(!Present(kFin, 240, 140, 260, 160));
        QCOMPARE(Pixel(20, 150), kRouge);
    }
};

QTEST_MAIN(VueProjetTest)
#include "vue_projet_test.moc"
