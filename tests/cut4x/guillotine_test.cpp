// The guillotine cut.

#include <cmath>

#include "aides_d4x.h"

namespace korvane::test {
namespace {

using GuillotineD4X = EnvironnementD4X;

TEST_F(GuillotineD4X, PointHautEtNombreDePoints) {
    struct Cas {
        const char* hauteur;
        const char* angle;
        float rangement;
        int16_t monteeRapide;
        double xHaut;
        int nombre;
    };
    for (const Cas& c : std::vector<Cas>{{"100", "90", 0, 1, 0, 3},
                                         {"100", "45", 0, 0, 100, 3},
                                         {"100", "-45", 20, 0, -100, 5},
                                         {"100", "135", -20, 1, -100, 5},
                                         {"50,5", "90", 20, 1, 0, 5}}) {
        options.txtGuillotine = {c.hauteur, c.angle};
        options.chkMonteeRapide = c.monteeRapide;
        MachineCourante.DistanceRangementFilSousOrigine = c.rangement;
        ASSERT_TRUE(CalculerGuillotineD4X(options));
        SCOPED_TRACE(c.angle);
        const double h = c.hauteur[0] == '5' ? 50.5 : 100;
        const bool r = c.monteeRapide == 1;
        const double d = std::fabs(c.rangement);
        ASSERT_EQ(TrajetD4X.NombrePointsE, c.nombre);
        ASSERT_EQ(TrajetD4X.NombrePointsS, c.nombre);
        if (c.nombre == 3) {
            VerifierPoints(TrajetD4X.PointsE, {{0, 0, r}, {c.xHaut, h, false}, {0, 0, false}}, 1e-9);
        } else {
            VerifierPoints(TrajetD4X.PointsE, {{0, -d, false}, {0, 0, r}, {c.xHaut, h, false},
                                               {0, 0, false}, {0, -d, false}},
                           1e-9);
        }
        EXPECT_EQ(TrajetD4X.PointsS, TrajetD4X.PointsE);
        const int haut = c.nombre == 3 ? 2 : 3;
        for (int i = 1; i <= c.nombre; ++i)
            EXPECT_EQ(TrajetD4X.PointsE[i].Drapeaux, i == haut ? PointArret : 0) << i;
    }
    // T = (tan(π/2 − α·π/180)·H, H) with the program's π.
    double x = 0, y = 0;
    PointHautGuillotine(80, 30, x, y);
    EXPECT_EQ(x, std::tan(3.14159265358979 / 2 - 30 * 3.14159265358979 / 180) * 80);
    EXPECT_EQ(y, 80);
}

TEST_F(GuillotineD4X, AngleProcheDeZeroRefuse) {
    TrajetD4X.PointsE = Points({Pt(1, 2), Pt(3, 4)});
    TrajetD4X.NombrePointsE = 2;
    for (const char* angle : {"0", "0.05", "180", "-179.95", "360"}) {
        options.txtGuillotine = {"100", angle};
        EXPECT_FALSE(CalculerGuillotineD4X(options)) << angle;
        EXPECT_EQ(TrajetD4X.NombrePointsE, 2) << angle;
    }
    ASSERT_EQ(dialogues->boites.size(), 5U);
    EXPECT_EQ(dialogues->boites[0].titre, "Calcul impossible");
    EXPECT_NE(dialogues->boites[0].prompt.find("guillotine"), std::string::npos);

    // The same boxes computed again (a bar's step, another option): refused
    // without a word; said again once forgotten (the user's Enter, a tick),
    // and for other boxes. A box no double holds, likewise.
    EXPECT_FALSE(CalculerGuillotineD4X(options));
    EXPECT_EQ(dialogues->boites.size(), 5U);
    OublierRefusGuillotineD4X();
    EXPECT_FALSE(CalculerGuillotineD4X(options));
    EXPECT_EQ(dialogues->boites.size(), 6U);
    options.txtGuillotine = {std::string(400, '9'), "90"};
    EXPECT_FALSE(CalculerGuillotineD4X(options));
    EXPECT_FALSE(CalculerGuillotineD4X(options));
    ASSERT_EQ(dialogues->boites.size(), 7U);
    EXPECT_EQ(dialogues->boites[6].prompt, Messages[10]);

    options.txtGuillotine = {"100", "0.2"};
    EXPECT_TRUE(CalculerGuillotineD4X(options));

    // Through the computation, with a design: refused, and nothing is left
    // of the cut computed before at another angle.
    options.chkGuillotine = 1;
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    ASSERT_EQ(TrajetMachineD4X.NombrePointsE, 5);
    options.txtGuillotine = {"100", "0"};
    EXPECT_EQ(Calculer(), StatutCalculD4X::Refuse);
    EXPECT_EQ(TrajetD4X.NombrePointsE, 0);
    EXPECT_EQ(TrajetMachineD4X.NombrePointsE, 0);
    EXPECT_TRUE(ProjetD4XCharge);  // the design stays: another angle computes it again
}

TEST_F(GuillotineD4X, AvecConceptionSurLesFacesDuBloc) {
    options.chkGuillotine = 1;
    options.txtGuillotine = {"60", "90"};
    ASSERT_EQ(Calculer(), StatutCalculD4X::Calcule);
    ASSERT_EQ(TrajetD4X.NombrePointsE, 5);
    EXPECT_EQ(TrajetD4X.PointsE[3].Z, 700);
    EXPECT_EQ(TrajetD4X.PointsS[3].Z, 100);
    // Both faces alike: the carriages follow the same line.
    EXPECT_NEAR(TrajetMachineD4X.PointsE[3].Y, 60, 1e-9);
    EXPECT_NEAR(TrajetMachineD4X.PointsS[3].Y, 60, 1e-9);
    EXPECT_EQ(TrajetMachineD4X.PointsE[3].Drapeaux, PointArret);
    EXPECT_EQ(fenetre.MaxParcourir, 5);
}

}  // namespace
}  // namespace korvane::test
