#pragma once
// Private-profile (INI) files with the behaviour the program relies on:
//  - a missing file, section or key reads as the default;
//  - section and key names are found without regard to letter case, and blanks
//    around a key name are ignored; values come back without surrounding blanks;
//    the first section and the first key of a name win;
//  - a write creates the file, appends a new section at the end, appends a new key
//    at the end of its section and replaces an existing key's line in place;
//  - emptying a section removes its key lines and keeps its header line;
//  - files are Windows-1252 with CR LF; other lines are kept byte for byte.
// Names and values are UTF-8 in the program.
//
// Reads are served from a parsed copy of the file, kept while the file's size and
// modification time stay the same, so reading every key of a large file parses it once.

#include <memory>
#include <string>
#include <vector>

#include "platform/text/texte.h"

namespace korvane {

std::string LireChaineProfil(const std::string& section, const std::string& cle,
                             const std::string& defaut, const std::string& chemin);
// One reading of a whole file, for readers that look up many keys: the same
// rules as LireChaineProfil, answered from one parse of the file as it was
// when read (no file access per key). A file that cannot be read reads as empty,
// Lu() is false and erreur (when given) says why.
class ProfilLu {
public:
    explicit ProfilLu(const std::string& chemin, ErreurFichier* erreur = nullptr);
    bool Lu() const { return d_ != nullptr; }
    std::string Lire(const std::string& section, const std::string& cle, const std::string& defaut) const;

private:
    struct Donnees;
    std::shared_ptr<const Donnees> d_;
};

// Non-zero on success, 0 on failure (as the system call). A section, key or value
// holding a line break is refused (0, file unchanged): it cannot stand on one line.
int EcrireChaineProfil(const std::string& section, const std::string& cle,
                       const std::string& valeur, const std::string& chemin);
// Removes every line of the section, keeping its header line. Non-zero on success
// (a missing section or file is a success that writes nothing).
int ViderSectionProfil(const std::string& section, const std::string& chemin);
// Section names in file order.
std::vector<std::string> NomsSectionsProfil(const std::string& chemin);
// A section or key name (UTF-8) as the files compare it: in Windows-1252 with
// its letter case folded. Two names are the same section when these are equal.
std::string NomProfilReplie(const std::string& nom);
// Forgets every parsed copy (tests that rewrite a file within one clock tick).
void OublierProfilsEnCache();

}  // namespace korvane
