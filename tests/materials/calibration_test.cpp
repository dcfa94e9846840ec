// The calibration moves against the software board, with every exchange
// recorded: the step counts of the six buttons, the refusals that send
// nothing, the speeds of the options, and the kerf of the slices.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/carte_espion.h"
#include "core/nombres.h"
#include "machine/manuel.h"
#include "machine/tables_predefinies.h"
#include "materials/calibration.h"
#include "platform/ui/evenements.h"

namespace korvane {
namespace {

using Carte = CarteLogicielle;

struct Calibration : test::LienQTR5XTest {
    Calibration() {
        ChauffeManuelleActive = false;
        // The built-in default table: 320 steps per mm on every axis, travels
        // 980 x 510 mm, VmaxSansAccXY 6, rapid speed 8; in board memory 0.
        MachineCourante.Nom = "(Defaut)";
        AppliquerTablePredefinie(MachineCourante, "(Defaut)");
        EcrireTableDansQTR5XEtChargerEnRam(0);
        espion.envois.clear();
    }
    ~Calibration() override { ChauffeManuelleActive = false; }

    static SaisieTranches Saisie(const char* v = "4.0", VitesseTranches option = VitesseTranches::V,
                                 const char* passe = "70.0", const char* y = "10.0", const char* approche = "80.0") {
        return {v, option, {passe, y, approche}};
    }
    // The exchanges without the status polls: "B0", "D128"; move packets as "D".
    std::vector<std::string> SansPolls() const {
        std::vector<std::string> c;
        for (const auto& t : espion.envois) {
            if (t[1] == 'I') continue;
            std::string e(1, char(t[1]));
            if (t[1] != 'D' || t[2] == 128) e += std::to_string(t[2]);
            c.push_back(e);
        }
        return c;
    }
    std::array<int32_t, 4> Positions() {
        carte->Synchroniser();
        return {carte->Position(Carte::X1), carte->Position(Carte::Y1), carte->Position(Carte::X2),
                carte->Position(Carte::Y2)};
    }
};

TEST_F(Calibration, ChaqueBoutonDeplaceLesDeuxChariots) {
    // Pass 70 mm, Y 10 mm, approach 80 mm at 320 steps per mm.
    const std::array<std::array<int32_t, 4>, 6> attendus{{
        {0, 25600, 0, 25600},    // up by the approach length
        {0, -25600, 0, -25600},  // down by it
        {22400, 0, 22400, 0},    // forward by the pass length
        {0, -3200, 0, -3200},    // down by Y
        {0, 3200, 0, 3200},      // up by Y
        {-22400, 0, -22400, 0},  // back by the pass length
    }};
    for (int bouton = 0; bouton < 6; ++bouton) {
        SCOPED_TRACE(bouton);
        EXPECT_EQ(PasTranches(bouton, 70, 10, 80), attendus[bouton]);
        espion.envois.clear();
        const auto depart = Positions();
        EXPECT_EQ(MouvementTranches(bouton, Saisie(), {}), FinManuFlux);
        const auto fin = Positions();
        for (int a = 0; a < 4; ++a) EXPECT_EQ(fin[a] - depart[a], attendus[bouton][a]);
        EXPECT_EQ(SansPolls(), (std::vector<std::string>{"B0", "B1", "D", "D128", "B128"}));
    }
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(Calibration, LesVitessesDesTroisOptions) {
    EXPECT_EQ(VitessesTranches(4.5f, VitesseTranches::V), (VitessesManu{4.5f, 4.5f, 4.5f}));
    EXPECT_EQ(VitessesTranches(4.5f, VitesseTranches::VSur2), (VitessesManu{2.25f, 2.25f, 2.25f}));
    // The rapid speed 8 is above VmaxSansAccXY 6: it starts and ends at 6.
    EXPECT_EQ(VitessesTranches(4.5f, VitesseTranches::Rapide), (VitessesManu{6, 8, 6}));
    MachineCourante.VitesseRapide = 5;
    EXPECT_EQ(VitessesTranches(4.5f, VitesseTranches::Rapide), (VitessesManu{5, 5, 5}));

    // The record follows the option: the same pass takes twice as long at V/2.
    ASSERT_EQ(MouvementTranches(2, Saisie("4"), {}), FinManuFlux);
    const int32_t dureeV = NbPasMouvementEnCours;
    ASSERT_EQ(MouvementTranches(5, Saisie("4", VitesseTranches::VSur2), {}), FinManuFlux);
    EXPECT_NEAR(NbPasMouvementEnCours, 2 * dureeV, 1);
}

TEST_F(Calibration, RefusSansRienEnvoyer) {
    struct Cas {
        const char* nom;
        SaisieTranches saisie;
        std::vector<int> boutons;
        int16_t code;
        int message;
    };
    const std::vector<int> tous{0, 1, 2, 3, 4, 5};
    const Cas cas[] = {
        // V is tested whatever the option, the rapid one too.
        {"V nulle", Saisie("0"), {2}, TranchesVitesseRefusee, 96},
        {"V negative", Saisie("-1", VitesseTranches::VSur2), {2}, TranchesVitesseRefusee, 96},
        {"V au-dessus", Saisie("6.01", VitesseTranches::Rapide), {0}, TranchesVitesseRefusee, 96},
        {"V illisible", Saisie("abc"), {0}, TranchesVitesseRefusee, 96},
        // A dimension beyond a travel refuses every button, also those that do not use it.
        {"passe", Saisie("6", VitesseTranches::V, "980.5"), tous, TranchesDistanceRefusee, 97},
        {"Y", Saisie("6", VitesseTranches::V, "70", "510,1"), tous, TranchesDistanceRefusee, 97},
        {"approche", Saisie("6", VitesseTranches::V, "70", "10", "511"), tous, TranchesDistanceRefusee, 97},
    };
    for (const auto& c : cas) {
        for (int bouton : c.boutons) {
            SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(bouton));
            d->boites.clear();
            EXPECT_EQ(MouvementTranches(bouton, c.saisie, {}), c.code);
            ASSERT_EQ(d->boites.size(), 1u);
            EXPECT_EQ(d->boites[0].prompt, Messages[c.message]);
            EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
            EXPECT_EQ(d->boites[0].titre, Titres[c.message]);
        }
    }
    EXPECT_TRUE(espion.envois.empty());
    // At the limits the moves go: V at VmaxSansAccXY, the travels themselves.
    d->boites.clear();
    EXPECT_EQ(MouvementTranches(3, Saisie("6", VitesseTranches::V, "980", "510", "510"), {}), FinManuFlux);
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(Calibration, PasEnSimplePrecision) {
    // 25 microsteps per mm on Y1: 0.1 mm gives 2.5 in single precision, halves
    // to even 2 (the double product 2.50000004 would give 3).
    MachineCourante.MicroPasParTour[AxeY1] = 25;
    MachineCourante.MmParTourY1 = 1;
    EXPECT_EQ(PasTranches(0, 70, 10, 0.1f), (PasManu{0, 2, 0, 32}));

    // No millimetres per turn on a moved axis: refused with a message, nothing
    // sent; an axis that does not move may have none.
    MachineCourante.MmParTourX2 = 0;
    EXPECT_EQ(MouvementTranches(2, Saisie(), {}), FinManuNonEnvoye);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].titre, TitreAjoute("manu_mm_par_tour_nul"));
    EXPECT_NE(d->boites[0].prompt.find("X2"), std::string::npos);
    EXPECT_TRUE(espion.envois.empty());
    EXPECT_EQ(PasTranches(3, 70, 10, 80), (PasManu{0, -250, 0, -3200}));
}

TEST_F(Calibration, ArretDemandePendantLeMouvement) {
    int tours = 0;
    InstallerDoEvents([&] { ++tours; });
    const auto depart = Positions();
    EXPECT_EQ(MouvementTranches(2, Saisie(), [&]() -> int16_t { return tours >= 10 ? TranchesArretDemande : 0; }),
              TranchesArretDemande);
    InstallerDoEvents({});
    EXPECT_EQ(SansPolls().back(), "S0");
    const int32_t parcouru = Positions()[0] - depart[0];
    EXPECT_GT(parcouru, 0);
    EXPECT_LT(parcouru, 22400);
}

TEST_F(Calibration, SaigneeDesTranchesEtTransfert) {
    EXPECT_EQ(SaigneeTranches("10.0", "8.6"), 1.4f);
    EXPECT_EQ(SaigneeTranches("10,0", "12"), -2.0f);
    EXPECT_EQ(PositionSaigneeTransferee(1.4f, 600), 140);
    EXPECT_EQ(PositionSaigneeTransferee(0.125f, 600), 12);  // 12.5, halves to even
    EXPECT_EQ(PositionSaigneeTransferee(6, 600), 600);
    EXPECT_TRUE(d->boites.empty());
    // A negative kerf (E above Y) or one beyond the slider: the limit message.
    for (float refusee : {-2.0f, 6.01f}) {
        d->boites.clear();
        EXPECT_EQ(PositionSaigneeTransferee(refusee, 600), std::nullopt);
        ASSERT_EQ(d->boites.size(), 1u);
        EXPECT_EQ(d->boites[0].prompt, "La valeur n'est pas comprise dans les limites possibles");
        EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
        EXPECT_EQ(d->boites[0].titre, "Opération impossible");
    }
}

}  // namespace
}  // namespace korvane
