#pragma once
// The wire procedures of the 2D window: the machine-ready check, the origin
// search, the return to the origin and the parking, the manual moves and the
// manual heating. Each runs on the window's thread until it ends, letting the
// window process its events while it waits for the board; STOP, the cancel
// option and the panel's options act through flags read after each pass.
// Each holds the board (machine/carte_tenue.h) from its start to its end, the
// manual heating from ON to OFF.

#include <cstdint>
#include <string>

namespace korvane {

class CoupureChauffeAffichee;

// --- State of the manual moves ---
// Full travel of each axis in steps: the length of every manual move.
extern int32_t CourseEnPasX1, CourseEnPasY1, CourseEnPasX2, CourseEnPasY2;
// An arrow was chosen while a manual move runs.
extern bool DirectionManuelleChangee;
// The manual move must stop.
extern bool ArretDeplacementManuel;
// The preheating countdown of the manual heating (progrbarChauffeManu).
struct BarreChauffeManuelle2D {
    int32_t Max = 0;
    int32_t Valeur = 0;
    bool Visible = false;
};
extern BarreChauffeManuelle2D BarreChauffeManu;

// Puts the state above back to its start value (tests).
void ReinitialiserProceduresFil2D();

// 1 ready (or no switches), -1 switches not enabled in the board, -2 an
// end-of-travel switch open, -3 an origin switch open (with its message).
int16_t ControlerMachinePrete();

// The start shared by the procedures that move or heat the wire: the link
// refreshed, message 108 without a board, message 121 when no board table
// matches (Yes opens the parameter tables window), then the ready check when
// asked. True when the procedure may go on. Chosen on the panel while its own
// procedure or hand heat holds the board, a procedure keeps the link its
// holder found (no refresh), and under a moving wire it checks no switch.
bool DemarrerProcedureFil2D(bool controle);

// Results of PrendreOrigines.
inline constexpr int16_t OrigineTrouvee = 1;
inline constexpr int16_t OrigineArretee = 2;      // STOP of the window or of the machine
inline constexpr int16_t OrigineAnnulee = 3;      // optAnnulerNidu
inline constexpr int16_t OrigineFinDeCourse = 5;  // an end-of-travel switch opened
inline constexpr int16_t OrigineIntrouvable = 6;  // no switch reached, passes exhausted, or the link lost

// The origin search of the axes "XetY", "X" or "Y": approaches at vitesse
// mm/s, back-offs Y1, Y2, X1 (and X2 on "RB4X v10") until every requested
// axis is released. Shows its own messages; the board is left in switch mode
// 0 on every exit. The caller clears DemandeStop first.
int16_t PrendreOrigines(const std::string& axes, float vitesse);

// --- The handlers' logic ---
// optNiduX / optNiduY selected: the search of one pair of axes and the move
// to the origin. axe is 'X' or 'Y'.
void RechercheOrigineAxe2D(char axe);
// optAnnulerNidu selected.
void AnnulerRechercheOrigine2D();
// cmdRetourOrigine: search and move to the rest position.
void RetourOrigine2D();
// cmdPlierLePortique: search when the table allows it, then the parking move.
void RangerFil2D();

// cmdDeplacementsManuels: opens the wire panel for manual use.
void OuvrirPanneauFil2D();
// cmdAnnulerFil (and its close cross): closes the panel after stopping the
// move and the heat; while a return or a parking shows the panel, a stop
// request. While a search or a hand move drives the wire, that is stopped and
// the panel goes once the wire stands still.
void FermerPanneauFil2D();
// optManuel selected.
void ChangerDirectionManuelle2D();
// optGoManuel(0) selected: moves of the full travel in the selected arrow's
// direction until stopped.
void DeplacementManuel2D();
// optGoManuel(1) selected.
void ArreterDeplacementManuel2D();
// optChauffe(0) selected: heat on with the preheating countdown.
void AllumerChauffeManuelle2D();
// optChauffe(1) selected: heat off. Not confirmed by the board, the stop it
// owes is shown by CoupureChauffe2D.
void CouperChauffeManuelle2D();
// The panel's side of the rule of a heat-off the board has not confirmed
// (machine/coupure_chauffe.h): its window is the heat frame, OFF stays in
// front and lblAvertissementFil says the wire heats, its timer is
// TimerCoupureChauffe. The window wires OFF pressed again, the timer and the
// frame's showing to it.
CoupureChauffeAffichee& CoupureChauffe2D();
// A tick of TimerTempoChauffeManu.
void TempoChauffeManuelle2D();
// hscChauffeFilManuel changed to valeur (half percents): the heat in use and
// the preheating length; while heating, the new heat sent until confirmed.
void ChangerChauffeFilManuel2D(int32_t valeur);

// The labels of the sliders: heat in half percents ("##0.0 %"), speed in
// tenths of mm/s ("0.0 mm/s"), with the user's separator.
std::string TexteChauffeCurseur2D(int32_t valeur);
std::string TexteVitesseCurseur2D(int32_t valeur);

}  // namespace korvane
