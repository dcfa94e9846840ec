#pragma once
// Builders for the editing tools' tests without the window: a side from
// (x, y, flags) triples, a design from two sides, and a side read back as
// triples.

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace korvane::test {

struct Pt {
    double x = 0, y = 0;
    int16_t drapeaux = 0;
    bool operator==(const Pt&) const = default;
};
using Cote = std::vector<Pt>;

inline void RemplirCote(Tableau<TypePoint, 1>& points, int32_t& nombre, const Cote& cote) {
    points.ReDim(static_cast<int>(cote.size()));
    for (std::size_t i = 0; i < cote.size(); ++i) {
        TypePoint& p = points[static_cast<int>(i) + 1];
        p.X = cote[i].x;
        p.Y = cote[i].y;
        p.Drapeaux = cote[i].drapeaux;
    }
    nombre = static_cast<int32_t>(cote.size());
}

inline TypeConception4X Design(const Cote& racine, const Cote& saumon, float ecartement = 100) {
    TypeConception4X c;
    RemplirCote(c.PointsE, c.NombrePointsE, racine);
    RemplirCote(c.PointsS, c.NombrePointsS, saumon);
    c.Ecartement = ecartement;
    return c;
}

inline Cote Lire(const Tableau<TypePoint, 1>& points, int32_t nombre) {
    Cote c;
    for (int32_t i = 1; i <= nombre; ++i) c.push_back({points[i].X, points[i].Y, points[i].Drapeaux});
    return c;
}
inline Cote Racine(const TypeConception4X& c) { return Lire(c.PointsE, c.NombrePointsE); }
inline Cote Saumon(const TypeConception4X& c) { return Lire(c.PointsS, c.NombrePointsS); }

// A straight side of n points at X = 1..n, Y = 0, with the given points selected.
inline Cote Ligne(int32_t n, std::vector<int32_t> choisis = {}) {
    Cote c;
    for (int32_t i = 1; i <= n; ++i) c.push_back({static_cast<double>(i), 0, 0});
    for (int32_t i : choisis) c[static_cast<std::size_t>(i - 1)].drapeaux = SelectionOutils;
    return c;
}

}  // namespace korvane::test
