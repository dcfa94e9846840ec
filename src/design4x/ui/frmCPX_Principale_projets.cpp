// The projects of the design window: new, open, save, comments, leaving the
// 4-axis mode.

#include "design4x/ui/frmCPX_Principale.h"

namespace korvane {

void frmCPX_Principale::NouveauProjet4X(const std::string& TypeProjet) {
    (void)TypeProjet;  // the reset itself follows
}

}  // namespace korvane
