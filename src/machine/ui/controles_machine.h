#pragma once
// Helpers shared by the windows of the machine part.

#include <QObject>

#include <array>

#include "machine/coupure_chauffe.h"
#include "platform/ui/qt/controles.h"

class QAbstractButton;
class QLabel;
class QWidget;

namespace korvane {

class BoutonsJumeaux;
class Minuterie;

// Wires the heat-off rule of a window (machine/coupure_chauffe.h) to its
// controls: OFF pressed while already chosen runs OffDeNouveau (an option
// already chosen runs no Click), a tick of minuterie runs TourMinuterie, and
// fenetre coming on screen or leaving it runs FenetreMontree or
// FenetreCachee. The connections last as long as contexte.
void RelierCoupureChauffe(CoupureChauffeAffichee& regle, QWidget* fenetre, QAbstractButton* off, Minuterie* minuterie,
                          QObject* contexte);

// The manual heat test of a window: two buttons (0 ON, 1 OFF) stacked at one
// place, the one in front offering the change, and the warning shown while
// the wire heats. The user's press of one gives the focus to the one brought
// in front; a change the program makes (the heat cut) gives it to the window.
// A heat-off the board did not confirm is shown by the rule of
// machine/coupure_chauffe.h, the window's showing running its timer.
class ChauffeManuelleFenetre : public QObject, private CoupureChauffeAffichee {
public:
    // fenetre: the window whose showing runs the timer; the timer is its child
    // named "TimerCoupureChauffe".
    ChauffeManuelleFenetre(QWidget* fenetre, const std::array<QAbstractButton*, 2>& boutons, QLabel* avertissement);

    // The Click of either button. ON checks the machine's heat switches and
    // heats at pourcent; refused or lost, OFF is chosen again. OFF switches
    // the heat off.
    void Choisir(int index, double pourcent);

    // ON while something else holds the board (anything but the hand heat,
    // and the window's own move when mouvementPropre): refused with the box,
    // OFF chosen again without its Click, nothing sent; true then.
    bool RefuserAllumage(bool mouvementPropre);

    // For the window's leaving: OFF chosen, the heat switched off, and a stop
    // still owed offered once more.
    void Couper();

    Minuterie* TimerCoupureChauffe;

private:
    bool ChauffeAllumee() const override;
    void MontrerCoupure(bool due) override;
    bool FenetreVisible() const override;
    bool MinuterieActive() const override;
    void ActiverMinuterie(bool actif) override;

    QWidget* fenetre_;
    std::array<QAbstractButton*, 2> boutons_;
    BoutonsJumeaux* jumeaux_;
    QLabel* avertissement_;
};

}  // namespace korvane
