#pragma once
// The move record of one segment of the 4-axis cut: the five axes X1, Y1, X2,
// Y2 and A, a duration given by the path instead of one computed from the
// geometry, and the board's acceleration ramp.

#include <cstdint>

#include "machine/mouvements.h"
#include "machine/type_machine.h"
#include "machine/type_mouvement.h"

namespace korvane {

// The record of a segment that lasts `duree` seconds, starts at vDebut,
// cruises at v and ends at vFin (mm/s), moving each axis by its steps. Only the
// interpolator frequency and the acceleration slope of the machine are read.
// Never shows anything: Resultat is MouvementCalcule (1, also for a zero move),
// ErreurMouvementFrequence, ErreurMouvementPente, ErreurMouvementVitesse,
// ErreurMouvementDeceleration (the deceleration alone outlasts the segment) or
// ErreurMouvementCalcul (a count that does not fit the record); a failed record
// keeps the bytes written before the failure and must not be sent.
TypeMouvement CalculerSalve(const TypeMachine& machine, float vDebut, float v, float vFin, float duree,
                            int32_t dX1, int32_t dY1, int32_t dX2, int32_t dY2, int32_t dA);

}  // namespace korvane
