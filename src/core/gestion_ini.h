#pragma once
// The settings store: the only place that touches INI files. Three procedures
// work on any INI file by path, three on the main file Korvane.ini (CheminINI).

#include <cstdint>
#include <string>

namespace korvane {

// Full path of the main INI file, set by the start-up.
extern std::string CheminINI;

// Values read are cut to 254 characters, as the read buffer of 255 allows.
std::string LireValeurFichierINI(const std::string& section, const std::string& cle,
                                 const std::string& chemin, const std::string& defaut);
int32_t EcrireValeurFichierINI(const std::string& section, const std::string& cle,
                               const std::string& valeur, const std::string& chemin);
bool EffacerSectionFichierINI(const std::string& section, const std::string& chemin);

std::string LireINI(const std::string& section, const std::string& cle, const std::string& defaut);
int32_t EcrireINI(const std::string& section, const std::string& cle, const std::string& valeur);
bool EffacerSectionINI(const std::string& section);

// The whole file as text (Windows-1252 read into UTF-8). A missing file in an
// existing folder is created empty. On failure: "" with the error's number and
// description in the out-arguments (left untouched on success).
std::string LireFichierTexte(const std::string& chemin, int16_t& numeroErreur,
                             std::string& descriptionErreur);

// Rewrites the main INI file without every line that contains texte
// (case-sensitive). A file that cannot be read is not rewritten, nor is the file
// touched for an empty text; returns false then.
bool SupprimerLignesINI(const std::string& texte);

// Writes the section "Matiere_<nom>": ChauffeDecoupe, VitesseDecoupe, SaigneeVD,
// SaigneeVDsur2 and Machine (the current machine's name, given by the caller).
void EcrireMatiereINI(const std::string& nom, float chauffe, float vitesse, float saignee,
                      float saigneeVsur2, const std::string& nomMachine);

void EcrireMachineUtilisee(const std::string& nomMachine);

}  // namespace korvane
