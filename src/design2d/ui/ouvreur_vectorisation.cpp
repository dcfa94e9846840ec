/*
 * Keeps a single opener in a function-local static, so each install replaces the previous one and
 * every reader sees the latest.
 */
#include "design2d/ui/ouvreur_vectorisation.h"

#include <utility>

namespace korvane {

namespace {
OuvreurVectorisation& Ouvreur() {
    static OuvreurVectorisation o;
    return o;
}
}  // namespace

void InstallerOuvreurVectorisation(OuvreurVectorisation ouvrir) { Ouvreur() = std::move(ouvrir); }

const OuvreurVectorisation& OuvreurVectorisationInstalle() { return Ouvreur(); }

}  // namespace korvane
