#pragma once
// Hand moves and heat tests on the interpolator board, shared by the windows
// that jog the wire and heat it by hand: the manual moves window of the 4-axis
// mode, the test area of the parameter tables window and the calibration of the
// materials window.
//
// A hand move is one move record sent as a stream of its own: 'B' 0, 'B' 1,
// the 'D' packet, the closing 'D' 128, the start 'B' 128, then a wait that
// polls the board and gives the user interface its events between polls until
// the board reports that the motion has stopped. The windows keep their
// controls; everything that talks to the board is here and runs without them.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace korvane {

// True while a manual heat test has switched the heat on (whichever window did).
extern bool ChauffeManuelleActive;

// ---------------------------------------------------------------------------
// Directions

// Direction of each axis for one press: -1, 0 or +1.
struct DirectionsManu {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const DirectionsManu&) const = default;
};

// The directions of arrow index (1..8) of side cote (1 or 2). The arrows sit on
// a 3 x 3 grid without its centre: 1 middle left, 2 top left, 3 top middle,
// 4 top right, 5 middle right, 6 bottom right, 7 bottom middle, 8 bottom left.
// Coupled, both sides take the arrow's directions whichever side was pressed;
// otherwise the other side stays still. Any other index gives no direction.
DirectionsManu DirectionsFleche(int cote, int index, bool couplage);

// ---------------------------------------------------------------------------
// Speeds

struct VitessesManu {
    float Debut = 0, Croisiere = 0, Fin = 0;  // mm/s
    bool operator==(const VitessesManu&) const = default;
};

inline constexpr int16_t VitesseManuRefusee = -100;

// The speeds of a hand move, from the speed option chosen (0 the typed speed,
// 1 the top speed without acceleration, 2 the top speed with acceleration; any
// other value leaves v as it is) and the typed text, for MachineCourante.
// A typed speed that is not above 0, or above VmaxAvecAccXY, is refused (-100,
// v unchanged); one above VmaxSansAccXY starts and ends at VmaxSansAccXY.
// Returns 1 when v was set.
int16_t LireVitessesManu(int choix, const std::string& texteSaisi, VitessesManu& v);

// ---------------------------------------------------------------------------
// Step counts

// Signed step counts of X1, Y1, X2, Y2.
using PasManu = std::array<int32_t, 4>;

// The length of a continuous move in mm: the longer of CourseX and CourseY,
// so that every moving axis can reach either end of the table.
int32_t LongueurMouvementContinu();

// The steps of signed distances in mm of X1, Y1, X2, Y2: the nearest whole
// number (halves to even) of mm x MicroPasParTour / MmParTour of each axis. An
// axis with no distance gets 0 steps whatever its gearing. Nothing, after a
// message, when an axis that must move has no millimetres per turn in the
// current table or a count leaves the 32-bit range.
std::optional<PasManu> PasDepuisMm(const std::array<double, 4>& mm);

// The same for one distance along the directions of a press.
std::optional<PasManu> PasMouvementManuel(const DirectionsManu& d, double distanceMm);

// ---------------------------------------------------------------------------
// One hand move

// How the end of the move is read from status byte 12 once bit 0x02 says the
// motion stopped.
enum class LectureFinManu {
    // 0, or 4 for an origin switch (0x10), 8 for an end-of-travel switch (0x20),
    // 8 winning; the STOP button and the end of the stream are not told apart.
    Continu,
    // 1 the stream ran to its end (0x80), 2 the machine's STOP button (0x40),
    // 4 an origin switch (0x10), 8 an end-of-travel switch (0x20), in this
    // order of precedence from the last; 0 with none of them.
    Fixe,
};

// End codes of a hand move besides those of the reading above. Codes above 8
// are the caller's own stop requests (16, 32...).
inline constexpr int16_t FinManuFlux = 1;
inline constexpr int16_t FinManuBoutonStop = 2;
inline constexpr int16_t FinManuOrigine = 4;
inline constexpr int16_t FinManuFinDeCourse = 8;
// Nothing was sent: a move already runs, or the record could not be computed
// (reported).
inline constexpr int16_t FinManuNonEnvoye = -1;
// A send of the move failed, or the board stopped answering during the wait:
// reported, 'S' and 'P' 0 0 sent where the link allowed, and the manual heat is
// off (ChauffeManuelleActive false).
inline constexpr int16_t FinManuLienPerdu = -2;

// The end code that status byte 12 gives (bit 0x02 is not tested here).
int16_t CodeFinMouvementManuel(uint8_t etat12, LectureFinManu lecture);

// The caller's stop check, run at every turn of the wait after the user
// interface had its events and before the poll: 0 goes on; any other code sends
// 'S' and ends the wait with that code, without waiting for the board to stop.
using ArretMouvementManuel = std::function<int16_t()>;

