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

namespace korvane::test {

class BoardEspionne : public Board {
public:
    explicit BoardEspionne(Board& b) : b_(b) { precedente_ = InstallerBoard(this); }
    ~BoardEspionne() override { InstallerBoard(precedente_); }
    int32_t Dll_Version() override { return b_.Dll_Version(); }
    int32_t IsConnected() override { return b_.IsConnected(); }
    int32_t Send(TamponQTR5X& t, int32_t& z) override {
        envois.push_back(t);
        const int32_t r = b_.Send(t, z);
        reponses.push_back(t);
        return r;
    }
    // The command letters (and sub-command for 'T') sent, as "P1", "T3", "I0"...
    std::vector<std::string> Commandes() const {
        std::vector<std::string> c;
        for (const auto& t : envois) c.push_back(std::string(1, char(t[1])) + std::to_string(t[2]));
        return c;
    }
    std::vector<TamponQTR5X> envois;
    std::vector<TamponQTR5X> reponses;  // the reply to each buffer sent

private:
    Board& b_;
    Board* precedente_;
};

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
        MachineCourante = TypeMachine{};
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
