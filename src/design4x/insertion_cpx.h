#pragma once
// Inserting a spar housing, an excursion or a whole profile into both
// profiles of a design, and the section of the design at a distance from the
// root. Pure functions of the design; the window runs them with its
// snapshots and refreshes.

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "design4x/insertion_longeron.h"

namespace korvane {

// The shape of a path 0..4 relative to the insertion point, shift not
// added: X, Y and flags only (31 points for the circles, 6 for the squares,
// 4 for the excursion; the circles' and squares' ends carry
// JonctionSansDecalage). dimension1 is the diameter, width or length,
// dimension2 the height.
std::vector<TypePoint> FormeInsertionCPX(int16_t typeTrajet, float dimension1, float dimension2);

// The shift that places the shape from the insertion point; dimension3 is the
// distance between them.
struct DecalageInsertionCPX {
    double DX = 0;
    double DY = 0;
};
DecalageInsertionCPX DecalageInsertion(int16_t typeTrajet, float dimension1, float dimension2,
                                       float dimension3);

// Number of the first point (lowest number) carrying SelectionOutils among
// points 1..n, 0 when none does.
int32_t PremierPointSelectionneCPX(const Tableau<TypePoint, 1>& points, int32_t n);

// Inserts the shape of path 0..4 after root point indexE and tip point
// indexS: each side then runs to its insertion point, the shifted shape, the
// insertion point again, then the rest. The shape points become the only
// selected points and take their side's Z; the file names get "-mod".
// Returns false and changes nothing when a side has no insertion point or the
// path is not a shape.
bool InsererFormeCPX(TypeConception4X& conception, int32_t indexE, int32_t indexS, int16_t typeTrajet,
                     float dimension1, float dimension2, float dimension3);

// Merges the profile built in `temporaire` into `base` after root point
// indexE and tip point indexS: each side gets the temporary points as they
// are (flags SelectionOutils alone, the side's Z), then its insertion point
// again with no flags. An empty temporary side adds only that copy. Returns
// false and changes nothing when a side has no insertion point.
bool FusionnerInsertionCPX(TypeConception4X& base, const TypeConception4X& temporaire, int32_t indexE,
                           int32_t indexS);

// The section of the ruled body between root and tip at distance d from the
// root (extrapolated outside 0..span): its points in PointsE, their count,
// and d as its span. Each point takes the root point's flags. Needs as many
// root as tip points.
TypeConception4X SectionIntermediaireCPX(const TypeConception4X& conception, float d);

// True when a single holds every coordinate of the section's points (a zero
// span gives none that is finite).
bool SectionTenue(const TypeConception4X& section);

// True when section is the section of conception at its distance
// (section.Ecartement): root and tip of its point count, and the same X and Y
// at every point. A section computed for another design, or for this one
// before it changed, is not.
bool EstSectionDe(const TypeConception4X& section, const TypeConception4X& conception);

// The kept part once a section replaces a side. The root: span - d, the
// block's lower face kept at its height. The tip: span d. Both put Z at
// +-span/2 and recompute the dimensions. They refuse (false, nothing changed)
// a kept part of no or negative span: d >= span for the root, d <= 0 for
// the tip.
bool SectionVersEmplanture(TypeConception4X& conception, const TypeConception4X& section);
bool SectionVersSaumon(TypeConception4X& conception, const TypeConception4X& section);

}  // namespace korvane
