// The 2D cutting run on the software board: each scenario is a small cut
// from the project to the launch, ended normally, by STOP, by a switch or by
// the link, then resumed, returned or abandoned.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "core/octets.h"
#include "cut2d/decoupe_2d.h"
#include "cut2d/deplacements_2d.h"
#include "cut2d/trajet_final.h"
#include "machine/lien_qtr5x.h"
#include "machine/mouvements.h"
#include "messages/adresses.h"
#include "messages/messages.h"
#include "scenario_2d.h"
#include "support/carte_horodatee.h"
#include "support/refus_pendant_run.h"

namespace korvane {
namespace {

using test::Sequence;
using Textes = std::vector<std::string>;
using I = CarteLogicielle::Interrupteur;
using F = CarteLogicielle::Forcage;

TEST(Decoupe2D, ExemplesDeLAffichage) {
    EXPECT_EQ(OctetChauffe(91 / 2.0), 116);
    struct Barre {
        int32_t n, k, valeur;
    } barres[] = {{100, 99, 0}, {100, 0, 99}, {200, 99, 50}, {0, 0, 0}};
    for (const Barre& b : barres) EXPECT_EQ(ValeurBarreChauffe2D(100, b.n, b.k), b.valeur) << b.n << " " << b.k;
    EXPECT_EQ(TexteSegmentDecoupe2D(13, 341), Textes2D[29] + " 12/ 340");
    // A quarter of the way (f = (4 - 2 - 1) / 4), rounded half to even on each axis.
    const TypePointPas a{0, 100, 0, false}, b{30, -100, 0, false}, c{-5, 0, 0, false};
    EXPECT_EQ(PositionFilDecoupe2D(a, b, a, c, 4, 2), (PositionPas2D{8, 50, -1, 75}));
}

TEST(Decoupe2D, CheminsApresUnArret) {
    TypeSequence t;
    for (int i = 1; i <= 40; ++i) {
        TypePoint p = test::PointXY(i, 2 * i);
        p.Rapide = i == 1 || i == 40;
        p.Vitesse = p.Rapide ? 20.0f : 5.0f;
        t.Points.push_back(p);
    }
    t.NombrePoints = 40;
    // Finishing from a stop in record 4 (c = 5): point 1 is the stop, then
    // the former point 5 onwards; the stop point cuts.
    TypeSequence fin = t;
    TerminerApresArret2D(fin, 5, 4.5, 8.5, 5);
    ASSERT_EQ(fin.NombrePoints, 37);
    EXPECT_EQ(fin.Points.Count(), 37);
    EXPECT_EQ(fin.Points[1].X, 4.5);
    EXPECT_EQ(fin.Points[1].Y, 8.5);
    EXPECT_EQ(fin.Points[2], t.Points[5]);
    EXPECT_EQ(fin.Points[37], t.Points[40]);
    // In the first move only point 1 changes, and a rapid start no longer is.
    fin = t;
    TerminerApresArret2D(fin, 2, 0.5, 1, 5);
    EXPECT_EQ(fin.NombrePoints, 40);
    EXPECT_FALSE(fin.Points[1].Rapide);
    EXPECT_EQ(fin.Points[1].Vitesse, 5);

    struct Cas {
        int32_t c;
        bool parLaGauche;
        std::vector<std::pair<double, double>> points;
    } cas[] = {
        {2, true, {{10, 40}, {0, 0}}},
        {5, false, {{10, 40}, {5, 20}, {0, 0}}},
        {5, true, {{10, 40}, {0, 40}, {0, 0}}},
    };
    for (const Cas& k : cas) {
        TypeSequence r = t;
        RetourApresArret2D(r, k.c, 10, 40, 0, 0, k.parLaGauche, 5);
        std::vector<std::pair<double, double>> xy;
        for (const TypePoint& p : r.Points.donnees()) {
            xy.emplace_back(p.X, p.Y);
            EXPECT_FALSE(p.Rapide);
            EXPECT_EQ(p.Vitesse, 5);
        }
        EXPECT_EQ(xy, k.points) << k.c << k.parLaGauche;
        EXPECT_EQ(r.NombrePoints, int32_t(k.points.size()));
    }
    // The rest position at the top.
    TypeSequence haut = t;
    RetourApresArret2D(haut, 5, 10, 40, 0, 300, false, 5);
    EXPECT_EQ(haut.Points[2].Y, 170);
    EXPECT_EQ(haut.Points[3].Y, 300);
}

struct Decoupe2DTest : test::Scenario2D {
    // A zigzag of n points, never thinned, longer than the board's queue:
    // pas mm apart along X, hauteur mm high.
    void ProjetZigzag(int n = 100, double pas = 0.3, double hauteur = 1) {
        TypeSequence s;
        for (int i = 0; i < n; ++i) s.Points.push_back(test::PointXY(30 + i * pas, 10 + (i % 2) * hauteur));
        s.NombrePoints = n;
        SequencesTransf.push_back(s);
        NbSequencesTransf = 1;
        ASSERT_TRUE(PreparerTrajetAssemble2D(fenetre->Options));
        ASSERT_TRUE(OuvrirPanneauDecoupe2D());
        ASSERT_EQ(TrajetFinal2D.NombrePoints, n + 6);
        d->boites.clear();
        espion.envois.clear();
        espion.reponses.clear();
    }
    void SansOrigineAutomatique() {
        TypeMachine m = MachineCourante;
        m.OrigineAutomatique = false;
        Installer(m);
    }
    // The packets the board accepted, in the order it took them (the closing
    // record is the 'D' 128 that ends a stream).
    std::vector<std::array<uint8_t, 31>> Acceptes() const {
        std::vector<std::array<uint8_t, 31>> v;
        for (std::size_t i = 0; i < espion.envois.size(); ++i) {
            const auto& t = espion.envois[i];
            if (t[1] != 'D' || espion.reponses[i][2] != 1) continue;
            v.emplace_back();
            std::copy(t.begin() + 2, t.begin() + 33, v.back().begin());
        }
        return v;
    }
    // Heat off and the carriages still.
    void AuRepos() {
        EXPECT_FALSE(carte->ChauffeActive());
        EXPECT_FALSE(carte->EnMarche());
        EXPECT_FALSE(DecoupeEnCours2D);
    }
    // Back where the cut started, but for the rounding of a stop position
    // (a step or two per stop).
    void AuPointDeDepart(const std::array<int32_t, 4>& depart, int tolerance = 1) {
        for (int a = 0; a < 4; ++a) EXPECT_LE(std::abs(carte->Position(a) - depart[a]), tolerance) << a;
    }
    std::array<int32_t, 4> PositionsCarte() {
        return {carte->Position(0), carte->Position(1), carte->Position(2), carte->Position(3)};
    }
    // STOP in the event pass once the board runs record c.
    void ArretAuSegment(int32_t c) {
        surEvenements = [this, c] {
            if (IndexMouvementAtteint >= c) DemanderArretDecoupe2D();
        };
    }
};

TEST_F(Decoupe2DTest, FinNormaleSansRechercheDOrigine) {
    SansOrigineAutomatique();
    ProjetZigzag();
    const auto depart = PositionsCarte();
    std::vector<std::array<uint8_t, 31>> records;
    for (const TypeMouvement& m : MouvementsDecoupe2D) records.push_back(m.Paquet);
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::Normale);
    // The link refreshed, the switches tested, then the stream.
    const Textes c = Commandes();
    const auto b0 = std::find(c.begin(), c.end(), "B0");
    ASSERT_NE(b0, c.end());
    EXPECT_EQ(Textes(b0 - 3, b0 + 2), (Textes{"O0", "I0", "I0", "B0", "B1"}));
    const auto acceptes = Acceptes();
    ASSERT_EQ(acceptes.size(), records.size());
    EXPECT_TRUE(acceptes == records);
    EXPECT_EQ(c.back(), "P0");
    AuRepos();
    AuPointDeDepart(depart);
    EXPECT_EQ(Boites(), Textes{Message(39)});
    // Without an origin search the panel closes and the cut path goes.
    EXPECT_FALSE(fenetre->PanneauVisible(Panneau2D::pctValidationDecoupe));
    EXPECT_EQ(TrajetFinal2D.NombrePoints, 0);
    EXPECT_TRUE(MouvementsDecoupe2D.empty());
    // The wire was drawn, yellow from the segment's start.
    EXPECT_FALSE(fenetre->Vue.Lignes.empty());
    EXPECT_EQ(fenetre->Vue.Lignes.front().couleur, couleurs2d::Jaune);
}

TEST_F(Decoupe2DTest, FinNormaleApresRechercheEtSansInterrupteurs) {
    Positions(30, 20, 60, 25);
    ProjetZigzag(20);
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::Normale);
    EXPECT_EQ(Boites(), Textes{Message(39)});
    AuRepos();
    // After a search the panel stays open, idle, with its path and its text.
    EXPECT_TRUE(fenetre->PanneauVisible(Panneau2D::pctValidationDecoupe));
    EXPECT_EQ(fenetre->EtatDecoupe, 0);
    EXPECT_EQ(fenetre->InformationDecoupe, InformationDecoupe2D);
    EXPECT_GT(TrajetFinal2D.NombrePoints, 0);
    // The wire ended where it started the cut: 2 mm from the switches.
    EXPECT_NEAR(PositionMm(AxeX1), 2.2, 0.05);
    EXPECT_NEAR(PositionMm(AxeY1), 2.2, 0.05);

