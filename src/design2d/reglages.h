#pragma once
// Software settings the 2D window reads: the interface mode, the largest kerf
// offered, the block's inner margins and the library folder. The start-up
// reads them from [Parametres] of the main INI file and the settings window
// changes them.

#include <cstdint>
#include <string>

namespace korvane {

// "Expert" (exactly) gives the expert layout; any other value the normal one.
extern std::string ModeNormalExpert;
// Largest kerf offered by the kerf sliders, mm.
extern int16_t SaigneeMaxiSoft;
// Inner margin kept on each side of the 2D block when the project is scaled to it, mm.
extern float MargesInterieuresBlocX;
extern float MargesInterieuresBlocY;
// The shape library folder (with its final separator).
extern std::string DossierBibliotheque;

}  // namespace korvane
