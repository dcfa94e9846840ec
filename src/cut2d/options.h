#pragma once
// The choices of the 2D window's cut tab that shape the cut path, as the
// window reads them from its option buttons (true = selected) and from the
// settings. The defaults are the window's stored layout.

#include <string>

#include "core/types.h"

namespace korvane {

struct OptionsDecoupe2D {
    // Entry into and exit from the block: 0 straight across at the height of
    // the path's end, 1 over the block, 2 round its right face.
    TableauFixe<bool, 3, 0> optEntrerBloc{{true, false, false}};
    TableauFixe<bool, 3, 0> optSortirBloc{{true, false, false}};
    // Kerf side: 1 "Décaler à gauche", 2 "Sans décalage", 3 "Décaler à droite".
    TableauFixe<bool, 3, 1> optDecalage{{true, false, false}};
    // 0 at cutting speed, 1 at rapid speed.
    TableauFixe<bool, 2, 0> optApproche{{false, true}};
    TableauFixe<bool, 2, 0> optRetour{{false, true}};
    // "Normal" cuts with the machine's default kerf and speed, "Expert" with
    // the values in use.
    std::string ModeNormalExpert = "Normal";
};

// Index of the first selected button of an option array, Base - 1 when none is.
template <int N, int Base>
int OptionChoisie(const TableauFixe<bool, N, Base>& options) {
    for (int i = Base; i < Base + N; ++i)
        if (options[i]) return i;
    return Base - 1;
}

}  // namespace korvane
