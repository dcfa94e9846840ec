// Hand moves and heat tests against the software board: the arrow directions,
// the speed rule, the step counts, the single-move exchange with its two end
// readings and its failures, the manual heat and the motor commands.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/carte_espion.h"
#include "machine/manuel.h"
#include "core/nombres.h"
#include "core/octets.h"
#include "machine/mouvements.h"
#include "machine/tables_predefinies.h"
#include "platform/ui/evenements.h"

namespace korvane {
namespace {

using Carte = CarteLogicielle;

struct ManuelTest : test::LienQTR5XTest {
    ManuelTest() { ChauffeManuelleActive = false; }
    ~ManuelTest() override {
        ChauffeManuelleActive = false;
        InstallerDoEvents({});
    }
    // The built-in default table (320 steps per mm, travels 980 x 510 mm,
    // VmaxSansAccXY 6, VmaxAvecAccXY 10) in board memory 0.
    void Table(bool switchsActifs = false) {
        MachineCourante.Nom = "(Defaut)";
        ASSERT_TRUE(AppliquerTablePredefinie(MachineCourante, "(Defaut)"));
        MachineCourante.SwitchsActifs = switchsActifs;
        EcrireTableDansQTR5XEtChargerEnRam(0);
        espion.envois.clear();
    }
    // Each exchange as its letter and arguments: "B0", "D128", "P1 76"; the
    // move packets as "D".
    std::vector<std::string> Echanges() const {
        std::vector<std::string> c;
        for (const auto& t : espion.envois) {
            std::string e(1, char(t[1]));
            if (t[1] != 'D' || t[2] == 128) e += std::to_string(t[2]);
            if (t[1] != 'D' && t[3] != 0) e += " " + std::to_string(t[3]);
            c.push_back(e);
        }
        return c;
    }
    // The exchanges with the status polls left out.
    std::vector<std::string> SansPolls() const {
        auto c = Echanges();
        std::erase(c, "I0");
        return c;
    }
    std::array<int32_t, 4> Positions() {
        carte->Synchroniser();
        return {carte->Position(Carte::X1), carte->Position(Carte::Y1), carte->Position(Carte::X2),
                carte->Position(Carte::Y2)};
    }
};

TEST(DirectionsFleche, FlechesEtCouplage) {
    // X then Y of arrows 1..8, from the middle left clockwise.
    const int32_t xy[8][2] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const auto [x, y] = xy[i - 1];
        EXPECT_EQ(DirectionsFleche(1, i, false), (DirectionsManu{x, y, 0, 0}));
        EXPECT_EQ(DirectionsFleche(2, i, false), (DirectionsManu{0, 0, x, y}));
        // Coupled, both sides move, whichever side was pressed.
        EXPECT_EQ(DirectionsFleche(1, i, true), (DirectionsManu{x, y, x, y}));
        EXPECT_EQ(DirectionsFleche(2, i, true), (DirectionsManu{x, y, x, y}));
    }
    EXPECT_EQ(DirectionsFleche(1, 0, true), DirectionsManu{});
    EXPECT_EQ(DirectionsFleche(3, 1, false), DirectionsManu{});
}

TEST(LireVitessesManu, OptionTexteEtMachine) {
    MachineCourante.VmaxSansAccXY = 6;
    MachineCourante.VmaxAvecAccXY = 10;
    DefinirSeparateurDecimal(",");
    struct Cas {
        int choix;
        const char* texte;
        int16_t resultat;
        VitessesManu v;
    };
    const VitessesManu avant{1, 2, 3};
    const Cas cas[] = {
        {0, "4", 1, {4, 4, 4}},
        {0, "4,5", 1, {4.5f, 4.5f, 4.5f}},
        {0, "6", 1, {6, 6, 6}},
        {0, "8", 1, {6, 8, 6}},     // between the two limits: ramps from and to 6
        {0, "10", 1, {6, 10, 6}},   // the top speed with acceleration itself
        {0, "10.01", -100, avant},  // above it
        {0, "0", -100, avant},      // a zero speed would give a record too slow to send
        {0, "-2", -100, avant},
        {0, "abc", -100, avant},
        {0, "9999999999999999999999999999999999999999", -100, avant},  // no single holds it
        {1, "abc", 1, {6, 6, 6}},   // the typed text is not read
        {2, "-1", 1, {6, 10, 6}},
        {-1, "4", 1, avant},        // no option chosen: the speeds stay
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.choix) + " " + c.texte);
        VitessesManu v = avant;
        EXPECT_EQ(LireVitessesManu(c.choix, c.texte, v), c.resultat);
        EXPECT_EQ(v, c.v);
    }
    DefinirSeparateurDecimal(".");
    ReinitialiserEtatMachine();
}

