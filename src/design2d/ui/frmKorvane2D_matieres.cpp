// The material panel of the cut tab: the materials part's handlers bound to
// the window's controls by name, reading the interface mode and the largest
// kerf from the settings.

#include "design2d/controles_2d.h"
#include "design2d/ui/frmKorvane2D.h"
#include "materials/ui/panneau_matieres_2d.h"
#include "shell/etat.h"

namespace korvane {

namespace {

PanneauMatieres2D* Panneau(frmKorvane2D* f) { return f->findChild<PanneauMatieres2D*>(); }

}  // namespace

void frmKorvane2D::ConnecterMatieres() {
    new PanneauMatieres2D(this, [] { return ReglagesPanneau2D{EstModeExpert(ModeNormalExpert), SaigneeMaxiSoft}; });
}

void frmKorvane2D::cmdGestionMatiere_Click(int index) { Panneau(this)->cmdGestionMatiere_Click(index); }

}  // namespace korvane
