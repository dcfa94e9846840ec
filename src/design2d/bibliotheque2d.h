#pragma once
// Managing the shape library's files from the 2D window: copying chosen files
// into a folder (core/copie_bibliotheque), and moving one entry to the trash
// (never the library folder itself). The window then refills its tree. The
// desktop's services (the copy and the trash, platform/shell) are handed in by
// the window.

#include <functional>
#include <string>

#include "core/copie_bibliotheque.h"
#include "platform/shell/services_shell.h"

namespace korvane {

// EnvoyerDansCorbeille(path).
using MiseALaCorbeille = std::function<IssueCorbeille(const std::string& chemin)>;

// cmdImporterProfil: the files to copy (open dialog in dossierDocuments),
// the destination (folder picker on the library folder), then the copies and
// their report (CopierDansBibliotheque). True when something was copied, for
// the window to refill its tree.
bool ImporterDansBibliotheque(const std::string& dossierBibliotheque, const std::string& dossierDocuments,
                               const CopieFichier& copier);

// cmdEffacerFichier: the selected node's key. Message 205 without a key; the
// library folder itself is refused; otherwise the entry goes to the trash after
// the question that names it, then message 206 (true: the window refreshes the
// tree) or 207; a question answered no says nothing more.
bool SupprimerEntreeBibliotheque(const std::string& cle, const std::string& dossierBibliotheque,
                                 const MiseALaCorbeille& corbeille);

}  // namespace korvane
