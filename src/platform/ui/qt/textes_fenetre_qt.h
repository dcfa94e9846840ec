#pragma once
// Applies a window's text table when the window loads.

#include <QWidget>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/textes_fenetre.h"

namespace korvane {

// Sets each row's property in table order (a later row wins over an earlier
// one); controls the table does not name keep their texts. Returns the names
// of the rows that could not be applied (empty for a correct table).
std::vector<std::string> AppliquerTextesFenetre(QWidget* fenetre, std::span<const TexteFenetre> table,
                                                bool anglais);

// Sets one property of one control or menu item (the window itself for an
// empty name or its own name). False when there is no such control or property.
bool AppliquerTexte(QWidget* fenetre, std::string_view controle, int index, ProprieteTexte propriete,
                    std::string_view texte);

// The objectName of element index of a control array ("name_N"), or name when index < 0.
QString NomControle(std::string_view nom, int index);

}  // namespace korvane
