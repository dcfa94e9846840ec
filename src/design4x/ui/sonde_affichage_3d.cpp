// The look at the X display before freeglut opens it. Kept apart: the X
// headers define names (None, True, Bool...) that clash with Qt's.

#include <GL/glx.h>
#include <X11/Xlib.h>

#include "design4x/ui/CPX_DessinVue3D.h"

namespace korvane {

EtatAffichage3D SonderAffichage3D() {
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
    XCloseDisplay(affichage);
    return etat;
}

}  // namespace korvane
