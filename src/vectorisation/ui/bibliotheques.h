#pragma once
// The library tree a save or an export of the vectorisation window refreshes:
// the 2D window's when the program is in its 2D part (OngletActif "KV2D"),
// else the 4-axis design window's, reached through an accessor that the
// program installs (a test installs a stand-in).

#include <functional>
#include <string>

namespace korvane {

class FenetreBibliotheque;

using AccesFenetreBibliotheque = std::function<FenetreBibliotheque*()>;

// Installs the accessor of the design window's library (an empty function:
// none). Returns the previous one.
AccesFenetreBibliotheque InstallerBibliothequeConception(AccesFenetreBibliotheque acces);

// The window whose tree the active part shows, nullptr when it is not loaded.
FenetreBibliotheque* BibliothequeActive();

// Refills that tree and selects the file's node without opening it.
void ChoisirDansBibliothequeActive(const std::string& chemin);

}  // namespace korvane
