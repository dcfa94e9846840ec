// One batch handed to the software board: the filling of its queue, the
// polls, STOP before the start, the finished bit, a failed send, replies that
// name no record of the batch, and the status texts.

#include <gtest/gtest.h>

#include "carte_d4x.h"
#include "core/octets.h"
#include "cut4x/decoupe_carte_d4x.h"
#include "cut4x/preparation_d4x.h"
#include "support/carte_horodatee.h"
#include "support/refus_pendant_run.h"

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

// The loop waits for the board instead of asking it again and again: a batch
// of 1,500 records of 2 ms after its 2 s preheat, over a link of 0.1 ms an
// exchange. While the preheat runs with the queue full, the loop asks the
// board about once per picture (20 ms) instead of at every exchange; while
// the moves run it hands over every record and asks little more; the queue
// never runs dry before the last record, and the batch ends as soon as its
// records can have ended.
TEST_F(EnvoiSalvesD4X, LaBoucleAttendLaCarteSansLAffamer) {
    std::vector<test::PointMachine> points;
    for (int i = 0; i < 1500; ++i) points.push_back({10 + 0.01 * i, 10, 10 + 0.01 * i, 10, 0.002f});
    test::DefinirCheminMachine(points, 520);
    Preparer();
    const Tableau<TypeMouvement, 0>& mouvements = LotsSalves[1].Mouvements;
    const int32_t dernier = mouvements.UBound() + 1;
    int64_t ticks = 0;
    for (const TypeMouvement& m : mouvements) ticks += OctetsEnLong(m.Paquet[1], m.Paquet[2], m.Paquet[3], m.Paquet[4]);
    const int64_t dureeNs = ticks * 1'000'000'000 / MachineCourante.FrequenceInterpolateur;
    carte.horloge.DefinirPasParEchange(100'000);
    test::CarteHorodatee horodatee(espion, carte.horloge);
    test::SondeFileCarte sonde;
    int64_t lancement = -1;
    evenement = [&] {
        if (lancement >= 0 || EtapeEnvoiD4X != EtapeEnvoiSalvesD4X::Interrogation) return;
        // The preheat over, the board is sampled to the end of its records.
        lancement = carte.horloge.MaintenantNs();
        sonde.Programmer(carte.carte, lancement + 2'050'000'000, dureeNs - 2'100'000'000, uint32_t(dernier));
    };
    EXPECT_EQ(Envoyer(1), FinEnvoiSalvesD4X::Terminee);
    ASSERT_GE(lancement, 0);
    EXPECT_EQ(sonde.pris(), sonde.prevus());
    EXPECT_EQ(sonde.vides(), 0);
    // The exchanges after the start: during the preheat (record 1), and all.
    int prechauffe = 0, apres = 0, enregistrements = 0;
    for (const auto& e : horodatee.echanges) {
        if (e.instantNs <= lancement) continue;
        ++apres;
        if (e.envoye[1] == 'D' && e.reponse[2] == 1) ++enregistrements;
        if (NumeroEnregistrementQTR5X(e.reponse) == 1) ++prechauffe;
    }
    EXPECT_LE(prechauffe, 2'000'000'000 / AttenteMaxiQTR5XNs + 5);
    EXPECT_LE(apres, enregistrements + 2 * (dureeNs / AttenteMaxiQTR5XNs));
    const int64_t fin = horodatee.echanges.back().instantNs;
    EXPECT_GE(fin - lancement, dureeNs);
    EXPECT_LE(fin - lancement, dureeNs + AttenteMiniQTR5XNs + 1'000'000);
}

// The user is answered as fast as before: the loop's wait ends at the user's
// event, and STOP or a heat change reaches the board with the next exchange,
// during the preheat as during a move (5 ms an exchange).
TEST_F(EnvoiSalvesD4X, StopEtChauffeSansAttendre) {
    for (const int64_t apres : {700'000'000LL, 2'345'000'000LL}) {
        SCOPED_TRACE(apres);
        Preparer();
        test::CarteHorodatee horodatee(espion, carte.horloge);
        int64_t chauffe = -1, stop = -1;
        evenement = [&] {
            const int64_t t = carte.horloge.MaintenantNs();
            if (EtapeEnvoiD4X == EtapeEnvoiSalvesD4X::Demarrage) {
                chauffe = t + apres;
                stop = chauffe + 50'000'000;
                carte.horloge.EvenementA(chauffe);
                carte.horloge.EvenementA(stop);
            } else if (chauffe >= 0 && t >= chauffe && !ChauffeModifiee && fenetre.ValeurChauffe != 80) {
                fenetre.ValeurChauffe = 80;
                ChauffeModifiee = true;
            } else if (stop >= 0 && t >= stop) {
                cmdStopDecoupeD4X_Click();
            }
        };
        EXPECT_EQ(Envoyer(1), FinEnvoiSalvesD4X::Stop);
        const auto* p = horodatee.Premier('P', 1);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->envoye[3], 102);
        EXPECT_LE(p->instantNs - chauffe, 5'000'000);
        const auto* s = horodatee.Premier('S', 0);
        ASSERT_TRUE(s);
        EXPECT_LE(s->instantNs - stop, 5'000'000);
        EXPECT_EQ(s->reponse[2] & EtatMouvementArrete, EtatMouvementArrete);
        DemandeStop = false;
        fenetre.ValeurChauffe = 90;
        evenement = nullptr;
    }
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
