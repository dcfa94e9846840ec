/*
 * Tests point simplification. SimplifierPoints compacts a 0-based imported table to the points
 * kept by the tolerance rule and returns how many remain. MarquerPointsAGarder only sets
 * MarqueNettoyage on the points to keep in a 1-based profile. SimplifierProfilsCPX thins a root
 * and a tip profile in step. A direct point-by-point version of the keep rule is also checked
 * against MarquerPointsAGarder on random paths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

#include "core/etat.h"
#include "core/simplification.h"
#include "geometrie_aides.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {
namespace {

using Points = std::vector<std::pair<float, float>>;

// Each point gets a code digit from its index mod 10, so a test can tell which original records
// survived compaction.
Tableau<TypePointImport, 0> Bruts(const Points& p) {
    Tableau<TypePointImport, 0> t;
    int n = 0;
    for (const auto& [x, y] : p) {
        TypePointImport q;
        q.X = x;
        q.Y = y;
        q.Code = {char('0' + n % 10), ' '};
        q.CodeSequence = {'1', ' '};
        t.push_back(q);
        ++n;
    }
    return t;
}

Points Coordonnees(const Tableau<TypePointImport, 0>& t) {
    Points p;
    for (const TypePointImport& q : t) p.emplace_back(q.X, q.Y);
    return p;
}

// In the short-chord case, the chord (0,0)-(0.01,0) is no longer than 0.02, so the middle point is
// measured from the anchor. That distance squared is 0.000025+0.00038025=0.00040525, above 0.0004,
// so the point is kept.
TEST(SimplifierPoints, Regle) {
    struct Cas {
        const char* nom;
        Points entree, attendu;
    } cas[] = {
        {"trois points alignes", {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}},
        {"quatre points alignes", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {3, 0}}},
        {"coin", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, {{0, 0}, {2, 0}, {2, 2}}},
        {"juste dans la tolerance", {{0, 0}, {1, 0.0199f}, {2, 0}, {3, 0}}, {{0, 0}, {3, 0}}},
        {"juste hors tolerance", {{0, 0}, {1, 0.0201f}, {2, 0}, {3, 0}},
         {{0, 0}, {1, 0.0201f}, {3, 0}}},
        {"corde courte mesuree a l'ancre", {{0, 0}, {0.005f, 0.0195f}, {0.01f, 0}, {5, 0}},
         {{0, 0}, {0.005f, 0.0195f}, {5, 0}}},
        {"retour en arriere mesure au bout", {{0, 0}, {2, 0}, {1, 0}, {3, 0}},
         {{0, 0}, {2, 0}, {1, 0}, {3, 0}}},
    };
    // Three collinear points are expected to stay whole, while four shrink to their ends. A point
    // 0.0201 off the chord exceeds 0.02 and is kept. In the backtracking case, (2,0) is measured
    // to the chord end (1,0), a distance of 1, so all four points stay.
    for (const auto& c : cas) {
        Tableau<TypePointImport, 0> t = Bruts(c.entree);
        const int32_t n = SimplifierPoints(t, 0.02f);
        EXPECT_EQ(Coordonnees(t), c.attendu) << c.nom;
        EXPECT_EQ(n, static_cast<int32_t>(c.attendu.size())) << c.nom;
        // The table is shrunk to the kept points, so its 0-based upper bound is the count minus
        // one.
        EXPECT_EQ(t.UBound(), n - 1) << c.nom;
    }
}

TEST(SimplifierPoints, GardeLesCodesEtLitLaTolerance) {
    ReinitialiserEtatGeometrie();
    // Called without a tolerance, it reads the global DistNettoyage. The corner keeps original
    // points 0, 2 and 4, whose codes are checked below.
    PointsBruts = Bruts({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
    EXPECT_EQ(SimplifierPoints(PointsBruts), 3);  // DistNettoyage 0.020
    EXPECT_EQ(PointsBruts[1].Code[0], '2');  // whole records move
    EXPECT_EQ(PointsBruts[2].Code[0], '4');

    DistNettoyage = 1.5f;
    PointsBruts = Bruts({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
    // With tolerance 1.5, the corner (2,0) is about 1.41 from the chord (0,0)-(2,2), so only the
    // two ends remain.
    EXPECT_EQ(SimplifierPoints(PointsBruts), 2);
    // Restores the global tolerance so later tests see the reset value.
    ReinitialiserEtatGeometrie();
}

// Sets PointCorde on every point, so the marking tests can show that other flag bits survive.
Tableau<TypePoint, 1> Profil(const Points& p) {
    Tableau<TypePoint, 1> t;
    for (const auto& [x, y] : p) t.push_back(test::PointXY(x, y, PointCorde));
    return t;
}

// Lists the 1-based indices that carry MarqueNettoyage.
std::vector<int> Marques(const Tableau<TypePoint, 1>& t) {
    std::vector<int> m;
    for (int i = 1; i <= t.UBound(); ++i)
        if (t[i].Drapeaux & MarqueNettoyage) m.push_back(i);
    return m;
}

TEST(MarquerPointsAGarder, MarqueSansDeplacer) {
    Tableau<TypePoint, 1> t = Profil({{0, 0}, {1, 0.01f}, {2, 0}});
    MarquerPointsAGarder(t, 0.02f);
    EXPECT_EQ(Marques(t), (std::vector<int>{1, 3}));
    EXPECT_EQ(t[1].Drapeaux, PointCorde | MarqueNettoyage);  // other bits kept

    t = Profil({{0, 0}, {1, 0.5f}, {2, 0}});
    t[2].Drapeaux |= MarqueNettoyage;  // an existing mark stays
    MarquerPointsAGarder(t, 0.02f);
    EXPECT_EQ(Marques(t), (std::vector<int>{1, 2, 3}));

    t = Profil({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
    MarquerPointsAGarder(t, 0.02f);
    EXPECT_EQ(Marques(t), (std::vector<int>{1, 3, 5}));
    // Unkept points keep their place and coordinates, because marking does not compact.
    EXPECT_EQ(t[2].X, 1.0);

    // A single point is both the first and the last, so it alone is marked.
    t = Profil({{4, 4}});
    MarquerPointsAGarder(t, 0.02f);
    EXPECT_EQ(Marques(t), (std::vector<int>{1}));
}

TEST(SimplifierProfilsCPX, UnePaireResteQuandUnCoteEnABesoin) {
    TypeConception4X k;
    // Root: a corner at point 3 only. Tip: straight, but with a corner at point 5.
    k.PointsE = Profil({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}});
    k.PointsS = Profil({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}});
    k.NombrePointsE = k.NombrePointsS = 7;
    // Root point 4 carries PointSynchro instead of PointCorde, and the expected result still drops
    // it.
    k.PointsE[4].Drapeaux = PointSynchro;
    // A pair index is kept when either profile needs it. The root keeps 1, 3 and 7 and the tip
    // keeps 1, 5 and 7, so both become 1, 3, 5, 7, with counts cut to 4 and marks cleared.
    SimplifierProfilsCPX(k);
    ASSERT_EQ(k.NombrePointsE, 4);
    ASSERT_EQ(k.NombrePointsS, 4);
    EXPECT_EQ(k.PointsE.UBound(), 4);
    EXPECT_EQ(k.PointsS.UBound(), 4);
    const double xE[] = {0, 2, 2, 2}, yE[] = {0, 0, 2, 4};  // pairs 1, 3, 5, 7
    const double xS[] = {0, 2, 4, 4}, yS[] = {0, 0, 0, 2};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(k.PointsE[i].X, xE[i - 1]) << i;
        EXPECT_EQ(k.PointsE[i].Y, yE[i - 1]) << i;
        EXPECT_EQ(k.PointsS[i].X, xS[i - 1]) << i;
        EXPECT_EQ(k.PointsS[i].Y, yS[i - 1]) << i;
        EXPECT_EQ(k.PointsE[i].Drapeaux & MarqueNettoyage, 0);
        EXPECT_EQ(k.PointsS[i].Drapeaux & MarqueNettoyage, 0);
        EXPECT_EQ(k.PointsE[i].Drapeaux & PointCorde, PointCorde);
    }
}

TEST(SimplifierProfilsCPX, ProfilsDeZeroAUnEtDeuxPoints) {
    // Profiles of 0, 1 or 2 points have nothing to remove and must come back unchanged.
    for (int n = 0; n <= 2; ++n) {
        TypeConception4X k;
        for (int i = 0; i < n; ++i) {
            k.PointsE.push_back(test::PointXY(i, 0, PointCorde));
            k.PointsS.push_back(test::PointXY(i, 1));
        }
        k.NombrePointsE = k.NombrePointsS = n;
        TypeConception4X attendu = k;
        SimplifierProfilsCPX(k);
        EXPECT_EQ(k, attendu) << n;
    }
}

TEST(SimplifierProfilsCPX, NombresDePointsDifferents) {
    ASSERT_EQ(Messages[27], "Les profils n'ont pas le même nombre de points, le nettoyage synchrone est impossible.");
    ASSERT_EQ(Titres[27], "Choix impossible");
    // Message boxes raised during the test are read back through d->boites.
    DialoguesDeTest d;
    TypeConception4X k;
    k.PointsE = Profil({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    k.PointsS = Profil({{0, 0}, {1, 0}, {2, 0}});
    k.NombrePointsE = 4;
    k.NombrePointsS = 3;
    const TypeConception4X avant = k;
    SimplifierProfilsCPX(k);
    // Unequal point counts must leave both profiles untouched and raise exactly one critical box
    // with message 27.
    EXPECT_EQ(k, avant);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[27]);
    EXPECT_EQ(d->boites[0].titre, Titres[27]);
    EXPECT_EQ(d->boites[0].boutons, vbCritical);
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// The rule tested point by point, as written: the reference that the faster
// search must match exactly.
std::vector<int> RegleDeReference(const std::vector<std::pair<float, float>>& q, float tol) {
    // Squared distances are compared, so no square root is needed.
    const float tol2 = tol * tol;
    // Point p passes when it lies within tol of segment a-b. The projection is clamped to [0,1],
    // so points beyond an end are measured to that end. If the chord is no longer than tol,
    // distance is taken from a instead.
    auto passe = [&](int p, int a, int b) {
        const float cx = q[b].first - q[a].first, cy = q[b].second - q[a].second;
        const float c2 = cx * cx + cy * cy;
        const float px = q[p].first - q[a].first, py = q[p].second - q[a].second;
        if (c2 <= tol2) return px * px + py * py <= tol2;
        float t = (px * cx + py * cy) / c2;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        const float fx = q[a].first + t * cx, fy = q[a].second + t * cy;
        const float dx = q[p].first - fx, dy = q[p].second - fy;
        return dx * dx + dy * dy <= tol2;
    };
    const int dernier = static_cast<int>(q.size()) - 1;
    std::vector<int> gardes{0};
    int a = 0;
    // From anchor a, the window grows one point at a time. The first b whose chord leaves some
    // inner point out of tolerance makes b-1 both kept and the new anchor.
    while (a <= dernier - 2) {
        for (int j = 2;; ++j) {
            const int b = a + j;
            bool ok = true;
            for (int p = a + 1; p < b && ok; ++p) ok = passe(p, a, b);
            if (!ok) {
                // Since b is at least a+2, the anchor always moves forward and the scan ends.
                a = b - 1;
                gardes.push_back(a);
                break;
            }
            // Reaching the last point without a failure ends the scan. Setting a to dernier-1
            // exits the outer loop.
            if (b + 1 > dernier) {
                a = dernier - 1;
                break;
            }
        }
    }
    // The last point is added only when there are at least two, so a single point yields {0}.
    if (dernier > 0) gardes.push_back(dernier);
    return gardes;
}

TEST(MarquerPointsAGarder, IdentiqueALaRegleTesteePointParPoint) {
    // Smooth arcs whose chords come close to the tolerance, noise at the
    // scale of the tolerance, large coordinates, doubling back and repeats.
    std::mt19937 alea(12345);
    std::uniform_real_distribution<double> u(0, 1);
    for (int essai = 0; essai < 400; ++essai) {
        // Paths have 3 to 1002 points.
        const int n = 3 + static_cast<int>(u(alea) * 1000);
        // The three step sizes make chords approach the tolerance at different scales.
        const double pas = essai % 3 == 0 ? 0.002 : (essai % 3 == 1 ? 0.0002 : 0.00002);
        const double rayon = 5 + u(alea) * 2000, decalage = u(alea) < 0.3 ? 5000 * u(alea) : 0;
        const double bruit = essai % 4 == 0 ? 0.03 * u(alea) : 0;
        const float tol = static_cast<float>(0.005 + 0.05 * u(alea));
        std::vector<std::pair<float, float>> q;
        double angle = u(alea) * 6.28;
        for (int i = 0; i < n; ++i) {
            // Every seventh trial sometimes steps backward, so the path doubles back on itself.
            angle += (essai % 7 == 0 && u(alea) < 0.05) ? -0.01 : pas * (0.5 + u(alea));
            q.emplace_back(static_cast<float>(decalage + rayon * std::cos(angle) + bruit * u(alea)),
                           static_cast<float>(decalage + rayon * std::sin(angle) + bruit * u(alea)));
            // About 2% of points are duplicated to produce zero-length chords.
            if (u(alea) < 0.02) q.push_back(q.back());
        }
        Tableau<TypePoint, 1> t;
        for (const auto& [x, y] : q) t.push_back(test::PointXY(x, y));
        MarquerPointsAGarder(t, tol);
        std::vector<int> attendu = RegleDeReference(q, tol);
        // The reference counts from 0 and the table from 1, hence the shift.
        for (int& i : attendu) ++i;
        ASSERT_EQ(Marques(t), attendu) << "essai " << essai;
    }
}

}  // namespace
}  // namespace korvane
