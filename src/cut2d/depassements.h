#pragma once
// Clipping of a 2D cut path to the part of the machine the wire can reach.

#include <cstdint>

#include "core/types.h"
#include "machine/type_machine.h"

namespace korvane {

// Side codes written into Drapeaux of the points the clipping puts on a side.
inline constexpr int16_t CoteGauche = 1;
inline constexpr int16_t CoteHaut = 2;
inline constexpr int16_t CoteDroit = 3;
inline constexpr int16_t CoteBas = 4;

// The useful zone: MargeOrigineBloc <= x <= CourseX, MargeFilPlateau <= y <= CourseY.
struct ZoneUtile2D {
    float Gauche = 0;
    int32_t Droite = 0;
    float Bas = 0;
    int32_t Haut = 0;
};

ZoneUtile2D ZoneUtileMachine(const TypeMachine& machine);

// Cuts trajet back to the zone in place: inserts the points where it crosses
// a side (sides taken left, right, bottom, top; only strict crossings count,
// so a segment with an end on a side's line has none with that side),
// removes the points outside, and puts the zone's corner between two
// consecutive points that lie on adjacent sides (unless one of them already
// is that corner). Inserted points keep the fields of the point that follows
// them, with the side code in Drapeaux; a corner keeps the following point's
// Drapeaux too. A crossing within 0.01 mm (in X and Y) of its neighbour is
// dropped, as the kerf offset would refuse that segment. Returns true when a
// point was removed. A path may come out with fewer than 2 points; the box
// fields are not recomputed.
bool TronquerDepassements(TypeSequence& trajet, const ZoneUtile2D& zone);

// The same in the zone of MachineCourante; DepassementDecoupe2D tells whether
// a point was removed.
void TronquerDepassements(TypeSequence& trajet);

}  // namespace korvane
