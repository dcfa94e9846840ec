#pragma once
// What every fuzz target shares: the silent dialogs, a work folder for the
// files the readers take by path, and the reset of the shared state between
// two inputs, so that each input meets the program as it starts.

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvane::fuzz {

// Writes the input into the work folder under nom and returns its path.
std::string Ecrire(const uint8_t* donnees, std::size_t taille, const std::string& nom);

// Puts the shared state back as it was at start-up, the main INI being an
// empty file of the work folder, and installs the silent dialogs.
void Reinitialiser();

// The path of the main INI in the work folder.
std::string CheminIniDeTravail();

}  // namespace korvane::fuzz
