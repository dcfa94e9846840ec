/*
 * Tests byte packing, base conversion and rounding up. OctetsEnLong builds a 32-bit value from
 * four bytes, lowest first, and Octet0 to Octet3 split it back, so each packing case checks both
 * directions. The conversion functions return an empty optional on an unknown digit, on a value
 * past 32 bits or on a base below 2.
 */
#include <gtest/gtest.h>

#include "core/octets.h"

namespace korvane {

TEST(Octets, EmballageOctetDePoidsFaibleEnPremier) {
    EXPECT_EQ(OctetsEnLong(0x10, 0x27, 0x00, 0x00), 10000);
    EXPECT_EQ(OctetsEnLong(0xFF, 0xFF, 0xFF, 0x7F), 2147483647);
    struct Cas { int32_t v; uint8_t b[4]; };
    for (auto c : {Cas{258, {2, 1, 0, 0}}, Cas{16777216, {0, 0, 0, 1}}, Cas{-1, {255, 255, 255, 255}},
                   Cas{123456789, {0x15, 0xCD, 0x5B, 0x07}}}) {
        EXPECT_EQ(Octet0(c.v), c.b[0]);
        EXPECT_EQ(Octet1(c.v), c.b[1]);
        EXPECT_EQ(Octet2(c.v), c.b[2]);
        EXPECT_EQ(Octet3(c.v), c.b[3]);
        EXPECT_EQ(OctetsEnLong(c.b[0], c.b[1], c.b[2], c.b[3]), c.v);
    }
}

TEST(Octets, Bases) {
    struct Cas { const char* valeur; int32_t de, vers; const char* attendu; };
    // Base-60 digits are written as decimal numbers joined by dots, so 100 is 1.40 and 3600 is
    // 1.0.0. Digits are not checked against the base: '19' read in base 2 gives 1 x 2 + 9 = 11.
    for (auto c : {Cas{"01000001", 2, 10, "65"}, Cas{"10000001", 2, 10, "129"}, Cas{"255", 10, 16, "FF"},
                   Cas{"100", 10, 60, "1.40"}, Cas{"5", 10, 2, "101"}, Cas{"ff", 16, 10, "255"},
                   Cas{"1.40", 60, 10, "100"}, Cas{"19", 2, 10, "11"}, Cas{"0", 10, 2, "0"},
                   Cas{"3600", 10, 60, "1.0.0"}}) {
        EXPECT_EQ(ConvertirBase(c.valeur, c.de, c.vers).value_or("erreur"), c.attendu) << c.valeur;
    }
    EXPECT_EQ(CaractereEnChiffre("40"), 40);
    EXPECT_FALSE(CaractereEnChiffre("?").has_value());
    EXPECT_FALSE(BaseEnEntier("10000000000000000000000000000000", 2).has_value());  // 2^31
    EXPECT_EQ(BaseEnEntier("1111111111111111111111111111111", 2), 2147483647);
    // Leading zeros add nothing, however many there are.
    EXPECT_EQ(BaseEnEntier(std::string(60, '0') + "101", 2), 5);
    EXPECT_EQ(BaseEnEntier("0.0.0.0.0.0.0.0.0.0.1.40", 60), 100);
    EXPECT_FALSE(BaseEnEntier("2147483647.0.0.0.0.0.0", 60).has_value());  // far past 32 bits
    // A base below 2 is refused instead of looping or dividing by zero.
    for (int32_t base : {1, 0, -2}) EXPECT_FALSE(ConvertirBase("5", 10, base).has_value()) << base;
}

TEST(Octets, ArrondiSuperieur) {
    // Rounds up to the next integer. -0.5 gives 0.0, which compares equal whether or not the
    // result keeps its sign.
    for (auto [x, r] : {std::pair{2.1, 3.0}, {2.0, 2.0}, {-2.1, -2.0}, {0.0001, 1.0}, {0.0, 0.0}, {-0.5, 0.0}})
        EXPECT_EQ(ArrondiSuperieur(x), r) << x;
}

}  // namespace korvane