    // A table without switches: no switch test at all.
    TypeMachine m = MachineCourante;
    m.SwitchsActifs = false;
    m.OrigineAutomatique = false;
    Installer(m);
    ASSERT_TRUE(OuvrirPanneauDecoupe2D());
    espion.envois.clear();
    d->boites.clear();
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::Normale);
    EXPECT_EQ(Nombre("O0"), 0);
    EXPECT_EQ(Boites(), Textes{Message(39)});
    AuRepos();
}

TEST_F(Decoupe2DTest, ArretAvantLeMouvement) {
    SansOrigineAutomatique();
    ProjetZigzag(20);
    const auto depart = PositionsCarte();
    // While loading: nothing starts.
    surEvenements = [] { DemanderArretDecoupe2D(); };
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::ArreteeAvantMouvement);
    EXPECT_EQ(Nombre("B128"), 0);
    const Textes c = Commandes();
    EXPECT_EQ(Textes(c.end() - 2, c.end()), (Textes{"B0", "P0"}));
    EXPECT_EQ(Boites(), Textes{Message(41)});
    AuRepos();
    EXPECT_EQ(fenetre->EtatDecoupe, 0);

    // During the preheat.
    d->boites.clear();
    surEvenements = [this] {
        if (IndexMouvementAtteint == 1 && carte->ChauffeActive()) DemanderArretDecoupe2D();
    };
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::ArreteeAvantMouvement);
    EXPECT_EQ(Boites(), Textes{Message(41)});
    AuRepos();
    AuPointDeDepart(depart);
}

