#pragma once
// The two sample files written into a new shape library: a circle drawing and
// a text file of two named contours (a 100 x 50 rectangle and a 50 x 50 square).

#include <string>

namespace korvane {

// Each creates or replaces the file (atomically) and returns false, with the
// system's error, when it cannot be written.
struct ErreurFichier;
bool CreerFichierDXFCercle(const std::string& chemin, ErreurFichier* erreur = nullptr);
bool CreerFichierTXTRectangleCarre(const std::string& chemin, ErreurFichier* erreur = nullptr);

}  // namespace korvane
