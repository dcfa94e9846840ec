#pragma once
// The undo history of the design window: full copies of the design with the
// counters, the selection kind and the display options (BufferUndoCPX, at
// most 40 states), and the two buttons that step through them.

#include <cstdint>

#include "design4x/fenetre_edition_cpx.h"

namespace korvane {

// Records the state shown. A buffer of 40 entries or more (its size, not the
// position) drops entry 1 and appends at 40, keeping the entries stepped over;
// otherwise the entries above the position (the forward history) are dropped.
// Then cmdUndoCPX(1) off and cmdUndoCPX(0) on when there is an entry to go back to.
// Before it, a section shown that the design no longer gives ends
// (TerminerSectionPerimee): every edit records the design it made here.
void MemoPourUndo(InterfaceFenetreEditionCPX& f);

// cmdUndoCPX(0) back, (1) forward: the position moves when it can, and the
// entry at the position is restored (again when it did not move). While
// nothing has been recorded yet (position 0) a step does nothing.
void cmdUndoCPX_Click(InterfaceFenetreEditionCPX& f, int16_t index);

// Puts entry p back: the design (still bound to the file it is bound to
// now), the dimensions, its selection option ticked, the display boxes it had
// ticked ticked (never unticking one), the pair-dependent controls off when
// the counts differ, the view, both counters on point 1. A section shown that
// the design put back does not give ends, the two steps left as the history
// has them.
void RestaurerUndo(InterfaceFenetreEditionCPX& f, int32_t p);

// The buffer back to one blank entry, position 0 (the window's load).
void ReinitialiserUndoCPX();

}  // namespace korvane
