// The editing tools on the selected points, without the window: mirror,
// stretch, rotation, move, reversal, deletion, mid-points and the measure.

#include <gtest/gtest.h>

#include <cmath>

#include "core/nombres.h"
#include "design4x/transformations_cpx.h"
#include "outils_aide.h"
#include "messages/messages.h"

using namespace korvane;
using namespace korvane::test;

namespace {
constexpr int16_t S = SelectionOutils;
}  // namespace

TEST(TransformationsCPX, SymetrieDansLaBoiteDeChaqueCote) {
    // Left to right: root X 10, 20, 50 become 50, 40, 10; the tip flips in its own box.
    TypeConception4X c = Design({{10, 1, S}, {20, 2, S}, {30, 3, 0}, {50, 4, S}}, {{0, 0, S}, {4, 9, S}, {7, 7, 0}});
    SymetrieSelection(c, 1);
    EXPECT_EQ(Racine(c), (Cote{{50, 1, S}, {40, 2, S}, {30, 3, 0}, {10, 4, S}}));
    EXPECT_EQ(Saumon(c), (Cote{{4, 0, S}, {0, 9, S}, {7, 7, 0}}));
    // Upside down: Y within the box of each side; a side without selection stays.
    c = Design({{1, -2, S}, {2, 6, S}, {3, 5, S}, {4, 100, 0}}, {{0, 3, 0}, {1, 4, 0}});
    SymetrieSelection(c, 0);
    EXPECT_EQ(Racine(c), (Cote{{1, 6, S}, {2, -2, S}, {3, -1, S}, {4, 100, 0}}));
    EXPECT_EQ(Saumon(c), (Cote{{0, 3, 0}, {1, 4, 0}}));
    EXPECT_FALSE(AucunPointSelectionne(Design({{0, 0, 0}}, {{0, 0, S}})));
    EXPECT_TRUE(AucunPointSelectionne(Design({{0, 0, 2}}, {{0, 0, 4}})));
}

TEST(TransformationsCPX, EtirementDesDeuxCotes) {
    // X by 200 %: root 10..30 about 20, tip 100..110 about 105; unselected points stay.
    TypeConception4X c = Design({{10, 1, S}, {20, 2, S}, {30, 3, S}, {70, 4, 0}}, {{100, 0, S}, {110, 5, S}, {0, 0, 0}});
    EXPECT_TRUE(EtirerSelection(c, 0, 200));
    EXPECT_EQ(Racine(c), (Cote{{0, 1, S}, {20, 2, S}, {40, 3, S}, {70, 4, 0}}));
    EXPECT_EQ(Saumon(c), (Cote{{95, 0, S}, {115, 5, S}, {0, 0, 0}}));
    // Y by 50: only Y changes, about the middle of the box.
    EXPECT_TRUE(EtirerSelection(c, 1, 50));
    EXPECT_EQ(Racine(c), (Cote{{0, 1.5, S}, {20, 2, S}, {40, 2.5, S}, {70, 4, 0}}));
    // The centre is taken in single precision: (0.1 + 0.3) / 2 as floats.
    c = Design({{0.1, 0, S}, {0.3, 0, S}}, {});
    EtirerSelection(c, 0, 0);
    const double centre = (0.1f + 0.3f) / 2.0f;
    EXPECT_EQ(c.PointsE[1].X, centre);
    EXPECT_EQ(c.PointsE[2].X, centre);
    // Nothing selected: nothing moves.
    TypeConception4X vide = Design(Ligne(3), Ligne(3));
    const TypeConception4X avant = vide;
    EXPECT_FALSE(EtirerSelection(vide, 0, 300));
    EXPECT_FALSE(TournerSelection(vide, 45));
    EXPECT_EQ(vide, avant);
}

TEST(TransformationsCPX, RotationAutourDuCentreDeLaBoite) {
    // Centre (0, 0): (1, 0) goes to (0, 1) and (-1, 0) to (0, -1); the tip turns about (11, 0).
    TypeConception4X c = Design({{1, 0, S}, {-1, 0, S}, {5, 5, 0}}, {{10, 0, S}, {12, 0, S}});
    EXPECT_TRUE(TournerSelection(c, 90));
    EXPECT_NEAR(c.PointsE[1].X, 0, 1e-6);
    EXPECT_NEAR(c.PointsE[1].Y, 1, 1e-12);
    EXPECT_NEAR(c.PointsE[2].X, 0, 1e-6);
    EXPECT_NEAR(c.PointsE[2].Y, -1, 1e-12);
    EXPECT_EQ(c.PointsE[3].X, 5);
    EXPECT_NEAR(c.PointsS[1].X, 11, 1e-6);
    EXPECT_NEAR(c.PointsS[1].Y, -1, 1e-12);
    // Y' comes from the X before the turn: a half turn of (3, 4) about (0, 0)
    // with (-3, -4) gives their exchange, not a mix of old and new values.
    c = Design({{3, 4, S}, {-3, -4, S}}, {});
    TournerSelection(c, 180);
    EXPECT_NEAR(c.PointsE[1].X, -3, 1e-5);
    EXPECT_NEAR(c.PointsE[1].Y, -4, 1e-5);
    // The angle and the coordinates are rounded to single precision first.
    c = Design({{0.1, 0, S}, {-0.1, 0, S}}, {});
    TournerSelection(c, 0);
    EXPECT_EQ(c.PointsE[1].X, static_cast<double>(0.1f));
}

