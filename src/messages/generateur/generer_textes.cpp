// Build-time generator: turns one text data file (*.textes) into a C++ source file
// that defines a function returning the table as constant data.
//
//   korvane_generer_textes numerote <max> <function> <input.textes> <output.cpp>
//   korvane_generer_textes fenetres <version> <output.cpp> <window.textes>...
//   korvane_generer_textes cles <output.cpp> <input.textes>...
//
// "numerote": records "@ n" with 1 <= n <= max in increasing order, fields fr, en,
// titre.fr, titre.en.
// "fenetres": one file per window, named after it; "@ fenetre <name>" first (field
// francais "conception" when the French texts are the designed ones), then
// "@ <control> <element|-> <property>" with fields fr and en, and
// "@ conception <control> <element|-> <property>" with field texte. The markers of
// adresses.h and {version} are replaced here, so the rows are ready to apply.
// "cles": the texts the program adds beside the numbered ones, "@ <identifier>" with
// fields fr, en, titre.fr, titre.en, spread over several files (one per subsystem);
// a key given twice, in one file or in two, is refused. Sorted by key.

#include <cctype>
#include <cstdio>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lecture_textes.h"
#include "messages/adresses.h"

using namespace korvane::textes;

namespace {

// Markers of the window texts, replaced here; the numbered texts may also name the axes,
// which are known only when the tables are filled.
const std::vector<std::string> MarqueursFenetres = {"courriel", "site_fr",      "site_en",     "site_telechargement",
                                                    "auteur",   "contributeur", "traducteurs", "version"};
const std::vector<std::string> MarqueursNumerotes = [] {
    std::vector<std::string> m = {"X1", "Y1", "X2", "Y2"};
    m.insert(m.end(), MarqueursFenetres.begin(), MarqueursFenetres.end());
    return m;
}();

// A C++ string literal: non-ASCII bytes and controls as octal escapes (never hex, whose
// digits would swallow the next character).
std::string Litteral(const std::string& s) {
    std::string r = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c == '\r') {
            r += "\\r";
        } else if (c == '\n') {
            r += "\\n";
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            r += buf;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r + "\"";
}

int Echec(const std::string& fichier, const std::string& message) {
    std::cerr << fichier << ": " << message << "\n";
    return 1;
}

std::string TexteDuChamp(const Enregistrement& e, const char* nom) {
    const korvane::textes::Champ* c = e.champ(nom);
    return c ? c->texte : std::string();
}

bool Lire(const std::string& fichier, ResultatLecture& lu) {
    std::ifstream in(fichier, std::ios::binary);
    if (!in) {
        Echec(fichier, "cannot be read");
        return false;
    }
    std::stringstream contenu;
    contenu << in.rdbuf();
    lu = LireTextes(contenu.str());
    if (!lu.erreur.empty()) {
        Echec(fichier, lu.erreur);
        return false;
    }
    return true;
}

int Ecrire(const std::string& sortie, const std::string& texte) {
    std::ofstream o(sortie, std::ios::binary | std::ios::trunc);
    o << texte;
    o.close();
    if (!o) return Echec(sortie, "cannot be written");
    return 0;
}

std::string NomDeFichier(const std::string& chemin) { return chemin.substr(chemin.find_last_of('/') + 1); }

int Numerote(int maximum, const std::string& fonction, const std::string& entree, const std::string& sortie) {
    ResultatLecture lu;
    if (!Lire(entree, lu)) return 1;

    const std::set<std::string> champsPermis = {"fr", "en", "titre.fr", "titre.en"};
    std::ostringstream out;
    out << "// Generated from " << NomDeFichier(entree)
        << " by korvane_generer_textes. Do not edit: edit the data file.\n"
        << "#include \"messages/donnees_textes.h\"\n\n"
        << "namespace korvane {\n\n"
        << "std::span<const TexteNumerote> " << fonction << "() {\n"
        << "    static constexpr TexteNumerote table[] = {\n";
    int precedent = 0;
    for (const Enregistrement& e : lu.enregistrements) {
        const std::string ou = "line " + std::to_string(e.ligne) + ": ";
        int n = 0;
        try {
            std::size_t lus = 0;
            n = std::stoi(e.cles[0], &lus);
            if (lus != e.cles[0].size()) n = 0;
        } catch (...) {
            n = 0;
        }
        if (e.cles.size() != 1 || n < 1 || n > maximum)
            return Echec(entree, ou + "the record key must be a number from 1 to " + std::to_string(maximum));
        if (n <= precedent) return Echec(entree, ou + "numbers must increase");
        precedent = n;
        for (const korvane::textes::Champ& c : e.champs) {
            if (!champsPermis.count(c.nom)) return Echec(entree, ou + "unknown field " + c.nom);
            std::string m = MarqueurInconnu(c.texte, MarqueursNumerotes);
            if (!m.empty()) return Echec(entree, ou + "unknown marker " + m);
        }
        out << "        {" << n << ", " << Litteral(TexteDuChamp(e, "fr")) << ", " << Litteral(TexteDuChamp(e, "en"))
            << ",\n         " << Litteral(TexteDuChamp(e, "titre.fr")) << ", " << Litteral(TexteDuChamp(e, "titre.en"))
            << "},\n";
    }
    if (lu.enregistrements.empty()) return Echec(entree, "no record");
    out << "    };\n    return table;\n}\n\n}  // namespace korvane\n";
    return Ecrire(sortie, out.str());
}

bool EstIdentifiant(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

// The window texts with the markers of adresses.h and {version} replaced.
std::string Remplacer(const std::string& texte, const std::string& version) {
    const std::pair<std::string, std::string_view> valeurs[] = {
        {"{courriel}", korvane::AdresseCourrielSupport}, {"{site_fr}", korvane::SiteWebFrancais},
        {"{site_en}", korvane::SiteWebAnglais},          {"{site_telechargement}", korvane::SiteWebTelechargement},
        {"{auteur}", korvane::NomAuteur},                {"{contributeur}", korvane::NomContributeur},
        {"{traducteurs}", korvane::NomsTraducteurs},     {"{version}", version},
    };
    std::string r = texte;
    for (const auto& [marqueur, valeur] : valeurs) {
        for (std::size_t p = r.find(marqueur); p != std::string::npos; p = r.find(marqueur, p + valeur.size()))
            r.replace(p, marqueur.size(), valeur);
    }
    return r;
}

int Fenetres(const std::string& version, const std::string& sortie, std::vector<std::string> entrees) {
    std::sort(entrees.begin(), entrees.end(),
              [](const std::string& a, const std::string& b) { return NomDeFichier(a) < NomDeFichier(b); });
    const std::set<std::string> proprietes = {"Caption", "ToolTipText", "Text", "TabCaption",
                                              "TabCaptionParSelection"};
    std::ostringstream donnees, index;
    std::set<std::string> fenetres;
    for (const std::string& entree : entrees) {
        ResultatLecture lu;
        if (!Lire(entree, lu)) return 1;
        std::string nom = NomDeFichier(entree);
        nom = nom.substr(0, nom.find('.'));
        const auto& es = lu.enregistrements;
        if (es.empty() || es[0].cles.size() != 2 || es[0].cles[0] != "fenetre" || es[0].cles[1] != nom)
            return Echec(entree, "the file must start with \"@ fenetre " + nom + "\"");
        if (!fenetres.insert(nom).second) return Echec(entree, "window given twice");
        bool francaisApplique = true;
        for (const korvane::textes::Champ& c : es[0].champs) {
            if (c.nom != "francais" || c.texte != "conception")
                return Echec(entree, "line " + std::to_string(es[0].ligne) + ": only francais \"conception\" may follow");
            francaisApplique = false;
        }
        std::ostringstream lignes, conception;
        int nLignes = 0, nConception = 0;
        for (std::size_t i = 1; i < es.size(); ++i) {
            const Enregistrement& e = es[i];
            const std::string ou = "line " + std::to_string(e.ligne) + ": ";
            const bool estConception = !e.cles.empty() && e.cles[0] == "conception";
            const std::size_t d = estConception ? 1 : 0;
            if (e.cles.size() != d + 3) return Echec(entree, ou + "expected <control> <element|-> <property>");
            const std::string& controle = e.cles[d];
            const std::string& element = e.cles[d + 1];
            const std::string& propriete = e.cles[d + 2];
            if (!EstIdentifiant(controle)) return Echec(entree, ou + "bad control name " + controle);
            int n = -1;
            if (element != "-") {
                if (element.empty() || element.size() > 4 ||
                    element.find_first_not_of("0123456789") != std::string::npos)
                    return Echec(entree, ou + "bad element " + element);
                n = std::stoi(element);
            }
            if (!proprietes.count(propriete)) return Echec(entree, ou + "unknown property " + propriete);
            if ((propriete == "TabCaption" || propriete == "TabCaptionParSelection") && n < 0)
                return Echec(entree, ou + "a tab caption needs the tab number");
            std::vector<std::string> attendus = estConception ? std::vector<std::string>{"texte"}
                                                              : std::vector<std::string>{"fr", "en"};
            if (e.champs.size() != attendus.size()) return Echec(entree, ou + "wrong fields");
            for (const std::string& a : attendus) {
                if (!e.champ(a)) return Echec(entree, ou + "missing field " + a);
                std::string m = MarqueurInconnu(e.champ(a)->texte, MarqueursFenetres);
                if (!m.empty()) return Echec(entree, ou + "unknown marker " + m);
            }
            const std::string fr = Remplacer(TexteDuChamp(e, estConception ? "texte" : "fr"), version);
            const std::string en = Remplacer(TexteDuChamp(e, estConception ? "texte" : "en"), version);
            (estConception ? conception : lignes)
                << "    {\"" << controle << "\", " << n << ", ProprieteTexte::" << propriete << ",\n     "
                << Litteral(fr) << ",\n     " << Litteral(en) << "},\n";
            ++(estConception ? nConception : nLignes);
        }
        auto tableau = [&](const char* prefixe, int n, const std::ostringstream& contenu) {
            if (n == 0) return std::string("{}");
            donnees << "constexpr TexteFenetre " << prefixe << nom << "[] = {\n" << contenu.str() << "};\n\n";
            return prefixe + nom;
        };
        std::string l = tableau("lignes_", nLignes, lignes);
        std::string c = tableau("conception_", nConception, conception);
        index << "        {\"" << nom << "\", " << (francaisApplique ? "true" : "false") << ", " << l << ", " << c
              << "},\n";
    }
    std::ostringstream out;
    out << "// Generated from fenetres/*.textes by korvane_generer_textes. Do not edit: edit the data files.\n"
        << "#include \"messages/donnees_textes.h\"\n\n"
        << "namespace korvane {\nnamespace {\n\n"
        << donnees.str() << "}  // namespace\n\n"
        << "std::span<const TableFenetre> DonneesFenetres() {\n"
        << "    static constexpr TableFenetre tables[] = {\n"
        << index.str() << "    };\n    return tables;\n}\n\n}  // namespace korvane\n";
    return Ecrire(sortie, out.str());
}

int Cles(const std::string& sortie, const std::vector<std::string>& entrees) {
    const std::set<std::string> champsPermis = {"fr", "en", "titre.fr", "titre.en"};
    struct Ligne {
        std::string cle, fr, en, titreFr, titreEn;
    };
    std::vector<Ligne> lignes;
    std::set<std::string> vues;
    for (const std::string& entree : entrees) {
        ResultatLecture lu;
        if (!Lire(entree, lu)) return 1;
        for (const Enregistrement& e : lu.enregistrements) {
            const std::string ou = "line " + std::to_string(e.ligne) + ": ";
            if (e.cles.size() != 1 || !EstIdentifiant(e.cles[0]))
                return Echec(entree, ou + "the record key must be one identifier");
            if (!vues.insert(e.cles[0]).second) return Echec(entree, ou + "key " + e.cles[0] + " given twice");
            for (const korvane::textes::Champ& c : e.champs) {
                if (!champsPermis.count(c.nom)) return Echec(entree, ou + "unknown field " + c.nom);
                std::string m = MarqueurInconnu(c.texte, MarqueursNumerotes);
                if (!m.empty()) return Echec(entree, ou + "unknown marker " + m);
            }
            if (!e.champ("fr") || !e.champ("en")) return Echec(entree, ou + "fr and en are both needed");
            lignes.push_back({e.cles[0], TexteDuChamp(e, "fr"), TexteDuChamp(e, "en"), TexteDuChamp(e, "titre.fr"),
                              TexteDuChamp(e, "titre.en")});
        }
    }
    std::sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) { return a.cle < b.cle; });
    std::ostringstream out;
    out << "// Generated from ajouts/*.textes by korvane_generer_textes. Do not edit: edit the data files.\n"
        << "#include \"messages/donnees_textes.h\"\n\n"
        << "namespace korvane {\n\n"
        << "std::span<const TexteCle> DonneesTextesAjoutes() {\n";
    if (lignes.empty()) {
        out << "    return {};\n}\n\n}  // namespace korvane\n";
        return Ecrire(sortie, out.str());
    }
    out << "    static constexpr TexteCle table[] = {\n";
    for (const Ligne& l : lignes)
        out << "        {\"" << l.cle << "\", " << Litteral(l.fr) << ", " << Litteral(l.en) << ",\n         "
            << Litteral(l.titreFr) << ", " << Litteral(l.titreEn) << "},\n";
    out << "    };\n    return table;\n}\n\n}  // namespace korvane\n";
    return Ecrire(sortie, out.str());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "numerote") return Numerote(std::stoi(args[1]), args[2], args[3], args[4]);
    if (args.size() >= 4 && args[0] == "fenetres") return Fenetres(args[1], args[2], {args.begin() + 3, args.end()});
    if (args.size() >= 2 && args[0] == "cles") return Cles(args[1], {args.begin() + 2, args.end()});
    std::cerr << "usage: korvane_generer_textes numerote <max> <function> <input> <output>\n"
                 "       korvane_generer_textes fenetres <version> <output> <window.textes>...\n"
                 "       korvane_generer_textes cles <output> <input.textes>...\n";
    return 2;
}
