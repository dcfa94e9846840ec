#pragma once
// Small helpers of the software board's tests: raw commands and move records.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/board/board.h"

namespace korvane::test {

inline TamponQTR5X Commande(uint8_t lettre, uint8_t a = 0, uint8_t b = 0) {
    TamponQTR5X t{};
    t[1] = lettre;
    t[2] = a;
    t[3] = b;
    return t;
}

// Sends and expects success; returns the reply.
inline TamponQTR5X Envoyer(TamponQTR5X t) {
    int32_t zero = 0;
    EXPECT_EQ(QTR5X_Send(t, zero), 1);
    return t;
}
inline TamponQTR5X Envoyer(uint8_t lettre, uint8_t a = 0, uint8_t b = 0) { return Envoyer(Commande(lettre, a, b)); }

using Record = std::array<uint8_t, 31>;

inline void EcrireU32(uint8_t* o, uint32_t v) {
    for (int k = 0; k < 4; ++k) o[k] = uint8_t(v >> (8 * k));
}
inline uint32_t LireU32(const uint8_t* o) {
    return uint32_t(o[0]) | uint32_t(o[1]) << 8 | uint32_t(o[2]) << 16 | uint32_t(o[3]) << 24;
}

// A move of steps per axis (X1, Y1, X2, Y2, signed) over ticks, without ramp.
inline Record Mouvement(uint32_t ticks, std::array<int32_t, 4> pas, uint8_t drapeauxEnPlus = 0) {
    Record r{};
    uint8_t d = drapeauxEnPlus;
    for (int a = 0; a < 4; ++a) {
        if (pas[a] >= 0) d |= uint8_t(1 << a);
        EcrireU32(&r[5 + 4 * a], uint32_t(2 * (pas[a] < 0 ? -pas[a] : pas[a])));
    }
    r[0] = d;
    EcrireU32(&r[1], ticks);
    return r;
}

inline Record DernierRecord() {
    Record r{};
    r[0] = 0x80;
    return r;
}

inline TamponQTR5X EnvoyerRecord(const Record& r) {
    TamponQTR5X t{};
    t[1] = 'D';
    for (int k = 0; k < 31; ++k) t[2 + k] = r[k];
    return Envoyer(t);
}

inline uint32_t NumeroRecord(const TamponQTR5X& r) { return r[4] | r[5] << 8 | r[6] << 16; }
inline uint32_t Compteur(const TamponQTR5X& r) { return LireU32(&r[13]); }

}  // namespace korvane::test
