#pragma once
// The 3D preview's window as the X server has it, for the tests and
// benchmarks that act on it as a user does: its X window, the close button's
// request, and the window brought in front with an event, as a click on it
// brings. Include it after Qt's headers: the X headers' macros clash with
// Qt's names (fin_entetes_x.h undefines them after the code that uses X).

#include <GL/freeglut.h>
#include <GL/glx.h>

#include "design4x/etat.h"

namespace korvane::test {

// The preview window's X window, its context made current.
inline Window FenetreXVue3D() {
    glutSetWindow(FenetreVue3D);
    return glXGetCurrentDrawable();
}

// A client message to the preview's window, through the preview's own
// connection, which then has it to read.
inline void EnvoyerMessageVue3D(const char* type, long donnee = 0) {
    const Window w = FenetreXVue3D();
    Display* d = glXGetCurrentDisplay();
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, type, False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = donnee;
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XSync(d, False);
}

// What the user's close button does: the window manager's delete request.
inline void DemanderFermetureVue3D() {
    EnvoyerMessageVue3D("WM_PROTOCOLS",
                        static_cast<long>(XInternAtom(glXGetCurrentDisplay(), "WM_DELETE_WINDOW", False)));
}

// The preview's window raised, and given an event as a click on it would.
inline void Vue3DAuPremierPlan() {
    XRaiseWindow(glXGetCurrentDisplay(), FenetreXVue3D());
    EnvoyerMessageVue3D("KORVANE_ESSAI");
}

}  // namespace korvane::test
