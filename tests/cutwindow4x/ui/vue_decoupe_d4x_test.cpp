// The cutting view painted on a bare picture box, read back by pixel: the
// replay of a display list, a small cut through the view's operations, the
// wire moved on the overlay only, and the blanking of the picture.

#include <QtTest>

#include "../../cut4x/panneau_d4x.h"
#include "core/conception4x.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "core/tables_trigo.h"
#include "cut4x/decoupe_d4x.h"
#include "cutwindow4x/contour_table_d4x.h"
#include "cutwindow4x/ui/vue_decoupe_d4x_qt.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/zone_dessin.h"
#include "reinitialisation/reinitialisation.h"

using namespace korvane;

namespace {

constexpr int32_t Blanc = 0xFFFFFF;

ElementDessinD4X Segment(double x1, double y1, double x2, double y2, int32_t couleur, int16_t largeur = 1) {
    // Pixels to twips.
    return {FormeD4X::Segment, x1 * 15, y1 * 15, x2 * 15, y2 * 15, 0, couleur, StyleTraitD4X::Plein, largeur};
}

// The colour shown at pixel (x, y).
int32_t Pixel(const ZoneDessin& z, int x, int y) { return z.Point(x * 15, y * 15); }
// The colour of the persistent image alone.
int32_t PixelPersistant(const ZoneDessin& z, int x, int y) {
    return static_cast<int32_t>(qRed(z.Image().pixel(x, y)) | qGreen(z.Image().pixel(x, y)) << 8 |
                                qBlue(z.Image().pixel(x, y)) << 16);
}

bool CouleurPresente(const QImage& image, int32_t couleur) {
    const QColor c(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (c.rgb() & 0xFFFFFF)) return true;
    return false;
}

TypePoint Pt(double x, double y, int16_t drapeaux = 0) {
    TypePoint p;
    p.X = x;
    p.Y = y;
    p.Drapeaux = drapeaux;
    return p;
}

}  // namespace

