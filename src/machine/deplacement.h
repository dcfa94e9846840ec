#pragma once
// The switch checks before a procedure moves the carriages, and the single
// move: one straight move of the four axes, sent on its own, waited for while
// the user interface stays responsive.

#include <cstdint>

namespace korvane {

// Set by the STOP buttons (the callers clear it when a move or cut starts).
extern bool DemandeStop;
// The run flags of the cutting loops: STOP came before a stream was started;
// the heat slider moved during the run (ChauffeUtilisee holds the new heat).
extern bool DecoupeArretee;
extern bool ChauffeModifiee;
// Set by the cancel option of the origin search.
extern bool AnnulerPriseOrigine;

// One status poll each; a failed poll reads as closed switches.
bool InterrupteurOrigineOuvert();
bool InterrupteurFinDeCourseOuvert();

// 1 when the procedure may start; -1 the switches are not active in the board's
// table; -2 an end-of-travel switch is open; -3 an origin switch is open (each
// failure with its message).
int16_t VerifierInterrupteursAvantProcedure();

// The report of a move that could not be computed (CalculerMouvement's code)
// and is therefore not sent.
void SignalerMouvementImpossible(int16_t resultat);

// Moves the four axes by dX1, dY1, dX2, dY2 steps (rounded) at vitesse mm/s,
// with ramps from and to VmaxSansAccXY when vitesse is above it, and waits until
// the board reports that the motion has stopped; every turn of the wait sends a
// stop while DemandeStop or AnnulerPriseOrigine is set. ticks receives the
// record's duration in ticks. BufferQTR5X then holds the last status reply
// (byte 12 says why the motion stopped).
// Returns true when the move was sent and the board reported its end; false
// when nothing was sent (a stop already requested, or a move that could not be
// computed, which is reported), when a send of the move failed (then 'S' and
// 'P' 0 0 follow), or when the board stopped answering.
bool DeplacerEtAttendre(float dX1, float dY1, float dX2, float dY2, float vitesse, int32_t& ticks);

}  // namespace korvane
