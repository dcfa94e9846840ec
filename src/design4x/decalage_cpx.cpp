#include "design4x/decalage_cpx.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/depassement.h"
#include "core/intersection.h"
#include "design4x/transformations_cpx.h"

namespace korvane {

namespace {

struct PointPlan {
    double x = 0, y = 0;
};

// A point made by the offset: its coordinates and the temporary mark.
TypePoint NouveauPoint(double x, double y) {
    TypePoint p;
    p.X = x;
    p.Y = y;
    p.Drapeaux = MarqueNettoyage;
    return p;
}

void Demarquer(TypePoint& p) {
    if (EstSelectionne(p)) p.Drapeaux = static_cast<int16_t>(p.Drapeaux - SelectionOutils);
}

// The crossing of the lines a1-b1 and a2-b2 passed in single precision.
int32_t Croisement(const PointPlan& a1, const PointPlan& b1, const PointPlan& a2, const PointPlan& b2, float& xi,
                   float& yi) {
    return CalculerIntersection(EnSimple(a1.x), EnSimple(a1.y), EnSimple(b1.x), EnSimple(b1.y), EnSimple(a2.x),
                                EnSimple(a2.y), EnSimple(b2.x), EnSimple(b2.y), xi, yi);
}

// The new points of a run from its shifted segments: the first start, the
// joints, the last end. Parallel neighbours join at the midpoint of their
// shifted copies of the common point, others where their lines cross.
void Joints(const std::vector<PointPlan>& a, const std::vector<PointPlan>& b, std::vector<TypePoint>& sortie) {
    sortie.push_back(NouveauPoint(a.front().x, a.front().y));
    for (std::size_t k = 0; k + 1 < a.size(); ++k) {
        float xi = 0, yi = 0;
        if (Croisement(a[k], b[k], a[k + 1], b[k + 1], xi, yi) == 0)
            sortie.push_back(NouveauPoint((b[k].x + a[k + 1].x) / 2, (b[k].y + a[k + 1].y) / 2));
        else
            sortie.push_back(NouveauPoint(xi, yi));
    }
    sortie.push_back(NouveauPoint(b.back().x, b.back().y));
}

// Bit 1 off everywhere, then the points carrying bit 128 take bit 1 instead.
void MettreAJourSelection(std::vector<TypePoint>& v) {
    for (TypePoint& p : v) {
        Demarquer(p);
        if (p.Drapeaux & MarqueNettoyage)
            p.Drapeaux = static_cast<int16_t>(p.Drapeaux - MarqueNettoyage + SelectionOutils);
    }
}

}  // namespace

bool DecalerCote(TypeConception4X& c, int cote, float d) {
    auto& tableau = PointsCote(c, cote);
    int32_t& nombre = NombreCote(c, cote);
    const int32_t n = std::min(nombre, tableau.UBound());
    if (n < 2) return true;
    std::vector<TypePoint>& v = tableau.donnees();
    v.resize(static_cast<std::size_t>(n));
    // Points numbered from 1 as in the profile.
    auto pt = [&v](int32_t i) -> TypePoint& { return v[static_cast<std::size_t>(i - 1)]; };
    auto marque = [&pt](int32_t i) { return EstSelectionne(pt(i)); };

    // Lone marks.
    if (marque(1) && !marque(2)) Demarquer(pt(1));
    if (marque(n) && !marque(n - 1)) Demarquer(pt(n));
    for (int32_t i = 2; i <= n - 1; ++i)
        if (marque(i) && !marque(i - 1) && !marque(i + 1)) Demarquer(pt(i));

    const bool ferme = marque(1) && marque(2) && marque(n - 1) && marque(n) && pt(1).X == pt(n).X &&
                       pt(1).Y == pt(n).Y;

    // The runs, each spliced in as it is found: the points up to its first
    // one, its new points, then the scan goes on from its last point.
    std::vector<TypePoint> sortie;
    sortie.reserve(v.size() + 16);
    int32_t copie = 1;  // first point not yet copied
    bool complet = true;
    std::vector<PointPlan> a, b;
    for (int32_t i = 1; i < n; ++i) {
        if (!marque(i) || !marque(i + 1)) continue;
        const int32_t s = i;
        int32_t e = 0;
        a.clear();
        b.clear();
        for (int32_t j = s;; ++j) {
            const TypePoint& p = pt(j);
            const TypePoint& q = pt(j + 1);
            if (EnSimple(std::fabs(q.X - p.X)) < 0.01f && EnSimple(std::fabs(q.Y - p.Y)) < 0.01f) {
                complet = false;
                break;
            }
            const double longueur = std::sqrt((q.Y - p.Y) * (q.Y - p.Y) + (q.X - p.X) * (q.X - p.X));
            const float nx = EnSimple((q.Y - p.Y) / longueur);
            const float ny = EnSimple((p.X - q.X) / longueur);
            const double dx = static_cast<double>(nx) * d, dy = static_cast<double>(ny) * d;
            a.push_back({p.X + dx, p.Y + dy});
            b.push_back({q.X + dx, q.Y + dy});
            if (j == n - 1 || !marque(j + 2)) {
                e = j + 1;
                break;
            }
        }
        if (!complet) break;
        sortie.insert(sortie.end(), v.begin() + (copie - 1), v.begin() + s);
        Joints(a, b, sortie);
        copie = e;
        i = e - 1;
    }
    sortie.insert(sortie.end(), v.begin() + (copie - 1), v.end());

    if (complet && ferme) {
        const std::size_t m = sortie.size();
        auto plan = [&sortie](std::size_t i) { return PointPlan{sortie[i - 1].X, sortie[i - 1].Y}; };
        float xi = 0, yi = 0;
        if (Croisement(plan(2), plan(3), plan(m - 2), plan(m - 1), xi, yi) != 0) {
            TypePoint premier = sortie[0];
            premier.X = xi;
            premier.Y = yi;
            if (!(premier.Drapeaux & MarqueNettoyage))
                premier.Drapeaux = static_cast<int16_t>(premier.Drapeaux + MarqueNettoyage);
            std::vector<TypePoint> boucle;
            boucle.reserve(m - 2);
            boucle.push_back(premier);
            boucle.insert(boucle.end(), sortie.begin() + 2, sortie.begin() + static_cast<std::ptrdiff_t>(m - 2));
            boucle.push_back(premier);
            sortie = std::move(boucle);
        }
    }

    MettreAJourSelection(sortie);
    v = std::move(sortie);
    nombre = static_cast<int32_t>(v.size());
    return complet;
}

void DecalerCPX(TypeConception4X& c, float d, const std::function<void(int16_t)>& afficher) {
    if (!DecalerCote(c, 0, d)) afficher(31);
    if (!DecalerCote(c, 1, d)) afficher(32);
}

}  // namespace korvane
