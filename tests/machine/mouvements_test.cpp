// The speed-code table and the move record: the board's ramp codes, the
// duration in ticks and seconds, and the failures that must never reach the board.

#include <gtest/gtest.h>

#include "core/octets.h"
#include "machine/codes_vitesse.h"
#include "machine/etat.h"
#include "machine/mouvements.h"

namespace korvane {
namespace {

TEST(TableCodesVitesse, ValeursDeReference) {
    struct Cas {
        int i, j;
        float t;
    };
    const Cas cas[] = {{3, 255, 200},  {4, 0, 65535},  {1, 255, 600},  {2, 255, 300}, {5, 255, 120},
                       {1, 0, 65535},  {5, 0, 65535},  {1, 1, 46008},  {1, 2, 35447}, {1, 10, 12497},
                       {1, 50, 2949},  {1, 100, 1509}, {1, 200, 763},  {1, 254, 602}, {5, 1, 20886},
                       {5, 10, 2929},  {5, 100, 305},  {2, 63, 1198}};
    for (const auto& c : cas) EXPECT_EQ(TableCodesVitesse(c.i, c.j), c.t) << c.i << ", " << c.j;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 255; ++j) EXPECT_LE(TableCodesVitesse(i, j), TableCodesVitesse(i, j - 1));
}

// 1 mm per turn and 100 steps per turn on every axis: 100 steps = 1 mm.
struct MouvementTest : ::testing::Test {
    MouvementTest() {
        ReinitialiserEtatMachine();
        MachineCourante.FrequenceInterpolateur = 20000;
        MachineCourante.PenteAcceleration = 5;
        MachineCourante.MmParTourX1 = MachineCourante.MmParTourY1 = 1;
        MachineCourante.MmParTourX2 = MachineCourante.MmParTourY2 = 1;
        MachineCourante.MicroPasParTour = {100, 100, 100, 100, 0};
    }
    ~MouvementTest() override { ReinitialiserEtatMachine(); }

