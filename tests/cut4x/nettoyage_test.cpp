// The wire cleaning on the software board: the four records, the carriages
// up and back, the progress texts, every outcome and the refusals; and the
// caption of the cut button.

#include <gtest/gtest.h>

#include "carte_d4x.h"
#include "cut4x/decoupe_carte_d4x.h"
#include "cut4x/nettoyage_d4x.h"
#include "machine/mouvements.h"

namespace korvane {
namespace {

using Carte = CarteLogicielle;
using Liste = std::vector<std::string>;

struct NettoyageD4X : test::CarteD4X {
    // The status texts written during the run, as (value, unit).
    std::vector<std::pair<double, std::string>> Progression() const {
        std::vector<std::pair<double, std::string>> p;
        const std::string debut = "DefinirStatusBarD4X " + Messages[126] + "80.0% - ";
        for (const std::string& j : fenetre.Journal) {
            if (j.rfind(debut, 0) != 0) continue;
            const std::string v = j.substr(debut.size());
            const std::size_t u = v.find_first_not_of("0123456789.");
            p.emplace_back(std::stod(v.substr(0, u)), v.substr(u));
        }
        return p;
    }
    std::array<uint8_t, 31> Paquet(std::size_t i) const {
        std::array<uint8_t, 31> p{};
        std::copy(espion.envois[i].begin() + 2, espion.envois[i].begin() + 33, p.begin());
        return p;
    }
};

// The default table: 30 mm up at 80 %, 6 s at the top; rapid 8 mm/s above
// VmaxSansAccXY 6, so the moves ramp from 6 to 8 and back.
TEST_F(NettoyageD4X, MonteeAttenteDescente) {
    int32_t plusHaut = 0;
    evenement = [&] {
        carte->Synchroniser();
        plusHaut = std::max(plusHaut, carte->Position(Carte::Y1) - depart[Carte::Y1]);
    };
    cmdNettoyageFil_Click(options);

    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, "Lancer le nettoyage du fil?\r\nMontée: 30mm - Chauffe: 80% - Attente: 6s.");
    EXPECT_EQ(d->boites[0].boutons, vbYesNo + vbQuestion);
    EXPECT_EQ(d->boites[0].titre, Titres[122]);
    EXPECT_EQ(Commandes(), (Liste{"I0,0", "B0,0", "B1,0", "D40", "D2F", "D40", "D25", "D80", "B128,0", "I0,0*",
                                  "P0,0"}));

    // The four records: heat (1 tick at 204), rise of 9600 steps on Y1 and
    // Y2, wait of 6 s at 50 kHz, descent.
    std::size_t premier = 0;
    while (espion.envois[premier][1] != 'D') ++premier;
    std::array<uint8_t, 31> chauffe{};
    chauffe[0] = 0x40;
    chauffe[1] = 1;
    chauffe[25] = 204;
    EXPECT_EQ(Paquet(premier), chauffe);
    TypeMouvement montee, descente;
    CalculerMouvement(montee, 6, 8, 6, 0, 9600, 0, 9600);
    CalculerMouvement(descente, 6, 8, 6, 0, -9600, 0, -9600);
    EXPECT_EQ(Paquet(premier + 1), montee.Paquet);
    EXPECT_EQ(montee.Paquet[9] | montee.Paquet[10] << 8, 19200);
    std::array<uint8_t, 31> attente = chauffe;
    attente[1] = 0xE0;  // 300000
    attente[2] = 0x93;
    attente[3] = 0x04;
    EXPECT_EQ(Paquet(premier + 2), attente);
    EXPECT_EQ(Paquet(premier + 3), descente.Paquet);

    // Up by the stroke, and back where they started.
    EXPECT_EQ(plusHaut, 9600);
    EXPECT_EQ(Deplacement(Carte::Y1), 0);
    EXPECT_EQ(Deplacement(Carte::Y2), 0);
    EXPECT_EQ(Deplacement(Carte::X1), 0);
    EXPECT_FALSE(carte->ChauffeActive());

