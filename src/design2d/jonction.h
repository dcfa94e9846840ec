#pragma once
// Dropping a sequence on the project view: the junction with the chain of
// project sequences chosen from the distances between the free ends, and the
// drop that appends or inserts the sequence by that choice. The code names
// the chain's end (A the last point of the last sequence, B the first point of
// the first) and the dragged sequence's end (C its last point, D its first):
//   "AD" appended as dragged, "AC" appended reversed,
//   "BC" inserted first as dragged, "BD" inserted first reversed.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// Offset from the centre of the sequence's box to the pointer (x, y), as the
// drag outline follows it. The box is recomputed first.
void DecalageSurPointeur(TypeSequence& glissee, float x, float y, float& decalageX, float& decalageY);

// The junction chosen for the dragged sequence moved by the offset, and the
// two ends that will meet (for the junction line).
struct ChoixJonction {
    std::string Code;
    float X1 = 0, Y1 = 0;  // end of the chain
    float X2 = 0, Y2 = 0;  // end of the dragged sequence
};
// False when the project is empty or when two distances tie for the smallest
// with both the sequence and the chain open: nothing is chosen then.
bool ChoisirJonction(const TypeSequence& glissee, float decalageX, float decalageY,
                     const Tableau<TypeSequence, 1>& projet, int32_t nombre, ChoixJonction& choix);

// The drop at (x, y): the sequence is moved so that the centre of its box lies
// there, then into an empty project it becomes the only sequence; otherwise it
// is appended or inserted first, reversed or not, by the code. Never merged,
// never selected. False, and nothing added, for an unknown or empty code on a
// non-empty project.
bool DeposerSequence(Tableau<TypeSequence, 1>& projet, int32_t& nombre, TypeSequence glissee, float x, float y,
                     const std::string& code);

}  // namespace korvane
