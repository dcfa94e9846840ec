#include "machine/noms.h"

#include "messages/messages.h"
#include "platform/text/texte.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// Letter-case folding of a Windows-1252 byte, as the INI files compare names.
unsigned char Replier(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
    if (c == 0x9F) return 0xFF;
    return c;
}

std::string Replie(const std::string& nom) {
    std::string r = Utf8VersWindows1252(nom);
    for (auto& c : r) c = static_cast<char>(Replier(static_cast<unsigned char>(c)));
    return r;
}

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

bool NomsEgauxSansCasse(const std::string& a, const std::string& b) { return Replie(a) == Replie(b); }

bool NomDejaPris(const std::string& nom, const std::vector<std::string>& noms) {
    const std::string cle = Replie(nom);
    for (const auto& n : noms)
        if (Replie(n) == cle) return true;
    return false;
}

}  // namespace korvane
