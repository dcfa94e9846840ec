#pragma once
// The few exchanges with the board that the 4-axis runs share: a poll without
// a report of its own, a hand-over command that must get through, the end of
// a link that no longer answers, and the mark of a run in progress.

#include <cstdint>

#include "cut4x/etat.h"
#include "machine/carte_tenue.h"
#include "machine/lien_qtr5x.h"

namespace korvane {

// One exchange without a report of its own: the polls report once, at the bound.
inline int32_t EchangerSansRapportD4X(uint8_t lettre, uint8_t octet1, uint8_t octet2) {
    RAZBufferQTR5X();
    BufferQTR5X[1] = lettre;
    BufferQTR5X[2] = octet1;
    BufferQTR5X[3] = octet2;
    return EnvoyerBufferQTR5X();
}

// A command that must reach the board for a stream to be handed over; a
// failure is reported by EnvoiBytes.
inline bool TransmettreD4X(uint8_t lettre, uint8_t octet1, uint8_t octet2) {
    EnvoiBytes(lettre, octet1, octet2);
    return ResultatQTR5X == QTR5X_OK;
}

// The board no longer answers: the wire stops and its heat goes off where the
// link still allows it, then the failure is said once.
inline void AbandonnerLienD4X(int32_t code, const char* procedure) {
    ArreterEtCouperChauffeQTR5X();
    ResultatQTR5X = code;
    RapportErreurQTR5X(code, procedure);
}

// Marks a cut or a cleaning in progress (DecoupeD4XEnCours) for the whole
// handler, whatever way it leaves; the board and the design are the run's
// meanwhile (TenirCarte).
class RunD4XEnCours {
public:
    explicit RunD4XEnCours(EtapeDecoupeD4X etape)
        : tenue_(etape == EtapeDecoupeD4X::Nettoyage ? TenueCarte::Nettoyage : TenueCarte::Decoupe) {
        DecoupeD4XEnCours = true;
        EtapeRunD4X = etape;
    }
    ~RunD4XEnCours() {
        DecoupeD4XEnCours = false;
        EtapeRunD4X = EtapeDecoupeD4X::Repos;
        LotEnCoursD4X = 0;
    }
    RunD4XEnCours(const RunD4XEnCours&) = delete;
    RunD4XEnCours& operator=(const RunD4XEnCours&) = delete;

private:
    TenirCarte tenue_;
};

}  // namespace korvane
