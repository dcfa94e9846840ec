#pragma once
// The captions and tooltips of every window, French and English, as plain data: the
// rows a window's caption procedures apply, in order, and the texts the window is
// designed with. The data files are fenetres/<window>.textes; the rows are those the
// windowing layer applies (platform/ui/qt/textes_fenetre_qt.h).

#include <span>
#include <string_view>

#include "messages/donnees_textes.h"

namespace korvane {

// Every window's table, sorted by window name.
std::span<const TableFenetre> TousLesTextesFenetres();

// The table of one window, or nullptr for a window that has none.
const TableFenetre* TextesDeFenetre(std::string_view fenetre);

}  // namespace korvane
