// The path options and browsing of the cutting window without their
// controls: the intermediate-exit bars, the trimming memory, the browse
// status line and the automatic walk.

#include <gtest/gtest.h>

#include <vector>

#include "core/nombres.h"
#include "cutwindow4x/options_d4x.h"

namespace korvane {
namespace {

TypeConception4X Racine(const std::vector<double>& x, int32_t b) {
    TypeConception4X c;
    c.NombrePointsE = static_cast<int32_t>(x.size());
    c.PointsE.ReDim(c.NombrePointsE);
    for (size_t i = 0; i < x.size(); ++i) c.PointsE[static_cast<int32_t>(i) + 1].X = x[i];
    c.IndexXmaxE = b;
    return c;
}

TEST(SortiesBAD4X, MaximaEtPointsParDefaut) {
    struct Cas {
        std::vector<double> x;
        int32_t b;
        SortiesBAD4X attendu;
    };
    const std::vector<Cas> cas = {
        {{0, 10}, 2, {2, 1, 2}},                       // two points
        {{0, 5, 10}, 3, {3, 2, 3}},                    // leading edge last: n - 1, n
        {{0, 5, 10, 4, 9, 9}, 3, {6, 3, 5}},           // first of the largest after b
        {{0, 5, 10, 4, 9, 9.5}, 3, {6, 3, 6}},         // a later point only when strictly larger
        {{0, 10, 2}, 2, {3, 2, 3}},
    };
    for (const Cas& c : cas) EXPECT_EQ(ValeursSortiesBAD4X(Racine(c.x, c.b)), c.attendu);
}

TEST(SortiesBAD4X, BarresActivesParOption) {
    EXPECT_EQ(BarresActivesSortiesBAD4X(0), (BarresSortiesBAD4X{false, false}));
    EXPECT_EQ(BarresActivesSortiesBAD4X(1), (BarresSortiesBAD4X{true, false}));
    EXPECT_EQ(BarresActivesSortiesBAD4X(2), (BarresSortiesBAD4X{true, true}));
}

TEST(MemoOptionsDressageD4X, UnGroupeSansChoixGardeSaValeur) {
    MemoOptionsDressageD4X m;
    MemoriserOptionsDressageD4X(m, 0, 2, 0, 1, 2, 7, 9);
    EXPECT_EQ(m.Valeurs, (std::array<int16_t, 7>{0, 2, 0, 1, 2, 7, 9}));
    MemoriserOptionsDressageD4X(m, 1, -1, 2, -1, -1, 3, 4);
    EXPECT_EQ(m.Valeurs, (std::array<int16_t, 7>{1, 2, 2, 1, 2, 3, 4}));
}

TEST(ParcoursD4X, LigneDEtat) {
    DefinirSeparateurDecimal(".");
    EXPECT_EQ(LigneParcoursD4X(" Point n°", 12, 345, false, "Point d'arrêt", 12, 12.346f, 12.5f, 0),
              " Point n°12 /345 - Vx2 : 12.0mm/s - Vy2 : 12.35mm/s - Vx1 : 12.5mm/s - Vy1 : 0.0mm/s");
    EXPECT_EQ(LigneParcoursD4X(" Point n°", 3, 10, true, "Point d'arrêt", 1, 2, 3, 4),
              " Point n°3 /10 - Point d'arrêt - Vx2 : 1.0mm/s - Vy2 : 2.0mm/s - Vx1 : 3.0mm/s - Vy1 : 4.0mm/s");
    DefinirSeparateurDecimal(",");
    EXPECT_EQ(LigneParcoursD4X(" Point n°", 1, 2, false, "", 12.346f, 0, 0, 0),
              " Point n°1 /2 - Vx2 : 12,35mm/s - Vy2 : 0,0mm/s - Vx1 : 0,0mm/s - Vy1 : 0,0mm/s");
    DefinirSeparateurDecimal(".");
}

std::vector<int32_t> Marche(int32_t N, int32_t A, int32_t R) {
    std::vector<int32_t> v{1};
    for (int32_t s = PasParcoursD4X(1, N, A, R); s != 0; s = PasParcoursD4X(s, N, A, R)) v.push_back(s);
    return v;
}

TEST(ParcoursD4X, MarcheAutomatique) {
    // One point at a time in the approach and the return, two along the cut.
    EXPECT_EQ(Marche(10, 3, 2), (std::vector<int32_t>{1, 2, 3, 5, 7, 9, 10}));
    EXPECT_EQ(Marche(12, 3, 3), (std::vector<int32_t>{1, 2, 3, 5, 7, 9, 11, 12}));
    // A return of one point: the two-point step stops at the maximum.
    EXPECT_EQ(Marche(10, 0, 1), (std::vector<int32_t>{1, 3, 5, 7, 9, 10}));
    EXPECT_EQ(PasParcoursD4X(9, 10, 0, 0), 10);
    // At the end (or beyond), the walk ends.
    EXPECT_EQ(PasParcoursD4X(10, 10, 3, 2), 0);
    EXPECT_EQ(PasParcoursD4X(1, 1, 0, 0), 0);
}

}  // namespace
}  // namespace korvane