TEST_F(ManuelTest, PasDesDistancesEtLongueurContinue) {
    MachineCourante.CourseX = 300;
    MachineCourante.CourseY = 200;
    EXPECT_EQ(LongueurMouvementContinu(), 300);
    MachineCourante.CourseY = 400;
    EXPECT_EQ(LongueurMouvementContinu(), 400);

    // 2.5 steps per mm on X1 and Y2, 320 on Y1, none on X2.
    MachineCourante.MicroPasParTour = {100, 12800, 1600, 100, 0};
    MachineCourante.MmParTourX1 = 40;
    MachineCourante.MmParTourY1 = 40;
    MachineCourante.MmParTourX2 = 0;
    MachineCourante.MmParTourY2 = 40;
    struct Cas {
        std::array<double, 4> mm;
        PasManu pas;
    };
    const Cas cas[] = {
        {{1, 0.01, 0, 3}, {2, 3, 0, 8}},     // halves go to the even neighbour: 2.5 -> 2, 7.5 -> 8
        {{-1, -0.01, 0, -3}, {-2, -3, 0, -8}},
        {{0.2, 100, 0, 0.6}, {0, 32000, 0, 2}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(PasDepuisMm(c.mm), c.pas);
        EXPECT_TRUE(d->boites.empty());
    }
    // Along the directions of a press: side 2's arrow 3 moves Y2 only, and the
    // gearless X2 is not asked.
    EXPECT_EQ(PasMouvementManuel(DirectionsFleche(2, 3, false), 3), (PasManu{0, 0, 0, 8}));

    // An axis that must move without millimetres per turn: refused, named.
    EXPECT_EQ(PasMouvementManuel(DirectionsFleche(2, 1, false), 1), std::nullopt);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, TexteAjoute("manu_mm_par_tour_nul") + "\r\nX2");
    EXPECT_EQ(d->boites[0].titre, TitreAjoute("manu_mm_par_tour_nul"));
    // A count beyond 32 bits: refused.
    EXPECT_EQ(PasDepuisMm({0, 1e7, 0, 0}), std::nullopt);
    ASSERT_EQ(d->boites.size(), 2u);
    EXPECT_EQ(d->boites[1].prompt, TexteAjoute("manu_distance_trop_grande"));
    EXPECT_TRUE(espion.envois.empty());
}

TEST(CodeFinMouvementManuel, PrecedenceDesDeuxLectures) {
    struct Cas {
        uint8_t etat;
        int16_t fixe, continu;
    };
    const Cas cas[] = {
        {0x82, 1, 0},         // the stream ran to its end
        {0x42, 2, 0},         // the machine's STOP button
        {0xC2, 2, 0},
        {0x12, 4, 4},         // origin switch
        {0x52, 4, 4},         // over the STOP button
        {0x92, 4, 4},
        {0x22, 8, 8},         // end-of-travel switch
        {0x32, 8, 8},         // over the origin switch
        {0xF2, 8, 8},
        {0x06, 0, 0},         // the stop command alone
        {0x02, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.etat));
        EXPECT_EQ(CodeFinMouvementManuel(c.etat, LectureFinManu::Fixe), c.fixe);
        EXPECT_EQ(CodeFinMouvementManuel(c.etat, LectureFinManu::Continu), c.continu);
    }
}

