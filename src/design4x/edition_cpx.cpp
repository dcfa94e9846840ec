/*
 * Implements the editing interface the program installs, as a set of thin forwarders. Each
 * override fetches the window in use with FenetreEditionCPX() at call time. It then hands that
 * window, with any index or text, to the free function of the same name in the korvane namespace.
 * Commands are chosen in the switch of Executer, and box entries by the string tests of Saisie and
 * SortieAppliquee. The intermediate-profile state is read and written directly in namespace
 * variables. InstallerEditionCPX registers the single instance kept by EditionDuProgramme.
 */
#include "design4x/edition_cpx.h"

#include "core/etat_projet.h"
#include "design4x/commandes_outils_cpx.h"
#include "design4x/commandes_presse_papier_cpx.h"
#include "design4x/dimensions_profils_cpx.h"
#include "design4x/edition_nettoyage_cpx.h"
#include "design4x/fenetre_edition_cpx.h"
#include "design4x/insertion_commandes_cpx.h"
#include "design4x/selection_cpx.h"
#include "design4x/undo_cpx.h"

namespace korvane {

// The korvane:: qualification is required: unqualified, the name would resolve to this member
// itself, not to the free function that takes the window.
void EditionCPX::MemoPourUndo() { korvane::MemoPourUndo(FenetreEditionCPX()); }

void EditionCPX::ReinitialiserUndo() { ReinitialiserUndoCPX(); }

// The qualification reaches the namespace variables of the same names, which these member
// functions would otherwise hide inside the class.
const TypeConception4X& EditionCPX::ProfilIntermediaire() const { return korvane::ProfilIntermediaire; }
float EditionCPX::DistanceProfilIntermediaire() const { return korvane::DistanceProfilIntermediaire; }
void EditionCPX::DefinirDistanceProfilIntermediaire(float d) { korvane::DistanceProfilIntermediaire = d; }
void EditionCPX::AbandonnerProfilIntermediaire() { korvane::AbandonnerProfilIntermediaire(FenetreEditionCPX()); }
bool EditionCPX::ModeInsertionProfils() const { return korvane::ModeInsertionProfils; }

// The window is looked up on every call rather than stored, so each handler works on whichever
// window FenetreEditionCPX() returns at that moment.
void EditionCPX::optSelection_Click(int16_t index) { korvane::optSelection_Click(FenetreEditionCPX(), index); }

void EditionCPX::chkSelectionPointsCordes_Click(bool coche) {
    korvane::chkSelectionPointsCordes_Click(FenetreEditionCPX(), coche);
}

void EditionCPX::chkProfilIntermediaire_Click(bool coche) {
    korvane::chkProfilIntermediaire_Click(FenetreEditionCPX(), coche);
}

void EditionCPX::chkInsertionProfils_Click(bool coche) {
    korvane::chkInsertionProfils_Click(FenetreEditionCPX(), coche);
}

// One case per command; a command without its case is recorded by the stand-in.
void EditionCPX::Executer(CommandeCPX c, int16_t index) {
    // The window is fetched once, before the switch, and every case receives that same reference.
    InterfaceFenetreEditionCPX& f = FenetreEditionCPX();
    // Only handlers that take an index receive it: undo, the selections, arrow, dihedral,
    // symmetry, duplicate and close profile. For every other command the index is dropped.
    switch (c) {
        case CommandeCPX::cmdUndoCPX: return cmdUndoCPX_Click(f, index);
        case CommandeCPX::cmdSelectAll: return cmdSelectAll_Click(f, index);
        case CommandeCPX::cmdRAZSelection: return cmdRAZSelection_Click(f, index);
        case CommandeCPX::cmdSelectionAuto: return cmdSelectionAuto_Click(f, index);
        case CommandeCPX::cmdSelectionAngle: return cmdSelectionAngle_Click(f, index);
        case CommandeCPX::cmdFleche: return cmdFleche_Click(f, index);
        case CommandeCPX::cmdDiedre: return cmdDiedre_Click(f, index);
        case CommandeCPX::cmdAligner: return cmdAligner_Click(f);
        case CommandeCPX::cmdInverserProfilsES: return cmdInverserProfilsES_Click(f);
        case CommandeCPX::cmdIntermediaireToEmplanture: return cmdIntermediaireToEmplanture_Click(f);
        case CommandeCPX::cmdIntermediaireToSaumon: return cmdIntermediaireToSaumon_Click(f);
        case CommandeCPX::cmdNettoyage: return cmdNettoyage_Click(f);
        case CommandeCPX::cmdLisser: return cmdLisser_Click(f);
        case CommandeCPX::cmdSynchroOptimale: return cmdSynchroOptimale_Click(f);
        case CommandeCPX::cmdSymetrie: return cmdSymetrie_Click(f, index);
        case CommandeCPX::cmdInverserSelection: return cmdInverserSelection_Click(f);
        case CommandeCPX::cmdSupprimer: return cmdSupprimer_Click(f);
        case CommandeCPX::cmdInsererPoint: return cmdInsererPoint_Click(f);
        case CommandeCPX::cmdMesurerCPX: return cmdMesurerCPX_Click(f);
        case CommandeCPX::cmdIntersection: return cmdIntersection_Click(f);
        case CommandeCPX::cmdCopier: return cmdCopier_Click(f);
        case CommandeCPX::cmdCouper: return cmdCouper_Click(f);
        case CommandeCPX::cmdColler: return cmdColler_Click(f);
        case CommandeCPX::cmdRenumeroter: return cmdRenumeroter_Click(f);
        case CommandeCPX::cmdDupliquer: return cmdDupliquer_Click(f, index);
        case CommandeCPX::cmdFermerProfil: return cmdFermerProfil_Click(f, index);
        default: return;
    }
}

// One line per box.
void EditionCPX::Saisie(const std::string& boite, int16_t index, const std::string& texte) {
    // Boxes are matched by exact name, and the first match returns. An unknown name falls through
    // every test and has no effect.
    InterfaceFenetreEditionCPX& f = FenetreEditionCPX();
    if (boite == "txtCorde") return txtCorde_KeyUp(f, index, texte);
    if (boite == "txtEcartementZ") return txtEcartementZ_KeyUp(f, texte);
    if (boite == "txtFleche") return txtFleche_KeyUp(f, texte);
    if (boite == "txtDiedreMm") return txtDiedreMm_KeyUp(f, texte);
    if (boite == "txtDiedreDeg") return txtDiedreDeg_KeyUp(f, texte);
    if (boite == "txtEcartementIntermediaire") return txtEcartementIntermediaire_KeyUp(f, texte);
    if (boite == "txtEtirer") return txtEtirer_KeyUp(f, index, texte);
    if (boite == "txtTourner") return txtTourner_KeyUp(f, texte);
    if (boite == "txtDeplacer") return txtDeplacer_KeyUp(f, index, texte);
    if (boite == "txtDecaler") return txtDecaler_KeyUp(f, texte);
    // The spacing of the two wings is read by cmdDupliquer: Enter does nothing.
    if (boite == "txtEcartementAiles") return;
}

// The LostFocus conditions, one line per box (no line: leaving applies nothing).
bool EditionCPX::SortieAppliquee(const std::string& boite, int16_t index, const std::string& texte) {
    // When no design is present, leaving any box applies nothing, and the text is not examined.
    if (!ConceptionPresente) return false;
    // The five dimension boxes share one condition. It receives the box name and index so it can
    // tell them apart.
    if (boite == "txtCorde" || boite == "txtEcartementZ" || boite == "txtFleche" || boite == "txtDiedreMm" ||
        boite == "txtDiedreDeg")
        return SortieDimensionApplique(boite, index, texte);
    if (boite == "txtEcartementIntermediaire") return txtEcartementIntermediaire_SortieApplique(texte);
    // The four tool boxes share SortieOutilApplique, which gets no index. The index of txtEtirer
    // or txtDeplacer therefore plays no part in whether leaving applies.
    if (boite == "txtEtirer" || boite == "txtTourner" || boite == "txtDeplacer" || boite == "txtDecaler")
        return SortieOutilApplique(boite, texte);
    // Any other name gives false, txtEcartementAiles among them.
    return false;
}

// A function-local static is built on the first call and lives until the program ends. The address
// handed to InstallerCommandesEdition therefore stays valid.
EditionCPX& EditionDuProgramme() {
    static EditionCPX e;
    return e;
}

// Installs the address of the one instance; calling this again installs the same object.
void InstallerEditionCPX() { InstallerCommandesEdition(&EditionDuProgramme()); }

}  // namespace korvane
