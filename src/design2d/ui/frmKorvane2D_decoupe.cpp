// The cut tab's commands: the entry and exit choices and the option arrays
// the cut reads. The cut view itself is vue_decoupe_2d.cpp.

#include <QPushButton>

#include "design2d/ui/frmKorvane2D.h"
#include "design2d/ui/vue_decoupe_2d.h"
#include "shell/etat.h"

namespace korvane {

OptionsDecoupe2D frmKorvane2D::OptionsDecoupe() const {
    OptionsDecoupe2D o;
    for (int i = 0; i < 3; ++i) {
        o.optEntrerBloc[i] = optEntrerBloc[i]->isChecked();
        o.optSortirBloc[i] = optSortirBloc[i]->isChecked();
        o.optDecalage[i + 1] = optDecalage[i + 1]->isChecked();
    }
    for (int i = 0; i < 2; ++i) {
        o.optApproche[i] = optApproche[i]->isChecked();
        o.optRetour[i] = optRetour[i]->isChecked();
    }
    o.ModeNormalExpert = ModeNormalExpert;
    return o;
}

void frmKorvane2D::ConnecterDecoupe() {
    // The kerf side the window is designed with.
    optDecalage[1]->setChecked(true);

    for (int i = 0; i < 3; ++i)
        for (QPushButton* b : {optEntrerBloc[i], optSortirBloc[i]})
            connect(b, &QPushButton::toggled, this, [this](bool choisi) {
                if (choisi) VueDecoupe().ChangerEntreeSortie();
            });
}

}  // namespace korvane
