/*
 * Builds the lists of control names with enabled states that the design window applies to switch
 * its design tools off and back on. Small helpers append plain names, numbered array members
 * "name_i", or per-side members for side 0 then side 1, and the append order is the list order.
 * The on list is shorter than the off list and depends on three flags; what it leaves out keeps
 * the off state.
 */
#include "design4x/activation_cpx.h"

#include <string>

namespace korvane {

namespace {

// N("cmdFleche", 2) gives "cmdFleche_2".
std::string N(const char* nom, int i) { return std::string(nom) + "_" + std::to_string(i); }

void Ajouter(std::vector<EtatControle>& e, bool actif, std::initializer_list<const char*> noms) {
    for (const char* nom : noms) e.push_back({nom, actif});
}

void AjouterTableau(std::vector<EtatControle>& e, bool actif, const char* nom, int nombre) {
    for (int i = 0; i < nombre; ++i) e.push_back({N(nom, i), actif});
}

// For side 0 then side 1, the array members in this order.
void AjouterParCote(std::vector<EtatControle>& e, bool actif, std::initializer_list<const char*> noms) {
    // {"txtCorde", "imgCorde"} gives txtCorde_0, imgCorde_0, txtCorde_1, imgCorde_1.
    for (int cote = 0; cote < 2; ++cote)
        for (const char* nom : noms) e.push_back({N(nom, cote), actif});
}

}  // namespace

std::vector<EtatControle> ControlesDesactiver() {
    std::vector<EtatControle> e;
    // Only element 0 of each scrollbar, named by hand.
    Ajouter(e, false, {"vscPointsE_0", "vscPointsS_0"});
    AjouterParCote(e, false,
                   {"cmdSymetrie", "txtCorde", "imgCorde", "imgHauteur", "chkAfficherProfil", "chkAfficherPoints",
                    "txtDeplacer", "cmdRAZSelection", "frmPoints", "cmdSauveProfil", "cmdSelectAll",
                    "cmdSelectionAngle", "cmdUndoCPX", "cmdFermerProfil", "cmdDupliquer", "txtEtirer"});
    // optSelection appears here in the order 0, 2, 1, 3, 4, while ControlesActiver adds 0 to 4 in
    // order.
    Ajouter(e, false,
            {"cmdRenumeroter", "cmdCouper", "cmdCopier", "cmdColler", "cmdSauveProfil_2", "cmdSauveProfil_3",
             "chkProfilIntermediaire", "cmdIntermediaireToSaumon", "cmdIntermediaireToEmplanture",
             "txtEcartementIntermediaire", "optSelection_0", "optSelection_2", "optSelection_1", "optSelection_3",
             "optSelection_4", "chkSelectionPointsCordes", "pctProfils", "txtTourner", "cmdInsererPoint",
             "chkInsertionProfils", "cmdSupprimer", "chkFil", "chkSurface", "cmdAligner", "hscOmega", "vscAlpha",
             "cmdRAZPerspective", "cmdVueDessus", "cmdVisu3DOpenGL", "cmdRAZVueCote", "cmdZoomAll", "lblZoom",
             "hscZoom"});
    // cmdFleche_0 to _2, then cmdSelectionAuto_0 to _3 and cmdDiedre_0 to _4 below.
    AjouterTableau(e, false, "cmdFleche", 3);
    AjouterTableau(e, false, "cmdSelectionAuto", 4);
    Ajouter(e, false, {"chkZoomSelection", "txtFleche", "txtEcartementZ"});
    AjouterTableau(e, false, "cmdDiedre", 5);
    Ajouter(e, false,
            {"txtDiedreMm", "txtDiedreDeg", "txtEcartementAiles", "txtDecaler", "cmdSynchroOptimale",
             "cmdInverserSelection", "cmdIntersection", "cmdMesurerCPX", "cmdNettoyage", "cmdLisser", "txtCommentaire",
             "txtTitreCommentaire", "chkVoirCommentaires", "cmdDefinirBloc", "chkVoirBlocCPX", "chkAfficheSensSegments",
             "cmdInverserProfilsES"});
    return e;
}

// Not listed here, so left off: cmdSymetrie for both sides, cmdCouper, cmdCopier, cmdColler,
// cmdSauveProfil_3, cmdIntermediaireToSaumon, cmdIntermediaireToEmplanture, cmdInsererPoint,
// cmdSupprimer, cmdInverserSelection, cmdIntersection and cmdMesurerCPX.
std::vector<EtatControle> ControlesActiver(bool alignementChoisi, bool synchroChoisi, bool insertion) {
    std::vector<EtatControle> e;
    Ajouter(e, true, {"vscPointsE_0", "vscPointsS_0"});
    AjouterParCote(e, true,
                   {"txtCorde", "imgCorde", "imgHauteur", "chkAfficherProfil", "chkAfficherPoints", "txtDeplacer",
                    "cmdRAZSelection", "frmPoints", "cmdSauveProfil", "cmdSelectAll", "cmdSelectionAngle", "cmdUndoCPX",
                    "cmdFermerProfil", "txtEtirer"});
    Ajouter(e, true, {"cmdRenumeroter", "chkProfilIntermediaire", "txtEcartementIntermediaire", "cmdSauveProfil_2"});
    AjouterTableau(e, true, "optSelection", 5);
    Ajouter(e, true,
            {"chkSelectionPointsCordes", "pctProfils", "txtTourner", "chkFil", "chkAfficheSensSegments", "chkSurface",
             "hscOmega", "vscAlpha", "cmdRAZPerspective", "cmdVueDessus", "cmdVisu3DOpenGL", "cmdRAZVueCote",
             "cmdZoomAll", "lblZoom", "hscZoom"});
    AjouterTableau(e, true, "cmdFleche", 3);
    // The same two names AjouterParCote gave cmdDupliquer in ControlesDesactiver, written out
    // here.
    Ajouter(e, true, {"cmdDupliquer_0", "cmdDupliquer_1", "txtEcartementAiles"});
    AjouterTableau(e, true, "cmdSelectionAuto", 4);
    Ajouter(e, true, {"chkZoomSelection", "txtFleche"});
    AjouterTableau(e, true, "cmdDiedre", 5);
    Ajouter(e, true, {"txtDiedreMm", "txtDiedreDeg", "txtDecaler"});
    // A false flag leaves the control out, so it keeps the off state ControlesDesactiver gave it.
    if (alignementChoisi) Ajouter(e, true, {"cmdAligner"});
    if (synchroChoisi) Ajouter(e, true, {"cmdSynchroOptimale"});
    Ajouter(e, true, {"cmdNettoyage", "cmdLisser", "txtCommentaire", "txtTitreCommentaire", "chkVoirCommentaires"});
    // One call covers both cases: off while inserting, on otherwise.
    Ajouter(e, !insertion, {"cmdDefinirBloc", "chkVoirBlocCPX", "txtEcartementZ"});
    // Its box is the way out of the insertion.
    if (insertion) Ajouter(e, true, {"chkInsertionProfils"});
    Ajouter(e, true, {"cmdInverserProfilsES"});
    return e;
}

}  // namespace korvane
