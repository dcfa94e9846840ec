/*
 * Turns the design's screen coordinates into a display list of lines, boxes and circles: tip first
 * so the root is drawn over it, then the intermediate profile, the surface, the root, the block
 * and the reference marks. Every trace goes through Liste, which checks its four coordinates
 * before appending it. The first coordinate that does not fit throws ErreurDessin;
 * ConstruireDessinProfilsCPX catches it, keeps the traces already appended and sets erreur. Point
 * counts are clipped to the arrays' upper bounds so every index read stays in range.
 */
#include "design4x/dessin_profils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design4x/etat.h"

namespace korvane {

namespace {

using namespace couleurs_cpx;

// Coordinates are in twips; 15 twips per pixel sets the pixel range that Dessinable checks.
constexpr double kTwipsParPixel = 15.0;

// The drawing stops at the first coordinate the surface cannot take.
struct ErreurDessin {};

// False for NaN and infinities, and for a value whose pixel count leaves int32: 3.3e10 twips is
// 2.2e9 pixels, above 2147483647, so it fails.
bool Dessinable(double v) {
    if (!std::isfinite(v)) return false;
    const double pixels = v / kTwipsParPixel;
    return pixels >= std::numeric_limits<int32_t>::min() && pixels <= std::numeric_limits<int32_t>::max();
}

// Appends to the caller's vector through a reference, so a Liste must not outlive the DessinCPX
// whose traces it fills.
class Liste {
public:
    explicit Liste(std::vector<TraceCPX>& t) : t_(t) {}

    void ajouter(GenreTrace g, double x1, double y1, double x2, double y2, int32_t couleur, int16_t largeur = 1,
                 int16_t style = StyleTraitPlein) {
        // All four values are checked, including a circle's radius in x2 and its unused 0 in y2; a
        // throw leaves the vector as it was before this trace.
        if (!Dessinable(x1) || !Dessinable(y1) || !Dessinable(x2) || !Dessinable(y2)) throw ErreurDessin{};
        t_.push_back({g, x1, y1, x2, y2, couleur, largeur, style});
    }
    void ligne(const TypePoint3D& a, const TypePoint3D& b, int32_t couleur, int16_t largeur = 1,
               int16_t style = StyleTraitPlein) {
        ajouter(GenreTrace::Ligne, a.X, a.Y, b.X, b.Y, couleur, largeur, style);
    }
    // h is half the side: h = 50 gives a 100-twip square centred on the point.
    void carrePlein(const TypePoint3D& p, double h, int32_t couleur) {
        ajouter(GenreTrace::BoitePleine, p.X - h, p.Y - h, p.X + h, p.Y + h, couleur);
    }
    void carre(const TypePoint3D& p, double h, int32_t couleur) {
        ajouter(GenreTrace::Boite, p.X - h, p.Y - h, p.X + h, p.Y + h, couleur);
    }

