/*
 * Tests for entering and computing the size of the 2D block. AppliquerBoiteBloc reads the text
 * typed into one of the two block boxes and either writes that one dimension or refuses the text,
 * leaving both dimensions unchanged. TexteBoiteBloc shows a dimension as whole millimetres.
 * CalculerBlocAutomatique sizes the block from the project's extent plus the margins.
 */
#include "design2d/saisie_bloc.h"

#include <gtest/gtest.h>

#include <string>

#include "core/nombres.h"

namespace korvane {
namespace {

TEST(BoitesBloc, LimitesEtRefus) {
    const struct {
        int16_t index;
        std::string texte;
        float margeOrigine, margeFil;
        bool prise;
        // Index 0 sets BlocY and index 1 sets BlocX. In the X cases the upper bound is 9999 less
        // both margins: 9999 - 10 - 5 = 9984, and 9999 - 0.25 = 9998.75.
        float attendu;  // the dimension afterwards
    } cas[] = {
        {1, "300", 0, 0, true, 300},
        {1, "1", 0, 0, false, 50},
        {1, "0", 0, 0, false, 50},
        {1, "2", 0, 0, true, 2},
        {1, "1.5", 0, 0, true, 1.5f},  // strictly above 1
        {0, "9999", 10, 5, true, 9999},
        {0, "10000", 10, 5, false, 40},
        {1, "9984", 10, 5, true, 9984},
        {1, "9985", 10, 5, false, 50},
        {1, "9984.5", 10, 5, false, 50},
        {1, "9998.75", 0.25f, 0, true, 9998.75f},  // the bound is 9998.75 as a float
        {0, "12,7", 0, 0, true, 12.7f},
        {0, "", 0, 0, false, 40},
        {0, "1-2", 0, 0, false, 40},
        {0, "-300", 0, 0, false, 40},
        {0, "1" + std::string(50, '0'), 0, 0, false, 40},
    };
    for (const auto& c : cas) {
        // A refused text shows up as the dimension keeping its starting value: 50 for X, 40 for Y.
        float blocX = 50, blocY = 40;
        EXPECT_EQ(AppliquerBoiteBloc(c.index, c.texte, c.margeOrigine, c.margeFil, blocX, blocY), c.prise) << c.texte;
        EXPECT_EQ(c.index == 0 ? blocY : blocX, c.attendu) << c.texte;
        EXPECT_EQ(c.index == 0 ? blocX : blocY, c.index == 0 ? 50 : 40) << c.texte;  // the other one stays
    }
}

TEST(BoitesBloc, MillimetresEntiersAvecUnPoint) {
    // The dimension is rounded to whole millimetres, so no separator appears even with a comma.
    // The separator is put back afterwards for the tests that follow.
    DefinirSeparateurDecimal(",");
    EXPECT_EQ(TexteBoiteBloc(12.7f), "13");
    EXPECT_EQ(TexteBoiteBloc(133.6f), "134");
    EXPECT_EQ(TexteBoiteBloc(9999), "9999");
    DefinirSeparateurDecimal(".");
}

TEST(BlocAutomatique, EtendueDuProjetPlusLesMargesAuMoinsDixMillimetres) {
    const struct {
        Encombrement2D projet;
        float marges;
        float blocX, blocY;
    } cas[] = {
        {{20, 23, -5, 35}, 5, 13, 50},
        {{20, 23, -5, 35}, 0, 10, 40},
        {{0, 123.6f, 0, 2}, 5, 133.6f, 12},
        {{7, 7, 3, 3}, 2, 10, 10},  // one point
    };
    // Each dimension is the extent plus twice the margin, raised to at least 10. For example, X
    // spans 20..23, so 3 + 2 * 5 = 13, while 3 + 0 = 3 is raised to 10.
    for (const auto& c : cas) {
        float blocX = 0, blocY = 0;
        CalculerBlocAutomatique(c.projet, c.marges, c.marges, blocX, blocY);
        EXPECT_EQ(blocX, c.blocX);
        EXPECT_EQ(blocY, c.blocY);
    }
}

}  // namespace
}  // namespace korvane
