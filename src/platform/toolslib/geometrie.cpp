// Curves flattened into chords no farther than ToleranceCorde from the curve.

#include <algorithm>
#include <cmath>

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
    p.reserve(p.size() + static_cast<std::size_t>(n) + 1);
    for (int i = avecDebut ? 0 : 1; i <= n; ++i) {
        const double a = a1 + balayage * i / n;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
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
