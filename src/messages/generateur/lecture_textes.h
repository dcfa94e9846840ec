#pragma once
// Reader of the text data files (*.textes) of src/messages, shared by the build-time
// generator and its tests. No dependency beyond the standard library.
//
// File format (UTF-8):
//   # comment
//   @ key1 key2 ...          starts a record; the keys are blank-separated words
//   name  "first line"       a field of the record; the text lies between the first
//         "second line"      and the last quote of the line; lines that start with a
//                            blank continue the field, joined by CR LF
// A field given twice in a record, text outside quotes or a continuation line with
// no field before it is an error.

#include <string>
#include <vector>

namespace korvane::textes {

struct Champ {
    std::string nom;
    std::string texte;  // lines joined by "\r\n"
};

struct Enregistrement {
    int ligne = 0;                  // line of the "@" in the file, for messages
    std::vector<std::string> cles;  // the words after "@"
    std::vector<Champ> champs;      // in file order

    const Champ* champ(const std::string& nom) const;
};

struct ResultatLecture {
    std::vector<Enregistrement> enregistrements;
    std::string erreur;  // empty when the whole file was read
};

ResultatLecture LireTextes(const std::string& contenu);

// The markers "{name}" a text may hold, checked against the known names; returns the
// first unknown or unbalanced marker, or an empty string.
std::string MarqueurInconnu(const std::string& texte, const std::vector<std::string>& connus);

}  // namespace korvane::textes