// STOP in the cut: the wire stands where the records say, heat off, the
// resume panel opens; finishing the cut from there ends at rest.
TEST_F(Decoupe2DTest, ArretPuisTerminerLaDecoupe) {
    SansOrigineAutomatique();
    ProjetZigzag();
    const auto depart = PositionsCarte();
    ArretAuSegment(30);
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::Arretee);
    AuRepos();
    EXPECT_TRUE(fenetre->PanneauVisible(Panneau2D::pctRepriseDecoupe));
    EXPECT_EQ(fenetre->EtatDecoupe, 1);
    EXPECT_TRUE(d->boites.empty());
    const int32_t c = IndexMouvementAtteint;
    EXPECT_GE(c, 30);
    EXPECT_LE(std::abs(carte->Position(AxeX1) - depart[AxeX1] - PositionPasX1), 2);
    EXPECT_LE(std::abs(carte->Position(AxeY1) - depart[AxeY1] - PositionPasY1), 2);

    // A second stop resumes from the shortened path.
    const int32_t n = TrajetFinal2D.NombrePoints;
    ArretAuSegment(10);
    TerminerDecoupeApresArret2D();
    EXPECT_EQ(TrajetFinal2D.NombrePoints, n - (c - 2));
    EXPECT_TRUE(fenetre->PanneauVisible(Panneau2D::pctRepriseDecoupe));
    AuRepos();

    surEvenements = nullptr;
    TerminerDecoupeApresArret2D();
    EXPECT_EQ(Boites(), Textes{Message(39)});
    AuRepos();
    AuPointDeDepart(depart, 4);
    // Each resumed run heated the wire first.
    EXPECT_EQ(Nombre("B128"), 3);
}

