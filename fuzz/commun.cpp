#include "commun.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "core/import_profil.h"
#include "core/nombres.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"

namespace korvane::fuzz {

namespace {

// Answers every box with its first button and every chooser with nothing,
// and keeps no record: millions of inputs go through.
class DialoguesSilencieux : public Dialogues {
public:
    int MsgBox(const std::string&, int boutons, const std::string&) override {
        switch (boutons & 7) {
            case vbOKCancel: return vbOK;
            case vbAbortRetryIgnore: return vbAbort;
            case vbYesNoCancel:
            case vbYesNo: return vbYes;
            case vbRetryCancel: return vbRetry;
            default: return vbOK;
        }
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string ChoisirFichierOuvrir(const DemandeFichier&) override { return {}; }
    std::string ChoisirFichierEnregistrer(const DemandeFichier&) override { return {}; }
    std::string ChoisirDossierDialogue(const std::string&, const std::string&) override { return {}; }
};

const std::filesystem::path& Dossier() {
    static const std::filesystem::path d = [] {
        std::string modele = (std::filesystem::temp_directory_path() / "korvane-fuzz-XXXXXX").string();
        if (!::mkdtemp(modele.data())) std::abort();
        return std::filesystem::path(modele);
    }();
    return d;
}

}  // namespace

std::string Ecrire(const uint8_t* donnees, std::size_t taille, const std::string& nom) {
    const std::string chemin = (Dossier() / nom).string();
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    return chemin;
}

std::string CheminIniDeTravail() { return (Dossier() / "Korvane.ini").string(); }

void Reinitialiser() {
    static DialoguesSilencieux silencieux;
    InstallerDialogues(&silencieux);
    std::filesystem::remove(CheminIniDeTravail());
    CheminINI = CheminIniDeTravail();
    DefinirSeparateurDecimal(".");
    OublierProfilsEnCache();
    ReinitialiserEtatGeometrie();
    ReinitialiserEtatProjet();
    ReinitialiserFenetresConception();
    ReinitialiserImportProfil();
    MachineCourante = TypeMachine{};
    MatieresMachine.ReDim(-1);
    MatieresAutresMachines.ReDim(-1);
    MatiereUtilisee = TypeMatiere{};
}

}  // namespace korvane::fuzz