// Makes one move of pas at the speeds v and waits for its end. A move too
// short for the ramps of v runs at v.Debut without them. Returns the end
// code: that of the reading, the stop check's, or a negative code above.
// NbPasMouvementEnCours receives the record's duration in ticks; after an end
// read from the board, BufferQTR5X holds that status reply.
// A second call while a move runs (from a handler run during the wait) sends
// nothing and returns FinManuNonEnvoye. From its first command to its return
// the board is the move's (TenueCarte::DeplacementManuel).
int16_t ExecuterMouvementManuel(const PasManu& pas, const VitessesManu& v, LectureFinManu lecture,
                                const ArretMouvementManuel& arret = {});

// True from the start of ExecuterMouvementManuel until it returns.
bool MouvementManuelEnCours();

// The stop of a continuous move when its arrow is released: 'S', then the
// manual heat sent again (the board's stop switches the heat off). A stop the
// board never confirms is reported once and ends the move's wait with
// FinManuLienPerdu.
void ArreterMouvementContinu(double pourcentChauffe);

// The message of an end by the machine's STOP button (entry 35), an origin
// switch (26) or an end-of-travel switch (27), critical icon; other codes show
// nothing. True when a message was shown.
bool SignalerFinMouvementManuel(int16_t code);

// The stop requests of the windows' hand moves (their stop checks' codes):
// the wire stops and the heat test goes on; or the wire stops with its heat.
inline constexpr int16_t FinManuArretDemande = 16;
inline constexpr int16_t FinManuArretAvecChauffe = 32;

// What the end of a hand move did to the manual heat test.
enum class ChauffeApresMouvement {
    Inchangee,  // nothing was moved, or the window handles the code itself
    Maintenue,  // the heat was sent again if the test heats (a stop switched the board's heat off)
    Coupee,     // the heat is off: the window shows its test OFF
};
// The end of a hand move as every window that heats by hand takes it: the move
// ran to its end or stopped at the user's request (a code above 8 other than
// arretAvecChauffe): the heat test goes on at pourcent. Stopped with its heat
// (code arretAvecChauffe, when not 0): the heat goes off. Ended by the
// machine's STOP button or a switch: the heat goes off, then the message says
// why. The link lost: the heat is off already.
ChauffeApresMouvement TerminerMouvementManuel(int16_t code, double pourcent, int16_t arretAvecChauffe = 0);

// ---------------------------------------------------------------------------
// Manual heat

enum class AllumageChauffe {
    Allumee,
    RefusInterrupteurOnOff,  // the machine's heat switch is not ON (message 106)
    RefusSelecteurManu,      // the heat selector is on MANU (message 107)
    LienPerdu,               // the status poll failed (reported)
};

// Switches the manual heat on at pourcent: checks the machine's heat switches
// with a status poll, then sends 'P' 1 with the heat byte once.
// ChauffeManuelleActive is true only when the heat went on.
AllumageChauffe AllumerChauffeManuelle(double pourcent);

// Switches the manual heat off ('P' 0 0) when it is on; false when it was off
// and nothing was sent. A heat-off the board did not confirm (a failed send,
// or a reply that does not say the heat is off) owes the board a stop, offered
// at once and then by the next exchange of any command (see
// ArreterEtCouperChauffeQTR5X); the failure is reported once.
bool CouperChauffeManuelle();

// True while the manual heat ended without the board's word that it is off
// (its heat-off, its heat change or a hand move lost the link) and the stop
// the board is owed since has not been confirmed: the wire may still heat.
bool CoupureChauffeManuelleDue();

// A hand heat that a window drives with its own exchanges (the 2D wire panel)
// has been switched off: a stop the link owes the board now is the hand
// heat's, and CoupureChauffeManuelleDue holds until the board confirms it.
void ChauffeManuelleTerminee();

// While CoupureChauffeManuelleDue, the stop is offered again now: for the
// link's bound, or for one turn with uneFois. QTR5X_OK when nothing is owed
// any more, else the failure code (not reported here).
int32_t RenvoyerCoupureChauffeManuelle(bool uneFois = false);

// A new heat level while the manual heat is on: 'P' 1 with the heat byte until
// the board says it heats, within the link's bound. On giving up the board got
// 'S' and 'P' 0 0, the failure was reported, ChauffeManuelleActive is false and
// the result is false. With the heat off nothing is sent and the result is true.
bool ChangerChauffeManuelle(double pourcent);

// Sends the manual heat once more ('P' 1 with the heat byte) when it is on:
// after a stop, which switches the board's heat off.
void RenvoyerChauffeManuelle(double pourcent);

// ---------------------------------------------------------------------------
// Motors

// Permanent motor power on: the automatic power-off delay 0 ('M' 3 0), then
// power ('M' 1 0). Off: motors unpowered ('M' 0 0), then the table's automatic
// power-off delay again when it has one ('M' 3 delay).
void TensionMoteursPermanente(bool permanente);

// Motors unpowered ('M' 0 0).
void MettreMoteursHorsTension();

}  // namespace korvane
