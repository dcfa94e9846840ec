/*
 * Tests RediscretiserTrajet, which resamples a path in place at a fixed step along its length. A
 * table of cases checks the XY samples and that Z comes out 0, another test checks that the step
 * does not drift, and a third checks that a zero or negative step or an empty path changes
 * nothing.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/rediscretisation.h"

namespace korvane {
namespace {

using Points = std::vector<std::pair<double, double>>;

// Puts every point at the same height z; callers pass 6 so that a Z of 0 after resampling is
// visible.
Tableau<TypePoint3D, 1> Trajet(const Points& p, double z = 0) {
    Tableau<TypePoint3D, 1> t;
    for (const auto& [x, y] : p) t.push_back({x, y, z});
    return t;
}

// Keeps only X and Y, so results compare against the expected pairs while Z is checked on its own.
Points Coordonnees(const Tableau<TypePoint3D, 1>& t) {
    Points p;
    for (const TypePoint3D& q : t) p.emplace_back(q.X, q.Y);
    return p;
}

TEST(RediscretiserTrajet, Echantillons) {
    // Samples are expected at multiples of the step along the path. For length 9 the last sample
    // is 8 and the end point is dropped. For the elbow, length 4 lies 1 up the second leg, at
    // (3,1).
    struct Cas {
        const char* nom;
        Points trajet;
        float pas;
        Points attendu;
    } cas[] = {
        {"longueur 10", {{0, 0}, {10, 0}}, 2, {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}}},
        {"longueur 9", {{0, 0}, {9, 0}}, 2, {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}}},
        {"coude", {{0, 0}, {3, 0}, {3, 3}}, 2, {{0, 0}, {2, 0}, {3, 1}, {3, 3}}},
        {"droite en deux", {{0, 0}, {3, 0}, {4, 0}}, 2, {{0, 0}, {2, 0}, {4, 0}}},
        {"points repetes", {{0, 0}, {0, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 3}, {3, 3}}, 2,
         {{0, 0}, {2, 0}, {3, 1}, {3, 3}}},
        {"un point", {{4, 5}}, 2, {{4, 5}}},
        {"pas de 0.1 sur 1", {{0, 0}, {0, 1}}, 0.5f, {{0, 0}, {0, 0.5}, {0, 1}}},
    };
    for (const auto& c : cas) {
        Tableau<TypePoint3D, 1> t = Trajet(c.trajet, 6);
        RediscretiserTrajet(t, c.pas);
        EXPECT_EQ(Coordonnees(t), c.attendu) << c.nom;
        for (const TypePoint3D& q : t) EXPECT_EQ(q.Z, 0) << c.nom;
    }
}

TEST(RediscretiserTrajet, LePasEstCalculeSansCumul) {
    // 0.1 added 30 times drifts in 32 bits; 0.1 x 30 does not: 31 samples, the
    // last one the end point.
    Tableau<TypePoint3D, 1> t = Trajet({{0, 0}, {static_cast<float>(0.1f * 30.0), 0}});
    RediscretiserTrajet(t, 0.1f);
    ASSERT_EQ(t.Count(), 31);
    // Indexing is 1-based, so t[31] is the last sample and t[11] is ten steps past t[1].
    EXPECT_EQ(t[31].X, static_cast<float>(0.1f * 30.0));
    EXPECT_EQ(t[11].X, static_cast<float>(0.1f * 10.0));
}

TEST(RediscretiserTrajet, EntreesSansFin) {
    Tableau<TypePoint3D, 1> t = Trajet({{0, 0}, {10, 0}});
    const auto avant = t;
    RediscretiserTrajet(t, 0);
    EXPECT_EQ(t, avant);
    RediscretiserTrajet(t, -1);
    EXPECT_EQ(t, avant);
    Tableau<TypePoint3D, 1> vide;
    RediscretiserTrajet(vide, 2);
    EXPECT_EQ(vide.Count(), 0);
}

}  // namespace
}  // namespace korvane
