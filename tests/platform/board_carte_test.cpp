// The software interpolator board: exchange, move stream, stops, heat, motors.

#include <gtest/gtest.h>

#include "board_outils.h"
#include "platform/board/carte_logicielle.h"

namespace korvane {
namespace {

using namespace korvane::test;
using Carte = CarteLogicielle;

constexpr int64_t ms = 1'000'000;

// A board on a clock that moves only when the test says so.
struct CarteFigee : ::testing::Test {
    CarteFigee() { carte.horloge.DefinirPasParEchange(0); }
    CarteDeTest carte;
    void Attendre(int64_t ns) {
        carte.horloge.Avancer(ns);
        carte->Synchroniser();
    }
    // Activates memory 0 with the switches of the default table turned on.
    void ActiverInterrupteurs() {
        MemoireTableCarte m = MemoireParDefautCarte();
        TamponQTR5X t = Commande('T', 4, 0);
        std::copy(m.entete.begin(), m.entete.end(), t.begin() + 4);
        t[31] |= 0x01;
        Envoyer(t);
        Envoyer('T', 1, 0);
    }
    void OuvrirFlux() {
        Envoyer('B', 0);
        Envoyer('B', 1);
    }
};

TEST(BoardLibrairie, VersionConnexionEtBoardParDefaut) {
    EXPECT_GE(QTR5X_Dll_Version(), 16);
    EXPECT_EQ(&BoardEnService(), &CarteParDefaut());
    {
        CarteDeTest carte;
        EXPECT_EQ(&BoardEnService(), &carte.carte);
        EXPECT_EQ(&HorlogeLien(), &carte.horloge);
        EXPECT_EQ(QTR5X_IsConnected(), 1);
    }
    EXPECT_EQ(&BoardEnService(), &CarteParDefaut());
}

// Nothing in a failed exchange's buffer reads as the confirmation of its command.
void SansConfirmation(const TamponQTR5X& t, uint8_t lettre, uint8_t a, uint8_t b) {
    EXPECT_NE(t[2], 0) << lettre;     // 'P' 0: not heating
    EXPECT_NE(t[2], 1) << lettre;     // 'D' accepted, 'P' 1 heating
    EXPECT_EQ(t[2] & 0x02, 0) << lettre;  // 'S' stopped, 'O' switches active
    if (lettre == 'P') {
        EXPECT_NE(t[4], b);
    }
    EXPECT_EQ(t[7] & 0x10, 0x10) << lettre;  // the heat may still be on
    EXPECT_EQ(t[8], 0x0F) << lettre;
    EXPECT_EQ(t[12] & 0x02, 0) << lettre;    // not stopped
}

const std::array<std::array<uint8_t, 3>, 8> CommandesConfirmees = {{
    {'P', 1, 0}, {'P', 1, 200}, {'P', 0, 0}, {'D', 1, 0}, {'S', 0, 0}, {'O', 0, 0}, {'I', 0, 0}, {'B', 1, 0}}};

TEST_F(CarteFigee, UnEnvoiEchoueNeConfirmeRien) {
    // Unplugged: not connected, every send fails with -200.
    carte->Debrancher();
    EXPECT_EQ(QTR5X_IsConnected(), 0);
    int32_t zero = 0;
    for (auto [l, a, b] : CommandesConfirmees) {
        TamponQTR5X t = Commande(l, a, b);
        EXPECT_EQ(QTR5X_Send(t, zero), -200);
        SansConfirmation(t, l, a, b);
    }
    EXPECT_FALSE(carte->ChauffeActive());
    carte->Rebrancher();
    EXPECT_EQ(QTR5X_IsConnected(), 1);

    // Injected failures: after one good send, the next two fail with their code.
    carte->EchouerEnvois(2, -203, 1);
    EXPECT_EQ(Envoyer('P', 1, 100)[2], 1);
    for (int k = 0; k < 2; ++k) {
        TamponQTR5X t = Commande('P', 0, 0);
        EXPECT_EQ(QTR5X_Send(t, zero), -203);
        SansConfirmation(t, 'P', 0, 0);
    }
    EXPECT_TRUE(carte->ChauffeActive());  // nothing reached the board
    EXPECT_EQ(Envoyer('P', 0, 0)[2], 0);
}

// Whatever a failing board leaves, the library call leaves no confirmation.
TEST(BoardLibrairie, EchecDUneAutreCarteNeConfirmeRien) {
    struct CarteBavarde : Board {
        int32_t Dll_Version() override { return 16; }
        int32_t IsConnected() override { return 1; }
        int32_t Send(TamponQTR5X& t, int32_t&) override {
            const uint8_t b = t[3];
            t.fill(0);
            t[2] = 1;
            t[4] = b;
            t[12] = 0x02;
            return -202;
        }
    } bavarde;
    Board* precedente = InstallerBoard(&bavarde);
    for (auto [l, a, b] : CommandesConfirmees) {
        TamponQTR5X t = Commande(l, a, b);
        int32_t zero = 0;
        EXPECT_EQ(QTR5X_Send(t, zero), -202);
        SansConfirmation(t, l, a, b);
    }
    InstallerBoard(precedente);
}

TEST_F(CarteFigee, RepliquesOctetParOctet) {
    TamponQTR5X attendu{};
    // Heat on: byte 2 = 1, byte 4 = the byte in force, nothing else.
    attendu[2] = 1;
    attendu[4] = 250;
    EXPECT_EQ(Envoyer('P', 1, 250), attendu);  // not clamped to the table's maximum
    // A status poll: only the status block (idle board: motion stopped, heat on).
    TamponQTR5X etat = Envoyer('I');
    attendu = {};
    attendu[7] = 0x10;
    attendu[12] = 0x02;
    EXPECT_EQ(etat, attendu);
    EXPECT_EQ(Envoyer('P', 0, 0), TamponQTR5X{});
    // 'O' 0 tells whether the active table watches its switches.
    EXPECT_EQ(Envoyer('O', 0, 0)[2], 0);
    ActiverInterrupteurs();
    EXPECT_EQ(Envoyer('O', 0, 0)[2], 0x02);
    attendu = {};
    attendu[2] = 0x02;
    EXPECT_EQ(Envoyer('S'), attendu);
    for (uint8_t l : {'B', 'M', 'T'}) EXPECT_EQ(Envoyer(l, 1, 0), TamponQTR5X{}) << l;
}

TEST_F(CarteFigee, FluxExecuteEnregistrementParEnregistrement) {
    const int32_t x1 = carte->Position(Carte::X1), y1 = carte->Position(Carte::Y1);
    EXPECT_EQ(x1, 3200);  // 10 mm at 320 steps/mm
    OuvrirFlux();
    // 5000 ticks at 50 kHz = 100 ms each.
    EXPECT_EQ(EnvoyerRecord(Mouvement(5000, {1000, 0, 0, 0}))[2], 1);
    EXPECT_EQ(EnvoyerRecord(Mouvement(5000, {0, -300, 0, 0}))[2], 1);
    TamponQTR5X r = EnvoyerRecord(DernierRecord());
    EXPECT_EQ(r[2], 1);
    EXPECT_EQ(NumeroRecord(r), 0u);  // nothing runs before 'B' 128
    Attendre(50 * ms);
    EXPECT_EQ(carte->Position(Carte::X1), x1);
    Envoyer('B', 128);
    EXPECT_TRUE(carte->MoteursSousTension());

    Attendre(50 * ms);  // half of record 1: 2500 ticks
    r = Envoyer('I');
    EXPECT_EQ(NumeroRecord(r), 1u);
    EXPECT_EQ(Compteur(r), 5000u - 1 - 2500);
    EXPECT_EQ(r[12], 0);
    EXPECT_EQ(carte->Position(Carte::X1), x1 + 500);

    Attendre(75 * ms);  // a quarter into record 2
    r = Envoyer('I');
    EXPECT_EQ(NumeroRecord(r), 2u);
    EXPECT_EQ(Compteur(r), 5000u - 1 - 1250);
    EXPECT_EQ(carte->Position(Carte::X1), x1 + 1000);
    EXPECT_EQ(carte->Position(Carte::Y1), y1 - 75);

    Attendre(75 * ms);
    r = Envoyer('I');
    EXPECT_EQ(r[12], 0x82);
    EXPECT_EQ(NumeroRecord(r), 3u);
    EXPECT_EQ(carte->Position(Carte::Y1), y1 - 300);

    // 'B' 0 clears the state; a new stream numbers from 1 again.
    EXPECT_EQ(Envoyer('B', 0)[12], 0);
    EXPECT_EQ(Envoyer('I')[12], 0);
    OuvrirFlux();
    EnvoyerRecord(Mouvement(10, {0, 0, 0, 0}));
    EnvoyerRecord(DernierRecord());
    Envoyer('B', 128);
    Attendre(1 * ms);
    r = Envoyer('I');
    EXPECT_EQ(NumeroRecord(r), 2u);
    EXPECT_EQ(r[12], 0x82);
}

TEST_F(CarteFigee, FilePleineRefuseuPuisAccepte) {
    // No record before 'B' 1.
    EXPECT_EQ(EnvoyerRecord(Mouvement(5000, {10, 0, 0, 0}))[2], 0);
    OuvrirFlux();
    for (int k = 0; k < Carte::TailleFile; ++k) ASSERT_EQ(EnvoyerRecord(Mouvement(5000, {10, 0, 0, 0}))[2], 1) << k;
    EXPECT_NE(EnvoyerRecord(Mouvement(5000, {10, 0, 0, 0}))[2], 1);
    Envoyer('B', 128);
    Attendre(250 * ms);  // records 1 and 2 done, record 3 running: 61 waiting
    EXPECT_EQ(NumeroRecord(Envoyer('I')), 3u);
    EXPECT_EQ(carte->EnregistrementsEnAttente(), 61u);
    EXPECT_EQ(EnvoyerRecord(Mouvement(5000, {10, 0, 0, 0}))[2], 1);
    EXPECT_EQ(EnvoyerRecord(DernierRecord())[2], 1);
    // After the last record nothing more is taken.
    EXPECT_EQ(EnvoyerRecord(Mouvement(5000, {10, 0, 0, 0}))[2], 0);
    Attendre(7 * 1000 * ms);
    TamponQTR5X r = Envoyer('I');
    EXPECT_EQ(r[12], 0x82);
    EXPECT_EQ(NumeroRecord(r), 66u);
    EXPECT_EQ(carte->Position(Carte::X1), 3200 + 65 * 10);
}

TEST_F(CarteFigee, FileVideAvantLaFinMetEnPause) {
    OuvrirFlux();
    EnvoyerRecord(Mouvement(5000, {1000, 0, 0, 0}));
    Envoyer('B', 128);
    Attendre(300 * ms);  // record 1 done long ago, no last record yet: waiting
    TamponQTR5X r = Envoyer('I');
    EXPECT_EQ(r[12], 0);
    EXPECT_EQ(NumeroRecord(r), 1u);
    EXPECT_EQ(carte->Position(Carte::X1), 4200);
    EnvoyerRecord(Mouvement(5000, {-1000, 0, 0, 0}));
    Attendre(50 * ms);
    EXPECT_EQ(carte->Position(Carte::X1), 3700);  // resumed when the record came
    EnvoyerRecord(DernierRecord());
    Attendre(50 * ms);
    EXPECT_EQ(Envoyer('I')[12], 0x82);
    EXPECT_EQ(carte->Position(Carte::X1), 3200);
}

TEST_F(CarteFigee, RampesSuiventLesCodesDuRecord) {
    // 20 kHz, slope 5: the record of a 100 mm move at 20 mm/s from and to 5 mm/s,
    // whose computed duration is 5.1975 s; and its 5 mm variant, 0.442368 s.
    MemoireTableCarte m = MemoireParDefautCarte();
    TamponQTR5X t = Commande('T', 4, 1);
    std::copy(m.entete.begin(), m.entete.end(), t.begin() + 4);
    t[27] = 2;
    t[28] = 5;
    Envoyer(t);
    Envoyer('T', 1, 1);
    struct Cas {
        uint32_t ticks, pas, descente;
        double secondes;
    };
    for (Cas c : {Cas{100000, 10000, 96733, 5.197494762675649}, Cas{5000, 500, 2478, 0.442368}}) {
        Record r = Mouvement(c.ticks, {int32_t(c.pas), 0, int32_t(c.pas), 0}, 0x20);
        r[25] = 63;
        r[26] = 63;
        EcrireU32(&r[27], c.descente);
        r[0] |= 0x80;
        const int32_t depart = carte->Position(Carte::X1);
        OuvrirFlux();
        EnvoyerRecord(r);
        Envoyer('B', 128);
        const int64_t debut = carte->TempsCycles();
        while (!(Envoyer('I')[12] & 0x02)) Attendre(ms / 10);
        double duree = double(carte->TempsCycles() - debut) / 6e6;
        EXPECT_NEAR(duree, c.secondes, 0.01 * c.secondes) << c.ticks;
        EXPECT_EQ(carte->Position(Carte::X1), depart + int32_t(c.pas));
        // Without the ramp the same ticks take ticks / f.
        r[0] &= uint8_t(~0x20);
        OuvrirFlux();
        EnvoyerRecord(r);
        Envoyer('B', 128);
        const int64_t debutSansRampe = carte->TempsCycles();
        while (!(Envoyer('I')[12] & 0x02)) Attendre(ms / 10);
        EXPECT_NEAR(double(carte->TempsCycles() - debutSansRampe) / 6e6, c.ticks / 20000.0, 1e-4);
    }
}

TEST_F(CarteFigee, RaisonsDArret) {
    struct Cas {
        const char* nom;
        std::function<void()> arreter;
        uint8_t etat;
    };
    const Cas cas[] = {
        {"commande S", [&] { Envoyer('S'); }, 0x06},
        {"bouton STOP", [&] { carte->Programmer(carte.horloge.MaintenantNs() + 10 * ms,
                                                [](Carte& c) { c.BoutonStop(true); }); },
         0x42},
    };
    for (const Cas& c : cas) {
        carte->BoutonStop(false);
        Envoyer('P', 1, 80);
        OuvrirFlux();
        EnvoyerRecord(Mouvement(50000, {1000, 0, 0, 0}));
        EnvoyerRecord(DernierRecord());
        Envoyer('B', 128);
        Attendre(40 * ms);
        c.arreter();
        Attendre(20 * ms);
        TamponQTR5X r = Envoyer('I');
        EXPECT_EQ(r[12], c.etat) << c.nom;
        EXPECT_EQ(r[7] & 0x10, 0) << c.nom << ": a stopped run cuts the heat";
        EXPECT_EQ(NumeroRecord(r), 1u) << c.nom;
        const int32_t ici = carte->Position(Carte::X1);
        Attendre(100 * ms);
        EXPECT_EQ(carte->Position(Carte::X1), ici) << c.nom;
    }
    // With STOP still pressed the heat is refused and a new stream stops at once.
    EXPECT_EQ(Envoyer('P', 1, 80)[2], 0);
    OuvrirFlux();
    EnvoyerRecord(Mouvement(50, {10, 0, 0, 0}));
    Envoyer('B', 128);
    Attendre(ms);
    EXPECT_EQ(Envoyer('I')[12], 0x42);

    // A run that reaches its last record keeps the heat on.
    carte->BoutonStop(false);
    Envoyer('P', 1, 80);
    OuvrirFlux();
    EnvoyerRecord(DernierRecord());
    Envoyer('B', 128);
    Attendre(ms);
    TamponQTR5X r = Envoyer('I');
    EXPECT_EQ(r[12], 0x82);
    EXPECT_EQ(r[7], 0x10);
    // 'S' after the end changes nothing.
    Envoyer('S');
    EXPECT_EQ(Envoyer('I')[12], 0x82);
    EXPECT_TRUE(carte->ChauffeActive());
}

TEST_F(CarteFigee, InterrupteursSousO0EtO1) {
    // Switches inactive in the table: the carriage runs through the origin.
    OuvrirFlux();
    EnvoyerRecord(Mouvement(5000, {-4000, 0, 0, 0}));
    EnvoyerRecord(DernierRecord());
    Envoyer('B', 128);
    Attendre(200 * ms);
    TamponQTR5X r = Envoyer('I');
    EXPECT_EQ(r[12], 0x82);
    EXPECT_EQ(r[8], 0x02);  // the origin switch is open, and says so
    EXPECT_EQ(carte->Position(Carte::X1), -800);

    ActiverInterrupteurs();
    carte->DefinirPosition(Carte::X1, 3200);
    // 'O' 0: the origin switch stops the motion the tick it opens.
    Envoyer('O', 0);
    OuvrirFlux();
    EnvoyerRecord(Mouvement(8000, {-4000, 0, 0, 0}));
    EnvoyerRecord(DernierRecord());
    Envoyer('B', 128);
    Attendre(500 * ms);
    r = Envoyer('I');
    EXPECT_EQ(r[12], 0x12);
    EXPECT_EQ(r[8] & 0x02, 0x02);
    EXPECT_EQ(carte->Position(Carte::X1), 0);
    EXPECT_EQ(Compteur(r), 8000u - 1 - 6400);

    // Now on the switch: under 'O' 0 even a move away stops at once ...
    OuvrirFlux();
    EnvoyerRecord(Mouvement(5000, {100, 0, 0, 0}));
    EnvoyerRecord(DernierRecord());
    Envoyer('B', 128);
    Attendre(ms);
    EXPECT_EQ(Envoyer('I')[12], 0x12);
    EXPECT_EQ(carte->Position(Carte::X1), 0);
    // ... under 'O' 1 the origin switches are ignored.
    Envoyer('O', 1);
    OuvrirFlux();
    EnvoyerRecord(Mouvement(5000, {100, 0, 0, 0}));
    EnvoyerRecord(Mouvement(5000, {-200, 0, 0, 0}));
    EnvoyerRecord(DernierRecord());
    Envoyer('B', 128);
    Attendre(300 * ms);
    EXPECT_EQ(Envoyer('I')[12], 0x82);
    EXPECT_EQ(carte->Position(Carte::X1), -100);

    // The end-of-travel switch (1000 mm = 320000 steps) is watched under 'O' 1 too.
    carte->DefinirPosition(Carte::Y2, 320000 - 50);
    OuvrirFlux();
    EnvoyerRecord(Mouvement(1000, {0, 0, 0, 100}));
    EnvoyerRecord(DernierRecord());
    Envoyer('B', 128);
    Attendre(100 * ms);
    r = Envoyer('I');
    EXPECT_EQ(r[12], 0x22);
    EXPECT_EQ(r[8] & 0x04, 0x04);
    EXPECT_EQ(carte->Position(Carte::Y2), 320000);

    // A switch forced open at a given time stops the stream at that time.
    Envoyer('O', 0);
    carte->DefinirPosition(Carte::X1, 3200);
    carte->DefinirPosition(Carte::Y2, 3200);
    OuvrirFlux();
    EnvoyerRecord(Mouvement(50000, {1000, 0, 0, 0}));
    EnvoyerRecord(DernierRecord());
    Envoyer('B', 128);
    carte->Programmer(carte.horloge.MaintenantNs() + 300 * ms, [](Carte& c) {
        c.ForcerInterrupteur(Carte::X2, Carte::Interrupteur::FinDeCourse, Carte::Forcage::Ouvert);
    });
    Attendre(1000 * ms);
    EXPECT_EQ(Envoyer('I')[12], 0x22);
    EXPECT_EQ(carte->Position(Carte::X1), 3200 + 300);
}

// The board takes the machine of a table: carriages that never moved start
// afresh from the new origin switches, the others stay where they are and stop
// at the end of a shorter travel, whose switch is then open.
TEST(CarteMachineDeLaTable, DepartOuPositionsGardees) {
    using I = Carte::Interrupteur;
    struct Cas {
        const char* nom;
        bool deplacee;                 // a carriage moved before the change
        std::array<double, 4> avant;   // mm from the bottom / left, when moved
        std::array<double, 4> course;
        bool enHaut;
        std::array<double, 4> apres;   // mm from the bottom / left
    };
    const Cas cas[] = {
        {"au_depart_origine_en_haut", false, {}, {304, 256, 304, 256}, true, {12.4, 256 - 8.7, 31.9, 256 - 10.3}},
        {"au_depart_origine_en_bas", false, {}, {980, 510, 980, 510}, false, {12.4, 8.7, 31.9, 10.3}},
        {"deplacee_dans_la_course", true, {150, 100, 160, 90}, {304, 256, 304, 256}, true, {150, 100, 160, 90}},
        {"deplacee_au_dela", true, {500, 300, 160, 90}, {304, 256, 304, 256}, false, {304, 256, 160, 90}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CarteDeTest carte({}, ReglagesCarteDuProgramme());
        const double parMm = carte->PasParMm(Carte::X1);
        if (c.deplacee)
            for (int a = 0; a < 4; ++a) carte->DefinirPosition(a, int32_t(c.avant[a] * parMm));
        carte->ChangerMachine(c.course, c.enHaut);
        for (int a = 0; a < 4; ++a) {
            EXPECT_NEAR(carte->Position(a) / parMm, c.apres[a], 0.01) << a;
            // A carriage at the end of its travel is on the switch there.
            const bool auBout = c.apres[a] == c.course[a];
            const bool origineAuBout = c.enHaut && (a == Carte::Y1 || a == Carte::Y2);
            EXPECT_EQ(carte->InterrupteurOuvert(a, I::FinDeCourse), auBout && !origineAuBout) << a;
            EXPECT_EQ(carte->InterrupteurOuvert(a, I::Origine), auBout && origineAuBout) << a;
        }
    }
}

TEST_F(CarteFigee, ChauffeEtInterrupteursDeChauffe) {
    TamponQTR5X r = Envoyer('P', 1, 127);
    EXPECT_EQ(r[2], 1);
    EXPECT_EQ(r[4], 127);
    EXPECT_EQ(Envoyer('I')[7], 0x10);
    // Heat switch to OFF: heat cut, refused, and status byte 8 says why.
    carte->InterrupteurChauffeOn(false);
    EXPECT_EQ(Envoyer('I')[7], 0);
    r = Envoyer('P', 1, 127);
    EXPECT_EQ(r[2], 0);
    EXPECT_EQ(r[4], 0);
    EXPECT_EQ(Envoyer('I')[8], 0x08);
    carte->InterrupteurChauffeOn(true);
    // Selector on MANU: refused too.
    carte->SelecteurChauffeManu(true);
    EXPECT_EQ(Envoyer('P', 1, 127)[2], 0);
    EXPECT_EQ(Envoyer('I')[8], 0x01);
    carte->SelecteurChauffeManu(false);
    EXPECT_EQ(Envoyer('P', 1, 127)[2], 1);
    EXPECT_EQ(Envoyer('P', 0, 0)[2], 0);

    // A pause-and-heat record turns the heat on at its byte 25 when it starts.
    OuvrirFlux();
    EnvoyerRecord(Mouvement(5000, {0, 0, 0, 0}));
    Record pause = Mouvement(50000, {0, 0, 0, 0}, 0x40);
    pause[25] = 76;
    EnvoyerRecord(pause);
    EnvoyerRecord(DernierRecord());
    Envoyer('B', 128);
    Attendre(50 * ms);
    EXPECT_FALSE(carte->ChauffeActive());
    Attendre(60 * ms);
    EXPECT_TRUE(carte->ChauffeActive());
    EXPECT_EQ(carte->OctetChauffe(), 76);
}

TEST_F(CarteFigee, MoteursEtDelaiDeMiseHorsTension) {
    EXPECT_FALSE(carte->MoteursSousTension());
    EXPECT_EQ(carte->DelaiMoteurs(), 1);  // from the active table
    Envoyer('M', 1);
    EXPECT_TRUE(carte->MoteursSousTension());
    Attendre(900 * ms);
    EXPECT_TRUE(carte->MoteursSousTension());
    Attendre(200 * ms);
    EXPECT_FALSE(carte->MoteursSousTension());
    // Delay 0: powered until 'M' 0.
    Envoyer('M', 3, 0);
    Envoyer('M', 1);
    Attendre(60'000 * ms);
    EXPECT_TRUE(carte->MoteursSousTension());
    Envoyer('M', 0);
    EXPECT_FALSE(carte->MoteursSousTension());
    // The delay counts from the end of a motion.
    Envoyer('M', 3, 2);
    OuvrirFlux();
    EnvoyerRecord(Mouvement(50000, {10, 0, 0, 0}));
    EnvoyerRecord(DernierRecord());
    Envoyer('B', 128);
    Attendre(2500 * ms);
    EXPECT_TRUE(carte->MoteursSousTension());
    Attendre(600 * ms);
    EXPECT_FALSE(carte->MoteursSousTension());
}

TEST(BoardHorloge, VirtuelleAvanceParEchangeEtMuraleAccelere) {
    CarteDeTest carte;
    carte.horloge.DefinirPasParEchange(2 * ms);
    Envoyer('I');
    Envoyer('I');
    EXPECT_EQ(carte.horloge.MaintenantNs(), 4 * ms);
    EXPECT_EQ(carte->TempsCycles(), 24'000);
    carte.horloge.AvancerSecondes(1.5);
    EXPECT_EQ(carte.horloge.MaintenantNs(), 1504 * ms);

    for (auto [texte, facteur] : {std::pair{"10", 10.0}, {"0.5", 0.5}, {"abc", 1.0}, {"-3", 1.0}, {"", 1.0}}) {
        setenv("KORVANE_VITESSE_CARTE", texte, 1);
        EXPECT_EQ(FacteurVitesseCarte(), facteur) << texte;
    }
    unsetenv("KORVANE_VITESSE_CARTE");
    EXPECT_EQ(FacteurVitesseCarte(), 1.0);
}

}  // namespace
}  // namespace korvane
