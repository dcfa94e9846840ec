// The wire procedures of the 2D window on the software board: origin
// searches, return and parking, manual moves and heating, and a board that
// stops answering.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cut2d/procedures_fil_2d.h"
#include "machine/coupure_chauffe.h"
#include "machine/lien_qtr5x.h"
#include "machine/manuel.h"
#include "machine/mouvements.h"
#include "machine/memoires_qtr5x.h"
#include "scenario_2d.h"
#include "support/coupure_chauffe_perdue.h"

namespace korvane {
namespace {

using test::PasPaquet;
using Textes = std::vector<std::string>;
using I = CarteLogicielle::Interrupteur;
using F = CarteLogicielle::Forcage;

struct ProceduresFil : test::Scenario2D {
    // The packets of the moves (not 'D' 128), from the n-th buffer sent.
    std::vector<TamponQTR5X> Mouvements(std::size_t depuis = 0) const {
        std::vector<TamponQTR5X> v;
        for (std::size_t i = depuis; i < espion.envois.size(); ++i) {
            const auto& t = espion.envois[i];
            if (t[1] == 'D' && t[2] != 128) v.push_back(t);
        }
        return v;
    }
    // The axes backed off, one name per run of single-axis moves made in
    // switch mode 1.
    Textes Reculs() const {
        static const char* noms[] = {"X1", "Y1", "X2", "Y2"};
        Textes v;
        bool mode1 = false;
        for (const auto& t : espion.envois) {
            if (t[1] == 'O') mode1 = t[2] == 1;
            if (!mode1 || t[1] != 'D' || t[2] == 128) continue;
            for (int a = 0; a < 4; ++a)
                if (PasPaquet(t, a) != 0 && (v.empty() || v.back() != noms[a])) v.push_back(noms[a]);
        }
        return v;
    }
    bool OrigineOuverte(int axe) const { return carte.carte.InterrupteurOuvert(axe, I::Origine); }
};

TEST_F(ProceduresFil, RechercheDesX) {
    Positions(30, 20, 60, 25);
    EXPECT_EQ(PrendreOrigines("X", MachineCourante.VitesseRapide), OrigineTrouvee);
    const auto m = Mouvements();
    ASSERT_GE(m.size(), 2u);
    // The approach: both X axes towards their switches, the Y axes still.
    EXPECT_LT(PasPaquet(m[0], AxeX1), 0);
    EXPECT_LT(PasPaquet(m[0], AxeX2), 0);
    EXPECT_EQ(PasPaquet(m[0], AxeY1), 0);
    EXPECT_EQ(PasPaquet(m[0], AxeY2), 0);
    EXPECT_EQ(Reculs(), Textes{"X1"});
    const Textes c = Commandes();
    EXPECT_EQ(Textes(c.end() - 2, c.end()), (Textes{"O0", "O0"}));
    // X1 released just off its switch; X2 took part in the approach only.
    EXPECT_FALSE(OrigineOuverte(AxeX1));
    EXPECT_GT(PositionMm(AxeX1), 0);
    EXPECT_LT(PositionMm(AxeX1), 0.5);
    EXPECT_NEAR(PositionMm(AxeX2), 30, 0.01);
    EXPECT_TRUE(d->boites.empty());
}

// Each pass releases the axis whose switch opened the loop; the others back
// off in the order Y1, Y2, X1 and try again.
TEST_F(ProceduresFil, RechercheDesQuatreAxesParPasses) {
    Positions(30, 20, 60, 25);
    EXPECT_EQ(PrendreOrigines("XetY", MachineCourante.VitesseRapide), OrigineTrouvee);
    EXPECT_EQ(Reculs(), (Textes{"Y1", "Y2", "X1", "Y1", "Y2"}));
    for (int a : {AxeX1, AxeY1, AxeY2}) {
        EXPECT_FALSE(OrigineOuverte(a)) << a;
        EXPECT_LT(PositionMm(a), 0.5) << a;
    }
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(ProceduresFil, OrigineEnHautEtFinDeCourse) {
    // Y approaches upwards; here it meets the end-of-travel switch, and the
    // board is put back in switch mode 0.
    MachineCourante.OrigineEnHaut = true;
    EXPECT_EQ(PrendreOrigines("Y", MachineCourante.VitesseRapide), OrigineFinDeCourse);
    EXPECT_GT(PasPaquet(Mouvements().at(0), AxeY1), 0);
    EXPECT_GT(PasPaquet(Mouvements().at(0), AxeY2), 0);
    EXPECT_EQ(Boites(), Textes{Message(27)});
    EXPECT_EQ(Commandes().back(), "O0");

    // An end-of-travel switch during a back-off: 27 and 5, then O 0.
    MachineCourante.OrigineEnHaut = false;
    d->boites.clear();
    surEvenements = [this] {
        if (Nombre("O1") > 0) carte->ForcerInterrupteur(AxeY1, I::FinDeCourse, F::Ouvert);
    };
    Positions(30, 20, 60, 25);
    EXPECT_EQ(PrendreOrigines("XetY", MachineCourante.VitesseRapide), OrigineFinDeCourse);
    EXPECT_EQ(Boites(), Textes{Message(27)});
    EXPECT_EQ(Commandes().back(), "O0");
}

// The search gives up: a switch that never closes (33 at the pass limit,
// 34 once past it), or two approaches that reach no switch.
TEST_F(ProceduresFil, RechercheQuiAbandonne) {
    carte->ForcerInterrupteur(AxeY1, I::Origine, F::Ouvert);
    EXPECT_EQ(PrendreOrigines("XetY", MachineCourante.VitesseRapide), OrigineIntrouvable);
    EXPECT_EQ(Boites(), (Textes{Message(33), Message(34)}));
    EXPECT_EQ(Commandes().back(), "O0");

    d->boites.clear();
    espion.envois.clear();
    for (int a = 0; a < 4; ++a) carte->ForcerInterrupteur(a, I::Origine, F::Ferme);
    EXPECT_EQ(PrendreOrigines("X", MachineCourante.VitesseRapide), OrigineIntrouvable);
    EXPECT_EQ(Boites(), Textes{Message(34)});
    EXPECT_EQ(Mouvements().size(), 2u);
    EXPECT_EQ(Commandes().back(), "O0");
}

TEST_F(ProceduresFil, ArretEtAnnulationPendantLApproche) {
    surEvenements = [this] {
        if (passes == 50) DemandeStop = true;
    };
    EXPECT_EQ(PrendreOrigines("XetY", MachineCourante.VitesseRapide), OrigineArretee);
    EXPECT_EQ(Boites(), Textes{Message(25)});
    EXPECT_EQ(Commandes().back(), "O0");
    EXPECT_FALSE(DemandeStop);

    d->boites.clear();
    passes = 0;
    surEvenements = [this] {
        if (passes == 50) AnnulerRechercheOrigine2D();
    };
    EXPECT_EQ(PrendreOrigines("XetY", MachineCourante.VitesseRapide), OrigineAnnulee);
    EXPECT_TRUE(d->boites.empty());
    EXPECT_EQ(Commandes().back(), "O0");
}

// The single-axis search from its option: the cancel option is disabled while
// the axis backs off, everything is given back at the end.
TEST_F(ProceduresFil, RechercheDUnAxeDepuisSonOption) {
    Positions(30, 20, 60, 25);
    // Whether optAnnulerNidu stayed enabled while in switch mode 1.
    bool annulationActiveEnRecul = false;
    surEvenements = [&] {
        for (auto t = espion.envois.rbegin(); t != espion.envois.rend(); ++t) {
            if ((*t)[1] != 'O') continue;
            if ((*t)[2] == 1) annulationActiveEnRecul |= fenetre->Actif(Controle2D::optAnnulerNidu);
            break;
        }
    };
    fenetre->Selectionner(GroupeFil2D::optNidu, 1);
    EXPECT_FALSE(annulationActiveEnRecul);
    EXPECT_TRUE(d->boites.empty());
    EXPECT_EQ(fenetre->Choisi(GroupeFil2D::optNidu), 2);
    EXPECT_TRUE(fenetre->Actif(Controle2D::optNiduX));
    EXPECT_TRUE(fenetre->Actif(Controle2D::optAnnulerNidu));
    EXPECT_TRUE(fenetre->Actif(Controle2D::optGoManuel0));
    // Released, then 2 mm off the switches.
    EXPECT_NEAR(PositionMm(AxeY1), 2.2, 0.05);
    EXPECT_NEAR(PositionMm(AxeY2), 2.2, 0.05);
    EXPECT_NEAR(PositionMm(AxeX1), 30, 0.01);

    // A table without automatic origin refuses with 197.
    TypeMachine m = MachineCourante;
    m.OrigineAutomatique = false;
    Installer(m);
    fenetre->Selectionner(GroupeFil2D::optNidu, 0);
    EXPECT_EQ(Boites(), Textes{Messages[197]});
    EXPECT_EQ(fenetre->Choisi(GroupeFil2D::optNidu), 2);
}

TEST_F(ProceduresFil, RetourALOrigineEtRangement) {
    Positions(30, 20, 60, 25);
    RetourOrigine2D();
    EXPECT_EQ(Boites(), (Textes{Message(23), Message(24)}));
    for (int a : {AxeX1, AxeY1, AxeY2}) EXPECT_NEAR(PositionMm(a), 2.2, 0.05) << a;
    EXPECT_FALSE(fenetre->PanneauVisible(Panneau2D::pctFil));

    // Parking: from the origin found, 200 mm along X and 50 mm along Y.
    d->boites.clear();
    RangerFil2D();
    EXPECT_EQ(Boites(), (Textes{Message(28), Message(29)}));
    EXPECT_NEAR(PositionMm(AxeX1), 202.2, 0.05);
    EXPECT_NEAR(PositionMm(AxeY1), 52.2, 0.05);

    // Refused confirmation: nothing moves, the panel goes.
    d->boites.clear();
    d->reponses = {vbNo};
    const std::size_t avant = espion.envois.size();
    RetourOrigine2D();
    for (std::size_t i = avant; i < espion.envois.size(); ++i) EXPECT_NE(espion.envois[i][1], 'B');
    EXPECT_FALSE(fenetre->PanneauVisible(Panneau2D::pctFil));

    // Without switches: no ready check and no search; the parking move from
    // where the wire stands.
    TypeMachine m = MachineCourante;
    m.SwitchsActifs = false;
    Installer(m);
    Positions(10, 10, 10, 10);
    d->boites.clear();
    RangerFil2D();
    EXPECT_EQ(Nombre("O0"), 0);
    EXPECT_EQ(Boites(), (Textes{Message(28), Message(29)}));
    EXPECT_NEAR(PositionMm(AxeX2), 210, 0.01);
    EXPECT_NEAR(PositionMm(AxeY2), 60, 0.01);
    d->boites.clear();
    RetourOrigine2D();
    EXPECT_EQ(Boites(), Textes{Messages[197]});
}

TEST_F(ProceduresFil, DeplacementManuelEtChangementDeFleche) {
    OuvrirPanneauFil2D();
    fenetre->Choix[int(GroupeFil2D::optManuel)] = 4;     // right
    fenetre->Choix[int(GroupeFil2D::optChauffe)] = 0;    // the heat is on
    std::size_t apresS = 0;
    surEvenements = [&] {
        if (passes == 100) {
            fenetre->Selectionner(GroupeFil2D::optManuel, 1);  // up
            apresS = espion.envois.size();
        }
        if (passes == 400) fenetre->Selectionner(GroupeFil2D::optGoManuel, 1);
    };
    fenetre->Selectionner(GroupeFil2D::optGoManuel, 0);
    const auto m = Mouvements();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(PasPaquet(m[0], AxeX1), CourseEnPasX1);
    EXPECT_EQ(PasPaquet(m[0], AxeX2), CourseEnPasX2);
    EXPECT_EQ(PasPaquet(m[0], AxeY1), 0);
    EXPECT_EQ(CourseEnPasX1, 600 * carte->PasParMm(AxeX1));
    EXPECT_EQ(PasPaquet(m[1], AxeY1), CourseEnPasY1);
    EXPECT_EQ(PasPaquet(m[1], AxeX1), 0);
    // The arrow change stops the move, and the heat is sent again after the stop.
    const Textes c = Commandes();
    ASSERT_GT(apresS, 0u);
    EXPECT_EQ(Textes(c.begin() + std::ptrdiff_t(apresS), c.begin() + std::ptrdiff_t(apresS) + 4),
              (Textes{"S0", "P1", "I0", "B0"}));
    EXPECT_EQ(Textes(c.end() - 2, c.end()), (Textes{"S0", "P1"}));
    EXPECT_GT(PositionMm(AxeX1), 10);
    EXPECT_GT(PositionMm(AxeY1), 10);
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(ProceduresFil, DeplacementManuelArretePar) {
    struct Cas {
        int fleche;
        int message;
    } cas[] = {{3, 26}, {4, 27}, {1, 35}};
    for (const Cas& c : cas) {
        Positions(580, 10, 580, 10);
        carte->BoutonStop(false);
        d->boites.clear();
        OuvrirPanneauFil2D();
        fenetre->Selectionner(GroupeFil2D::optChauffe, 0);
        ASSERT_TRUE(carte->ChauffeActive());
        fenetre->Choix[int(GroupeFil2D::optManuel)] = int16_t(c.fleche);
        surEvenements = [&] {
            if (c.message == 35 && passes > 100) carte->BoutonStop(true);
        };
        fenetre->Selectionner(GroupeFil2D::optGoManuel, 0);
        EXPECT_EQ(Boites(), Textes{Message(c.message)}) << c.fleche;
        EXPECT_FALSE(carte->ChauffeActive());
        EXPECT_EQ(fenetre->Choisi(GroupeFil2D::optChauffe), 1);
        EXPECT_EQ(fenetre->Choisi(GroupeFil2D::optGoManuel), 1);
        surEvenements = nullptr;
        passes = 0;
    }
}

// A move whose record cannot be computed (here a zero speed in Expert mode)
// reaches the board in no form: the single moves' report, GO given back.
TEST_F(ProceduresFil, DeplacementManuelIncalculable) {
    OuvrirPanneauFil2D();
    fenetre->Options.ModeNormalExpert = "Expert";
    VitesseUtilisee = 0;
    fenetre->Choix[int(GroupeFil2D::optManuel)] = 4;
    const std::size_t avant = espion.envois.size();
    fenetre->Selectionner(GroupeFil2D::optGoManuel, 0);
    for (std::size_t i = avant; i < espion.envois.size(); ++i) {
        EXPECT_NE(espion.envois[i][1], 'B');
        EXPECT_NE(espion.envois[i][1], 'D');
    }
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_NE(d->boites[0].prompt.find("(code " + std::to_string(ErreurMouvementVitesse) + ")"), std::string::npos);
    EXPECT_EQ(d->boites[0].titre, MessagesEtTitres[2][30]);
    EXPECT_FALSE(carte->EnMarche());
    EXPECT_EQ(PositionMm(AxeX1), 10);
    EXPECT_EQ(fenetre->Choisi(GroupeFil2D::optGoManuel), 1);
    EXPECT_FALSE(fenetre->Etiquettes[int(Etiquette2D::lblAvertissementFil2)].Visible);
}

// The heat-off that loses its exchanges repeats until the board says the heat
// is off, and giving up leaves the board a stop owed, offered within the
// link's bound. At a quarter of a second an exchange the bound passes with the
// stop still owed: the panel then keeps OFF in front with "LE FIL CHAUFFE",
// and its timer offers the stop while the heat frame is on screen.
TEST_F(ProceduresFil, CoupureChauffePerdue) {
    using S = test::SuiteCoupure;
    const auto& avertissement = fenetre->Etiquettes[int(Etiquette2D::lblAvertissementFil)];
    CoupureChauffeAffichee& coupure = CoupureChauffe2D();
    carte.horloge.DefinirPasParEchange(test::kPasEchangeCoupureNs);
    OuvrirPanneauFil2D();
    for (int perdus = 1; perdus <= test::kEchangesPerdusMaxi; ++perdus) {
        for (const auto& suite : test::kSuitesCoupure) {
            SCOPED_TRACE(std::to_string(perdus) + " lost, " + suite.nom);
            fenetre->Selectionner(GroupeFil2D::optChauffe, 0);
            ASSERT_TRUE(carte->ChauffeActive());
            carte->EchouerEnvois(perdus, QTR5X_ErreurEnvoi);
            fenetre->Selectionner(GroupeFil2D::optChauffe, 1);
            EXPECT_EQ(fenetre->Choisi(GroupeFil2D::optChauffe), 1);
            EXPECT_EQ(CoupureChauffeManuelleDue(), ArretDuQTR5X());
            if (perdus == test::kEchangesPerdusMaxi) {
                ASSERT_TRUE(CoupureChauffeManuelleDue());
            }
            if (CoupureChauffeManuelleDue()) {
                EXPECT_EQ(fenetre->ChauffeEnAvant, 1);
                EXPECT_TRUE(avertissement.Visible);
                EXPECT_EQ(avertissement.Texte, Textes2D[19]);
                EXPECT_TRUE(fenetre->MinuterieCoupure);
            } else {
                EXPECT_FALSE(avertissement.Visible);
                EXPECT_FALSE(fenetre->MinuterieCoupure);
            }

            // The link answers again.
            carte->EchouerEnvois(0, QTR5X_ErreurEnvoi);
            d->boites.clear();
            switch (suite.suite) {
                case S::OffDeNouveau: coupure.OffDeNouveau(); break;
                case S::RafraichissementLien: EXPECT_EQ(DetecterTableDansQTR5X(), QTR5X_OK); break;
                case S::MouvementManuel:
                    fenetre->Choix[int(GroupeFil2D::optManuel)] = 4;  // right
                    passes = 0;
                    surEvenements = [&] {
                        if (passes == 20) fenetre->Selectionner(GroupeFil2D::optGoManuel, 1);
                    };
                    fenetre->Selectionner(GroupeFil2D::optGoManuel, 0);
                    surEvenements = nullptr;
                    break;
                case S::FenetreAuRepos:
                    carte.horloge.Avancer(test::kReposNs);
                    if (fenetre->MinuterieCoupure) coupure.TourMinuterie();
                    break;
            }
            EXPECT_FALSE(carte->ChauffeActive());
            EXPECT_FALSE(ArretDuQTR5X());
            EXPECT_FALSE(CoupureChauffeManuelleDue());
            EXPECT_EQ(fenetre->Choisi(GroupeFil2D::optChauffe), 1);
            EXPECT_TRUE(d->boites.empty());
            // The panel shows the heat off at its timer's next turn at the latest.
            if (fenetre->MinuterieCoupure) coupure.TourMinuterie();
            EXPECT_EQ(fenetre->ChauffeEnAvant, 0);
            EXPECT_FALSE(avertissement.Visible);
            EXPECT_FALSE(fenetre->MinuterieCoupure);
        }
    }
}

TEST_F(ProceduresFil, ChauffeManuelle) {
    OuvrirPanneauFil2D();
    // The board's heat switches refuse the heat: 106, 107.
    carte->InterrupteurChauffeOn(false);
    fenetre->Selectionner(GroupeFil2D::optChauffe, 0);
    carte->InterrupteurChauffeOn(true);
    carte->SelecteurChauffeManu(true);
    fenetre->Selectionner(GroupeFil2D::optChauffe, 0);
    carte->SelecteurChauffeManu(false);
    EXPECT_EQ(Boites(), (Textes{Messages[106], Messages[107]}));
    EXPECT_EQ(fenetre->Choisi(GroupeFil2D::optChauffe), 1);

    // On: the heat byte, the countdown over the preheating time, GO locked.
    d->boites.clear();
    fenetre->Selectionner(GroupeFil2D::optChauffe, 0);
    EXPECT_EQ(carte->OctetChauffe(), OctetChauffe(45.5));
    EXPECT_TRUE(fenetre->MinuterieChauffe);
    EXPECT_FALSE(fenetre->Actif(Controle2D::optGoManuel0));
    EXPECT_EQ(fenetre->BarreChauffe.Max, 2);
    TempoChauffeManuelle2D();
    EXPECT_EQ(fenetre->BarreChauffe.Valeur, 1);
    // A new heat while heating is sent until the board confirms it.
    ChangerChauffeFilManuel2D(100);
    EXPECT_EQ(carte->OctetChauffe(), OctetChauffe(50));
    EXPECT_EQ(Commandes().back(), "P1");
    // The board reports the heat off: the countdown turns OFF.
    carte->InterrupteurChauffeOn(false);
    TempoChauffeManuelle2D();
    EXPECT_EQ(fenetre->Choisi(GroupeFil2D::optChauffe), 1);
    EXPECT_FALSE(fenetre->MinuterieChauffe);
    EXPECT_TRUE(fenetre->Actif(Controle2D::optGoManuel0));
    EXPECT_TRUE(d->boites.empty());

    // A countdown that runs to its end unlocks GO.
    carte->InterrupteurChauffeOn(true);
    ChauffeUtilisee = 45.5f;
    fenetre->Selectionner(GroupeFil2D::optChauffe, 0);
    for (int i = 0; i < 3; ++i) TempoChauffeManuelle2D();
    EXPECT_FALSE(fenetre->MinuterieChauffe);
    EXPECT_TRUE(fenetre->Actif(Controle2D::optGoManuel0));
    EXPECT_EQ(fenetre->Etiquettes[int(Etiquette2D::lblAvertissementFil)].Texte, Textes2D[19]);
    // Closing the panel stops the heat.
    FermerPanneauFil2D();
    EXPECT_FALSE(carte->ChauffeActive());
    EXPECT_FALSE(fenetre->PanneauVisible(Panneau2D::pctFil));
}

// A board that stops answering ends the loop at the link's bound with one
// report; the stop and heat off reach it as soon as it answers again.
TEST_F(ProceduresFil, CarteQuiNeRepondPlus) {
    OuvrirPanneauFil2D();
    fenetre->Selectionner(GroupeFil2D::optChauffe, 0);
    fenetre->Choix[int(GroupeFil2D::optManuel)] = 4;
    surEvenements = [&] {
        if (passes == 50) carte->EchouerEnvois(3, QTR5X_ErreurReception);
    };
    fenetre->Selectionner(GroupeFil2D::optGoManuel, 0);
    EXPECT_EQ(d->boites.size(), 1u);
    EXPECT_FALSE(carte->ChauffeActive());
    EXPECT_FALSE(carte->EnMarche());
    const Textes c = Commandes();
    EXPECT_EQ(Textes(c.end() - 2, c.end()), (Textes{"S0", "P0"}));
    EXPECT_EQ(fenetre->Choisi(GroupeFil2D::optChauffe), 1);
    EXPECT_EQ(fenetre->Choisi(GroupeFil2D::optGoManuel), 1);

    // Unplugged during a search: one report, the search ends.
    d->boites.clear();
    passes = 0;
    surEvenements = [&] {
        if (passes == 50) carte->Debrancher();
    };
    EXPECT_EQ(PrendreOrigines("XetY", MachineCourante.VitesseRapide), OrigineIntrouvable);
    EXPECT_EQ(d->boites.size(), 1u);
}

TEST(CurseursFil2D, TextesDesEtiquettes) {
    EXPECT_EQ(TexteChauffeCurseur2D(1), "0.5 %");
    EXPECT_EQ(TexteChauffeCurseur2D(91), "45.5 %");
    EXPECT_EQ(TexteVitesseCurseur2D(55), "5.5 mm/s");
    DefinirSeparateurDecimal(",");
    EXPECT_EQ(TexteChauffeCurseur2D(1), "0,5 %");
    EXPECT_EQ(TexteVitesseCurseur2D(7), "0,7 mm/s");
    DefinirSeparateurDecimal(".");
}

}  // namespace
}  // namespace korvane
