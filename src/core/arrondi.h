#pragma once
// The rounding rules of the program, one helper each. Nobody rounds by hand.
//  - conversion to an integer (CInt, CLng, Round): half to even;
//  - Int: floor; Fix: truncation toward zero;
//  - formatted output: see format.h (half away from zero).

#include <cmath>
#include <cstdint>
#include <optional>

namespace korvane {

// Half to even, in the default floating-point rounding mode.
inline double ArrondiPair(double x) { return std::nearbyint(x); }

// 16-bit conversion; std::nullopt when the value does not fit (an overflow error).
std::optional<int16_t> CIntOpt(double x);
std::optional<int32_t> CLngOpt(double x);
// Checked conversions for values known to fit; out of range is clamped and asserted.
int16_t CInt(double x);
int32_t CLng(double x);
// VB's Round(x) with no decimals: half to even, as a double.
inline double Round(double x) { return std::nearbyint(x); }
// Round(x, n): half to even at n decimals, as the runtime does.
double Round(double x, int decimales);
inline double Int(double x) { return std::floor(x); }
inline double Fix(double x) { return std::trunc(x); }

}  // namespace korvane
