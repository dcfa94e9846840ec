/*
 * Holds the last installed opener in a function-local static and runs it on request.
 */
#include "machine/ouvreur_parametres.h"

namespace korvane {
namespace {

std::function<void()>& Ouvreur() {
    static std::function<void()> o;
    return o;
}

}  // namespace

void InstallerOuvreurParametresTables(std::function<void()> ouvrir) { Ouvreur() = std::move(ouvrir); }

bool OuvrirParametresTables() {
    // The copy survives an install made while the window is open.
    std::function<void()> o = Ouvreur();
    if (!o) return false;
    o();
    return true;
}

}  // namespace korvane
