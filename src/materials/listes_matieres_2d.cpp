/*
 * Turns the current machine's material base into the 2D window's list texts. There is one string
 * per material, in index order, and speed and kerf at V are added only in the expert layout.
 */
#include "materials/listes_matieres_2d.h"

#include "core/nombres.h"
#include "materials/etat.h"

namespace korvane {

std::string TexteEntreeMatiere2D(const TypeMatiere& m, bool expert) {
    std::string t = m.Nom + " - " + NombreEnTexte(m.ChauffeDecoupe) + "%";
    if (expert) t += " - " + NombreEnTexte(m.VitesseDecoupe) + "mm/s - " + NombreEnTexte(m.SaigneeVD) + "mm";
    return t;
}

std::vector<std::string> EntreesMatieres2D(bool expert) {
    std::vector<std::string> e;
    for (const TypeMatiere& m : MatieresMachine) e.push_back(TexteEntreeMatiere2D(m, expert));
    return e;
}

}  // namespace korvane