TEST_F(ManuelTest, MouvementFixeJusquAuBout) {
    Table();
    const auto depart = Positions();
    const auto pas = PasMouvementManuel(DirectionsFleche(1, 4, true), 10);
    ASSERT_TRUE(pas);
    const VitessesManu v{6, 8, 6};
    EXPECT_EQ(ExecuterMouvementManuel(*pas, v, LectureFinManu::Fixe), FinManuFlux);

    // 'B' 0, 'B' 1, the record, the closing record, 'B' 128, then polls.
    const auto c = Echanges();
    ASSERT_GT(c.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(c.begin(), c.begin() + 6),
              (std::vector<std::string>{"B0", "B1", "D", "D128", "B128", "I0"}));
    EXPECT_EQ(SansPolls().size(), 5u);
    TypeMouvement attendu;
    CalculerMouvement(attendu, 6, 8, 6, 3200, 3200, 3200, 3200);
    EXPECT_TRUE(std::equal(attendu.Paquet.begin(), attendu.Paquet.end(), espion.envois[2].begin() + 2));
    EXPECT_EQ(NbPasMouvementEnCours, OctetsEnLong(attendu.Paquet[1], attendu.Paquet[2], attendu.Paquet[3],
                                                  attendu.Paquet[4]));
    EXPECT_EQ(Positions(), (std::array<int32_t, 4>{depart[0] + 3200, depart[1] + 3200, depart[2] + 3200,
                                                   depart[3] + 3200}));
    EXPECT_FALSE(MouvementManuelEnCours());
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(ManuelTest, MouvementTropCourtPourSesRampes) {
    Table();
    // 0.01 mm at the top speed with acceleration: its deceleration alone would
    // be longer than the move. It runs at its start speed, without a ramp.
    TypeMouvement rampe;
    CalculerMouvement(rampe, 6, 10, 6, 3, 0, 0, 0);
    ASSERT_EQ(rampe.Resultat, ErreurMouvementDeceleration);
    const auto depart = Positions();
    EXPECT_EQ(ExecuterMouvementManuel({3, 0, 0, 0}, {6, 10, 6}, LectureFinManu::Fixe), FinManuFlux);
    TypeMouvement attendu;
    CalculerMouvement(attendu, 6, 6, 6, 3, 0, 0, 0);
    EXPECT_TRUE(std::equal(attendu.Paquet.begin(), attendu.Paquet.end(), espion.envois[2].begin() + 2));
    EXPECT_EQ(attendu.Paquet[0] & 0x20, 0);
    EXPECT_EQ(Positions()[0], depart[0] + 3);
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(ManuelTest, DemandeDArretDeLAppelant) {
    Table();
    const auto depart = Positions();
    int tours = 0;
    // The caller's stop check: a code of its own after 20 turns.
    const auto arret = [&]() -> int16_t { return ++tours >= 20 ? 16 : 0; };
    EXPECT_EQ(ExecuterMouvementManuel({3200, 0, 0, 0}, {1, 1, 1}, LectureFinManu::Fixe, arret), 16);
    // 'S' ends the wait at once, without a poll after it.
    const auto c = Echanges();
    EXPECT_EQ(c.back(), "S0");
    EXPECT_EQ(std::count(c.begin(), c.end(), "I0"), 19);
    const auto fin = Positions();
    EXPECT_GT(fin[0], depart[0]);
    EXPECT_LT(fin[0], depart[0] + 3200);
    EXPECT_FALSE(carte->EnMarche());

    // A stop that does not reach the board would leave the wire running to the
    // end of its move: it is sent again.
    Table();
    tours = 0;
    carte->EchouerEnvois(1, QTR5X_ErreurEnvoi, 5 + 19);
    EXPECT_EQ(ExecuterMouvementManuel({3200, 0, 0, 0}, {1, 1, 1}, LectureFinManu::Fixe, arret), 16);
    const auto c2 = Echanges();
    EXPECT_EQ(std::vector<std::string>(c2.end() - 2, c2.end()), (std::vector<std::string>{"S0", "S0"}));
    EXPECT_FALSE(carte->EnMarche());
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(ManuelTest, FinsVenuesDeLaCarte) {
    using I = Carte::Interrupteur;
    using F = Carte::Forcage;
    struct Cas {
        const char* nom;
        std::function<void(Carte&)> evenement;
        int16_t fixe, continu;
    };
    const Cas cas[] = {
        {"bouton STOP", [](Carte& c) { c.BoutonStop(true); }, 2, 0},
        {"origine", [](Carte& c) { c.ForcerInterrupteur(Carte::Y2, I::Origine, F::Ouvert); }, 4, 4},
        {"fin de course", [](Carte& c) { c.ForcerInterrupteur(Carte::X1, I::FinDeCourse, F::Ouvert); }, 8, 8},
    };
    for (const auto& c : cas) {
        for (auto lecture : {LectureFinManu::Fixe, LectureFinManu::Continu}) {
            SCOPED_TRACE(std::string(c.nom) + (lecture == LectureFinManu::Fixe ? " fixe" : " continu"));
            Table(true);
            carte->Programmer(carte.horloge.MaintenantNs() + 30'000'000, c.evenement);
            EXPECT_EQ(ExecuterMouvementManuel({32000, 0, 32000, 0}, {6, 6, 6}, lecture),
                      lecture == LectureFinManu::Fixe ? c.fixe : c.continu);
            carte->BoutonStop(false);
            for (int a = 0; a < 4; ++a)
                for (auto i : {I::Origine, I::FinDeCourse}) carte->ForcerInterrupteur(a, i, F::Aucun);
        }
    }
}

TEST_F(ManuelTest, MouvementContinuArreteAuRelachement) {
    Table();
    const auto depart = Positions();
    ASSERT_EQ(AllumerChauffeManuelle(30), AllumageChauffe::Allumee);
    espion.envois.clear();
    // The release arrives while the press waits, among the events it processes.
    int tours = 0;
    InstallerDoEvents([&] {
        if (++tours == 50) ArreterMouvementContinu(30);
    });
    const auto pas = PasMouvementManuel(DirectionsFleche(1, 5, false), LongueurMouvementContinu());
    ASSERT_TRUE(pas);
    EXPECT_EQ((*pas)[0], 980 * 320);
    EXPECT_EQ(ExecuterMouvementManuel(*pas, {4, 4, 4}, LectureFinManu::Continu), 0);
    // The board's stop switches its heat off: the release sends it again.
    EXPECT_EQ(SansPolls(), (std::vector<std::string>{"B0", "B1", "D", "D128", "B128", "S0", "P1 76"}));
    EXPECT_TRUE(carte->ChauffeActive());
    const auto fin = Positions();
    EXPECT_GT(fin[0], depart[0]);
    EXPECT_LT(fin[0], depart[0] + 320 * 10);
    EXPECT_EQ(fin[1], depart[1]);

    // Heat off: the release sends the stop only.
    CouperChauffeManuelle();
    espion.envois.clear();
    tours = 0;
    EXPECT_EQ(ExecuterMouvementManuel(*pas, {4, 4, 4}, LectureFinManu::Continu), 0);
    EXPECT_EQ(SansPolls(), (std::vector<std::string>{"B0", "B1", "D", "D128", "B128", "S0"}));

    // The board unplugged as the arrow is released: the stop that cannot be
    // sent ends the wait, with one report and the manual heat off.
    ASSERT_EQ(AllumerChauffeManuelle(30), AllumageChauffe::Allumee);
    tours = 0;
    InstallerDoEvents([&] {
        if (++tours != 50) return;
        carte->Debrancher();
        ArreterMouvementContinu(30);
    });
    EXPECT_EQ(ExecuterMouvementManuel(*pas, {4, 4, 4}, LectureFinManu::Continu), FinManuLienPerdu);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Rapport(TexteErreurQTR5X(QTR5X_ErreurAbsente), "ExecuterMouvementManuel"));
    EXPECT_FALSE(ChauffeManuelleActive);
    EXPECT_FALSE(MouvementManuelEnCours());
    carte->Rebrancher();
}

TEST_F(ManuelTest, UnSeulMouvementALaFois) {
    Table();
    int tours = 0;
    int16_t second = 99;
    InstallerDoEvents([&] {
        // Another arrow pressed during the wait.
        if (++tours == 5) second = ExecuterMouvementManuel({320, 0, 0, 0}, {4, 4, 4}, LectureFinManu::Fixe);
        EXPECT_TRUE(MouvementManuelEnCours());
    });
    EXPECT_EQ(ExecuterMouvementManuel({320, 0, 0, 0}, {4, 4, 4}, LectureFinManu::Fixe), FinManuFlux);
    EXPECT_EQ(second, FinManuNonEnvoye);
    EXPECT_EQ(SansPolls().size(), 5u);
    EXPECT_FALSE(MouvementManuelEnCours());
}

TEST_F(ManuelTest, EchecsDuLien) {
    const auto rapport = [&](int32_t code) {
        return Rapport(TexteErreurQTR5X(code), "ExecuterMouvementManuel");
    };
    // The move packet is not received: the board must not be left waiting for
    // a stream, nor the wire heating.
    Table();
    ChauffeManuelleActive = true;
    carte->EchouerEnvois(1, QTR5X_ErreurEnvoi, 2);
    EXPECT_EQ(ExecuterMouvementManuel({3200, 0, 0, 0}, {4, 4, 4}, LectureFinManu::Fixe), FinManuLienPerdu);
    EXPECT_EQ(Echanges(), (std::vector<std::string>{"B0", "B1", "D", "S0", "P0"}));
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, rapport(QTR5X_ErreurEnvoi));
    EXPECT_FALSE(ChauffeManuelleActive);
    EXPECT_FALSE(carte->EnMarche());

    // The start is not received: reported by the send, then the same ending.
    Table();
    d->boites.clear();
    carte->EchouerEnvois(1, QTR5X_ErreurEnvoi, 4);
    EXPECT_EQ(ExecuterMouvementManuel({3200, 0, 0, 0}, {4, 4, 4}, LectureFinManu::Fixe), FinManuLienPerdu);
    EXPECT_EQ(Echanges(), (std::vector<std::string>{"B0", "B1", "D", "D128", "B128", "S0", "P0"}));
    EXPECT_EQ(d->boites.size(), 1u);

    // The board unplugged during the wait: one report, not one per poll.
    Table();
    d->boites.clear();
    int tours = 0;
    InstallerDoEvents([&] {
        if (++tours == 10) carte->Debrancher();
    });
    EXPECT_EQ(ExecuterMouvementManuel({3200, 0, 0, 0}, {4, 4, 4}, LectureFinManu::Fixe), FinManuLienPerdu);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, rapport(QTR5X_ErreurAbsente));
    InstallerDoEvents({});
    carte->Rebrancher();

    // A record that cannot be computed is never sent.
    Table();
    d->boites.clear();
    MachineCourante.FrequenceInterpolateur = 25000;
    EXPECT_EQ(ExecuterMouvementManuel({3200, 0, 0, 0}, {4, 4, 4}, LectureFinManu::Fixe), FinManuNonEnvoye);
    EXPECT_TRUE(espion.envois.empty());
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, TexteAjoute("manu_mouvement_impossible") + "\r\n100");
}

