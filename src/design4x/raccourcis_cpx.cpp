/*
 * Maps a key release to one command of the design window, as a pure function of the key code, the
 * modifier state and a snapshot of what the window enables; the window runs whatever it returns.
 */
#include "design4x/raccourcis_cpx.h"

namespace korvane {

RaccourciCPX RaccourciClavierCPX(int16_t touche, int16_t shift, const EtatRaccourcisCPX& e) {
    // Only exactly 2 counts as Ctrl, so Ctrl+Shift (3) on any letter gives Aucun.
    constexpr int16_t ctrl = 2;
    const bool seulCtrl = shift == ctrl;
    const bool aucun = shift == 0;
    const bool texte = e.saisieTexte;
    switch (touche) {
        case 'X': return seulCtrl && !texte && e.couper ? RaccourciCPX::Couper : RaccourciCPX::Aucun;
        case 'V': return seulCtrl && !texte && e.coller ? RaccourciCPX::Coller : RaccourciCPX::Aucun;
        case 'C': return seulCtrl && !texte && e.copier ? RaccourciCPX::Copier : RaccourciCPX::Aucun;
        case 'A':
            return seulCtrl && !texte && e.conceptionPresente ? RaccourciCPX::ToutSelectionner : RaccourciCPX::Aucun;
        case 'Z': return seulCtrl && !texte && e.annuler ? RaccourciCPX::Annuler : RaccourciCPX::Aucun;
        // Save alone ignores saisieTexte, so Ctrl+S works from a text box.
        case 'S': return seulCtrl && e.sauver ? RaccourciCPX::Sauver : RaccourciCPX::Aucun;
        case ToucheEchap:
            return aucun && !texte && e.conceptionPresente ? RaccourciCPX::EffacerSelection : RaccourciCPX::Aucun;
        case ToucheSuppr:
            // Delete also needs at least one selected point on either side.
            return aucun && !texte && e.conceptionPresente && (e.selectionnesE > 0 || e.selectionnesS > 0)
                       ? RaccourciCPX::Supprimer
                       : RaccourciCPX::Aucun;
        default: return RaccourciCPX::Aucun;
    }
}

}  // namespace korvane
