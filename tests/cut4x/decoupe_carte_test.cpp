// The 4-axis cut on the software board: the batches streamed, the breakpoint
// wait, every ending, the outcome of a batch, and the window after a cut.

#include <gtest/gtest.h>

#include "carte_d4x.h"
#include "cut4x/decoupe_carte_d4x.h"
#include "cut4x/preparation_d4x.h"
#include "platform/ui/evenements.h"

namespace korvane {
namespace {

using test::CarteD4X;
using Carte = CarteLogicielle;
using Liste = std::vector<std::string>;

using DecoupeCarteD4X = CarteD4X;

// Held at a breakpoint with nothing happening, each turn of the wait sleeps
// on the program's events for up to a second (Continue is an event and ends
// the sleep at once): an idle breakpoint wakes the program at most once a second.
TEST_F(DecoupeCarteD4X, PointDArretDortEntreLesEvenements) {
    std::vector<int> delais;
    const auto precedente = InstallerAttendreEvenement([&](int ms) {
        delais.push_back(ms);
        DoEvents();
    });
    evenement = [&] {
        if (EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret && delais.size() >= 3) cmdPoursuivreD4X_Click();
    };
    cmdDecouperD4X_Click(options, false);
    InstallerAttendreEvenement(precedente);
    ASSERT_GE(delais.size(), 3u);
    for (int d : delais) EXPECT_GE(d, 1000);
    EXPECT_FALSE(carte->ChauffeActive());
}

// The whole road: two batches with a breakpoint between them, the heat
// changed during a move and during the wait.
TEST_F(DecoupeCarteD4X, DecoupeAvecPointDArret) {
    bool chauffeEnMouvement = false, chauffeAuPointDArret = false;
    evenement = [&] {
        if (EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret) {
            if (!chauffeAuPointDArret) {
                ChauffeUtilisee = 60;  // 153 in the next preheat
                ChauffeModifiee = true;
                chauffeAuPointDArret = true;
                return;
            }
            cmdPoursuivreD4X_Click();
        } else if (LotEnCoursD4X == 1 && IndexSalveAtteinte >= 2 && !chauffeEnMouvement) {
            ChauffeUtilisee = 40;
            fenetre.ValeurChauffe = 80;  // 40 %: 102
            ChauffeModifiee = true;
            chauffeEnMouvement = true;
        }
    };
    cmdDecouperD4X_Click(options, false);

    EXPECT_EQ(Commandes(), (Liste{"I0,0", "M3,0", "M1,0",                                    // start
                                  "B0,0", "B1,0", "D40", "D1F*", "D80", "B128,0",         // batch 1
                                  "D80*", "P1,102", "D80*",                               // the last record again
                                  "B0,0", "B1,0", "D40", "D1A", "D80", "B128,0", "D80*",  // batch 2
                                  "P0,0", "M3,1"}));                                      // ending
    // The preheats: 45 %, then the heat chosen at the breakpoint.
    std::vector<int> chauffes;
    for (const auto& t : espion.envois)
        if (t[1] == 'D' && t[2] == 0x40) chauffes.push_back(t[27]);
    EXPECT_EQ(chauffes, (std::vector<int>{115, 153}));

    // The carriages stand where the steps say (320 per mm); A never moved.
    EXPECT_EQ(Deplacement(Carte::X1), 320);
    EXPECT_EQ(Deplacement(Carte::Y1), 960);
    EXPECT_EQ(Deplacement(Carte::X2), 640);
    EXPECT_EQ(Deplacement(Carte::Y2), 1280);
    EXPECT_EQ(Deplacement(Carte::A), 0);

    EXPECT_EQ(Boites(), Liste{"Durée de la découpe :7s\r\nVitesse découpe max : 4.0 mm/s\r\nChauffe : 45.0 %"});
    EXPECT_FALSE(carte->ChauffeActive());
    EXPECT_FALSE(DecoupeD4XEnCours);
    EXPECT_EQ(fenetre.StatusBar, "Découpe terminée");
    EXPECT_TRUE(Journalise("DefinirStatusBarD4X Point d'arrêt"));
    // The wire drawn in mid-segment, at the fraction the board's counter gives
    // (a picture every 25 ms of the board's clock: the display's interval and
    // the 5 ms exchange that follows the wait).
    EXPECT_TRUE(Journalise("DessinerFilD4X 1 0.505000") || Journalise("DessinerFilD4X 2 0.505000"));
}

// Every ending of a run: the heat goes off, the motors get their delay back,
// the run is over and the window restored.
struct CasFin {
    const char* nom;
    bool interrupteurs;  // the table watches its switches
    std::function<void(CarteD4X&)> evenement;
    Liste fin;           // the last commands
    Liste boites;        // after the summary; "rapport" stands for the link's failure report
    std::string etat;    // the status line at the end
};

void PrintTo(const CasFin& c, std::ostream* os) { *os << c.nom; }

bool EnMouvement() { return LotEnCoursD4X == 1 && IndexSalveAtteinte >= 2; }

const CasFin casFins[] = {
    {"annulee", false,
     [](CarteD4X&) {
         if (EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret) cmdAnnulerD4X_Click();
     },
     {"B128,0", "D80*", "P0,0", "M3,1"}, {}, "Découpe annulée"},
    {"STOP pendant la chauffe", false,
     [](CarteD4X&) {
         if (IndexSalveAtteinte == 1) cmdStopDecoupeD4X_Click();
     },
     {"S0,0", "I0,0", "B0,0", "P0,0", "M3,1"}, {"41"}, ""},
    {"STOP avant le depart", false,
     [](CarteD4X&) {
         if (EtapeEnvoiD4X == EtapeEnvoiSalvesD4X::Demarrage) cmdStopDecoupeD4X_Click();
     },
     {"D80", "B0,0", "P0,0", "M3,1"}, {"41"}, ""},
    {"STOP pendant un mouvement", false,
     [](CarteD4X&) {
         if (EnMouvement()) cmdStopDecoupeD4X_Click();
     },
     {"D80*", "S0,0", "I0,0", "P0,0", "M3,1"}, {}, ""},
    {"bouton STOP de la machine", false,
     [](CarteD4X& t) {
         if (EnMouvement()) t.carte->BoutonStop(true);
     },
     {"B128,0", "D80*", "P0,0", "M3,1"}, {}, ""},
    {"interrupteur d'origine", true,
     [](CarteD4X& t) {
         if (EnMouvement())
             t.carte->ForcerInterrupteur(Carte::X2, Carte::Interrupteur::Origine, Carte::Forcage::Ouvert);
     },
     {"B128,0", "D80*", "P0,0", "M3,1"}, {"26"}, ""},
    {"interrupteur de fin de course", true,
     [](CarteD4X& t) {
         if (EnMouvement())
             t.carte->ForcerInterrupteur(Carte::Y1, Carte::Interrupteur::FinDeCourse, Carte::Forcage::Ouvert);
     },
     {"B128,0", "D80*", "P0,0", "M3,1"}, {"27"}, ""},
    {"carte muette trois echanges", false,
     [](CarteD4X& t) {
         if (EnMouvement() && !t.fait) {
             t.carte->EchouerEnvois(3, QTR5X_ErreurEnvoi);
             t.fait = true;
         }
     },
     {"D80*", "S0,0", "P0,0", "M3,1"}, {"rapport"}, ""},
    {"prechauffe sans duree", false,
     [](CarteD4X&) {
         if (EtapeEnvoiD4X == EtapeEnvoiSalvesD4X::Demarrage)
             for (int o = 1; o <= 4; ++o) LotsSalves[1].Mouvements[0].Paquet[o] = 0;
     },
     {"B128,0", "D80", "S0,0", "P0,0", "M3,1"}, {"127"}, ""},
};

class FinsD4X : public CarteD4X, public ::testing::WithParamInterface<CasFin> {};

TEST_P(FinsD4X, ChaleurCoupeeFenetreRetablie) {
    const CasFin& c = GetParam();
    if (c.interrupteurs) TableAvecInterrupteurs();
    evenement = [this, &c] { c.evenement(*this); };
    cmdDecouperD4X_Click(options, false);

    const Liste commandes = Commandes();
    ASSERT_GE(commandes.size(), c.fin.size());
    EXPECT_EQ(Liste(commandes.end() - static_cast<std::ptrdiff_t>(c.fin.size()), commandes.end()), c.fin)
        << ::testing::PrintToString(commandes);
    Liste attendues{d->boites.empty() ? "" : d->boites[0].prompt};  // the summary
    for (const std::string& b : c.boites) {
        if (b == "rapport") {
            attendues.push_back(TexteErreurQTR5X(QTR5X_ErreurEnvoi) + "\r\n" + MessagesEtTitres[1][6] +
                                "\r\nProcédure de l'erreur : EnvoyerSalves");
        } else if (b == "127") {
            attendues.push_back(Messages[127]);
        } else {
            attendues.push_back(MessagesEtTitres[1][std::stoi(b)]);
        }
    }
    EXPECT_EQ(Boites(), attendues);
    carte->Synchroniser();
    EXPECT_FALSE(carte->ChauffeActive());
    EXPECT_EQ(carte->DelaiMoteurs(), 1);
    EXPECT_FALSE(DecoupeD4XEnCours);
    EXPECT_FALSE(DemandeStop);
    EXPECT_EQ(fenetre.StatusBar, c.etat);
    // The window as after any cut: STOP hidden, the view, the tabs, the
    // controls of a design shown as "Original", the label and option back.
    const Liste& j = fenetre.Journal;
    const auto apres = std::find(j.rbegin(), j.rend(), "AfficherStopD4X 0");
    ASSERT_NE(apres, j.rend());
    for (const char* appel : {"ActualiserEtatControlesD4X TTTTTTTTTTTTTTTT", "ActiverOngletsD4X 1",
                              "ActiverVueD4X 1", "ActiverRafraichirUsbD4X 1", "RetablirAffichagesD4X",
                              "ActiverDecoupeD4X 1"})
        EXPECT_NE(std::find(j.rbegin(), apres, appel), apres) << appel;
}

INSTANTIATE_TEST_SUITE_P(Decoupe, FinsD4X, ::testing::ValuesIn(casFins),
                         [](const ::testing::TestParamInfo<CasFin>& i) { return test::NomDeCas(i.param.nom); });

// Before the run: what stops the command, each with its box and nothing sent
// that moves or heats; the export sends nothing at all; a run in progress
// refuses another command.
TEST_F(DecoupeCarteD4X, AvantLaDecoupe) {
    const auto mouvementOuChauffe = [this] {
        for (const std::string& c : Commandes())
            if (c[0] == 'M' || c[0] == 'B' || c[0] == 'D' || c[0] == 'P') return true;
        return false;
    };
    // Export: the file, no board.
    d->fichiers = {dossier / "aile.gcode"};
    cmdDecouperD4X_Click(options, true);
    EXPECT_TRUE(espion.envois.empty());
    EXPECT_TRUE(std::filesystem::exists(dossier / "aile.gcode"));

    // Heat switch not on ON; on MANU, the user declines.
    carte->InterrupteurChauffeOn(false);
    carte->SelecteurChauffeManu(true);
    d->boites.clear();
    cmdDecouperD4X_Click(options, false);
    ASSERT_EQ(d->boites.size(), 2u);
    EXPECT_EQ(d->boites[1].prompt, Messages[106]);
    carte->InterrupteurChauffeOn(true);
    d->boites.clear();
    d->reponses = {vbOK, vbNo};
    cmdDecouperD4X_Click(options, false);
    ASSERT_EQ(d->boites.size(), 2u);
    EXPECT_EQ(d->boites[1].prompt, Messages[171]);
    EXPECT_FALSE(mouvementOuChauffe());

    // No table of the board matches: Yes opens the tables window.
    MachineCourante.Nom = "RB4X-m1";
    d->boites.clear();
    d->reponses = {vbYes};
    cmdDecouperD4X_Click(options, false);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[121]);
    EXPECT_EQ(tablesOuvertes, 1);