TEST_F(ManuelTest, OctetsDeChauffe) {
    Table();
    // Slider positions in half percents.
    const std::pair<int, int> cas[] = {{2, 3}, {1, 1}, {100, 127}, {60, 76}, {200, 255}};
    for (const auto& [position, octet] : cas) {
        SCOPED_TRACE(position);
        espion.envois.clear();
        ASSERT_EQ(AllumerChauffeManuelle(position / 2.0), AllumageChauffe::Allumee);
        EXPECT_EQ(Echanges(), (std::vector<std::string>{"I0", "P1 " + std::to_string(octet)}));
        EXPECT_EQ(carte->OctetChauffe(), octet);
        EXPECT_TRUE(ChauffeManuelleActive);
        EXPECT_TRUE(CouperChauffeManuelle());
        EXPECT_FALSE(carte->ChauffeActive());
    }
    // Off already: nothing to send.
    espion.envois.clear();
    EXPECT_FALSE(CouperChauffeManuelle());
    RenvoyerChauffeManuelle(50);
    EXPECT_TRUE(espion.envois.empty());
    EXPECT_TRUE(d->boites.empty());
}

// How a hand move ended, and the heat test after it, with the heat on: the
// end of the stream and a stop asked for send the heat again (the board's stop
// switched it off); a stop with the heat, the machine's STOP button and the
// switches switch it off, the last three with their message; the lost link
// has switched it off already; nothing was sent, nothing changes.
TEST_F(ManuelTest, ChauffeApresUnMouvement) {
    struct Cas {
        int16_t code;
        ChauffeApresMouvement suite;
        std::vector<std::string> echanges;
        int message;  // entry of MessagesEtTitres, 0 for none
    } cas[] = {
        {FinManuFlux, ChauffeApresMouvement::Maintenue, {"P1 51"}, 0},
        {FinManuArretDemande, ChauffeApresMouvement::Maintenue, {"P1 51"}, 0},
        {FinManuArretAvecChauffe, ChauffeApresMouvement::Coupee, {"P0"}, 0},
        {FinManuBoutonStop, ChauffeApresMouvement::Coupee, {"P0"}, 35},
        {FinManuOrigine, ChauffeApresMouvement::Coupee, {"P0"}, 26},
        {FinManuFinDeCourse, ChauffeApresMouvement::Coupee, {"P0"}, 27},
        {FinManuLienPerdu, ChauffeApresMouvement::Coupee, {}, 0},
        {FinManuNonEnvoye, ChauffeApresMouvement::Inchangee, {}, 0},
        {0, ChauffeApresMouvement::Inchangee, {}, 0},
    };
    Table();
    for (int entree : {26, 27, 35}) MessagesEtTitres[1][entree] = "message " + std::to_string(entree);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(AllumerChauffeManuelle(20), AllumageChauffe::Allumee);
        // The lost link leaves the heat test off (ExecuterMouvementManuel).
        if (c.code == FinManuLienPerdu) ChauffeManuelleActive = false;
        espion.envois.clear();
        d->boites.clear();
        EXPECT_EQ(TerminerMouvementManuel(c.code, 20, FinManuArretAvecChauffe), c.suite);
        EXPECT_EQ(Echanges(), c.echanges);
        EXPECT_EQ(ChauffeManuelleActive, c.suite != ChauffeApresMouvement::Coupee && c.code != FinManuLienPerdu);
        if (c.message == 0) {
            EXPECT_TRUE(d->boites.empty());
        } else {
            ASSERT_EQ(d->boites.size(), 1u);
            EXPECT_EQ(d->boites[0].prompt, MessagesEtTitres[1][c.message]);
            EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
        }
        CouperChauffeManuelle();
    }
    // Without a stop that takes the heat, every stop asked for keeps it.
    ASSERT_EQ(AllumerChauffeManuelle(20), AllumageChauffe::Allumee);
    espion.envois.clear();
    EXPECT_EQ(TerminerMouvementManuel(FinManuArretAvecChauffe, 20), ChauffeApresMouvement::Maintenue);
    EXPECT_EQ(Echanges(), std::vector<std::string>{"P1 51"});
    for (int entree : {26, 27, 35}) MessagesEtTitres[1][entree].clear();
}

