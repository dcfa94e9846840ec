// The 2D cut as a list of move records: steps of each carriage, the pause in
// front, the closing record, the cutting time, the preheating table, and the
// wire position after a stop.

#include <gtest/gtest.h>

#include "core/octets.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/mouvements.h"
#include "machine/trajet_pas.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {
namespace {

// Reads four bytes of a record's packet as one 32-bit value. At offset 1 this gives the tick count
// that AvancementTest uses.
int32_t Long(const TypeMouvement& m, int octet) {
    const auto& p = m.Paquet;
    return OctetsEnLong(p[octet], p[octet + 1], p[octet + 2], p[octet + 3]);
}

struct TrajetPasTest : ::testing::Test {
    TrajetPasTest() {
        // Run here and in the destructor, so each test starts and ends with the shared globals
        // cleared.
        Reinitialiser();
        TypeMachine& m = MachineCourante;
        m.FrequenceInterpolateur = 20000;
        m.PenteAcceleration = 5;
        // Side 1: 100 steps per mm; side 2: 200 steps per mm on X, 50 on Y.
        m.MmParTourX1 = m.MmParTourY1 = m.MmParTourX2 = 1;
        m.MmParTourY2 = 2;
        m.MicroPasParTour = {100, 100, 200, 100, 0};
        m.VmaxSansAccXY = 5;
        m.VitesseRapide = 20;
        m.VitesseDecoupeParDefaut = 4;
        // With OrigineEnHaut, 300 mm is 30000 steps on side 1 and 15000 on side 2.
        m.CourseY = 300;
    }
    ~TrajetPasTest() override { Reinitialiser(); }
    // Clears every global these tests read: the step path, the record list, the reached index, the
    // four positions, the board buffer and both counters.
    static void Reinitialiser() {
        ReinitialiserEtatMachine();
        TrajetEnPas2D = {};
        MouvementsDecoupe2D.Erase();
        IndexMouvementAtteint = 0;
        PositionPasX1 = PositionPasY1 = PositionPasX2 = PositionPasY2 = 0;
        BufferQTR5X.fill(0);
        NbPasMouvementEnCours = CompteurPasQTR5X = 0;
    }
    static Tableau<TypePoint, 1> Chemin(std::initializer_list<TypePoint> points) {
        Tableau<TypePoint, 1> c;
        for (const auto& p : points) c.push_back(p);
        return c;
    }
    static TypePoint P(double x, double y, float vitesse, bool rapide = false) {
        TypePoint p;
        p.X = x;
        p.Y = y;
        p.Vitesse = vitesse;
        p.Rapide = rapide;
        return p;
    }
    // Records each message box shown, with its prompt, buttons and title.
    DialoguesDeTest d;
};

TEST_F(TrajetPasTest, ListeDeNPlusUnEnregistrements) {
    // Point 3 is 5.005 mm up: 500.5 steps on side 1 and 250.25 on side 2.
    const auto chemin = Chemin({P(0, 0, 5), P(10, 0, 5), P(10, 5.005, 2.5), P(0, 0, 2.5, true)});
    const float temps = PreparerDecoupe2D(chemin, 20, 30);

    // Steps of each carriage with its own gearing, halves to even.
    const TypeTrajetPas& t = TrajetEnPas2D;
    // Points are stored from index 1 to NombrePoints; index 0 is the start, all zeros unless
    // OrigineEnHaut is set.
    ASSERT_EQ(t.NombrePoints, 4);
    EXPECT_EQ(t.PointsCote1[0], TypePointPas{});
    EXPECT_EQ(t.PointsCote1[2], (TypePointPas{1000, 0, 5, false}));
    EXPECT_EQ(t.PointsCote1[3], (TypePointPas{1000, 500, 2.5f, false}));   // 500.5 -> 500
    EXPECT_EQ(t.PointsCote2[3], (TypePointPas{2000, 250, 2.5f, false}));   // 250.25 -> 250
    EXPECT_EQ(t.PointsCote2[4], (TypePointPas{0, 0, 2.5f, true}));

    const auto& l = MouvementsDecoupe2D;
    ASSERT_EQ(l.LBound(), 0);
    // Four points give five records: the pause at 0, three moves and the closing record at 4.
    ASSERT_EQ(l.UBound(), 4);
    // The pause: 20 s at 20 kHz, heat 30 % as a byte.
    std::array<uint8_t, 31> pause{};
    pause[0] = 0x40;
    // The pause lasts 20 s × 20000 Hz = 400000 ticks.
    pause[1] = Octet0(400000), pause[2] = Octet1(400000), pause[3] = Octet2(400000);
    pause[25] = 76;
    EXPECT_EQ(l[0].Paquet, pause);
    // A zero Duree keeps the pause out of the cutting time returned.
    EXPECT_EQ(l[0].Duree, 0);
    EXPECT_EQ(l[0].Resultat, 1);
    // Each segment as CalculerMouvement builds it from its points' speeds.
    TypeMouvement m;
    // The first segment is 10 mm along X: 1000 steps on side 1, 2000 on side 2, with no Y.
    CalculerMouvement(m, 5, 5, 5, 1000, 0, 2000, 0);
    EXPECT_EQ(l[1], m);
    CalculerMouvement(m, 5, 5, 2.5f, 0, 500, 0, 250);
    EXPECT_EQ(l[2], m);
    // Resultat 1 marks a usable record; the closing record below has 0.
    EXPECT_EQ(m.Resultat, 1);
    // The closing record.
    std::array<uint8_t, 31> fin{};
    fin[0] = 0x80;
    EXPECT_EQ(l[4].Paquet, fin);
    EXPECT_EQ(l[4].Resultat, 0);
    // The cutting time: the moves only.
    EXPECT_EQ(temps, l[1].Duree + l[2].Duree + l[3].Duree);
}

TEST_F(TrajetPasTest, DeuxPointsEtSegmentRapide) {
    // A rapid segment runs at VitesseRapide from and to VmaxSansAccXY,
    // whatever the speeds of its points.
    const float temps = PreparerDecoupe2D(Chemin({P(0, 0, 1, true), P(100, 0, 3)}), 2, 50);
    ASSERT_EQ(MouvementsDecoupe2D.UBound(), 2);
    TypeMouvement m;
    // 100 mm along X is 10000 and 20000 steps. The rapid speed is 20, and it starts and ends at 5.
    CalculerMouvement(m, 5, 20, 5, 10000, 0, 20000, 0);
    EXPECT_EQ(MouvementsDecoupe2D[1], m);
    // Bit 0x20 of the first byte marks a rapid move.
    EXPECT_EQ(m.Paquet[0] & 0x20, 0x20);
    EXPECT_EQ(temps, m.Duree);
    EXPECT_EQ(MouvementsDecoupe2D[0].Paquet[25], 127);
    EXPECT_EQ(MouvementsDecoupe2D[2].Paquet[0], 0x80);
}

TEST_F(TrajetPasTest, OrigineEnHautPartDuHautDeLaCourse) {
    MachineCourante.OrigineEnHaut = true;
    // A failure would return -1; any time of zero or more means success.
    ASSERT_GE(PreparerDecoupe2D(Chemin({P(0, 0, 5), P(1, 0, 5)}), 2, 50), 0);
    EXPECT_EQ(TrajetEnPas2D.PointsCote1[0].Y, 30000);
    EXPECT_EQ(TrajetEnPas2D.PointsCote2[0].Y, 15000);
    EXPECT_EQ(TrajetEnPas2D.PointsCote1[0].X, 0);
}

TEST_F(TrajetPasTest, UnEnregistrementEnEchecRefuseToutLaListe) {
    struct Cas {
        const char* nom;
        Tableau<TypePoint, 1> chemin;
        int16_t secondes;
    };
    const Cas cas[] = {
        {"vitesse nulle", Chemin({P(0, 0, 5), P(10, 0, 0), P(20, 0, 5)}), 2},
        {"deceleration plus longue que le segment", Chemin({P(0, 0, 20), P(1, 0, 5), P(20, 0, 5)}), 2},
        {"pause negative", Chemin({P(0, 0, 5), P(10, 0, 5)}), -1},
        {"point hors des pas sur 32 bits", Chemin({P(0, 0, 5), P(3e7, 0, 5)}), 2},
        {"aucun point", Chemin({}), 2},
    };
    for (const auto& c : cas) {
        // The list holds entries before each call, so the check below shows that a failure empties
        // it.
        MouvementsDecoupe2D.ReDim(3);
        EXPECT_EQ(PreparerDecoupe2D(c.chemin, c.secondes, 50), -1) << c.nom;
        EXPECT_TRUE(MouvementsDecoupe2D.empty()) << c.nom;
    }
    // A machine whose settings make every record fail.
    MachineCourante.FrequenceInterpolateur = 25000;
    // The same two-point path succeeds elsewhere in this file; only the frequency differs.
    EXPECT_EQ(PreparerDecoupe2D(Chemin({P(0, 0, 5), P(10, 0, 5)}), 2, 50), -1);
}

TEST_F(TrajetPasTest, SequenceJusquASonNombreDePoints) {
    TypeSequence s;
    s.Points = Chemin({P(0, 0, 5), P(10, 0, 5), P(50, 0, 5)});
    s.NombrePoints = 2;
    // Only the first NombrePoints points are used, so the third point is ignored.
    EXPECT_GT(PreparerDecoupe2D(s, 2, 50), 0);
    EXPECT_EQ(TrajetEnPas2D.NombrePoints, 2);
    s.NombrePoints = 4;
    // Asking for more points than the sequence holds fails.
    EXPECT_EQ(PreparerDecoupe2D(s, 2, 50), -1);
}

TEST_F(TrajetPasTest, DureePrechauffe) {
    MachineCourante.TempoChauffe = 7;
    EXPECT_EQ(DureePrechauffe(45), 7);
    MachineCourante.Nom = "RB2d v10";
    // For "RB2d v10" the preheat grows with the heat: up to 45 gives 20 s, up to 60 gives 25, up
    // to 70 gives 28, up to 80 gives 30, and above 80 gives 35. Zero and negative heats also give
    // 35.
    const std::pair<float, int16_t> cas[] = {{45, 20},  {0.5f, 20}, {45.5f, 25}, {60, 25}, {60.5f, 28},
                                             {70, 28},  {70.5f, 30}, {80, 30},   {80.5f, 35}, {0, 35},
                                             {-5, 35}, {100, 35}};
    for (const auto& [chauffe, secondes] : cas) EXPECT_EQ(DureePrechauffe(chauffe), secondes) << chauffe;
    MachineCourante.Nom = "rb2d v10";
    // The name must match exactly; other machines use TempoChauffe.
    EXPECT_EQ(DureePrechauffe(45), 7);
}

struct AvancementTest : TrajetPasTest {
    AvancementTest() {
        // Points 1..6 along X; side 2 has twice the steps.
        Tableau<TypePoint, 1> c;
        // Point i+1 is at (10i, 5i) mm, so each move is 10 mm on X and 5 mm on Y.
        for (int i = 0; i < 6; ++i) c.push_back(P(10.0 * i, 5.0 * i, 5));
        EXPECT_GT(PreparerDecoupe2D(c, 2, 50), 0);
    }
    // Writes the record number into buffer bytes 4 to 6 and the board's countdown into bytes 13 to
    // 16. These mimic a status read from the board.
    void Etat(int32_t record, int32_t compteur) {
        BufferQTR5X.fill(0);
        BufferQTR5X[4] = Octet0(record), BufferQTR5X[5] = Octet1(record), BufferQTR5X[6] = Octet2(record);
        BufferQTR5X[13] = Octet0(compteur), BufferQTR5X[14] = Octet1(compteur);
        BufferQTR5X[15] = Octet2(compteur), BufferQTR5X[16] = Octet3(compteur);
        IndexMouvementAtteint = record;
    }
};

TEST_F(AvancementTest, PositionDansLeMouvementEnCours) {
    // Record 5 is the move from point 4 (30, 15 mm) to point 5 (40, 20 mm).
    const int32_t ticks = Long(MouvementsDecoupe2D[4], 1);
    ASSERT_EQ(ticks, Long(MouvementsDecoupe2D[4], 1));
    // Board record numbers are list index + 1, and the counter counts down: ticks − 1 is the start
    // of the move, at point 4. That gives 30 × 100 = 3000 and 15 × 100 = 1500 on side 1, and 6000
    // and 15 × 50 = 750 on side 2.
    Etat(5, ticks - 1);
    EXPECT_EQ(CalculerAvancementDecoupe(), 1);
    EXPECT_EQ(NbPasMouvementEnCours, ticks);
    EXPECT_EQ(CompteurPasQTR5X, ticks - 1);
    EXPECT_EQ(PositionPasX1, 3000);
    EXPECT_EQ(PositionPasY1, 1500);
    EXPECT_EQ(PositionPasX2, 6000);
    EXPECT_EQ(PositionPasY2, 750);

    // Counter 0: within one tick's travel of point 5.
    Etat(5, 0);
    EXPECT_EQ(CalculerAvancementDecoupe(), 1);
    EXPECT_NEAR(PositionPasX1, 4000, 1);
    EXPECT_NEAR(PositionPasX2, 8000, 1);
    EXPECT_NEAR(PositionPasY1, 2000, 1);

    // Half way.
    Etat(5, ticks / 2 - 1);
    EXPECT_EQ(CalculerAvancementDecoupe(), 1);
    EXPECT_EQ(PositionPasX1, 3500);
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(AvancementTest, NumeroHorsDeLaListeSansAvancementConnu) {
    PositionPasX1 = 111;
    // 0 and 8 fall outside records 1 to 7; 0xFFFFFF is the largest three-byte number.
    for (int32_t record : {0, 8, 0xFFFFFF}) {
        Etat(record, 0);
        EXPECT_EQ(CalculerAvancementDecoupe(), 0) << record;
        EXPECT_EQ(PositionPasX1, 111);
        EXPECT_EQ(NbPasMouvementEnCours, 0);
    }
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(AvancementTest, EnregistrementSansDureeMessage173) {
    // Record 7 is the closing record: no ticks to divide by.
    Messages[173] = "Erreur, NBRt=0";
    PositionPasX1 = 111;
    Etat(7, 0);
    EXPECT_EQ(CalculerAvancementDecoupe(), 0);
    EXPECT_EQ(PositionPasX1, 111);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, "Erreur, NBRt=0");
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly);
    EXPECT_EQ(d->boites[0].titre, "");
}

}  // namespace
}  // namespace korvane
