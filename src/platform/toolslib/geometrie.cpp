// Curves flattened into chords no farther than ToleranceCorde from the curve.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/toolslib/dessin.h"

namespace korvane::outils {

int SegmentsArc(double rayon, double balayage) {
    const double b = std::fabs(balayage);
    if (!(rayon > 0) || !std::isfinite(rayon) || !std::isfinite(b) || b == 0) return 1;
    // Chord whose sagitta is the tolerance, and never more than 45 degrees.
    double pas = Pi / 4;
    if (rayon > ToleranceCorde) pas = std::min(pas, 2 * std::acos(1 - ToleranceCorde / rayon));
    const double n = std::ceil(b / pas);
    return static_cast<int>(std::clamp(n, 1.0, static_cast<double>(SegmentsParCourbeMaxi)));
}

void AjouterArc(Polyligne& p, double cx, double cy, double r, double a1, double balayage,
                bool avecDebut) {
    const int n = SegmentsArc(r, balayage);
    // Each point is the one before turned by one step; every 64 steps the
    // angle is taken afresh, so rounding never builds up beyond a few units
    // of the last place.
    const double pas = balayage / n, cosPas = std::cos(pas), sinPas = std::sin(pas);
    double c = 0, s = 0;
    for (int i = 0; i <= n; ++i) {
        if (i % 64 == 0) {
            const double a = a1 + balayage * i / n;
            c = std::cos(a);
            s = std::sin(a);
        } else {
            const double t = c * cosPas - s * sinPas;
            s = s * cosPas + c * sinPas;
            c = t;
        }
        if (i > 0 || avecDebut) p.push_back({cx + r * c, cy + r * s});
    }
}

void AjouterBezier(Polyligne& p, PointDessin p0, PointDessin p1, PointDessin p2, PointDessin p3) {
    // The chords of n equal parameter steps stay within 0.75 M / n^2 of the
    // curve, M the largest second difference of the control points.
    const double m = std::max(std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                              std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
    double n = std::ceil(std::sqrt(0.75 * m / ToleranceCorde));
    if (!std::isfinite(n)) n = 1;
    const int segments = static_cast<int>(std::clamp(n, 1.0, static_cast<double>(SegmentsParCourbeMaxi)));
    for (int i = 1; i < segments; ++i) {
        const double t = static_cast<double>(i) / segments, u = 1 - t;
        const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        p.push_back({b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x,
                     b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y});
    }
    p.push_back(p3);
}

void AjouterBombe(Polyligne& p, PointDessin a, PointDessin b, double bombe) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double corde = std::hypot(dx, dy);
    if (!std::isfinite(bombe) || std::fabs(bombe) < 1e-9 || corde == 0) {
        p.push_back(b);
        return;
    }
    const double angle = 4 * std::atan(bombe);  // included angle, signed
    const double r = corde / (2 * std::sin(std::fabs(angle) / 2));
    // Centre on the perpendicular bisector, on the left for a counter-clockwise arc.
    // (past a half turn the cosine is negative and takes the centre across).
    const double h = r * std::cos(std::fabs(angle) / 2) * (bombe > 0 ? 1 : -1);
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    const double cx = mx - dy / corde * h, cy = my + dx / corde * h;
    const double a1 = std::atan2(a.y - cy, a.x - cx);
    const std::size_t avant = p.size();
    AjouterArc(p, cx, cy, r, a1, angle, false);
    if (p.size() > avant) p.back() = b;  // the exact end, not its rounded image
}

Polyligne CatmullRom(PointDessin q0, PointDessin q1, PointDessin q2, PointDessin q3) {
    // Centripetal parameterisation: no cusp nor loop within a segment.
    auto intervalle = [](PointDessin a, PointDessin b) {
        return std::sqrt(std::hypot(b.x - a.x, b.y - a.y));
    };
    const double d1 = intervalle(q1, q2);
    Polyligne p{q1};
    if (d1 == 0) {
        p.push_back(q2);
        return p;
    }
    double d0 = intervalle(q0, q1), d2 = intervalle(q2, q3);
    // A missing neighbour (equal to the segment's end) gives a natural end.
    if (d0 == 0) {
        q0 = {2 * q1.x - q2.x, 2 * q1.y - q2.y};
        d0 = d1;
    }
    if (d2 == 0) {
        q3 = {2 * q2.x - q1.x, 2 * q2.y - q1.y};
        d2 = d1;
    }
    // Tangents at q1 and q2 over the parameter interval of the segment.
    auto tangente = [&](PointDessin a, PointDessin b, PointDessin c, double da, double db) {
        return PointDessin{((b.x - a.x) / da - (c.x - a.x) / (da + db) + (c.x - b.x) / db) * d1,
                           ((b.y - a.y) / da - (c.y - a.y) / (da + db) + (c.y - b.y) / db) * d1};
    };
    const PointDessin m1 = tangente(q0, q1, q2, d0, d1);
    const PointDessin m2 = tangente(q1, q2, q3, d1, d2);
    AjouterBezier(p, q1, {q1.x + m1.x / 3, q1.y + m1.y / 3}, {q2.x - m2.x / 3, q2.y - m2.y / 3}, q2);
    return p;
}

namespace {

PointDessin Moins(PointDessin a, PointDessin b) { return {a.x - b.x, a.y - b.y}; }
PointDessin Plus(PointDessin a, PointDessin b, double f) { return {a.x + b.x * f, a.y + b.y * f}; }
PointDessin Prolonger(PointDessin q1, PointDessin q2) { return {2 * q1.x - q2.x, 2 * q1.y - q2.y}; }

// The tangent at a fit point from the four chords around it, q_{k-1}, q_k,
// q_{k+1}, q_{k+2} (q_k ends at the point): the five-point rule, which
// follows the side that bends less.
PointDessin TangenteCinqPoints(PointDessin qa, PointDessin qb, PointDessin qc, PointDessin qd) {
    const double a = std::fabs(qa.x * qb.y - qa.y * qb.x);
    const double b = std::fabs(qc.x * qd.y - qc.y * qd.x);
    const double alpha = a + b > 0 ? a / (a + b) : 0.5;
    return {(1 - alpha) * qb.x + alpha * qc.x, (1 - alpha) * qb.y + alpha * qc.y};
}

PointDessin Unitaire(PointDessin v) {
    const double l = std::hypot(v.x, v.y);
    return l > 0 && std::isfinite(l) ? PointDessin{v.x / l, v.y / l} : PointDessin{};
}

}  // namespace

void AjouterSplineInterpolee(Polyligne& p, std::span<const PointDessin> ajustes, PointDessin tangenteDebut,
                             PointDessin tangenteFin, bool fermee) {
    if (ajustes.empty()) return;
    // Q: the fit points without repeats (a chord of zero length has no
    // parameter step), closed when the curve is.
    Polyligne q{ajustes.front()};
    for (const PointDessin& a : ajustes.subspan(1))
        if (!Confondus(q.back(), a)) q.push_back(a);
    if (q.size() > 1) q.back() = ajustes.back();
    if (fermee && q.size() > 2 && !Confondus(q.front(), q.back())) q.push_back(q.front());
    fermee = fermee && q.size() > 3;
    const std::size_t n = q.size() - 1;
    p.push_back(q[0]);
    if (n == 0) return;

    // Chords q_k = Q_k - Q_(k-1) (k = 1..n) and their lengths, the parameter steps.
    std::vector<PointDessin> corde(n + 1);
    std::vector<double> h(n);
    for (std::size_t k = 1; k <= n; ++k) {
        corde[k] = Moins(q[k], q[k - 1]);
        h[k - 1] = std::hypot(corde[k].x, corde[k].y);
    }

    // First derivatives along the chord length: unit tangents at both ends.
    std::vector<PointDessin> m(n + 1);
    m[0] = Unitaire(tangenteDebut);
    m[n] = Unitaire(tangenteFin);
    if (n == 1) {
        if (m[0] == PointDessin{}) m[0] = Unitaire(corde[1]);
        if (m[n] == PointDessin{}) m[n] = Unitaire(corde[1]);
    } else if (fermee) {
        // Across the joint: the chords before the end lead into the start.
        const PointDessin t = Unitaire(TangenteCinqPoints(corde[n - 1], corde[n], corde[1], corde[2]));
        if (m[0] == PointDessin{}) m[0] = t;
        if (m[n] == PointDessin{}) m[n] = t;
    } else {
        if (m[0] == PointDessin{}) {
            const PointDessin q0 = Prolonger(corde[1], corde[2]);
            m[0] = Unitaire(TangenteCinqPoints(Prolonger(q0, corde[1]), q0, corde[1], corde[2]));
        }
        if (m[n] == PointDessin{}) {
            const PointDessin q1 = Prolonger(corde[n], corde[n - 1]);
            m[n] = Unitaire(TangenteCinqPoints(corde[n - 1], corde[n], q1, Prolonger(q1, corde[n])));
        }
    }

    // C2 continuity at the inner points: a tridiagonal system, solved by
    // elimination (its matrix is diagonally dominant).
    if (n >= 2) {
        std::vector<double> diag(n), haut(n);
        std::vector<PointDessin> droite(n);
        for (std::size_t k = 1; k < n; ++k) {
            const double a = h[k], b = 2 * (h[k - 1] + h[k]), c = h[k - 1];
            PointDessin r = Plus(PointDessin{corde[k].x * 3 * h[k] / h[k - 1], corde[k].y * 3 * h[k] / h[k - 1]},
                                 corde[k + 1], 3 * h[k - 1] / h[k]);
            if (k == 1) r = Plus(r, m[0], -a);
            if (k == n - 1) r = Plus(r, m[n], -c);
            diag[k] = b;
            haut[k] = c;
            if (k > 1) {
                const double f = a / diag[k - 1];
                diag[k] -= f * haut[k - 1];
                r = Plus(r, droite[k - 1], -f);
            }
            droite[k] = r;
        }
        for (std::size_t k = n - 1; k >= 1; --k) {
            PointDessin r = droite[k];
            if (k < n - 1) r = Plus(r, m[k + 1], -haut[k]);
            m[k] = {r.x / diag[k], r.y / diag[k]};
        }
    }

    // Each piece as a cubic Bezier, flattened within the chord tolerance.
    for (std::size_t k = 0; k < n && p.size() <= NombrePointsMaxi; ++k)
        AjouterBezier(p, q[k], Plus(q[k], m[k], h[k] / 3), Plus(q[k + 1], m[k + 1], -h[k] / 3), q[k + 1]);
}

void Dessin::Ajouter(std::span<const PointDessin> p) {
    if (points.size() + p.size() > UINT32_MAX) throw std::length_error("dessin trop grand");
    const auto debut = static_cast<uint32_t>(points.size());
    points.insert(points.end(), p.begin(), p.end());
    troncons.push_back({debut, static_cast<uint32_t>(points.size()), false});
    fins.push_back(troncons.size());
}

bool Confondus(PointDessin a, PointDessin b) {
    constexpr double tol = 1e-4;
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}

std::string Rogner(std::string_view s) {
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; };
    std::size_t d = 0, f = s.size();
    while (d < f && blanc(s[d])) ++d;
    while (f > d && blanc(s[f - 1])) --f;
    return std::string(s.substr(d, f - d));
}

}  // namespace korvane::outils
