/*
 * Converts doubles to 16- and 32-bit integers and rounds to decimals, all through std::nearbyint,
 * so the current floating-point rounding mode decides ties; the Opt forms give std::nullopt on
 * overflow, and the plain forms assert and then clamp.
 */
#include "core/arrondi.h"

#include <cassert>
#include <limits>

namespace korvane {

std::optional<int16_t> CIntOpt(double x) {
    const double r = std::nearbyint(x);
    // The range test is negated so that NaN, which fails every comparison, also gives
    // std::nullopt; 2.5 rounds to 2 and 40000.0 fails.
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> CLngOpt(double x) {
    const double r = std::nearbyint(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(r);
}

int16_t CInt(double x) {
    auto v = CIntOpt(x);
    assert(v && "CInt overflow");
    if (v) return *v;
    // Reached only when assertions are compiled out; NaN is not below zero, so it takes the
    // maximum.
    return x < 0 ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int16_t>::max();
}

int32_t CLng(double x) {
    auto v = CLngOpt(x);
    assert(v && "CLng overflow");
    if (v) return *v;
    return x < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

double Round(double x, int decimales) {
    // A zero or negative count rounds to a whole number, not to tens. Example: Round(0.125, 2)
    // scales to 12.5, which nearbyint takes to 12, giving 0.12.
    if (decimales <= 0) return std::nearbyint(x);
    const double p = std::pow(10.0, decimales);
    return std::nearbyint(x * p) / p;
}

}  // namespace korvane
