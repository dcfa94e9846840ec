// The 3D preview's button: the vertices of the design, then the preview
// window, which runs inside this click until it is closed (a click while it is
// open refreshes it and returns at once).

#include <QPushButton>

#include "design4x/ui/CPX_DessinVue3D.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/vue3d.h"

namespace korvane {

void frmCPX_Principale::cmdVisu3DOpenGL_Click() {
    ConstruireSommetsVue3D();
    AfficherVue3D();
}

void frmCPX_Principale::ConnecterVue3D() {
    connect(cmdVisu3DOpenGL, &QPushButton::clicked, this, [this] { cmdVisu3DOpenGL_Click(); });
}

}  // namespace korvane