TEST_F(Decoupe2DTest, ArretPuisRetourOuAnnulation) {
    SansOrigineAutomatique();
    for (int16_t forme : {0, 1}) {
        ProjetZigzag(40);
        const auto depart = PositionsCarte();
        ArretAuSegment(20);
        ASSERT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::Arretee);
        surEvenements = nullptr;
        fenetre->Selectionner(GroupeFil2D::optTrajetRetour, forme);
        LancerRetourApresArret2D();
        EXPECT_EQ(Boites(), Textes{Message(39)}) << forme;
        AuRepos();
        AuPointDeDepart(depart, 2);
        SequencesTransf.Erase();
    }

    // "Annuler tout": heat off, both panels hidden, no cut path left.
    ProjetZigzag(40);
    ArretAuSegment(20);
    ASSERT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::Arretee);
    AnnulerReprise2D();
    EXPECT_EQ(Boites(), Textes{Message(43)});
    EXPECT_EQ(Commandes().back(), "B0");
    AuRepos();
    EXPECT_FALSE(fenetre->PanneauVisible(Panneau2D::pctRepriseDecoupe));
    EXPECT_FALSE(fenetre->PanneauVisible(Panneau2D::pctValidationDecoupe));
    EXPECT_EQ(TrajetFinal2D.NombrePoints, 0);
    EXPECT_EQ(TrajetDecale2D.NombrePoints, 0);
    EXPECT_TRUE(MouvementsDecoupe2D.empty());
}

// The machine's STOP button stops like the window's; a switch that opens
// ends the cut with its message, the heat off and the panel closed.
TEST_F(Decoupe2DTest, BoutonStopEtInterrupteurs) {
    SansOrigineAutomatique();
    ProjetZigzag(40);
    surEvenements = [this] {
        if (IndexMouvementAtteint >= 20) carte->BoutonStop(true);
    };
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::Arretee);
    AuRepos();
    carte->BoutonStop(false);
    AnnulerReprise2D();

    struct Cas {
        I interrupteur;
        FinDecoupe2D fin;
        int message;
    } cas[] = {{I::Origine, FinDecoupe2D::InterrupteurOrigine, 26}, {I::FinDeCourse, FinDecoupe2D::FinDeCourse, 27}};
    for (const Cas& k : cas) {
        ProjetZigzag(40);
        surEvenements = [this, &k] {
            if (IndexMouvementAtteint >= 20) carte->ForcerInterrupteur(AxeY2, k.interrupteur, F::Ouvert);
        };
        EXPECT_EQ(LancerLaDecoupe2D(), k.fin);
        EXPECT_EQ(Boites(), Textes{Message(k.message)});
        AuRepos();
        EXPECT_FALSE(fenetre->PanneauVisible(Panneau2D::pctValidationDecoupe));
        EXPECT_EQ(fenetre->EtatDecoupe, 0);
        carte->ForcerInterrupteur(AxeY2, k.interrupteur, F::Aucun);
        surEvenements = nullptr;
        SequencesTransf.Erase();
    }
}

