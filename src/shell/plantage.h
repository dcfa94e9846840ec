#pragma once
// The crash handler: an unexpected error in a 4-axis computation or a design
// window handler that cannot go on safely. It says what failed, offers to save
// the current 4-axis design as a rescue project in the library folder, and
// ends the program (through TerminerProgramme) without asking anything else.

#include <cstdint>
#include <exception>
#include <string>

namespace korvane {

// Name of the rescue project in DossierBibliotheque.
inline constexpr const char* NomFichierSecours = "Rescue_Korvane.kvx";

// The message, lines joined by LF.
std::string MessagePlantage(int32_t numero, const std::string& description, const std::string& procedure);

// Yes writes the rescue project (OngletActif becomes "C4X" first; the file is
// replaced whole or not at all, and a failure is said, naming the file): the
// real design, a mode's temporary one set aside meanwhile (the design window's
// MettreModeTemporaireDeCote); then, Yes or No, the program ends.
void GererPlantage(int32_t numero, const std::string& description, const std::string& procedure);

// The number the report gives an exception: 6 for an overflow, 7 for memory,
// 9 for an index out of range, 0 for any other.
int32_t NumeroErreur(const std::exception& e);

}  // namespace korvane
