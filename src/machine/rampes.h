#pragma once
// The acceleration ramps of a move record, shared by every record builder:
// the ramp code nearest to a target divider, and how long the two ramps of a
// move last and how high they climb.

#include <cstdint>

#include "machine/codes_vitesse.h"

namespace korvane {

// The ramp code whose divider is nearest to the target; equal distances keep
// the lower code.
int CodeRampeLePlusProche(const LigneCodesVitesse& t, double cible);

struct LongueursRampes {
    double Acceleration = 0;  // ticks spent climbing from the start code
    double Deceleration = 0;  // ticks spent coming down to the end code
    int CodeFinal = 255;      // the highest code reached
};

// The board steps the ramp code every K / 12 MHz and advances K / (2 T(i, k))
// ticks at code k meanwhile. Both ramps climb from their own code; a move of
// `ticks` too short for both stops climbing at the first code where the two
// together exceed it.
LongueursRampes CalculerLongueursRampes(const LigneCodesVitesse& t, int32_t K, int codeDebut, int codeFin,
                                        int32_t ticks);

}  // namespace korvane
