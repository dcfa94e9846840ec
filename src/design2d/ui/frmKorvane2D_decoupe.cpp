// The cut tab's commands: the cut panel, the entry and exit choices, the
// simulation, the cutting run with its stop, resume and return, the G-code
// export. The cut view itself is drawn through VueDecoupe2D.

#include "design2d/ui/frmKorvane2D.h"

namespace korvane {

void frmKorvane2D::ConnecterDecoupe() {}

}  // namespace korvane
