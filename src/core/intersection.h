#pragma once
// Crossing of two plane segments A = (x1, y1)-(x2, y2) and B = (x3, y3)-(x4, y4),
// with a code that says where the crossing lies:
//   0  parallel, collinear or a zero-length segment; (xi, yi) untouched
//   1  strictly inside both segments
//   2  the lines cross outside at least one segment (their crossing is written)
//   3  at the start of A, on B: (x1, y1) copied exactly
//   4  at the end of A, on B: (x2, y2) copied exactly
//   5  inside A, at the start of B: (x3, y3) copied exactly
//   6  inside A, at the end of B: (x4, y4) copied exactly
// The ends of A take precedence over those of B. The positions along the
// segments are compared exactly after rounding to 32-bit floats.

#include <cstdint>

#include "core/depassement.h"

namespace korvane {

// Throws DepassementCapacite when det is so small that t or u overflows.
int32_t IntersectionSegments(float x1, float y1, float x2, float y2, float x3, float y3,
                             float x4, float y4, float& xi, float& yi);

// The same, but any fault of the computation is shown to the user and gives 0.
int32_t CalculerIntersection(float x1, float y1, float x2, float y2, float x3, float y3,
                             float x4, float y4, float& xi, float& yi);

}  // namespace korvane
