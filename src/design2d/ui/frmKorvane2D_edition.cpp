// Building the project: picking sequences in the source preview, dropping them
// on the project view with their junction, and the edit commands on the
// selection (delete, insert a point, duplicate, mirror, reverse).

#include "design2d/ui/frmKorvane2D.h"

namespace korvane {

void frmKorvane2D::ConnecterEdition() {}

}  // namespace korvane
