#pragma once
// The offset tool of the design window: every run of consecutive selected
// points of a side is moved sideways by d, the way an offset curve is built
// (each segment shifted along its normal, consecutive shifted segments joined
// where their lines cross). The run's first and last points stay and link the
// shifted run to the rest of the profile, so each run adds two points; a
// closed profile whose points are all selected is offset as a whole. The new
// points become the selection.

#include <cstdint>
#include <functional>

#include "core/types.h"

namespace korvane {

// Offsets the runs of one side (0 root, 1 tip) by d: positive to the right of
// the direction of travel. False when two consecutive points of a run
// coincide (within 0.01 in X and in Y): the side stops there, keeping the runs
// offset before it, and its selection is still updated. A side of fewer than
// two points is left unchanged. No point keeps bit 128 afterwards.
bool DecalerCote(TypeConception4X& c, int cote, float d);

// Root then tip; the coincidence message of a side that stops (31 root, 32
// tip) goes to afficher, and the tip is offset all the same.
void DecalerCPX(TypeConception4X& c, float d, const std::function<void(int16_t)>& afficher);

}  // namespace korvane
