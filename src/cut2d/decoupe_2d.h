#pragma once
// The 2D cut on the board: the launch, the stream of move records with its
// progress, heat changes and stop, how the run ended, and the resume or the
// return after a stop.

#include <cstdint>

#include "core/types.h"
#include "machine/trajet_pas.h"

namespace korvane {

// True from the launch to the end of a run (resumed runs included): the cut
// command, the simulation, the wire procedures, the tab change and the close
// request are refused meanwhile.
extern bool DecoupeEnCours2D;

// How a run ended. Heat is off at every ending, and the cut panel is idle,
// or shows the resume panel after a stop.
enum class FinDecoupe2D {
    Refusee,              // not launched: no records, no board, no table, not ready, the board still
                          // running a stream, run in progress
    Normale,              // the last record executed (message 39)
    ArreteeAvantMouvement,// STOP while loading or preheating (message 41)
    Arretee,              // STOP during the cut: the resume panel is shown
    PositionInconnue,     // stopped, but the stop position could not be computed
    InterrupteurOrigine,  // an origin switch opened (message 26)
    FinDeCourse,          // an end-of-travel switch opened (message 27)
    OrigineRefusee,       // the origin search before the cut failed
    OrigineArretee,       // STOP during the move to the origin (message 42)
    InterrupteursRefuses, // the switch test before the stream (messages 30, 45)
    Anormale,             // the board stopped with no recognised end (message 43)
    LienPerdu,            // the board stopped answering (its report)
};

// The launch button's board branch: link refresh, board and table checks,
// ready check, then the run with the machine's automatic origin search.
FinDecoupe2D LancerLaDecoupe2D();
// One run of MouvementsDecoupe2D, after an origin search when asked.
FinDecoupe2D LancerDecoupe2D(bool prendreOrigine);

// cmdSTOP: the loops act on the request.
void DemanderArretDecoupe2D();
// hscChauffePendantDecoupe changed to valeur (half percents): the heat in use,
// sent to the board at the next pass of the run.
void ChangerChauffePendantDecoupe2D(int32_t valeur);

// The value of progrbarChauffe during the preheat record of n ticks with k
// ticks left: maximum x (n - k - 1) / n.
int32_t ValeurBarreChauffe2D(int32_t maximum, int32_t n, int32_t k);
// "Découpe segment n° 12/ 340" for record number c of a list whose last
// index is u.
std::string TexteSegmentDecoupe2D(int32_t c, int32_t u);
// The wire inside the record from a to b with n ticks, k left: each axis at
// a + f x (b - a), f = (n - k - 1) / n in 32 bits, rounded half to even.
struct PositionPas2D {
    int32_t X1, Y1, X2, Y2;
    bool operator==(const PositionPas2D&) const = default;
};
PositionPas2D PositionFilDecoupe2D(const TypePointPas& a1, const TypePointPas& b1, const TypePointPas& a2,
                                   const TypePointPas& b2, int32_t n, int32_t k);

// The path after a stop during record c - 1 at the wire position p (mm):
// finishing goes on from p with the rest of the path (point c - 1 becomes p;
// the points before it go); returning goes from p to the rest position r in
// a straight line (c < 3, or in two halves "En diagonale"), or "Par la gauche"
// along x first. Only X and Y of the kept records change; every rewritten
// point runs at the cutting speed (not rapid).
void TerminerApresArret2D(TypeSequence& trajet, int32_t c, double px, double py, float vitesseCoupe);
void RetourApresArret2D(TypeSequence& trajet, int32_t c, double px, double py, double rx, double ry,
                        bool parLaGauche, float vitesseCoupe);

// The resume panel's commands.
void TerminerDecoupeApresArret2D();   // "Terminer la découpe"
void LancerRetourApresArret2D();      // "Lancer le retour"
void AnnulerReprise2D();              // "Annuler tout"
void ArretUrgenceReprise2D();         // "Arrêt d'urgence!"

}  // namespace korvane
