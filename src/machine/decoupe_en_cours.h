#pragma once
// A cut owns the board from its start to its end, its breakpoint waits
// included: nothing but the run may send to the board meanwhile, and the
// design it cuts is not replaced under it. The run marks itself here; every
// command that would send to the board, or replace or save the design, asks
// first and is refused while the mark stands.

namespace korvane {

// Set for the whole of a cut (4-axis or 2D) by the run itself.
extern bool DecoupeTientLaCarte;

// True, with a box that does not wait (the run's loop goes on under it),
// when a cut is under way: the caller then does nothing.
bool RefuserPendantDecoupe();

}  // namespace korvane
