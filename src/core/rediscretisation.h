#pragma once
// Resampling of a polyline at a fixed step along it.

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// Replaces pts (indices from 1) by points every pas mm along the path, from
// the first point; the end is a sample only when the length is a whole
// multiple of pas. Only X and Y take part; every sample has Z = 0.
// A step that is not greater than 0 leaves pts unchanged.
void RediscretiserTrajet(Tableau<TypePoint3D, 1>& pts, float pas);

}  // namespace korvane
