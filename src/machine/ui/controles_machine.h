#pragma once
// Helpers shared by the windows of the machine part.

#include <QObject>

#include <array>

#include "platform/ui/qt/controles.h"

class QAbstractButton;
class QLabel;
class QWidget;

namespace korvane {

class Minuterie;

// The manual heat test of a window: two buttons (0 ON, 1 OFF) stacked at one
// place, the one in front offering the change, and the warning shown while
// the wire heats.
//
// A heat-off the board did not confirm leaves it owed a stop (machine/manuel.h,
// CoupureChauffeManuelleDue): the wire may still heat. The window then keeps
// OFF in front and the warning shown; OFF pressed again offers the stop again
// (and says so when the board still does not confirm it); and while the window
// is shown, its timer offers the stop once more at most once a second, until
// the board confirms it.
class ChauffeManuelleFenetre : public QObject {
public:
    // fenetre: the window whose showing runs the timer; the timer is its child
    // named "TimerCoupureChauffe".
    ChauffeManuelleFenetre(QWidget* fenetre, const std::array<QAbstractButton*, 2>& boutons, QLabel* avertissement);

    // The Click of either button. ON checks the machine's heat switches and
    // heats at pourcent; refused or lost, OFF is chosen again. OFF switches
    // the heat off.
    void Choisir(int index, double pourcent);

    // For the window's leaving: OFF chosen, the heat switched off, and a stop
    // still owed offered once more.
    void Couper();

    Minuterie* TimerCoupureChauffe;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // The heat off shown, or the stop still owed: OFF in front, the warning
    // shown and the timer running while the window is shown.
    void AfficherCoupure();
    void OffPresse();
    void TimerCoupureChauffe_Timer();

    QWidget* fenetre_;
    std::array<QAbstractButton*, 2> boutons_;
    QLabel* avertissement_;
    // OFF was already chosen when the press began: its Click does not run.
    bool offDejaChoisi_ = false;
};

}  // namespace korvane
