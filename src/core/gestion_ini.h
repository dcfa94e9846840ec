#pragma once
// The settings store: the only place that touches INI files. Three procedures
// work on any INI file by path, three on the main file Korvane.ini (CheminINI).

#include <cstdint>
#include <string>

namespace korvane {

// Full path of the main INI file, set by the start-up.
extern std::string CheminINI;

// A write of an INI file that fails (a file, section or key that cannot be
// written) tells the user, naming the file: at once, or, while a batch of
// writes is open, once when the outermost batch closes. A write before the file
// is known (an empty path) is not told.
class LotEcrituresINI {
public:
    LotEcrituresINI();
    ~LotEcrituresINI();
    LotEcrituresINI(const LotEcrituresINI&) = delete;
    LotEcrituresINI& operator=(const LotEcrituresINI&) = delete;
    // The first file that could not be written since this batch opened ("" if none).
    const std::string& FichierEnEchec() const { return echec_; }
    bool Echec() const { return !echec_.empty(); }
    // The caller tells the failure itself: nothing is shown at closing.
    void NePasSignaler() { signaler_ = false; }

private:
    friend void SignalerEcritureINIImpossible(const std::string& chemin);
    LotEcrituresINI* parent_;
    std::string echec_;
    bool signaler_ = true;
};
// The message of a failed write: the file that could not be written.
void SignalerEcritureINIImpossible(const std::string& chemin);

// Values read are cut to 254 characters, as the read buffer of 255 allows.
std::string LireValeurFichierINI(const std::string& section, const std::string& cle,
                                 const std::string& chemin, const std::string& defaut);
int32_t EcrireValeurFichierINI(const std::string& section, const std::string& cle,
                               const std::string& valeur, const std::string& chemin);
bool EffacerSectionFichierINI(const std::string& section, const std::string& chemin);

std::string LireINI(const std::string& section, const std::string& cle, const std::string& defaut);
// A number setting of section Parametres that the program keeps in a single
// (the 4-axis ballast, the 2D block's inner margins), read as a typed number
// is: the default (defaut, as LireINI takes it) when the key holds a number no
// single can hold, written by hand or by an earlier version.
double LireReglageSimple(const std::string& cle, const std::string& defaut);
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

// Stores nomMachine as MachineUtilisee in the section "Parametres". A blank
// name names no table: the key is left as it is.
void EcrireMachineUtilisee(const std::string& nomMachine);

}  // namespace korvane
