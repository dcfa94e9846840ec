#pragma once
// Small builders for the 2D editor's tests: sequences from point lists,
// projects with their selection.

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/sequences.h"
#include "core/tableau.h"
#include "core/types.h"

namespace korvane::test {

using Points = std::vector<std::pair<double, double>>;

inline TypeSequence Seq(const Points& pts, bool selectionnee = false) {
    TypeSequence s;
    for (const auto& [x, y] : pts) {
        TypePoint p;
        p.X = x;
        p.Y = y;
        s.Points.push_back(p);
    }
    s.NombrePoints = s.Points.Count();
    s.Selection = selectionnee ? 1 : 0;
    CalculerEncombrementSequence(s);
    return s;
}

inline Tableau<TypeSequence, 1> Projet(std::initializer_list<TypeSequence> seqs) {
    Tableau<TypeSequence, 1> t;
    for (const TypeSequence& s : seqs) t.push_back(s);
    return t;
}

// The X of the first point of each sequence: enough to tell sequences apart
// when each test sequence starts at its own X.
inline std::vector<double> Premiers(const Tableau<TypeSequence, 1>& t, int32_t n) {
    std::vector<double> r;
    for (int32_t i = 1; i <= n; ++i) r.push_back(t[i].Points[1].X);
    return r;
}

inline std::vector<int> Selections(const Tableau<TypeSequence, 1>& t, int32_t n) {
    std::vector<int> r;
    for (int32_t i = 1; i <= n; ++i) r.push_back(t[i].Selection & 1);
    return r;
}

}  // namespace korvane::test
