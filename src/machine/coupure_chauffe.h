#pragma once
// What a window that heats by hand shows of a heat-off the board has not
// confirmed (CoupureChauffeManuelleDue, machine/manuel.h): the wire may still
// heat. While the stop is owed, the window keeps OFF in front and its warning
// that the wire heats shown; OFF pressed again offers the stop again (and says
// so when the board still does not confirm it); and while the window is shown,
// its timer offers the stop once more, at most once a second, until the board
// confirms it. Each offer is one turn, so the window never freezes.
//
// The rule is here, the same for every window that heats by hand (the manual
// moves, the materials calibration, the test area of the parameter tables and
// the 2D wire panel); each window says how it shows it on its own controls.

namespace korvane {

class CoupureChauffeAffichee {
public:
    // The window's timer ticks this often while the stop is owed.
    static constexpr int IntervalleMs = 1000;

    virtual ~CoupureChauffeAffichee() = default;

    // After an OFF, or wherever the stop owed may have been confirmed since:
    // the stop still owed, OFF in front, the warning shown and the timer
    // running while the window is shown; otherwise the timer stopped and, the
    // heat test off, ON in front and the warning hidden.
    void AfficherCoupure();
    // OFF pressed while already chosen: the stop still owed offered again, for
    // the link's bound; a failure is reported.
    void OffDeNouveau();
    // A tick of the window's timer: the stop still owed offered for one turn.
    void TourMinuterie();
    // The window came on screen, or left it.
    void FenetreMontree();
    void FenetreCachee();

protected:
    // The window's heat test is on: it shows the heat its own way.
    virtual bool ChauffeAllumee() const = 0;
    // The stop owed (due): OFF in front and the warning shown; or the heat
    // off: ON in front and the warning hidden.
    virtual void MontrerCoupure(bool due) = 0;
    virtual bool FenetreVisible() const = 0;
    virtual bool MinuterieActive() const = 0;
    virtual void ActiverMinuterie(bool actif) = 0;
};

}  // namespace korvane
