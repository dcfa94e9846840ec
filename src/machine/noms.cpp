#include "machine/noms.h"

#include "core/gestion_ini.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool NomSansCaractereInterdit(const std::string& nom) {
    return nom.find_first_of("[]=\r\n") == std::string::npos;
}

bool ValiderNom(std::string& nom) {
    std::size_t debut = 0, fin = nom.size();
    while (debut < fin && EstBlanc(nom[debut])) ++debut;
    while (fin > debut && EstBlanc(nom[fin - 1])) --fin;
    nom = nom.substr(debut, fin - debut);
    if (NomSansCaractereInterdit(nom)) return true;
    if (Langue == "English")
        MsgBox("The name may not contain the characters [ ] = or a line break.", vbOKOnly + vbExclamation,
               "Invalid name");
    else
        MsgBox("Le nom ne doit contenir ni les caractères [ ] = ni de retour à la ligne.",
               vbOKOnly + vbExclamation, "Nom invalide");
    return false;
}

bool NomsEgauxSansCasse(const std::string& a, const std::string& b) {
    return NomProfilReplie(a) == NomProfilReplie(b);
}

bool NomDejaPris(const std::string& nom, const std::vector<std::string>& noms) {
    const std::string cle = NomProfilReplie(nom);
    for (const auto& n : noms)
        if (NomProfilReplie(n) == cle) return true;
    return false;
}

bool NomDepuisEnTete(std::string_view ligne, std::string_view prefixe, std::string& nom) {
    if (ligne.substr(0, prefixe.size()) != prefixe) return false;
    while (!ligne.empty() && EstBlanc(ligne.back())) ligne.remove_suffix(1);
    if (ligne.size() <= prefixe.size() || ligne.back() != ']') return false;
    std::string_view n = ligne.substr(prefixe.size(), ligne.size() - prefixe.size() - 1);
    // Blanks before the closing bracket are no part of the section's name either.
    while (!n.empty() && EstBlanc(n.back())) n.remove_suffix(1);
    // The INI ends a section's name at its first "]": no section bears this one.
    if (n.find(']') != std::string_view::npos) return false;
    nom = std::string(n);
    return true;
}

bool SectionPresenteDansIni(const std::string& section) {
    return NomDejaPris(section, NomsSectionsProfil(CheminINI));
}

bool NomTableDejaPris(const std::string& nom) {
    return NomDejaPris(nom, NomsMachines.donnees()) ||
           NomDejaPris(nom, {"(Defaut)", "RB2d v12", "RB2d v10", "RB4X-m1"}) ||
           SectionPresenteDansIni("Machine_" + nom);
}

}  // namespace korvane