TEST(TransformationsCPX, DeplacementDesDeuxCotes) {
    TypeConception4X c = Design({{1, 1, S}, {2, 2, 0}}, {{3, 3, S | PointCorde}, {4, 4, S}});
    DeplacerSelection(c, 1, -5);
    EXPECT_EQ(Racine(c), (Cote{{1, -4, S}, {2, 2, 0}}));
    EXPECT_EQ(Saumon(c), (Cote{{3, -2, S | PointCorde}, {4, -1, S}}));
    DeplacerSelection(c, 0, 2.5f);
    EXPECT_EQ(Racine(c), (Cote{{3.5, -4, S}, {2, 2, 0}}));
}

TEST(TransformationsCPX, InversionDesSuitesSelectionnees) {
    // Root 3, 4, 5 and 8, 9 selected: 1, 2, 5, 4, 3, 6, 7, 9, 8, 10; the tip's
    // last two points are exchanged (a run ending at the last point closes).
    TypeConception4X c = Design(Ligne(10, {3, 4, 5, 8, 9}), Ligne(4, {3, 4}));
    c.PointsE[4].Drapeaux = S | PointArret;
    c.PointsE[4].Z = 7;
    InverserSelection(c);
    std::vector<double> ordre;
    for (int i = 1; i <= 10; ++i) ordre.push_back(c.PointsE[i].X);
    EXPECT_EQ(ordre, (std::vector<double>{1, 2, 5, 4, 3, 6, 7, 9, 8, 10}));
    EXPECT_EQ(c.PointsE[4].Drapeaux, S | PointArret);  // whole records
    EXPECT_EQ(c.PointsE[4].Z, 7);
    EXPECT_EQ(c.NombrePointsE, 10);
    EXPECT_EQ(c.PointsS[3].X, 4);
    EXPECT_EQ(c.PointsS[4].X, 3);
    // Points 1 and n selected are two runs, never one across the end.
    c = Design(Ligne(4, {1, 4}), {});
    InverserSelection(c);
    EXPECT_EQ(Racine(c), Ligne(4, {1, 4}));
}

TEST(TransformationsCPX, SuppressionGardeDeuxPointsNonSelectionnesDeChaqueCote) {
    struct Cas {
        Cote racine, saumon;
        bool possible;
    };
    const Cas cas[] = {
        {Ligne(5, {1, 2, 3, 4}), Ligne(3), false},  // one unselected root point left
        {Ligne(5, {1, 2, 3}), Ligne(3), true},
        {Ligne(5, {1}), Ligne(3, {2, 3}), false},   // the tip refuses
        {Ligne(5), Ligne(2), true},
    };
    for (const Cas& k : cas) EXPECT_EQ(SuppressionPossible(Design(k.racine, k.saumon)), k.possible);

    // Runs removed completely; the two sides end with different counts.
    TypeConception4X c = Design(Ligne(5, {2, 3, 5}), Ligne(4, {1}));
    SupprimerSelection(c);
    EXPECT_EQ(Racine(c), (Cote{{1, 0, 0}, {4, 0, 0}}));
    EXPECT_EQ(Saumon(c), (Cote{{2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
    EXPECT_EQ(c.PointsE.Count(), 2);
}

TEST(TransformationsCPX, PointsMilieuxEntreLesPointsSelectionnesConsecutifs) {
    // Points 2, 3 and 4 selected: one mid-point in each pair; the marks 16 and
    // 32 only when both neighbours carry them; Z and speeds from the point after.
    Cote r = {{0, 0, 0},
              {10, 0, S | JonctionSansDecalage | PointCorde},
              {20, 10, S | JonctionSansDecalage | PointArret},
              {30, 10, S | JonctionSansDecalage | PointCorde},
              {40, 0, S}};
    r[4].drapeaux = 0;
    TypeConception4X c = Design(r, Ligne(3, {1, 2, 3}));
    c.PointsE[3].Z = 50;
    c.PointsE[3].Vitesse = 3;
    c.PointsE[4].Z = 60;
    InsererPointsMilieux(c);
    ASSERT_EQ(c.NombrePointsE, 7);
    EXPECT_EQ(Racine(c)[2], (Pt{15, 5, S | JonctionSansDecalage}));
    EXPECT_EQ(Racine(c)[4], (Pt{25, 10, S | JonctionSansDecalage}));
    EXPECT_EQ(c.PointsE[3].Z, 50);
    EXPECT_EQ(c.PointsE[3].Vitesse, 3);
    EXPECT_EQ(c.PointsE[5].Z, 60);
    EXPECT_EQ(Racine(c)[6], (Pt{40, 0, 0}));
    // A whole selected tip of 3 points gets 2 (the new points are not examined).
    EXPECT_EQ(Saumon(c), (Cote{{1, 0, S}, {1.5, 0, S}, {2, 0, S}, {2.5, 0, S}, {3, 0, S}}));
}

TEST(TransformationsCPX, TexteDeLaMesure) {
    TraduireMessages({});
    DefinirSeparateurDecimal(",");
    struct Cas {
        Cote racine, saumon;
        std::string texte;
    };
    const Cas cas[] = {
        // One root and one tip point at the same X and Y: the span, in the user's form.
        {{{5, 5, S}, {0, 0, 0}}, {{5, 5, S}}, Messages[77] + "250,0mm"},
        {{{0, 0, S}, {3, 4, S}}, {{0, 0, 0}}, Messages[78] + "5.0mm"},
        {{{0, 0, 0}}, {{0, 0, S}, {0, 1.5, S}}, Messages[79] + "1.5mm"},
        {{{0, 0, S}, {3, 4, S}}, {{0, 0, S}, {6, 8, S}}, Messages[78] + "5.0mm - " + Messages[79] + "10.0mm"},
        {{{0, 0, S}}, {{0, 0, 0}}, ""},
    };
    for (const Cas& k : cas) EXPECT_EQ(TexteMesureSelection(Design(k.racine, k.saumon, 250), SelectionOutils), k.texte);
    DefinirSeparateurDecimal(".");
}