TEST_F(Decoupe2DTest, EchecsDEnvoiEtCarteDebranchee) {
    SansOrigineAutomatique();
    // Two failed sends in a row are part of the link's life.
    ProjetZigzag(40);
    surEvenements = [this] {
        if (passes == 300) carte->EchouerEnvois(2, QTR5X_ErreurEnvoi);
    };
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::Normale);
    EXPECT_EQ(Boites(), Textes{Message(39)});
    AuRepos();

    // Three end the run at once, with one report; the stop and the heat off
    // reach the board as soon as it answers again.
    ProjetZigzag(40);
    passes = 0;
    surEvenements = [this] {
        if (passes == 300) carte->EchouerEnvois(3, QTR5X_ErreurEnvoi);
    };
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::LienPerdu);
    EXPECT_EQ(d->boites.size(), 1u);
    const Textes c = Commandes();
    EXPECT_EQ(Textes(c.end() - 2, c.end()), (Textes{"S0", "P0"}));
    AuRepos();
    EXPECT_EQ(fenetre->EtatDecoupe, 0);

    // Unplugged: one report, the run ends.
    d->boites.clear();
    ASSERT_TRUE(ChangerCoteDecalage2D());
    passes = 0;
    surEvenements = [this] {
        if (passes == 300) carte->Debrancher();
    };
    fenetre->AfficherEtatDecoupe2D(1);
    EXPECT_EQ(LancerDecoupe2D(false), FinDecoupe2D::LienPerdu);
    EXPECT_EQ(d->boites.size(), 1u);
    EXPECT_FALSE(DecoupeEnCours2D);
    EXPECT_EQ(fenetre->EtatDecoupe, 0);
}

// k exchanges in a row fail during the preheat or the cut: the run ends
// (reported), and the board, back at once, no longer heats nor moves.
struct Moment2D {
    const char* nom;
    int32_t atteint;  // the outage begins once the board reached this record
};

struct CoupureLien2D : Decoupe2DTest, ::testing::WithParamInterface<std::tuple<Moment2D, int>> {};

TEST_P(CoupureLien2D, ChauffeCoupeeEtMouvementArrete) {
    const auto& [moment, k] = GetParam();
    SansOrigineAutomatique();
    ProjetZigzag(40);
    carte.horloge.DefinirPasParEchange(5'000'000);
    bool coupe = false;
    surEvenements = [&] {
        if (coupe || IndexMouvementAtteint < moment.atteint) return;
        coupe = true;
        carte->EchouerEnvois(k, QTR5X_ErreurEnvoi);
    };
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::LienPerdu);
    ASSERT_TRUE(coupe);
    carte.horloge.AvancerSecondes(30);
    carte->Synchroniser();
    AuRepos();
    EXPECT_FALSE(ArretDuQTR5X());
}

const Moment2D moments2D[] = {{"prechauffe", 1}, {"decoupe", 20}};

INSTANTIATE_TEST_SUITE_P(Decoupe2D, CoupureLien2D,
                         ::testing::Combine(::testing::ValuesIn(moments2D), ::testing::Range(3, 21)),
                         [](const ::testing::TestParamInfo<std::tuple<Moment2D, int>>& i) {
                             return std::string(std::get<0>(i.param).nom) + "_" + std::to_string(std::get<1>(i.param));
                         });

