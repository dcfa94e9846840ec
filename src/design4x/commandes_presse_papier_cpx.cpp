/*
 * Runs the design window's clipboard, renumbering, wing duplication and profile closing buttons on
 * ConceptionCourante. Each changing command takes an undo snapshot with MemoPourUndo before
 * touching the design and hands the computation to the clipboard, wing and profile helpers. It
 * then rechecks the equal point counts and refreshes the display, bars and counters. Copy and cut
 * share the global CouperSelection flag: cut sets it, and copy always clears it after use, so it
 * never outlives one command.
 */
#include "design4x/commandes_presse_papier_cpx.h"

#include <optional>
#include <string>

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "design4x/ailes_cpx.h"
#include "design4x/commandes_outils_cpx.h"
#include "design4x/dimensions_profils_cpx.h"
#include "design4x/etat.h"
#include "design4x/presse_papier_cpx.h"
#include "design4x/selection_cpx.h"
#include "design4x/undo_cpx.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

// Copying leaves the points in place, so no snapshot is taken. Clearing the flag at once means a
// later plain copy deselects again.
void cmdCopier_Click(InterfaceFenetreEditionCPX& f) {
    CopierSelection(ConceptionCourante, PressePapierPointsCPX, CouperSelection);
    CouperSelection = false;
    f.AfficheCompteurs();
}

void cmdCouper_Click(InterfaceFenetreEditionCPX& f) {
    // Set before the copy so the copied points stay selected for cmdSupprimer to delete.
    CouperSelection = true;
    cmdCopier_Click(f);
    cmdSupprimer_Click(f);
}

void cmdColler_Click(InterfaceFenetreEditionCPX& f) {
    // The snapshot comes before the paste so undo returns to the unpasted profiles. The paste may
    // change point counts, hence the count check and TerminerAvecNombres.
    MemoPourUndo(f);
    CollerPressePapier(ConceptionCourante, PressePapierPointsCPX);
    ControlerNombresEgaux(f);
    TerminerAvecNombres(f);
}

void cmdRenumeroter_Click(InterfaceFenetreEditionCPX& f) {
    // The test uses the counts as last stored. Selecting all, renumbering once through the
    // recursive call and clearing leaves the whole profiles renumbered with no selection left.
    if (NbPointsSelectionnesE == 0 && NbPointsSelectionnesS == 0) {
        cmdSelectAll_Click(f, 0);
        cmdSelectAll_Click(f, 1);
        // (Profiles without points stay without selection: no second round.)
        if (NbPointsSelectionnesE != 0 || NbPointsSelectionnesS != 0) cmdRenumeroter_Click(f);
        cmdRAZSelection_Click(f, 0);
        cmdRAZSelection_Click(f, 1);
        return;
    }
    MemoPourUndo(f);
    TypeConception4X& c = ConceptionCourante;
    // Both closures decided before either side changes.
    const bool fermeE = ProfilFermePourRenumeroter(c.PointsE, c.NombrePointsE);
    const bool fermeS = ProfilFermePourRenumeroter(c.PointsS, c.NombrePointsS);
    // Each side starts from its counter's current point, IndexPointE or IndexPointS.
    RenumeroterCote(c, 0, IndexPointE, fermeE);
    RenumeroterCote(c, 1, IndexPointS, fermeS);
    ControlerNombresEgaux(f);
    TerminerAvecNombres(f);
}

void cmdDupliquer_Click(InterfaceFenetreEditionCPX& f, int16_t index) {
    // Only 0 (mirror) and 1 (reversed) are handled. An unreadable spacing also returns before any
    // snapshot.
    if (index != 0 && index != 1) return;
    const std::optional<float> valeur = LireBoiteCPX(f, "txtEcartementAiles", 0, f.TexteBoite("txtEcartementAiles"));
    if (!valeur) return;
    const auto copie = [&](TypeConception4X& c) {
        CalculerDimensionsProfilsCPX(c);
        index == 0 ? DupliquerAileMiroir(c, *valeur) : DupliquerAileInversee(c, *valeur);
    };
    // The copy is first tried through AppliqueeSiTenue; on false the command stops before any
    // snapshot or change made here.
    if (!AppliqueeSiTenue(f, "txtEcartementAiles", 0, copie)) return;
    MemoPourUndo(f);
    const float e = *valeur;
    // The box is rewritten with the value read, formatted with a point as decimal separator.
    f.DefinirTexteBoite("txtEcartementAiles", 0, VirguleEnPoint(Format(e, "#####0.0##")));
    TypeConception4X& c = ConceptionCourante;
    CalculerDimensionsProfilsCPX(c);
    if (index == 0) {
        DupliquerAileMiroir(c, e);
        ControlerNombresEgaux(f);
        TerminerAvecNombres(f);
        return;
    }
    DupliquerAileInversee(c, e);
    // The second wing hangs under the first: the dihedral shown is confirmed
    // against the stored one negated and the dimensions measured before the
    // copy (nothing is recomputed in between).
    c.DiedreMm = -c.DiedreMm;
    txtDiedreMm_KeyUp(f, f.TexteBoite("txtDiedreMm"));
    f.DefinirTexteBoite("txtDiedreMm", 0, VirguleEnPoint(Format(c.DiedreMm, "#####0.0##")));
    f.ActualiserAffichageCPX();
    f.CalculerCoordonneesPerspectiveCPX(true);
    f.InitialiserScrollbarsSuivantNbPoints();
    // This closing snapshot records the second wing together with the negated dihedral. Index 0
    // gets its snapshot from TerminerAvecNombres instead.
    MemoPourUndo(f);
}

void cmdFermerProfil_Click(InterfaceFenetreEditionCPX& f, int16_t index) {
    if (index == 0 || index == 1) {
        // Closing a profile that is already closed is refused with message 33 for the root or 34
        // for the tip, and no snapshot is taken first.
        if (ProfilFerme(ConceptionCourante, index)) {
            const int16_t n = index == 0 ? 33 : 34;
            MsgBox(Messages[n], vbOKOnly + vbCritical, Titres[n]);
        } else {
            MemoPourUndo(f);
            FermerProfil(ConceptionCourante, index);
        }
    }
    // The refresh and the final snapshot run for any index, even a refused or out-of-range one.
    ControlerNombresEgaux(f);
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    f.InitialiserScrollbarsSuivantNbPoints();
    f.ActualiserAffichage();
    MemoPourUndo(f);
}

}  // namespace korvane
