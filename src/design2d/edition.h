#pragma once
// The edit commands on the project's selection: junction points between
// selected neighbours, duplicate, reverse, delete and mirror. The list's
// order is the cut order, so these build the path as much as the drawing.
// Each leaves every box up to date; the window redraws (one undo snapshot).

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// Between each pair of neighbours that are both selected, a one-point
// sequence at the middle of the gap (the other fields of the following
// sequence's first point kept). Afterwards only the new points are selected.
// Returns the new count of selected sequences; with fewer than two selected
// nothing changes and nbSelectionnees is returned.
int32_t InsererPointsJonction(Tableau<TypeSequence, 1>& projet, int32_t& nombre, int32_t nbSelectionnees);

// Appends a copy of each selected sequence, in order, 30 mm right and up; the
// copies are the new selection, the originals are deselected. False when
// nothing is selected (nothing changes).
bool DupliquerSelection(Tableau<TypeSequence, 1>& projet, int32_t& nombre);

// Each run of selected neighbours is put in reverse order, then every
// selected sequence's points are reversed.
void InverserSelection(Tableau<TypeSequence, 1>& projet, int32_t nombre);

enum class Suppression { Rien, Tout, Partie };
// Removes the selected sequences (the others keep their order). Rien for an
// empty project; Tout when everything was selected (the list is emptied).
Suppression SupprimerSelection(Tableau<TypeSequence, 1>& projet, int32_t& nombre);

// Flips the selected sequences left to right about the middle of their common
// box (32-bit bounds); each keeps its direction. False when nothing is selected.
bool MiroirSelection(Tableau<TypeSequence, 1>& projet, int32_t nombre);

}  // namespace korvane
