#pragma once
// Each exchange with the board, with the time of the board's clock it was
// made at: what a test of how soon the program acts reads.

#include <cstdint>
#include <vector>

#include "platform/board/board.h"
#include "platform/board/horloge.h"

namespace korvane::test {

class CarteHorodatee : public Board {
public:
    CarteHorodatee(Board& b, Horloge& h) : b_(b), h_(h) { precedente_ = InstallerBoard(this); }
    ~CarteHorodatee() override { InstallerBoard(precedente_); }
    CarteHorodatee(const CarteHorodatee&) = delete;
    CarteHorodatee& operator=(const CarteHorodatee&) = delete;
    int32_t Dll_Version() override { return b_.Dll_Version(); }
    int32_t IsConnected() override { return b_.IsConnected(); }
    int32_t Send(TamponQTR5X& t, int32_t& z) override {
        const TamponQTR5X envoye = t;
        const int32_t r = b_.Send(t, z);
        echanges.push_back({envoye, t, h_.MaintenantNs()});
        return r;
    }

    struct Echange {
        TamponQTR5X envoye, reponse;
        int64_t instantNs;  // once answered
    };
    // The first exchange of this command (letter and first byte) from the instant on.
    const Echange* Premier(uint8_t lettre, uint8_t octet1, int64_t depuisNs = 0) const {
        for (const Echange& e : echanges)
            if (e.envoye[1] == lettre && e.envoye[2] == octet1 && e.instantNs >= depuisNs) return &e;
        return nullptr;
    }
    std::vector<Echange> echanges;

private:
    Board& b_;
    Horloge& h_;
    Board* precedente_;
};

}  // namespace korvane::test
