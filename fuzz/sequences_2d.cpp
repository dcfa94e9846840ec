// The sequences of a 2D project.
#include "commun.h"
#include "core/projet_lecture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    using namespace korvane;
    fuzz::Reinitialiser();
    Tableau<TypeSequence, 1> sequences;
    // The input is saved as entree.kvx in the work folder, and its 2D sequences are read into this
    // local array.
    LireSequencesDecoupe2D(sequences, fuzz::Ecrire(donnees, taille, "entree.kvx"));
    return 0;
}