    // No board: STOP hidden, the trimmed-block option shown.
    carte->Debrancher();
    d->boites.clear();
    fenetre.Journal.clear();
    cmdDecouperD4X_Click(options, false);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[108]);
    EXPECT_EQ(fenetre.Journal, (Liste{"AfficherStopD4X 0", "DefinirBlocDresseD4X Affiche"}));
    EXPECT_FALSE(mouvementOuChauffe());
    EXPECT_FALSE(DecoupeD4XEnCours);

    // While a run is in progress, the cut, the export and the cleaning are refused.
    espion.envois.clear();
    d->boites.clear();
    DecoupeD4XEnCours = true;
    cmdDecouperD4X_Click(options, false);
    cmdDecouperD4X_Click(options, true);
    EXPECT_TRUE(espion.envois.empty());
    EXPECT_TRUE(d->boites.empty());
    EXPECT_TRUE(DecoupeD4XEnCours);
    DecoupeD4XEnCours = false;
}

// What follows a batch, in the order the conditions are tested.
TEST(IssueLotD4X, Table) {
    using S = IssueLotD4X;
    const auto fin = [](FinDecoupeD4X f, bool stop = false, bool b0 = false, bool arretee = false) {
        S r;
        r.suite = S::Fin;
        r.fin = f;
        r.effacerDemandeStop = stop;
        r.envoyerB0 = b0;
        r.effacerDecoupeArretee = arretee;
        return r;
    };
    S suivant, pointArret;
    pointArret.suite = S::PointArret;
    struct Cas {
        const char* nom;
        int32_t E;
        uint8_t s;
        bool stop, arretee, dernier;
        S attendu;
    };
    using F = FinDecoupeD4X;
    const Cas cas[] = {
        {"STOP avant le depart", 0, 0x00, false, true, false, fin(F::ArretAvantMouvement, false, true, true)},
        {"fini au point d'arret", 3, 0x82, false, false, false, pointArret},
        {"fini entre deux interrogations", 1, 0x82, false, false, false, pointArret},
        {"fini sans interrogation", 0, 0x82, false, false, true, suivant},
        {"fini, STOP demande", 3, 0x82, true, false, false, fin(F::Arretee, true)},
        {"fini, STOP demande au dernier lot", 3, 0x82, true, false, true, suivant},
        {"STOP pendant la chauffe", 1, 0x06, true, false, false, fin(F::ArretAvantMouvement, true, true)},
        {"bouton STOP pendant la chauffe", 1, 0x42, false, false, false, fin(F::ArretAvantMouvement)},
        {"origine pendant la chauffe", 1, 0x12, false, false, false, fin(F::InterrupteurOrigine)},
        {"fin de course pendant la chauffe", 1, 0x22, false, false, false, fin(F::InterrupteurFinDeCourse)},
        {"arret pendant la chauffe", 1, 0x02, false, false, false, fin(F::Arretee)},
        {"STOP en mouvement", 4, 0x06, true, false, false, fin(F::Arretee, true)},
        {"bouton STOP en mouvement", 4, 0x42, true, false, false, fin(F::Arretee)},
        {"origine en mouvement", 4, 0x12, false, false, false, fin(F::InterrupteurOrigine)},
        {"fin de course en mouvement", 2, 0x22, false, false, false, fin(F::InterrupteurFinDeCourse)},
        {"fin de course sans interrogation", 0, 0x22, false, false, false, fin(F::InterrupteurFinDeCourse)},
        {"rien de connu", 0, 0x02, false, false, false, suivant},
        {"rien de connu, STOP demande", 0, 0x02, true, false, false, fin(F::Arretee, true)},
    };
    for (const Cas& c : cas) EXPECT_EQ(EvaluerIssueLotD4X(c.E, c.s, c.stop, c.arretee, c.dernier), c.attendu) << c.nom;
}

