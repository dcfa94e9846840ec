// Text contour files .txt.
#include "commun.h"
#include "core/fichier_sequences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    using namespace korvane;
    fuzz::Reinitialiser();
    Tableau<TypeSequence, 1> sequences;
    // The input is saved as entree.txt, since the reader takes a path, and its contours are read
    // into a local array.
    LireFichierTexteSequences(sequences, fuzz::Ecrire(donnees, taille, "entree.txt"));
    return 0;
}