// Unplugged during a cut and plugged back once the run gave up: the next
// launch first stops the board the run left hot, then cuts as usual. A board
// that still runs a stream gets no new one.
TEST_F(Decoupe2DTest, RelanceApresDebranchementEtCarteEnMouvement) {
    SansOrigineAutomatique();
    ProjetZigzag(40);
    surEvenements = [this] {
        if (IndexMouvementAtteint >= 20) carte->Debrancher();
    };
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::LienPerdu);
    surEvenements = nullptr;
    carte->Synchroniser();
    ASSERT_TRUE(carte->ChauffeActive());

    carte->Rebrancher();
    SequencesTransf.Erase();
    ProjetZigzag(40);
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::Normale);
    const Textes c = Commandes();
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(Textes(c.begin(), c.begin() + 2), (Textes{"S0", "P0"})) << ::testing::PrintToString(c);
    EXPECT_TRUE(espion.reponses[0][2] & EtatMouvementArrete);
    EXPECT_EQ(espion.reponses[1][2], 0);
    AuRepos();

    // A stream running that this run did not start.
    TypeMouvement m;
    CalculerMouvement(m, 2, 2, 2, 3200, 0, 3200, 0);
    EnvoiBytes('B', 0, 0);
    EnvoiBytes('B', 1, 0);
    RemplirBufferMouvement(m);
    ASSERT_EQ(EnvoyerBufferQTR5X(), QTR5X_OK);
    EnvoiBytes('D', 128, 0);
    EnvoiBytes('B', 128, 0);
    carte.horloge.AvancerSecondes(0.5);
    SequencesTransf.Erase();
    ProjetZigzag(40);
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::Refusee);
    EXPECT_EQ(Boites(), Textes{TexteAjoute("lien_carte_en_mouvement")});
    for (const std::string& commande : Commandes())
        EXPECT_TRUE(commande[0] != 'B' && commande[0] != 'D' && commande[0] != 'P') << commande;
    EXPECT_FALSE(DecoupeEnCours2D);
}

// The board stops, or runs on, with no end this run knows: each time the
// wire is stopped and its heat cut, the display goes back to idle, the user is
// told, and the stream is never loaded again from record 0.
TEST_F(Decoupe2DTest, FinsAnormales) {
    SansOrigineAutomatique();
    const auto ticksAZero = [](int32_t i) {
        for (int b = 1; b <= 4; ++b) MouvementsDecoupe2D[i].Paquet[std::size_t(b)] = 0;
    };
    struct Cas {
        const char* nom;
        std::function<void()> avant;  // before the launch
        std::function<void()> charge; // in the event pass that follows the loading
        std::string message;
    } cas[] = {
        // Stopped by the machine before its first record (c = 0).
        {"c = 0", [] {}, [this] { carte->BoutonStop(true); }, Message(43)},
        // The board stopped in record 0 without a stop bit (c = 1).
        {"c = 1", [] { MouvementsDecoupe2D[0].Paquet[0] |= 0x80; }, [] {}, Message(43)},
        // The program's copy of a record has no duration: 127 for the
        // preheat, 173 in the cut; the board is still running then.
        {"127", [] {}, [&] { ticksAZero(0); }, Messages[127]},
        {"173", [] {}, [&] { ticksAZero(10); }, Messages[173]},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        ProjetZigzag(40);
        k.avant();
        passes = 0;
        surEvenements = [this, &k] {
            if (passes == 1) k.charge();
        };
        EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::Anormale);
        EXPECT_EQ(Boites(), Textes{k.message});
        EXPECT_EQ(Nombre("B1"), 1);
        EXPECT_EQ(Nombre("B128"), 1);
        const Textes c = Commandes();
        const auto b128 = std::find(c.begin(), c.end(), "B128");
        EXPECT_NE(std::find(b128, c.end(), "S0"), c.end());
        EXPECT_EQ(c.back(), "P0");
        carte->BoutonStop(false);
        AuRepos();
        EXPECT_EQ(fenetre->EtatDecoupe, 0);
        EXPECT_FALSE(fenetre->PanneauVisible(Panneau2D::pctRepriseDecoupe));
        surEvenements = nullptr;
        SequencesTransf.Erase();
    }
}

