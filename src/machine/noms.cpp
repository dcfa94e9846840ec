/*
 * Trims, checks and compares the names given to machine tables, reading UTF-8 one character at a
 * time for the trimming and folding letter case through NomProfilReplie for every comparison.
 * ValiderNomNouvelleTable chains the checks in a fixed order: box assembly, trimming and forbidden
 * characters, emptiness, code page, reserved names, then names already taken in the list, the
 * built-in tables or the INI. Each refusal shows its message before returning false.
 */
#include "machine/noms.h"

#include "core/gestion_ini.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "machine/tables_predefinies.h"
#include "platform/ini/profil.h"
#include "platform/text/texte.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

bool EstBlancUnicode(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || c == 0x180E ||
           (c >= 0x2000 && c <= 0x200D) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

}  // namespace

std::string NomRogne(std::string_view nom) {
    // A malformed byte is no blank.
    const auto blanc = [nom](std::size_t& i) {
        const std::optional<char32_t> c = LireCaractereUtf8(nom, i);
        return c && EstBlancUnicode(*c);
    };
    std::size_t debut = 0;
    // The loops have no increment: blanc hands i by reference to LireCaractereUtf8. debut ends
    // just after the leading blanks. With "  ab " it is 2, fin becomes 4 and the result is "ab".
    // An all-blank name leaves debut at the end and returns an empty string.
    for (std::size_t i = 0; i < nom.size() && blanc(i);) debut = i;
    // The end: just after the last character that is no blank, found from
    // the front (a UTF-8 sequence is only read forward).
    std::size_t fin = debut;
    for (std::size_t i = debut; i < nom.size();)
        if (!blanc(i)) fin = i;
    return std::string(nom.substr(debut, fin - debut));
}

bool NomSansCaractereInterdit(const std::string& nom) {
    return nom.find_first_of("[]=\r\n") == std::string::npos;
}

bool ValiderNom(std::string& nom) {
    nom = NomRogne(nom);
    if (NomSansCaractereInterdit(nom)) return true;
    MsgBox(TexteAjoute("nom_caracteres_interdits"), vbOKOnly + vbExclamation, TitreAjoute("nom_caracteres_interdits"));
    return false;
}

bool NomDansPageDeCode(const std::string& nom) {
    // The name passes only if converting it to Windows-1252 and back gives the same bytes.
    if (Windows1252VersUtf8(Utf8VersWindows1252(nom)) == nom) return true;
    MsgBox(TexteAjoute("param_nom_hors_page_de_code"), vbOKOnly + vbCritical,
           TitreAjoute("param_nom_hors_page_de_code"));
    return false;
}

bool NomsEgauxSansCasse(const std::string& a, const std::string& b) {
    return NomProfilReplie(a) == NomProfilReplie(b);
}

bool NomDejaPris(const std::string& nom, const std::vector<std::string>& noms) {
    const std::string cle = NomProfilReplie(nom);
    // Folds nom once, then each listed name; an empty list takes nothing.
    for (const auto& n : noms)
        if (NomProfilReplie(n) == cle) return true;
    return false;
}

bool NomDepuisEnTete(std::string_view ligne, std::string_view prefixe, std::string& nom) {
    // The prefix is compared byte for byte, so letter case counts; blanks just after the prefix
    // stay in the name.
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

bool NomTableDejaPris(const std::string& nom) { return NomTableDejaPris(nom, NomsMachines.donnees()); }

bool NomTableDejaPris(const std::string& nom, const std::vector<std::string>& tablesListees) {
    // Built-in names are refused even when no INI section exists for them, and the INI check uses
    // the full section name Machine_<nom>.
    return NomDejaPris(nom, tablesListees) || NomDejaPris(nom, {"(Defaut)", "RB2d v12", "RB2d v10", "RB4X-m1"}) ||
           SectionPresenteDansIni("Machine_" + nom);
}

bool ValiderNomNouvelleTable(std::array<std::string, NombreCasesNomTable>& cases,
                             const std::vector<std::string>& tablesListees, std::string& nom) {
    nom.clear();
    // With boxes "A", "", "B" and the rest empty, the boxes become "A", " ", "B" and blanks. The
    // trailing blank boxes are then emptied, giving "A B": an empty box inside the name becomes a
    // space.
    for (std::string& c : cases)
        if (c.empty()) c.assign(1, ' ');
    for (int i = NombreCasesNomTable - 1; i >= 0 && cases[static_cast<std::size_t>(i)] == " "; --i)
        cases[static_cast<std::size_t>(i)].clear();
    const auto refuser = [](int numero) {
        MsgBox(Messages[numero], vbOKOnly + vbCritical, Titres[numero]);
        return false;
    };
    // The first box is empty here only when every box held nothing or a single space.
    if (cases[0].empty()) return refuser(218);
    std::string saisi;
    for (const std::string& c : cases) saisi += c;
    // Blanks around the name would make a section that loads under another
    // name and a board memory that never matches it.
    if (!ValiderNom(saisi)) return false;
    // A name made only of other blanks, such as no-break spaces, passes the first-box check and is
    // empty only after trimming.
    if (saisi.empty()) return refuser(218);
    if (!NomDansPageDeCode(saisi)) return false;
    if (EstNomReserve(saisi)) return refuser(219);
    if (NomTableDejaPris(saisi, tablesListees)) return refuser(220);
    nom = saisi;
    return true;
}

}  // namespace korvane
