/*
 * Projects the design's root and tip profiles, block faces and marks into an oblique view, then
 * maps them to screen coordinates. PreparerProjection takes table sines and cosines for the two
 * angles and the centre of the design's extents. ProjeterConceptionCPX fills the perspective
 * arrays, AjusterVue picks a zoom and origin from a bounding box, and CalculerEcranCPX applies
 * those zoom globals. CalculerVueCPX runs them in that order. The zoom scrollbar handlers multiply
 * the zoom by 1.1 or 0.9 per step away from a reference value.
 */
#include "design4x/vue_oblique.h"

#include <algorithm>
#include <cmath>

#include "core/etat.h"
#include "core/tables_trigo.h"
#include "design4x/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// Angles are clamped to 0..360 before they index the trigonometric tables.
int32_t Degre(int32_t a) { return std::clamp(a, 0, 360); }

// Re-dimensions an array for a count (an empty array for 0 or less).
void Redimensionner(Tableau<TypePoint3D, 1>& t, int32_t n) { t.ReDim(std::max(n, 0)); }

// Keeps message 7 to one showing per drag of the zoom bar. FinGlissementZoom and ChangementZoom
// clear it.
bool GlissementSignale = false;

}  // namespace

Projection PreparerProjection(int32_t omega, int32_t alpha, const TypeConception4X& c) {
    const int32_t w = Degre(omega);
    // The second angle is read reversed: alpha 30 reads entry 330.
    const int32_t b = 360 - Degre(alpha);
    Projection p;
    p.sinOmega = TableSinOmega[w];
    p.cosOmega = TableCosOmega[w];
    p.sinBeta = TableSinAlpha[b];
    p.cosBeta = TableCosAlpha[b];
    p.cx = (c.Xmin + c.Xmax) / 2;
    p.cy = (c.Ymin + c.Ymax) / 2;
    return p;
}

TypePoint3D ProjeterPoint(const Projection& p, double x, double y, float z) {
    // X is measured from the centre with its sign reversed, so points toward Xmin come out
    // positive before rotation.
    const double u = p.cx - x;
    TypePoint3D r;
    r.X = u * p.sinOmega + z * p.cosOmega;
    r.Y = u * p.cosOmega * p.sinBeta + (y - p.cy) * p.cosBeta - z * p.sinOmega * p.sinBeta;
    return r;
}

// The root sits at +span/2 and the tip at -span/2; for a span of 1000 these are 500 and -500.
float ProfondeurEmplanture(const TypeConception4X& c) { return c.Ecartement / 2; }

void ProjeterConceptionCPX(const TypeConception4X& c, const OptionsVueCPX& o, const TypeConception4X& inter,
                           float distanceInter) {
    // The point loops stop at the smaller of the declared count and the array's size.
    const int32_t nE = std::min(c.NombrePointsE, c.PointsE.UBound());
    const int32_t nS = std::min(c.NombrePointsS, c.PointsS.UBound());
    Redimensionner(PerspectiveE, c.NombrePointsE);
    Redimensionner(PerspectiveS, c.NombrePointsS);
    const Projection p = PreparerProjection(o.omega, o.alpha, c);
    const float zE = ProfondeurEmplanture(c);
    const float zS = -zE;
    // The marks are drawn 5 beyond each profile's plane, outward from the model.
    const float zRE = zE + 5.0f;
    const float zRS = zS - 5.0f;
    // Without the block, the block arrays keep whatever they held before.
    if (o.voirBloc) {
        for (int i = 1; i <= 5; ++i) {
            BlocPerspectiveE[i] = ProjeterPoint(p, c.Bloc.FaceBlocE[i].X, c.Bloc.FaceBlocE[i].Y, zE);
            BlocPerspectiveS[i] = ProjeterPoint(p, c.Bloc.FaceBlocS[i].X, c.Bloc.FaceBlocS[i].Y, zS);
        }
    }
    for (int i = 1; i <= 3; ++i) {
        ReperesPerspectiveE[i] = ProjeterPoint(p, c.Bloc.Reperes[i].X, c.Bloc.Reperes[i].Y, zRE);
        ReperesPerspectiveS[i] = ProjeterPoint(p, c.Bloc.Reperes[i + 3].X, c.Bloc.Reperes[i + 3].Y, zRS);
    }
    for (int i = 1; i <= nE; ++i) PerspectiveE[i] = ProjeterPoint(p, c.PointsE[i].X, c.PointsE[i].Y, zE);
    for (int i = 1; i <= nS; ++i) PerspectiveS[i] = ProjeterPoint(p, c.PointsS[i].X, c.PointsS[i].Y, zS);
    if (o.profilIntermediaire) {
        Redimensionner(PerspectiveIntermediaire, c.NombrePointsE);
        Redimensionner(EcranIntermediaire, c.NombrePointsE);
        // The intermediate profile lies distanceInter inside the root: a span of 1000 and a
        // distance of 200 put it at z = 300.
        const float zI = zE - distanceInter;
        const int32_t nI = std::min(c.NombrePointsE, inter.PointsE.UBound());
        for (int i = 1; i <= nI; ++i)
            PerspectiveIntermediaire[i] = ProjeterPoint(p, inter.PointsE[i].X, inter.PointsE[i].Y, zI);
    }
}