// A board that garbles the record number once stopped: the stop position
// cannot be computed, so the run goes back to idle, heat off, instead of
// offering a resume from nowhere.
TEST_F(Decoupe2DTest, PositionDArretIncalculable) {
    struct NumeroBrouille : Board {
        explicit NumeroBrouille(Board& b) : b_(b) { precedente_ = InstallerBoard(this); }
        ~NumeroBrouille() override { InstallerBoard(precedente_); }
        int32_t Dll_Version() override { return b_.Dll_Version(); }
        int32_t IsConnected() override { return b_.IsConnected(); }
        int32_t Send(TamponQTR5X& t, int32_t& z) override {
            const uint8_t lettre = t[1];
            const int32_t r = b_.Send(t, z);
            arrete = arrete || lettre == 'S';
            if (arrete && lettre == 'I') t[4] = t[5] = t[6] = 0xFF;
            return r;
        }
        Board& b_;
        Board* precedente_;
        bool arrete = false;
    } brouille(espion);
    SansOrigineAutomatique();
    ProjetZigzag(40);
    ArretAuSegment(20);
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::PositionInconnue);
    EXPECT_EQ(Boites(), Textes{TexteAjoute("d2d_position_stop") + std::string(AdresseCourrielSupport)});
    AuRepos();
    EXPECT_EQ(fenetre->EtatDecoupe, 0);
    EXPECT_EQ(fenetre->InformationDecoupe, InformationDecoupe2D);
    EXPECT_FALSE(fenetre->PanneauVisible(Panneau2D::pctRepriseDecoupe));
}

// A board whose motion never ends (it answers, but its stream stands still):
// the run gives up at the link's bound, whether records were still being
// sent or all were taken, with the heat off and one report.
TEST_F(Decoupe2DTest, CarteFigee) {
    SansOrigineAutomatique();
    for (int points : {100, 20}) {
        SCOPED_TRACE(points);
        ProjetZigzag(points);
        const int64_t debut = carte.horloge.MaintenantNs();
        surEvenements = [this] {
            if (IndexMouvementAtteint >= 5) carte->FigerMouvement(true);
        };
        EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::LienPerdu);
        const double secondes = double(carte.horloge.MaintenantNs() - debut) / 1e9;
        // Both cuts run in under 45 s when the board is sound.
        EXPECT_LT(secondes, 60);
        EXPECT_EQ(d->boites.size(), 1u);
        EXPECT_FALSE(carte->ChauffeActive());
        EXPECT_FALSE(DecoupeEnCours2D);
        EXPECT_EQ(fenetre->EtatDecoupe, 0);
        carte->FigerMouvement(false);
        surEvenements = nullptr;
        SequencesTransf.Erase();
    }
}

