#include "design4x/nettoyage_cpx.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/etat.h"
#include "core/simplification.h"
#include "platform/toolslib/toolslib.h"

namespace korvane {

int32_t NettoyerCoteTotal(Tableau<TypePoint, 1>& pts, int32_t n) {
    n = std::clamp(n, 0, pts.UBound());
    PointsBruts.ReDim(n - 1);
    for (int i = 1; i <= n; ++i) {
        PointsBruts[i - 1].X = static_cast<float>(pts[i].X);
        PointsBruts[i - 1].Y = static_cast<float>(pts[i].Y);
    }
    const int32_t k = n > 0 ? SimplifierPoints(PointsBruts) : 0;

    // The kept points are some of the side's, in their order: each is found
    // from the point after the previous one (among points at the very same
    // place the first is taken), and comes back with its whole record.
    int source = 0;
    for (int m = 1; m <= k; ++m) {
        const TypePointImport& b = PointsBruts[m - 1];
        int i = source + 1;
        while (i < n && !(static_cast<float>(pts[i].X) == b.X && static_cast<float>(pts[i].Y) == b.Y)) ++i;
        source = i;
        TypePoint p = pts[i];
        p.X = b.X;
        p.Y = b.Y;
        pts[m] = p;
    }
    pts.ReDimPreserve(k);
    PointsBruts.Erase();
    return k;
}

void NettoyageTotal(TypeConception4X& c) {
    c.NombrePointsE = NettoyerCoteTotal(c.PointsE, c.NombrePointsE);
    c.NombrePointsS = NettoyerCoteTotal(c.PointsS, c.NombrePointsS);
}

namespace {

TypePointImport En32(double x, double y) {
    TypePointImport p;
    p.X = static_cast<float>(x);
    p.Y = static_cast<float>(y);
    return p;
}
TypePointImport En32(const TypePoint& p) { return En32(p.X, p.Y); }
// The point beyond b seen from a: 2b - a.
TypePointImport Prolonger(const TypePoint& a, const TypePoint& b) { return En32(2 * b.X - a.X, 2 * b.Y - a.Y); }

}  // namespace

Tableau<TypePoint, 1> LisserCote(const Tableau<TypePoint, 1>& w, int32_t n, double z) {
    n = std::clamp(n, 0, w.UBound());
    Tableau<TypePoint, 1> resultat;
    std::vector<TypePoint>& r = resultat.donnees();
    r.reserve(static_cast<std::size_t>(n));
    if (n == 0) return resultat;

    const bool ferme = std::fabs(w[n].X - w[1].X) < ToleranceFermetureLissage &&
                       std::fabs(w[n].Y - w[1].Y) < ToleranceFermetureLissage;
    std::vector<TypePointImport> travail;
    Tableau<TypePointImport, 0> parcours;

    for (int i = 1; i <= n; ++i) {
        r.push_back(w[i]);
        if (i == n) break;
        if (!((w[i].Drapeaux & SelectionOutils) && (w[i + 1].Drapeaux & SelectionOutils))) continue;

        travail.assign(4, TypePointImport{});
        if (i > 1) travail[0] = En32(w[i - 1]);
        else travail[0] = ferme ? En32(w[n - 1]) : Prolonger(w[2], w[1]);
        travail[1] = En32(w[i]);
        travail[2] = En32(w[i + 1]);
        if (i + 2 <= n) travail[3] = En32(w[i + 2]);
        else if (ferme && n > 2) travail[3] = En32(w[2]);  // across the seam
        else travail[3] = Prolonger(w[n - 1], w[n]);      // open end, or a side of two points

        if (LissageSequence(travail) == EchecOutils || travail.size() < 5) continue;
        // The first and the last entries (Q0 and Q3) go; the run from Q1 to
        // Q2 is thinned.
        parcours.ReDim(static_cast<int>(travail.size()) - 3);
        std::copy(travail.begin() + 1, travail.end() - 1, parcours.begin());
        const int32_t c = SimplifierPoints(parcours);
        for (int j = 1; j <= c - 2; ++j) {
            TypePoint p;
            p.X = parcours[j].X;
            p.Y = parcours[j].Y;
            p.Z = z;
            r.push_back(p);
        }
    }
    return resultat;
}

void LisserConception(TypeConception4X& c) {
    const double z = static_cast<double>(c.Ecartement / 2);
    c.PointsE = LisserCote(c.PointsE, c.NombrePointsE, z);
    c.NombrePointsE = c.PointsE.Count();
    c.PointsS = LisserCote(c.PointsS, c.NombrePointsS, -z);
    c.NombrePointsS = c.PointsS.Count();
}

}  // namespace korvane