    // A stroke of the given length from a towards b, 2 pixels wide; nothing
    // when a and b coincide.
    void amorce(const TypePoint3D& a, const TypePoint3D& b, double longueur, int32_t couleur) {
        const double dx = b.X - a.X, dy = b.Y - a.Y;
        if (dx == 0 && dy == 0) return;
        // The direction is normalised before scaling: from (0,0) towards (300,400) with length 150
        // the end is (90,120), whatever the distance to b.
        const double l = std::sqrt(dx * dx + dy * dy);
        ajouter(GenreTrace::Ligne, a.X, a.Y, a.X + longueur * dx / l, a.Y + longueur * dy / l, couleur, 2);
    }

private:
    std::vector<TraceCPX>& t_;
};

bool Porte(int16_t drapeaux, int16_t bit) { return (drapeaux & bit) != 0; }

// Colour and width of the segment between two points of one side.
void Segment(Liste& l, const TypePoint3D& a, const TypePoint3D& b, int16_t da, int16_t db, int16_t type,
             int32_t couleurCote) {
    // Rules by priority: two junction points give the grey width-2 line whatever the selection
    // kind; the tool and alignment colours apply only with their selection kind and both ends
    // flagged.
    if (Porte(da, JonctionSansDecalage) && Porte(db, JonctionSansDecalage))
        l.ligne(a, b, Jonction, 2);
    else if (type == 0 && Porte(da, SelectionOutils) && Porte(db, SelectionOutils))
        l.ligne(a, b, couleurs_cpx::Outils);
    else if (type == 1 && Porte(da, PointAlignement) && Porte(db, PointAlignement))
        l.ligne(a, b, Alignement);
    else
        l.ligne(a, b, couleurCote);
}

void Profil(Liste& l, const Tableau<TypePoint3D, 1>& ecran, const Tableau<TypePoint, 1>& points, int32_t n,
            const OptionsDessinCPX& o, int32_t couleur) {
    // Segments join point i to i+1, so n points give n-1 segments and a side of 0 or 1 point draws
    // none; each may carry a 150-twip stub in its direction.
    for (int32_t i = 1; i <= n - 1; ++i) {
        Segment(l, ecran[i], ecran[i + 1], points[i].Drapeaux, points[i + 1].Drapeaux, o.typeSelection, couleur);
        if (o.sensSegments) l.amorce(ecran[i], ecran[i + 1], 150, couleur);
    }
}

// The filled square of a point, by the first rule that applies.
void CarreSelection(Liste& l, const TypePoint3D& p, int16_t d, const OptionsDessinCPX& o) {
    // Half sides are 50 and 40 for tool and alignment points and 70 for the rest; the chord-point
    // square is a fallback, drawn only when the selection kind's rule did not match.
    const int16_t k = o.typeSelection;
    if (k == 0 && Porte(d, SelectionOutils))
        l.carrePlein(p, 50, couleurs_cpx::Outils);
    else if (k == 1 && Porte(d, PointAlignement))
        l.carrePlein(p, 40, Alignement);
    else if (k == 2 && Porte(d, PointSynchro))
        l.carrePlein(p, 70, Synchro);
    else if (k == 3 && Porte(d, PointArret))
        l.carrePlein(p, 70, Arret);
    else if (k == 4 && Porte(d, JonctionSansDecalage))
        l.carrePlein(p, 70, Jonction);
    else if (o.pointsCordes && Porte(d, PointCorde))
        l.carrePlein(p, 70, Corde);
}

// The start marker at point 1: a circle and a 500-long stroke towards point 2.
// A side of fewer than two points, or whose two first points coincide on the
// screen, has none.
bool Marqueur(Liste& l, const Tableau<TypePoint3D, 1>& ecran, int32_t n, int32_t couleur) {
    if (n < 2) return false;
    const TypePoint3D& a = ecran[1];
    const TypePoint3D& b = ecran[2];
    if (a.X == b.X && a.Y == b.Y) return false;
    // Circle of radius 60 around point 1, width 2; x2 holds the radius.
    l.ajouter(GenreTrace::Cercle, a.X, a.Y, 60, 0, couleur, 2);
    l.amorce(a, b, 500, couleur);
    return true;
}

// The squares of every point. The marker is drawn before each point's
// squares, so it ends above every point but the last: drawn once, just before
// the last point's squares, it covers the same.
void Points(Liste& l, const Tableau<TypePoint3D, 1>& ecran, const Tableau<TypePoint, 1>& points, int32_t n,
            const OptionsDessinCPX& o, int32_t couleur) {
    for (int32_t i = 1; i <= n; ++i) {
        // With n = 1 Marqueur draws nothing, so a single point gets only its squares.
        if (i == n) Marqueur(l, ecran, n, couleur);
        CarreSelection(l, ecran[i], points[i].Drapeaux, o);
        // The outline in the side's colour comes after the filled square, so it stays visible on
        // top of it.
        l.carre(ecran[i], 40, couleur);
    }
}

void MarqueAlignement(Liste& l, const Tableau<TypePoint3D, 1>& ecran, const Tableau<TypePoint, 1>& points,
                      int32_t n, int32_t couleur) {
    // The sums are kept in float and rounded at each step, so the mean of many far-apart points
    // can differ slightly from one taken in double.
    float sx = 0, sy = 0;
    int32_t nombre = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (!Porte(points[i].Drapeaux, PointAlignement)) continue;
        sx = static_cast<float>(sx + ecran[i].X);
        sy = static_cast<float>(sy + ecran[i].Y);
        ++nombre;
    }
    // No alignment point: no mark, and no division by zero.
    if (nombre == 0) return;
    TypePoint3D m;
    m.X = sx / static_cast<float>(nombre);
    m.Y = sy / static_cast<float>(nombre);
    l.carrePlein(m, 50, couleur);
}

}  // namespace

