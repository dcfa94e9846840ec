#include "design2d/accroche.h"

#include <gtest/gtest.h>

#include <vector>

#include "aide_sequences.h"
#include "messages/messages.h"

namespace korvane {
namespace {

using test::Premiers;
using test::Projet;
using test::Seq;

TEST(Accroche, PointsDuProjetPuisCoinsDuBlocPuisCoinsDeLaZone) {
    const Tableau<TypeSequence, 1> t = Projet({Seq({{10, 10}, {11, 10}}), Seq({{10.5, 10.5}, {40, 40}})});
    const CoinsAccroche coins{5, 100, 50, 300, 200, 2};
    struct Cas {
        float x, y;
        bool trouve;
        float px, py;
        int32_t seq, pt;
    };
    const float r = 2;
    const std::vector<Cas> cas = {
        // Three points within reach: the last in list order wins.
        {10.6f, 10.2f, true, 10.5f, 10.5f, 2, 1},
        {12.9f, 10, true, 11, 10, 1, 2},
        {13, 10, false, 0, 0, 0, 0},                   // strict distance
        {5.5f, 0.5f, true, 5, 0, 0, 0},                // block corner (M, 0)
        {104, 49, true, 105, 50, 0, 0},                // block corner (M + BlocX, BlocY)
        {0.5f, 2.5f, true, 0, 2, 0, 0},                // zone corner (0, MargeFilPlateau)
        {299, 199, true, 300, 200, 0, 0},              // zone corner (CourseX, CourseY)
        {41, 41, true, 40, 40, 2, 2},                  // a project point before any corner
    };
    for (const Cas& c : cas) {
        const Accroche2D a = AccrocherMesure(t, 2, c.x, c.y, r, coins);
        EXPECT_EQ(a.Trouve, c.trouve) << c.x << "," << c.y;
        if (!c.trouve) continue;
        EXPECT_EQ(a.X, c.px) << c.x << "," << c.y;
        EXPECT_EQ(a.Y, c.py) << c.x << "," << c.y;
        EXPECT_EQ(a.Sequence, c.seq) << c.x << "," << c.y;
        EXPECT_EQ(a.Point, c.pt) << c.x << "," << c.y;
    }
    // A block corner beside a zone corner: the block corner comes first.
    const CoinsAccroche serres{1, 100, 50, 300, 200, 0};
    const Accroche2D a = AccrocherMesure(t, 0, 0.5f, 0.2f, r, serres);
    EXPECT_EQ(a.X, 1);
    // The split and entry-point tools snap project points only.
    EXPECT_FALSE(AccrocherPointProjet(t, 2, 5.5f, 0.5f, r).Trouve);
}

TEST(Mesure, DistanceEtEcarts) {
    TraduireTextes2D();
    const Mesure2D m = Mesurer(0, 0, 3, -4);
    EXPECT_EQ(m.Distance, 5);
    EXPECT_EQ(m.EcartY, 4);
    EXPECT_EQ(TexteMesure(m), "Suivant X : 3.00 mm - Suivant Y : 4.00 mm");
}

TEST(Couper, EnDeuxAuPointChoisi) {
    Tableau<TypeSequence, 1> t =
        Projet({Seq({{0, 0}}), Seq({{10, 0}, {11, 1}, {12, 2}, {13, 3}, {14, 4}}), Seq({{20, 0}})});
    t[2].Points[3].Drapeaux = 16;
    int32_t n = 3;
    ASSERT_EQ(CouperSequence(t, n, 2, 3), Coupure::Faite);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(Premiers(t, n), (std::vector<double>{0, 10, 12, 20}));
    EXPECT_EQ(t[2].NombrePoints, 3);
    EXPECT_EQ(t[3].NombrePoints, 3);
    EXPECT_EQ(t[2].Points[3], t[3].Points[1]);  // the point ends one part and starts the other
    EXPECT_EQ(t[3].Points[1].Drapeaux, 16);
    EXPECT_EQ(t[2].Xmax, 12);
    EXPECT_EQ(t[3].Xmax, 14);

    const Tableau<TypeSequence, 1> avant = t;
    EXPECT_EQ(CouperSequence(t, n, 3, 1), Coupure::PremierPoint);
    EXPECT_EQ(CouperSequence(t, n, 3, 3), Coupure::DernierPoint);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(t, avant);
}

TEST(PointEntree, RotationEtFermeture) {
    struct Cas {
        test::Points avant;
        int32_t p;
        std::vector<double> x;  // X of the points afterwards
    };
    const std::vector<Cas> cas = {
        // Closed 5-point path (first point repeated): starts and ends at the old point 3.
        {{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {1, 0.0005}}, 3, {3, 4, 1, 2, 3}},
        // Open 4-point path: closed from its old end to its old start.
        {{{1, 0}, {2, 0}, {3, 0}, {4, 0}}, 3, {3, 4, 1, 2, 3}},
        // The closing point of a closed path: nothing moves.
        {{{1, 0}, {2, 0}, {3, 0}, {1, 0}}, 4, {1, 2, 3, 1}},
    };
    for (const Cas& c : cas) {
        TypeSequence s = Seq(c.avant);
        s.Points[c.p].Drapeaux = 16;
        ASSERT_TRUE(ChoisirPointEntree(s, c.p));
        std::vector<double> x;
        for (const TypePoint& pt : s.Points) x.push_back(pt.X);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(s.NombrePoints, static_cast<int32_t>(c.x.size()));
        EXPECT_EQ(s.Points[1], s.Points[s.NombrePoints]);
    }
    // The point keeps its flags.
    TypeSequence s = Seq({{1, 0}, {2, 0}, {3, 0}});
    s.Points[2].Drapeaux = 16;
    ASSERT_TRUE(ChoisirPointEntree(s, 2));
    EXPECT_EQ(s.Points[1].Drapeaux, 16);
    EXPECT_FALSE(ChoisirPointEntree(s, 1));
}

}  // namespace
}  // namespace korvane