    // The status line: the height while it rises and comes down, the seconds
    // left at the top.
    const auto p = Progression();
    ASSERT_GE(p.size(), 4u);
    EXPECT_EQ(p.front(), std::make_pair(6.0, std::string("s")));
    int phase = 0;  // 0 start, 1 rise, 2 wait, 3 descent
    double avant = 0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const auto& [v, u] = p[i];
        const int ph = u == "s" ? 2 : phase >= 2 ? 3 : 1;
        if (ph != phase) {
            EXPECT_GT(ph, phase) << i;
            phase = ph;
        } else if (ph == 1) {
            EXPECT_GE(v, avant) << i;
        } else {
            EXPECT_LE(v, avant) << i;
        }
        EXPECT_TRUE(v >= 0 && v <= (u == "s" ? 6 : 30)) << v << u;
        avant = v;
    }
    EXPECT_EQ(phase, 3);

    EXPECT_FALSE(DecoupeD4XEnCours);
    const Liste& j = fenetre.Journal;
    // The window back: a design shown as "Original", never saved.
    ASSERT_GE(j.size(), 11u);
    EXPECT_EQ(Liste(j.end() - 11, j.end()),
              (Liste{"AfficherStopD4X 0", "ActiverDecoupeD4X 1", "DefinirStatusBarD4X ", "ActiverMemoBlocD4X 1",
                     "ActualiserEtatControlesD4X TFFFFFFTFTTTTTFT", "ActiverOngletsD4X 1", "DefinirBlocDresseD4X Actif",
                     "ActualiserEtatControlesD4X TTTTTTTTTTTTTTTT", "ActiverActualiserEnregistrementD4X 0",
                     "ActiverVueD4X 1", "ActiverRafraichirUsbD4X 1"}));
}

// How a cleaning ends: the heat off, the box of the reason, the window back.
struct CasNettoyage {
    const char* nom;
    bool interrupteurs;
    std::function<void(test::CarteD4X&)> evenement;
    Liste fin;
    int boite;  // entry of MessagesEtTitres, 0 none
};
void PrintTo(const CasNettoyage& c, std::ostream* os) { *os << c.nom; }

const CasNettoyage casNettoyage[] = {
    {"STOP de la fenetre pendant l'attente", false,
     [](test::CarteD4X&) {
         if (IndexSalveAtteinte == 3) cmdStopDecoupeD4X_Click();
     },
     {"S0,0", "P0,0"}, 0},
    {"bouton STOP de la machine", false,
     [](test::CarteD4X& t) {
         if (IndexSalveAtteinte == 3) t.carte->BoutonStop(true);
     },
     {"I0,0*", "P0,0"}, 35},
    {"interrupteur d'origine pendant la montee", true,
     [](test::CarteD4X& t) {
         if (IndexSalveAtteinte == 2)
             t.carte->ForcerInterrupteur(Carte::Y2, Carte::Interrupteur::Origine, Carte::Forcage::Ouvert);
     },
     {"I0,0*", "P0,0"}, 26},
    {"interrupteur de fin de course pendant la montee", true,
     [](test::CarteD4X& t) {
         if (IndexSalveAtteinte == 2)
             t.carte->ForcerInterrupteur(Carte::Y1, Carte::Interrupteur::FinDeCourse, Carte::Forcage::Ouvert);
     },
     {"I0,0*", "P0,0"}, 27},
    // Stopped without a reason the cleaning knows (a stop sent by someone
    // else): stopped and cooled all the same.
    {"arret sans raison connue", false,
     [](test::CarteD4X& t) {
         if (IndexSalveAtteinte == 3 && !t.fait) {
             TamponQTR5X s{};
             s[1] = 'S';
             int32_t z = 0;
             t.carte->Send(s, z);
             t.fait = true;
         }
     },
     {"I0,0*", "S0,0", "P0,0"}, 0},
};

class IssuesNettoyage : public NettoyageD4X, public ::testing::WithParamInterface<CasNettoyage> {};

