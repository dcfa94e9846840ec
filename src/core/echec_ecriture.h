#pragma once
// What a failed save tells the user beside its own message: the path, and the
// reason the system gave, in the user's language.

#include <string>

#include "platform/text/texte.h"

namespace korvane {

// The system's reason for a failed write: permission denied, disk full,
// read-only file system...; the system's own text for the rarer ones.
std::string RaisonEchecEcriture(const ErreurFichier& erreur);

// The reason of the last write of the atomic save when it failed on that path;
// empty otherwise.
std::string RaisonEchecEcriture(const std::string& chemin);

// The line a failed save adds to its message: CR LF, the path, then the reason
// in parentheses when the last write of the atomic save failed on that path
// (a failure found before any write, such as a drawing the tools library
// refuses, gives the path alone).
std::string LigneEchecEcriture(const std::string& chemin);

}  // namespace korvane