// The cut waits for the board instead of asking it again and again: a
// zigzag of 1,000 points whose records last about 7 ms, after its preheat,
// over a link of 0.1 ms an exchange. While the preheat runs with the queue
// full the loop asks the board about once per picture (20 ms) instead of at
// every exchange; while the moves run it hands over every record and asks
// little more; once all are handed over it polls once per picture or per
// record. The queue never runs dry before the last record, and the heat goes
// off as soon as the board has ended.
TEST_F(Decoupe2DTest, LaDecoupeAttendLaCarteSansLAffamer) {
    SansOrigineAutomatique();
    ProjetZigzag(1000, 0.02, 0.03);
    const int32_t dernier = MouvementsDecoupe2D.UBound() + 1;
    int64_t ticks = 0;
    for (const TypeMouvement& m : MouvementsDecoupe2D)
        ticks += OctetsEnLong(m.Paquet[1], m.Paquet[2], m.Paquet[3], m.Paquet[4]);
    const int64_t dureeNs = ticks * 1'000'000'000 / MachineCourante.FrequenceInterpolateur;
    const int64_t prechauffeNs = int64_t(TempsPrechauffe2D) * 1'000'000'000;
    carte.horloge.DefinirPasParEchange(100'000);
    test::CarteHorodatee horodatee(espion, carte.horloge);
    test::SondeFileCarte sonde;
    int64_t mouvements = -1;
    auto finCarte = std::make_shared<int64_t>(-1);  // the first millisecond the board stood
    surEvenements = [&] {
        if (mouvements >= 0 || IndexMouvementAtteint < 2) return;
        // The preheat over: the queue sampled to the end of the records (ramps
        // only make them last longer), and each millisecond about the end.
        mouvements = carte.horloge.MaintenantNs();
        const int64_t fin = mouvements + dureeNs - prechauffeNs;
        sonde.Programmer(carte.carte, mouvements + 50'000'000, dureeNs - prechauffeNs - 100'000'000,
                         uint32_t(dernier));
        for (int64_t t = fin - 100'000'000; t < fin + 3'000'000'000; t += 1'000'000)
            carte.carte.Programmer(t, [finCarte, t](CarteLogicielle& c) {
                if (*finCarte < 0 && !c.EnMarche()) *finCarte = t;
            });
    };
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::Normale);
    ASSERT_GE(mouvements, 0);
    EXPECT_GT(sonde.prevus(), 50);
    EXPECT_EQ(sonde.pris(), sonde.prevus());
    EXPECT_EQ(sonde.vides(), 0);
    const auto* b128 = horodatee.Premier('B', 128);
    ASSERT_TRUE(b128);
    const int64_t lancement = b128->instantNs;
    // The exchanges after the start: during the preheat (record 1), once all
    // records were handed over, and all.
    int prechauffe = 0, queue = 0, apres = 0, enregistrements = 0;
    int64_t tousRemis = -1;
    for (const auto& e : horodatee.echanges) {
        if (e.instantNs <= lancement) continue;
        ++apres;
        if (e.envoye[1] == 'D' && e.reponse[2] == 1) {
            ++enregistrements;
            if (e.envoye[2] & 0x80) tousRemis = e.instantNs;
        } else if (tousRemis >= 0 && e.envoye[1] == 'I') {
            ++queue;
        }
        if (NumeroEnregistrementQTR5X(e.reponse) == 1) ++prechauffe;
    }
    ASSERT_GE(tousRemis, 0);
    const auto* fin = horodatee.Premier('P', 0, lancement);
    ASSERT_TRUE(fin);
    EXPECT_LE(prechauffe, prechauffeNs / AttenteMaxiQTR5XNs + 5);
    EXPECT_LE(queue, (fin->instantNs - tousRemis) / AttenteMaxiQTR5XNs + CarteLogicielle::TailleFile + 5);
    EXPECT_LE(apres, enregistrements + 2 * ((fin->instantNs - lancement) / AttenteMaxiQTR5XNs));
    // The probes after the last exchange.
    carte.horloge.Avancer(5'000'000);
    carte->Synchroniser();
    ASSERT_GE(*finCarte, 0);
    EXPECT_LE(fin->instantNs - *finCarte, AttenteMiniQTR5XNs + 1'000'000);
    AuRepos();
}

// A heat change during the cut reaches the board as P 1 until echoed; a run
// in progress refuses the other commands.
TEST_F(Decoupe2DTest, ChauffePendantLaDecoupeEtRefus) {
    SansOrigineAutomatique();
    ProjetZigzag(40);
    uint8_t octetCarte = 0;
    bool refus = true;
    int changement = -1;  // the pass of the change, on segment 10
    surEvenements = [&] {
        if (changement < 0 && IndexMouvementAtteint >= 11) {
            ChangerChauffePendantDecoupe2D(80);
            changement = passes;
        }
        if (changement >= 0 && passes == changement + 10) {
            octetCarte = carte->OctetChauffe();
            refus = refus && !OuvrirPanneauDecoupe2D() && LancerLaDecoupe2D() == FinDecoupe2D::Refusee;
            RetourOrigine2D();
        }
    };
    EXPECT_EQ(LancerLaDecoupe2D(), FinDecoupe2D::Normale);
    EXPECT_EQ(octetCarte, 102);
    EXPECT_TRUE(refus);
    EXPECT_EQ(ChauffeUtilisee, 40.0f);
    bool vu = false;
    for (const auto& t : espion.envois) vu = vu || (t[1] == 'P' && t[2] == 1 && t[3] == 102);
    EXPECT_TRUE(vu);
    EXPECT_EQ(Boites(), Textes{Message(39)});
    AuRepos();
}

}  // namespace
}  // namespace korvane
