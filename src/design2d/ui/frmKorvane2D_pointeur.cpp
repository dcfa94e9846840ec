// The pointer on the project view (select, move, rotate, stretch, measure,
// split, entry point, the zoom centre of a right or middle click) and the
// window's keys.

#include "design2d/ui/frmKorvane2D.h"

namespace korvane {

void frmKorvane2D::ConnecterPointeur() {}

// The view's own drags: the pointer tools' move, rotate and stretch.
void frmKorvane2D::pctTransf_DragOverVue(double /*x*/, double /*y*/, int /*etat*/) {}
void frmKorvane2D::pctTransf_DragDropVue(double /*x*/, double /*y*/) {}

}  // namespace korvane
