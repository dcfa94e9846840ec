#pragma once
// The keyboard focus of a window whose controls the program switches off and
// on. A control switched off or hidden while it has the focus hands it to the
// next control of the focus chain, whatever it is: a "New" button that the
// space bar presses, a box that takes the keys meant for the window's
// shortcuts, a control of a window behind. Kept meanwhile on the window
// itself, the focus goes back to the control once that control is on again.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>

class QAbstractButton;

namespace korvane {

// A control hidden while it has the focus, itself or with a panel around it,
// hands the focus to its window (the window of its tab, in the 4-axis
// container), never down the chain: Qt gives it to the next control, one the
// user did not choose (an option of the tab under a panel closed, which the
// arrows then choose), or leaves it on the hidden control when none takes
// it, where the space bar would press a button no longer shown. Installs the
// filter on the application (idempotent; needs a QApplication).
void InstallerSuiviFocusCache();

// The keys after a run that a button starts without a question (a cut, an
// origin search, a test move): the window of controle takes the focus from
// it, or from a control inside it (from any control, when controle is the
// window itself), and keeps it, so that a key pressed once
// the run has ended (the space bar that answered its last box, pressed once
// more) starts nothing; a click, or a Tab onto the button, does. The focus
// the window gives back once a box has gone counts too.
void LaisserLeFocusALaFenetre(QWidget* controle);

// Two states of one button shown one over the other (GO and STOP, ON and
// OFF), the one in front being the choice still to make. Montrer brings one
// to the front with the focus the other had: after the user's own press of
// the other (a click, the space bar), the one shown takes it, so that the
// next key toggles back; after a change the program made (a run ended by
// itself, the heat cut), the window takes it, so that a key pressed then
// starts nothing.
class BoutonsJumeaux : public QObject {
public:
    // A child of a.
    BoutonsJumeaux(QAbstractButton* a, QAbstractButton* b);

    void Montrer(QAbstractButton* montre);

private:
    std::array<QAbstractButton*, 2> boutons_;
    // From the user's press of each (its pressed signal, before its toggle)
    // to its release (after it).
    std::array<bool, 2> appuye_{};
};

// The focus of a control switched off while it has it, for a window whose
// focusNextPrevChild asks Prendre first: Qt walks the focus chain from such a
// control, and the next one (a help button that the space bar opens) would
// take it. The window takes it instead, and the control gets it back once on
// again if the focus still waits on the window and the user has chosen
// nothing since.
class FocusControleEteint : public QObject {
public:
    // A child of fenetre.
    explicit FocusControleEteint(QWidget* fenetre);

    // True when the window took the focus from its control switched off;
    // false for a walk of the chain of its own (Tab).
    bool Prendre();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QWidget* fenetre_;
    QPointer<QWidget> eteint_;
    uint64_t choix_ = 0;  // the user's choices in the window when it was taken
};

class GardeFocus {
public:
    // versBoites: a text box gets the focus back too. Without, a box keeps
    // the focus on the window: one whose leave acts (applies its value again)
    // would act a second time when the user leaves it.
    explicit GardeFocus(QWidget* fenetre, bool versBoites = true) : fenetre_(fenetre), versBoites_(versBoites) {}

    // Before controls are switched off or hidden: the window takes the focus
    // from the control of it that has it (only if it is controle or inside
    // controle, when one is given), and that control is kept. A control kept
    // earlier stays kept, unless the user has chosen another since (pressed
    // one, reached one by Tab, left the window's keys for another window):
    // the control with the focus now is kept instead. The container's own
    // focus counts while a box has the keyboard (just after a box, the
    // window is not active again yet).
    void Garder(const QWidget* controle = nullptr);
    // After controls are switched on or shown: the focus that still waits on
    // the window goes back to the control kept, when it can take it and the
    // user has chosen nothing since it was kept. A focus moved on, or a
    // choice of the user's since, forgets the control: the user's choice
    // wins over what the window kept.
    void Rendre();
    // At the end of a run that asked before it started: the focus that still
    // waits on the window goes back to the control kept (the button that
    // started the run), whatever the user pressed while it ran (its STOP).
    void RendreApresRun();
    // Forgets the control kept (a run's end gives the focus back itself).
    void Oublier() { garde_ = nullptr; }

private:
    QWidget* Focus() const;

    QWidget* fenetre_;
    bool versBoites_;
    QPointer<QWidget> garde_;
    // The user's choices in the window when garde_ was kept.
    uint64_t choix_ = 0;
};

}  // namespace korvane
