/*
 * Builds the speed-code table lazily, once, as a function-local static, and hands out its rows by
 * frequency index.
 */
#include "machine/codes_vitesse.h"

#include <cassert>

#include "core/arrondi.h"

namespace korvane {

namespace {

std::array<LigneCodesVitesse, 6> ConstruireTable() {
    std::array<LigneCodesVitesse, 6> t{};  // row 0 unused
    for (int i = 1; i <= 5; ++i) {
        for (int j = 0; j <= 255; ++j) {
            const double fi = i, fj = j;
            // At j = 255, d is i x 10000, so T = 600 / i; at j = 0, d is 6000000 / 65535 (16711425
            // = 255 x 65535), so T = 65535.
            const double d = (fi * 10000 / 255) * fj + (255 - fj) * 6000000 / 16711425;
            t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = static_cast<float>(Round(6000000 / d));
        }
    }
    return t;
}

}  // namespace

const LigneCodesVitesse& TypeTableCodesVitesse::Ligne(int i) const {
    static const std::array<LigneCodesVitesse, 6> table = ConstruireTable();
    assert(i >= 1 && i <= 5);
    return table[static_cast<std::size_t>(i)];
}

}  // namespace korvane
