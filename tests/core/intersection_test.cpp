/*
 * Checks IntersectionSegments and CalculerIntersection. IntersectionSegments takes two segments as
 * eight coordinates, returns an integer code and writes the crossing into two output floats. A
 * table pairs each layout of segments with its expected code and point. Further tests pin down
 * three things: end points copied exactly, a parameter that rounds just below 1, and overflow,
 * which throws DepassementCapacite and leaves the outputs untouched. CalculerIntersection turns
 * that exception into one critical message box and a result of 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/intersection.h"
#include "messages/adresses.h"
#include "platform/ui/dialogues.h"

namespace korvane {
namespace {

// One table row: a name printed on failure, segments A and B as x1, y1, x2, y2, the expected code
// and the expected output point.
struct CasIntersection {
    const char* nom;
    float a[4], b[4];
    int32_t code;
    float xi, yi;  // expected; for code 0 the untouched start values
};

TEST(IntersectionSegments, CodesEtPoints) {
    const CasIntersection cas[] = {
        {"diagonales", {0, 0, 1, 1}, {0, 1, 1, 0}, 1, 0.5f, 0.5f},
        {"hors de B", {0, 0, 1, 0}, {2, -1, 2, 1}, 2, 2, 0},
        {"fin de A", {0, 0, 1, 0}, {1, -1, 1, 1}, 4, 1, 0},
        {"debut de A et de B", {0, 0, 1, 0}, {0, 0, 0, 1}, 3, 0, 0},
        {"debut de B", {0, 0, 2, 0}, {1, 0, 1, 1}, 5, 1, 0},
        {"fin de B", {0, 0, 2, 0}, {1, 1, 1, 0}, 6, 1, 0},
        {"debut de A, fin de B", {0, 0, 1, 0}, {0, 1, 0, 0}, 3, 0, 0},
        {"paralleles", {0, 0, 1, 0}, {0, 1, 1, 1}, 0, -7, -7},
        {"colineaires", {0, 0, 2, 0}, {1, 0, 3, 0}, 0, -7, -7},
        {"B de longueur nulle", {0, 0, 2, 2}, {1, 1, 1, 1}, 0, -7, -7},
    };
    for (const auto& c : cas) {
        float xi = -7, yi = -7;
        EXPECT_EQ(IntersectionSegments(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2],
                                       c.b[3], xi, yi),
                  c.code)
            << c.nom;
        EXPECT_EQ(xi, c.xi) << c.nom;
        EXPECT_EQ(yi, c.yi) << c.nom;
    }
}

TEST(IntersectionSegments, LesExtremitesSontCopieesBitPourBit) {
    // A vertex that no arithmetic would reproduce exactly.
    const float x = 0.1f, y = 1.0f / 3.0f;
    float xi = 0, yi = 0;
    // A runs horizontally into (x, y) and B runs vertically through it. Code 4 must come with xi
    // and yi equal to x and y bit for bit, so the end point is copied and not recomputed.
    EXPECT_EQ(IntersectionSegments(x - 1, y, x, y, x, y - 1, x, y + 1, xi, yi), 4);
    EXPECT_EQ(xi, x);
    EXPECT_EQ(yi, y);
}

TEST(IntersectionSegments, UnTJusteSousUnDonneLeCode1) {
    // B passes through the end of A, but t computes to 0.99999994: no end code.
    float xi = 0, yi = 0;
    EXPECT_EQ(IntersectionSegments(-7.3f, 6.9f, 5.3f, -4.9f, 7.3f, -2.9f, 3.30000019f, -6.9f, xi, yi), 1);
    EXPECT_NEAR(xi, 5.3f, 1e-5);
    EXPECT_NEAR(yi, -4.9f, 1e-5);

    const double t = 0.99999994;
    // Confirms the literal is the largest float below 1. The next call therefore puts B one step
    // short of A's end, and it must give code 1, not an end code.
    EXPECT_EQ(static_cast<float>(t), std::nextafter(1.0f, 0.0f));
    EXPECT_EQ(IntersectionSegments(0, 0, 1, 0, 0.99999994f, -1, 0.99999994f, 1, xi, yi), 1);
    EXPECT_EQ(xi, 0.99999994f);
}

TEST(IntersectionSegments, UnDepassementEstUneErreur) {
    // det is a denormal-sized value: t leaves the 32-bit range.
    float xi = 0, yi = 0;
    EXPECT_THROW(IntersectionSegments(0, 0, 1e-30f, 0, 1e30f, 0, 1e30f, 1e-15f, xi, yi),
                 DepassementCapacite);
    // The crossing itself is (0, 0), but forming it in 32-bit steps goes
    // through x2 - x1 = 4e38: no infinite coordinate may come out.
    xi = yi = -7;
    // Two calls, one horizontal and one vertical, so the overflow check covers both the x and y
    // formulas. The sentinel checks after them show that a throw leaves xi and yi unwritten.
    EXPECT_THROW(IntersectionSegments(-2e38f, 0, 2e38f, 0, 0, -0.25f, 0, 0.25f, xi, yi), DepassementCapacite);
    EXPECT_THROW(IntersectionSegments(0, -2e38f, 0, 2e38f, -0.25f, 0, 0.25f, 0, xi, yi), DepassementCapacite);
    EXPECT_EQ(xi, -7);
    EXPECT_EQ(yi, -7);
}

TEST(CalculerIntersection, UneErreurEstMontreeEtDonne0) {
    DialoguesDeTest d;
    float xi = -7, yi = -7;
    // Same overflowing input as above: the wrapper returns 0, records one box and leaves xi
    // unwritten.
    EXPECT_EQ(CalculerIntersection(0, 0, 1e-30f, 0, 1e30f, 0, 1e30f, 1e-15f, xi, yi), 0);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].boutons, vbCritical);
    EXPECT_EQ(d->boites[0].titre, "Opération annulée");
    EXPECT_EQ(d->boites[0].prompt,
              "Plantage de la fonction de calcul de l'Intersection. Si vous arrivez à reproduire "
              "l'erreur à partir d'un fichier .kvx, merci de remonter le bug à " +
                  std::string(AdresseCourrielSupport));
    EXPECT_EQ(xi, -7);

    // A normal crossing afterwards adds no box, so the box count grows only on errors.
    EXPECT_EQ(CalculerIntersection(0, 0, 1, 1, 0, 1, 1, 0, xi, yi), 1);
    EXPECT_EQ(d->boites.size(), 1u);
}

}  // namespace
}  // namespace korvane
