/*
 * Gives every fuzz target one private temporary folder per process, where each input is written
 * under a fixed name and the main INI lives. Reinitialiser must run before each input: it resets
 * the program's shared state, deletes the INI the last input left and points CheminINI back at
 * that folder.
 */
#include "commun.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "platform/ui/dialogues.h"
#include "reinitialisation/reinitialisation.h"

namespace korvane::fuzz {

namespace {

const std::filesystem::path& Dossier() {
    // Made on the first call only, so every input of a run shares it; without a folder no target
    // can run, hence the abort.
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
    // Truncated, so a shorter input leaves no tail of the previous one.
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    return chemin;
}

std::string CheminIniDeTravail() { return (Dossier() / "Korvane.ini").string(); }

void Reinitialiser() {
    // Boxes answered with their first button, choosers with nothing; what one
    // input showed is forgotten before the next.
    static DialoguesScriptes silencieux;
    // The static box is reassigned, which wipes what the previous input scripted or showed.
    silencieux = DialoguesScriptes{};
    InstallerDialogues(&silencieux);
    ReinitialiserProgramme();
    std::filesystem::remove(CheminIniDeTravail());
    CheminINI = CheminIniDeTravail();
    // Fixed, so number parsing does not follow the machine's locale.
    DefinirSeparateurDecimal(".");
}

}  // namespace korvane::fuzz
