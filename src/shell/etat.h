#pragma once
// Shared state of the application shell: the program's folders and the
// software settings read at start-up. Tests reset it with ReinitialiserEtatShell.

#include <cstdint>
#include <string>

namespace korvane {

// The documents root (final "/"), and the folders of the program below it:
// DossierKorvane = root + "Korvane", then "/Bibliotheque", "/Datas", "/Plugins".
extern std::string DossierRacine;
extern std::string DossierKorvane;
extern std::string DossierBibliotheque;
extern std::string DossierDatas;
extern std::string DossierPlugins;

// "Normal" or "Expert": the 2D cut's speed and kerf come from the machine
// table (Normal) or from the material sliders (Expert).
extern std::string ModeNormalExpert;
// Upper end of the kerf sliders, mm.
extern int16_t SaigneeMaxiSoft;

// Set while the 4-axis container is being closed to go back to the mode
// chooser: its close asks nothing and does not end the program.
extern bool RetourVers2D;
// The cutting window must apply optCoteD4X again (it was set back to
// "Original" when the cutting tab was left).
extern bool CoteD4XARegler;

void ReinitialiserEtatShell();

}  // namespace korvane
