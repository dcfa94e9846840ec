// The X side of the preview outside freeglut: the look at the display before
// freeglut opens it, and the release of the GL context before freeglut ends.
// Kept apart: the X headers define names (None, True, Bool...) that clash with
// Qt's and ours.

#include <GL/glx.h>
#include <X11/Xlib.h>

#include "design4x/ui/CPX_DessinVue3D.h"

namespace korvane {

namespace {
// The look's connection, kept until freeglut has its own: a server whose last
// client leaves starts over, and refuses connections meanwhile.
Display* connexionSonde = nullptr;
}  // namespace

EtatAffichage3D SonderAffichage3D() {
    LibererSondeAffichage3D();
    // The display freeglut would open: DISPLAY.
    Display* affichage = XOpenDisplay(nullptr);
    if (!affichage) return EtatAffichage3D::SansAffichage;
    EtatAffichage3D etat = EtatAffichage3D::SansOpenGL;
    int erreurs = 0, evenements = 0;
    if (glXQueryExtension(affichage, &erreurs, &evenements)) {
        // What freeglut asks for: an RGBA, double-buffered window with depth.
        const int attributs[] = {GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_DOUBLEBUFFER,
                                 True, GLX_DEPTH_SIZE, 1, None};
        int nombre = 0;
        GLXFBConfig* configurations = glXChooseFBConfig(affichage, DefaultScreen(affichage), attributs, &nombre);
        if (configurations) XFree(configurations);
        if (nombre > 0) etat = EtatAffichage3D::Pret;
    }
    if (etat == EtatAffichage3D::Pret)
        connexionSonde = affichage;
    else
        XCloseDisplay(affichage);
    return etat;
}

void LibererSondeAffichage3D() {
    if (connexionSonde) XCloseDisplay(connexionSonde);
    connexionSonde = nullptr;
}

int ConnexionVue3DAuRepos() {
    Display* affichage = glXGetCurrentDisplay();
    if (!affichage) return ConnexionVue3DInconnue;
    if (XEventsQueued(affichage, QueuedAfterFlush) > 0) return ConnexionVue3DOccupee;
    return ConnectionNumber(affichage);
}

void LacherContexteVue3D() {
    // A context left current past the close of its display would be unbound
    // through that closed connection by the next window's context.
    if (Display* affichage = glXGetCurrentDisplay()) glXMakeCurrent(affichage, None, nullptr);
}

}  // namespace korvane
