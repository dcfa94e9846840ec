/*
 * Finds a window's caption table by name with a binary search, which works only because
 * DonneesFenetres is sorted by window name.
 */
#include "messages/textes_fenetres.h"

#include <algorithm>

namespace korvane {

std::span<const TableFenetre> TousLesTextesFenetres() { return DonneesFenetres(); }

const TableFenetre* TextesDeFenetre(std::string_view fenetre) {
    const auto tables = DonneesFenetres();
    auto it = std::lower_bound(tables.begin(), tables.end(), fenetre,
                               [](const TableFenetre& t, std::string_view n) { return t.fenetre < n; });
    return it != tables.end() && it->fenetre == fenetre ? &*it : nullptr;
}

}  // namespace korvane
