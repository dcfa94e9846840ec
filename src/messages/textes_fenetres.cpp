#include "messages/textes_fenetres.h"

#include <algorithm>

#include "messages/messages.h"

namespace korvane {

namespace {

TexteDeFenetre Composee(const LigneFenetre& l) {
    return {std::string(l.controle), l.element, l.propriete, Composer(l.fr), Composer(l.en)};
}

std::vector<TextesFenetre> ConstruireTables() {
    std::vector<TextesFenetre> tables;
    for (const TableFenetre& t : DonneesFenetres()) {
        TextesFenetre f;
        f.fenetre = t.fenetre;
        f.francaisApplique = t.francaisApplique;
        for (const LigneFenetre& l : t.lignes) f.lignes.push_back(Composee(l));
        for (const LigneFenetre& l : t.conception) f.conception.push_back(Composee(l));
        tables.push_back(std::move(f));
    }
    std::sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) { return a.fenetre < b.fenetre; });
    return tables;
}

}  // namespace

const std::vector<TextesFenetre>& TousLesTextesFenetres() {
    static const std::vector<TextesFenetre> tables = ConstruireTables();
    return tables;
}

const TextesFenetre* TextesDeFenetre(std::string_view fenetre) {
    const auto& tables = TousLesTextesFenetres();
    auto it = std::lower_bound(tables.begin(), tables.end(), fenetre,
                               [](const TextesFenetre& t, std::string_view n) { return t.fenetre < n; });
    return it != tables.end() && it->fenetre == fenetre ? &*it : nullptr;
}

}  // namespace korvane
