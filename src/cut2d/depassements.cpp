#include "cut2d/depassements.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/decalage.h"
#include "core/intersection.h"
#include "cut2d/etat.h"
#include "machine/etat.h"

namespace korvane {

namespace {

using Points = std::vector<TypePoint>;

struct Cote {
    int16_t code;
    float x1, y1, x2, y2;
};

// The points of the path, with whether each is a crossing put by this clipping.
struct PointTronque {
    TypePoint point;
    bool croisement = false;
};
using PointsTronques = std::vector<PointTronque>;

struct Insertion {
    std::size_t avant;  // index of the point it goes before
    PointTronque point;
};

// Puts the insertions (in path order) into pts, in place and in one pass.
void Inserer(PointsTronques& pts, const std::vector<Insertion>& insertions) {
    if (insertions.empty()) return;
    std::size_t lecture = pts.size();
    pts.resize(pts.size() + insertions.size());
    std::size_t ecriture = pts.size();
    for (std::size_t j = insertions.size(); j-- > 0;) {
        while (lecture > insertions[j].avant) pts[--ecriture] = pts[--lecture];
        pts[--ecriture] = insertions[j].point;
    }
}

// Whether (x, y) lies exactly on the line of the side.
bool SurLaLigne(const Cote& c, float x, float y) {
    return c.x1 == c.x2 ? x == c.x1 : y == c.y1;
}

// Inserts a point wherever a segment of the path crosses the side strictly
// inside both. After an insertion the rest of the segment is tested again
// from the new point; that point lies exactly on the side's line, so the
// test gives no second crossing with the same side.
// A segment with an end on the side's line meets it there and nowhere else:
// it has no crossing, although the 32-bit rounding of the crossing's position
// (0.99999994 for 1) may give code 1 with a point next to that end.
void InsererCroisements(PointsTronques& pts, const Cote& c, std::vector<Insertion>& insertions) {
    insertions.clear();
    for (std::size_t k = 1; k < pts.size(); ++k) {
        const TypePoint& b = pts[k].point;
        float xa = static_cast<float>(pts[k - 1].point.X);
        float ya = static_cast<float>(pts[k - 1].point.Y);
        const float xb = static_cast<float>(b.X), yb = static_cast<float>(b.Y);
        if (SurLaLigne(c, xa, ya) || SurLaLigne(c, xb, yb)) continue;
        for (;;) {
            float xi = 0, yi = 0;
            if (CalculerIntersection(c.x1, c.y1, c.x2, c.y2, xa, ya, xb, yb, xi, yi) != 1) break;
            TypePoint p = b;
            p.X = xi;
            p.Y = yi;
            p.Drapeaux = c.code;
            insertions.push_back({k, {p, true}});
            xa = xi;
            ya = yi;
        }
    }
    Inserer(pts, insertions);
}

// Points on the border are inside; only the lower bounds are compared in 32 bits.
bool Dedans(const TypePoint& p, const ZoneUtile2D& z) {
    return static_cast<float>(p.X) >= z.Gauche && p.X <= z.Droite &&
           static_cast<float>(p.Y) >= z.Bas && p.Y <= z.Haut;
}

// The corner shared by two adjacent sides; false for equal or opposite sides
// and for anything that is not a side code.
bool CoinEntre(int16_t a, int16_t b, const ZoneUtile2D& z, double& x, double& y) {
    if (a > b) std::swap(a, b);
    if (a == CoteGauche && b == CoteHaut) {
        x = z.Gauche;
        y = z.Haut;
    } else if (a == CoteHaut && b == CoteDroit) {
        x = z.Droite;
        y = z.Haut;
    } else if (a == CoteDroit && b == CoteBas) {
        x = z.Droite;
        y = z.Bas;
    } else if (a == CoteGauche && b == CoteBas) {
        x = z.Gauche;
        y = z.Bas;
    } else {
        return false;
    }
    return true;
}

bool EnPoint(const TypePoint& p, double x, double y) {
    return p.X == x && p.Y == y;
}

// A crossing that falls next to its neighbour (a point of the path, a corner
// or another crossing) would leave a segment the offset refuses as two
// merged points: the crossing goes, whatever side or corner it lies on.
void RetirerCroisementsConfondus(PointsTronques& pts) {
    std::size_t garde = 0;
    for (std::size_t k = 0; k < pts.size(); ++k) {
        const auto collee = [&] { return garde > 0 && PointsConfondus(pts[garde - 1].point, pts[k].point); };
        if (collee() && pts[k].croisement) continue;
        while (collee() && pts[garde - 1].croisement) --garde;
        pts[garde++] = pts[k];
    }
    pts.resize(garde);
}

}  // namespace

ZoneUtile2D ZoneUtileMachine(const TypeMachine& m) {
    return {m.MargeOrigineBloc, m.CourseX, m.MargeFilPlateau, m.CourseY};
}

bool TronquerDepassements(TypeSequence& trajet, const ZoneUtile2D& z) {
    Points& points = trajet.Points.donnees();
    points.resize(static_cast<std::size_t>(std::clamp(trajet.NombrePoints, 0, trajet.Points.Count())));
    PointsTronques pts(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) pts[k].point = points[k];

    const float gauche = z.Gauche, bas = z.Bas;
    const float droite = static_cast<float>(z.Droite), haut = static_cast<float>(z.Haut);
    const Cote cotes[] = {
        {CoteGauche, gauche, bas, gauche, haut},
        {CoteDroit, droite, bas, droite, haut},
        {CoteBas, gauche, bas, droite, bas},
        {CoteHaut, gauche, haut, droite, haut},
    };
    std::vector<Insertion> insertions;
    for (const Cote& c : cotes) InsererCroisements(pts, c, insertions);

    const auto debutDehors =
        std::remove_if(pts.begin(), pts.end(), [&](const PointTronque& p) { return !Dedans(p.point, z); });
    const bool depassement = debutDehors != pts.end();
    pts.erase(debutDehors, pts.end());

    insertions.clear();
    for (std::size_t k = 1; k < pts.size(); ++k) {
        const TypePoint& a = pts[k - 1].point;
        const TypePoint& b = pts[k].point;
        double x = 0, y = 0;
        // A path that was clipped before (the copy made for "Sans décalage")
        // already holds its corners: never put one twice.
        if (CoinEntre(a.Drapeaux, b.Drapeaux, z, x, y) && !EnPoint(a, x, y) && !EnPoint(b, x, y)) {
            TypePoint coin = b;
            coin.X = x;
            coin.Y = y;
            insertions.push_back({k, {coin, false}});
        }
    }
    Inserer(pts, insertions);
    RetirerCroisementsConfondus(pts);
    points.resize(pts.size());
    for (std::size_t k = 0; k < pts.size(); ++k) points[k] = pts[k].point;
    trajet.NombrePoints = static_cast<int32_t>(points.size());
    return depassement;
}

void TronquerDepassements(TypeSequence& trajet) {
    DepassementDecoupe2D = TronquerDepassements(trajet, ZoneUtileMachine(MachineCourante));
}

}  // namespace korvane
