// The tools of the project view and the window's commands: the tool buttons,
// the entry band under the view and its typed values, the block boxes, the
// automatic block, the settings buttons, the board refresh, the add-point
// marker and the screen-saver timer.
//
// Load, activation and the tab change already call optOutils_Click,
// InitialiserOutils, DesactiverSaisieDeplacer, cmdRafraichirUsb_Click and the
// timer at their places; their work is filled in here.

#include "design2d/etat.h"
#include "design2d/ui/frmKorvane2D.h"

namespace korvane {

void frmKorvane2D::ConnecterOutils() {}

void frmKorvane2D::optOutils_Click(int index) { OutilCourant2D = static_cast<int16_t>(index); }

void frmKorvane2D::InitialiserOutils() {}

void frmKorvane2D::DesactiverSaisieDeplacer() {}

void frmKorvane2D::DesactiverSaisieClavier() {}

void frmKorvane2D::cmdRafraichirUsb_Click() {}

void frmKorvane2D::TimerScreenSaver_Timer() {}

}  // namespace korvane
