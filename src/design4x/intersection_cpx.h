#pragma once
// The intersection tool of the design window: on each side, four selected
// points p, p + 1, q, q + 1 give two segments, and the point where they (or
// their lines) cross is inserted into the profile when it lies on both.

#include <cstdint>
#include <functional>

#include "core/types.h"

namespace korvane {

// The selection of one side checked for the intersection.
struct SelectionIntersection {
    bool prete = false;   // two segments that can be crossed
    int16_t message = 0;  // otherwise the message to show (0 none: nothing selected)
    int32_t p = 0, q = 0;
};
// cote 0 root (messages 15 and 17), 1 tip (16 and 18). Coordinates beyond the
// single-precision range throw DepassementCapacite.
SelectionIntersection TesterSelectionIntersection(const TypeConception4X& c, int cote);

// Crosses the two segments of a ready side and inserts the point where the
// table of codes says (whole records move up, the new point has Drapeaux 0);
// returns CalculerIntersection's code.
int32_t InsererIntersection(TypeConception4X& c, int cote, int32_t p, int32_t q);

// The message that follows a code on one side (0 none).
int16_t MessageIntersection(int32_t code, int cote);

// Both sides checked first, then each ready side crossed, root first; every
// message goes to afficher in the order the command shows them. Faults
// (DepassementCapacite...) are thrown to the caller with the insertions made
// until then kept.
void IntersectionCPX(TypeConception4X& c, const std::function<void(int16_t)>& afficher);

}  // namespace korvane
