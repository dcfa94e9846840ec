// The move record of one 4-axis segment, byte for byte, and its refusals.

#include <gtest/gtest.h>

#include <array>

#include "core/octets.h"
#include "cut4x/salve_d4x.h"

namespace korvane {
namespace {

// 10 kHz and slope 3: row 1 of the speed codes, K = 4096.
TypeMachine Machine(int32_t frequence = 10000, uint8_t pente = 3) {
    TypeMachine m;
    m.FrequenceInterpolateur = frequence;
    m.PenteAcceleration = pente;
    return m;
}

int32_t Long(const TypeMouvement& m, int octet) {
    const auto& p = m.Paquet;
    return OctetsEnLong(p[octet], p[octet + 1], p[octet + 2], p[octet + 3]);
}

TEST(CalculerSalve, SegmentSansRampeOctetParOctet) {
    const TypeMouvement m = CalculerSalve(Machine(), 4, 4, 4, 0.25f, 100, -50, 120, -60, 0);
    std::array<uint8_t, 31> attendu{};
    const uint8_t debut[] = {21, 196, 9, 0, 0, 200, 0, 0, 0, 100, 0, 0, 0, 240, 0, 0, 0, 120};
    std::copy(std::begin(debut), std::end(debut), attendu.begin());
    EXPECT_EQ(m.Paquet, attendu);
    EXPECT_EQ(m.Duree, 0.25f);
    EXPECT_EQ(m.Resultat, 1);
}

TEST(CalculerSalve, SegmentAvecRampeOctetParOctet) {
    const TypeMouvement m = CalculerSalve(Machine(), 8, 20, 8, 0.5f, 1000, 0, 1100, 0, 0);
    std::array<uint8_t, 31> attendu{};
    const uint8_t debut[] = {63, 0x88, 0x13, 0, 0, 0xD0, 7, 0, 0, 0, 0, 0, 0, 0x98, 8};
    std::copy(std::begin(debut), std::end(debut), attendu.begin());
    attendu[25] = attendu[26] = 101;
    attendu[27] = 25;
    attendu[28] = 18;
    EXPECT_EQ(m.Paquet, attendu);
    EXPECT_NEAR(m.Duree, 0.53166, 0.000005);
    EXPECT_EQ(m.Duree, 0.5316583514f);
    EXPECT_EQ(m.Resultat, 1);
}

TEST(CalculerSalve, CasLimites) {
    struct Cas {
        const char* nom;
        TypeMachine machine;
        float vDebut, v, vFin, duree;
        std::array<int32_t, 5> pas;
        int16_t resultat;
        uint8_t drapeaux;
        int32_t ticks;
        int32_t deceleration;  // bytes 27..30
        float duree_s;         // < 0: not checked
    };
    const Cas cas[] = {
        // A zero move is one tick whatever the speeds, before the speed test.
        {"mouvement nul", Machine(), 0, 0, 0, 0.5f, {0, 0, 0, 0, 0}, 1, 0, 1, 0, 0},
        // The frequency and the slope are refused even for a zero move.
        {"25 kHz", Machine(25000), 4, 4, 4, 0.5f, {0, 0, 0, 0, 0}, 100, 0, 0, 0, 0},
        {"pente 16", Machine(10000, 16), 4, 4, 4, 0.5f, {0, 0, 0, 0, 0}, 101, 0, 0, 0, 0},
        {"vitesse de depart nulle", Machine(), 0, 4, 4, 0.5f, {10, 0, 0, 0, 0}, 102, 0, 0, 0, 0},
        {"vitesse sous le seuil", Machine(), 4, 4, 0.0000099f, 0.5f, {10, 0, 0, 0, 0}, 102, 0, 0, 0, 0},
        {"vitesse au seuil", Machine(), 0.00001f, 0.00001f, 0.00001f, 0.5f, {10, 0, 0, 0, 0}, 1, 0x1F, 5000, 0, 0.5f},
        // The product is rounded up: 0.0001 s is one tick, a 32-bit 0.3 s is 3001.
        {"un dixieme de tick", Machine(), 4, 4, 4, 0.0001f, {-1, 0, 0, 0, 0}, 1, 0x1E, 1, 0, 0.0001f},
        {"0,3 s en 32 bits", Machine(), 4, 4, 4, 0.3f, {0, 0, 0, 0, -1}, 1, 0x0F, 3001, 0, 0.3001f},
        // Accelerating only: the end code is 255, the deceleration starts at the
        // end and adds no time; the climb from code 101 does.
        {"acceleration seule", Machine(), 8, 20, 20, 2, {1000, 0, 0, 0, 0}, 1, 0x3F, 20000, 20000, 2.015829086f},
        // Too short for both ramps (a 32-bit 0.05 s is 501 ticks): the climb
        // stops at code 218, where they fill the segment; the cruise counts 0.
        {"segment court", Machine(), 8, 20, 8, 0.05f, {100, 0, 0, 0, 0}, 1, 0x3F, 501, 248, 0.0798719972f},
        // The climb fills the segment before it reaches the end code (203): the
        // deceleration never runs and takes no time (not a negative one).
        {"deceleration jamais atteinte", Machine(), 2, 20, 16, 0.01f, {100, 0, 0, 0, 0}, 1, 0x3F, 100, 100,
         0.0341333337f},
        // The ramp codes come from the speeds in double precision: 2.8 / 1.5
        // taken as a 32-bit ratio would pick code 135 instead of 136.
        {"rapport des vitesses en double", Machine(), 1.5f, 2.8f, 1.5f, 1, {100, 0, 0, 0, 0}, 1, 0x3F, 10000, 9689,
         1.01893866f},
        // Slope 15 climbs 154 codes at 2^24 each: the ramp time is counted, not
        // refused for a product beyond 32 bits.
        {"pente 15, longues rampes", Machine(10000, 15), 8, 20, 8, 400, {1000, 0, 0, 0, 0}, 1, 0x3F, 4000000,
         2495288, 529.672729f},
        // Coming down from a high cruise to almost nothing outlasts a short segment.
        {"deceleration trop longue", Machine(), 20, 20, 0.1f, 0.01f, {100, 0, 0, 0, 0}, 103, 0x3F, 100, 0, -1},
        // Counts that do not fit the record.
        {"pas doubles trop grands", Machine(), 4, 4, 4, 0.5f, {0, 0, 0x40000000, 0, 0}, -400, 0x1F, 5000, 0, -1},
        {"trop de ticks", Machine(50000), 4, 4, 4, 1e6f, {1, 0, 0, 0, 0}, -400, 0x1F, 0, 0, -1},
    };
    for (const Cas& c : cas) {
        const TypeMouvement m = CalculerSalve(c.machine, c.vDebut, c.v, c.vFin, c.duree, c.pas[0], c.pas[1],
                                              c.pas[2], c.pas[3], c.pas[4]);
        EXPECT_EQ(m.Resultat, c.resultat) << c.nom;
        EXPECT_EQ(m.Paquet[0], c.drapeaux) << c.nom;
        EXPECT_EQ(Long(m, 1), c.ticks) << c.nom;
        EXPECT_EQ(Long(m, 27), c.deceleration) << c.nom;
        if (c.duree_s >= 0) {
            EXPECT_FLOAT_EQ(m.Duree, c.duree_s) << c.nom;
        }
    }
}

}  // namespace
}  // namespace korvane
