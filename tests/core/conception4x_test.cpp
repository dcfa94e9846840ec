/*
 * Checks CalculerDimensionsProfilsCPX, which fills a two-profile design (root fields end in E, tip
 * fields in S) with extremes and their indices, chord, thickness, alignment means, dihedral, sweep
 * and the foam block's faces. It also checks the two bounding-box helpers that read the global
 * design state. The helpers build 1-based point arrays from (x, y, flags) and a design with a
 * block 40 thick and margins of 10. The VueCPX fixture resets the global state around each test
 * that uses it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <tuple>

#include "core/conception4x.h"
#include "core/depassement.h"
#include "core/etat.h"
#include "geometrie_aides.h"

namespace korvane {
namespace {

// Points given as (x, y, flags).
Tableau<TypePoint, 1> Profil(std::initializer_list<std::tuple<double, double, int16_t>> points) {
    Tableau<TypePoint, 1> t;
    for (const auto& [x, y, f] : points) t.push_back(test::PointXY(x, y, f));
    return t;
}

// The point counts are copied from the arrays; tests that need a count disagreeing with its array
// set it afterwards.
TypeConception4X Conception(Tableau<TypePoint, 1> e, Tableau<TypePoint, 1> s, float ecartement = 600) {
    TypeConception4X k;
    k.PointsE = std::move(e);
    k.PointsS = std::move(s);
    k.NombrePointsE = k.PointsE.Count();
    k.NombrePointsS = k.PointsS.Count();
    k.Ecartement = ecartement;
    k.Bloc.Epaisseur = 40;
    k.Bloc.MargeBaE = k.Bloc.MargeBaS = k.Bloc.MargeBfE = k.Bloc.MargeBfS = 10;
    k.Bloc.DistProfilDessousE = 10;
    return k;
}

constexpr int16_t C = PointCorde;
constexpr int16_t A = PointAlignement;

// A profile travelled from the trailing edge (X 0) over the top to the
// leading edge (X 100) and back under: extremes at distinct indices.
Tableau<TypePoint, 1> Aile(int16_t f1 = 0, int16_t f2 = 0, int16_t f3 = 0, int16_t f4 = 0,
                           int16_t f5 = 0) {
    // Indices 1 to 5: Xmin -1 at 5, Xmax 100 at 3, Ymin -5 at 4, Ymax 9 at 2.
    return Profil({{0, 1, f1}, {40, 9, f2}, {100, 2, f3}, {60, -5, f4}, {-1, 0, f5}});
}

TEST(CalculerDimensionsProfilsCPX, SansPointDeCordeOuAvecUnSeul) {
    // No chord flag, or a single one, leaves the chord fields equal to the whole profile's: chord
    // 100 - (-1) = 101 and thickness 9 - (-5) = 14. YAuXmaxE and YAuXminE are then the Y of points
    // 3 and 5.
    for (int16_t f1 : {int16_t(0), C}) {
        TypeConception4X k = Conception(Aile(f1), Aile());
        CalculerDimensionsProfilsCPX(k);
        EXPECT_EQ(k.XminE, -1.0f);
        EXPECT_EQ(k.IndexXminE, 5);
        EXPECT_EQ(k.XmaxE, 100.0f);
        EXPECT_EQ(k.IndexXmaxE, 3);
        EXPECT_EQ(k.YminE, -5.0f);
        EXPECT_EQ(k.IndexYminE, 4);
        EXPECT_EQ(k.YmaxE, 9.0f);
        EXPECT_EQ(k.IndexYmaxE, 2);
        EXPECT_EQ(k.CordeE, 101.0f);
        EXPECT_EQ(k.EpaisseurProfilE, 14.0f);
        EXPECT_EQ(k.CordeXminE, -1.0f);
        EXPECT_EQ(k.IndexCordeXminE, 5);
        EXPECT_EQ(k.CordeXmaxE, 100.0f);
        EXPECT_EQ(k.IndexCordeXmaxE, 3);
        EXPECT_EQ(k.CordeYminE, -5.0f);
        EXPECT_EQ(k.IndexCordeYminE, 4);
        EXPECT_EQ(k.CordeYmaxE, 9.0f);
        EXPECT_EQ(k.IndexCordeYmaxE, 2);
        EXPECT_EQ(k.YAuXmaxE, 2.0f);
        EXPECT_EQ(k.YAuXminE, 0.0f);
    }
}

TEST(CalculerDimensionsProfilsCPX, DeuxPointsDeCorde) {
    // Leading-edge point first in index order; the thickness stays the whole profile's.
    TypeConception4X k = Conception(Profil({{100, 2, C}, {40, 9, 0}, {0, 1, C}, {60, -5, 0}, {-1, 0, 0}}), Aile());
    CalculerDimensionsProfilsCPX(k);
    // Two chord points fix the chord in X only: 100 - 0, with the leading edge at index 1 and the
    // trailing edge at index 3, each giving its own Y.
    EXPECT_EQ(k.CordeE, 100.0f);
    EXPECT_EQ(k.CordeXmaxE, 100.0f);
    EXPECT_EQ(k.IndexCordeXmaxE, 1);
    EXPECT_EQ(k.CordeXminE, 0.0f);
    EXPECT_EQ(k.IndexCordeXminE, 3);
    EXPECT_EQ(k.YAuXmaxE, 2.0f);
    EXPECT_EQ(k.YAuXminE, 1.0f);
    EXPECT_EQ(k.EpaisseurProfilE, 14.0f);
    EXPECT_EQ(k.CordeYminE, -5.0f);  // from the whole profile
    EXPECT_EQ(k.IndexCordeYminE, 4);
}

TEST(CalculerDimensionsProfilsCPX, QuatrePointsDeCorde) {
    // With four chord points (1, 2, 3 and 5), the chord fields in Y come from those points alone,
    // while YminE still sees point 4.
    TypeConception4X k = Conception(Aile(C, C, C, 0, C), Aile());
    CalculerDimensionsProfilsCPX(k);
    EXPECT_EQ(k.CordeE, 101.0f);
    EXPECT_EQ(k.EpaisseurProfilE, 9.0f);  // 9 - 0: the chord points only
    EXPECT_EQ(k.CordeYminE, 0.0f);
    EXPECT_EQ(k.IndexCordeYminE, 5);
    EXPECT_EQ(k.CordeYmaxE, 9.0f);
    EXPECT_EQ(k.IndexCordeYmaxE, 2);
    EXPECT_EQ(k.YminE, -5.0f);
}

TEST(CalculerDimensionsProfilsCPX, EgalitesEtArrondi32Bits) {
    // Equal smallest X: the lower index. 0.1 and 0.1 + 1e-12 round to the same float.
    TypeConception4X k = Conception(Profil({{5, 0, 0}, {0.1, 1, 0}, {0.1 + 1e-12, 2, 0}, {0.1, 3, 0}}),
                                    Profil({}));
    CalculerDimensionsProfilsCPX(k);
    EXPECT_EQ(k.IndexXminE, 2);
    EXPECT_EQ(k.XminE, 0.1f);
}

TEST(CalculerDimensionsProfilsCPX, PointsDAlignement) {
    TypeConception4X k = Conception(Aile(A, 0, A, 0, A), Aile());
    CalculerDimensionsProfilsCPX(k);
    // Alignment points 1, 3 and 5 give X (0 + 100 - 1) / 3 = 33 and Y (1 + 2 + 0) / 3 = 1; a side
    // with none gets zeros.
    EXPECT_EQ(k.NombreAlignementE, 3);
    EXPECT_EQ(k.XAlignementE, 33.0f);
    EXPECT_EQ(k.YAlignementE, 1.0f);
    EXPECT_EQ(k.NombreAlignementS, 0);
    EXPECT_EQ(k.XAlignementS, 0.0f);
    EXPECT_EQ(k.YAlignementS, 0.0f);

    // The sum is held in 32 bits: each 1 added to 2^24 is lost.
    k = Conception(Profil({{16777216, 0, A}, {1, 0, A}, {1, 0, A}}), Profil({}));
    CalculerDimensionsProfilsCPX(k);
    // 2^24 + 1 rounds back to 2^24 in a float, so the sum stays 2^24 and the mean is 2^24 / 3.
    EXPECT_EQ(k.XAlignementE, 16777216.0f / 3.0f);
}

TEST(CalculerDimensionsProfilsCPX, SaumonVide) {
    TypeConception4X k = Conception(Aile(), Profil({}));
    k.XminS = 77;  // a side without points keeps its fields
    k.Bloc.FaceBlocE[1] = {1, 2, 3};
    k.Bloc.Reperes[4] = {4, 5, 6};
    k.Fleche = k.FlecheBF = k.DiedreMm = k.DiedreDeg = 9;
    const TypeBloc4X bloc = k.Bloc;
    // With an empty tip, the overall extents are the root's, dihedral and sweep are set to 0, and
    // the block (faces and markers) is left exactly as it was.
    CalculerDimensionsProfilsCPX(k);
    EXPECT_EQ(k.XminS, 77.0f);
    EXPECT_EQ(k.Xmin, -1.0f);
    EXPECT_EQ(k.Xmax, 100.0f);
    EXPECT_EQ(k.Ymin, -5.0f);
    EXPECT_EQ(k.Ymax, 9.0f);
    EXPECT_EQ(k.Largeur, 101.0f);
    EXPECT_EQ(k.Hauteur, 14.0f);
    EXPECT_EQ(k.DiedreMm, 0.0f);
    EXPECT_EQ(k.DiedreDeg, 0.0f);
    EXPECT_EQ(k.Fleche, 0.0f);
    EXPECT_EQ(k.FlecheBF, 0.0f);
    EXPECT_EQ(k.Bloc, bloc);
}

TEST(CalculerDimensionsProfilsCPX, DeuxProfilsEtDiedre) {
    // Tip shorter, raised by 20 and moved back by 30 at its leading edge.
    TypeConception4X k = Conception(Aile(),
                                    Profil({{10, 21, 0}, {40, 27, 0}, {70, 22, 0}, {50, 16, 0}, {9, 20, 0}}),
                                    200);
    // DiedreMm is the tip's Ymin less the root's, Fleche is the root's Xmax less the tip's, and
    // FlecheBF is the tip's Xmin less the root's.
    CalculerDimensionsProfilsCPX(k);
    EXPECT_EQ(k.Xmin, -1.0f);
    EXPECT_EQ(k.Ymax, 27.0f);
    EXPECT_EQ(k.DiedreMm, 21.0f);   // 16 - (-5)
    EXPECT_EQ(k.Fleche, 30.0f);     // 100 - 70
    EXPECT_EQ(k.FlecheBF, 10.0f);   // 9 - (-1)
    // Chord mid-heights 2 (root) and 21.5 (tip) over a span of 200.
    EXPECT_EQ(k.DiedreDeg, static_cast<float>(std::atan(19.5 / 200) * 180 / 3.14159265358979));

    // With no span the angle is 0, while the height difference still stands.
    k.Ecartement = 0;
    CalculerDimensionsProfilsCPX(k);
    EXPECT_EQ(k.DiedreDeg, 0.0f);
    EXPECT_EQ(k.DiedreMm, 21.0f);
}

TEST(CalculerDimensionsProfilsCPX, FacesDuBlocEtReperes) {
    // Root trailing end at X 5, tip trailing end at X 20, margins 10.
    TypeConception4X k = Conception(Profil({{5, 0, C}, {50, 4, 0}, {105, 1, C}, {50, -3, 0}}),
                                    Profil({{20, 0, C}, {50, 3, 0}, {80, 1, C}, {50, -2, 0}}));
    // Only the first point of each side gets a Z, and the faces below come out at Z 300 and -300.
    k.PointsE[1].Z = 300;
    k.PointsS[1].Z = -300;
    k.Bloc.Reperes[1].Z = 7;
    k.Bloc.MargeBaE = 12;
    k.Bloc.MargeBaS = 8;
    CalculerDimensionsProfilsCPX(k);
    // Both faces rest on the root's lowest point less DistProfilDessousE, -3 - 10 = -13, and rise
    // by the block thickness of 40.
    const double yBas = -3 - 10.0, yHaut = 40 + yBas;  // lowest point of the root, both faces
    const TypeBloc4X& b = k.Bloc;
    // Root face: trailing end 5 - 10 = -5, leading end 105 + MargeBaE 12 = 117. Tip face: 20 - 10
    // = 10 and 80 + 8 = 88. Each face is a closed rectangle whose fifth corner repeats the first.
    const TypePoint3D faceE[] = {{-5, yBas, 300}, {-5, yHaut, 300}, {117, yHaut, 300}, {117, yBas, 300}, {-5, yBas, 300}};
    const TypePoint3D faceS[] = {{10, yBas, -300}, {10, yHaut, -300}, {88, yHaut, -300}, {88, yBas, -300}, {10, yBas, -300}};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(b.FaceBlocE[i], faceE[i - 1]) << i;
        EXPECT_EQ(b.FaceBlocS[i], faceS[i - 1]) << i;
    }
    // The markers' Z is not written: marker 1 keeps the 7 set above and the others stay 0.
    const TypePoint3D reperes[] = {{-15, yBas + 8, 7}, {-15, yBas, 0}, {-7, yBas, 0},
                                   {-15, yBas + 8, 0}, {-15, yBas, 0}, {-7, yBas, 0}};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(b.Reperes[i], reperes[i - 1]) << i;
}

TEST(CalculerDimensionsProfilsCPX, ConceptionVideOuDUnPoint) {
    // A default design with no points comes out unchanged, field for field.
    const TypeConception4X vide;
    TypeConception4X k;
    CalculerDimensionsProfilsCPX(k);
    EXPECT_EQ(k, vide);

    // One point a side: chords and thicknesses 0, a block of the margins alone.
    k = Conception(Profil({{5, 2, C}}), Profil({{8, 3, 0}}), 0);
    CalculerDimensionsProfilsCPX(k);
    EXPECT_EQ(k.CordeE, 0.0f);
    EXPECT_EQ(k.EpaisseurProfilS, 0.0f);
    EXPECT_EQ(k.YAuXmaxE, 2.0f);
    EXPECT_EQ(k.DiedreMm, 1.0f);
    EXPECT_EQ(k.DiedreDeg, 0.0f);
    EXPECT_EQ(k.Bloc.FaceBlocE[3], (TypePoint3D{15, 32, 0}));  // 10 + (5 - 10) + 0 + 10, 40 + (2 - 10)
    // The tip face starts at 8 - 10 = -2; with the root's only point at Y 2, its bottom is 2 - 10
    // = -8.
    EXPECT_EQ(k.Bloc.FaceBlocS[1], (TypePoint3D{-2, -8, 0}));
}

TEST(CalculerDimensionsProfilsCPX, ErreursRendues) {
    TypeConception4X k = Conception(Aile(), Aile());
    // A count above the array's size is rejected with std::out_of_range.
    k.NombrePointsS = 6;
    EXPECT_THROW(CalculerDimensionsProfilsCPX(k), std::out_of_range);
    // A coordinate of 1e39 lies beyond the float range and raises DepassementCapacite.
    k = Conception(Profil({{1e39, 0, 0}}), Profil({}));
    EXPECT_THROW(CalculerDimensionsProfilsCPX(k), DepassementCapacite);
}

// ReinitialiserEtatGeometrie runs before and after each test, so the globals these tests fill do
// not carry over to the next.
class VueCPX : public ::testing::Test {
protected:
    void SetUp() override { ReinitialiserEtatGeometrie(); }
    void TearDown() override { ReinitialiserEtatGeometrie(); }
};

TEST_F(VueCPX, EncombrementPerspective) {
    ConceptionCourante.NombrePointsE = 3;
    ConceptionCourante.NombrePointsS = 0;
    PerspectiveE.push_back({1, 1, 0});
    PerspectiveE.push_back({-2, 5, 0});
    PerspectiveE.push_back({4, -3, 0});
    PerspectiveS.push_back({10, 10, 0});  // a tip without points: element 1 alone
    PerspectiveS.push_back({50, 50, 0});
    for (int i = 1; i <= 5; ++i) {
        BlocPerspectiveE[i] = {-20.0 + i, 0, 0};
        BlocPerspectiveS[i] = {0, 30.0 + i, 0};
    }
    float v[12];
    // The outputs run root box (xmin, xmax, ymin, ymax), then tip box, then overall box. With 0
    // and 1 alike only profile points count, and the tip's element 1 gives 10 for all four.
    for (int16_t avecBloc : {int16_t(0), int16_t(1)}) {
        CalculerEncombrementPerspectiveCPX(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                           v[9], v[10], v[11], avecBloc);
        const float attendu[12] = {-2, 4, -3, 5, 10, 10, 10, 10, -2, 10, -3, 10};
        for (int i = 0; i < 12; ++i) EXPECT_EQ(v[i], attendu[i]) << avecBloc << " " << i;
    }
    // With -1 the block corners join in: root X reaches -19 from BlocPerspectiveE, and the tip
    // spans X 0..10 and Y 10..35 from BlocPerspectiveS.
    CalculerEncombrementPerspectiveCPX(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                                       v[10], v[11], -1);
    const float attendu[12] = {-19, 4, -3, 5, 0, 10, 10, 35, -19, 10, -3, 35};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(v[i], attendu[i]) << i;
}

TEST_F(VueCPX, EncombrementPointsMarques) {
    ConceptionCourante = Conception(Profil({{0, 0, 2}, {5, 1, 6}, {-3, 4, 4}, {2, -2, 6}}),
                                    Profil({{1, 1, 1}, {2, 2, 2}, {3, 3, 4}, {4, 4, 0}}));
    // Mask 0 takes every point. Mask 6 takes only the root points flagged 6, (5, 1) and (2, -2),
    // and mask 1 only the tip point flagged 1. A side with no match keeps its -9 outputs untouched
    // and its found flag false.
    struct Cas {
        int16_t masque;
        bool trouveE, trouveS;
        int32_t nbE, nbS;
        float e[4], s[4];
    } cas[] = {
        {0, true, true, 4, 4, {-3, 5, -2, 4}, {1, 4, 1, 4}},
        {6, true, false, 2, 0, {2, 5, -2, 1}, {-9, -9, -9, -9}},
        {1, false, true, 0, 1, {-9, -9, -9, -9}, {1, 1, 1, 1}},
    };
    for (const auto& c : cas) {
        float e[4] = {-9, -9, -9, -9}, s[4] = {-9, -9, -9, -9};
        // trouveS starts true, so the false expected for mask 6 shows the flag is written rather
        // than left as it was.
        bool trouveE = false, trouveS = true;
        CalculerEncombrementPointsMarquesCPX(c.masque, e[0], e[1], e[2], e[3], s[0], s[1], s[2],
                                             s[3], trouveE, trouveS);
        EXPECT_EQ(trouveE, c.trouveE) << c.masque;
        EXPECT_EQ(trouveS, c.trouveS) << c.masque;
        EXPECT_EQ(NbPointsSelectionnesE, c.nbE) << c.masque;
        EXPECT_EQ(NbPointsSelectionnesS, c.nbS) << c.masque;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(e[i], c.e[i]) << c.masque << " " << i;
            EXPECT_EQ(s[i], c.s[i]) << c.masque << " " << i;
        }
    }
}

}  // namespace
}  // namespace korvane

namespace korvane {

// A count below zero (a design being edited, or a damaged record) is a side
// without points: nothing is read from the empty array.
TEST(CalculerDimensionsProfilsCPX, CompteNegatifSansLecture) {
    TypeConception4X k;
    k.PointsE.ReDim(3);
    k.NombrePointsE = 3;
    k.NombrePointsS = -2;
    // The tip's -2 counts as no points, so no sweep comes out.
    CalculerDimensionsProfilsCPX(k);
    EXPECT_EQ(k.Fleche, 0.0f);
    TypeConception4X v;
    v.NombrePointsE = -1;
    v.PointsS.ReDim(2);
    v.NombrePointsS = 2;
    CalculerDimensionsProfilsCPX(v);
    // With the root count at -1, the block faces are not built and stay at 0.
    EXPECT_EQ(v.Bloc.FaceBlocE[1].X, 0.0);
}

}  // namespace korvane
