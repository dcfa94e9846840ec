// The wire panel: origin searches, return to the origin, parking, manual
// moves and heating.

#include "design2d/ui/frmKorvane2D.h"

namespace korvane {

void frmKorvane2D::ConnecterFil() {}

}  // namespace korvane
