#include "machine/fenetres_travail.h"

#include "core/etat_projet.h"
#include "machine/services_matieres.h"

namespace korvane {

namespace {

// Without the cutting window the 4-axis material lists are still those of the
// materials window, which the material services fill.
class FenetreAxes4Absente : public FenetreTravailEnregistree {
public:
    // The call is recorded first, then the material services fill the 4-axis lists.
    void RemplirMatieres() override {
        FenetreTravailEnregistree::RemplirMatieres();
        Matieres().RemplirCombosMatieres4Axes();
    }
};

FenetreTravail& Remplacant(ModeTravail mode) {
    static FenetreTravailEnregistree fenetre2D;
    static FenetreAxes4Absente fenetre4Axes;
    if (mode == ModeTravail::KV2D) return fenetre2D;
    return fenetre4Axes;
}

FenetreTravail*& Installee(ModeTravail mode) {
    static FenetreTravail* fenetres[2] = {};
    return fenetres[mode == ModeTravail::KV2D ? 0 : 1];
}

}  // namespace

ModeTravail ModeTravailActif() { return OngletActif == "KV2D" ? ModeTravail::KV2D : ModeTravail::Axes4; }

FenetreTravail& FenetreDeTravail(ModeTravail mode) {
    FenetreTravail* f = Installee(mode);
    return f ? *f : Remplacant(mode);
}

FenetreTravail* InstallerFenetreTravail(ModeTravail mode, FenetreTravail* f) {
    FenetreTravail* precedente = Installee(mode);
    Installee(mode) = f;
    return precedente;
}

}  // namespace korvane
