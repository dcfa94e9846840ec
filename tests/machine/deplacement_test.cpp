// Switch checks before a procedure and the single move, against the software
// board: the order of the exchanges, the stop requests during the wait, where
// the carriages end, and the records that must never be sent.

#include <gtest/gtest.h>

#include "support/carte_espion.h"
#include "machine/codes_vitesse.h"
#include "machine/deplacement.h"
#include "machine/mouvements.h"
#include "machine/tables_predefinies.h"
#include "platform/ui/evenements.h"

namespace korvane {
namespace {

using Carte = CarteLogicielle;

struct DeplacementTest : test::LienQTR5XTest {
    DeplacementTest() {
        DemandeStop = AnnulerPriseOrigine = false;
        for (int n : {30, 31, 32}) {
            MessagesEtTitres[1][n] = "Message " + std::to_string(n);
            MessagesEtTitres[2][n] = "Titre " + std::to_string(n);
        }
    }
    ~DeplacementTest() override {
        DemandeStop = AnnulerPriseOrigine = false;
        InstallerDoEvents({});
    }
    // The built-in default table (320 steps per mm, 50 kHz) in board memory 0.
    void Table(bool switchsActifs) {
        MachineCourante.Nom = "(Defaut)";
        ASSERT_TRUE(AppliquerTablePredefinie(MachineCourante, "(Defaut)"));
        MachineCourante.SwitchsActifs = switchsActifs;
        EcrireTableDansQTR5XEtChargerEnRam(0);
        espion.envois.clear();
    }
    std::vector<int32_t> Positions() {
        carte->Synchroniser();
        return {carte->Position(Carte::X1), carte->Position(Carte::Y1), carte->Position(Carte::X2),
                carte->Position(Carte::Y2)};
    }
};

TEST_F(DeplacementTest, VerificationDesInterrupteurs) {
    using I = Carte::Interrupteur;
    using F = Carte::Forcage;
    struct Cas {
        const char* nom;
        bool actifsTable, actifsCarte;
        F origine, finDeCourse;
        int16_t resultat;
        std::vector<std::string> commandes;
        int message;  // 0: none
    };
    const Cas cas[] = {
        {"inactifs dans la table", false, true, F::Ouvert, F::Ouvert, 1, {}, 0},
        {"inactifs dans la carte", true, false, F::Ferme, F::Ferme, -1, {"O0"}, 30},
        {"fin de course ouvert", true, true, F::Ferme, F::Ouvert, -2, {"O0", "I0"}, 31},
        {"les deux ouverts", true, true, F::Ouvert, F::Ouvert, -2, {"O0", "I0"}, 31},
        {"origine ouverte", true, true, F::Ouvert, F::Ferme, -3, {"O0", "I0", "I0"}, 32},
        {"tout ferme", true, true, F::Ferme, F::Ferme, 1, {"O0", "I0", "I0"}, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Table(c.actifsCarte);
        MachineCourante.SwitchsActifs = c.actifsTable;
        carte->ForcerInterrupteur(Carte::Y2, I::Origine, c.origine);
        carte->ForcerInterrupteur(Carte::X1, I::FinDeCourse, c.finDeCourse);
        d->boites.clear();
        EXPECT_EQ(VerifierInterrupteursAvantProcedure(), c.resultat);
        EXPECT_EQ(espion.Commandes(), c.commandes);
        if (c.message == 0) {
            EXPECT_TRUE(d->boites.empty());
        } else {
            ASSERT_EQ(d->boites.size(), 1u);
            EXPECT_EQ(d->boites[0].prompt, "Message " + std::to_string(c.message));
            EXPECT_EQ(d->boites[0].titre, "Titre " + std::to_string(c.message));
            EXPECT_EQ(d->boites[0].boutons, vbOKOnly);
        }
    }
}

TEST_F(DeplacementTest, EchecDuTestDesInterrupteurs) {
    Table(true);
    // A failed 'O' reads as switches not active, after the failure report.
    carte->EchouerEnvois(1, QTR5X_ErreurEnvoi);
    EXPECT_EQ(VerifierInterrupteursAvantProcedure(), -1);
    ASSERT_EQ(d->boites.size(), 2u);
    EXPECT_EQ(d->boites[0].prompt, Rapport(TexteErreurQTR5X(-202), "EnvoiBytes"));
    EXPECT_EQ(d->boites[1].prompt, "Message 30");
    // A failed status poll reads as closed switches.
    carte->ForcerInterrupteur(Carte::X1, Carte::Interrupteur::Origine, Carte::Forcage::Ouvert);
    carte->EchouerEnvois(1, QTR5X_ErreurEnvoi);
    EXPECT_FALSE(InterrupteurOrigineOuvert());
    EXPECT_TRUE(InterrupteurOrigineOuvert());
    EXPECT_FALSE(InterrupteurFinDeCourseOuvert());
}

TEST_F(DeplacementTest, MouvementSimpleOrdreDesEchangesEtArrivee) {
    Table(false);
    const auto depart = Positions();
    int32_t ticks = -1;
    EXPECT_TRUE(DeplacerEtAttendre(1000, -500.5f, 1000.4f, 0, 5, ticks));

    // 'B' 0, 'B' 1, the record, the closing record, 'B' 128, then status polls.
    const auto c = espion.Commandes();
    ASSERT_GT(c.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(c.begin(), c.begin() + 5),
              (std::vector<std::string>{"B0", "B1", "D13", "D128", "B128"}));
    for (std::size_t k = 5; k < c.size(); ++k) EXPECT_EQ(c[k], "I0");

    // The record: 5 mm/s is below VmaxSansAccXY (6): one speed, no ramp;
    // -500.5 rounds to -500, 1000.4 to 1000.
    TypeMouvement attendu;
    CalculerMouvement(attendu, 5, 5, 5, 1000, -500, 1000, 0);
    EXPECT_TRUE(std::equal(attendu.Paquet.begin(), attendu.Paquet.end(), espion.envois[2].begin() + 2));
    EXPECT_EQ(ticks, 34939);  // side 1: 3.49 mm at 5 mm/s, 50 kHz

    EXPECT_EQ(BufferQTR5X[12] & (EtatMouvementArrete | EtatFinDeFlux), EtatMouvementArrete | EtatFinDeFlux);
    EXPECT_EQ(Positions(),
              (std::vector<int32_t>{depart[0] + 1000, depart[1] - 500, depart[2] + 1000, depart[3]}));
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(DeplacementTest, MouvementRapideAvecRampe) {
    Table(false);
    MachineCourante.VmaxSansAccXY = 5;
    int32_t ticks = 0;
    EXPECT_TRUE(DeplacerEtAttendre(6400, 0, 6400, 0, 20, ticks));
    TypeMouvement attendu;
    CalculerMouvement(attendu, 5, 20, 5, 6400, 0, 6400, 0);
    EXPECT_EQ(attendu.Paquet[0], 0x2F);
    EXPECT_EQ(attendu.Paquet[25], attendu.Paquet[26]);
    // Codes for a ratio of 4: the divider nearest to 4 x 6 MHz / 50 kHz.
    EXPECT_NEAR(TableCodesVitesse(5, attendu.Paquet[25]), 480, 3);
    EXPECT_TRUE(std::equal(attendu.Paquet.begin(), attendu.Paquet.end(), espion.envois[2].begin() + 2));
}

TEST_F(DeplacementTest, StopPendantLAttenteRenvoyeACHaqueTour) {
    for (bool* drapeau : {&DemandeStop, &AnnulerPriseOrigine}) {
        Table(false);
        *drapeau = false;
        const auto depart = Positions();
        int tours = 0;
        InstallerDoEvents([&] {
            if (++tours == 20) *drapeau = true;  // the STOP button, during the wait
        });
        int32_t ticks = 0;
        // 10 mm at 1 mm/s: far longer than the wait before the stop.
        EXPECT_TRUE(DeplacerEtAttendre(3200, 0, 3200, 0, 1, ticks));
        InstallerDoEvents({});
        *drapeau = false;

        const auto c = espion.Commandes();
        // Before the stop: polls only; from the stop on: 'S' before every poll.
        std::vector<std::string> attendu = {"B0", "B1", "D15", "D128", "B128"};
        for (int t = 2; t < 20; ++t) attendu.push_back("I0");
        while (attendu.size() < c.size()) {
            attendu.push_back("S0");
            attendu.push_back("I0");
        }
        EXPECT_EQ(c, attendu);
        EXPECT_EQ(BufferQTR5X[12] & (EtatMouvementArrete | EtatArretCommande), EtatMouvementArrete | EtatArretCommande);
        const auto fin = Positions();
        EXPECT_GT(fin[0], depart[0]);
        EXPECT_LT(fin[0], depart[0] + 3200);
    }
}

TEST_F(DeplacementTest, RienNEstEnvoyeSansMouvementPossible) {
    Table(false);
    int32_t ticks = 77;
    // The callers read status byte 12 after the call: what the last move left
    // there must not read as the end of a move that was never sent.
    const auto finPrecedente = [] { BufferQTR5X[12] = EtatMouvementArrete | EtatFinDeFlux; };
    // A stop already requested.
    DemandeStop = true;
    finPrecedente();
    EXPECT_FALSE(DeplacerEtAttendre(1000, 0, 1000, 0, 5, ticks));
    EXPECT_EQ(BufferQTR5X[12], 0);
    EXPECT_TRUE(espion.envois.empty());
    EXPECT_TRUE(d->boites.empty());
    DemandeStop = false;

    // Records that could not be computed are refused and reported.
    struct Cas {
        const char* nom;
        int32_t frequence;
        float dX1, vitesse;
        std::string code;
    };
    const Cas cas[] = {
        {"frequence", 25000, 1000, 5, "100"},
        {"vitesse", 50000, 1000, 0, "102"},
        {"pas hors de 32 bits", 50000, 3e9f, 5, "-400"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        MachineCourante.FrequenceInterpolateur = c.frequence;
        d->boites.clear();
        finPrecedente();
        EXPECT_FALSE(DeplacerEtAttendre(c.dX1, 0, 0, 0, c.vitesse, ticks));
        EXPECT_EQ(BufferQTR5X[12], 0);
        EXPECT_TRUE(espion.envois.empty());
        EXPECT_EQ(ticks, 77);
        ASSERT_EQ(d->boites.size(), 1u);
        EXPECT_NE(d->boites[0].prompt.find("(code " + c.code + ")"), std::string::npos);
    }
}

TEST_F(DeplacementTest, EchangeEchoueAvantLeDepart) {
    // One failed send while the move is handed over: without 'B' 1, the closing
    // record or 'B' 128 the board would never report an end; without the record
    // it would report one for a move that never ran. The move stops there, with
    // a stop and the heat off, and says it failed.
    const std::vector<std::string> sequence = {"B0", "B1", "D15", "D128", "B128"};
    for (int echec = 0; echec < 5; ++echec) {
        SCOPED_TRACE(sequence[echec]);
        Table(false);
        d->boites.clear();
        const auto depart = Positions();
        int tours = 0;
        InstallerDoEvents([&] {
            if (++tours == 50) DemandeStop = true;  // keeps a wrong wait from lasting forever
        });
        carte->EchouerEnvois(1, QTR5X_ErreurEnvoi, echec);
        int32_t ticks = 0;
        EXPECT_FALSE(DeplacerEtAttendre(3200, 0, 3200, 0, 1, ticks));
        InstallerDoEvents({});
        DemandeStop = false;

        std::vector<std::string> attendu(sequence.begin(), sequence.begin() + echec + 1);
        attendu.push_back("S0");
        attendu.push_back("P0");
        EXPECT_EQ(espion.Commandes(), attendu);
        EXPECT_EQ(ResultatQTR5X, QTR5X_ErreurEnvoi);
        EXPECT_EQ(Positions(), depart);
        EXPECT_FALSE(carte->EnMarche());
        ASSERT_EQ(d->boites.size(), 1u);
        EXPECT_EQ(d->boites[0].prompt,
                  Rapport(TexteErreurQTR5X(-202), sequence[echec] == "D15" ? "DeplacerEtAttendre" : "EnvoiBytes"));
    }
}

TEST_F(DeplacementTest, CarteQuiNeRepondPlusPendantLAttente) {
    Table(false);
    carte->EchouerEnvois(1000, QTR5X_ErreurReception, 8);
    int32_t ticks = 0;
    EXPECT_FALSE(DeplacerEtAttendre(3200, 0, 3200, 0, 1, ticks));
    ASSERT_FALSE(d->boites.empty());
    EXPECT_EQ(d->boites.back().prompt, Rapport(TexteErreurQTR5X(-203), "DeplacerEtAttendre"));
}

// The board answers but its motion never ends: the move of 10 s gets its own
// time and the margin, then the wire is stopped and the caller told.
TEST_F(DeplacementTest, CarteQuiNeFinitJamaisLeMouvement) {
    Table(false);
    carte->FigerMouvement(true);
    const int64_t debut = carte.horloge.MaintenantNs();
    int32_t ticks = 0;
    EXPECT_FALSE(DeplacerEtAttendre(3200, 0, 3200, 0, 1, ticks));
    const int64_t duree = carte.horloge.MaintenantNs() - debut;
    // Then the stop, offered until the link's bound: this board never confirms it.
    EXPECT_GE(duree, 10'000'000'000 + MargeFinMouvementNs + DelaiEchoQTR5XNs);
    EXPECT_LE(duree, 10'000'000'000 + MargeFinMouvementNs + 10'000'000'000 / 8 + DelaiEchoQTR5XNs + 20'000'000);
    const auto c = espion.Commandes();
    EXPECT_EQ(std::vector<std::string>(c.end() - 2, c.end()), (std::vector<std::string>{"S0", "P0"}));
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Rapport(TexteErreurQTR5X(-204), "DeplacerEtAttendre"));
}

}  // namespace
}  // namespace korvane
