/*
 * Parses the *.textes format line by line into records of keys and named fields, and checks the
 * "{name}" markers of a text against a list of known names. Field and continuation lines always go
 * to the last record read, so they belong to the nearest "@" line above them. The reader stops at
 * the first bad line and returns the records read so far, with an error prefixed by that line's
 * number.
 */
#include "lecture_textes.h"

#include <algorithm>

namespace korvane::textes {

// Linear search that returns the first field with that name, or nullptr; LireTextes relies on it
// to refuse a second field of the same name.
const Champ* Enregistrement::champ(const std::string& nom) const {
    for (const Champ& c : champs) {
        if (c.nom == nom) return &c;
    }
    return nullptr;
}

namespace {

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

// Splits on spaces and tabs only and drops empty pieces: "  a\tb  " gives {"a", "b"}.
std::vector<std::string> Mots(const std::string& s) {
    std::vector<std::string> mots;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && EstBlanc(s[i])) ++i;
        std::size_t debut = i;
        while (i < s.size() && !EstBlanc(s[i])) ++i;
        if (i > debut) mots.push_back(s.substr(debut, i - debut));
    }
    return mots;
}

// The text between the first and the last quote of `reste`, which must start with a
// quote (after blanks) and end with one (before blanks).
bool TexteEntreGuillemets(const std::string& reste, std::string& texte) {
    std::size_t debut = reste.find_first_not_of(" \t");
    std::size_t fin = reste.find_last_not_of(" \t");
    // fin == debut rejects a lone quote, which would be both the opening and the closing one.
    // Inner quotes are kept: `"a"b"` yields a"b.
    if (debut == std::string::npos || fin == debut || reste[debut] != '"' || reste[fin] != '"')
        return false;
    texte = reste.substr(debut + 1, fin - debut - 1);
    return true;
}

}  // namespace

ResultatLecture LireTextes(const std::string& contenu) {
    ResultatLecture r;
    std::size_t pos = 0;
    int numeroLigne = 0;
    auto erreur = [&](const std::string& quoi) {
        r.erreur = "line " + std::to_string(numeroLigne) + ": " + quoi;
        return r;
    };
    // A UTF-8 byte order mark is skipped so it does not end up in the first line.
    if (contenu.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
    while (pos < contenu.size()) {
        std::size_t fin = contenu.find('\n', pos);
        if (fin == std::string::npos) fin = contenu.size();
        std::string ligne = contenu.substr(pos, fin - pos);
        pos = fin + 1;
        ++numeroLigne;
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();

        std::size_t premier = ligne.find_first_not_of(" \t");
        // A comment may be indented, because the "#" is tested at the first non-blank character.
        if (premier == std::string::npos || ligne[premier] == '#') continue;

        // Only an "@" in the first column starts a record; an indented "@" line is read as a
        // continuation and fails the quote check.
        if (ligne[0] == '@') {
            Enregistrement e;
            e.ligne = numeroLigne;
            e.cles = Mots(ligne.substr(1));
            if (e.cles.empty()) return erreur("a record needs at least one key");
            r.enregistrements.push_back(std::move(e));
            continue;
        }
        if (r.enregistrements.empty()) return erreur("text before the first record");
        Enregistrement& e = r.enregistrements.back();
        std::string texte;
        if (EstBlanc(ligne[0])) {
            if (e.champs.empty()) return erreur("continuation line with no field before it");
            if (!TexteEntreGuillemets(ligne, texte)) return erreur("a text line must be in double quotes");
            // Example: `titre "Un"` followed by `   "Deux"` gives the text "Un\r\nDeux".
            e.champs.back().texte += "\r\n" + texte;
            continue;
        }
        std::size_t finNom = 0;
        while (finNom < ligne.size() && !EstBlanc(ligne[finNom]) && ligne[finNom] != '"') ++finNom;
        std::string nom = ligne.substr(0, finNom);
        if (!TexteEntreGuillemets(ligne.substr(finNom), texte))
            return erreur("field " + nom + ": the text must be in double quotes");
        if (e.champ(nom)) return erreur("field " + nom + " given twice");
        e.champs.push_back({nom, texte});
    }
    return r;
}

// A "}" met before any "{" is returned as "}", and a "{" with no later "}" returns the rest of the
// text from it. Example: "Axe {X1} et {Z}" with known {"X1"} gives "{Z}".
std::string MarqueurInconnu(const std::string& texte, const std::vector<std::string>& connus) {
    std::size_t pos = 0;
    while (true) {
        std::size_t ouvre = texte.find_first_of("{}", pos);
        if (ouvre == std::string::npos) return {};
        if (texte[ouvre] == '}') return "}";
        std::size_t ferme = texte.find('}', ouvre);
        if (ferme == std::string::npos) return texte.substr(ouvre);
        std::string nom = texte.substr(ouvre + 1, ferme - ouvre - 1);
        if (std::find(connus.begin(), connus.end(), nom) == connus.end()) return "{" + nom + "}";
        pos = ferme + 1;
    }
}

}  // namespace korvane::textes
