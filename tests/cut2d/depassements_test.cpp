#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "aides_decoupe.h"
#include "cut2d/depassements.h"

namespace korvane {
namespace {

using test::Attendu;
using test::C;
using test::Releve;
using test::Sequence;

// Sides of 256 and 128 mm: the crossings below fall on exact binary fractions.
constexpr ZoneUtile2D Zone{0, 256, 0, 128};

TEST(TronquerDepassements, ExemplesExacts) {
    struct Cas {
        const char* nom;
        TypeSequence trajet;
        std::vector<Attendu> attendu;
        bool depassement;
    } cas[] = {
        {"dans la zone", Sequence({{32, 32}, {32, 96}, {96, 96}}),
         {{32, 32}, {32, 96}, {96, 96}}, false},
        {"sort a gauche, revient par le bas: coin en bas a gauche",
         Sequence({{32, 64}, {-32, 64}, {16, -64}, {96, 64}}),
         {{32, 64}, {0, 64, C, 1}, {0, 0, C, 4}, {56, 0, C, 4}, {96, 64}}, true},
        {"sort et revient par le haut: pas de coin",
         Sequence({{64, 64}, {64, 192}, {128, 64}}),
         {{64, 64}, {64, 128, C, 2}, {96, 128, C, 2}, {128, 64}}, true},
        {"sort a gauche, revient a droite par-dessus: pas de coin",
         Sequence({{8, 64}, {-8, 64}, {-8, 200}, {264, 200}, {264, 64}, {248, 64}}),
         {{8, 64}, {0, 64, C, 1}, {256, 64, C, 3}, {248, 64}}, true},
        {"segment qui coupe le coin en haut a gauche",
         Sequence({{-16, 116}, {32, 140}}),
         {{0, 124, C, 1}, {0, 128, C, 2}, {8, 128, C, 2}}, true},
        {"points sur les cotes, segment le long d'un cote, coin atteint",
         Sequence({{0, 64}, {64, 0}, {128, 0}, {256, 128}, {128, 128}}),
         {{0, 64}, {64, 0}, {128, 0}, {256, 128}, {128, 128}}, false},
        {"aller-retour par le coin exact", Sequence({{32, 32}, {-16, -16}, {16, 16}}),
         {{32, 32}, {16, 16}}, true},
        {"tout dehors", Sequence({{300, 10}, {400, 10}}), {}, true},
        {"un point", Sequence({{10, 10}}), {{10, 10}}, false},
        {"un point dehors", Sequence({{-10, 10}}), {}, true},
    };
    for (auto& c : cas) {
        TypeSequence t = c.trajet;
        EXPECT_EQ(TronquerDepassements(t, Zone), c.depassement) << c.nom;
        EXPECT_EQ(Releve(t), c.attendu) << c.nom;
        EXPECT_EQ(t.Points.Count(), t.NombrePoints) << c.nom;
    }
}

// A crossing point takes the other fields of the point after it, and so does
// a corner (its side code included).
TEST(TronquerDepassements, LesPointsInseresCopientLeSuivant) {
    TypeSequence t = Sequence({{32, 64}, {-32, 64}, {16, -64}, {96, 64}});
    t.Points[2].Vitesse = 3;
    t.Points[4].Vitesse = 7;
    t.Points[4].Rapide = true;
    TronquerDepassements(t, Zone);
    ASSERT_EQ(t.NombrePoints, 5);
    EXPECT_EQ(t.Points[2].Vitesse, 3);  // crossing on the left, before the removed point
    EXPECT_FALSE(t.Points[2].Rapide);
    for (int i : {3, 4}) {  // corner, crossing on the bottom
        EXPECT_EQ(t.Points[i].Vitesse, 7) << i;
        EXPECT_TRUE(t.Points[i].Rapide) << i;
    }
}

// Only the lower bounds are compared after rounding to 32 bits.
TEST(TronquerDepassements, BornesBassesEnSimplePrecision) {
    const ZoneUtile2D machine = ZoneUtileMachine(test::MachineExemple());
    EXPECT_EQ(machine.Gauche, 20);
    EXPECT_EQ(machine.Droite, 600);
    EXPECT_EQ(machine.Bas, 5);
    EXPECT_EQ(machine.Haut, 300);
    struct Cas {
        double x, y;
        bool garde;
    } cas[] = {
        {19.999999999, 50, true},  {100, 4.9999999999, true}, {19.99, 50, false},
        {600.0000000001, 50, false}, {100, 300.0000000001, false}, {600, 300, true},
    };
    for (const auto& c : cas) {
        TypeSequence t = Sequence({{300, 150}, {c.x, c.y}});
        TronquerDepassements(t, machine);
        EXPECT_EQ(Releve(t).back() == (Attendu{c.x, c.y}), c.garde) << c.x << ", " << c.y;
    }
}

// A path clipped once (the copy taken for "Sans décalage") comes out of a
// second clipping unchanged: no corner is put twice.
TEST(TronquerDepassements, UnTrajetDejaTronqueNeChangePlus) {
    for (TypeSequence t : {Sequence({{32, 64}, {-32, 64}, {16, -64}, {96, 64}}),
                           Sequence({{-16, 116}, {32, 140}}),
                           Sequence({{128, 64}, {300, 64}, {300, 200}, {128, 200}, {128, 64}})}) {
        TronquerDepassements(t, Zone);
        const std::vector<Attendu> une = Releve(t);
        EXPECT_FALSE(TronquerDepassements(t, Zone));
        EXPECT_EQ(Releve(t), une);
    }
}

// A path wholly inside the zone that reaches a corner or a side at its own
// points: 32-bit rounding may put the crossing at 0.99999994 of the segment,
// next to its end; nothing may be inserted.
TEST(TronquerDepassements, UneExtremiteSurUnCoteNeDonneAucunCroisement) {
    const ZoneUtile2D z{10, 520, 5, 260};
    const float x = 15.4f, y = 6.3f;  // an assembled path holds 32-bit values
    const TypeSequence cas[] = {
        Sequence({{x, y}, {520, 5}}),
        Sequence({{520, 5}, {x, y}}),
        Sequence({{x, y}, {520, 260}}),
        Sequence({{x, y}, {10, 260}}),
        Sequence({{500.7f, 255.3f}, {10, 5}}),
        Sequence({{x, y}, {520, 5}, {300.3f, 100.9f}, {10, 260}, {x, y}}),
        Sequence({{x, y}, {520, 77.7f}, {200.2f, 5}, {10, 133.3f}, {333.3f, 260}}),
    };
    for (const TypeSequence& trajet : cas) {
        TypeSequence t = trajet;
        EXPECT_FALSE(TronquerDepassements(t, z));
        EXPECT_EQ(Releve(t), Releve(trajet));
    }
}

// A crossing that falls within 0.01 mm (in X and in Y) of the next point of
// the path, or of a corner, would make a segment the kerf offset refuses as
// "points merged": the crossing goes, the path's own point and the corner
// stay.
TEST(TronquerDepassements, PasDeCroisementColleAUnVoisin) {
    struct Cas {
        const char* nom;
        TypeSequence trajet;
        std::vector<Attendu> debut;  // the first points expected
        std::size_t nombre;
    } cas[] = {
        {"rentre a 0.004 du cote gauche",
         Sequence({{32, 64}, {-32, 64}, {-32, 70}, {0.004, 70}, {64, 70}}),
         {{32, 64}, {0, 64, C, CoteGauche}, {0.004, 70}, {64, 70}}, 4},
        {"sort a 0.004 du cote gauche",
         Sequence({{64, 70}, {0.004, 70}, {-32, 76}, {-32, 90}, {32, 90}}),
         {{64, 70}, {0.004, 70}, {0, 90, C, CoteGauche}, {32, 90}}, 4},
        {"sort a gauche a 0.004 du coin, revient par le bas",
         Sequence({{32, 64}, {-32, -63.992}, {96, 64}}),
         {{32, 64}, {0, 0, C, CoteBas}}, 4},
    };
    for (auto& c : cas) {
        TypeSequence t = c.trajet;
        EXPECT_TRUE(TronquerDepassements(t, Zone)) << c.nom;
        const std::vector<Attendu> r = Releve(t);
        ASSERT_EQ(r.size(), c.nombre) << c.nom;
        EXPECT_EQ(std::vector<Attendu>(r.begin(), r.begin() + static_cast<long>(c.debut.size())),
                  c.debut)
            << c.nom;
        for (std::size_t i = 1; i < r.size(); ++i)
            EXPECT_FALSE(static_cast<float>(std::fabs(r[i].x - r[i - 1].x)) < 0.01f &&
                         static_cast<float>(std::fabs(r[i].y - r[i - 1].y)) < 0.01f)
                << c.nom << ", point " << i;
    }
}

// Counts are not limited to 16 bits: 40,000 points crossing the top side
// give 59,999 points.
TEST(TronquerDepassements, PlusDe32767Points) {
    TypeSequence t;
    t.NombrePoints = 40000;
    t.Points.ReDim(t.NombrePoints);
    for (int i = 1; i <= t.NombrePoints; ++i) t.Points[i] = test::PointXY(i - 1, i % 2 ? 64 : 192);
    EXPECT_TRUE(TronquerDepassements(t, ZoneUtile2D{0, 65536, 0, 128}));
    ASSERT_EQ(t.NombrePoints, 59999);
    EXPECT_EQ(Releve(t)[1], (Attendu{0.5, 128, C, CoteHaut}));
    EXPECT_EQ(Releve(t)[59998], (Attendu{39998.5, 128, C, CoteHaut}));
}

// The state form clips in the current machine's zone and reports through
// DepassementDecoupe2D, cleared at the start of each clipping.
class TronquerDepassementsMachine : public test::EtatDecoupe2D {};

TEST_F(TronquerDepassementsMachine, SignaleLeDepassement) {
    TypeSequence t = Sequence({{100, 152.5}, {700, 152.5}});
    TronquerDepassements(t);
    EXPECT_TRUE(DepassementDecoupe2D);
    EXPECT_EQ(Releve(t), (std::vector<Attendu>{{100, 152.5}, {600, 152.5, C, CoteDroit}}));
    TronquerDepassements(t);
    EXPECT_FALSE(DepassementDecoupe2D);
}

}  // namespace
}  // namespace korvane