TEST_F(ManuelTest, InterrupteursDeChauffeDeLaMachine) {
    struct Cas {
        const char* nom;
        bool interrupteurOn, selecteurManu;
        AllumageChauffe resultat;
        int message;
    };
    const Cas cas[] = {
        {"interrupteur sur OFF", false, false, AllumageChauffe::RefusInterrupteurOnOff, 106},
        {"selecteur sur MANU", true, true, AllumageChauffe::RefusSelecteurManu, 107},
        {"les deux", false, true, AllumageChauffe::RefusInterrupteurOnOff, 106},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Table();
        d->boites.clear();
        carte->InterrupteurChauffeOn(c.interrupteurOn);
        carte->SelecteurChauffeManu(c.selecteurManu);
        EXPECT_EQ(AllumerChauffeManuelle(50), c.resultat);
        EXPECT_EQ(Echanges(), (std::vector<std::string>{"I0"}));
        ASSERT_EQ(d->boites.size(), 1u);
        EXPECT_EQ(d->boites[0].prompt, Messages[c.message]);
        EXPECT_EQ(d->boites[0].titre, Titres[c.message]);
        EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbInformation);
        EXPECT_FALSE(ChauffeManuelleActive);
    }
    carte->InterrupteurChauffeOn(true);
    carte->SelecteurChauffeManu(false);

    // A failed poll: the failure report only, and the heat stays off.
    Table();
    d->boites.clear();
    carte->EchouerEnvois(1, QTR5X_ErreurEnvoi);
    EXPECT_EQ(AllumerChauffeManuelle(50), AllumageChauffe::LienPerdu);
    EXPECT_EQ(d->boites.size(), 1u);
    EXPECT_FALSE(ChauffeManuelleActive);
    EXPECT_EQ(Echanges(), (std::vector<std::string>{"I0"}));
}