Ajustement AjusterVue(const EncombrementVueCPX& b, bool voirE, bool voirS, float largeur, float hauteur,
                      float marge) {
    Ajustement a;
    float xmin, xmax, ymin, ymax;
    // The box follows the profiles shown. With neither shown, applique stays false and the caller
    // keeps its zoom and origin.
    if (voirE && voirS) {
        xmin = b.Xmin, xmax = b.Xmax, ymin = b.Ymin, ymax = b.Ymax;
    } else if (voirE) {
        xmin = b.XminE, xmax = b.XmaxE, ymin = b.YminE, ymax = b.YmaxE;
    } else if (voirS) {
        xmin = b.XminS, xmax = b.XmaxS, ymin = b.YminS, ymax = b.YmaxS;
    } else {
        return a;
    }
    a.applique = true;
    a.origineX = (xmin + xmax) / 2;
    a.origineY = (ymin + ymax) / 2;
    const float w = xmax - xmin;
    const float h = ymax - ymin;
    // For example, a width of 800, margin 20 and box width 380 give 760/380 = 2. A height of 600
    // and box height 100 give 5.6. The smaller value, 2, keeps the whole box inside.
    const float zx = w != 0 ? static_cast<float>((static_cast<double>(largeur) - 2.0 * marge) / w) : 0;
    const float zy = h != 0 ? static_cast<float>((static_cast<double>(hauteur) - 2.0 * marge) / h) : 0;
    // A box that is flat in one direction takes the other direction's zoom; a single point gets
    // zoom 1.
    if (w == 0 && h == 0)
        a.zoom = 1.0f;
    else if (w == 0)
        a.zoom = zy;
    else if (h == 0)
        a.zoom = zx;
    else
        a.zoom = std::min(zx, zy);
    return a;
}

TypePoint3D VersEcran(const TypePoint3D& p) {
    TypePoint3D e;
    e.X = (p.X - OrigineVueCPXX) * ZoomCPX + DecalageEcranX;
    // Screen Y grows downward, so the projected Y is turned over against the view height.
    e.Y = HauteurVueCPX - ((p.Y - OrigineVueCPXY) * ZoomCPX + DecalageEcranY);
    return e;
}

