/*
 * Computes sampled spline curves for the spline tool. CalculerBSpline evaluates, at each interior
 * sample, the order-k basis built by CalculerBasesBSpline and sums the control points with those
 * weights. CalculerSplineTension first gets the second derivatives from
 * CalculerCoefficientsSplineTension, which builds a tridiagonal system and solves it with
 * ResoudreSystemeTridiagonal, then evaluates the hyperbolic formula segment by segment. Both copy
 * the end control points onto the first and last samples, and both fill a constant curve when
 * there are fewer than two points.
 */
#include "vectorisation/splines.h"

#include <algorithm>
#include <cmath>

#include "core/arrondi.h"

namespace korvane {

double CosinusHyperbolique(double x) { return (std::exp(x) + std::exp(-x)) / 2; }

double SinusHyperbolique(double x) { return (std::exp(x) - std::exp(-x)) / 2; }

namespace {

// Every sample on the single control point, or at the origin without one.
void RemplirConstante(const Tableau<TypePointSpline, 0>& points, Tableau<TypePointSpline, 0>& courbe) {
    const TypePointSpline p = points.empty() ? TypePointSpline{} : points[0];
    for (TypePointSpline& c : courbe) c = p;
}

}  // namespace

// Cox–de Boor recursion: starts from the order-1 indicator functions of the knot spans and raises
// the order one step at a time up to k.
void CalculerBasesBSpline(int32_t n, double t, int32_t ordre, Tableau<double, 0>& bases) {
    const int32_t k = ordre;
    Tableau<double, 0> noeuds(n + k + 1);
    // Knots for n = 3, k = 3 (j = 0..6): 0, 0, 0, 1, 2, 2, 2.
    for (int32_t j = 0; j <= n + k + 1; ++j) {
        if (j < k) noeuds[j] = 0;
        if (k <= j && j <= n) noeuds[j] = j - k + 1;
        if (j > n) noeuds[j] = n - k + 2;
    }
    bases.ReDim(n + 1);
    // Half-open spans: at t equal to the last knot every N_j is 0, which is why CalculerBSpline
    // never evaluates there and copies P_n instead.
    for (int32_t j = 0; j <= n; ++j) bases[j] = noeuds[j] <= t && t < noeuds[j + 1] ? 1 : 0;
    Tableau<double, 0> suivante(n + 1);
    for (int32_t m = 2; m <= k; ++m) {
        for (int32_t j = 0; j <= n; ++j) {
            double a = 0;
            // A zero-width span between repeated knots contributes 0 instead of dividing by zero.
            if (noeuds[j + m - 1] != noeuds[j])
                a = (t - noeuds[j]) * bases[j] / (noeuds[j + m - 1] - noeuds[j]);
            double b = 0;
            if (noeuds[j + m] != noeuds[j + 1])
                b = (noeuds[j + m] - t) * bases[j + 1] / (noeuds[j + m] - noeuds[j + 1]);
            // Order m needs order m - 1 at j and j + 1; for j = n that reads bases[n + 1], which
            // no loop here writes.
            suivante[j] = a + b;
        }
        for (int32_t j = 0; j <= n; ++j) bases[j] = suivante[j];
    }
}

void CalculerBSpline(const Tableau<TypePointSpline, 0>& points, int32_t ordre,
                     Tableau<TypePointSpline, 0>& courbe) {
    // Upper bounds, not counts: n + 1 control points and m + 1 samples.
    const int32_t n = points.UBound();
    const int32_t m = courbe.UBound();
    // A curve with no samples is left as it is.
    if (m < 0) return;
    if (n < 1) {
        RemplirConstante(points, courbe);
        return;
    }
    // The order cannot exceed the number of control points: ordre 5 with three points (n = 2)
    // gives k = 3, and ordre 0 gives 1.
    const int32_t k = std::clamp(ordre, 1, n + 1);
    courbe[0] = points[0];
    Tableau<double, 0> bases;
    for (int32_t i = 1; i <= m - 1; ++i) {
        // The parameter runs over the knot range 0..n - k + 2; with n = 3, k = 3 and m = 4, the
        // interior samples are at t = 0.5, 1 and 1.5.
        const double t = (static_cast<double>(i) / m) * (n - k + 2);
        CalculerBasesBSpline(n, t, k, bases);
        double x = 0;
        double y = 0;
        for (int32_t j = 0; j <= n; ++j) {
            x += bases[j] * points[j].X;
            y += bases[j] * points[j].Y;
        }
        courbe[i] = {x, y};
    }
    // With m = 0, the single sample ends on P_n, overwriting P_0.
    courbe[m] = points[n];
}

void ResoudreSystemeTridiagonal(const Tableau<double, 1>& a, const Tableau<double, 1>& b,
                                const Tableau<double, 1>& c, const Tableau<TypePointSpline, 1>& r,
                                Tableau<TypePointSpline, 1>& x, int32_t m) {
    if (m < 1) return;
    if (b[1] == 0) return;
    // g_j holds the super-diagonal divided by the previous pivot, and the back substitution reuses
    // it.
    Tableau<double, 1> g(m);
    double p = b[1];
    x[1].X = r[1].X / p;
    x[1].Y = r[1].Y / p;
    // Forward sweep: eliminates the sub-diagonal row by row, leaving in x the solution of the
    // upper bidiagonal system.
    for (int32_t j = 2; j <= m; ++j) {
        g[j] = c[j - 1] / p;
        p = b[j] - a[j] * g[j];
        if (p == 0) return;
        x[j].X = (r[j].X - a[j] * x[j - 1].X) / p;
        x[j].Y = (r[j].Y - a[j] * x[j - 1].Y) / p;
    }
    // Back substitution from row m - 1 upward, each row using the already final x_{j+1}.
    for (int32_t j = m - 1; j >= 1; --j) {
        x[j].X = x[j].X - g[j + 1] * x[j + 1].X;
        x[j].Y = x[j].Y - g[j + 1] * x[j + 1].Y;
    }
}

void CalculerCoefficientsSplineTension(const Tableau<TypePointSpline, 0>& points, int32_t nombre,
                                       Tableau<TypePointSpline, 1>& coefficients, double sigma) {
    coefficients.ReDim(nombre);
    const int32_t n = nombre - 1;
    // One row per interior knot: none for two points, whose Z stay 0.
    const int32_t lignes = n - 1;
    if (lignes < 1 || points.UBound() < n) return;
    // Uniform knots on [0, 1]: with nombre = 4, h = 1/3 and there are two rows, for Z_1 and Z_2.
    const double h = 1.0 / (nombre - 1);
    const double sh = SinusHyperbolique(sigma * h);
    // alpha and beta are the off-diagonal and diagonal coefficients of the tension spline's
    // continuity equations; gamma scales the points' second difference on the right-hand side.
    const double alpha = 1 / h - sigma / sh;
    const double beta = 2 * sigma * CosinusHyperbolique(sigma * h) / sh - 2 / h;
    const double gamma = sigma * sigma / h;
    Tableau<double, 1> a(lignes);
    Tableau<double, 1> b(lignes);
    Tableau<double, 1> c(lignes);
    Tableau<TypePointSpline, 1> r(lignes);
    for (int32_t j = 1; j <= lignes; ++j) {
        a[j] = alpha;
        b[j] = beta;
        c[j] = alpha;
        r[j].X = gamma * (points[j + 1].X - 2 * points[j].X + points[j - 1].X);
        r[j].Y = gamma * (points[j + 1].Y - 2 * points[j].Y + points[j - 1].Y);
    }
    Tableau<TypePointSpline, 1> z(lignes);
    ResoudreSystemeTridiagonal(a, b, c, r, z, lignes);
    // Shift by one: z_j is Z_j, stored at index j + 1, so indices 1 and n + 1 (Z_0 and Z_n) are
    // not written here.
    for (int32_t j = 1; j <= lignes; ++j) coefficients[j + 1] = z[j];
}

void CalculerSplineTension(const Tableau<TypePointSpline, 0>& points, int32_t tension,
                           Tableau<TypePointSpline, 0>& courbe) {
    const int32_t n = points.UBound();
    const int32_t m = courbe.UBound();
    if (m < 0) return;
    if (n < 1) {
        RemplirConstante(points, courbe);
        return;
    }
    const double sigma = static_cast<double>(tension);
    // Knot spacing: P_j sits at j / n.
    const double h = 1.0 / n;
    Tableau<TypePointSpline, 1> z;
    CalculerCoefficientsSplineTension(points, n + 1, z, sigma);
    // 1 / sigma², the factor that turns the Z values into the weights of the hyperbolic terms.
    const double unSurSigma2 = (1 / sigma) / sigma;
    const double sh = SinusHyperbolique(sigma * h);
    courbe[0] = points[0];
    for (int32_t i = 1; i <= m - 1; ++i) {
        const double u = static_cast<double>(i) / m;
        // Segment j lies between the knots (j - 1) / n and j / n. With n = 4, m = 10 and i = 3: u
        // = 0.3, n * u = 1.2, j = 2, a = 0.5 - 0.3 = 0.2 and b = 0.3 - 0.25 = 0.05, so a + b = h =
        // 0.25.
        int32_t j = static_cast<int32_t>(Int(n * u)) + 1;
        if (j > n) j = n;
        const double a = static_cast<double>(j) / n - u;
        const double b = u - static_cast<double>(j - 1) / n;
        const double sa = SinusHyperbolique(sigma * a);
        const double sb = SinusHyperbolique(sigma * b);
        const TypePointSpline& p0 = points[j - 1];
        const TypePointSpline& p1 = points[j];
        const TypePointSpline& z0 = z[j];      // Z_{j-1}
        const TypePointSpline& z1 = z[j + 1];  // Z_j
        // The chord between P_{j-1} and P_j is weighted by a / h and b / h and corrected by the Z
        // terms through sinh; at b = 0 the result is P_{j-1}, and at a = 0 it is P_j.
        courbe[i].X = (p0.X - z0.X * unSurSigma2) * a / h + z0.X * unSurSigma2 * sa / sh +
                      (p1.X - z1.X * unSurSigma2) * b / h + z1.X * unSurSigma2 * sb / sh;
        courbe[i].Y = (p0.Y - z0.Y * unSurSigma2) * a / h + z0.Y * unSurSigma2 * sa / sh +
                      (p1.Y - z1.Y * unSurSigma2) * b / h + z1.Y * unSurSigma2 * sb / sh;
    }
    courbe[m] = points[n];
}

}  // namespace korvane
