// The INI (private-profile) parser: sections listed, keys of each read one
// by one and from one parse, a key written in place and read back.
#include "commun.h"
#include "platform/ini/profil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    using namespace korvane;
    fuzz::Reinitialiser();
    const std::string chemin = fuzz::Ecrire(donnees, taille, "entree.ini");
    const ProfilLu profil(chemin);
    const auto sections = NomsSectionsProfil(chemin);
    for (std::size_t k = 0; k < sections.size() && k < 16; ++k) {
        for (const char* cle : {"NombrePoints", "1", "Nom", " a ", ""}) {
            LireChaineProfil(sections[k], cle, "?", chemin);
            profil.Lire(sections[k], cle, "?");
        }
    }
    const std::string section = sections.empty() ? std::string("Essai") : sections.front();
    EcrireChaineProfil(section, "Cle", "valeur", chemin);
    LireChaineProfil(section, "Cle", "", chemin);
    ViderSectionProfil(section, chemin);
    NomsSectionsProfil(chemin);
    return 0;
}
