#include "design4x/edition_nettoyage_cpx.h"

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/fenetres_conception.h"
#include "core/simplification.h"
#include "design4x/commandes_cpx.h"
#include "design4x/etat.h"
#include "design4x/nettoyage_cpx.h"
#include "design4x/synchro_cpx.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

void MemoPourUndo() { CommandesEdition().MemoPourUndo(); }

}  // namespace

void cmdNettoyage_Click() {
    TypeConception4X& c = ConceptionCourante;
    MemoPourUndo();
    CalculerDimensionsProfilsCPX(c);
    if (c.NombrePointsE == c.NombrePointsS) {
        if (MsgBox(Messages[26], vbYesNo + vbQuestion, Titres[26]) == vbYes) SimplifierProfilsCPX(c);
        else NettoyageTotal(c);
    } else {
        NettoyageTotal(c);
    }
    c.PointsE.ReDimPreserve(c.NombrePointsE);
    c.PointsS.ReDimPreserve(c.NombrePointsS);

    CalculerDimensionsProfilsCPX(c);
    InterfaceFenetreCPX& f = FenetreCPX();
    f.InitialiserScrollbarsSuivantNbPoints();
    f.CalculerCoordonneesPerspectiveCPX(true);
    RafraichirFenetreCPX();
    MemoPourUndo();
}

void cmdLisser_Click() {
    TypeConception4X& c = ConceptionCourante;
    MemoPourUndo();
    LisserConception(c);
    EcranE.ReDimPreserve(c.NombrePointsE);
    EcranS.ReDimPreserve(c.NombrePointsS);

    InterfaceFenetreCPX& f = FenetreCPX();
    if (c.NombrePointsE != c.NombrePointsS) {
        f.DefinirActif(ControleCPX::chkFil, 0, false);
        f.DefinirActif(ControleCPX::chkSurface, 0, false);
    }
    CalculerDimensionsProfilsCPX(c);
    f.CalculerCoordonneesPerspectiveCPX(false);
    f.InitialiserScrollbarsSuivantNbPoints();
    MemoPourUndo();
}

void cmdSynchroOptimale_Click() {
    TypeConception4X& c = ConceptionCourante;
    const bool nettoyer = MsgBox(Messages[91], vbYesNo + vbQuestion, Titres[91]) == vbYes;
    InterfaceFenetreCPX& f = FenetreCPX();
    f.DefinirValeur(ControleCPX::optSelection, 2, 1);

    ResultatSynchroCPX r = SynchroniserProfils(c.PointsE, c.NombrePointsE, c.PointsS, c.NombrePointsS);
    if (r.erreur != 0) {
        MsgBox(Messages[r.erreur], vbCritical, Titres[r.erreur]);
        return;
    }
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
    f.ActualiserAffichageCPX();
    f.CalculerCoordonneesPerspectiveCPX(false);
    f.InitialiserScrollbarsSuivantNbPoints();
    MemoPourUndo();
    if (f.Actif(ControleCPX::chkSurface) && f.Actif(ControleCPX::chkFil)) {
        f.DefinirValeur(ControleCPX::chkSurface, 0, 1);
        f.DefinirValeur(ControleCPX::chkFil, 0, 1);
    }
    MsgBox(Messages[30], vbInformation, Titres[30]);
}

}  // namespace korvane
