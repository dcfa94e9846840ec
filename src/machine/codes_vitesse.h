#pragma once
// The speed-code table: for each interpolator frequency i x 10 kHz (i = 1..5)
// and each ramp code j (0..255), the divider T(i, j) of the board's 6 MHz clock
// that gives the interpolation tick rate at that code. T(i, 255) = 600 / i is
// the full rate, T(i, 0) = 65535 the slowest; the values fall as j grows.

#include <array>

namespace korvane {

// One row of the table: the dividers of codes 0..255 for one frequency.
using LigneCodesVitesse = std::array<float, 256>;

class TypeTableCodesVitesse {
public:
    // T(i, j) for i = 1..5 and j = 0..255.
    float operator()(int i, int j) const { return Ligne(i)[static_cast<std::size_t>(j)]; }
    // Row i (1..5). The whole table is built once, on first use.
    const LigneCodesVitesse& Ligne(int i) const;
};

// The table, read by every move-record computation.
inline constexpr TypeTableCodesVitesse TableCodesVitesse{};

}  // namespace korvane
