// One batch handed to the software board: the filling of its queue, the
// polls, STOP before the start, the finished bit, a failed send, replies that
// name no record of the batch, and the status texts.

#include <gtest/gtest.h>

#include "carte_d4x.h"
#include "cut4x/decoupe_carte_d4x.h"
#include "cut4x/preparation_d4x.h"

namespace korvane {
namespace {

using Carte = CarteLogicielle;
using Liste = std::vector<std::string>;

struct EnvoiSalvesD4X : test::CarteD4X {
    // The batches of TrajetMachineD4X, as a preparation leaves them.
    void Preparer() {
        LotsSalvesD4X r = ConstruireLotsSalvesD4X(TrajetMachineD4X, MachineCourante, ChauffeUtilisee);
        ASSERT_TRUE(r.Reussis());
        LotsSalves = std::move(r.Lots);
        NombreLotsSalves = LotsSalves.UBound();
        NombreSalvesTotal = r.NombreSalvesTotal;
    }
    FinEnvoiSalvesD4X Envoyer(int32_t lot) { return EnvoyerSalves(LotsSalves[lot].Mouvements, lot, MachineCourante); }
    Liste Etats() const {
        Liste e;
        for (const std::string& j : fenetre.Journal)
            if (j.rfind("DefinirStatusBarD4X ", 0) == 0) e.push_back(j.substr(20));
        return e;
    }
};

// All records fit the queue: the last one is offered again at every poll (the
// board refuses a record after the end), the finished bit ends the call and
// its reply's record number is not kept.
TEST_F(EnvoiSalvesD4X, TousLesEnregistrementsTiennent) {
    for (const char* sep : {".", ","}) {
        SCOPED_TRACE(sep);
        DefinirSeparateurDecimal(sep);
        Preparer();
        espion.envois.clear();
        fenetre.Journal.clear();
        int32_t vu = -1;
        evenement = [&] {
            if (EtapeEnvoiD4X == EtapeEnvoiSalvesD4X::Interrogation) vu = IndexSalveAtteinte;
        };
        EXPECT_EQ(Envoyer(1), FinEnvoiSalvesD4X::Terminee);
        EXPECT_EQ(Commandes(), (Liste{"B0,0", "B1,0", "D40", "D1F*", "D80", "B128,0", "D80*"}));
        EXPECT_EQ(BufferQTR5X[12], 0x82);
        EXPECT_EQ(IndexSalveAtteinte, vu);
        const std::string c = std::string("45") + sep + "0";
        EXPECT_EQ(Etats(), (Liste{"Mise en température du fil - " + c + "% - 2s",
                                  "Mise en température du fil - " + c + "% - 1s",
                                  "Chauffe " + c + " % - Découpe segment n°1 / 3",
                                  "Chauffe " + c + " % - Découpe segment n°2 / 3"}));
        // The wire drawn on segments 1 and 2, at fractions of them.
        for (const std::string& j : fenetre.Journal) {
            if (j.rfind("DessinerFilD4X ", 0) != 0) continue;
            const int k = std::stoi(j.substr(15));
            const float f = std::stof(j.substr(j.rfind(' ') + 1));
            EXPECT_TRUE(k == 1 || k == 2) << j;
            EXPECT_TRUE(f >= 0 && f < 1) << j;
        }
        EXPECT_EQ(fenetre.Journal.front(), "EffacerCalqueTemporaireD4X");
    }
}

// 100 records: the filling stops at the first refusal, the polls hand over the
// rest one by one (a failed send is offered again, never read as a reply),
// then ask 'I'; every move runs.
TEST_F(EnvoiSalvesD4X, LotPlusLongQueLaFile) {
    std::vector<test::PointMachine> points;
    for (int i = 0; i < 100; ++i) points.push_back({10 + 0.1 * i, 10, 10 + 0.1 * i, 10, 0.02f});
    test::DefinirCheminMachine(points, 520);
    Preparer();
    ASSERT_EQ(LotsSalves[1].Mouvements.UBound(), 100);
    espion.envois.clear();
    int tours = 0;
    evenement = [&] {
        if (EtapeEnvoiD4X == EtapeEnvoiSalvesD4X::Interrogation && ++tours == 20)
            carte->EchouerEnvois(2, QTR5X_ErreurEnvoi);
    };
    EXPECT_EQ(Envoyer(1), FinEnvoiSalvesD4X::Terminee);
    const Liste c = Commandes();
    ASSERT_GE(c.size(), 4u);
    EXPECT_EQ(Liste(c.begin(), c.begin() + 4), (Liste{"B0,0", "B1,0", "D40", "D1F*"}));
    int avantDepart = 0;
    for (const auto& t : espion.envois) {
        if (t[1] == 'B' && t[2] == 128) break;
        if (t[1] == 'D') ++avantDepart;
    }
    EXPECT_EQ(avantDepart, Carte::TailleFile + 1);  // the queue, and the record it refused
    EXPECT_EQ(c.back(), "I0,0*");
    EXPECT_EQ(Deplacement(Carte::X1), 3168);  // 9.9 mm
    EXPECT_EQ(Deplacement(Carte::X2), 3168);
}

// A board whose motion stands still, while records are still being handed
// over or after all were taken: the batch is given up at the link's bound,
// with one report and the heat off, instead of polling for ever.
TEST_F(EnvoiSalvesD4X, CarteFigee) {
    std::vector<test::PointMachine> points;
    for (int i = 0; i < 100; ++i) points.push_back({10 + 0.1 * i, 10, 10 + 0.1 * i, 10, 0.02f});
    test::DefinirCheminMachine(points, 520);
    Preparer();
    for (int32_t figeA : {5, 90}) {
        SCOPED_TRACE(figeA);
        d.fake.boites.clear();
        const int64_t debut = carte.horloge.MaintenantNs();
        evenement = [&] {
            if (IndexSalveAtteinte >= figeA) carte->FigerMouvement(true);
        };
        EXPECT_EQ(Envoyer(1), FinEnvoiSalvesD4X::LienPerdu);
        EXPECT_LT(double(carte.horloge.MaintenantNs() - debut) / 1e9, 120);
        EXPECT_EQ(Boites().size(), 1u);
        EXPECT_FALSE(carte->ChauffeActive());
        carte->FigerMouvement(false);
        evenement = nullptr;
    }
}

TEST_F(EnvoiSalvesD4X, StopAvantLeDepart) {
    Preparer();
    espion.envois.clear();
    evenement = [] {
        if (EtapeEnvoiD4X == EtapeEnvoiSalvesD4X::Demarrage) cmdStopDecoupeD4X_Click();
    };
    EXPECT_EQ(Envoyer(1), FinEnvoiSalvesD4X::ArreteeAvantDepart);
    EXPECT_TRUE(DecoupeArretee);
    EXPECT_FALSE(DemandeStop);
    EXPECT_EQ(Commandes(), (Liste{"B0,0", "B1,0", "D40", "D1F*", "D80"}));
    EXPECT_EQ(IndexSalveAtteinte, 0);
}

// A board whose replies name records the batch does not hold: no progress is
// taken from them.
TEST_F(EnvoiSalvesD4X, NumerosHorsDuLot) {
    struct Deformante : Board {
        explicit Deformante(Board& b) : b_(b) { precedente_ = InstallerBoard(this); }
        ~Deformante() override { InstallerBoard(precedente_); }
        int32_t Dll_Version() override { return b_.Dll_Version(); }
        int32_t IsConnected() override { return b_.IsConnected(); }
        int32_t Send(TamponQTR5X& t, int32_t& z) override {
            const int32_t r = b_.Send(t, z);
            if ((t[1] == 'D' || t[1] == 'I') && ++n_ % 2 == 0) t[5] = 0x7F;  // record 32512 + ...
            return r;
        }
        Board& b_;
        Board* precedente_;
        int n_ = 0;
    };
    Preparer();
    std::vector<int32_t> vus;
    evenement = [&] { vus.push_back(IndexSalveAtteinte); };
    Deformante deformante(espion);
    EXPECT_EQ(Envoyer(1), FinEnvoiSalvesD4X::Terminee);
    for (int32_t e : vus) EXPECT_LE(e, 4);
    for (const std::string& j : fenetre.Journal) {
        if (j.rfind("DessinerFilD4X ", 0) == 0) {
            EXPECT_LE(std::stoi(j.substr(15)), 3) << j;
        }
    }
}

}  // namespace
}  // namespace korvane
