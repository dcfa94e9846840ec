// The pointer on the project view (select, move, rotate, stretch, measure,
// split, entry point, the zoom centre of a right or middle click) and the
// window's keys.

#include "design2d/ui/frmKorvane2D.h"

namespace korvane {

void frmKorvane2D::ConnecterPointeur() {}

}  // namespace korvane
