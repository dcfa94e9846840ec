#pragma once
// An independent pairing of one section of root and tip, for the tests of
// the synchronisation: every monotone pairing is enumerated, each step
// advancing the root, the tip or both. A step on one side gives the other
// side a partner interpolated at the same relative arc length on its way to
// its next point; a step on both pairs two input points, allowed only when
// their relative positions (in root units) agree within the tolerance. The
// section's end points always close the pairing, and no side passes its end
// before the other. Positions are exact (double); the fewest pairs win.

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace korvane::essai {

struct PointPlan {
    double x = 0, y = 0;
};

struct PaireForce {
    PointPlan e, s;
    bool entreeE = false, entreeS = false;  // input points (else interpolated)
    int indexE = -1, indexS = -1;           // their numbers in the section
};

struct ResultatForce {
    std::size_t minimum = 0;  // fewest pairs
    int nombreOptimaux = 0;   // pairings with that many pairs
    std::vector<PaireForce> optimal;  // one of them
};

inline std::vector<double> Abscisses(const std::vector<PointPlan>& p) {
    std::vector<double> a(p.size(), 0.0);
    for (std::size_t i = 1; i < p.size(); ++i)
        a[i] = a[i - 1] + std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
    return a;
}

// The point at position t (same units as pos) on segment k .. k + 1.
inline PointPlan PointA(const std::vector<PointPlan>& p, const std::vector<double>& pos, std::size_t k, double t) {
    const double l = pos[k + 1] - pos[k];
    const double u = l > 0 ? (t - pos[k]) / l : 0.0;
    return {p[k].x + (p[k + 1].x - p[k].x) * u, p[k].y + (p[k + 1].y - p[k].y) * u};
}

inline ResultatForce AppariementForceBrute(const std::vector<PointPlan>& e, const std::vector<PointPlan>& s,
                                          double tolerance) {
    const std::vector<double> pe = Abscisses(e);
    std::vector<double> ps = Abscisses(s);
    const double le = pe.back(), ls = ps.back();
    for (double& v : ps) v = v * le / ls;  // tip positions in root units
    ps.back() = le;
    const std::size_t p = e.size() - 1, q = s.size() - 1;

    ResultatForce r;
    r.minimum = static_cast<std::size_t>(-1);
    std::vector<PaireForce> chemin{{e[0], s[0], true, true, 0, 0}};
    std::function<void(std::size_t, std::size_t, double)> explorer = [&](std::size_t i, std::size_t j, double pos) {
        if (i + 1 == p && j + 1 == q) {  // the end pair closes the section
            chemin.push_back({e[p], s[q], true, true, static_cast<int>(p), static_cast<int>(q)});
            if (chemin.size() < r.minimum) {
                r.minimum = chemin.size();
                r.nombreOptimaux = 0;
            }
            if (chemin.size() == r.minimum && ++r.nombreOptimaux == 1) r.optimal = chemin;
            chemin.pop_back();
        }
        if (i + 1 < p && j + 1 < q && std::fabs(pe[i + 1] - ps[j + 1]) < tolerance) {
            chemin.push_back({e[i + 1], s[j + 1], true, true, static_cast<int>(i + 1), static_cast<int>(j + 1)});
            explorer(i + 1, j + 1, std::max(pos, std::max(pe[i + 1], ps[j + 1])));
            chemin.pop_back();
        }
        if (i + 1 < p && pe[i + 1] >= pos && pe[i + 1] <= ps[j + 1]) {
            chemin.push_back({e[i + 1], PointA(s, ps, j, pe[i + 1]), true, false, static_cast<int>(i + 1), -1});
            explorer(i + 1, j, pe[i + 1]);
            chemin.pop_back();
        }
        if (j + 1 < q && ps[j + 1] >= pos && ps[j + 1] <= pe[i + 1]) {
            chemin.push_back({PointA(e, pe, i, ps[j + 1]), s[j + 1], false, true, -1, static_cast<int>(j + 1)});
            explorer(i, j + 1, ps[j + 1]);
            chemin.pop_back();
        }
    };
    explorer(0, 0, 0.0);
    return r;
}

}  // namespace korvane::essai