// The window after a cut, by the tools and the side shown.
TEST(RetablirFenetreApresDecoupe, ParOutilEtCote) {
    FenetreDecoupeD4XMemoire f;
    InstallerFenetreDecoupeD4X(&f);
    const Liste fin{"DefinirStatusBarD4X ", "ActiverDecoupeD4X 1", "AfficherPointParcoursD4X 1", "ActiverOngletsD4X 1",
                    "ActiverVueD4X 1", "ActiverRafraichirUsbD4X 1"};
    struct Cas {
        const char* nom;
        int16_t guillotine, dresser, cote;
        bool projet, fichier;
        Liste debut;
    };
    const Cas cas[] = {
        {"guillotine", 1, 0, 0, true, true,
         {"ActiverMemoBlocD4X 1", "ActualiserEtatControlesD4X TFFFFFTTFTTFTTFT", "DefinirBlocDresseD4X Inactif"}},
        {"dressage sans projet", 0, 1, 0, false, false,
         {"ActualiserEtatControlesD4X TFFFFTTFFTTFTTFT", "DefinirBlocDresseD4X Inactif"}},
        {"original", 0, 0, 0, true, true,
         {"ActiverMemoBlocD4X 1", "DefinirBlocDresseD4X Actif", "ActualiserEtatControlesD4X TTTTTTTTTTTTTTTT"}},
        {"original sans fichier", 0, 0, 0, true, false,
         {"ActiverMemoBlocD4X 1", "DefinirBlocDresseD4X Actif", "ActualiserEtatControlesD4X TTTTTTTTTTTTTTTT",
          "ActiverActualiserEnregistrementD4X 0"}},
        {"symetrie", 0, 0, 1, true, true,
         {"ActiverMemoBlocD4X 1", "DefinirBlocDresseD4X Actif", "ActualiserEtatControlesD4X TFFFTTTTTTTTTTFT",
          "ActiverEnregistrementD4X 0"}},
        {"rien", 0, 0, 0, false, false, {}},
    };
    for (const Cas& c : cas) {
        OptionsDecoupeD4X o;
        o.chkGuillotine = c.guillotine;
        o.chkDresser = c.dresser;
        o.optCoteD4X = c.cote;
        ProjetD4XCharge = c.projet;
        ConceptionAvecFichier = c.fichier;
        f.Journal.clear();
        RetablirFenetreApresDecoupe(o);
        Liste attendu = c.debut;
        attendu.insert(attendu.end(), fin.begin(), fin.end());
        EXPECT_EQ(f.Journal, attendu) << c.nom;
    }
    ProjetD4XCharge = false;
    ConceptionAvecFichier = false;
    InstallerFenetreDecoupeD4X(nullptr);
}

}  // namespace
}  // namespace korvane