class VueDecoupeD4XTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Langue = "Francais";
        TraduireMessages(NomsAxesGcode{});
        DefinirSeparateurDecimal(".");
        CalculerTablesTrigo();
        ReinitialiserProgramme();
        test::PreparerDecoupeD4X();
        MachineCourante.EcartementPlateauY2 = 50;
        MachineCourante.VmaxSansAccXY = 12;
        MachineCourante.LongueurMaxiFil = 1001;
        CreerContourTableD4X();
    }
    void cleanup() {
        ReinitialiserEtatVueD4X();
        ReinitialiserEtatDecoupeD4X();
    }

    // A list replayed: the view into the persistent image, the wire into the
    // overlay above it; line widths in pixels.
    void ListeRejouee() {
        ZoneDessin z;
        z.resize(200, 100);
        std::array<QLabel*, 2> etiquettes{};
        ListeDessinD4X l;
        l.Dessiner = true;
        l.Vue = {Segment(10, 20, 190, 20, couleursD4X::Plateau), Segment(10, 50, 190, 50, couleursD4X::Chariot2, 3)};
        l.AvecFil = true;
        l.Fil.Dessiner = true;
        l.Fil.Remplissage = couleursD4X::BoutFil;
        l.Fil.Elements = {Segment(100, 60, 100, 90, couleursD4X::Rouge)};
        PeindreDessinD4X(z, etiquettes, l);

        QCOMPARE(Pixel(z, 50, 20), couleursD4X::Plateau);
        QCOMPARE(Pixel(z, 50, 19), Blanc);
        for (int y : {49, 50, 51}) QCOMPARE(Pixel(z, 50, y), couleursD4X::Chariot2);
        QCOMPARE(Pixel(z, 50, 48), Blanc);
        QCOMPARE(Pixel(z, 50, 52), Blanc);
        QCOMPARE(Pixel(z, 100, 75), couleursD4X::Rouge);
        QCOMPARE(PixelPersistant(z, 100, 75), Blanc);
        QVERIFY(z.AutoRedraw());
        QCOMPARE(z.FillStyle, static_cast<int>(vbFSSolid));
        QCOMPARE(z.FillColor, couleursD4X::BoutFil);

        // A list that says so draws nothing at all.
        const QImage avant = z.ImageAffichee();
        PeindreDessinD4X(z, etiquettes, ListeDessinD4X{});
        QCOMPARE(z.ImageAffichee(), avant);
    }

    // A small cut drawn through the view's operations; the wire moved along
    // the path changes the overlay and never the persistent image.
    void DecoupeEtFilDeplace() {
        ConceptionCourante = {};
        ConceptionCourante.PointsE.ReDim(3);
        ConceptionCourante.PointsS.ReDim(3);
        const TypePoint e[] = {Pt(0, 0), Pt(100, 0, PointArret), Pt(0, 10)};
        const TypePoint s[] = {Pt(0, 0), Pt(50, 0), Pt(0, 5)};
        for (int i = 1; i <= 3; ++i) {
            ConceptionCourante.PointsE[i] = e[i - 1];
            ConceptionCourante.PointsS[i] = s[i - 1];
        }
        ConceptionCourante.NombrePointsE = ConceptionCourante.NombrePointsS = 3;
        test::DefinirBlocDeBase(ConceptionCourante);
        OptionsDecoupeD4X options;
        QCOMPARE(CalculerDecoupeD4X(options).Statut, StatutCalculD4X::Calcule);

        QWidget fenetre;
        auto* z = new ZoneDessin(&fenetre);
        z->setGeometry(0, 0, 600, 400);
        auto* lbl0 = new QLabel(z);
        auto* lbl1 = new QLabel(&fenetre);  // beside the picture rather than on it
        fenetre.resize(600, 400);
        fenetre.show();
        ReglagesVueD4X r;
        r.hscParcourir = 2;
        int recadrages = 0;
        VueDecoupeD4XQt vue({z, {lbl0, lbl1}, [&] { return r; }, [&] { ++recadrages; }});
        vue.CalculerPerspectiveD4X(false, false, true);
        QVERIFY(vue.DessinerDecoupeD4X());
        QCOMPARE(recadrages, 0);

        QVERIFY(CouleurPresente(z->Image(), couleursD4X::Plateau));
        QVERIFY(CouleurPresente(z->Image(), couleursD4X::Bloc));
        QVERIFY(!lbl0->isHidden());
        QCOMPARE(lbl0->text(), QString("9.5 mm"));
        QCOMPARE(lbl1->text(), QString("9.5 mm"));
        const PointPlanD4X& c0 = ImageD4X.EcranCoteDepouilleE[1];
        QCOMPARE(lbl0->x(), qRound((c0.X + 100) / 15));
        QCOMPARE(lbl1->pos(), z->mapTo(&fenetre, QPoint(qRound((ImageD4X.EcranCoteDepouilleS[1].X + 100) / 15),
                                                         qRound(((ImageD4X.EcranCoteDepouilleS[1].Y +
                                                                  ImageD4X.EcranCoteDepouilleS[2].Y) / 2 - 100) / 15))));
        const QImage persistante = z->Image().copy();
        const QImage affichee = z->ImageAffichee();
        vue.DeplacerFilD4X(6);  // 1003.5 mm between the carriages: red
        QCOMPARE(z->Image(), persistante);
        QVERIFY(z->ImageAffichee() != affichee);
        QVERIFY(z->AutoRedraw());
        const PointPlanD4X a = ImageD4X.EcranTrajetE[6], b = ImageD4X.EcranTrajetS[6];
        const int mx = qRound((a.X + b.X) / 2 / 15), my = qRound((a.Y + b.Y) / 2 / 15);
        bool rouge = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) rouge = rouge || Pixel(*z, mx + dx, my + dy) == couleursD4X::Rouge;
        QVERIFY(rouge);
        QVERIFY(PixelPersistant(*z, mx, my) != couleursD4X::Rouge);
        QCOMPARE(Pixel(*z, qRound(a.X / 15), qRound(a.Y / 15)), couleursD4X::BoutFil);

        // The run's wire: the overlay again, the persistent image untouched.
        vue.EffacerCalqueTemporaireD4X();
        QVERIFY(!z->AutoRedraw());
        const QImage avantFil = z->ImageAffichee();
        vue.DessinerFilD4X(5, 0.5F);
        QCOMPARE(z->Image(), persistante);
        QVERIFY(z->ImageAffichee() != avantFil);
        QVERIFY(CouleurPresente(z->ImageAffichee(), couleursD4X::BoutFil));

        // Blanking: both layers cleared, persistent mode on.
        vue.EffacerDessinTableD4X();
        QVERIFY(z->AutoRedraw());
        QVERIFY(!CouleurPresente(z->ImageAffichee(), couleursD4X::Plateau));
        QVERIFY(!CouleurPresente(z->ImageAffichee(), couleursD4X::BoutFil));
    }

    // A view the surface cannot paint: the picture left blank, the refit asked once.
    void EchecLaisseLaVueVide() {
        ConceptionCourante = {};
        ProjetD4XCharge = false;
        ZoneDessin z;
        z.resize(300, 200);
        ReglagesVueD4X r;
        r.chkGuillotine = 1;
        r.hscOmegaD4X = 120;  // the two carriage planes apart
        OptionsDecoupeD4X options;
        options.chkGuillotine = 1;
        options.txtGuillotine = {"100", "60"};
        QCOMPARE(CalculerDecoupeD4X(options).Statut, StatutCalculD4X::Calcule);
        DialoguesDeTest dialogues;
        int recadrages = 0;
        VueDecoupeD4XQt vue({&z, {}, [&] { return r; }, [&] { ++recadrages; }});
        vue.CalculerPerspectiveD4X(false, false, true);
        QVERIFY(vue.DessinerDecoupeD4X());
        QVERIFY(CouleurPresente(z.Image(), couleursD4X::Chariot2));
        VueD4X.ZoomVue = 1e12F;
        vue.PreparerDessinD4X();
        QVERIFY(!vue.DessinerDecoupeD4X());
        QCOMPARE(recadrages, 1);
        QCOMPARE(dialogues.fake.boites.size(), std::size_t{1});
        QVERIFY(!CouleurPresente(z.ImageAffichee(), couleursD4X::Chariot2));
        QVERIFY(!CouleurPresente(z.ImageAffichee(), couleursD4X::Cadres));
    }
};

QTEST_MAIN(VueDecoupeD4XTest)
#include "vue_decoupe_d4x_test.moc"
