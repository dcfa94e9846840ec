/*
 * Keeps one list slot for each 4-axis window and formats their entries. It refills both lists from
 * MatieresMachine and makes the selected material MatiereUtilisee. Through an internal
 * ServicesMatieres, it also gives the machine part the loading, the refilling and the
 * default-material building.
 */
#include "materials/listes_matieres_4axes.h"

#include <array>

#include "core/nombres.h"
#include "machine/services_matieres.h"
#include "materials/charger_matieres.h"
#include "materials/etat.h"

namespace korvane {

namespace {

std::array<ListeMatieres4Axes*, 2>& Listes() {
    // Indexed by the FenetreMatieres4Axes value (Decoupe 0, Matieres 1); both slots start null, so
    // a window that never installed itself is skipped by the refill.
    static std::array<ListeMatieres4Axes*, 2> l{};
    return l;
}

class ServicesDuMateriau : public ServicesMatieres {
public:
    bool ChargerMatieres() override { return korvane::ChargerMatieres(); }
    void RemplirCombosMatieres4Axes() override { korvane::RemplirCombosMatieres4Axes(); }
    // The table window's form of the zero-speed message.
    void ConstruireMatiereParDefaut() override { korvane::ConstruireMatiereParDefaut(true); }
};

}  // namespace

ListeMatieres4Axes* InstallerListeMatieres4Axes(FenetreMatieres4Axes fenetre, ListeMatieres4Axes* liste) {
    ListeMatieres4Axes*& l = Listes()[static_cast<std::size_t>(fenetre)];
    ListeMatieres4Axes* precedente = l;
    l = liste;
    return precedente;
}

std::string TexteEntreeMatiere4Axes(const TypeMatiere& m) {
    return m.Nom + ", " + NombreEnTexte(m.VitesseDecoupe) + "mm/s, " + NombreEnTexte(m.ChauffeDecoupe) + "%, S(V) " +
           NombreEnTexte(m.SaigneeVD) + "mm, S(V/2) " + NombreEnTexte(m.SaigneeVDsur2) + "mm";
}

void RemplirCombosMatieres4Axes() {
    std::vector<std::string> entrees;
    for (const TypeMatiere& m : MatieresMachine) entrees.push_back(TexteEntreeMatiere4Axes(m));
    int selection = -1;
    if (!MatieresMachine.empty()) {
        // IndexMatiereMachine finds the entry named like the material in use; copying it back
        // refreshes MatiereUtilisee with the base's stored values.
        selection = IndexMatiereMachine(MatiereUtilisee.Nom);
        MatiereUtilisee = MatieresMachine[selection];
    }
    for (ListeMatieres4Axes* l : Listes())
        if (l) l->Remplir(entrees, selection);
}

void BrancherServicesMatieres() {
    // A function-local static, so the object behind the installed pointer lives until the program
    // ends.
    static ServicesDuMateriau services;
    InstallerServicesMatieres(&services);
}

}  // namespace korvane
