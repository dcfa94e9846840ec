#include "core/decalage.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/intersection.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

struct SegmentDecale {
    double xs, ys;  // start, P(i) + d.N
    double xe, ye;  // end, P(i+1) + d.N
};

// Two offset segments that run on along one line (a straight continuation
// off the axes) or back along each other (a reversal) can keep a tiny
// non-zero determinant after rounding to 32 bits; their "crossing" is then
// rounding noise and may lie metres away. This tells such a pair apart from
// a genuine corner: the cross product is within what the 32-bit rounding of
// the coordinates can produce.
bool Paralleles(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                float y4) {
    const double ax = static_cast<double>(x2) - x1, ay = static_cast<double>(y2) - y1;
    const double bx = static_cast<double>(x4) - x3, by = static_cast<double>(y4) - y3;
    const double grandeur = std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2),
                                      std::fabs(x3), std::fabs(y3), std::fabs(x4), std::fabs(y4)});
    const double longueurs = std::sqrt(ax * ax + ay * ay) + std::sqrt(bx * bx + by * by);
    const double tolerance = 8.0 * FLT_EPSILON * grandeur * longueurs;
    return std::fabs(ax * by - ay * bx) <= tolerance;
}

// The point where offset segments s1 and s2 meet: their crossing, or the
// midpoint of the end of s1 and the start of s2 when they are parallel.
void JoindreSegments(const SegmentDecale& s1, const SegmentDecale& s2, TypePoint& p) {
    const float x1 = static_cast<float>(s1.xs), y1 = static_cast<float>(s1.ys);
    const float x2 = static_cast<float>(s1.xe), y2 = static_cast<float>(s1.ye);
    const float x3 = static_cast<float>(s2.xs), y3 = static_cast<float>(s2.ys);
    const float x4 = static_cast<float>(s2.xe), y4 = static_cast<float>(s2.ye);
    float xi = 0, yi = 0;
    int code = 0;
    if (!Paralleles(x1, y1, x2, y2, x3, y3, x4, y4))
        code = IntersectionSegments(x1, y1, x2, y2, x3, y3, x4, y4, xi, yi);
    if (code == 0) {
        p.X = (s1.xe + s2.xs) / 2;
        p.Y = (s1.ye + s2.ys) / 2;
    } else {
        p.X = xi;
        p.Y = yi;
    }
}

}  // namespace

bool PointsConfondus(const TypePoint& a, const TypePoint& b) {
    return static_cast<float>(std::fabs(b.X - a.X)) < 0.01f &&
           static_cast<float>(std::fabs(b.Y - a.Y)) < 0.01f;
}

TypeSequence CalculerDecalageSaignee(const TypeSequence& trajet, float decalage,
                                     const VitessesDecalage& vitesses) {
    const int n = std::min(trajet.NombrePoints, trajet.Points.UBound());
    const float vitesse = vitesses.ModeNormalExpert == "Normal" ? vitesses.VitesseDecoupeParDefaut
                                                                : vitesses.VitesseUtilisee;
    TypeSequence resultat;

    if (decalage == 0) {
        resultat = trajet;
    } else {
        const double d = decalage;
        resultat.NombrePoints = n;
        resultat.Points.ReDim(n);
        if (n == 1) {  // no direction to offset along: the point stays
            resultat.Points[1].X = trajet.Points[1].X;
            resultat.Points[1].Y = trajet.Points[1].Y;
        }
        // Every segment is checked before any joint is built, so that a
        // merged pair is reported even where an earlier joint would fault.
        for (int i = 1; i < n; ++i) {
            if (PointsConfondus(trajet.Points[i], trajet.Points[i + 1])) {
                MsgBox(MessagesEtTitres[1][1], vbCritical, MessagesEtTitres[2][1]);
                return TypeSequence{};
            }
        }
        SegmentDecale precedent{};
        for (int i = 1; i < n; ++i) {
            const TypePoint& a = trajet.Points[i];
            const TypePoint& b = trajet.Points[i + 1];
            const double dx = b.X - a.X;
            const double dy = b.Y - a.Y;
            const double l = std::sqrt(dx * dx + dy * dy);
            const float nx = static_cast<float>(dy / l);
            const float ny = static_cast<float>(-dx / l);
            const SegmentDecale segment{a.X + d * nx, a.Y + d * ny, b.X + d * nx, b.Y + d * ny};
            if (i == 1) {
                resultat.Points[1].X = segment.xs;
                resultat.Points[1].Y = segment.ys;
            } else {
                JoindreSegments(precedent, segment, resultat.Points[i]);
            }
            precedent = segment;
        }
        if (n >= 2) {
            resultat.Points[n].X = precedent.xe;
            resultat.Points[n].Y = precedent.ye;
        }
    }

    for (TypePoint& p : resultat.Points) {
        p.Vitesse = vitesse;
        p.Rapide = false;
    }
    return resultat;
}

}  // namespace korvane
