#pragma once
// Whatever moves the wire, or heats it by hand, owns the board from its start
// to its end: a cut (its breakpoint waits included), a wire cleaning, an
// origin search, a return to the origin, a parking, a hand move, the wire
// heated by hand. It marks itself here. Every command that would send to the
// board asks first and is refused while a mark stands; so is every way out
// that would leave the motion without the window that drives it. A cut also
// keeps the design it cuts: nothing replaces or writes it until the cut ends.

#include <initializer_list>

namespace korvane {

// What holds the board, in the order a refusal names them when several do.
enum class TenueCarte {
    Decoupe,            // a cut, 2D or 4-axis
    DecoupeArretee,     // a 2D cut stopped at its resume panel, until resumed or cancelled
    Nettoyage,          // the wire cleaning of the 4-axis mode
    RechercheOrigine,   // an origin search on its own
    RetourOrigine,      // the return to the origin
    Rangement,          // the parking of the wire
    DeplacementManuel,  // a hand move, of whichever window
    ChauffeManuelle,    // the wire heated by hand, from ON to OFF
};

// Marks the board held by t for the object's lifetime; the mark of t is put
// back as it was when the object goes.
class TenirCarte {
public:
    explicit TenirCarte(TenueCarte t);
    ~TenirCarte();
    TenirCarte(const TenirCarte&) = delete;
    TenirCarte& operator=(const TenirCarte&) = delete;

private:
    TenueCarte t_;
    bool avant_;
};

// A hold without a scope of its own (the 2D panel's hand heat, from ON to OFF).
void MarquerCarteTenue(TenueCarte t, bool tenue);

// The hand heat of the windows that share it (ChauffeManuelleActive) holds the
// board as the marks do.
bool CarteTenuePar(TenueCarte t);
bool CarteTenue();

// True, with a box that does not wait (whatever holds the board goes on under
// it) naming what holds it, when anything but sauf does: the caller then does
// nothing. A window's own hand moves and heat pass the hand heat they work
// with in sauf.
bool RefuserCarteTenue(std::initializer_list<TenueCarte> sauf = {});

// A way out (a window closed or left, the way back to the chooser) while
// anything but the hand heat alone holds the board, that is while the wire
// moves, or while boucleEnCours (a loop that drives the wire runs under a
// handler of the window): true, with a box that does not wait, saying the
// wire must be stopped first. The hand heat alone does not keep a window:
// leaving switches it off.
bool RefuserSortiePendantMouvement(bool boucleEnCours = false);

// A cut or a wire cleaning holds the board, and the design with it.
bool DecoupeTientLaCarte();
// The refusal of what would replace or write the design during a cut or a
// cleaning: true, with the same box, while one runs.
bool RefuserPendantDecoupe();

// Every mark taken down (tests).
void ReinitialiserCarteTenue();

}  // namespace korvane
