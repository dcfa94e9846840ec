// The vectorisation window behind the 4-axis design window's button: the
// design window's launcher places it over the container, clears the saved
// flag and shows it modally.

#include "design4x/lanceurs_cpx.h"
#include "vectorisation/etat.h"
#include "vectorisation/ui/frmVectorisation.h"

namespace korvane {

namespace {

class OuvreurVectorisationConception final : public OuvreurVectorisationCPX {
public:
    void Placer(const RectTwips& f) override { place_ = {f.gauche, f.haut, f.largeur, f.hauteur}; }
    void DefinirVectorisationSauvee(bool sauvee) override { VectorisationSauvee = sauvee; }
    void AfficherModal() override { OuvrirFenetreVectorisationPlacee(place_, AppelantVectorisation::Conception4Axes); }

private:
    RectangleTwips place_;
};

}  // namespace

void InstallerOuvreurVectorisationConception() {
    static OuvreurVectorisationConception ouvreur;
    InstallerOuvreurVectorisationCPX(&ouvreur);
}

}  // namespace korvane
