#pragma once
// Folders and services of the desktop: the documents and configuration folders,
// the folder picker, the trash, opening with the default program, starting a
// program, copying a file. Paths are UTF-8 and use "/".

#include <string>
#include <vector>

namespace korvane {

// Identifier of the user's documents folder for RepertoireSpecial.
inline constexpr int CSIDL_PERSONAL = 5;

// The special folder with final "/", or "" when it is unknown. Only the
// documents folder is known: $XDG_DOCUMENTS_DIR when it names a folder, else
// the XDG documents folder of the user-dirs file, else the home folder.
std::string RepertoireSpecial(int identifiant);

// The user's configuration folder of the program ($XDG_CONFIG_HOME/Korvane/, final "/").
std::string DossierConfiguration();
// Where UserChoice.ini lives.
std::string CheminChoixUtilisateur();

// Folder picker opening on dossierInitial (a missing folder leaves the
// picker's default); "" when cancelled. Goes through the dialogs seam.
std::string ChoisirDossier(const std::string& dossierInitial);

// How a move to the trash ended: a question the user declined is not a failure.
enum class IssueCorbeille { Deplace, Declinee, Echec };

// Asks for confirmation, then moves the file to the user's trash. Declinee when
// the user said no (nothing else is said); Echec when the move failed (then said
// so) and, without asking, for a missing path or anything that is not a file.
IssueCorbeille EnvoyerDansCorbeille(const std::string& chemin);

// Opens a document, a folder or a web address (http:, https:, mailto:) with its
// default program. False when nothing could open it.
bool OuvrirAvecProgrammeParDefaut(const std::string& cheminOuAdresse);

// Starts a program with its arguments, detached and without a shell.
bool LancerProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                     const std::string& dossierTravail = "");

// Copies a file through the atomic save (EcrireFichierAtomique), so an
// existing destination stays whole if the copy fails. False on failure, and
// when the destination exists and remplacer is false.
bool CopierFichier(const std::string& source, const std::string& destination, bool remplacer = true);

}  // namespace korvane
