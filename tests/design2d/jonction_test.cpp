#include "design2d/jonction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aide_sequences.h"

namespace korvane {
namespace {

using test::Points;
using test::Projet;
using test::Seq;

// Junction chosen when a sequence is dragged with its box centred on (x, y).
std::string Code(const Tableau<TypeSequence, 1>& projet, int32_t n, TypeSequence glissee, float x, float y) {
    float dx = 0, dy = 0;
    DecalageSurPointeur(glissee, x, y, dx, dy);
    ChoixJonction c;
    return ChoisirJonction(glissee, dx, dy, projet, n, c) ? c.Code : "aucun";
}

TEST(Jonction, LesBoutsLesPlusProchesDecident) {
    // One open sequence from (0, 0) to (100, 0); a segment 10 long dragged about.
    const Tableau<TypeSequence, 1> ouvert = Projet({Seq({{0, 0}, {100, 0}})});
    const Tableau<TypeSequence, 1> ferme = Projet({Seq({{0, 0}, {100, 0}, {50, 50}, {0, 0}})});
    const TypeSequence segment = Seq({{0, 0}, {10, 0}});
    const TypeSequence carre = Seq({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    struct Cas {
        const char* quoi;
        const Tableau<TypeSequence, 1>* projet;
        TypeSequence glissee;
        float x, y;
        std::string code;
    };
    const std::vector<Cas> cas = {
        {"premier point pres de la fin", &ouvert, segment, 110, 5, "AD"},
        {"dernier point pres de la fin", &ouvert, Seq({{10, 0}, {0, 0}}), 110, 5, "AC"},
        {"dernier point pres du debut", &ouvert, segment, -10, 5, "BC"},
        {"premier point pres du debut", &ouvert, Seq({{10, 0}, {0, 0}}), -10, 5, "BD"},
        // Centred above the middle: its first point and its last point are as far
        // from the two chain ends, crosswise. A tie chooses nothing.
        {"egalite", &ouvert, Seq({{-5, 0}, {5, 0}}), 50, 0, "aucun"},
        // Closed shape, open chain: the chain end nearer to its first point.
        {"forme fermee pres de la fin", &ouvert, carre, 120, 5, "AD"},
        {"forme fermee pres du debut", &ouvert, carre, -20, 5, "BC"},
        // Open shape, closed chain: its first point against its last.
        {"chaine fermee, premier point plus pres", &ferme, segment, 10, 20, "AD"},
        {"chaine fermee, dernier point plus pres", &ferme, Seq({{10, 0}, {0, 0}}), 10, 20, "BC"},
        {"tout ferme", &ferme, carre, 500, 500, "BC"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Code(*c.projet, 1, c.glissee, c.x, c.y), c.code) << c.quoi;

    Tableau<TypeSequence, 1> vide;
    EXPECT_EQ(Code(vide, 0, segment, 5, 5), "aucun");
}

TEST(Jonction, LaLigneRelieLesDeuxBoutsQuiSeRencontrent) {
    const Tableau<TypeSequence, 1> projet = Projet({Seq({{0, 0}, {100, 0}})});
    TypeSequence s = Seq({{10, 0}, {0, 0}});
    float dx = 0, dy = 0;
    DecalageSurPointeur(s, 110, 5, dx, dy);
    ChoixJonction c;
    ASSERT_TRUE(ChoisirJonction(s, dx, dy, projet, 1, c));
    EXPECT_EQ(c.Code, "AC");
    EXPECT_EQ(c.X1, 100);
    EXPECT_EQ(c.Y1, 0);
    EXPECT_EQ(c.X2, 105);  // its last point, moved with the pointer
    EXPECT_EQ(c.Y2, 5);
}

TEST(Depot, LeCodeDecideDeLaPlaceEtDuSens) {
    struct Cas {
        std::string code;
        int place;         // index of the dropped sequence
        double premierX;   // its first point after the drop
    };
    // The segment (0,0)-(10,0) dropped with its box centred on (200, 50).
    const std::vector<Cas> cas = {{"AD", 2, 195}, {"AC", 2, 205}, {"BC", 1, 195}, {"BD", 1, 205}};
    for (const Cas& c : cas) {
        Tableau<TypeSequence, 1> projet = Projet({Seq({{0, 0}, {100, 0}})});
        int32_t n = 1;
        ASSERT_TRUE(DeposerSequence(projet, n, Seq({{0, 0}, {10, 0}}), 200, 50, c.code)) << c.code;
        ASSERT_EQ(n, 2);
        ASSERT_EQ(projet.Count(), 2);
        EXPECT_EQ(projet[c.place].Points[1].X, c.premierX) << c.code;
        EXPECT_EQ(projet[c.place].Points[1].Y, 50) << c.code;
        EXPECT_EQ(projet[c.place].Xmin, 195) << c.code;
        EXPECT_EQ(projet[c.place].Selection, 0);
        EXPECT_EQ(projet[3 - c.place].Points[2].X, 100) << c.code;  // the other one untouched
    }
}

TEST(Depot, ProjetVideOuCodeAbsent) {
    // Into an empty project the box is centred on the drop point, whatever the code.
    Tableau<TypeSequence, 1> projet;
    int32_t n = 0;
    ASSERT_TRUE(DeposerSequence(projet, n, Seq({{0, 0}, {10, 4}}), 50, 50, ""));
    ASSERT_EQ(n, 1);
    EXPECT_EQ(projet[1].Xmin, 45);
    EXPECT_EQ(projet[1].Ymax, 52);
    // A non-empty project and no junction ever chosen: nothing is added.
    EXPECT_FALSE(DeposerSequence(projet, n, Seq({{0, 0}}), 5, 5, ""));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(projet.Count(), 1);
}

TEST(Depot, LeMarqueurDePointSuitLaChaine) {
    // The point marker: a one-point sequence, appended near the end, first near the start.
    for (const auto& [x, place] : std::vector<std::pair<float, int>>{{95, 2}, {4, 1}}) {
        Tableau<TypeSequence, 1> projet = Projet({Seq({{0, 0}, {100, 0}})});
        int32_t n = 1;
        TypeSequence point = Seq({{1, 1}});
        float dx = 0, dy = 0;
        DecalageSurPointeur(point, x, 3, dx, dy);
        ChoixJonction c;
        ASSERT_TRUE(ChoisirJonction(point, dx, dy, projet, n, c));
        ASSERT_TRUE(DeposerSequence(projet, n, point, x, 3, c.Code));
        EXPECT_EQ(projet[place].NombrePoints, 1) << x;
        EXPECT_EQ(projet[place].Points[1].X, x);
    }
}

}  // namespace
}  // namespace korvane
