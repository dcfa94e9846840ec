#pragma once
// The board loops of the 2D window run inside its handlers, letting the
// window's events through while they wait. A handler that starts one marks
// it for its duration; the window refuses to close meanwhile (it would be
// destroyed under the running loop).

#include <QPointer>
#include <QWidget>

#include <optional>

#include "platform/ui/qt/garde_focus.h"

namespace korvane {

class BoucleMachine2D {
public:
    // onglets: the window's tab control, disabled meanwhile (the tab stays);
    // the control of it that started the loop (its runs ask first) has the
    // focus again at its end.
    // sansQuestion: the button that starts the loop without a question (the
    // cut, its resume, an origin search). The window takes its focus, and at
    // the end the focus of any control of it, and keeps it past the end,
    // however the run was started (a key that Qt turns into a click gives the
    // button the focus once the click has returned): a key pressed then (the
    // space bar that answered the end's box, pressed once more) starts no
    // other run, nor switches what the user pressed while it ran.
    explicit BoucleMachine2D(QWidget* onglets = nullptr, QWidget* sansQuestion = nullptr);
    ~BoucleMachine2D();
    BoucleMachine2D(const BoucleMachine2D&) = delete;
    BoucleMachine2D& operator=(const BoucleMachine2D&) = delete;

private:
    QPointer<QWidget> onglets_;
    QPointer<QWidget> sansQuestion_;
    bool ongletsActifs_ = true;
    std::optional<GardeFocus> focus_;
};

// A cut or a wire procedure runs.
bool ProcedureMachineEnCours2D();

// The close request of the 2D window: true, after telling the user, while a
// cut or a wire procedure runs. The message's box does not hold the run.
bool RefuserFermeture2D();

}  // namespace korvane
