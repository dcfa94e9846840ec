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
//             operation runs as if Enter had been pressed;
//   Paste     a paste or a drop brings only what the filter would have let the
//             user type (FiltrerCollages below).
// A focus that goes to or comes from a message box, another window or a popup
// menu is neither a GotFocus nor a LostFocus: the user has not left the box.
//
// Usage:
//   RelierBoiteSaisie(txtCorde[0], {.filtre = FiltrerToucheDecimalPositif,
//                                   .entree = [] { ... },
//                                   .sortie = [] { return ...; }});

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QLineEdit;

namespace korvane {

// A key filter: sets the key code to 0 to drop the key, or changes it into
// another character (a "," typed as ".").
using FiltreTouches = std::function<void(int16_t& codeTouche)>;

struct ReglesBoiteSaisie {
    // The KeyPress filter (e.g. FiltrerToucheDecimalSigne); none: every key passes.
    FiltreTouches filtre = {};
    // The operation of Enter (KeyUp with key code 13).
    std::function<void()> entree = {};
    // LostFocus: true when the Enter operation must run; none: leaving does nothing.
    std::function<bool()> sortie = {};
    // The box's input error, shown when a paste or a drop brings a text the
    // filter would not have let through; none: refused without a word, as a key.
    std::function<void()> refus = {};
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

// A text as the filter would have let the user type it, character after
// character (the blanks and line breaks around it left out): nothing when one
// of its characters would have been dropped, or when it holds a character no
// key types (a line break inside, a tab).
std::optional<QString> TexteTapable(const QString& texte, const FiltreTouches& filtre);

// A paste (the shortcuts, the context menu, the middle button), a drop or an
// input method's text reaches a box without its KeyPress: these routes are
// given the box's key filter. A text the keys could have typed goes in as they
// would have typed it; any other leaves the box as it was, and refus (when
// given) shows the box's input error. A drop also gives the box the focus, so
// that the box is left, with its rules, like after a paste. The filter is
// asked at each paste, so it may follow the window's state. Installed once per
// box; the returned object belongs to the box.
QObject* FiltrerCollages(QLineEdit* boite, FiltreTouches filtre, std::function<void()> refus = {});

}  // namespace korvane
