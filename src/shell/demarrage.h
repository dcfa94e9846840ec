#pragma once
// The start-up sequence, from the library check to the shared tables. Each
// step returns whether the program goes on; the start-up window runs them
// (Demarrer) and shows what they found. The single-instance check comes
// before all of this, in the program's start.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "shell/detection.h"
#include "shell/version.h"

namespace korvane {

enum class SuiteDemarrage { Continuer, Terminer };

// An unexpected failure inside a step (a folder or file that cannot be made,
// a value that cannot be converted): the step shows it with its name and is
// abandoned, the sequence goes on.
class ErreurEtape : public std::runtime_error {
public:
    ErreurEtape(int32_t numero, const std::string& description) : std::runtime_error(description), Numero(numero) {}
    int32_t Numero;
};

// "Erreur n (description) à la ligne 0, de la procédure <name> de Feuille
// frmSplashScreen", then the contact sentence with the support address.
std::string MessageEchecEtape(int32_t numero, const std::string& description, const std::string& procedure);

// The run flags of the program take their start values.
void InitialiserIndicateursDemarrage();

// A library older than 16 shows MessagesEtTitres 5 and ends the program; a
// library that cannot be called (the board reports QTR5X_ErreurBibliotheque)
// shows entry 7 and the start-up goes on.
SuiteDemarrage VerifierVersionDllInterface();

// The documents root from UserChoice.ini (else the documents folder), then the
// program's folders, created when missing; a new library folder gets
// "Mes Decoupes" and the two sample files. A UserChoice.ini value that is not
// an existing absolute folder is refused with a message and the documents
// folder is used. Throws ErreurEtape.
void VerifierPresenceDossiersBibliothequeEtDataEtCreerSiAbsent(const std::string& cheminChoixUtilisateur,
                                                               const std::string& dossierDocuments);

// Korvane.ini: created with its eleven default keys, or checked (line ends,
// sections with an empty name) and repaired; DernierRepertoire must name an
// existing folder. Ends the program on a file without CR LF line ends.
SuiteDemarrage VerifierPresenceINICorrigerSiBesoinEtCreerSiAbsent();

// NomsMachines from the INI.
void CreerTableauDesNomsDeMachines();

// MachineUtilisee (blank: "(Defaut)", written back) into MachineCourante. A
// table that cannot be loaded falls back to "(Defaut)" after its message, so
// the parameter window can still mend it; the program ends only when that
// fails too.
SuiteDemarrage ChargerMachineUtilisee();

// The material base and the material in use, then ModeNormalExpert,
// DistNettoyage, Langue (repaired and written back), SaigneeMaxiSoft and
// OngletActif. Ends the program when the materials cannot be loaded.
SuiteDemarrage CreationBaseMatiereEtExtractionParametresSoftINI();

// What the sequence asks of the start-up window.
class FenetreDemarrage {
public:
    virtual ~FenetreDemarrage() = default;
    // The window's captions in the language; the new-version label and the
    // download button are hidden.
    virtual void AppliquerTextes(bool anglais) {}
    // The window shows itself with the board detection.
    virtual void AfficherDetection(const AffichageDetection&) {}
    virtual void AfficherVersion(const AffichageVersion&) {}
};

struct EnvironnementDemarrage {
    std::string cheminChoixUtilisateur;  // UserChoice.ini
    std::string dossierDocuments;        // the user's documents folder, final "/"
    // Fetches the published version text ("" when nothing came); empty: no
    // check can be made.
    std::function<std::string(const std::string& adresse)> lireTexteURL;
    VersionKorvane version = VersionDuProgramme();
    // Called once the folders are there (the program gives the software board
    // its memories file in the data folder, and has it follow the current table).
    std::function<void()> dossiersPrets;
};

// The whole sequence after the single-instance check; Terminer when the
// program must end (its message has been shown).
SuiteDemarrage Demarrer(const EnvironnementDemarrage& env, FenetreDemarrage& fenetre);

}  // namespace korvane
