// The material panel of the cut tab: the materials part's handlers bound to
// the window's controls by name, reading the interface mode and the largest
// kerf from the settings; and the window as the 2D mode's work window, whose
// sliders and list a saved machine table refreshes.

#include "cut2d/deplacements_2d.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/fenetres_travail.h"
#include "materials/ui/panneau_matieres_2d.h"
#include "shell/etat.h"

namespace korvane {

namespace {

PanneauMatieres2D& Panneau(frmKorvane2D* f) { return *f->findChild<PanneauMatieres2D*>(); }

// Reaches the window while it is loaded; its load sets all of it anyway.
class FenetreTravail2D : public FenetreTravail {
public:
    void InitialiserCurseursChauffe() override {
        if (frmKorvane2D* f = frmKorvane2D::InstanceChargee()) f->InitialiserCurseursChauffe2D();
    }
    void InitialiserCurseursVitesseSaignee() override {
        if (frmKorvane2D* f = frmKorvane2D::InstanceChargee()) f->InitialiserCurseursVitesseSaignee2D();
    }
    void RemplirMatieres() override {
        if (frmKorvane2D* f = frmKorvane2D::InstanceChargee()) f->RemplirComboMatieres2D();
    }
    // The block placement and the cutting view are the 4-axis window's.
    void PlacerBlocParDefaut(const PlacementBlocParDefaut&) override {}
    void EffacerDessinTableD4X() override {}
};

}  // namespace

void frmKorvane2D::ConnecterMatieres() {
    new PanneauMatieres2D(this, [] { return ReglagesPanneau2D{ModeExpert(ModeNormalExpert), SaigneeMaxiSoft}; });
}

void frmKorvane2D::cmdGestionMatiere_Click(int index) { Panneau(this).cmdGestionMatiere_Click(index); }

void frmKorvane2D::InitialiserCurseursVitesseSaignee2D() { Panneau(this).InitialiserCurseursVitesseSaignee2D(); }

void frmKorvane2D::InitialiserCurseursChauffe2D() { Panneau(this).InitialiserCurseursChauffe2D(); }

void frmKorvane2D::RemplirComboMatieres2D() { Panneau(this).RemplirComboMatieres2D(); }

void InstallerFenetreTravail2D() {
    static FenetreTravail2D fenetre;
    InstallerFenetreTravail(ModeTravail::KV2D, &fenetre);
}

}  // namespace korvane
