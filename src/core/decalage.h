#pragma once
// Kerf offset of the assembled 2D cut path: the path moved sideways by half
// the kerf, each point given its cutting speed.

#include <string>

#include "core/types.h"

namespace korvane {

// Where the cutting speed of the offset path comes from.
struct VitessesDecalage {
    std::string ModeNormalExpert;       // "Normal" takes the machine's default speed
    float VitesseUtilisee = 0;          // speed of the chosen material (other modes)
    float VitesseDecoupeParDefaut = 0;  // the current machine's default cutting speed
};

// True when a and b are under 0.01 mm apart in X and in Y: the offset
// refuses such a segment.
bool PointsConfondus(const TypePoint& a, const TypePoint& b);

// Offsets trajet (points 1..NombrePoints, treated as open) by decalage mm, to
// the right of the direction of travel when positive. Joints are mitred with
// no length limit; a straight continuation or a reversal takes the midpoint.
// decalage = 0 copies the path. Two consecutive points closer than 0.01 mm in
// both X and Y: the "points merged" message and an empty sequence.
// Throws DepassementCapacite when a joint overflows.
TypeSequence CalculerDecalageSaignee(const TypeSequence& trajet, float decalage,
                                     const VitessesDecalage& vitesses);

}  // namespace korvane
