#pragma once
// Copying chosen files into a folder of the library, the same from both
// design windows: a file of the same name there is replaced only after a
// question, and "Non" leaves it and goes on with the others; the closing
// message says what was copied and what was left. Each window asks for the
// files and the folder with its own dialogs, and hands in the desktop's copy
// (platform/shell).

#include <functional>
#include <string>
#include <vector>

namespace korvane {

// The desktop's copy of a file (CopierFichier), replacing the destination.
using CopieFichier = std::function<bool(const std::string& source, const std::string& destination)>;

// The answer of a multiple-choice open dialog: one full path, or a folder
// followed by bare file names, separated by NUL characters. The full paths.
std::vector<std::string> FichiersChoisis(const std::string& reponse);

struct BilanCopie {
    std::vector<std::string> Copies;        // names of the files now in the folder
    std::vector<std::string> Gardes;        // names left: the folder's own file kept, at the user's word
    std::vector<std::string> Echecs;        // names of the files that could not be copied
    std::vector<std::string> LignesEchecs;  // each as the report shows it: the name, or the
                                            // target and the reason when writing it failed
};

// Copies each file into the destination folder under its own name, asking
// before a file of that name is replaced, then says how it went: "Copie
// annulée" when no folder was chosen (nothing copied) or when every file
// there was kept; message 51 when every file was copied; otherwise the files
// copied, those left and those that failed, one a line under each heading.
BilanCopie CopierDansBibliotheque(const std::vector<std::string>& fichiers, const std::string& destination,
                                  const CopieFichier& copier);

}  // namespace korvane
