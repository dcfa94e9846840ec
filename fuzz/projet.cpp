// The project reader (a 4-axis project opened as the current work) and its
// preview, on the same file.
#include "commun.h"
#include "core/projet_lecture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    using namespace korvane;
    fuzz::Reinitialiser();
    const std::string chemin = fuzz::Ecrire(donnees, taille, "entree.kvx");
    std::string erreur;
    LireProjet4Axes(chemin, &erreur);
    TypeConception4X apercu;
    LireApercuProjet4Axes(chemin, apercu);
    return 0;
}
