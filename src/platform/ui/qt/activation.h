#pragma once
// When a window of the program counts as activated: coming back to it from
// another window of the program does, coming back from a message box, an
// input box, a file or colour chooser of the dialogs seam, or from another program,
// does not.

class QEvent;
class QWidget;

namespace korvane {

// The message boxes and choosers of the dialogs seam.
bool EstDialogueDesServices(const QWidget* w);

// Follows one window's deactivations: the window passes every event it gets,
// and Activation says when its Activate handler runs.
class SuiviActivation {
public:
    bool Activation(const QWidget* fenetre, const QEvent* e);

private:
    // The last deactivation went to another window of the program.
    bool retourAttendu_ = false;
};

}  // namespace korvane
