#pragma once
// The numbered texts of the program, in the language chosen at start-up.
// Messages[n] / Titres[n] for n = 1..255, MessagesEtTitres[1][n] (text) and
// [2][n] (title) for n = 1..64, Textes2D[n] for n = 1..42. Index 0 is unused.

#include <array>
#include <string>

namespace korvane {

extern std::array<std::string, 256> Messages;
extern std::array<std::string, 256> Titres;
extern std::array<std::array<std::string, 65>, 3> MessagesEtTitres;
extern std::array<std::string, 43> Textes2D;

// "Francais" or "English" (other stored values give French).
extern std::string Langue;

}  // namespace korvane
