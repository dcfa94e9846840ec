// The 3D preview's button: the vertices of the design, then the preview
// window, which runs inside this click until it is closed (a click while it is
// open refreshes it and returns at once). During a cut it is not opened.

#include <QPushButton>

#include "design4x/ui/CPX_DessinVue3D.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/etat.h"
#include "design4x/vue3d.h"
#include "machine/carte_tenue.h"

namespace korvane {

void frmCPX_Principale::cmdVisu3DOpenGL_Click() {
    // Opened at a cut's breakpoint, the preview's loop would run above the
    // cut's wait and hold Continue, Cancel and STOP until it is closed: it is
    // refused until the cut's end. One already open only redraws.
    if (FenetreVue3D == 0 && RefuserPendantDecoupe()) return;
    ConstruireSommetsVue3D();
    AfficherVue3D();
}

void frmCPX_Principale::ConnecterVue3D() {
    connect(cmdVisu3DOpenGL, &QPushButton::clicked, this, [this] { cmdVisu3DOpenGL_Click(); });
}

}  // namespace korvane
