/*
 * Runs the point-editing tools of the design window on ConceptionCourante: symmetry and inversion
 * of the selection, deletion, midpoint insertion, measuring, intersection, and the stretch,
 * rotate, move and offset boxes. Handlers take MemoPourUndo snapshots around their change and
 * refresh the window through the InterfaceFenetreEditionCPX they are given, with
 * TerminerAvecNombres when point counts may change and TerminerSansNombres when only positions do.
 * Box handlers first read the text with LireBoiteCPX, then pass the change to AppliqueeSiTenue and
 * stop when it returns false.
 */
#include "design4x/commandes_outils_cpx.h"

#include <exception>
#include <optional>

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "design4x/decalage_cpx.h"
#include "design4x/etat.h"
#include "design4x/intersection_cpx.h"
#include "design4x/selection_cpx.h"
#include "design4x/transformations_cpx.h"
#include "design4x/undo_cpx.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// The same number picks both text and title; the icon defaults to critical.
void Message(int16_t n, int icone = vbCritical) { MsgBox(Messages[n], vbOKOnly + icone, Titres[n]); }

// "100.0" and "0.0", the neutral values written back into the boxes.
std::string Neutre(double v) { return VirguleEnPoint(Format(v, "#####0.0##")); }

// A command that meets no selected point on either side runs on the whole
// profiles: select all, the command itself, clear, each with its snapshots.
template <typename Commande>
bool SurProfilsEntiers(InterfaceFenetreEditionCPX& f, Commande commande) {
    // False, so the caller carries on, when some point is selected; true means the command already
    // ran and the caller must return.
    if (!AucunPointSelectionne(ConceptionCourante)) return false;
    // The repeated command now finds a selection and takes the normal path; selecting and clearing
    // run with their own snapshots.
    cmdSelectAll_Click(f, 0);
    cmdSelectAll_Click(f, 1);
    // (Profiles without points stay without selection: no second round.)
    if (!AucunPointSelectionne(ConceptionCourante)) commande();
    cmdRAZSelection_Click(f, 0);
    cmdRAZSelection_Click(f, 1);
    return true;
}

// The end of the commands that move points without changing their counts.
void TerminerSansNombres(InterfaceFenetreEditionCPX& f) {
    f.ActualiserAffichageCPX();
    f.ActualiserAffichage();
    MemoPourUndo(f);
}

}  // namespace

// Also recomputes the perspective and sizes the scroll bars to the new counts before the closing
// snapshot.
void TerminerAvecNombres(InterfaceFenetreEditionCPX& f) {
    f.ActualiserAffichageCPX();
    f.CalculerCoordonneesPerspectiveCPX(false);
    f.InitialiserScrollbarsSuivantNbPoints();
    MemoPourUndo(f);
}

void ControlerNombresEgaux(InterfaceFenetreEditionCPX& f) {
    if (ConceptionCourante.NombrePointsE == ConceptionCourante.NombrePointsS) return;
    // Unequal counts disable the wire and surface boxes and selection kind 3; equal counts leave
    // them as they are, since nothing re-enables them here.
    f.ActiverControle("chkFil", 0, false);
    f.ActiverControle("chkSurface", 0, false);
    f.ActiverControle("optSelection", 3, false);
}

void cmdSymetrie_Click(InterfaceFenetreEditionCPX& f, int16_t index) {
    if (index != 0 && index != 1) return;
    if (SurProfilsEntiers(f, [&] { cmdSymetrie_Click(f, index); })) return;
    MemoPourUndo(f);
    SymetrieSelection(ConceptionCourante, index);
    f.ActualiserAffichageCPX();
    f.CalculerCoordonneesPerspectiveCPX(false);
    f.AfficheCompteurs();
    MemoPourUndo(f);
}

void cmdInverserSelection_Click(InterfaceFenetreEditionCPX& f) {
    if (SurProfilsEntiers(f, [&] { cmdInverserSelection_Click(f); })) return;
    MemoPourUndo(f);
    InverserSelection(ConceptionCourante);
    f.ActualiserAffichageCPX();
    f.CalculerCoordonneesPerspectiveCPX(false);
    f.AfficheCompteurs();
    MemoPourUndo(f);
}

void cmdSupprimer_Click(InterfaceFenetreEditionCPX& f) {
    // When deletion is refused, message 13 is shown and nothing is changed or snapshotted.
    if (!SuppressionPossible(ConceptionCourante)) {
        Message(13);
        return;
    }
    SupprimerSelection(ConceptionCourante);
    TerminerAvecNombres(f);
}

