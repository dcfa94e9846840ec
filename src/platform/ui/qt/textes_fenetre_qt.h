#pragma once
// Applies a window's text table when the window loads.

#include <QWidget>

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/textes_fenetre.h"

namespace korvane {

// Sets one property of one control (the window itself for an empty name or
// its own name). False when the control does not exist or has no such property.
bool AppliquerTexte(QWidget* fenetre, std::string_view controle, int element, ProprieteTexte propriete,
                    std::string_view texte);

// The objectName of element N of a control array ("name_N"), or name when element < 0.
QString NomControle(std::string_view nom, int element);

// Sets each row's property in table order (a later row wins over an earlier
// one); controls the table does not name keep their texts. Rows are
// TexteFenetre or any struct with the same fields. Returns the names of the
// rows that could not be applied (empty for a correct table).
template <std::ranges::input_range Lignes>
std::vector<std::string> AppliquerTextesFenetre(QWidget* fenetre, const Lignes& lignes, bool anglais) {
    std::vector<std::string> manquants;
    for (const auto& l : lignes) {
        const auto propriete = static_cast<ProprieteTexte>(l.propriete);
        const std::string_view texte = anglais ? std::string_view(l.en) : std::string_view(l.fr);
        if (!AppliquerTexte(fenetre, l.controle, l.element, propriete, texte))
            manquants.push_back(NomControle(l.controle, l.element).toStdString());
    }
    return manquants;
}

// A whole window table (rows in `lignes`); a table whose French texts are the
// designed ones (`francaisApplique` false) sets nothing in French.
template <typename Table>
    requires requires(const Table& t) {
        t.lignes;
        bool(t.francaisApplique);
    }
std::vector<std::string> AppliquerTextesFenetre(QWidget* fenetre, const Table& table, bool anglais) {
    if (!anglais && !table.francaisApplique) return {};
    return AppliquerTextesFenetre(fenetre, table.lignes, anglais);
}

}  // namespace korvane
