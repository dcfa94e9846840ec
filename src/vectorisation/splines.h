#pragma once
// The curves of the spline tool: a clamped uniform B-spline of a given order
// and an interpolating spline under tension. Pure computations: the caller
// sizes the curve, whose entries are its samples; the first and the last
// sample are exactly the first and the last control point.

#include <cstdint>

#include "core/tableau.h"

namespace korvane {

struct TypePointSpline {
    double X = 0;
    double Y = 0;

    bool operator==(const TypePointSpline&) const = default;
};

// B-spline of order k (lowered to the number of control points) over the
// control points P_0..P_n, sampled at the parameters t = (i / M)(n - k + 2),
// i = 0..M. One control point gives every sample on it.
void CalculerBSpline(const Tableau<TypePointSpline, 0>& points, int32_t ordre,
                     Tableau<TypePointSpline, 0>& courbe);

// The basis functions N_0(t)..N_n(t) of order k on the clamped uniform knots
// (k zeros, 1, 2, .., n - k + 1, then n - k + 2 to the end), into bases
// (redimensioned to 0..n + 1; N_{n+1} is 0). Order 1 is half-open: N_j = 1 for
// u_j <= t < u_{j+1}.
void CalculerBasesBSpline(int32_t n, double t, int32_t ordre, Tableau<double, 0>& bases);

// Spline under tension sigma (from 1) through P_0..P_n, with the knot of P_j
// at j / n and the samples at i / M, i = 0..M. Two control points give the
// straight segment, one gives every sample on it.
void CalculerSplineTension(const Tableau<TypePointSpline, 0>& points, int32_t tension,
                           Tableau<TypePointSpline, 0>& courbe);

// The second derivatives Z_0..Z_n of the tension spline through the nombre =
// n + 1 control points, into coefficients (redimensioned to 1..n + 1, Z_j at
// index j + 1); Z_0 = Z_n = 0.
void CalculerCoefficientsSplineTension(const Tableau<TypePointSpline, 0>& points, int32_t nombre,
                                       Tableau<TypePointSpline, 1>& coefficients, double sigma);

// Solves the tridiagonal rows 1..m (sub-diagonal a, diagonal b, super-diagonal
// c; a_1 and c_m unread) for X and Y at once into x_1..x_m. Returns without
// writing when b_1 = 0, and leaves x_j..x_m as they were when the pivot of
// row j is 0.
void ResoudreSystemeTridiagonal(const Tableau<double, 1>& a, const Tableau<double, 1>& b,
                                const Tableau<double, 1>& c, const Tableau<TypePointSpline, 1>& r,
                                Tableau<TypePointSpline, 1>& x, int32_t m);

double CosinusHyperbolique(double x);
double SinusHyperbolique(double x);

}  // namespace korvane
