// The point clipboard, the renumbering, the two wings in one block and the
// closing of a profile, without the window.

#include <gtest/gtest.h>

#include <vector>

#include "design4x/ailes_cpx.h"
#include "design4x/presse_papier_cpx.h"
#include "outils_aide.h"

using namespace korvane;
using namespace korvane::test;

namespace {

constexpr int16_t S = SelectionOutils;

// A closed profile of n points on a circle-like polygon (point n = point 1),
// point i at X = i (1 <= i < n) and Y = i * i, the selection given.
Cote Ferme(int n, bool toutSelectionne) {
    Cote c;
    for (int i = 1; i < n; ++i) c.push_back({static_cast<double>(i), static_cast<double>(i * i), 0});
    c.push_back(c.front());
    if (toutSelectionne)
        for (Pt& p : c) p.drapeaux = S;
    return c;
}

}  // namespace

TEST(PressePapierCPX, CopieDUnCoteColleeDansLesDeux) {
    TypeConception4X presse;
    TypeConception4X c = Design({{0, 0, 0}, {1, 1, S}, {2, 3, S | PointSynchro}, {3, 0, 0}}, Ligne(3));
    CopierSelection(c, presse, false);
    // Whole records, bit 1 kept in the clipboard; the design's points are deselected.
    EXPECT_EQ(Racine(presse), (Cote{{1, 1, S}, {2, 3, S | PointSynchro}}));
    EXPECT_EQ(presse.NombrePointsS, 0);
    EXPECT_EQ(Racine(c), (Cote{{0, 0, 0}, {1, 1, 0}, {2, 3, PointSynchro}, {3, 0, 0}}));

    // One target on each side: both get the run translated onto their target, then the target again.
    c.PointsE[4].Drapeaux = S | PointArret;
    c.PointsS[1].Drapeaux = S;
    CollerPressePapier(c, presse);
    EXPECT_EQ(Racine(c), (Cote{{0, 0, 0},
                               {1, 1, 0},
                               {2, 3, PointSynchro},
                               {3, 0, PointArret},
                               {3, 0, S},
                               {4, 2, S},
                               {3, 0, PointArret}}));
    EXPECT_EQ(Saumon(c), (Cote{{1, 0, 0}, {1, 0, S}, {2, 2, S}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    // The clipboard holds the run as the last paste translated it.
    EXPECT_EQ(Racine(presse), (Cote{{1, 0, S}, {2, 2, S | PointSynchro}}));
}

TEST(PressePapierCPX, ChaqueCoteDansLeSienEtCiblesConsecutives) {
    TypeConception4X presse;
    TypeConception4X c = Design({{0, 0, S}, {1, 0, S}}, {{5, 5, S}});
    CopierSelection(c, presse, false);
    // Root targets 4, 5, 6: 5 is passed over and stays selected; the tip's run goes to the tip.
    c = Design(Ligne(7, {4, 5, 6}), Ligne(2, {2}));
    CollerPressePapier(c, presse);
    std::vector<double> x;
    for (const Pt& p : Racine(c)) x.push_back(p.x);
    EXPECT_EQ(x, (std::vector<double>{1, 2, 3, 4, 4, 5, 4, 5, 6, 6, 7, 6, 7}));
    EXPECT_EQ(Racine(c)[6].drapeaux, 0);  // the target's copy
    EXPECT_EQ(Racine(c)[7].drapeaux, S);  // point 5 passed over
    // A target on the last point: the run and the target's copy are appended, the scan stops.
    EXPECT_EQ(Saumon(c), (Cote{{1, 0, 0}, {2, 0, 0}, {2, 0, S}, {2, 0, 0}}));

    // An empty clipboard changes nothing.
    TypeConception4X vide;
    const TypeConception4X avant = c;
    CollerPressePapier(c, vide);
    EXPECT_EQ(c, avant);
}

TEST(PressePapierCPX, CoupeGardeLaSelection) {
    TypeConception4X presse;
    TypeConception4X c = Design(Ligne(4, {2, 3}), Ligne(2, {1}));
    CopierSelection(c, presse, true);
    EXPECT_EQ(Racine(c), Ligne(4, {2, 3}));
    EXPECT_EQ(presse.NombrePointsE, 2);
    EXPECT_EQ(presse.NombrePointsS, 1);
}

TEST(RenumerotationCPX, ProfilFermeToutSelectionne) {
    // 50 points, counter on 20: still 50 points, points 1 and 50 are the old 20,
    // the old 21 is point 2, the old ends appear once after the old 49.
    TypeConception4X c = Design(Ferme(50, true), {});
    c.PointsE[7].Drapeaux = S | PointArret;
    ASSERT_TRUE(ProfilFermePourRenumeroter(c.PointsE, 50));
    int32_t index = 20;
    RenumeroterCote(c, 0, index, true);
    EXPECT_EQ(index, 19);
    ASSERT_EQ(c.NombrePointsE, 50);
    const Cote r = Racine(c);
    EXPECT_EQ(r[0].x, 20);
    EXPECT_EQ(r[49].x, 20);
    EXPECT_EQ(r[1].x, 21);
    EXPECT_EQ(r[29].x, 49);
    EXPECT_EQ(r[30].x, 1);
    EXPECT_EQ(r[48].x, 19);
    // Marks other than the selection stay at their numbers (the old point 7 is
    // point 6 once the first point is dropped), on other coordinates.
    EXPECT_EQ(r[5].drapeaux, S | PointArret);
    EXPECT_EQ(r[5].x, 25);
}

TEST(RenumerotationCPX, ProfilOuvertEtCotesInchanges) {
    // Open, all selected, counter on 3: rotated to start at 3, a copy of 3 appended.
    TypeConception4X c = Design(Ligne(5, {1, 2, 3, 4, 5}), {});
    c.PointsE[5].Z = 8;
    EXPECT_FALSE(ProfilFermePourRenumeroter(c.PointsE, 5));
    int32_t index = 3;
    RenumeroterCote(c, 0, index, false);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(Racine(c), (Cote{{3, 0, S}, {4, 0, S}, {5, 0, S}, {1, 0, S}, {2, 0, S}, {3, 0, S}}));
    EXPECT_EQ(c.PointsE[6].Z, 8);  // other fields from the point before it

    // Counter on 1, or fewer than four selected points: unchanged.
    for (auto [cote, idx] : {std::pair{Ligne(5, {1, 2, 3, 4, 5}), 1}, std::pair{Ligne(5, {1, 2, 3}), 2}}) {
        TypeConception4X d = Design(cote, {});
        const TypeConception4X avant = d;
        int32_t i = idx;
        RenumeroterCote(d, 0, i, false);
        EXPECT_EQ(d, avant);
    }
    // The closure tolerance: 0.025 in the plane.
    TypeConception4X d = Design({{0, 0, 0}, {5, 5, 0}, {0.015, 0.02, 0}}, {{0, 0, 0}, {5, 5, 0}, {0.015, 0.0201, 0}});
    EXPECT_TRUE(ProfilFermePourRenumeroter(d.PointsE, 3));
    EXPECT_FALSE(ProfilFermePourRenumeroter(d.PointsS, 3));
}

TEST(DeuxAilesCPX, CopieInverseeDeProfilsDeNombresDifferents) {
    // Root of 3, tip of 5: both get 12 points; Y extents -10..20 and e = 5 lower the copies by 35.
    TypeConception4X c = Design({{10, -10, S}, {20, 0, 0}, {30, 5, 0}},
                                {{0, 20, 0}, {1, 1, S}, {2, 2, 0}, {3, 3, 0}, {4, 4, PointSynchro}});
    c.Ymin = -10;
    c.Ymax = 20;
    DupliquerAileInversee(c, 5);
    EXPECT_EQ(Racine(c), (Cote{{6, -10, 0},
                               {10, -10, 0},
                               {20, 0, 0},
                               {30, 5, 0},
                               {26, 5, 0},
                               {-4, -15, S},
                               {0, -15, S},
                               {1, -34, S},
                               {2, -33, S},
                               {3, -32, S},
                               {4, -31, S},
                               {0, -31, S}}));
    EXPECT_EQ(Saumon(c), (Cote{{-4, 20, 0},
                               {0, 20, 0},
                               {1, 1, 0},
                               {2, 2, 0},
                               {3, 3, 0},
                               {4, 4, PointSynchro},
                               {0, 4, 0},
                               {6, -45, S},
                               {10, -45, S},
                               {20, -35, S},
                               {30, -30, S},
                               {26, -30, S}}));
}

TEST(DeuxAilesCPX, CopieMiroirAutourDeLaRacine) {
    // Root Ymin = 0 and e = 10: Y' = -10 - Y for both sides; a tip lying below
    // the root is mirrored about the same line. A negative spacing brings the copy closer.
    struct Cas {
        float e;
        double yPrime0, yPrime15;
    };
    for (const Cas& k : {Cas{10, -10, -25}, Cas{-4, 4, -11}}) {
        TypeConception4X c = Design({{0, 0, S}, {1, 15, 0}}, {{0, -50, 0}});
        c.YminE = 0;
        DupliquerAileMiroir(c, k.e);
        EXPECT_EQ(Racine(c), (Cote{{0, 0, S}, {1, 15, 0}, {1, k.yPrime15, S}, {0, k.yPrime0, S}}));
        EXPECT_EQ(Saumon(c), (Cote{{0, -50, 0}, {0, 2 * (0 - k.e / 2) + 50, S}}));
    }
}

TEST(FermetureProfilCPX, TestExactDesExtremites) {
    TypeConception4X c = Design({{0, 0, S | PointArret}, {5, 5, 0}, {0.01, 0, 0}}, Ligne(3));
    EXPECT_TRUE(FermerProfil(c, 0));
    EXPECT_EQ(Racine(c).back(), (Pt{0, 0, S | PointArret}));
    EXPECT_EQ(c.NombrePointsE, 4);
    EXPECT_FALSE(FermerProfil(c, 0));
    EXPECT_EQ(c.NombrePointsE, 4);
    EXPECT_TRUE(FermerProfil(c, 1));
    EXPECT_EQ(c.NombrePointsS, 4);
}
