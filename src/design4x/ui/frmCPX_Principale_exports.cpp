// The save buttons cmdSauveProfil(0..3) of the design window: a root, tip or
// intermediate profile, the design as a project under a new name or as text
// polylines and faces. The release of a mouse button over a button starts
// it; the keyboard does not. The project save-as also serves Save, the return
// to the chooser and the container's closing.

#include <QLabel>
#include <QPushButton>

#include "core/chemins.h"
#include "core/etat_projet.h"
#include "core/ui/bibliotheque_arbre.h"
#include "design2d/etat.h"
#include "design4x/exports_cpx.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/ui/relachement_souris.h"
#include "machine/carte_tenue.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "shell/etat.h"
#include "shell/ui/ConteneurKRVN.h"

namespace korvane {

void frmCPX_Principale::ConnecterExports() {
    for (int16_t i = 0; i < 4; ++i) {
        // No click: Space or Enter on the focused button does nothing.
        cmdSauveProfil[i]->setFocusPolicy(Qt::NoFocus);
        new RelachementSouris(cmdSauveProfil[i], [this, i](int16_t bouton, int16_t shift, float x, float y) {
            cmdSauveProfil_MouseUp(i, bouton, shift, x, y);
        });
    }
}

void frmCPX_Principale::cmdSauveProfil_MouseUp(int16_t index, int16_t, int16_t, float, float) { SauverProfil(index); }

bool frmCPX_Principale::SauverProfil(int16_t index) {
    // Nothing is written while a cut is under way (its breakpoints included).
    if (RefuserPendantDecoupe()) return false;
    const std::string libelle = index == 0 || index == 1 ? lblNomFichier[index]->text().toStdString() : std::string();
    const ResultatExportCPX r = ExporterCPX(index, libelle, FichierProjet2D, MontrerSablier);
    if (!r.ecrit) return false;
    if (r.projet) {
        if (ConteneurKRVN::EstCharge())
            ConteneurKRVN::Instance().setWindowTitle(QString::fromStdString(ExtraireNomFichier(r.chemin)));
        cmdSauverCPX->setEnabled(true);
        if (chkEnregistrerSousCPX->isChecked()) chkEnregistrerSousCPX->setChecked(false);
    }
    RemplirArbreBibliotheque(*this, DossierBibliotheque, r.chemin);
    return r.projet;
}

bool frmCPX_Principale::SauverConceptionSous() { return SauverProfil(2); }

}  // namespace korvane
