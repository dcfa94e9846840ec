// A reader of the tools library (DXF, DAT, PLT or EPS, chosen at build time
// by EXTENSION), through LireFichier.
#include <string>
#include <vector>

#include "commun.h"
#include "platform/toolslib/toolslib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    using namespace korvane;
    fuzz::Reinitialiser();
    std::vector<TypePointImport> points;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    std::string commentaire;
    LireFichier(points, fuzz::Ecrire(donnees, taille, std::string("entree.") + EXTENSION), xMin, xMax, yMin, yMax,
                commentaire);
    return 0;
}
