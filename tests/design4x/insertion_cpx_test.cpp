/*
 * Tests the design-level insertion and section functions: inserting a spar or exit shape after the
 * first selected point of each side, merging a profile built in a temporary design, and taking an
 * intermediate section that can then replace the root or the tip. Each test builds a design with
 * the local helper, calls one function and checks point counts, coordinates, flags, Z and file
 * names. Point arrays are read from index 1 to the count.
 */
#include "design4x/insertion_cpx.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/conception4x.h"

namespace korvane {
namespace {

// A design of n points a side along X, root at Y = y, tip at Y = y + 10,
// root point i at X = 10 i.
TypeConception4X Conception(int32_t nE, int32_t nS, float ecartement = 600) {
    TypeConception4X c;
    c.NomFichierE = "racine";
    c.NomFichierS = "bout";
    c.Ecartement = ecartement;
    c.NombrePointsE = nE;
    c.NombrePointsS = nS;
    c.PointsE.ReDim(nE);
    c.PointsS.ReDim(nS);
    // Root points sit at Z = span / 2 and tip points at Z = -span / 2. The merge test relies on
    // this when it expects Z = 300 for a span of 600. Tip X steps by 5, half the root's step.
    for (int32_t i = 1; i <= nE; ++i) {
        c.PointsE[i].X = 10.0 * i;
        c.PointsE[i].Z = ecartement / 2;
    }
    for (int32_t i = 1; i <= nS; ++i) {
        c.PointsS[i].X = 5.0 * i;
        c.PointsS[i].Y = 10;
        c.PointsS[i].Z = -ecartement / 2;
    }
    return c;
}

// d1, d2 and d3 are passed unchanged to InsererFormeCPX. x0 and y0 place root point 2, the
// insertion point.
struct CasForme {
    int16_t type;
    float d1, d2, d3;
    double x0, y0;
    std::vector<std::pair<double, double>> attendus;  // inserted points, copy of the point last
};

TEST(InsertionCPX, FormesCarreesEtSortieAuPointPres) {
    // In the first case the points span X from -10 to 10 (d1 = 20), go 10 deep (d2) and start 2
    // off the point (d3). They end with (0, 0), the copy of the insertion point.
    const CasForme cas[] = {
        {TrajetLongeronCarreParLeHaut, 20, 10, 2, 0, 0,
         {{0, -2}, {-10, -2}, {-10, -12}, {10, -12}, {10, -2}, {0, -2}, {0, 0}}},
        {TrajetLongeronCarreParLeBas, 20, 10, 2, 0, 0,
         {{0, 2}, {10, 2}, {10, 12}, {-10, 12}, {-10, 2}, {0, 2}, {0, 0}}},
        {TrajetSortieEnX, 30, 8, 4, 50, 20, {{54, 16}, {84, 16}, {84, 24}, {54, 24}, {50, 20}}},
    };
    for (const CasForme& k : cas) {
        SCOPED_TRACE(k.type);
        TypeConception4X c = Conception(3, 3);
        c.PointsE[2].X = k.x0;
        c.PointsE[2].Y = k.y0;
        c.PointsE[2].Drapeaux = SelectionOutils;
        c.PointsS[1].Drapeaux = SelectionOutils;
        ASSERT_TRUE(InsererFormeCPX(c, 2, 1, k.type, k.d1, k.d2, k.d3));
        const int32_t m = static_cast<int32_t>(k.attendus.size());
        ASSERT_EQ(c.NombrePointsE, 3 + m);
        ASSERT_EQ(c.NombrePointsS, 3 + m);
        for (int32_t j = 1; j <= m; ++j) {
            EXPECT_EQ(c.PointsE[2 + j].X, k.attendus[j - 1].first) << j;
            EXPECT_EQ(c.PointsE[2 + j].Y, k.attendus[j - 1].second) << j;
        }
        const bool jonction = k.type != TrajetSortieEnX;
        // The flag values are compared as raw numbers. The ends of a spar shape get 17 and the
        // ends of an exit shape get 1. The insertion point keeps 16 for a spar and nothing for an
        // exit.
        const int16_t bout = jonction ? 17 : 1;
        EXPECT_EQ(c.PointsE[3].Drapeaux, bout);
        EXPECT_EQ(c.PointsE[2 + m - 1].Drapeaux, bout);
        EXPECT_EQ(c.PointsE[2].Drapeaux, jonction ? 16 : 0);
        // The last inserted point repeats the insertion point, so the contour comes back to where
        // it left.
        EXPECT_EQ(c.PointsE[2 + m], c.PointsE[2]);
        EXPECT_EQ(c.PointsE[3 + m].X, 30);  // the old point 3 follows
        // The tip gets the same shape at its own point, at its own Z.
        EXPECT_EQ(c.PointsS[2].X, k.attendus[0].first - k.x0 + 5);
        EXPECT_EQ(c.PointsS[2].Z, -300);
        EXPECT_EQ(c.NomFichierE, "racine-mod");
        EXPECT_EQ(c.NomFichierS, "bout-mod");
    }
}

// Circle of radius 5 centred at (100, 10) below root point 12, which sits at (100, 0). It has 31
// points on the circle plus one copy, so 20 + 32 = 52 on each side.
TEST(InsertionCPX, LongeronRondParLeBasSurLeCercle) {
    TypeConception4X c = Conception(20, 20);
    c.PointsE[12].X = 100;
    c.PointsE[12].Drapeaux = SelectionOutils | PointSynchro;
    c.PointsE[15].Drapeaux = SelectionOutils;  // a later selected point is no insertion point
    c.PointsS[4].Drapeaux = SelectionOutils;
    // The first selected point is taken, so point 15 is not the insertion point.
    const int32_t e = PremierPointSelectionneCPX(c.PointsE, c.NombrePointsE);
    const int32_t s = PremierPointSelectionneCPX(c.PointsS, c.NombrePointsS);
    ASSERT_EQ(e, 12);
    ASSERT_EQ(s, 4);
    ASSERT_TRUE(InsererFormeCPX(c, e, s, TrajetLongeronRondParLeBas, 10, 0, 5));
    ASSERT_EQ(c.NombrePointsE, 52);
    EXPECT_EQ(c.NombrePointsS, 52);
    for (int32_t j = 13; j <= 43; ++j) {
        EXPECT_NEAR(std::hypot(c.PointsE[j].X - 100, c.PointsE[j].Y - 10), 5, 1e-12) << j;
        EXPECT_EQ(c.PointsE[j].Drapeaux, j == 13 || j == 43 ? 17 : 1) << j;
    }
    EXPECT_NEAR(c.PointsE[13].X, 100, 1e-12);
    EXPECT_NEAR(c.PointsE[13].Y, 5, 1e-12);
    EXPECT_NEAR(c.PointsE[43].Y, 5, 1e-12);
    EXPECT_GT(c.PointsE[14].X, 100);  // counter-clockwise with Y up
    EXPECT_EQ(c.PointsE[12].Drapeaux, PointSynchro | JonctionSansDecalage);
    EXPECT_EQ(c.PointsE[44], c.PointsE[12]);
    EXPECT_EQ(c.PointsE[45].X, 130);  // old point 13
    EXPECT_EQ(c.PointsE[48].Drapeaux, 0);  // old point 15 lost its selection
    // The shape is the only selection.
    int selectionnes = 0;
    // Counts only the selection bit. Thirty-one means points 13 to 43: the copy at 44 is
    // unselected, and old selections, such as old point 15, were cleared.
    for (int32_t i = 1; i <= c.NombrePointsE; ++i) selectionnes += c.PointsE[i].Drapeaux & SelectionOutils;
    EXPECT_EQ(selectionnes, 31);
}

// A tip index of 0, the any-profile type, or a merge at index 0 each return false and leave the
// design exactly as copied.
TEST(InsertionCPX, SansPointDInsertionRienNeChange) {
    TypeConception4X c = Conception(5, 5);
    c.PointsE[2].Drapeaux = SelectionOutils;
    const TypeConception4X avant = c;
    EXPECT_EQ(PremierPointSelectionneCPX(c.PointsS, c.NombrePointsS), 0);
    EXPECT_FALSE(InsererFormeCPX(c, 2, 0, TrajetLongeronRondParLeBas, 10, 0, 5));
    EXPECT_FALSE(InsererFormeCPX(c, 2, 1, TrajetProfilQuelconque, 10, 0, 5));
    EXPECT_FALSE(FusionnerInsertionCPX(c, Conception(2, 2), 0, 1));
    EXPECT_EQ(c, avant);
}

// The five temporary root points go after point 40 unshifted. They take the base side's Z and only
// the selection flag, so point 3's flags are dropped. One unflagged copy of point 40 follows: 100
// + 5 + 1 = 106.
TEST(InsertionCPX, FusionDUnProfilConstruit) {
    TypeConception4X base = Conception(100, 100);
    base.PointsE[40].Drapeaux = SelectionOutils | PointArret;
    base.PointsE[70].Drapeaux = SelectionOutils;
    TypeConception4X temporaire = Conception(5, 0, 200);
    temporaire.PointsE[3].Drapeaux = PointSynchro | PointCorde;
    ASSERT_TRUE(FusionnerInsertionCPX(base, temporaire, 40, 60));
    ASSERT_EQ(base.NombrePointsE, 106);
    for (int32_t i = 41; i <= 45; ++i) {
        EXPECT_EQ(base.PointsE[i].X, temporaire.PointsE[i - 40].X) << i;  // no shift
        EXPECT_EQ(base.PointsE[i].Drapeaux, SelectionOutils) << i;
        EXPECT_EQ(base.PointsE[i].Z, 300) << i;  // the side's Z, not the temporary one's
    }
    EXPECT_EQ(base.PointsE[46].X, base.PointsE[40].X);
    EXPECT_EQ(base.PointsE[46].Drapeaux, 0);
    EXPECT_EQ(base.PointsE[40].Drapeaux, PointArret);
    EXPECT_EQ(base.PointsE[47].X, 410);  // old point 41
    EXPECT_EQ(base.PointsE[76].Drapeaux, 0);  // old point 70 lost its selection
    // An empty temporary tip adds only the copy of the insertion point.
    ASSERT_EQ(base.NombrePointsS, 101);
    EXPECT_EQ(base.PointsS[61].X, base.PointsS[60].X);
    EXPECT_EQ(base.PointsS[61].Drapeaux, 0);
    EXPECT_EQ(base.NomFichierE, "racine-mod");
    EXPECT_EQ(base.NomFichierS, "bout-mod");
}

TEST(InsertionCPX, SectionIntermediaireEtRemplacements) {
    TypeConception4X c = Conception(4, 4);
    c.PointsE[2].Drapeaux = PointSynchro;
    CalculerDimensionsProfilsCPX(c);
    // Linear blend at 150 / 600 = 1/4 of the span. Root X 10i and tip X 5i give 10i - 5i/4, root Y
    // 0 and tip Y 10 give 2.5, and Z is 0. The root's flags are kept.
    const TypeConception4X quart = SectionIntermediaireCPX(c, 150);
    ASSERT_EQ(quart.NombrePointsE, 4);
    EXPECT_EQ(quart.Ecartement, 150);
    for (int32_t i = 1; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(quart.PointsE[i].X, 10.0 * i - 5.0 * i / 4) << i;
        EXPECT_DOUBLE_EQ(quart.PointsE[i].Y, 2.5) << i;
        EXPECT_EQ(quart.PointsE[i].Z, 0);
    }
    EXPECT_EQ(quart.PointsE[2].Drapeaux, PointSynchro);
    // d = 0 is the root, d = span the tip, beyond it extrapolates.
    EXPECT_EQ(SectionIntermediaireCPX(c, 0).PointsE[3].X, 30);
    EXPECT_EQ(SectionIntermediaireCPX(c, 600).PointsE[3].X, 15);
    EXPECT_DOUBLE_EQ(SectionIntermediaireCPX(c, -600).PointsE[3].Y, -10);
    // At 1200 the blend is twice the span: 30 - 2 * 15 = 0.
    EXPECT_DOUBLE_EQ(SectionIntermediaireCPX(c, 1200).PointsE[3].X, 0);

    TypeConception4X racine = c;
    racine.Bloc.DistProfilDessousE = 20;
    // The section becomes the root: span 600 - 150 = 450, Z of ±225. The section's Y of 2.5 is
    // added to the old 20.
    ASSERT_TRUE(SectionVersEmplanture(racine, quart));
    EXPECT_EQ(racine.Ecartement, 450);
    EXPECT_EQ(racine.PointsE[1].X, quart.PointsE[1].X);
    EXPECT_EQ(racine.PointsE[1].Z, 225);
    EXPECT_EQ(racine.PointsS[1].Z, -225);
    EXPECT_FLOAT_EQ(racine.Bloc.DistProfilDessousE, 22.5f);  // the section lies 2.5 higher

    TypeConception4X saumon = c;
    // The section becomes the tip at span 150. The root keeps its X and moves to Z = 75.
    ASSERT_TRUE(SectionVersSaumon(saumon, quart));
    EXPECT_EQ(saumon.Ecartement, 150);
    EXPECT_EQ(saumon.PointsS[4].X, quart.PointsE[4].X);
    EXPECT_EQ(saumon.PointsE[4].X, c.PointsE[4].X);  // the root is kept, at the new Z
    EXPECT_EQ(saumon.PointsE[4].Z, 75);
    EXPECT_EQ(saumon.PointsS[4].Z, -75);

    // Zero span: the section is not finite. A distance a single holds may
    // give points it does not (Y = 10 d on a span of 1).
    TypeConception4X plat = Conception(3, 3, 0);
    // Span 0 gives no finite section. On a span of 1, Y = 10 * 3.4e38 exceeds a single.
    EXPECT_FALSE(SectionTenue(SectionIntermediaireCPX(plat, 10)));
    EXPECT_FALSE(SectionTenue(SectionIntermediaireCPX(Conception(3, 3, 1), 3.4e38f)));
    EXPECT_TRUE(SectionTenue(quart));
}

TEST(InsertionCPX, SectionQuiNeLaisseAucuneEnvergureRefusee) {
    TypeConception4X c = Conception(3, 3);
    CalculerDimensionsProfilsCPX(c);
    const TypeConception4X avant = c;
    // Distances at or beyond the span leave no span for a new root; distances of 0 or below leave
    // none for a new tip. Both are refused with the design untouched.
    for (float d : {600.0f, 700.0f}) {
        TypeConception4X k = c;
        EXPECT_FALSE(SectionVersEmplanture(k, SectionIntermediaireCPX(c, d))) << d;
        EXPECT_EQ(k, avant);
    }
    for (float d : {0.0f, -5.0f}) {
        TypeConception4X k = c;
        EXPECT_FALSE(SectionVersSaumon(k, SectionIntermediaireCPX(c, d))) << d;
        EXPECT_EQ(k, avant);
    }
}

}  // namespace
}  // namespace korvane
