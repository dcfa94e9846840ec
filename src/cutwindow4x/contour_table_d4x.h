#pragma once
// The fixed scenery of the cutting view, built from a machine record: the
// travel rectangles of the two carriage planes, the plate as an 18 mm thick
// box between its two edges, and the digits 1 and 2 beside those edges.

#include "cutwindow4x/etat.h"
#include "machine/type_machine.h"

namespace korvane {

// Thickness of the plate drawn below Y = 0 (mm).
inline constexpr double EpaisseurPlateauD4X = 18.0;

// The scenery of machine m, every member built anew.
TypeDessinD4X CreerContourTableD4X(const TypeMachine& m);
// DessinD4X for MachineCourante (at each activation of the cutting window).
void CreerContourTableD4X();

}  // namespace korvane
