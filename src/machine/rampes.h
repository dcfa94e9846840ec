#pragma once
// What every move-record builder shares: a 32-bit count written into the
// record, the range test of such a count, the ramp code nearest to a target
// divider, and how long the two ramps of a move last and how high they climb.

#include <cstdint>

#include "machine/codes_vitesse.h"
#include "machine/type_mouvement.h"

namespace korvane {

// Bytes octet..octet + 3 of the record: valeur, least significant byte first.
void EcrireLong(TypeMouvement& m, int octet, int32_t valeur);
// The value fits a signed 32-bit count.
bool TientSur32Bits(double x);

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
