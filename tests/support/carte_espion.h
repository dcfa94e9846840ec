#pragma once
// A software board on a virtual clock, with every buffer sent recorded, and
// the globals of the board link put back to their start values.

#include <gtest/gtest.h>

#include <vector>

#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/memoires_qtr5x.h"
#include "messages/messages.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ui/dialogues.h"
#include "support/board_espionne.h"

namespace korvane::test {

struct LienQTR5XTest : ::testing::Test {
    LienQTR5XTest() {
        carte.horloge.DefinirPasParEchange(1'000'000);
        MessagesEtTitres[1][6] = "Conseils de branchement";
        MessagesEtTitres[2][6] = "Problème de communication avec l'interpolateur.";
        Reinitialiser();
    }
    ~LienQTR5XTest() override {
        Reinitialiser();
        MessagesEtTitres[1][6].clear();
        MessagesEtTitres[2][6].clear();
    }
    static void Reinitialiser() {
        ReinitialiserEtatMachine();
        TablesQTR5X = {};
        InterfaceQTR5XPresente = false;
        TableTrouveeDansQTR5X = false;
        BufferQTR5X.fill(0);
        ResultatQTR5X = 1;
    }
    std::string Rapport(const std::string& texte, const std::string& procedure) const {
        return texte + "\r\nConseils de branchement\r\nProcédure de l'erreur : " + procedure;
    }

    CarteDeTest carte;
    BoardEspionne espion{carte.carte};
    DialoguesDeTest d;
};

}  // namespace korvane::test
