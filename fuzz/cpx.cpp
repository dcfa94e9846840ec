// Design files .cpx: opened as the current design, and previewed.
#include "commun.h"
#include "core/fichier_cpx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    using namespace korvane;
    fuzz::Reinitialiser();
    const std::string chemin = fuzz::Ecrire(donnees, taille, "entree.cpx");
    LireFichierCPX(chemin);
    TypeConception4X apercu;
    LireApercuFichierCPX(chemin, apercu);
    return 0;
}