TEST_P(IssuesNettoyage, ChaleurCoupeeFenetreRetablie) {
    const CasNettoyage& c = GetParam();
    if (c.interrupteurs) TableAvecInterrupteurs();
    evenement = [this, &c] { c.evenement(*this); };
    cmdNettoyageFil_Click(options);
    const Liste commandes = Commandes();
    ASSERT_GE(commandes.size(), c.fin.size());
    EXPECT_EQ(Liste(commandes.end() - static_cast<std::ptrdiff_t>(c.fin.size()), commandes.end()), c.fin)
        << ::testing::PrintToString(commandes);
    ASSERT_EQ(d->boites.size(), c.boite ? 2u : 1u);
    if (c.boite) {
        EXPECT_EQ(d->boites[1].prompt, MessagesEtTitres[1][c.boite]);
    }
    carte->Synchroniser();
    EXPECT_FALSE(carte->ChauffeActive());
    EXPECT_FALSE(DecoupeD4XEnCours);
    EXPECT_FALSE(DemandeStop);
    EXPECT_EQ(fenetre.Journal.back(), "ActiverRafraichirUsbD4X 1");
}

INSTANTIATE_TEST_SUITE_P(Nettoyage, IssuesNettoyage, ::testing::ValuesIn(casNettoyage),
                         [](const ::testing::TestParamInfo<CasNettoyage>& i) { return test::NomDeCas(i.param.nom); });

// What stops the cleaning before anything moves.
TEST_F(NettoyageD4X, Refus) {
    const auto mouvementOuChauffe = [this] {
        for (const std::string& c : Commandes())
            if (c[0] == 'B' || c[0] == 'D' || c[0] == 'P') return true;
        return false;
    };
    // A wait of 0 s is refused before anything is sent.
    MachineCourante.AttenteNettoyage = 0;
    cmdNettoyageFil_Click(options);
    EXPECT_TRUE(espion.envois.empty());
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[127]);
    MachineCourante.AttenteNettoyage = 6;

    struct Cas {
        const char* nom;
        bool on, manu;
        std::string boite;
    };
    const Cas cas[] = {{"chauffe sur OFF", false, false, Messages[106]},
                       {"chauffe sur OFF et MANU", false, true, Messages[106]},
                       {"chauffe sur MANU", true, true, Messages[107]}};
    for (const Cas& c : cas) {
        carte->InterrupteurChauffeOn(c.on);
        carte->SelecteurChauffeManu(c.manu);
        d->boites.clear();
        cmdNettoyageFil_Click(options);
        ASSERT_EQ(d->boites.size(), 1u) << c.nom;
        EXPECT_EQ(d->boites[0].prompt, c.boite) << c.nom;
        EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbInformation) << c.nom;
    }
    carte->InterrupteurChauffeOn(true);
    carte->SelecteurChauffeManu(false);

    // Declined: nothing locked, nothing moved.
    d->boites.clear();
    d->reponses = {vbNo};
    cmdNettoyageFil_Click(options);
    EXPECT_EQ(d->boites.size(), 1u);
    EXPECT_TRUE(fenetre.Journal.empty());
    EXPECT_FALSE(mouvementOuChauffe());
    EXPECT_FALSE(DecoupeD4XEnCours);

    // No board.
    carte->Debrancher();
    d->boites.clear();
    cmdNettoyageFil_Click(options);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[108]);
}

TEST(LibelleDecoupeD4X, SelonLExport) {
    TraduireMessages(NomsAxesGcode{});
    EXPECT_EQ(LibelleDecoupeD4X(1), "Exporter");
    EXPECT_EQ(LibelleDecoupeD4X(0), "Découper");
    TraduireMessages_En(NomsAxesGcode{});
    EXPECT_EQ(LibelleDecoupeD4X(1), "Export");
    EXPECT_EQ(LibelleDecoupeD4X(0), "Cut");
    TraduireMessages(NomsAxesGcode{});
}

}  // namespace
}  // namespace korvane
