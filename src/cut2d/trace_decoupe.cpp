/*
 * Draws the cut view's paths, the edges of the useful zone and the progress of a cut onto a
 * SurfaceDecoupe2D, and builds the positions of the simulated wire. TraceDecoupe reads the shared
 * paths through a CheminsDecoupe2D and draws them in a fixed order: entry and exit, assembled
 * path, marks, offset path, then zone edges. It takes the zone's ends E and S from the same paths
 * before calling SegmentsZoneUtile2D. The pen width and style are surface state, so each drawing
 * step sets them before use and restores width 1 and solid lines afterwards. TraceDecoupe and
 * TracerAvancementDecoupe2D both leave persistent drawing on.
 */
#include "cut2d/trace_decoupe.h"

#include <algorithm>

#include "core/rediscretisation.h"
#include "cut2d/etat.h"

namespace korvane {

namespace {

// The usable point count is the declared count, capped by the array's upper bound so that an
// overstated NombrePoints never indexes past the stored points. A null path counts as 0. Points
// are indexed from 1 to this count.
int32_t NombrePoints(const TypeSequence* s) {
    return s ? std::min(s->NombrePoints, s->Points.UBound()) : 0;
}

// Every segment of the path in one colour and style, shifted by d in x and y.
void Tracer(SurfaceDecoupe2D& vue, const TypeSequence* s, int32_t couleur, double d) {
    const int32_t n = NombrePoints(s);
    // A polyline needs at least one segment, so 0 or 1 point draws nothing.
    if (n < 2) return;
    std::vector<SurfaceDecoupe2D::Point> points;
    points.reserve(static_cast<std::size_t>(n));
    // Since U is millimetres per pixel, a shift of d = +u or -u moves the path by one pixel along
    // both axes, so an entry and an exit on the same track show side by side.
    for (int32_t i = 1; i <= n; ++i) points.push_back({s->Points[i].X + d, s->Points[i].Y + d});
    vue.Polyligne(points, couleur);
}

// A part of the final path: each segment dashed when rapid, dotted at
// cutting speed, by the flag of its start point.
void TracerParSegment(SurfaceDecoupe2D& vue, const TypeSequence* s, int32_t couleur, double d) {
    const int32_t n = NombrePoints(s);
    // -1 matches no style, so the first segment always sets the pen.
    int style = -1;
    for (int32_t i = 2; i <= n; ++i) {
        const TypePoint& a = s->Points[i - 1];
        const TypePoint& b = s->Points[i];
        // The style comes from the segment's start point: a rapid point followed by a cutting
        // point gives a dashed segment.
        const int voulu = a.Rapide ? TraitTirets : TraitPointille;
        // The pen changes only where the style changes, so a run of equal segments keeps one
        // setting. When n < 2 the loop does not run and the pen is left untouched.
        if (voulu != style) {
            style = voulu;
            vue.Trait(1, static_cast<StyleTrait2D>(style));
        }
        vue.Ligne(a.X + d, a.Y + d, b.X + d, b.Y + d, couleur);
    }
}

}  // namespace

// The bottom edge at height M and the right edge at CX are always present. The top and left edges
// are shortened where the chosen entry and exit shapes run along them. Example with the origin at
// the top, shape 0 on both sides, E.Y = 120 and S.Y = 80: the left edge runs from M to 80 and the
// top edge starts at x = 0.
std::vector<SegmentZone2D> SegmentsZoneUtile2D(const TypeMachine& m, const BordsZone2D& b) {
    const double M = m.MargeFilPlateau, CX = m.CourseX, CY = m.CourseY;
    std::vector<SegmentZone2D> s{{0, M, CX, M}, {CX, M, CX, CY}};
    const bool e0 = b.optEntrerBloc[0], e1 = b.optEntrerBloc[1], e2 = b.optEntrerBloc[2];
    const bool s0 = b.optSortirBloc[0], s1 = b.optSortirBloc[1], s2 = b.optSortirBloc[2];
    const TypePoint &E = b.E, &S = b.S;
    if (m.OrigineEnHaut) {
        // The entry and exit run down the left edge (shape 0) or along the top.
        double haut = CY;
        // With shape 0 the paths use the left edge, so it stops at the lower of the two ends that
        // use it.
        if (e0 && s0) haut = std::min(E.Y, S.Y);
        else if (e0) haut = E.Y;
        else if (s0) haut = S.Y;
        s.push_back({0, M, 0, haut});
        // With shape 2 on either side, the top edge starts past the block and its wire margin, and
        // it is dropped when that point is not left of CX.
        if (e2 || s2) {
            const float x = m.MargeOrigineBloc + b.BlocX + m.MargeFilBloc;
            if (x < CX) s.push_back({x, CY, CX, CY});
        } else {
            double x;
            if (e0 && s0) x = 0;
            else if (e1 && s1) x = std::max(E.X, S.X);
            else if (e1) x = E.X;
            else x = S.X;
            s.push_back({x, CY, CX, CY});
        }
    } else {
        // With the origin at the bottom, the whole top edge is always drawn.
        s.push_back({0, CY, CX, CY});
        // With both sides on shape 0, the left edge starts above the higher of E and S. Otherwise
        // it starts at the top of the block plus the wire margin, and only when that is below CY.
        if (e0 && s0) {
            s.push_back({0, std::max(E.Y, S.Y), 0, CY});
        } else {
            const float y = m.MargeFilBloc + b.BlocY;
            if (y < CY) s.push_back({0, y, 0, CY});
        }
    }
    return s;
}

CheminsDecoupe2D CheminsDecoupe2DCourants() {
    // The pointers refer to the shared paths themselves, so each drawing reads their contents at
    // that moment.
    return {&TrajetAssemble2D, &TrajetEntree2D, &TrajetSortie2D, &TrajetDecale2D, &PartieEntree2D, &PartieSortie2D};
}

void TraceDecoupe(SurfaceDecoupe2D& vue, const TypeMachine& m, const CheminsDecoupe2D& c,
                  const EtatTraceDecoupe2D& etat) {
    const double u = etat.U;
    // An empty project returns before the surface is touched: neither persistence nor the
    // temporary layer changes.
    if (etat.NbSequences < 1) return;
    // During a simulation the paths go into the persistent image, so the film's clearing of the
    // temporary layer leaves them in place.
    if (etat.Simulation) {
        vue.DessinPersistant(true);
    } else {
        vue.DessinPersistant(false);
        vue.Effacer();
    }

    // The entry and the exit side by side where they share a track.
    vue.Trait(1, TraitPlein);
    if (etat.PanneauDecoupe) {
        TracerParSegment(vue, c.PartieEntree, couleurs2d::Rouge, u);
        // TracerParSegment leaves the last segment's style set, so solid lines are set again
        // before the next path.
        vue.Trait(1, TraitPlein);
        TracerParSegment(vue, c.PartieSortie, couleurs2d::Vert, -u);
    } else {
        Tracer(vue, c.Entree, couleurs2d::Rouge, u);
        Tracer(vue, c.Sortie, couleurs2d::Vert, -u);
    }
    vue.Trait(1, TraitPlein);
    // The assembled path is drawn unshifted, between the two shifted paths.
    Tracer(vue, c.Assemble, couleurs2d::Bleu, 0);

    // The marks stand on the preview paths, panel or not.
    const int32_t ne = NombrePoints(c.Entree), ns = NombrePoints(c.Sortie);
    // The filled red disc of radius 3u (three pixels) marks the end of the preview entry. The
    // hollow green circle of radius 4u marks the start of the preview exit.
    if (ne >= 2) {
        const TypePoint& p = c.Entree->Points[ne];
        vue.Cercle(p.X, p.Y, 3 * u, couleurs2d::Rouge, true, couleurs2d::Rouge);
    }
    if (ns >= 2) {
        const TypePoint& p = c.Sortie->Points[1];
        vue.Cercle(p.X, p.Y, 4 * u, couleurs2d::Vert, false, 0);
    }

    // The offset path is drawn two pixels wide only while the cut panel is shown and
    // optDecalage[2] is off. The width goes back to 1 afterwards.
    if (etat.PanneauDecoupe && !etat.Options.optDecalage[2]) {
        vue.Trait(2, TraitPlein);
        Tracer(vue, c.Decale, couleurs2d::Orange, 0);
        vue.Trait(1, TraitPlein);
    }

    BordsZone2D b;
    b.BlocX = etat.BlocX;
    b.BlocY = etat.BlocY;
    b.optEntrerBloc = etat.Options.optEntrerBloc;
    b.optSortirBloc = etat.Options.optSortirBloc;
    const int32_t na = NombrePoints(c.Assemble);
    // E falls back to the assembled path's first point, and S to its last, when the preview paths
    // are empty. With neither path available they keep their default TypePoint. A single point is
    // enough here, unlike the marks, which need two.
    if (ne >= 1) b.E = c.Entree->Points[ne];
    else if (na >= 1) b.E = c.Assemble->Points[1];
    if (ns >= 1) b.S = c.Sortie->Points[1];
    else if (na >= 1) b.S = c.Assemble->Points[na];
    vue.Trait(1, TraitPointille);
    for (const SegmentZone2D& z : SegmentsZoneUtile2D(m, b)) vue.Ligne(z.x1, z.y1, z.x2, z.y2, couleurs2d::Noir);
    vue.Trait(1, TraitPlein);
    // Persistent drawing is left on whichever branch started the drawing.
    vue.DessinPersistant(true);
}

void TracerAvancementDecoupe2D(SurfaceDecoupe2D& vue, const AvancementDecoupe2D& a) {
    // Nothing to draw leaves both the pen and persistence as they were.
    if (a.Coupe.empty() && a.Fil.empty()) return;
    vue.Trait(2, TraitPlein);
    vue.DessinPersistant(false);
    const auto tracer = [&vue](const TraitDecoupe2D& t, int32_t couleur) {
        vue.Ligne(t.x1, t.y1, t.x2, t.y2, couleur);
    };
    // At each picture the run draws the wire, then the segment cut just
    // before the wire's one over it.
    const std::size_t n = a.Coupe.size();
    // Example with three cut segments: Coupe[0] and Coupe[1] in black, then every wire segment in
    // yellow, then Coupe[2] in black on top of the wire.
    for (std::size_t i = 0; i + 1 < n; ++i) tracer(a.Coupe[i], couleurs2d::Noir);
    for (const TraitDecoupe2D& t : a.Fil) tracer(t, couleurs2d::Jaune);
    if (n > 0) tracer(a.Coupe[n - 1], couleurs2d::Noir);
    vue.Trait(1, TraitPlein);
    vue.DessinPersistant(true);
}

Tableau<TypePoint3D, 1> TrajetSimulation2D(const TypeSequence& entree, const TypeSequence& assemble,
                                           const TypeSequence& sortie) {
    Tableau<TypePoint3D, 1> t;
    const auto ajouter = [&t](const TypeSequence& s, int32_t depuis) {
        const int32_t n = NombrePoints(&s);
        for (int32_t i = depuis; i <= n; ++i) t.push_back({s.Points[i].X, s.Points[i].Y, 0});
    };
    // The assembled and exit paths start at their second point, because their first point repeats
    // the last point of the piece before.
    ajouter(entree, 1);
    ajouter(assemble, 2);
    ajouter(sortie, 2);
    // The joined positions are resampled with a step of PasSimulation2D (2 mm) before they are
    // returned.
    RediscretiserTrajet(t, PasSimulation2D);
    return t;
}

}  // namespace korvane
