// Build-time generator: turns one text data file (*.textes) into a C++ source file
// that defines a function returning the table as constant data.
//
//   korvane_generer_textes numerote <max> <function> <input.textes> <output.cpp>
//
// "numerote": records "@ n" with 1 <= n <= max in increasing order, fields fr, en,
// titre.fr, titre.en.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lecture_textes.h"

using namespace korvane::textes;

namespace {

const std::vector<std::string> Marqueurs = {"X1", "Y1", "X2", "Y2", "courriel", "site_fr", "site_en"};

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

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 5 || args[0] != "numerote") {
        std::cerr << "usage: korvane_generer_textes numerote <max> <function> <input> <output>\n";
        return 2;
    }
    const int maximum = std::stoi(args[1]);
    const std::string fonction = args[2], entree = args[3], sortie = args[4];

    std::ifstream in(entree, std::ios::binary);
    if (!in) return Echec(entree, "cannot be read");
    std::stringstream contenu;
    contenu << in.rdbuf();
    ResultatLecture lu = LireTextes(contenu.str());
    if (!lu.erreur.empty()) return Echec(entree, lu.erreur);

    const std::set<std::string> champsPermis = {"fr", "en", "titre.fr", "titre.en"};
    std::ostringstream out;
    out << "// Generated from " << entree.substr(entree.find_last_of('/') + 1)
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
            std::string m = MarqueurInconnu(c.texte, Marqueurs);
            if (!m.empty()) return Echec(entree, ou + "unknown marker " + m);
        }
        out << "        {" << n << ", " << Litteral(TexteDuChamp(e, "fr")) << ", " << Litteral(TexteDuChamp(e, "en")) << ",\n"
            << "         " << Litteral(TexteDuChamp(e, "titre.fr")) << ", " << Litteral(TexteDuChamp(e, "titre.en")) << "},\n";
    }
    if (lu.enregistrements.empty()) return Echec(entree, "no record");
    out << "    };\n    return table;\n}\n\n}  // namespace korvane\n";

    std::ofstream o(sortie, std::ios::binary | std::ios::trunc);
    o << out.str();
    if (!o) return Echec(sortie, "cannot be written");
    return 0;
}