    static int32_t Long(const TypeMouvement& m, int octet) {
        const auto& p = m.Paquet;
        return OctetsEnLong(p[octet], p[octet + 1], p[octet + 2], p[octet + 3]);
    }
    static TypeMouvement Calculer(float vDebut, float v, float vFin, int32_t dX1, int32_t dY1, int32_t dX2,
                                  int32_t dY2) {
        TypeMouvement m;
        m.Paquet.fill(0xEE);  // whatever a previous record left
        m.Duree = 99;
        CalculerMouvement(m, vDebut, v, vFin, dX1, dY1, dX2, dY2);
        return m;
    }
    // The packet expected for two carriages moving dX steps along X.
    static std::array<uint8_t, 31> Paquet(uint8_t drapeaux, int32_t ticks, int32_t dX, uint8_t debut, uint8_t fin,
                                          int32_t deceleration) {
        std::array<uint8_t, 31> p{};
        const auto ecrire = [&](int o, int32_t v) {
            p[o] = Octet0(v), p[o + 1] = Octet1(v), p[o + 2] = Octet2(v), p[o + 3] = Octet3(v);
        };
        p[0] = drapeaux;
        ecrire(1, ticks);
        ecrire(5, 2 * dX);
        ecrire(13, 2 * dX);
        p[25] = debut;
        p[26] = fin;
        ecrire(27, deceleration);
        return p;
    }
};

TEST_F(MouvementTest, RampeCompleteOctetParOctet) {
    const TypeMouvement m = Calculer(5, 20, 5, 10000, 0, 10000, 0);
    EXPECT_EQ(m.Resultat, 1);
    EXPECT_EQ(m.Paquet, Paquet(0x2F, 100000, 10000, 63, 63, 96733));
    EXPECT_EQ(m.Duree, 5.197494983673096f);
}

TEST_F(MouvementTest, MouvementCourtArreteLaRampe) {
    const TypeMouvement m = Calculer(5, 20, 5, 500, 0, 500, 0);
    EXPECT_EQ(m.Resultat, 1);
    EXPECT_EQ(m.Paquet, Paquet(0x2F, 5000, 500, 63, 63, 2478));
    EXPECT_EQ(m.Duree, 0.442368f);  // the ramps alone: the cruise would be negative
}

TEST_F(MouvementTest, SansRampeEtSensDesAxes) {
    // Three equal speeds: no ramp; the duration is the longer carriage path.
    TypeMouvement m = Calculer(5, 5, 5, 1000, 0, 0, 0);
    EXPECT_EQ(m.Resultat, 1);
    EXPECT_EQ(m.Paquet[0], 0x0F);
    EXPECT_EQ(Long(m, 1), 40000);  // 10 mm at 5 mm/s, 20 kHz
    EXPECT_EQ(Long(m, 5), 2000);
    EXPECT_EQ(m.Paquet[25] | m.Paquet[26] | Long(m, 27) | Long(m, 21), 0);
    EXPECT_EQ(m.Duree, 2.0f);

    m = Calculer(5, 5, 5, -100, 0, 0, 0);
    EXPECT_EQ(m.Paquet[0], 0x0E);  // X1 backwards, the zero counts forwards
    EXPECT_EQ(Long(m, 5), 200);

    m = Calculer(5, 5, 5, 300, -400, -30, 40);  // side 1: 5 mm; side 2: 0.5 mm
    EXPECT_EQ(m.Paquet[0], 0x09);
    EXPECT_EQ(Long(m, 1), 20000);
    EXPECT_EQ(Long(m, 5), 600);
    EXPECT_EQ(Long(m, 9), 800);
    EXPECT_EQ(Long(m, 13), 60);
    EXPECT_EQ(Long(m, 17), 80);

    // A cruise below the start and end speeds has no ramp either.
    m = Calculer(10, 5, 10, 1000, 0, 0, 0);
    EXPECT_EQ(m.Paquet[0] & 0x20, 0);
}

TEST_F(MouvementTest, ADistanceEgaleLeCodeLePlusBasGagne) {
    MachineCourante.FrequenceInterpolateur = 50000;
    // Start ratio 2: target 240, halfway between T(5, 127) = 241 and T(5, 128) = 239.
    // End ratio 1.125: target 135 = T(5, 226) = T(5, 227).
    ASSERT_EQ(TableCodesVitesse(5, 226), TableCodesVitesse(5, 227));
    const TypeMouvement m = Calculer(4.5f, 9, 8, 10000, 0, 0, 0);
    EXPECT_EQ(m.Paquet[25], 127);
    EXPECT_EQ(m.Paquet[26], 226);
}

TEST_F(MouvementTest, MouvementNulAvantLeTestDesVitesses) {
    const TypeMouvement m = Calculer(0, 0, 0, 0, 0, 0, 0);
    std::array<uint8_t, 31> attendu{};
    attendu[1] = 1;
    EXPECT_EQ(m.Paquet, attendu);
    EXPECT_EQ(m.Duree, 0);
    EXPECT_EQ(m.Resultat, 1);
}

TEST_F(MouvementTest, CodesDErreur) {
    struct Cas {
        const char* nom;
        int32_t frequence;
        uint8_t pente;
        int16_t microPas;
        float vDebut;
        int16_t resultat;
    };
    const Cas cas[] = {
        {"frequence 25000", 25000, 5, 100, 5, 100},
        {"frequence 0", 0, 5, 100, 5, 100},
        {"pente 16", 20000, 16, 100, 5, 101},
        {"vitesse nulle", 20000, 5, 100, 0.000009f, 102},
        {"vitesse negative presque nulle", 20000, 5, 100, -0.000001f, 102},
        {"MicroPasParTour 0", 20000, 5, 0, 5, -400},
    };
    for (const auto& c : cas) {
        MachineCourante.FrequenceInterpolateur = c.frequence;
        MachineCourante.PenteAcceleration = c.pente;
        MachineCourante.MicroPasParTour[AxeY2] = c.microPas;  // an axis that does not move
        const TypeMouvement m = Calculer(c.vDebut, 20, 5, 500, 0, 500, 0);
        EXPECT_EQ(m.Resultat, c.resultat) << c.nom;
        EXPECT_EQ(m.Paquet, (std::array<uint8_t, 31>{})) << c.nom;
        EXPECT_EQ(m.Duree, 0) << c.nom;
    }
}

TEST_F(MouvementTest, UneVitesseNegativeEstUnEchecDeCalcul) {
    // 100 mm at -5 mm/s would give -400000 ticks, bytes 80 E5 F9 FF: a record
    // the board would take for a valid move.
    struct Cas {
        float vDebut, v, vFin;
    };
    for (const Cas c : {Cas{-5, -5, -5}, Cas{5, -5, 5}, Cas{-5, 20, 5}, Cas{5, 20, -5}}) {
        const TypeMouvement m = Calculer(c.vDebut, c.v, c.vFin, 10000, 0, 10000, 0);
        EXPECT_EQ(m.Resultat, ErreurMouvementCalcul) << c.vDebut << " " << c.v << " " << c.vFin;
        EXPECT_FALSE(MouvementValide(m));
        EXPECT_EQ(m.Paquet, (std::array<uint8_t, 31>{}));
        EXPECT_EQ(m.Duree, 0);
    }
}

TEST_F(MouvementTest, DepassementsSur32Bits) {
    // Slope 15: a ramp of 192 codes times K = 2^24 leaves 32 bits.
    MachineCourante.PenteAcceleration = 15;
    TypeMouvement m = Calculer(5, 20, 5, 1000000, 0, 0, 0);
    EXPECT_EQ(m.Resultat, -400);
    EXPECT_EQ(m.Duree, 0);
    EXPECT_EQ(Long(m, 1), 10000000);  // what was written before the failure stays
    // One step less of slope fits.
    MachineCourante.PenteAcceleration = 14;
    m = Calculer(5, 20, 5, 1000000, 0, 0, 0);
    EXPECT_EQ(m.Resultat, 1);
    EXPECT_EQ(m.Duree, 601.1173095703125f);

    // Twice the step count does not fit 32 bits.
    MachineCourante.PenteAcceleration = 5;
    MachineCourante.MmParTourX1 = 0.0001f;
    m = Calculer(5, 5, 5, 1 << 30, 0, 0, 0);
    EXPECT_EQ(m.Resultat, -400);
    // Nor does a duration of more than 2^31 ticks.
    MachineCourante.MmParTourX1 = 1000;
    m = Calculer(5, 5, 5, 2000000, 0, 0, 0);
    EXPECT_EQ(m.Resultat, -400);
}

TEST_F(MouvementTest, DecelerationPlusLongueQueLeMouvementRefusee) {
    // Start at the cruise speed, end slower, a short move: the deceleration
    // alone needs more ticks than the move has (its start tick would be -10).
    const TypeMouvement m = Calculer(20, 20, 5, 100, 0, 100, 0);
    EXPECT_EQ(m.Resultat, ErreurMouvementDeceleration);
    EXPECT_FALSE(MouvementValide(m));
    EXPECT_EQ(Long(m, 27), 0);
    EXPECT_EQ(m.Duree, 0);

    // The start speed below the cruise: the climb starts, but the step of the
    // ramp that reaches the start code already carries the deceleration past
    // the end of the move (start ticks -12 and -6 otherwise).
    struct Cas {
        float vDebut;
        int32_t pas;
    };
    for (const Cas c : {Cas{15, 175}, Cas{10, 66}}) {
        const TypeMouvement r = Calculer(c.vDebut, 20, 5, c.pas, 0, c.pas, 0);
        EXPECT_EQ(r.Resultat, ErreurMouvementDeceleration) << c.vDebut;
        EXPECT_EQ(r.Duree, 0) << c.vDebut;
    }
}

TEST_F(MouvementTest, AccelerationSeuleDureeDeLaMonteeSeule) {
    // The mirror case is a move the board can run: it accelerates all the way
    // and never decelerates, so only the climb takes time.
    const TypeMouvement m = Calculer(5, 20, 20, 100, 0, 100, 0);
    EXPECT_EQ(m.Resultat, 1);
    EXPECT_EQ(m.Paquet, Paquet(0x2F, 1000, 100, 63, 255, 1000));
    EXPECT_EQ(m.Duree, 0.118784f);  // (150 - 63) x 16384 / 12 MHz
}

}  // namespace
}  // namespace korvane
