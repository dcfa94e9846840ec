#pragma once
// Sine and cosine by whole degree for the perspective views of the 4-axis
// windows: entry a holds the value at (a - 180) degrees, a = 0..360. The Omega
// pair serves the horizontal view angle, the Alpha pair the vertical one; the
// two pairs hold the same values.

#include <array>

namespace korvane {

using TableTrigo = std::array<double, 361>;

extern TableTrigo TableSinOmega;
extern TableTrigo TableSinAlpha;
extern TableTrigo TableCosOmega;
extern TableTrigo TableCosAlpha;

// Fills the four tables. The angle is converted with the 15-digit value
// 3.14159265358979, not the full pi: sin at entries 0 and 360 is about
// -3.2e-15 and 3.2e-15, as the views have always drawn with.
void CalculerTablesTrigo();

}  // namespace korvane
