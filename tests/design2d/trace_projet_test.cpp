/*
 * Checks the project drawing's helpers: the bounding box of the selected sequences and its widened
 * box, the dimension label with the user's decimal separator, and the end point of the direction
 * mark.
 */
#include <gtest/gtest.h>

#include "design2d/aides_2d.h"
#include "design2d/trace_projet.h"
#include "messages/messages.h"

namespace korvane {
namespace {

using test::Seq;

TEST(BoiteSelection, UnionDesSequencesChoisiesElargieADixMillimetres) {
    Tableau<TypeSequence, 1> s(3);
    s[1] = Seq({{0, 0}, {200, 100}});
    s[2] = Seq({{10, 20}, {12, 50}}, true);
    s[3] = Seq({{13, 35}, {14, 40}}, true);
    BoiteSelection2D b;
    // The box is the union of sequences 2 and 3 only, x 10..14 and y 20..50; the unselected
    // sequence 1 is ignored.
    ASSERT_TRUE(CalculerBoiteSelection(s, 3, b));
    EXPECT_EQ(b.Xmin, 10);
    EXPECT_EQ(b.Xmax, 14);
    EXPECT_EQ(b.Ymin, 20);
    EXPECT_EQ(b.Ymax, 50);
    EXPECT_EQ(b.Largeur, 4);
    EXPECT_EQ(b.Hauteur, 30);
    // 4 mm wide: 10 mm about its middle; 30 mm high: unchanged.
    EXPECT_EQ(b.BXmin, 7);
    EXPECT_EQ(b.BXmax, 17);
    EXPECT_EQ(b.BYmin, 20);
    EXPECT_EQ(b.BYmax, 50);

    s[2].Selection = s[3].Selection = 0;
    // With nothing selected there is no box.
    EXPECT_FALSE(CalculerBoiteSelection(s, 3, b));
}

TEST(BoiteSelection, EtiquetteAvecLeSeparateurDeLUtilisateur) {
    TraduireTextes2D();
    DefinirSeparateurDecimal(",");
    EXPECT_EQ(TexteDimensionSelection(125, 40.5f), "Sélection : 125,0 mm x 40,5 mm");
    EXPECT_EQ(TexteDimensionSelection(4, 30), "Sélection : 4,0 mm x 30,0 mm");
    // The separator is set back so later tests see the default.
    DefinirSeparateurDecimal(".");
}

TEST(MarqueSens, DixPixelsDansLaDirectionDuSecondPoint) {
    double x, y;
    // Direction (3, 4) has length 5, so going 10 along it adds (6, 8) to (1, 1).
    FinMarqueSens(1, 1, 4, 5, 10, x, y);  // a 3-4-5 direction
    EXPECT_DOUBLE_EQ(x, 7);
    EXPECT_DOUBLE_EQ(y, 9);
}

}  // namespace
}  // namespace korvane
