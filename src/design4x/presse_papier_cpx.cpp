/*
 * Copies the selected points of both sides of a design into a second design used as clipboard, and
 * pastes that run after every selected target point. A closed side can also be renumbered so that
 * its selected run starts at a chosen point. Points works on a side's backing vector sized to its
 * count, and every change rewrites that count, keeping arrays and NombreCote in step.
 */
#include "design4x/presse_papier_cpx.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/depassement.h"
#include "design4x/transformations_cpx.h"

namespace korvane {

namespace {

void Deselectionner(TypePoint& p) {
    // Subtracting keeps the other flag bits, and the test leaves an unselected point untouched.
    if (EstSelectionne(p)) p.Drapeaux = static_cast<int16_t>(p.Drapeaux - SelectionOutils);
}

// The points 1..n of a side as a vector of that size.
std::vector<TypePoint>& Points(TypeConception4X& c, int cote) {
    auto& v = PointsCote(c, cote).donnees();
    v.resize(static_cast<std::size_t>(std::max(NombreCote(c, cote), 0)));
    return v;
}

// Pastes run after every target of side cote.
void CollerCote(TypeConception4X& c, int cote, std::vector<TypePoint>& run) {
    const std::vector<TypePoint> ancien = std::move(Points(c, cote));
    std::vector<TypePoint> nouveau;
    nouveau.reserve(ancien.size());
    std::size_t i = 0;
    while (i < ancien.size()) {
        TypePoint cible = ancien[i];
        if (!EstSelectionne(cible)) {
            nouveau.push_back(cible);
            ++i;
            continue;
        }
        Deselectionner(cible);
        // Because run is shifted in place, the next target's offset is measured from its already
        // moved first point. With run starting at (1, 1) and targets at (5, 0) then (2, 3), the
        // offsets are (4, -1) then (-3, 3).
        const double dx = cible.X - run.front().X, dy = cible.Y - run.front().Y;
        nouveau.push_back(cible);
        for (TypePoint& r : run) {
            r.X += dx;
            r.Y += dy;
            // The side's own fields (Z on its plane, speeds) come from the target.
            TypePoint colle = cible;
            colle.X = r.X;
            colle.Y = r.Y;
            colle.Drapeaux = SelectionOutils;
            nouveau.push_back(colle);
        }
        nouveau.push_back(cible);
        // The point that followed the target is passed over.
        if (i + 1 < ancien.size()) nouveau.push_back(ancien[i + 1]);
        // Old points A, T, B, C with only T selected and a run of two give A, T, r1, r2, T, B, C.
        i += 2;
    }
    NombreCote(c, cote) = static_cast<int32_t>(nouveau.size());
    PointsCote(c, cote).donnees() = std::move(nouveau);
}

}  // namespace

void CopierSelection(TypeConception4X& c, TypeConception4X& presse, bool garderSelection) {
    for (int cote = 0; cote < 2; ++cote) {
        std::vector<TypePoint> copie;
        for (TypePoint& p : Points(c, cote)) {
            if (!EstSelectionne(p)) continue;
            copie.push_back(p);
            // The copy is taken first, so the clipboard keeps the selection flag even when the
            // design's flag is cleared.
            if (!garderSelection) Deselectionner(p);
        }
        NombreCote(presse, cote) = static_cast<int32_t>(copie.size());
        PointsCote(presse, cote).donnees() = std::move(copie);
    }
}

void CollerPressePapier(TypeConception4X& c, TypeConception4X& presse) {
    const bool racine = NombreCote(presse, 0) > 0, saumon = NombreCote(presse, 1) > 0;
    if (!racine && !saumon) return;
    // A clipboard with only one side filled pastes that same run on both sides, so neither run is
    // empty here.
    std::vector<TypePoint>& runE = Points(presse, racine ? 0 : 1);
    std::vector<TypePoint>& runS = Points(presse, saumon ? 1 : 0);
    CollerCote(c, 0, runE);
    CollerCote(c, 1, runS);
}

bool ProfilFermePourRenumeroter(const Tableau<TypePoint, 1>& points, int32_t n) {
    if (n < 1 || n > points.UBound()) return false;
    const double dx = points[n].X - points[1].X, dy = points[n].Y - points[1].Y;
    // Ends 0.01 apart count as closed, while ends 0.03 apart do not.
    return EnSimple(std::sqrt(dx * dx + dy * dy)) <= 0.025f;
}

void RenumeroterCote(TypeConception4X& c, int cote, int32_t& index, bool ferme) {
    std::vector<TypePoint>& v = Points(c, cote);
    const auto selectionnes = std::count_if(v.begin(), v.end(), EstSelectionne);
    if (selectionnes < 4 || index == 1) return;
    // On a closed side whose two ends are both selected, the first point is dropped and index
    // shifts down so it still names the same point.
    if (ferme && EstSelectionne(v.front()) && EstSelectionne(v.back())) {
        v.erase(v.begin());
        --index;
    }
    if (index < 1 || index > static_cast<int32_t>(v.size())) return;
    const TypePoint depart = v[static_cast<std::size_t>(index - 1)];

    // The selected points' coordinates in profile order, turned r places forward.
    std::vector<std::size_t> places;
    std::vector<std::pair<double, double>> xy;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!EstSelectionne(v[i])) continue;
        places.push_back(i);
        xy.emplace_back(v[i].X, v[i].Y);
    }
    const std::size_t s = places.size();
    // r counts the selected points at or after index. With five selected at places 0 to 4 and
    // index 3, r = 3, so the slots receive the third point's coordinates, then the fourth's,
    // fifth's, first's and second's. Only X and Y move.
    const auto r = static_cast<std::size_t>(
        std::count_if(places.begin(), places.end(), [&](std::size_t i) { return i + 1 >= static_cast<std::size_t>(index); }));
    for (std::size_t j = 0; j < s; ++j) {
        const auto& [x, y] = xy[(j + s - r % s) % s];
        v[places[j]].X = x;
        v[places[j]].Y = y;
    }

    // The start repeated after the last selected point, to close the run again.
    TypePoint fin = v[places.back()];
    fin.X = depart.X;
    fin.Y = depart.Y;
    fin.Drapeaux = SelectionOutils;
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(places.back() + 1), fin);
    NombreCote(c, cote) = static_cast<int32_t>(v.size());
}

}  // namespace korvane
