// Files of the 2D window: open, new, save, save as, DXF export, the library's
// files, and the close request of the window.

#include "design2d/ui/frmKorvane2D.h"

namespace korvane {

void frmKorvane2D::ConnecterFichiers() {}

void frmKorvane2D::Form_QueryUnload(bool& annuler) {
    annuler = false;
    // Leaving for the mode chooser closes the window only; its close box ends
    // the program.
    if (RetourAuChoixDuMode) {
        RetourAuChoixDuMode = false;
        return;
    }
    FinDuProgramme();
}

}  // namespace korvane
