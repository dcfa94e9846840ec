#pragma once
// Point reduction: drop every point that lies within a tolerance of the chord
// between the points kept around it (a greedy rule: from each kept point, the
// longest run that still fits ends at the next kept point). The first and the
// last point are always kept.

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// Tolerance of the synchronous clean-up of the two profiles, mm.
inline constexpr float ToleranceNettoyageSynchrone = 0.025f;

// Thins pts (indices from 0) in place with tolerance tol and returns the
// number of points left; at most three points are left as they are.
int32_t SimplifierPoints(Tableau<TypePointImport, 0>& pts, float tol);
// The same with the cleaning tolerance DistNettoyage.
int32_t SimplifierPoints(Tableau<TypePointImport, 0>& pts);

// Sets MarqueNettoyage on the points of pts (indices from 1) that the rule
// keeps; moves no point and clears no mark.
void MarquerPointsAGarder(Tableau<TypePoint, 1>& pts, float tol);

// Cleans the root and the tip together: a pair of points stays when either
// profile needs its point, so both keep equal counts paired by index.
// Profiles of different counts: message 27 and nothing changes. The derived
// dimensions are not recomputed.
void SimplifierProfilsCPX(TypeConception4X& conception);

}  // namespace korvane
