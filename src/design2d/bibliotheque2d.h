#pragma once
// Managing the shape library's files from the 2D window: copying chosen files
// into a folder (asking before a file there is replaced, and saying which
// copies failed), and moving one entry to the trash (never the library folder
// itself). The window then refills its tree. The desktop's services (the
// copy and the trash, platform/shell) are handed in by the window.

#include <functional>
#include <string>
#include <vector>

#include "platform/shell/services_shell.h"

namespace korvane {

// CopierFichier(source, destination, replacing) and EnvoyerDansCorbeille(path).
using CopieFichier = std::function<bool(const std::string& source, const std::string& destination)>;
using MiseALaCorbeille = std::function<IssueCorbeille(const std::string& chemin)>;

// The answer of a multiple-choice open dialog: one full path, or a folder
// followed by bare file names, separated by NUL characters. The full paths.
std::vector<std::string> FichiersChoisis(const std::string& reponse);

struct BilanCopie {
    int Copies = 0;
    int Gardes = 0;                    // not replaced, at the user's word
    std::vector<std::string> Echecs;   // names of the files that could not be copied
    std::vector<std::string> LignesEchecs;  // each as the report shows it: the name, or the
                                            // target and the reason when writing it failed
};
// Copies each file into the folder under its own name. A file of that name
// already there is replaced only after a question.
BilanCopie CopierDansBibliotheque(const std::vector<std::string>& fichiers, const std::string& destination,
                                  const CopieFichier& copier);

// cmdImporterProfil: the files to copy (open dialog in dossierDocuments),
// the destination (folder picker on the library folder; a cancel says "Copie
// annulée"), the copies, then the report: failures by name, or message 51.
// True when something was copied, for the window to refill its tree.
bool ImporterDansBibliotheque(const std::string& dossierBibliotheque, const std::string& dossierDocuments,
                               const CopieFichier& copier);

// cmdEffacerFichier: the selected node's key. Message 205 without a key; the
// library folder itself is refused; otherwise the entry goes to the trash after
// the question that names it, then message 206 (true: the window refreshes the
// tree) or 207; a question answered no says nothing more.
bool SupprimerEntreeBibliotheque(const std::string& cle, const std::string& dossierBibliotheque,
                                 const MiseALaCorbeille& corbeille);

}  // namespace korvane
