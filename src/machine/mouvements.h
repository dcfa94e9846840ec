#pragma once
// Building one move record from the step counts of the four axes and three
// speeds: the duration in interpolator ticks, the acceleration ramp and the
// estimated duration in seconds.

#include <cstdint>

#include "machine/type_mouvement.h"

namespace korvane {

// Result codes of CalculerMouvement (TypeMouvement::Resultat).
inline constexpr int16_t MouvementCalcule = 1;              // built (also a zero move)
inline constexpr int16_t ErreurMouvementFrequence = 100;    // frequency not 10..50 kHz in 10 kHz steps
inline constexpr int16_t ErreurMouvementPente = 101;        // acceleration slope above 15
inline constexpr int16_t ErreurMouvementVitesse = 102;      // a speed below 0.00001 mm/s
inline constexpr int16_t ErreurMouvementDeceleration = 103; // the deceleration alone is longer than the move
inline constexpr int16_t ErreurMouvementCalcul = -400;      // overflow or division by zero

inline bool MouvementValide(const TypeMouvement& m) { return m.Resultat == MouvementCalcule; }

// Builds the record of a straight move of dX1, dY1, dX2, dY2 steps that starts
// at vDebut, cruises at v and ends at vFin (mm/s), for MachineCourante. The
// record always receives all its bytes; Resultat says whether it may be sent
// (MouvementValide): a failed record keeps the bytes written before the failure.
void CalculerMouvement(TypeMouvement& mouvement, float vDebut, float v, float vFin,
                       int32_t dX1, int32_t dY1, int32_t dX2, int32_t dY2);

}  // namespace korvane
