// Sequence files .wvo of the older 2D program.
#include "commun.h"
#include "core/fichier_sequences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    using namespace korvane;
    fuzz::Reinitialiser();
    Tableau<TypeSequence, 1> sequences;
    LireSequencesTrimora(sequences, fuzz::Ecrire(donnees, taille, "entree.wvo"));
    return 0;
}