void cmdInsererPoint_Click(InterfaceFenetreEditionCPX& f) {
    MemoPourUndo(f);
    InsererPointsMilieux(ConceptionCourante);
    // Screen arrays are resized to the new counts, keeping existing entries, before the
    // perspective is recomputed into them.
    EcranE.ReDimPreserve(ConceptionCourante.NombrePointsE);
    EcranS.ReDimPreserve(ConceptionCourante.NombrePointsS);
    ControlerNombresEgaux(f);
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    f.CalculerCoordonneesPerspectiveCPX(false);
    f.InitialiserScrollbarsSuivantNbPoints();
    MemoPourUndo(f);
}

void cmdMesurerCPX_Click(InterfaceFenetreEditionCPX& f) {
    // Cleared first, then set to the measurement of the selection kind in MasqueSelection.
    f.DefinirTexteBoite("lblStatusBarCPX", 0, "");
    f.DefinirTexteBoite("lblStatusBarCPX", 0, TexteMesureSelection(ConceptionCourante, MasqueSelection));
}

void cmdIntersection_Click(InterfaceFenetreEditionCPX& f) {
    MemoPourUndo(f);
    try {
        IntersectionCPX(ConceptionCourante,
                        [](int16_t m) { Message(m, m == 21 || m == 24 ? vbInformation : vbCritical); });
    } catch (const std::exception&) {
        // Insertions made until then stay; no refresh, no second snapshot.
        Message(88);
        return;
    }
    ControlerNombresEgaux(f);
    TerminerAvecNombres(f);
}

void txtEtirer_KeyUp(InterfaceFenetreEditionCPX& f, int16_t index, const std::string& texte) {
    if (index != 0 && index != 1) return;
    const std::optional<float> p = LireBoiteCPX(f, "txtEtirer", index, texte);
    if (!p) return;
    if (!AppliqueeSiTenue(f, "txtEtirer", index, [&](TypeConception4X& c) { EtirerSelection(c, index, *p); })) return;
    MemoPourUndo(f);
    // With no point selected nothing is stretched, yet the snapshot and refresh still run; both
    // boxes go back to 100 only when the stretch happens.
    if (!AucunPointSelectionne(ConceptionCourante)) {
        f.DefinirTexteBoite("txtEtirer", 0, Neutre(100));
        f.DefinirTexteBoite("txtEtirer", 1, Neutre(100));
        EtirerSelection(ConceptionCourante, index, *p);
    }
    TerminerSansNombres(f);
}

void txtTourner_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte) {
    const std::optional<float> a = LireBoiteCPX(f, "txtTourner", 0, texte);
    if (!a) return;
    if (!AppliqueeSiTenue(f, "txtTourner", 0, [&](TypeConception4X& c) { TournerSelection(c, *a); })) return;
    MemoPourUndo(f);
    if (!AucunPointSelectionne(ConceptionCourante)) {
        f.DefinirTexteBoite("txtTourner", 0, Neutre(0));
        TournerSelection(ConceptionCourante, *a);
    }
    TerminerSansNombres(f);
}

void txtDeplacer_KeyUp(InterfaceFenetreEditionCPX& f, int16_t index, const std::string& texte) {
    if (index != 0 && index != 1) return;
    const std::optional<float> d = LireBoiteCPX(f, "txtDeplacer", index, texte);
    if (!d) return;
    if (!AppliqueeSiTenue(f, "txtDeplacer", index, [&](TypeConception4X& c) { DeplacerSelection(c, index, *d); }))
        return;
    // Unlike stretch and rotate, moving neither checks the selection nor snapshots first; the only
    // snapshot is the one in TerminerSansNombres.
    f.DefinirTexteBoite("txtDeplacer", index, Neutre(0));
    DeplacerSelection(ConceptionCourante, index, *d);
    TerminerSansNombres(f);
}

void txtDecaler_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte) {
    const std::optional<float> d = LireBoiteCPX(f, "txtDecaler", 0, texte);
    if (!d) return;
    // Its messages wait for the offset that the design holds.
    if (!AppliqueeSiTenue(f, "txtDecaler", 0, [&](TypeConception4X& c) { DecalerCPX(c, *d, [](int16_t) {}); }))
        return;
    // Reset before any point moves: leaving the box afterwards does nothing.
    f.DefinirTexteBoite("txtDecaler", 0, Neutre(0));
    // Here its messages are shown.
    DecalerCPX(ConceptionCourante, *d, [](int16_t m) { Message(m); });
    TerminerAvecNombres(f);
}

bool SortieOutilApplique(const std::string& boite, const std::string& texte) {
    // Leaving applies only when the value differs from the neutral value the box is reset to: 100
    // for stretch, 0 otherwise. Unreadable text reads as 0, so it applies for stretch only.
    const double v = LireNombreTolerant(texte).value_or(0);
    if (boite == "txtEtirer") return v != 100;
    if (boite == "txtTourner" || boite == "txtDeplacer" || boite == "txtDecaler") return v != 0;
    return false;
}

}  // namespace korvane
