#pragma once
// The behaviour shared by the windows' numeric entry boxes:
//   GotFocus  the whole text is selected (after the click that gave the focus
//             has placed the cursor);
//   KeyPress  each typed character goes through the box's filter, which sets
//             the code to 0 to drop the key (keys that type nothing, Tab and
//             shortcuts pass untouched);
//   KeyUp     only Enter acts, on its release, and only when its press reached
//             this box: the Enter that closed a message box and is released
//             over the box does nothing;
//   LostFocus the box's condition is asked and, when it holds, the Enter
//             operation runs as if Enter had been pressed.
// A focus that goes to or comes from a message box, another window or a popup
// menu is neither a GotFocus nor a LostFocus: the user has not left the box.
//
// Usage:
//   RelierBoiteSaisie(txtCorde[0], {.filtre = FiltrerToucheDecimalPositif,
//                                   .entree = [] { ... },
//                                   .sortie = [] { return ...; }});

#include <QObject>

#include <cstdint>
#include <functional>

class QLineEdit;

namespace korvane {

struct ReglesBoiteSaisie {
    // The KeyPress filter (e.g. FiltrerToucheDecimalSigne); none: every key passes.
    std::function<void(int16_t& codeTouche)> filtre = {};
    // The operation of Enter (KeyUp with key code 13).
    std::function<void()> entree = {};
    // LostFocus: true when the Enter operation must run; none: leaving does nothing.
    std::function<bool()> sortie = {};
};

class BoiteSaisie : public QObject {
public:
    BoiteSaisie(QLineEdit* boite, ReglesBoiteSaisie regles);

    // The Enter operation, as a release of Enter in the box runs it.
    void Entree();
    // The box's LostFocus handling (the condition, then Enter).
    void PerteFocus();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* boite_;
    ReglesBoiteSaisie regles_;
    // An Enter went down in the box and is not released yet.
    bool entreeEnfoncee_ = false;
    // The LostFocus handling is running (its message box takes the focus).
    bool enSortie_ = false;
};

// Gives the box the shared behaviour; the returned object belongs to the box.
BoiteSaisie* RelierBoiteSaisie(QLineEdit* boite, ReglesBoiteSaisie regles);

}  // namespace korvane
