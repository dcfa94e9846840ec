/*
 * Chooses which window's library tree to refresh: the 2D window in the KV2D tab, otherwise
 * whatever the installed accessor returns. It then refills that tree and selects the given path.
 */
#include "vectorisation/ui/bibliotheques.h"

#include <utility>

#include "core/etat_projet.h"
#include "core/ui/bibliotheque_arbre.h"
#include "design2d/ui/frmKorvane2D.h"
#include "shell/etat.h"

namespace korvane {

namespace {
// Function-local static: the accessor exists at first use, whatever the order of static
// initialisation.
AccesFenetreBibliotheque& accesConception() {
    static AccesFenetreBibliotheque acces;
    return acces;
}
}  // namespace

AccesFenetreBibliotheque InstallerBibliothequeConception(AccesFenetreBibliotheque acces) {
    return std::exchange(accesConception(), std::move(acces));
}

FenetreBibliotheque* BibliothequeActive() {
    if (OngletActif == "KV2D") return frmKorvane2D::InstanceChargee();
    return accesConception() ? accesConception()() : nullptr;
}

void ChoisirDansBibliothequeActive(const std::string& chemin) {
    if (FenetreBibliotheque* f = BibliothequeActive()) RemplirArbreEtChoisirNoeud(*f, DossierBibliotheque, chemin);
}

}  // namespace korvane