TEST_F(ManuelTest, NouveauNiveauDeChauffeBorne) {
    Table();
    // With the heat off, a new level sends nothing.
    EXPECT_TRUE(ChangerChauffeManuelle(40));
    EXPECT_TRUE(espion.envois.empty());

    ASSERT_EQ(AllumerChauffeManuelle(30), AllumageChauffe::Allumee);
    espion.envois.clear();
    // A failed send leaves nothing that reads as the board heating: sent again.
    carte->EchouerEnvois(1, QTR5X_ErreurEnvoi);
    EXPECT_TRUE(ChangerChauffeManuelle(40));
    EXPECT_EQ(Echanges(), (std::vector<std::string>{"P1 102", "P1 102"}));
    EXPECT_EQ(carte->OctetChauffe(), 102);
    EXPECT_TRUE(d->boites.empty());

    // The board refuses to heat (its STOP button is down): the repeat ends
    // within its bound, with the heat off and one report.
    carte->BoutonStop(true);
    espion.envois.clear();
    EXPECT_FALSE(ChangerChauffeManuelle(45));
    EXPECT_FALSE(ChauffeManuelleActive);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Rapport(TexteErreurQTR5X(QTR5X_ErreurCoherence), "EnvoiBytes"));
    const auto c = Echanges();
    ASSERT_GE(c.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(c.end() - 2, c.end()), (std::vector<std::string>{"S0", "P0"}));
    EXPECT_LT(c.size(), 2'100u);
    carte->BoutonStop(false);
}

TEST_F(ManuelTest, CommandesDesMoteurs) {
    struct Cas {
        bool permanente, autoOff;
        uint8_t delai;
        std::vector<std::string> echanges;
    };
    const Cas cas[] = {
        {true, true, 5, {"M3", "M1"}},
        {false, true, 5, {"M0", "M3 5"}},
        {false, false, 5, {"M0"}},
    };
    for (const auto& c : cas) {
        Table();
        MachineCourante.AutoMoteursOff = c.autoOff;
        MachineCourante.DelaiAutoMoteursOff = c.delai;
        TensionMoteursPermanente(c.permanente);
        EXPECT_EQ(Echanges(), c.echanges);
    }
    espion.envois.clear();
    MettreMoteursHorsTension();
    EXPECT_EQ(Echanges(), (std::vector<std::string>{"M0"}));
    EXPECT_FALSE(carte->MoteursSousTension());
}

}  // namespace
}  // namespace korvane
