#include "shell/ouvreurs.h"

#include <array>

namespace korvane {
namespace {

std::array<Ouvreur, 4>& Ouvreurs() {
    static std::array<Ouvreur, 4> o;
    return o;
}

}  // namespace

void InstallerOuvreur(FenetreMode f, Ouvreur ouvrir) { Ouvreurs()[static_cast<int>(f)] = std::move(ouvrir); }

bool OuvreurInstalle(FenetreMode f) { return static_cast<bool>(Ouvreurs()[static_cast<int>(f)]); }

bool Ouvrir(FenetreMode f) {
    // A copy: the opener may install another one while it runs.
    Ouvreur o = Ouvreurs()[static_cast<int>(f)];
    if (!o) return false;
    o();
    return true;
}

void ReinitialiserOuvreurs() {
    for (Ouvreur& o : Ouvreurs()) o = nullptr;
}

}  // namespace korvane
