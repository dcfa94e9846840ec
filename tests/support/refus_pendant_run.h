#pragma once
// What the tests of a refusal said during a run share: the refusal's box left
// up a while, and the board watched meanwhile.
//
// A box that waits for its answer (MsgBox) holds the code that showed it
// until the user closes it; with the scripted dialogs, the time the user
// leaves such a box up passes on the board's clock inside the call (surBoite),
// as it does on the wall clock in the program. A box that does not wait holds
// nobody: it is simply up during that time while the run goes on.

#include <cstdint>
#include <memory>
#include <string>

#include "messages/messages.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ui/dialogues.h"

namespace korvane::test {

// How long the user leaves the refusal up.
inline constexpr int64_t kRefusAfficheNs = 60'000'000'000;

// A waiting refusal box is held that long by the user.
inline void RefusLaisseAffiche(DialoguesScriptes& d, HorlogeVirtuelle& horloge) {
    d.surBoite = [&horloge](const DialoguesScriptes::Boite& b) {
        if (b.prompt == TexteAjoute("d2d_fermeture_en_cours")) horloge.Avancer(kRefusAfficheNs);
    };
}

// Samples the board every 50 ms of its clock from an instant on, over the
// time the refusal stays up: the samples that found the stream running with
// nothing in the board's queue (the wire about to stand still, or standing),
// while it runs a record before the last one sent (numbered avant; the last
// record of a stream runs with an empty queue).
// The samples keep their counts alive: one left when the object goes harms nothing.
class SondeFileCarte {
public:
    static constexpr int64_t kPasNs = 50'000'000;

    void Programmer(CarteLogicielle& carte, int64_t debutNs, int64_t dureeNs = kRefusAfficheNs,
                    uint32_t avant = UINT32_MAX) {
        for (int64_t t = debutNs; t <= debutNs + dureeNs; t += kPasNs) {
            ++prevus_;
            carte.Programmer(t, [c = compte_, avant](CarteLogicielle& carte) {
                ++c->pris;
                if (carte.EnMarche() && carte.EnregistrementsEnAttente() == 0 && carte.NumeroEnregistrement() < avant)
                    ++c->vides;
            });
        }
    }

    int prevus() const { return prevus_; }
    int pris() const { return compte_->pris; }
    int vides() const { return compte_->vides; }

private:
    struct Compte {
        int pris = 0;
        int vides = 0;
    };
    std::shared_ptr<Compte> compte_ = std::make_shared<Compte>();
    int prevus_ = 0;
};

}  // namespace korvane::test
