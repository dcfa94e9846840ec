#include "shell/enfants_conteneur.h"

namespace korvane {

namespace {

template <typename I, typename M>
struct Emplacement {
    M memoire;
    I* installe = nullptr;
    I& actuel() { return installe ? *installe : memoire; }
    I* installer(I* f) {
        I* p = installe;
        installe = f;
        return p;
    }
};

Emplacement<InterfaceConceptionConteneur, ConceptionConteneurMemoire>& conception() {
    static Emplacement<InterfaceConceptionConteneur, ConceptionConteneurMemoire> e;
    return e;
}
Emplacement<InterfaceDecoupeConteneur, DecoupeConteneurMemoire>& decoupe() {
    static Emplacement<InterfaceDecoupeConteneur, DecoupeConteneurMemoire> e;
    return e;
}
Emplacement<InterfaceReglagesFenetres, ReglagesFenetresMemoire>& reglages() {
    static Emplacement<InterfaceReglagesFenetres, ReglagesFenetresMemoire> e;
    return e;
}

}  // namespace

bool ConceptionConteneurMemoire::SauverConception() {
    appels.push_back("SauverConception");
    return sauvegardeReussie;
}

bool ConceptionConteneurMemoire::SauverConceptionSous() {
    appels.push_back("SauverConceptionSous");
    return sauvegardeSousReussie;
}

InterfaceConceptionConteneur& ConceptionConteneur() { return conception().actuel(); }
InterfaceDecoupeConteneur& DecoupeConteneur() { return decoupe().actuel(); }
InterfaceReglagesFenetres& ReglagesFenetres() { return reglages().actuel(); }

InterfaceConceptionConteneur* InstallerConceptionConteneur(InterfaceConceptionConteneur* f) {
    return conception().installer(f);
}
InterfaceDecoupeConteneur* InstallerDecoupeConteneur(InterfaceDecoupeConteneur* f) { return decoupe().installer(f); }
InterfaceReglagesFenetres* InstallerReglagesFenetres(InterfaceReglagesFenetres* f) { return reglages().installer(f); }

}  // namespace korvane
