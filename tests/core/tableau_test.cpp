/*
 * Checks the lower-bounded array's bounds and resizing, then the rounding conversions: half to
 * even, a range-checked variant, floor and truncation.
 */
#include <gtest/gtest.h>

#include "core/arrondi.h"
#include "core/tableau.h"

namespace korvane {

TEST(Tableau, BornesEtReDim) {
    Tableau<int, 1> t;
    EXPECT_EQ(t.UBound(), 0);
    t.ReDim(3);
    t[1] = 10;
    t[3] = 30;
    EXPECT_EQ(t.LBound(), 1);
    EXPECT_EQ(t.UBound(), 3);
    t.ReDimPreserve(4);
    EXPECT_EQ(t[1], 10);
    EXPECT_EQ(t[3], 30);
    EXPECT_EQ(t[4], 0);
    t.ReDim(2);
    EXPECT_EQ(t[1], 0);

    // Lower and upper bound both 0 still hold one element.
    Tableau<int, 0> z(0);
    EXPECT_EQ(z.Count(), 1);
}

TEST(Arrondi, DemiAuPairPourLesEntiers) {
    struct Cas { double x; int attendu; };
    for (auto c : {Cas{0.5, 0}, Cas{1.5, 2}, Cas{2.5, 2}, Cas{-0.5, 0}, Cas{-1.5, -2}, Cas{22.5, 22},
                   Cas{23.5, 24}, Cas{2.4999, 2}}) {
        EXPECT_EQ(CInt(c.x), c.attendu) << c.x;
        EXPECT_EQ(CLng(c.x), c.attendu) << c.x;
    }
    // 32767.5 rounds to 32768, past the 16-bit range, so there is no value.
    EXPECT_FALSE(CIntOpt(32767.5).has_value());
    EXPECT_TRUE(CIntOpt(32766.5).has_value());
    EXPECT_EQ(Int(-2.1), -3.0);
    EXPECT_EQ(Fix(-2.9), -2.0);
}

}  // namespace korvane
