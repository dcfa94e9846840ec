// The B-spline and the spline under tension of the spline tool.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vectorisation/splines.h"

namespace korvane {
namespace {

Tableau<TypePointSpline, 0> Polygone(const std::vector<TypePointSpline>& p) {
    Tableau<TypePointSpline, 0> t(static_cast<int>(p.size()) - 1);
    for (int i = 0; i <= t.UBound(); ++i) t[i] = p[static_cast<std::size_t>(i)];
    return t;
}

const std::vector<TypePointSpline> kPolygone = {{0, 0}, {10, 25}, {30, 5}, {45, 40}, {70, 10}, {80, 60}};

// de Casteljau's construction of the Bézier curve of the polygon at t.
TypePointSpline DeCasteljau(std::vector<TypePointSpline> p, double t) {
    for (std::size_t n = p.size(); n > 1; --n)
        for (std::size_t i = 0; i + 1 < n; ++i)
            p[i] = {(1 - t) * p[i].X + t * p[i + 1].X, (1 - t) * p[i].Y + t * p[i + 1].Y};
    return p[0];
}

TEST(Splines, LesNoeudsSontKZerosPuisLesEntiersPuisLeDernierRepete) {
    // Order 1 is half-open: at t the one basis function of [u_j, u_{j+1}).
    Tableau<double, 0> bases;
    CalculerBasesBSpline(5, 2.0, 1, bases);  // knots 0 1 2 3 4 5 5
    EXPECT_EQ(std::vector<double>(bases.begin(), bases.end()), (std::vector<double>{0, 0, 1, 0, 0, 0, 0}));
    // Order 3 at t = 0.5 on the knots 0 0 0 1 2 3 4 4 4.
    CalculerBasesBSpline(5, 0.5, 3, bases);
    EXPECT_EQ(std::vector<double>(bases.begin(), bases.end()),
              (std::vector<double>{0.25, 0.625, 0.125, 0, 0, 0, 0}));
}

// Order 2 follows the polygon; order n + 1 is the Bézier curve of the polygon.
TEST(Splines, BSplineDOrdre2EtDOrdreMaximal) {
    const Tableau<TypePointSpline, 0> p = Polygone(kPolygone);
    Tableau<TypePointSpline, 0> courbe(50);
    CalculerBSpline(p, 2, courbe);
    for (int i = 0; i <= 50; ++i) {
        const double t = i / 50.0 * 5;  // parameter over [0, n]
        const int j = std::min(static_cast<int>(t), 4);
        const double f = t - j;
        EXPECT_NEAR(courbe[i].X, p[j].X + f * (p[j + 1].X - p[j].X), 1e-12) << i;
        EXPECT_NEAR(courbe[i].Y, p[j].Y + f * (p[j + 1].Y - p[j].Y), 1e-12) << i;
    }
    CalculerBSpline(p, 6, courbe);
    for (int i = 0; i <= 50; ++i) {
        const TypePointSpline b = DeCasteljau(kPolygone, i / 50.0);
        EXPECT_NEAR(courbe[i].X, b.X, 1e-11) << i;
        EXPECT_NEAR(courbe[i].Y, b.Y, 1e-11) << i;
    }
    // An order above the count of points is lowered to it.
    Tableau<TypePointSpline, 0> haute(50);
    CalculerBSpline(p, 9, haute);
    EXPECT_EQ(haute, courbe);
}

// Whatever the kind, order, tension and number of samples, the ends are the
// end control points exactly.
TEST(Splines, LesExtremitesSontExactementLesPointsExtremes) {
    const std::vector<TypePointSpline> irreguliers = {{0.1, 0.7}, {3.3, 9.1}, {7.7, 2.2}, {1e3, -5.5}, {0.3, 1.0 / 3}};
    const Tableau<TypePointSpline, 0> p = Polygone(irreguliers);
    for (int m : {1, 2, 7, 200, 999}) {
        Tableau<TypePointSpline, 0> courbe(m);
        for (int k = 2; k <= 5; ++k) {
            CalculerBSpline(p, k, courbe);
            EXPECT_EQ(courbe[0], p[0]);
            EXPECT_EQ(courbe[m], p[4]);
        }
        for (int sigma : {1, 30, 100}) {
            CalculerSplineTension(p, sigma, courbe);
            EXPECT_EQ(courbe[0], p[0]);
            EXPECT_EQ(courbe[m], p[4]);
        }
    }
}

// 20 control points and 191 samples: every tenth sample falls on a knot and
// is its control point; between, each interval gets the same 9 samples
// however long it is (high tension keeps them inside it).
TEST(Splines, LaSplineSousTensionPasseParLesPointsEtPartageLesEchantillons) {
    std::vector<TypePointSpline> v;
    double x = 0;
    for (int j = 0; j < 20; ++j) {
        v.push_back({x, (j % 3) * 7.0 - j});
        x += 1 + (j * 7) % 11;  // uneven steps
    }
    const Tableau<TypePointSpline, 0> p = Polygone(v);
    Tableau<TypePointSpline, 0> courbe(190);
    for (int sigma : {1, 100}) {
        CalculerSplineTension(p, sigma, courbe);
        for (int j = 0; j < 20; ++j) {
            EXPECT_NEAR(courbe[10 * j].X, p[j].X, 1e-9) << sigma << " " << j;
            EXPECT_NEAR(courbe[10 * j].Y, p[j].Y, 1e-9) << sigma << " " << j;
        }
    }
    for (int i = 1; i < 190; ++i) {
        if (i % 10 == 0) continue;
        const int j = i / 10;
        EXPECT_GT(courbe[i].X, p[j].X) << i;
        EXPECT_LT(courbe[i].X, p[j + 1].X) << i;
    }
}

// Points on a line at equal index steps have no second difference: Z = 0
// and the curve is the line. Two points give the segment, one a point.
TEST(Splines, LaSplineSousTensionDePointsAlignesEstLaDroite) {
    const Tableau<TypePointSpline, 0> p = Polygone({{1, 2}, {4, 3}, {7, 4}, {10, 5}, {13, 6}});
    Tableau<TypePointSpline, 1> z;
    CalculerCoefficientsSplineTension(p, 5, z, 30);
    ASSERT_EQ(z.UBound(), 5);
    for (const TypePointSpline& zi : z) EXPECT_EQ(zi, (TypePointSpline{0, 0}));
    Tableau<TypePointSpline, 0> courbe(40);
    for (const auto& points : {p, Polygone({{1, 2}, {13, 6}})}) {
        CalculerSplineTension(points, 30, courbe);
        for (int i = 0; i <= 40; ++i) {
            EXPECT_NEAR(courbe[i].X, 1 + 12.0 * i / 40, 1e-12) << i;
            EXPECT_NEAR(courbe[i].Y, 2 + 4.0 * i / 40, 1e-12) << i;
        }
    }
    for (int k : {1, 2}) {
        CalculerBSpline(Polygone({{3, 4}}), k, courbe);
        for (const TypePointSpline& c : courbe) EXPECT_EQ(c, (TypePointSpline{3, 4}));
    }
    CalculerSplineTension(Polygone({{3, 4}}), 5, courbe);
    for (const TypePointSpline& c : courbe) EXPECT_EQ(c, (TypePointSpline{3, 4}));
}

TEST(Splines, LeSolveurTridiagonalEtSesRetoursAnticipes) {
    // 2x1 + x2 = 4, x1 + 3x2 + x3 = 9.5, x2 + 2x3 = 7: x = (1, 2, 2.5); Y twice X.
    Tableau<double, 1> a(3), b(3), c(3);
    Tableau<TypePointSpline, 1> r(3), x(3);
    a[2] = a[3] = 1;
    b[1] = 2, b[2] = 3, b[3] = 2;
    c[1] = c[2] = 1;
    r[1] = {4, 8}, r[2] = {9.5, 19}, r[3] = {7, 14};
    ResoudreSystemeTridiagonal(a, b, c, r, x, 3);
    const std::vector<double> attendu = {1, 2, 2.5};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_NEAR(x[j].X, attendu[j - 1], 1e-15) << j;
        EXPECT_NEAR(x[j].Y, 2 * attendu[j - 1], 1e-15) << j;
    }

    const TypePointSpline marque{-9, -9};
    for (auto& xi : x) xi = marque;
    b[1] = 0;  // nothing written
    ResoudreSystemeTridiagonal(a, b, c, r, x, 3);
    for (const auto& xi : x) EXPECT_EQ(xi, marque);

    b[1] = 1;  // second pivot 1 - 1 x 1 = 0: only x1 written, no back substitution
    b[2] = 1;
    ResoudreSystemeTridiagonal(a, b, c, r, x, 3);
    EXPECT_EQ(x[1], (TypePointSpline{4, 8}));
    EXPECT_EQ(x[2], marque);
    EXPECT_EQ(x[3], marque);
}

TEST(Splines, FonctionsHyperboliquesParLExponentielle) {
    EXPECT_EQ(SinusHyperbolique(0), 0);
    EXPECT_EQ(CosinusHyperbolique(0), 1);
    EXPECT_EQ(SinusHyperbolique(1.5), (std::exp(1.5) - std::exp(-1.5)) / 2);
    EXPECT_EQ(CosinusHyperbolique(-2), (std::exp(-2.0) + std::exp(2.0)) / 2);
}

}  // namespace
}  // namespace korvane
