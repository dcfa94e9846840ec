#include "machine/deplacement.h"

#include <optional>
#include <string>

#include "core/arrondi.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/mouvements.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/evenements.h"

namespace korvane {

bool DemandeStop = false;
bool DecoupeArretee = false;
bool ChauffeModifiee = false;
bool AnnulerPriseOrigine = false;

namespace {

// Status byte 8: 0x02 an origin switch is open, 0x04 an end-of-travel switch.
bool InterrupteurOuvert(uint8_t bit) {
    RAZBufferQTR5X();
    BufferQTR5X[1] = 'I';
    if (EnvoyerBufferQTR5X() != QTR5X_OK) return false;
    return (BufferQTR5X[8] & bit) != 0;
}

void RefuserProcedure(int entree) {
    MsgBox(MessagesEtTitres[1][entree], vbOKOnly, MessagesEtTitres[2][entree]);
}

}  // namespace

void SignalerMouvementImpossible(int16_t resultat) {
    const std::string code = std::to_string(resultat);
    const std::string texte =
        LangueAnglaise(Langue)
            ? "The requested move could not be computed (code " + code + "); it was not sent to the interpolator."
            : "Le mouvement demandé n'a pas pu être calculé (code " + code + ") ; il n'a pas été envoyé à "
              "l'interpolateur.";
    MsgBox(texte, vbOKOnly + vbExclamation, MessagesEtTitres[2][30]);
}

bool InterrupteurOrigineOuvert() { return InterrupteurOuvert(0x02); }

bool InterrupteurFinDeCourseOuvert() { return InterrupteurOuvert(0x04); }

int16_t VerifierInterrupteursAvantProcedure() {
    if (!MachineCourante.SwitchsActifs) return 1;
    EnvoiBytes('O', 0, 0);
    if (!(BufferQTR5X[2] & 0x02)) {
        RefuserProcedure(30);
        return -1;
    }
    if (InterrupteurFinDeCourseOuvert()) {
        RefuserProcedure(31);
        return -2;
    }
    if (InterrupteurOrigineOuvert()) {
        RefuserProcedure(32);
        return -3;
    }
    return 1;
}

bool DeplacerEtAttendre(float dX1, float dY1, float dX2, float dY2, float vitesse, int32_t& ticks) {
    const float vMax = MachineCourante.VmaxSansAccXY;
    const float vLim = vitesse <= vMax ? vitesse : vMax;
    DoEvents();
    // Nothing is sent from here on, and the callers read status byte 12 after
    // the call: the status the last move left must not read as this one's end.
    if (DemandeStop) {
        RAZBufferQTR5X();
        return false;
    }

    // A record that could not be computed is never sent: the board would take
    // its bytes for a move.
    TypeMouvement mouvement;
    const auto x1 = CLngOpt(dX1), y1 = CLngOpt(dY1), x2 = CLngOpt(dX2), y2 = CLngOpt(dY2);
    if (x1 && y1 && x2 && y2)
        CalculerMouvement(mouvement, vLim, vitesse, vLim, *x1, *y1, *x2, *y2);
    else
        mouvement.Resultat = ErreurMouvementCalcul;
    if (!MouvementValide(mouvement)) {
        RAZBufferQTR5X();
        SignalerMouvementImpossible(mouvement.Resultat);
        return false;
    }

    // A failed send while the move is handed over stops it there: without
    // 'B' 1, the closing record or 'B' 128 the board would never report an end,
    // and without the record it would report the end of a move that never ran.
    const auto echange = [](uint8_t lettre, uint8_t octet1, uint8_t octet2) {
        EnvoiBytes(lettre, octet1, octet2);
        return ResultatQTR5X == QTR5X_OK;
    };
    bool remis = echange('B', 0, 0) && echange('B', 1, 0);
    if (remis) {
        ticks = PreparerPaquetMouvement(mouvement);
        remis = EnvoyerBufferQTR5X() == QTR5X_OK;
        if (!remis) RapportErreurQTR5X(ResultatQTR5X, "DeplacerEtAttendre");
    }
    remis = remis && echange('D', 128, 0) && echange('B', 128, 0);
    if (!remis) {
        ArreterEtCouperChauffeQTR5X();
        return false;
    }
    const FinAttenteQTR5X fin = AttendreArretMouvement(
        [] {
            if (DemandeStop || AnnulerPriseOrigine) EnvoiBytes('S', 0, 0);
            return true;
        },
        "DeplacerEtAttendre");
    return fin == FinAttenteQTR5X::Arret;
}

}  // namespace korvane
