#pragma once
// The command buffer exchanged with the interpolator board, its send primitive
// with the failure report, the move packets, the heat byte, and the one place
// that bounds every "repeat until the board echoes" and every "wait until the
// motion has stopped".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "machine/type_mouvement.h"
#include "platform/board/board.h"

namespace korvane {

// The buffer of every exchange: byte 0 is 0, byte 1 the command letter, then
// the arguments; after a send it holds the reply.
extern TamponQTR5X BufferQTR5X;
// Status of the last QTR5X_Send, whoever made it (1 = success).
extern int32_t ResultatQTR5X;
// Duration in ticks of the move in execution, and the ticks left of the record
// in execution as the last status reply gave them.
extern int32_t NbPasMouvementEnCours;
extern int32_t CompteurPasQTR5X;

void RAZBufferQTR5X();

// Sends BufferQTR5X as it stands and keeps the status in ResultatQTR5X; no report.
// Every command to the board goes through here: the link follows the stream
// ('B' 0, 'B' 1, the 'D' packets the board accepts, 'B' 128) to know how long
// its moves may take (see AttendreArretMouvement).
int32_t EnvoyerBufferQTR5X();

// Sends lettre, octet1, octet2 in a cleared buffer; a failed send shows the
// failure report. Never retries; the caller reads the reply from BufferQTR5X.
void EnvoiBytes(uint8_t lettre, uint8_t octet1, uint8_t octet2);
// The same exchange without a report: the caller reports once, when it has
// done what the failure asks first.
int32_t EnvoyerSansRapport(uint8_t lettre, uint8_t octet1, uint8_t octet2);

// The text of a failure code of the library.
std::string TexteErreurQTR5X(int32_t code);

// The communication failure report: the code's text, the advice of entry 6 of
// MessagesEtTitres and "Procédure de l'erreur : " followed by the procedure.
void RapportErreurQTR5X(int32_t code, const std::string& procedure);

// Puts the record into the buffer as a 'D' packet (does not send).
void RemplirBufferMouvement(const TypeMouvement& mouvement);
// The same, and returns the record's duration in ticks (record bytes 1 to 4).
int32_t PreparerPaquetMouvement(const TypeMouvement& mouvement);

// Heat in percent as the board's PWM byte: percent x 2.55, halves to even.
uint8_t OctetChauffe(double pourcent);

// Status reply fields.
inline constexpr uint8_t EtatMouvementArrete = 0x02;
inline constexpr uint8_t EtatFinDeFlux = 0x80;
inline constexpr uint8_t EtatArretCommande = 0x04;
inline constexpr uint8_t EtatArretOrigine = 0x10;
inline constexpr uint8_t EtatArretFinDeCourse = 0x20;
inline constexpr uint8_t EtatArretBoutonStop = 0x40;
// Number of the record in execution (status bytes 4 to 6).
int32_t NumeroEnregistrementQTR5X(const TamponQTR5X& reponse = BufferQTR5X);
// Tick counter of the record in execution (status bytes 13 to 16).
int32_t CompteurTicksQTR5X(const TamponQTR5X& reponse = BufferQTR5X);
// The 0-based index in a list of nombre records of the record in execution, or
// nothing when the board reports a number outside 1..nombre.
std::optional<int32_t> IndexEnregistrementQTR5X(int32_t nombre, const TamponQTR5X& reponse = BufferQTR5X);

// --- Bounded waits on the board ---
// A repeat gives up after this long without the echo, or after this many
// failed sends in a row; a wait for the end of a motion after as many failed
// polls, or once the moves of the stream should have ended: their longest
// duration (ticks at the machine's frequency, full ramps) from the start of
// the stream or the acceptance of each record, plus this margin and an
// eighth of that duration.
inline constexpr int64_t DelaiEchoQTR5XNs = 2'000'000'000;
inline constexpr int EchecsSuccessifsMaxiQTR5X = 3;
inline constexpr int64_t MargeFinMouvementNs = 2'000'000'000;
// The records a run's loop offers in one turn at most, while the board accepts
// them: its move queue's size. The loop comes back to the user's events
// (STOP, the heat) between turns.
inline constexpr int32_t RafaleMaxiQTR5X = 64;

// The instant (link clock) past which a wait begun at debutNs on the stream
// handed to the board has lasted longer than its moves can take: the bound of
// AttendreArretMouvement, for loops that wait on the stream in other ways.
int64_t LimiteAttenteFluxQTR5XNs(int64_t debutNs);
// Sends the command again and again until echo(reply) holds. True on the echo.
// On giving up: 'S' and 'P' 0 0 are sent where the link allows, the failure
// report names the procedure, and the result is false.
bool EnvoyerJusquAEcho(uint8_t lettre, uint8_t octet1, uint8_t octet2,
                       const std::function<bool(const TamponQTR5X&)>& echo,
                       const std::string& procedure = "EnvoiBytes");

// --- The stop owed to the board ---
// Once the link gives up on an exchange, the board may still be moving the
// wire, hot: the program owes it a stop. The stop is 'S' 0 0 then 'P' 0 0,
// offered again and again until the board has confirmed both (the reply to
// 'S' says the motion stopped, the reply to 'P' that the heat is off), or for
// as long as DelaiEchoQTR5XNs. A stop still owed comes before anything else:
// the next exchange of whatever command first offers it (not at all while the
// board is unplugged), and when the board does not confirm it that exchange
// is not sent and fails (QTR5X_ErreurCoherence when the board answered).
// A stop is owed to the board in use only: installing another forgets it.

// Owes the board the stop and offers it at once, without a report of its own.
// ResultatQTR5X is left as it was before, so that the failure that called for
// it stays visible.
void ArreterEtCouperChauffeQTR5X();
// True while the board has not confirmed the stop owed to it.
bool ArretDuQTR5X();
// The stop owed now, by a number of its own (each stop that becomes owed gets
// a new one); 0 while none is owed.
uint64_t NumeroArretDuQTR5X();
// Offers the stop owed to the board again, now, as the next exchange would:
// for as long as the link's bound, or for one turn only ('S' then 'P' 0 0,
// once each) with uneFois. Nothing is sent while the board is unplugged.
// QTR5X_OK when no stop is owed any more, else the failure code (as for the
// next exchange). ResultatQTR5X is left as it was.
int32_t OffrirArretDuQTR5X(bool uneFois = false);

// A status reply of a board that runs a stream: a record in execution and the
// motion not stopped (byte 12 without 0x02).
bool MouvementEnCoursQTR5X(const TamponQTR5X& reponse = BufferQTR5X);
// A run starts only on a board at rest: when the status reply says it still
// moves, a box says so and the result is true (the launch is refused).
bool RefuserLancementEnMouvement(const TamponQTR5X& reponse = BufferQTR5X);

// --- Waiting on a running board ---
// A loop with nothing to hand the board before a record ends, or that waits
// for a motion's end, does not ask again at once: it waits for the user's
// next event (STOP, the heat, the close box: processed as they come, and the
// first one ends the wait) or for the time the board needs, whichever comes
// first, at least AttenteMiniQTR5XNs and at most AttenteMaxiQTR5XNs (the
// display's interval, so that a wait never holds back a picture for long).
inline constexpr int64_t AttenteMiniQTR5XNs = 2'000'000;
inline constexpr int64_t AttenteMaxiQTR5XNs = 20'000'000;

// The least time (link clock) the board takes to run these ticks: at the
// machine's frequency (the board's highest when the machine's is unknown),
// ramps left out (they only make ticks longer), and on the software board run
// faster than real time (KORVANE_VITESSE_CARTE) that many times shorter.
int64_t DureeMiniTicksQTR5XNs(int64_t ticks);
// The time left of the record in execution, from the status replies: its
// ticks left at least (DureeMiniTicksQTR5XNs), or at the pace its ticks went
// since the previous reply on the same record when that is slower, as when
// the record slows down to its end (its ramp), where ticks only get longer.
// One object follows one wait.
class ResteEnregistrementQTR5X {
public:
    int64_t ResteNs(const TamponQTR5X& reponse = BufferQTR5X);

private:
    int32_t numero_ = -1;
    int64_t ticks_ = 0;
    int64_t instantNs_ = 0;
};
// How long a stream's loop may leave the board alone after a status reply,
// given the time the board has still to run at least (what is left of the
// record in execution and the records queued behind it): while records remain
// to be handed over, half of it, so that the queue never runs dry (all of it
// when that is less than AttenteMiniQTR5XNs); once all were, up to the
// stream's end and at least AttenteMiniQTR5XNs. At most AttenteMaxiQTR5XNs;
// the caller may wait less (its display is due).
int64_t AttenteFluxQTR5XNs(int64_t restantNs, bool resteAEnvoyer);
// Waits delaiNs of the link's clock (at most AttenteMaxiQTR5XNs) while the
// user's events are processed: on the wall clock through the events seam's
// wait (AttendreEvenement), which ends at the first event; on a clock that can
// be moved (a test's virtual clock) the clock steps on by the delay, then the
// events are processed once (DoEvents). No delay: DoEvents only.
void AttendreCarteQTR5X(int64_t delaiNs);

enum class FinAttenteQTR5X {
    Arret,       // status byte 12 has 0x02: BufferQTR5X holds that reply
    Interrompue, // tour returned false
    LienPerdu,   // the polls failed 3 times in a row, or the board never reported
                 // the end in time: 'S' and 'P' 0 0 sent, report shown
};
// Polls 'I' until the board reports that the motion has stopped. Before every
// poll the user interface gets its events and then tour runs (the caller's
// work between polls: a stop request, packets, heat changes); tour returning
// false ends the wait at once. Between two polls the wait does not spin
// (AttendreCarteQTR5X): it lasts until the record in execution can have ended
// (ResteEnregistrementQTR5X; a failed poll is made again at once), at least
// AttenteMiniQTR5XNs and at most AttenteMaxiQTR5XNs, and never longer than
// avantAffichage() when given (the time left, link clock, before the caller's
// display is due).
FinAttenteQTR5X AttendreArretMouvement(const std::function<bool()>& tour = {},
                                        const std::string& procedure = "EnvoiBytes",
                                        const std::function<int64_t()>& avantAffichage = {});

}  // namespace korvane