DessinCPX ConstruireDessinProfilsCPX(const TypeConception4X& c, const OptionsDessinCPX& options) {
    DessinCPX d;
    // A copy, so turning the surface off below leaves the caller's options untouched.
    OptionsDessinCPX o = options;
    Liste l(d.traces);
    // Each count is clipped to both the point array and the screen array, so a larger stored count
    // never indexes past either.
    const int32_t nE = std::min({c.NombrePointsE, c.PointsE.UBound(), EcranE.UBound()});
    const int32_t nS = std::min({c.NombrePointsS, c.PointsS.UBound(), EcranS.UBound()});

    // Up to a segment, a stub and two squares per point, and the surface's line.
    d.traces.reserve(static_cast<std::size_t>(std::max(nE, 0)) * 5 + static_cast<std::size_t>(std::max(nS, 0)) * 4 + 64);
    // With differing counts, point i of the root and point i of the tip are no pair. The surface
    // is dropped for this drawing, and decocherSurface is set only when the surface itself was
    // asked, not for the wire alone.
    if (c.NombrePointsE != c.NombrePointsS && (o.surface || o.fil)) {
        if (o.surface) d.decocherSurface = true;
        o.surface = false;
    }
    try {
        if (o.afficherProfil[1]) Profil(l, EcranS, c.PointsS, nS, o, Saumon);
        if (o.afficherPoints[1]) Points(l, EcranS, c.PointsS, nS, o, Saumon);
        if (o.typeSelection == 1 && o.afficherPoints[1]) MarqueAlignement(l, EcranS, c.PointsS, nS, MarqueAlignementS);
        if (o.profilIntermediaire) {
            // The intermediate profile uses the root's count, also clipped to its own array.
            for (int32_t i = 1; i + 1 <= std::min(nE, EcranIntermediaire.UBound()); ++i)
                l.ligne(EcranIntermediaire[i], EcranIntermediaire[i + 1], Intermediaire);
        }
        if (o.surface) {
            // Joins point i of root and tip; the stored counts are equal whenever this runs, and
            // the min guards the clipped ones.
            for (int32_t i = 1; i <= std::min(nE, nS); ++i) l.ligne(EcranE[i], EcranS[i], Surface);
        }
        if (o.afficherProfil[0]) Profil(l, EcranE, c.PointsE, nE, o, Emplanture);
        if (o.afficherPoints[0]) Points(l, EcranE, c.PointsE, nE, o, Emplanture);
        if (o.typeSelection == 1 && o.afficherProfil[0])
            MarqueAlignement(l, EcranE, c.PointsE, nE, MarqueAlignementE);
        if (o.voirBloc) {
            // Four edges per face read indexes 1 to 5 of each block array; the third line joins
            // matching corners of root and tip.
            for (int i = 1; i <= 4; ++i) {
                l.ligne(BlocEcranE[i], BlocEcranE[i + 1], Bloc);
                l.ligne(BlocEcranS[i], BlocEcranS[i + 1], Bloc);
                l.ligne(BlocEcranE[i], BlocEcranS[i], Bloc);
            }
        }
        // The reference marks are always drawn last: two lines per side through their point 2,
        // joined by a dotted line.
        l.ligne(ReperesEcranE[1], ReperesEcranE[2], Reperes);
        l.ligne(ReperesEcranE[2], ReperesEcranE[3], Reperes);
        l.ligne(ReperesEcranS[1], ReperesEcranS[2], Reperes);
        l.ligne(ReperesEcranS[2], ReperesEcranS[3], Reperes);
        l.ligne(ReperesEcranE[2], ReperesEcranS[2], Reperes, 1, StyleTraitPointille);
    } catch (const ErreurDessin&) {
        // The traces appended before the failing one stay in the list.
        d.erreur = true;
    }
    return d;
}

}  // namespace korvane
