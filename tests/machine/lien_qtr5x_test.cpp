// The command buffer, its send primitive and failure report, move packets,
// the heat byte, and the bounded repeats and waits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "support/carte_espion.h"
#include "platform/ui/evenements.h"

namespace korvane {
namespace {

using test::LienQTR5XTest;
using Carte = CarteLogicielle;

TEST_F(LienQTR5XTest, EnvoiBytesEnvoieLeTamponExactEtLitLaReponse) {
    BufferQTR5X.fill(0xAA);  // whatever a previous exchange left
    EnvoiBytes('P', 1, 127);
    TamponQTR5X attendu{};
    attendu[1] = 'P';
    attendu[2] = 1;
    attendu[3] = 127;
    ASSERT_EQ(espion.envois.size(), 1u);
    EXPECT_EQ(espion.envois[0], attendu);
    EXPECT_EQ(ResultatQTR5X, 1);
    EXPECT_EQ(BufferQTR5X[2], 1);
    EXPECT_EQ(BufferQTR5X[4], 127);
    EnvoiBytes('I', 0, 0);
    attendu = {};
    attendu[1] = 'I';
    EXPECT_EQ(espion.envois[1], attendu);
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(LienQTR5XTest, EchecDEnvoiAfficheLeRapport) {
    carte->EchouerEnvois(1, -1);
    EnvoiBytes('O', 0, 0);
    EXPECT_EQ(ResultatQTR5X, -1);
    EXPECT_EQ(BufferQTR5X[2] & 0x02, 0);  // nothing reads as "switches active"
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Rapport("Erreur non répertoriée.", "EnvoiBytes"));
    EXPECT_EQ(d->boites[0].boutons, 64);
    EXPECT_EQ(d->boites[0].titre, "Problème de communication avec l'interpolateur.");
    // No retry.
    EXPECT_EQ(espion.envois.size(), 1u);
}

TEST(TexteErreurQTR5X, TexteDeChaqueCode) {
    const std::pair<int32_t, std::string> cas[] = {
        {-500, "Le fichier libQTR5XCom.so n'a pas été trouvé,\r\nveuillez l'installer sur votre ordinateur, à la "
               "bonne place."},
        {-200, "Erreur -200 : l'interpolateur n'a pas été trouvé."},
        {-201, "Erreur -201 : impossible d'ouvrir le canal."},
        {-202, "Erreur -202 : une erreur s'est produite durant l'envoi des données à l'interpolateur."},
        {-203, "Erreur -203 : une erreur s'est produite lors de la réception de la réponse de l'interpolateur."},
        {-204, "Erreur -204 : problème de cohérence entre les informations envoyées à l'interpolateur et la réponse "
               "reçue."},
        {-101, "Erreur -101 : can't lock the table."},
        {-102, "Erreur -102 : table is too small."},
        {-1, "Erreur non répertoriée."},
        {1, "Erreur non répertoriée."},
        {-205, "Erreur non répertoriée."},
    };
    for (const auto& [code, texte] : cas) EXPECT_EQ(TexteErreurQTR5X(code), texte) << code;
}

TEST(OctetChauffe, PourcentFois255CentiemesArrondiAuPair) {
    // 50 x 2.55 is just below 127.5; 30 x 2.55 is 76.5 exactly.
    const std::pair<double, int> cas[] = {{50, 127}, {30, 76}, {100, 255}, {1, 3}, {0.5, 1}, {0, 0}, {65, 166}};
    for (auto [pourcent, octet] : cas) EXPECT_EQ(OctetChauffe(pourcent), octet) << pourcent;
}

TEST_F(LienQTR5XTest, PaquetsDeMouvement) {
    TypeMouvement m;
    for (int k = 0; k < 31; ++k) m.Paquet[k] = uint8_t(0xA0 + k);
    m.Paquet[1] = 0x10;
    m.Paquet[2] = 0x27;
    m.Paquet[3] = 0;
    m.Paquet[4] = 0;
    BufferQTR5X.fill(0xFF);
    EXPECT_EQ(PreparerPaquetMouvement(m), 10000);
    TamponQTR5X attendu{};
    attendu[1] = 'D';
    std::copy(m.Paquet.begin(), m.Paquet.end(), attendu.begin() + 2);
    EXPECT_EQ(BufferQTR5X, attendu);

    // 'D' 128 0 through EnvoiBytes is the closing record and nothing else.
    TypeMouvement fin;
    fin.Paquet[0] = 0x80;
    RemplirBufferMouvement(fin);
    const TamponQTR5X closing = BufferQTR5X;
    EnvoiBytes('D', 128, 0);
    EXPECT_EQ(espion.envois.back(), closing);
}

TEST_F(LienQTR5XTest, NumeroDEnregistrementVerifieAvantUsage) {
    TamponQTR5X r{};
    r[4] = 0x03;
    r[5] = 0x01;  // record 259
    r[13] = 0x10;
    r[14] = 0x27;
    EXPECT_EQ(NumeroEnregistrementQTR5X(r), 259);
    EXPECT_EQ(CompteurTicksQTR5X(r), 10000);
    EXPECT_EQ(IndexEnregistrementQTR5X(259, r), 258);
    EXPECT_EQ(IndexEnregistrementQTR5X(258, r), std::nullopt);
    r[4] = r[5] = 0;
    EXPECT_EQ(IndexEnregistrementQTR5X(10, r), std::nullopt);  // nothing reached yet
    r[4] = 1;
    EXPECT_EQ(IndexEnregistrementQTR5X(1, r), 0);
}

auto chauffeEnService(uint8_t octet) {
    return [octet](const TamponQTR5X& r) { return r[2] == 1 && r[4] == octet; };
}

TEST_F(LienQTR5XTest, RepetitionJusquALEcho) {
    // Echoed at once: one send.
    EXPECT_TRUE(EnvoyerJusquAEcho('P', 1, 76, chauffeEnService(76)));
    EXPECT_EQ(espion.envois.size(), 1u);
    EXPECT_TRUE(d->boites.empty());

    // Two failed sends, then the echo: no report.
    espion.envois.clear();
    carte->EchouerEnvois(2, -203);
    EXPECT_TRUE(EnvoyerJusquAEcho('P', 1, 80, chauffeEnService(80)));
    EXPECT_EQ(espion.envois.size(), 3u);
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(LienQTR5XTest, RepetitionAbandonneApresTroisEchecs) {
    carte->EchouerEnvois(3, -202);
    EXPECT_FALSE(EnvoyerJusquAEcho('P', 1, 80, chauffeEnService(80)));
    // Three attempts, then the stop and the heat off.
    EXPECT_EQ(espion.Commandes(), (std::vector<std::string>{"P1", "P1", "P1", "S0", "P0"}));
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Rapport(TexteErreurQTR5X(-202), "EnvoiBytes"));
    EXPECT_EQ(ResultatQTR5X, -202);
}

TEST_F(LienQTR5XTest, RepetitionAbandonneApresDeuxSecondesSansEcho) {
    // The heat switch is OFF: the board answers but refuses the heat.
    carte->InterrupteurChauffeOn(false);
    const int64_t debut = carte.horloge.MaintenantNs();
    EXPECT_FALSE(EnvoyerJusquAEcho('P', 1, 80, chauffeEnService(80), "Test"));
    const int64_t duree = carte.horloge.MaintenantNs() - debut;
    EXPECT_GE(duree, 2'000'000'000);
    EXPECT_LE(duree, 2'010'000'000);
    auto c = espion.Commandes();
    EXPECT_EQ(std::vector<std::string>(c.end() - 3, c.end()), (std::vector<std::string>{"P1", "S0", "P0"}));
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Rapport(TexteErreurQTR5X(-204), "Test"));
    EXPECT_FALSE(carte->ChauffeActive());
}

struct Flux {
    // Opens a stream of one move of 100 ms (5000 ticks at 50 kHz), or as many
    // ticks as given, and starts it.
    static void Lancer(int32_t pasX1 = 1000, uint32_t ticks = 5000) {
        EnvoiBytes('B', 0, 0);
        EnvoiBytes('B', 1, 0);
        TypeMouvement m;
        m.Paquet[0] = 0x0F;
        for (int o = 0; o < 4; ++o) m.Paquet[1 + o] = uint8_t(ticks >> (8 * o));
        m.Paquet[5] = uint8_t(2 * pasX1);
        m.Paquet[6] = uint8_t((2 * pasX1) >> 8);
        NbPasMouvementEnCours = PreparerPaquetMouvement(m);
        EnvoyerBufferQTR5X();
        EnvoiBytes('D', 128, 0);
        EnvoiBytes('B', 128, 0);
    }
};

TEST_F(LienQTR5XTest, AttenteDeLaFinDuMouvement) {
    int evenements = 0;
    auto precedent = InstallerDoEvents([&] { ++evenements; });
    Flux::Lancer();
    EXPECT_EQ(NbPasMouvementEnCours, 5000);
    int tours = 0;
    const int64_t debut = carte.horloge.MaintenantNs();
    EXPECT_EQ(AttendreArretMouvement([&] { return ++tours > 0; }), FinAttenteQTR5X::Arret);
    const int64_t duree = carte.horloge.MaintenantNs() - debut;
    EXPECT_EQ(BufferQTR5X[12], 0x82);
    EXPECT_EQ(NumeroEnregistrementQTR5X(), 2);
    EXPECT_EQ(carte->Position(Carte::X1), 3200 + 1000);
    EXPECT_EQ(tours, evenements);
    // The polls wait for the move (1 ms per poll, 20 ms at most between
    // two) instead of asking at every millisecond, and the end is seen at once.
    EXPECT_GE(duree, 100'000'000);
    EXPECT_LE(duree, 100'000'000 + AttenteMiniQTR5XNs + 2'000'000);
    EXPECT_GE(tours, 5);
    EXPECT_LE(tours, 8);

    // The caller's stop request: 'S' between polls, the board says why it stopped.
    bool stop = false;
    Flux::Lancer();
    carte->Programmer(carte.horloge.MaintenantNs() + 20'000'000, [&](Carte&) { stop = true; });
    EXPECT_EQ(AttendreArretMouvement([&] {
                  if (stop) EnvoiBytes('S', 0, 0);
                  return true;
              }),
              FinAttenteQTR5X::Arret);
    EXPECT_EQ(BufferQTR5X[12], 0x06);

    // The caller may end the wait itself.
    Flux::Lancer();
    tours = 0;
    EXPECT_EQ(AttendreArretMouvement([&] { return ++tours < 3; }), FinAttenteQTR5X::Interrompue);
    EXPECT_EQ(tours, 3);
    EXPECT_TRUE(d->boites.empty());
    InstallerDoEvents(precedent);
}

// On the wall clock, which cannot be moved, a wait on the board goes through
// the events seam's wait, in whole milliseconds (the program's wait on Qt's
// events ends at the first one); no delay processes the events only. The
// least time of some ticks follows the machine's frequency (the board's
// highest when unknown) and a board run faster than real time.
TEST(AttenteCarteQTR5X, SurLHorlogeMuraleParLAttenteDesEvenements) {
    struct Immobile : Horloge {
        int64_t MaintenantNs() override { return 0; }
    } immobile;
    Horloge* precedente = InstallerHorlogeLien(&immobile);
    std::vector<int> attentes;
    int evenements = 0;
    auto attente = InstallerAttendreEvenement([&](int ms) { attentes.push_back(ms); });
    auto doEvents = InstallerDoEvents([&] { ++evenements; });
    for (const int64_t ns : std::vector<int64_t>{0, -5, 300'000, 5'400'000, 19'600'000, 1'000'000'000})
        AttendreCarteQTR5X(ns);
    EXPECT_EQ(evenements, 2);
    EXPECT_EQ(attentes, (std::vector<int>{1, 5, 20, 20}));
    InstallerAttendreEvenement(attente);
    InstallerDoEvents(doEvents);
    InstallerHorlogeLien(precedente);

    const int32_t frequence = MachineCourante.FrequenceInterpolateur;
    MachineCourante.FrequenceInterpolateur = 10000;
    EXPECT_EQ(DureeMiniTicksQTR5XNs(5000), 500'000'000);
    MachineCourante.FrequenceInterpolateur = 0;
    EXPECT_EQ(DureeMiniTicksQTR5XNs(5000), 100'000'000);
    setenv("KORVANE_VITESSE_CARTE", "10", 1);
    EXPECT_EQ(DureeMiniTicksQTR5XNs(5000), 10'000'000);
    unsetenv("KORVANE_VITESSE_CARTE");
    MachineCourante.FrequenceInterpolateur = frequence;
}

// A board that answers but never reports the end of its motion: the wait
// gives up once the move (5000 ticks, at most 0.5 s at the slowest frequency)
// and the margin are over, stops the motion and the heat, and says so.
TEST_F(LienQTR5XTest, AttenteBorneeQuandLeMouvementNeFinitJamais) {
    EnvoiBytes('P', 1, 100);
    carte->FigerMouvement(true);
    Flux::Lancer();
    espion.envois.clear();
    const int64_t debut = carte.horloge.MaintenantNs();
    EXPECT_EQ(AttendreArretMouvement({}, "Test"), FinAttenteQTR5X::LienPerdu);
    const int64_t duree = carte.horloge.MaintenantNs() - debut;
    // The stop is then offered until the link's bound: a frozen board never confirms it.
    EXPECT_GE(duree, 500'000'000 + MargeFinMouvementNs + DelaiEchoQTR5XNs);
    EXPECT_LE(duree, 500'000'000 + MargeFinMouvementNs + 500'000'000 / 8 + DelaiEchoQTR5XNs + 10'000'000);
    auto c = espion.Commandes();
    const auto stop = std::find(c.rbegin(), c.rend(), "I0").base();
    ASSERT_GT(c.end() - stop, 2);
    for (auto i = stop; i != c.end(); ++i) EXPECT_EQ(*i, (i - stop) % 2 == 0 ? "S0" : "P0");
    EXPECT_TRUE(ArretDuQTR5X());
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Rapport(TexteErreurQTR5X(-204), "Test"));
    EXPECT_FALSE(carte->ChauffeActive());

    // A stream of many records on a machine at 50 kHz: the bound follows the
    // records, and a healthy board ends well within it.
    carte->FigerMouvement(false);
    MachineCourante.FrequenceInterpolateur = 50000;
    d->boites.clear();
    EnvoiBytes('B', 0, 0);
    EnvoiBytes('B', 1, 0);
    TypeMouvement m;
    m.Paquet[0] = 0x0F;
    m.Paquet[1] = 0x50;
    m.Paquet[2] = 0xC3;  // 50000 ticks: 1 s
    m.Paquet[5] = 0x20;
    for (int k = 0; k < 20; ++k) {
        PreparerPaquetMouvement(m);
        ASSERT_EQ(EnvoyerBufferQTR5X(), 1);
        ASSERT_EQ(BufferQTR5X[2], 1);
    }
    EnvoiBytes('D', 128, 0);
    EnvoiBytes('B', 128, 0);
    EXPECT_EQ(AttendreArretMouvement(), FinAttenteQTR5X::Arret);
    EXPECT_EQ(BufferQTR5X[12], 0x82);
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(LienQTR5XTest, AttenteFinitQuandLeLienEstPerdu) {
    EnvoiBytes('P', 1, 100);
    Flux::Lancer();
    espion.envois.clear();
    // The board is unplugged before the third poll, for 3.5 ms: that poll and
    // the two made again at once (1 ms per poll) fail, and the third failure
    // in a row ends the wait.
    int tours = 0;
    EXPECT_EQ(AttendreArretMouvement([&] {
                  if (++tours == 3) {
                      carte->Debrancher();
                      carte->Programmer(carte.horloge.MaintenantNs() + 3'500'000, [](Carte& c) { c.Rebrancher(); });
                  }
                  return true;
              }),
              FinAttenteQTR5X::LienPerdu);
    auto c = espion.Commandes();
    ASSERT_GE(c.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(c.end() - 5, c.end()), (std::vector<std::string>{"I0", "I0", "I0", "S0", "P0"}));
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Rapport(TexteErreurQTR5X(-200), "EnvoiBytes"));
    // The board was back by the time of the stop: motion and heat are off.
    carte->Synchroniser();
    EXPECT_EQ(carte->EtatMarche(), 0x06);
    EXPECT_FALSE(carte->ChauffeActive());
}

// The stop owed once the link gave up: offered until confirmed; while owed,
// a command goes to the board only after it. Unplugged, a command fails at
// once and sends nothing; a board that answers but never stops gets nothing
// else; installing another board forgets the stop.
TEST_F(LienQTR5XTest, ArretDuAvantToutAutreEchange) {
    EnvoiBytes('P', 1, 100);
    Flux::Lancer(1000, 1'000'000);  // 20 s
    carte->Debrancher();
    ArreterEtCouperChauffeQTR5X();
    EXPECT_TRUE(ArretDuQTR5X());
    EXPECT_EQ(ResultatQTR5X, QTR5X_OK);  // left as it was
    carte->Synchroniser();
    EXPECT_TRUE(carte->ChauffeActive());

    espion.envois.clear();
    EnvoiBytes('M', 3, 1);
    EXPECT_EQ(ResultatQTR5X, QTR5X_ErreurAbsente);
    EXPECT_TRUE(espion.envois.empty());
    ASSERT_EQ(d->boites.size(), 1u);

    // Back, but frozen: 'S' is never confirmed, the command is not sent.
    carte->Rebrancher();
    carte->FigerMouvement(true);
    const int64_t debut = carte.horloge.MaintenantNs();
    EnvoiBytes('M', 3, 1);
    EXPECT_EQ(ResultatQTR5X, QTR5X_ErreurCoherence);
    EXPECT_GE(carte.horloge.MaintenantNs() - debut, DelaiEchoQTR5XNs);
    for (const std::string& c : espion.Commandes()) EXPECT_TRUE(c == "S0" || c == "P0") << c;
    EXPECT_FALSE(carte->ChauffeActive());
    EXPECT_TRUE(ArretDuQTR5X());

    // Sound again: the stop, confirmed, then the command.
    carte->FigerMouvement(false);
    espion.envois.clear();
    EnvoiBytes('M', 3, 1);
    EXPECT_EQ(ResultatQTR5X, QTR5X_OK);
    EXPECT_EQ(espion.Commandes(), (std::vector<std::string>{"S0", "P0", "M3"}));
    EXPECT_FALSE(ArretDuQTR5X());
    carte->Synchroniser();
    EXPECT_EQ(carte->EtatMarche(), 0x06);
    espion.envois.clear();
    EnvoiBytes('I', 0, 0);
    EXPECT_EQ(espion.Commandes(), std::vector<std::string>{"I0"});

    // Owed to a board that is no longer the one in use.
    carte->Debrancher();
    ArreterEtCouperChauffeQTR5X();
    ASSERT_TRUE(ArretDuQTR5X());
    {
        CarteDeTest autre;
        EXPECT_FALSE(ArretDuQTR5X());
    }
}

}  // namespace
}  // namespace korvane
