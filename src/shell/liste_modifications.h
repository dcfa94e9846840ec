#pragma once
// The history of the program's versions shown by the change-log window, in
// French whatever the language of the interface.

#include <string>
#include <vector>

namespace korvane {

// One version, or a range of versions: "Version 0.1.0", "Version 0.1.0 à
// 0.1.2" or "De la version 0.0.1 à la version 0.0.9", and one short sentence
// per change.
struct BlocModifications {
    std::string entete;
    std::vector<std::string> changements;
    bool changementsEspaces = false;  // an empty line between the changes
};

// The history of this program, newest version first.
const std::vector<BlocModifications>& HistoriqueVersions();

// The text of the history: lines joined by CR LF, starting with an empty line;
// each block is its header, 91 hyphens, its changes and an empty line before
// the next header.
std::string TexteModifications(const std::vector<BlocModifications>& blocs = HistoriqueVersions());

// The heading above the history, two lines.
std::string TitreModifications();

}  // namespace korvane
