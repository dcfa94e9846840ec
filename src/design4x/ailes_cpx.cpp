/*
 * Edits a design's two sides (0 root, 1 tip) in place: two ways of adding a second wing to the
 * block, and the closing of a profile. Each edit works on a side's point vector, trimmed or grown
 * to the side's count first, then stores the new counts.
 */
#include "design4x/ailes_cpx.h"

#include <algorithm>
#include <vector>

#include "design4x/transformations_cpx.h"

namespace korvane {

namespace {

std::vector<TypePoint>& Points(TypeConception4X& c, int cote) {
    auto& v = PointsCote(c, cote).donnees();
    // A negative count counts as 0; a count below the stored size drops trailing points, above it
    // adds default points.
    v.resize(static_cast<std::size_t>(std::max(NombreCote(c, cote), 0)));
    return v;
}

// A point derived from p: its other fields, the coordinates and flags given.
TypePoint Derive(const TypePoint& p, double x, double y, int16_t drapeaux) {
    TypePoint d = p;
    d.X = x;
    d.Y = y;
    d.Drapeaux = drapeaux;
    return d;
}

// One side of the reversed copy: lead-in, the side, its exit, then the other
// side lowered by d with its own lead-in and exit, those selected.
std::vector<TypePoint> CoteAvecAileInversee(const std::vector<TypePoint>& cote, const std::vector<TypePoint>& autre,
                                            double d) {
    std::vector<TypePoint> v;
    v.reserve(cote.size() + autre.size() + 4);
    // Lead-ins and exits sit 4 mm towards smaller X, unselected (flags 0).
    if (!cote.empty()) v.push_back(Derive(cote.front(), cote.front().X - DecalageEntreeAile, cote.front().Y, 0));
    v.insert(v.end(), cote.begin(), cote.end());
    if (!cote.empty()) v.push_back(Derive(cote.back(), cote.back().X - DecalageEntreeAile, cote.back().Y, 0));
    if (!autre.empty())
        v.push_back(Derive(autre.front(), autre.front().X - DecalageEntreeAile, autre.front().Y - d, SelectionOutils));
    for (const TypePoint& p : autre) v.push_back(Derive(p, p.X, p.Y - d, SelectionOutils));
    if (!autre.empty())
        v.push_back(Derive(autre.back(), autre.back().X - DecalageEntreeAile, autre.back().Y - d, SelectionOutils));
    return v;
}

}  // namespace

void DupliquerAileInversee(TypeConception4X& c, float e) {
    // The copy drops by both extents plus e: Ymin 0, Ymax 30 and e 5 lower it 35 mm.
    const float d = (c.Ymax - c.Ymin) + e;
    // Everything is deselected first, so only the copies come out selected.
    for (int cote = 0; cote < 2; ++cote)
        for (TypePoint& p : Points(c, cote))
            if (EstSelectionne(p)) p.Drapeaux = static_cast<int16_t>(p.Drapeaux - SelectionOutils);
    // Copies taken before PointsE is replaced, since the tip side needs the old root.
    const std::vector<TypePoint> racine = Points(c, 0), saumon = Points(c, 1);
    c.PointsE.donnees() = CoteAvecAileInversee(racine, saumon, d);
    c.PointsS.donnees() = CoteAvecAileInversee(saumon, racine, d);
    c.NombrePointsE = c.PointsE.Count();
    c.NombrePointsS = c.PointsS.Count();
}

void DupliquerAileMiroir(TypeConception4X& c, float e) {
    // The mirror line: YminE 10 and e 4 give a = 8, so a point at Y 10 goes to Y 6.
    const float a = c.YminE - e / 2;
    for (int cote = 0; cote < 2; ++cote) {
        std::vector<TypePoint>& v = Points(c, cote);
        const std::size_t n = v.size();
        v.reserve(2 * n);
        // i runs from n - 1 down to 0, appending images in reverse; the reserve of 2n covers every
        // push.
        for (std::size_t i = n; i-- > 0;) v.push_back(Derive(v[i], v[i].X, 2.0 * a - v[i].Y, SelectionOutils));
        NombreCote(c, cote) = static_cast<int32_t>(v.size());
    }
}

bool ProfilFerme(const TypeConception4X& c, int cote) {
    const auto& p = PointsCote(c, cote);
    // n is capped at the upper bound, so a count above it does not read past the array; the test
    // is exact equality.
    const int32_t n = std::min(NombreCote(c, cote), p.UBound());
    return n < 1 || (p[1].X == p[n].X && p[1].Y == p[n].Y);
}

bool FermerProfil(TypeConception4X& c, int cote) {
    if (ProfilFerme(c, cote)) return false;
    std::vector<TypePoint>& v = Points(c, cote);
    // The copy is the whole first point, its flags included.
    v.push_back(v.front());
    NombreCote(c, cote) = static_cast<int32_t>(v.size());
    return true;
}

}  // namespace korvane
