/*
 * Implements SurfaceDecoupe2D on a ZoneDessin by forwarding each call to its picture-box style
 * methods. Line style maps onto the vb pen constants. Fill style and colour are zone state shared
 * by every later shape, so Boite and Cercle set both on each call.
 */
#include "cut2d/ui/surface_zone_dessin.h"

#include <QPolygonF>

#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

// The cut view's colours (0x00BBGGRR) are the surface's.
static_assert(couleurs2d::Rouge == vbRed);

// Any style other than dashes and dots, TraitPlein included, gives a solid pen.
int Style(StyleTrait2D s) {
    switch (s) {
        case TraitTirets: return vbDash;
        case TraitPointille: return vbDot;
        default: return vbSolid;
    }
}

}  // namespace

// Persistent drawing is the zone's AutoRedraw, the same switch that the film uses directly on the
// zone.
void SurfaceZoneDessin::DessinPersistant(bool actif) { zone_.setAutoRedraw(actif); }

void SurfaceZoneDessin::Effacer() { zone_.Cls(); }

void SurfaceZoneDessin::Trait(int largeur, StyleTrait2D style) {
    zone_.setDrawWidth(largeur);
    zone_.DrawStyle = Style(style);
}

void SurfaceZoneDessin::Ligne(double x1, double y1, double x2, double y2, int32_t couleur) {
    zone_.Line(x1, y1, x2, y2, couleur);
}

// The points are copied into a QPolygonF, in order, for one Polyline call.
void SurfaceZoneDessin::Polyligne(const std::vector<Point>& points, int32_t couleur) {
    QPolygonF p;
    p.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& q : points) p << QPointF(q.x, q.y);
    zone_.Polyline(p, couleur);
}

void SurfaceZoneDessin::Boite(double x1, double y1, double x2, double y2, int32_t couleur, bool rempli,
                              int32_t remplissage) {
    // The fill is set on every call because the zone keeps the last one. When rempli is false the
    // fill style is transparent, so the colour is stored but not painted.
    zone_.FillStyle = rempli ? vbFSSolid : vbFSTransparent;
    zone_.FillColor = remplissage;
    zone_.LineB(x1, y1, x2, y2, couleur);
}

void SurfaceZoneDessin::Cercle(double x, double y, double rayon, int32_t couleur, bool rempli, int32_t remplissage) {
    zone_.FillStyle = rempli ? vbFSSolid : vbFSTransparent;
    zone_.FillColor = remplissage;
    zone_.Circle(x, y, rayon, couleur);
}

}  // namespace korvane
