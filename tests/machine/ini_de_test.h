#pragma once
// A main INI file of its own for each test, with scripted dialogs and an
// empty current machine.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/etat.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "support/dossier_temporaire.h"

namespace korvane::test {

class IniDeTest : public ::testing::Test {
protected:
    void SetUp() override {
        CheminINI = dossier / "Korvane.ini";
        DefinirSeparateurDecimal(".");
        OublierProfilsEnCache();
        ReinitialiserEtatMachine();
    }
    void TearDown() override {
        CheminINI.clear();
        DefinirSeparateurDecimal(".");
        ReinitialiserEtatMachine();
    }
    // Copies tests/data/<chemin> as the main INI.
    void Fixture(const std::string& chemin) {
        std::filesystem::copy_file(CheminDonneesTest(chemin), CheminINI);
        OublierProfilsEnCache();
    }
    void Ini(const std::string& texte) {
        dossier.ecrire("Korvane.ini", texte);
        OublierProfilsEnCache();
    }
    std::string Contenu() const { return DossierTemporaire::lire(CheminINI); }

    DossierTemporaire dossier;
    DialoguesDeTest d;
};

}  // namespace korvane::test
