#pragma once
// Shared set-up of the tests of the design-file readers: fresh shared state, a
// design window stand-in that also counts the presses of the side-view reset,
// scripted dialogs and a temporary folder.

#include <gtest/gtest.h>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "platform/ui/dialogues.h"
#include "support/dossier_temporaire.h"

namespace korvane::test {

class FenetreCPXTest : public FenetreCPXMemoire {
public:
    int remisesVueCote = 0;
    void DefinirValeur(ControleCPX c, int16_t i, int16_t v) override {
        if (c == ControleCPX::cmdRAZVueCote && v == 1) ++remisesVueCote;
        FenetreCPXMemoire::DefinirValeur(c, i, v);
    }
};

class LectureFichierConception : public ::testing::Test {
protected:
    void SetUp() override {
        reinitialiser();
        InstallerFenetreCPX(&fenetre);
    }
    void TearDown() override { reinitialiser(); }

    FenetreCPXTest fenetre;
    DialoguesDeTest dialogues;
    DossierTemporaire dossier;

private:
    static void reinitialiser() {
        ReinitialiserFenetresConception();
        ReinitialiserEtatProjet();
        ReinitialiserEtatGeometrie();
    }
};

}  // namespace korvane::test
