#include "materials/decoupe_matieres_4axes.h"

#include <utility>

namespace korvane {

namespace {

DecoupeMatieres4AxesEnregistree& Remplacant() {
    static DecoupeMatieres4AxesEnregistree r;
    return r;
}

DecoupeMatieres4Axes*& Installee() {
    static DecoupeMatieres4Axes* d = nullptr;
    return d;
}

}  // namespace

DecoupeMatieres4Axes& DecoupeMatieres() {
    DecoupeMatieres4Axes* d = Installee();
    return d ? *d : Remplacant();
}

DecoupeMatieres4Axes* InstallerDecoupeMatieres(DecoupeMatieres4Axes* d) { return std::exchange(Installee(), d); }

}  // namespace korvane
