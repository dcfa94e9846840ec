#include "machine/coupure_chauffe.h"

#include "machine/lien_qtr5x.h"
#include "machine/manuel.h"

namespace korvane {

void CoupureChauffeAffichee::AfficherCoupure() {
    if (CoupureChauffeManuelleDue()) {
        MontrerCoupure(true);
        if (FenetreVisible() && !MinuterieActive()) ActiverMinuterie(true);
        return;
    }
    if (MinuterieActive()) ActiverMinuterie(false);
    if (ChauffeAllumee()) return;
    MontrerCoupure(false);
}

void CoupureChauffeAffichee::OffDeNouveau() {
    // The heat is off by the board's word: nothing to send. Still owed, the
    // stop is offered again, for safety.
    if (!CoupureChauffeManuelleDue() || MouvementManuelEnCours()) return;
    const int32_t code = RenvoyerCoupureChauffeManuelle();
    if (code != QTR5X_OK) RapportErreurQTR5X(code, "EnvoiBytes");
    AfficherCoupure();
}

void CoupureChauffeAffichee::TourMinuterie() {
    // A hand move offers the stop itself before its first command.
    if (MouvementManuelEnCours()) return;
    if (CoupureChauffeManuelleDue()) RenvoyerCoupureChauffeManuelle(true);
    AfficherCoupure();
}

void CoupureChauffeAffichee::FenetreMontree() {
    if (CoupureChauffeManuelleDue()) AfficherCoupure();
}

void CoupureChauffeAffichee::FenetreCachee() {
    if (MinuterieActive()) ActiverMinuterie(false);
}

}  // namespace korvane
