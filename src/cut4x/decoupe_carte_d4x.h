#pragma once
// The 4-axis cut on the board: one batch of move records streamed while the
// board works (heat changes forwarded, progress shown), and the run of the
// whole cut batch by batch with its breakpoint waits and its endings, as
// loops that yield to the user interface (DoEvents) between two polls.

#include <array>
#include <cstdint>

#include "core/tableau.h"
#include "cut4x/etat.h"
#include "machine/type_machine.h"
#include "machine/type_mouvement.h"

namespace korvane {

// How the streaming of a batch ended.
enum class FinEnvoiSalvesD4X {
    Terminee,          // the board reported the batch finished (BufferQTR5X holds that reply)
    ArreteeAvantDepart,// STOP before the start: DecoupeArretee set, DemandeStop cleared, nothing started
    Stop,              // STOP after the start: 'S' then 'I' sent, DemandeStop left set
    PrechauffeNulle,   // the preheat record has no length (message 127); the board was not told
    LienPerdu,         // the board stopped answering or refused a hand-over: stopped, heat off, reported
};

// Streams the records of batch `lot` of LotsSalves (record 0 the preheat, the
// last the end record) and stays with them until the board reports the end,
// the user presses STOP or the link fails. machine is the run's own copy.
FinEnvoiSalvesD4X EnvoyerSalves(const Tableau<TypeMouvement, 0>& mouvements, int32_t lot,
                                const TypeMachine& machine);

// The endings of a run.
enum class FinDecoupeD4X {
    Terminee,
    ArretAvantMouvement,  // STOP during the preheat (message 41)
    InterrupteurOrigine,
    InterrupteurFinDeCourse,
    Arretee,
    Annulee,  // Cancel at a breakpoint
};

// What comes after a batch, from the record reached (E), the last status byte
// 12 (s) and the run flags.
struct IssueLotD4X {
    enum Suite { LotSuivant, PointArret, Fin } suite = LotSuivant;
    FinDecoupeD4X fin = FinDecoupeD4X::Terminee;  // when suite is Fin
    bool effacerDemandeStop = false;
    bool effacerDecoupeArretee = false;
    bool envoyerB0 = false;  // the board still holds the batch that never moved
    bool operator==(const IssueLotD4X&) const = default;
};
IssueLotD4X EvaluerIssueLotD4X(int32_t E, uint8_t s, bool demandeStop, bool decoupeArretee, bool dernierLot);

// The flags of the window after a cut, by the tool in use and the side shown.
inline constexpr std::array<bool, 16> EtatControlesApresDecoupeGuillotine{
    true, false, false, false, false, false, true,  true,
    false, true, true,  false, true,  true,  false, true};
inline constexpr std::array<bool, 16> EtatControlesApresDecoupeDressage{
    true, false, false, false, false, true, true,  false,
    false, true, true,  false, true,  true, false, true};
inline constexpr std::array<bool, 16> EtatControlesTousActifs{
    true, true, true, true, true, true, true, true, true, true, true, true, true, true, true, true};
inline constexpr std::array<bool, 16> EtatControlesSymetrie{
    true, false, false, false, true, true, true, true,
    true, true,  true,  true,  true, true, false, true};

// The cut button: the G-code export (exportGcode), or the checks and the run
// of the prepared cut on the board. Refused while a run is in progress.
void cmdDecouperD4X_Click(const OptionsDecoupeD4X& options, bool exportGcode);
// The window after a cut, by its tools and the side shown.
void RetablirFenetreApresDecoupe(const OptionsDecoupeD4X& options);
// The part of it for a design without a tool: every control, or those that
// suit the mirrored side, and the save buttons that make sense.
void RetablirCommandesProjetD4X(const OptionsDecoupeD4X& options);

// The small buttons of a run.
void cmdStopDecoupeD4X_Click();
void cmdPoursuivreD4X_Click();
void cmdAnnulerD4X_Click();
void cmdRafraichirUsbD4X_Click();

// How long one turn of the breakpoint wait may sleep when nothing happens:
// Continue and Cancel are events, which end the wait at once.
inline constexpr int AttentePointArretMs = 1000;

}  // namespace korvane
