#pragma once
// Splitting and normalising paths. Both "\" (paths written on Windows) and "/"
// count as folder separators when a path is split; a separator we add is "/".
// On this system the only root is "/".

#include <string>

namespace korvane {

// Everything after the last separator; "" when there is none or the path ends with one.
std::string ExtraireNomFichier(const std::string& chemin);
// The extension of the file name part, without the dot, case kept; "" when none.
std::string ExtraireExtension(const std::string& chemin);
// The text before its last "." (meant for a bare file name); unchanged when there is no ".".
std::string ExtraireNomSansExtension(const std::string& nomFichier);
// Everything up to and including the last separator; "" when there is none.
std::string ExtraireDossier(const std::string& chemin);

// Appends "/" unless the path is empty or already ends with a separator.
std::string AjouterBarreFinale(const std::string& chemin);
// Removes one final separator, if any.
std::string RetirerBarreFinale(const std::string& chemin);
// The root ("/", or "\" read as the platform separator).
bool EstRacineLecteur(const std::string& chemin);
// "" gives the root; the root keeps its separator; any other path loses one final separator.
std::string NormaliserCheminDossier(const std::string& chemin);

// True when the path names an existing folder (false for a file, a missing path or an error).
bool EstDossierExistant(const std::string& chemin);

// The same place on disk, whatever the final separator or the spelling (two
// paths that cannot be looked up are compared as written).
bool MemeEmplacement(const std::string& a, const std::string& b);

}  // namespace korvane
