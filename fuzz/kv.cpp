// Design files .kv: read into a design, and previewed.
#include "commun.h"
#include "core/fichier_kv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    using namespace korvane;
    fuzz::Reinitialiser();
    const std::string chemin = fuzz::Ecrire(donnees, taille, "entree.kv");
    TypeConception4X conception, apercu;
    std::string erreur;
    LireFichierKV(chemin, conception, &erreur);
    LireApercuFichierKV(chemin, apercu, &erreur);
    return 0;
}