void CalculerEcranCPX(const TypeConception4X& c, const OptionsVueCPX& o) {
    Redimensionner(EcranE, c.NombrePointsE);
    Redimensionner(EcranS, c.NombrePointsS);
    const int32_t nE = std::min(c.NombrePointsE, PerspectiveE.UBound());
    const int32_t nS = std::min(c.NombrePointsS, PerspectiveS.UBound());
    for (int i = 1; i <= nE; ++i) EcranE[i] = VersEcran(PerspectiveE[i]);
    for (int i = 1; i <= nS; ++i) EcranS[i] = VersEcran(PerspectiveS[i]);
    if (o.profilIntermediaire) {
        // The intermediate screen array is grown when it is shorter, so every projected point gets
        // a screen point.
        if (EcranIntermediaire.UBound() < PerspectiveIntermediaire.UBound())
            EcranIntermediaire.ReDim(PerspectiveIntermediaire.UBound());
        for (int i = 1; i <= PerspectiveIntermediaire.UBound(); ++i)
            EcranIntermediaire[i] = VersEcran(PerspectiveIntermediaire[i]);
    }
    if (o.voirBloc) {
        for (int i = 1; i <= 5; ++i) {
            BlocEcranE[i] = VersEcran(BlocPerspectiveE[i]);
            BlocEcranS[i] = VersEcran(BlocPerspectiveS[i]);
        }
    }
    for (int i = 1; i <= 3; ++i) {
        ReperesEcranE[i] = VersEcran(ReperesPerspectiveE[i]);
        ReperesEcranS[i] = VersEcran(ReperesPerspectiveS[i]);
    }
}

void CalculerVueCPX(const TypeConception4X& c, const OptionsVueCPX& o, bool ajusterZoom,
                    const TypeConception4X& inter, float distanceInter) {
    ProjeterConceptionCPX(c, o, inter, distanceInter);
    // The fit needs at least one root point and one tip point.
    if (ajusterZoom && c.NombrePointsE >= 1 && c.NombrePointsS >= 1) {
        const EncombrementVueCPX b = EncombrementPerspective(PerspectiveE, c.NombrePointsE, PerspectiveS,
                                                             c.NombrePointsS, BlocPerspectiveE, BlocPerspectiveS,
                                                             o.voirBloc);
        const Ajustement a = AjusterVue(b, o.voirE, o.voirS, LargeurVueCPX, HauteurVueCPX, MargeVueCPX);
        if (a.applique) {
            ZoomCPX = a.zoom;
            OrigineVueCPXX = a.origineX;
            OrigineVueCPXY = a.origineY;
        }
    }
    CalculerEcranCPX(c, o);
}

EffetZoom ChangementZoom(int32_t v) {
    EffetZoom e;
    // While recentring, the new value only becomes the reference and the zoom stays as it is.
    // Otherwise, a reference of 50 and a value of 53 multiply the zoom by 1.1³ = 1.331, and a
    // value of 48 multiplies it by 0.9² = 0.81.
    if (RecentrageZoom != 0) {
        ValeurReferenceZoom = v;
        return e;
    }
    GlissementSignale = false;
    const int32_t r = ValeurReferenceZoom;
    if (v > r) {
        ZoomCPX = static_cast<float>(ZoomCPX * std::pow(1.1, v - r));
        e.recalculerEcran = true;
    } else if (v < r) {
        ZoomCPX = static_cast<float>(ZoomCPX * std::pow(0.9, r - v));
        e.recalculerEcran = true;
    }
    e.redessiner = true;
    e.relancerMinuterie = true;
    ValeurReferenceZoom = v;
    return e;
}

// The flag is raised while the bar goes to its middle, so a change event raised by that move only
// rebases the reference.
void RecentrerZoom(const std::function<void(int32_t)>& definirBarre) {
    RecentrageZoom = -1;
    definirBarre(MilieuBarreZoom);
    RecentrageZoom = 0;
}

// The reference follows the drag, so the zoom does not jump when the drag ends.
void GlissementZoom(int32_t valeur) {
    if (!GlissementSignale) {
        GlissementSignale = true;
        MsgBox(Messages[7], vbOKOnly + vbCritical, Titres[7]);
    }
    ValeurReferenceZoom = valeur;
}

void FinGlissementZoom() { GlissementSignale = false; }

}  // namespace korvane
