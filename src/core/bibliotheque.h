#pragma once
// The shape library as a tree: the library folder, its sub-folders (depth
// first, before the files) and the files of the kinds the program reads.

#include <string>
#include <vector>

namespace korvane {

struct NoeudBibliotheque {
    std::string cle;     // full path (the root: the library folder as given)
    std::string texte;   // "Bibliotheque" for the root, else the name with its extension
    std::string parent;  // key of the parent node, "" for the root
    bool dossier = false;
};

struct ArbreBibliotheque {
    std::vector<NoeudBibliotheque> noeuds;  // in the order they were added
    bool complet = false;                   // false: the walk stopped on an error
};

// True for the nine extensions shown in the library (compared in lower case).
bool EstExtensionBibliotheque(const std::string& extension);

// Walks the library folder. Symbolic links to folders are not followed; any error
// stops the walk where it is (the nodes added so far stay).
ArbreBibliotheque ParcourirBibliotheque(const std::string& dossierBibliotheque);

}  // namespace korvane
