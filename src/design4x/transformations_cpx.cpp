/*
 * Each tool edits both sides of a design, index 0 for the root and 1 for the tip, over points 1 to
 * Compte. BoiteSelection gives each side's box of flagged points, which the mirror, the stretch,
 * the rotation and the measure use as their reference. The reversal, the deletion and the
 * mid-point insertion rebuild the array through donnees(), using zero-based positions. The
 * deletion and the mid-point insertion then set the side's count to the new size.
 */
#include "design4x/transformations_cpx.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/depassement.h"
#include "core/nombres.h"
#include "messages/messages.h"

namespace korvane {

namespace {

constexpr double Pi = 3.14159265358979;

// The points 1..n of a side as they stand (n never beyond the array).
int32_t Compte(const TypeConception4X& c, int cote) {
    // The stored count is capped at the array's upper bound.
    return std::min(NombreCote(c, cote), PointsCote(c, cote).UBound());
}

}  // namespace

Tableau<TypePoint, 1>& PointsCote(TypeConception4X& c, int cote) { return cote == 0 ? c.PointsE : c.PointsS; }
const Tableau<TypePoint, 1>& PointsCote(const TypeConception4X& c, int cote) {
    return cote == 0 ? c.PointsE : c.PointsS;
}
int32_t& NombreCote(TypeConception4X& c, int cote) { return cote == 0 ? c.NombrePointsE : c.NombrePointsS; }
int32_t NombreCote(const TypeConception4X& c, int cote) { return cote == 0 ? c.NombrePointsE : c.NombrePointsS; }

BoiteSelectionCPX BoiteSelection(const TypeConception4X& c, int cote, int16_t masque) {
    BoiteSelectionCPX b;
    const auto& p = PointsCote(c, cote);
    const int32_t n = Compte(c, cote);
    for (int32_t i = 1; i <= n; ++i) {
        if ((p[i].Drapeaux & masque) != masque) continue;
        // The box is kept in single precision.
        const float x = EnSimple(p[i].X), y = EnSimple(p[i].Y);
        // The first matching point sets all four limits.
        if (!b.trouve) {
            b.trouve = true;
            b.xmin = b.xmax = x;
            b.ymin = b.ymax = y;
        } else {
            if (x < b.xmin) b.xmin = x;
            if (x > b.xmax) b.xmax = x;
            if (y < b.ymin) b.ymin = y;
            if (y > b.ymax) b.ymax = y;
        }
        ++b.nombre;
    }
    return b;
}

bool AucunPointSelectionne(const TypeConception4X& c) {
    return !BoiteSelection(c, 0).trouve && !BoiteSelection(c, 1).trouve;
}

void SymetrieSelection(TypeConception4X& c, int16_t k) {
    for (int cote = 0; cote < 2; ++cote) {
        const BoiteSelectionCPX b = BoiteSelection(c, cote);
        if (!b.trouve) continue;
        auto& p = PointsCote(c, cote);
        const int32_t n = Compte(c, cote);
        // The sum is taken once from the box. For example, with ymin 2 and ymax 10, Y = 3 becomes
        // 9.
        const float somme = k == 0 ? b.ymin + b.ymax : b.xmin + b.xmax;
        for (int32_t i = 1; i <= n; ++i) {
            if (!EstSelectionne(p[i])) continue;
            if (k == 0) p[i].Y = static_cast<double>(somme) - p[i].Y;
            else p[i].X = static_cast<double>(somme) - p[i].X;
        }
    }
}

bool EtirerSelection(TypeConception4X& c, int16_t k, float p) {
    bool deplace = false;
    for (int cote = 0; cote < 2; ++cote) {
        const BoiteSelectionCPX b = BoiteSelection(c, cote);
        if (!b.trouve) continue;
        deplace = true;
        // The centre comes from the single-precision box. For example, with xmin 0, xmax 10 and p
        // = 150, X = 2 becomes (2 - 5) × 1.5 + 5 = 0.5.
        const double centre = k == 0 ? (b.xmin + b.xmax) / 2.0f : (b.ymin + b.ymax) / 2.0f;
        auto& pts = PointsCote(c, cote);
        const int32_t n = Compte(c, cote);
        for (int32_t i = 1; i <= n; ++i) {
            if (!EstSelectionne(pts[i])) continue;
            double& v = k == 0 ? pts[i].X : pts[i].Y;
            v = (v - centre) * p / 100 + centre;
        }
    }
    return deplace;
}

bool TournerSelection(TypeConception4X& c, float degres) {
    // The angle is rounded to single precision before cos and sin. At 90 degrees, an offset of (1,
    // 0) from the centre goes to about (0, 1).
    const float a = EnSimple(degres * Pi / 180);
    const double ca = std::cos(static_cast<double>(a)), sa = std::sin(static_cast<double>(a));
    bool deplace = false;
    for (int cote = 0; cote < 2; ++cote) {
        const BoiteSelectionCPX b = BoiteSelection(c, cote);
        if (!b.trouve) continue;
        deplace = true;
        const double cx = (b.xmin + b.xmax) / 2.0f, cy = (b.ymin + b.ymax) / 2.0f;
        auto& pts = PointsCote(c, cote);
        const int32_t n = Compte(c, cote);
        for (int32_t i = 1; i <= n; ++i) {
            if (!EstSelectionne(pts[i])) continue;
            // The coordinates are also read in single precision before being rotated.
            const double x = EnSimple(pts[i].X), y = EnSimple(pts[i].Y);
            pts[i].X = cx + (x - cx) * ca - (y - cy) * sa;
            pts[i].Y = cy + (x - cx) * sa + (y - cy) * ca;
        }
    }
    return deplace;
}

// No box is needed here: a side with no selected point is left unchanged.
void DeplacerSelection(TypeConception4X& c, int16_t k, float d) {
    for (int cote = 0; cote < 2; ++cote) {
        auto& pts = PointsCote(c, cote);
        const int32_t n = Compte(c, cote);
        for (int32_t i = 1; i <= n; ++i)
            if (EstSelectionne(pts[i])) (k == 0 ? pts[i].X : pts[i].Y) += d;
    }
}

void InverserSelection(TypeConception4X& c) {
    for (int cote = 0; cote < 2; ++cote) {
        auto& v = PointsCote(c, cote).donnees();
        const auto n = static_cast<std::size_t>(std::max(Compte(c, cote), 0));
        std::size_t debut = 0;
        while (debut < n) {
            if (!EstSelectionne(v[debut])) {
                ++debut;
                continue;
            }
            std::size_t fin = debut;
            while (fin < n && EstSelectionne(v[fin])) ++fin;
            std::reverse(v.begin() + static_cast<std::ptrdiff_t>(debut), v.begin() + static_cast<std::ptrdiff_t>(fin));
            debut = fin;
        }
    }
}

bool SuppressionPossible(const TypeConception4X& c) {
    for (int cote = 0; cote < 2; ++cote) {
        const auto& pts = PointsCote(c, cote);
        const int32_t n = Compte(c, cote);
        int32_t restants = 0;
        // The count stops at 2, which is all the test needs.
        for (int32_t i = 1; i <= n && restants < 2; ++i)
            if (!EstSelectionne(pts[i])) ++restants;
        if (restants < 2) return false;
    }
    return true;
}

void SupprimerSelection(TypeConception4X& c) {
    for (int cote = 0; cote < 2; ++cote) {
        auto& v = PointsCote(c, cote).donnees();
        const auto n = static_cast<std::size_t>(std::max(Compte(c, cote), 0));
        // Entries beyond the count are dropped first, then the selected ones are removed, and the
        // count is set to what remains.
        v.resize(n);
        v.erase(std::remove_if(v.begin(), v.end(), EstSelectionne), v.end());
        NombreCote(c, cote) = static_cast<int32_t>(v.size());
    }
}

void InsererPointsMilieux(TypeConception4X& c) {
    for (int cote = 0; cote < 2; ++cote) {
        const auto& ancien = PointsCote(c, cote).donnees();
        const auto n = static_cast<std::size_t>(std::max(Compte(c, cote), 0));
        std::vector<TypePoint> nouveau;
        nouveau.reserve(2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            nouveau.push_back(ancien[i]);
            // A mid-point is added only between two consecutive selected points, so none follows
            // the last point.
            if (i + 1 >= n || !EstSelectionne(ancien[i]) || !EstSelectionne(ancien[i + 1])) continue;
            const TypePoint& a = ancien[i];
            const TypePoint& b = ancien[i + 1];
            // The copy of the following point supplies the other fields. Drapeaux is then replaced
            // by SelectionOutils plus each mark that both neighbours carry.
            TypePoint m = b;
            m.X = (a.X + b.X) / 2;
            m.Y = (a.Y + b.Y) / 2;
            m.Drapeaux = SelectionOutils;
            for (int16_t marque : {JonctionSansDecalage, PointCorde})
                if ((a.Drapeaux & marque) && (b.Drapeaux & marque)) m.Drapeaux = static_cast<int16_t>(m.Drapeaux + marque);
            nouveau.push_back(m);
        }
        NombreCote(c, cote) = static_cast<int32_t>(nouveau.size());
        PointsCote(c, cote).donnees() = std::move(nouveau);
    }
}

std::string TexteMesureSelection(const TypeConception4X& c, int16_t masque) {
    const BoiteSelectionCPX e = BoiteSelection(c, 0, masque);
    const BoiteSelectionCPX s = BoiteSelection(c, 1, masque);
    auto longueur = [](const BoiteSelectionCPX& b) {
        if (!b.trouve) return 0.0;
        const double dx = b.xmax - b.xmin, dy = b.ymax - b.ymin;
        return std::sqrt(dx * dx + dy * dy);
    };
    const std::string motif = "#####0.0##";
    std::string texte;
    // With one point on each side, the distance is in three dimensions, with Ecartement as the
    // third component.
    if (e.nombre == 1 && s.nombre == 1) {
        const double dx = static_cast<double>(e.xmin) - s.xmin, dy = static_cast<double>(e.ymin) - s.ymin;
        const double ecart = c.Ecartement;
        texte = Messages[77] + Format(std::sqrt(dx * dx + dy * dy + ecart * ecart), motif) + "mm";
    }
    // Two root points replace any earlier text, since a side cannot have both one and two points.
    // The box diagonal is then the distance between the two points.
    if (e.nombre == 2) texte = Messages[78] + VirguleEnPoint(Format(longueur(e), motif)) + "mm";
    if (s.nombre != 2) return texte;
    // When both sides have two points, the two measures are joined with " - ".
    if (e.nombre == 2) texte += " - ";
    texte += Messages[79] + VirguleEnPoint(Format(longueur(s), motif)) + "mm";
    return texte;
}

}  // namespace korvane
