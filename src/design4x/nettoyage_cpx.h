#pragma once
// Clean-up and smoothing of the two profiles, without the window: the total
// clean-up of one side (each side thinned on its own with DistNettoyage) and
// the spline smoothing of the selected segments of one side. The window's
// commands (edition_nettoyage_cpx.h) run them on ConceptionCourante between
// their undo snapshots.

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// Tolerance of the closure test of the smoothing (X and Y, strict), mm.
inline constexpr double ToleranceFermetureLissage = 0.01;

// Thins points 1..n of pts with DistNettoyage through PointsBruts (filled
// with X and Y rounded to single precision, erased at the end) and returns
// the number of points kept, k; pts is cut to 1..k. Each kept point keeps its
// whole record (flags, Z, speeds) with X and Y rounded to single precision.
// A side of three points or fewer keeps its points, rounded the same way.
int32_t NettoyerCoteTotal(Tableau<TypePoint, 1>& pts, int32_t n);

// Both sides of conception thinned on their own (root, then tip); counts
// and arrays follow. The derived dimensions are not recomputed.
void NettoyageTotal(TypeConception4X& conception);

// Smooths, in points 1..n of w, every segment whose two ends carry
// SelectionOutils: the points of the side stay as they are (whole records)
// and the points of the curve that LissageSequence returns between them,
// thinned with DistNettoyage, are put in between with X and Y, Z = z and
// nothing else. Control points are read from w only, so consecutive
// segments use the side's former neighbours. Returns the new side (1-based).
Tableau<TypePoint, 1> LisserCote(const Tableau<TypePoint, 1>& w, int32_t n, double z);

// Both sides of conception smoothed (root at +span/2, tip at -span/2);
// counts and arrays follow. The derived dimensions are not recomputed.
void LisserConception(TypeConception4X& conception);

}  // namespace korvane
