/*
 * Three commands rewrite the root (E) and tip (S) point arrays of ConceptionCourante. Afterwards
 * they bring what depends on the point counts back in line: dimensions, screen arrays, scrollbars,
 * perspective and counters. Clean-up and smoothing bracket their work with two undo snapshots.
 * Synchronisation takes no snapshot itself and refreshes through TerminerAvecNombres.
 */
#include "design4x/edition_nettoyage_cpx.h"

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/simplification.h"
#include "design4x/commandes_outils_cpx.h"
#include "design4x/etat.h"
#include "design4x/nettoyage_cpx.h"
#include "design4x/synchro_cpx.h"
#include "design4x/undo_cpx.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

void cmdNettoyage_Click(InterfaceFenetreEditionCPX& f) {
    TypeConception4X& c = ConceptionCourante;
    MemoPourUndo(f);
    // Dimensions are computed first, so the counts compared just below are current.
    CalculerDimensionsProfilsCPX(c);
    if (c.NombrePointsE == c.NombrePointsS) {
        if (MsgBox(Messages[26], vbYesNo + vbQuestion, Titres[26]) == vbYes) SimplifierProfilsCPX(c);
        else NettoyageTotal(c);
    } else {
        NettoyageTotal(c);
    }
    // ReDimPreserve to the new counts keeps points 1..n and drops whatever the clean-up left
    // beyond them.
    c.PointsE.ReDimPreserve(c.NombrePointsE);
    c.PointsS.ReDimPreserve(c.NombrePointsS);

    CalculerDimensionsProfilsCPX(c);
    f.InitialiserScrollbarsSuivantNbPoints();
    f.CalculerCoordonneesPerspectiveCPX(true);
    f.AfficheCompteurs();
    MemoPourUndo(f);
}

void cmdLisser_Click(InterfaceFenetreEditionCPX& f) {
    TypeConception4X& c = ConceptionCourante;
    MemoPourUndo(f);
    LisserConception(c);
    // The screen arrays follow the new counts, because the view indexes them by point number.
    EcranE.ReDimPreserve(c.NombrePointsE);
    EcranS.ReDimPreserve(c.NombrePointsS);

    // When the counts differ, the two switches are disabled. Equal counts leave their Enabled
    // state as it was.
    if (c.NombrePointsE != c.NombrePointsS) {
        f.DefinirActif(ControleCPX::chkFil, 0, false);
        f.DefinirActif(ControleCPX::chkSurface, 0, false);
    }
    CalculerDimensionsProfilsCPX(c);
    f.CalculerCoordonneesPerspectiveCPX(false);
    f.InitialiserScrollbarsSuivantNbPoints();
    MemoPourUndo(f);
}

void cmdSynchroOptimale_Click(InterfaceFenetreEditionCPX& f) {
    TypeConception4X& c = ConceptionCourante;
    // The question is asked before anything changes. On a synchronisation error the answer is
    // discarded, but optSelection(2) stays ticked.
    const bool nettoyer = MsgBox(Messages[91], vbYesNo + vbQuestion, Titres[91]) == vbYes;
    f.DefinirValeur(ControleCPX::optSelection, 2, 1);

    ResultatSynchroCPX r = SynchroniserProfils(c.PointsE, c.NombrePointsE, c.PointsS, c.NombrePointsS);
    if (r.erreur != 0) {
        MsgBox(Messages[r.erreur], vbCritical, Titres[r.erreur]);
        return;
    }
    // Both counts take the length of the root result; the tip result is used with that same count.
    c.NombrePointsE = c.NombrePointsS = r.PointsE.Count();
    c.PointsE = std::move(r.PointsE);
    c.PointsS = std::move(r.PointsS);
    CalculerDimensionsProfilsCPX(c);
    if (nettoyer) {
        SimplifierProfilsCPX(c);
        CalculerDimensionsProfilsCPX(c);
    }
    EcranE.ReDimPreserve(c.NombrePointsE);
    EcranS.ReDimPreserve(c.NombrePointsS);
    TerminerAvecNombres(f);
    // They are ticked only when both are enabled; if either is disabled, both are left as they
    // are.
    if (f.Actif(ControleCPX::chkSurface) && f.Actif(ControleCPX::chkFil)) {
        f.DefinirValeur(ControleCPX::chkSurface, 0, 1);
        f.DefinirValeur(ControleCPX::chkFil, 0, 1);
    }
    MsgBox(Messages[30], vbInformation, Titres[30]);
}

}  // namespace korvane
