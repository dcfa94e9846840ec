/*
 * Tests for the spline tool. They cover where the default control polygon lands on the image, how
 * the nearest control point and segment are picked, inserting and deleting control points, the
 * starting B-spline order, and how the curve point count is read from text. Each test builds its
 * own arrays, so no state passes between them except the decimal separator.
 */
#include <gtest/gtest.h>

#include "core/nombres.h"
#include "vectorisation/outil_spline.h"

namespace korvane {
namespace {

// Builds a zero-based array that keeps the list's order.
Tableau<TypePointSpline, 0> Points(std::initializer_list<TypePointSpline> l) {
    Tableau<TypePointSpline, 0> t;
    for (const TypePointSpline& p : l) t.push_back(p);
    return t;
}

TEST(PolygoneDefaut, PoseSurLImage) {
    const Tableau<TypePointSpline, 0> u = PtsControleDefaut();
    ASSERT_EQ(u.Count(), 20);
    EXPECT_EQ(u[0], (TypePointSpline{1.0, 0.00235}));
    EXPECT_EQ(u[10], (TypePointSpline{0.00275, -0.00646}));
    // Expected placement for a 400 x 300 image: X becomes 0.9 x 400 x u + 20, and Y becomes 150 -
    // 400 x v, so the Y scale comes from the width and its sign flips. For u[10], v = -0.00646
    // lands 2.584 below the middle.
    const Tableau<TypePointSpline, 0> p = PoserPolygone(u, 400, 300);
    ASSERT_EQ(p.Count(), 20);
    EXPECT_DOUBLE_EQ(p[0].X, 400 * 0.9 * 1.0 + 20);
    EXPECT_DOUBLE_EQ(p[0].Y, 150 - 400 * 0.00235);
    EXPECT_DOUBLE_EQ(p[10].X, 400 * 0.9 * 0.00275 + 20);
    EXPECT_DOUBLE_EQ(p[10].Y, 150 + 400 * 0.00646);
}

TEST(TrouverPointControleProche, LePlusProcheSansLimiteEgaliteAuPlusPetit) {
    const auto c = Points({{10, 10}, {30, 10}, {50, 10}, {30, 10}});
    EXPECT_EQ(TrouverPointControleProche(c, 9, 11), 0);
    EXPECT_EQ(TrouverPointControleProche(c, 5000, -3000), 2);  // far away still picks one
    EXPECT_EQ(TrouverPointControleProche(c, 31, 12), 1);       // 1 and 3 coincide: the lower
    // Indices 0 and 1 are both 10 away, so the tie goes to the lower index.
    EXPECT_EQ(TrouverPointControleProche(c, 20, 10), 0);       // halfway between 0 and 1
    // An empty array still returns 0.
    EXPECT_EQ(TrouverPointControleProche(Tableau<TypePointSpline, 0>(), 1, 1), 0);
}

TEST(TrouverSegmentProche, VoisinLePlusProcheEgaliteAuPrecedent) {
    const auto c = Points({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    struct Cas {
        float x, y;
        int32_t i1, i2;
    };
    // End points pair with their only neighbour. At (10, 50), indices 0 and 2 are both √2600 from
    // the chosen index 1.
    const Cas cas[] = {
        {-5, 3, 0, 1},   // the first point: towards the second
        {33, 0, 3, 2},   // the last: towards the one before
        {12, 0, 1, 2},   // inner point, the next neighbour nearer
        {8, 0, 1, 0},    // inner point, the previous one nearer
        {10, 50, 1, 0},  // both neighbours as near: the previous one
    };
    for (const Cas& k : cas) {
        int32_t i1 = -1, i2 = -1;
        TrouverSegmentProche(c, k.x, k.y, i1, i2);
        EXPECT_EQ(i1, k.i1) << k.x << ", " << k.y;
        EXPECT_EQ(i2, k.i2) << k.x << ", " << k.y;
    }
}

TEST(PointsDeControle, InsertionAuMilieuEtSuppression) {
    auto pts = Points({{0, 0}, {10, 20}, {30, 40}});
    auto image = Points({{0, 0}, {5, 10}, {15, 20}});
    // Inserts after index 1 the midpoint of points 1 and 2 in both arrays: (10,20)-(30,40) gives
    // (20,30), and (5,10)-(15,20) gives (10,15).
    InsererPointControle(pts, image, 1);
    ASSERT_EQ(pts.Count(), 4);
    ASSERT_EQ(image.Count(), 4);
    EXPECT_EQ(pts[2], (TypePointSpline{20, 30}));
    EXPECT_EQ(image[2], (TypePointSpline{10, 15}));
    EXPECT_EQ(pts[3], (TypePointSpline{30, 40}));
    SupprimerPointControle(pts, image, 0);
    EXPECT_EQ(pts.Count(), 3);
    EXPECT_EQ(pts[0], (TypePointSpline{10, 20}));
    EXPECT_EQ(image[0], (TypePointSpline{5, 10}));
    // Out of range: nothing changes.
    InsererPointControle(pts, image, 2);
    SupprimerPointControle(pts, image, 3);
    EXPECT_EQ(pts.Count(), 3);
    EXPECT_FALSE(SuppressionPointPermise(3));
    EXPECT_TRUE(SuppressionPointPermise(4));
}

// Integer division: 21 / 2 + 1 = 11.
TEST(OrdreBSplineInitial, MoitieDesPointsPlusUn) {
    EXPECT_EQ(OrdreBSplineInitial(20), 11);
    EXPECT_EQ(OrdreBSplineInitial(21), 11);
    EXPECT_EQ(OrdreBSplineInitial(3), 2);
}

TEST(NbrePtsCourbe, LectureALActivation) {
    // The separator is global, and setting it here keeps "12.5" readable.
    DefinirSeparateurDecimal(".");
    struct Cas {
        const char* texte;
        int32_t attendu;
    };
    // Rounding is half to even, the accepted range is 5 to 1000, and anything else becomes 200.
    // "4.5" rounds to 4, which is out of range, so it gives 200.
    const Cas cas[] = {{"200", 200}, {"12.5", 12}, {"13.5", 14}, {"4", 200},   {"1001", 200},
                       {"abc", 200}, {"", 200},    {"5", 5},     {"1000", 1000}, {"4.5", 200}};
    for (const Cas& c : cas) EXPECT_EQ(NbrePtsCourbeActivation(c.texte), c.attendu) << c.texte;
}

TEST(NbrePtsCourbe, VerificationDeLaBoite) {
    DefinirSeparateurDecimal(".");
    struct Cas {
        const char* texte;
        VerificationNbrePts verdict;
        const char* texteApres;
        int32_t valeur;
    };
    // Unlike the reading at activation, this rounds half away from zero and rewrites the text to
    // the rounded value. Rejected text stays unchanged.
    const Cas cas[] = {
        {"12.7", VerificationNbrePts::Valide, "13", 13},
        {"12.5", VerificationNbrePts::Valide, "13", 13},  // half away from zero
        {"4", VerificationNbrePts::HorsBornes, "4", 0},
        {"1001", VerificationNbrePts::HorsBornes, "1001", 0},
        {"4.6", VerificationNbrePts::Valide, "5", 5},
        {"", VerificationNbrePts::PasUnNombre, "", 0},
        {"1a2", VerificationNbrePts::PasUnNombre, "1a2", 0},
        {"300", VerificationNbrePts::Valide, "300", 300},
    };
    for (const Cas& c : cas) {
        const ResultatNbrePts r = VerifierNbrePtsCourbe(c.texte);
        EXPECT_EQ(r.Verdict, c.verdict) << c.texte;
        EXPECT_EQ(r.Texte, c.texteApres) << c.texte;
        if (c.verdict == VerificationNbrePts::Valide) EXPECT_EQ(r.Valeur, c.valeur) << c.texte;
    }
}

}  // namespace
}  // namespace korvane
