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

struct Insertion {
    std::size_t avant;  // index of the point it goes before
    TypePoint point;
};

// Puts the insertions (in path order) into pts, in place and in one pass.
void Inserer(Points& pts, const std::vector<Insertion>& insertions) {
    if (insertions.empty()) return;
    std::size_t lecture = pts.size();
    pts.resize(pts.size() + insertions.size());
    std::size_t ecriture = pts.size();
    for (std::size_t j = insertions.size(); j-- > 0;) {
        while (lecture > insertions[j].avant) pts[--ecriture] = pts[--lecture];
        pts[--ecriture] = insertions[j].point;
    }
}

// Inserts a point wherever a segment of the path crosses the side strictly
// inside both. After an insertion the rest of the segment is tested again
// from the new point; that point lies exactly on the side's line, so the
// test gives no second crossing with the same side.
void InsererCroisements(Points& pts, const Cote& c, std::vector<Insertion>& insertions) {
    insertions.clear();
    for (std::size_t k = 1; k < pts.size(); ++k) {
        const TypePoint& b = pts[k];
        float xa = static_cast<float>(pts[k - 1].X);
        float ya = static_cast<float>(pts[k - 1].Y);
        for (;;) {
            float xi = 0, yi = 0;
            if (CalculerIntersection(c.x1, c.y1, c.x2, c.y2, xa, ya, static_cast<float>(b.X),
                                     static_cast<float>(b.Y), xi, yi) != 1)
                break;
            TypePoint p = b;
            p.X = xi;
            p.Y = yi;
            p.Drapeaux = c.code;
            insertions.push_back({k, p});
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

// A crossing point put on a side (not a corner of the zone).
bool EstCroisement(const TypePoint& p, const ZoneUtile2D& z) {
    if (p.Drapeaux < CoteGauche || p.Drapeaux > CoteBas) return false;
    const bool xCoin = p.X == z.Gauche || p.X == z.Droite;
    const bool yCoin = p.Y == z.Bas || p.Y == z.Haut;
    return !(xCoin && yCoin);
}

// A crossing that falls next to a point of the path or a corner would leave
// a segment the offset refuses as two merged points: the crossing goes.
void RetirerCroisementsConfondus(Points& pts, const ZoneUtile2D& z) {
    std::size_t garde = 0;
    for (std::size_t k = 0; k < pts.size(); ++k) {
        const auto collee = [&] { return garde > 0 && PointsConfondus(pts[garde - 1], pts[k]); };
        if (collee() && EstCroisement(pts[k], z)) continue;
        while (collee() && EstCroisement(pts[garde - 1], z)) --garde;
        pts[garde++] = pts[k];
    }
    pts.resize(garde);
}

}  // namespace

ZoneUtile2D ZoneUtileMachine(const TypeMachine& m) {
    return {m.MargeOrigineBloc, m.CourseX, m.MargeFilPlateau, m.CourseY};
}

bool TronquerDepassements(TypeSequence& trajet, const ZoneUtile2D& z) {
    Points& pts = trajet.Points.donnees();
    pts.resize(static_cast<std::size_t>(std::clamp(trajet.NombrePoints, 0, trajet.Points.Count())));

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
        std::remove_if(pts.begin(), pts.end(), [&](const TypePoint& p) { return !Dedans(p, z); });
    const bool depassement = debutDehors != pts.end();
    pts.erase(debutDehors, pts.end());

    insertions.clear();
    for (std::size_t k = 1; k < pts.size(); ++k) {
        const TypePoint& a = pts[k - 1];
        const TypePoint& b = pts[k];
        double x = 0, y = 0;
        // A path that was clipped before (the copy made for "Sans décalage")
        // already holds its corners: never put one twice.
        if (CoinEntre(a.Drapeaux, b.Drapeaux, z, x, y) && !EnPoint(a, x, y) && !EnPoint(b, x, y)) {
            TypePoint coin = b;
            coin.X = x;
            coin.Y = y;
            insertions.push_back({k, coin});
        }
    }
    Inserer(pts, insertions);
    RetirerCroisementsConfondus(pts, z);
    trajet.NombrePoints = static_cast<int32_t>(pts.size());
    return depassement;
}

void TronquerDepassements(TypeSequence& trajet) {
    DepassementDecoupe2D = TronquerDepassements(trajet, ZoneUtileMachine(MachineCourante));
}

}  // namespace korvane
