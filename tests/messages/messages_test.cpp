/*
 * Checks the global tables that TraduireMessages and TraduireMessages_En fill (Messages, Titres
 * and rows 1 and 2 of MessagesEtTitres) and those filled by TraduireTextes2D. It also covers the
 * added texts, the stored-language rule and a fingerprint of every text. Each fill overwrites the
 * shared tables, so every test first fills the language it reads. The last fill also sets the
 * language of TexteAjoute and TitreAjoute. A global environment copies the tables before any test
 * runs, so their start-up contents can be compared with a French fill.
 */
#include "messages/messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

// The tables as the program starts, taken before any test fills them.
struct EtatDemarrage : ::testing::Environment {
    // Copies sized like the tables; the tests read indices 1 to 255, and 1 to 64 in rows 1 and 2
    // of the pairs.
    static inline std::array<std::string, 256> messages, titres;
    static inline std::array<std::array<std::string, 65>, 3> paires;
    // A global environment's SetUp runs once before the first test, so these copies hold what
    // static initialisation put in the tables.
    void SetUp() override {
        messages = Messages;
        titres = Titres;
        paires = MessagesEtTitres;
    }
};
// gtest takes ownership of the environment registered here and runs it before any test.
const auto* const etatDemarrage = ::testing::AddGlobalTestEnvironment(new EtatDemarrage);

// Default-constructed axis names, which give "X0 Y0 A0 Z0" in entry 184.
const NomsAxesGcode AxesParDefaut{};

TEST(Messages, LesTablesTiennentLeFrancaisDesLeDemarrage) {
    // The start-up contents must equal what a French fill writes.
    TraduireMessages(AxesParDefaut);
    EXPECT_EQ(EtatDemarrage::messages, Messages);
    EXPECT_EQ(EtatDemarrage::titres, Titres);
    EXPECT_EQ(EtatDemarrage::paires, MessagesEtTitres);
    // The early start-up checks show these.
    EXPECT_FALSE(EtatDemarrage::messages[244].empty());
    EXPECT_FALSE(EtatDemarrage::paires[1][5].empty());
    EXPECT_FALSE(EtatDemarrage::paires[2][7].empty());
}

TEST(Messages, EntreesVides) {
    for (bool anglais : {false, true}) {
        anglais ? TraduireMessages_En(AxesParDefaut) : TraduireMessages(AxesParDefaut);
        // These entries are empty in both languages. Entries 142, 166 and 254 still keep a title,
        // and in MessagesEtTitres entries 49, 63 and 64 are empty while 62 is not.
        for (int n : {37, 142, 166, 169, 245, 246, 252, 254, 255}) EXPECT_EQ(Messages[n], "") << n;
        for (int n : {37, 169, 245, 246, 252, 255}) EXPECT_EQ(Titres[n], "") << n;
        for (int n : {142, 166, 254}) EXPECT_NE(Titres[n], "") << n;
        EXPECT_EQ(Titres[184], "");
        for (int n : {49, 63, 64}) {
            EXPECT_EQ(MessagesEtTitres[1][n], "") << n;
            EXPECT_EQ(MessagesEtTitres[2][n], "") << n;
        }
        EXPECT_NE(MessagesEtTitres[1][62], "");
    }
    TraduireMessages(AxesParDefaut);
    // Entry 180 differs by language: French puts its text only in the title, while English fills
    // both.
    EXPECT_EQ(Messages[180], "");
    EXPECT_EQ(Titres[180], "Unites en mm");
    TraduireMessages_En(AxesParDefaut);
    EXPECT_EQ(Messages[180], "Duration, Heating, Speed");
    EXPECT_EQ(Titres[180], "Units in mm");
}

TEST(Messages, TextesSurPlusieursLignes) {
    TraduireMessages(AxesParDefaut);
    EXPECT_EQ(Messages[121],
              "Pas de correspondance entre la table en m\u00e9moire et les tables de l'interface\r\n\r\n"
              "Voulez-vous ouvrir la fen\u00eatre de param\u00e9trage?");
    // Entry 93 spans several lines; in French it ends with ".\r\n", in English with a bare "\r\n".
    const std::string& m93 = Messages[93];
    EXPECT_EQ(m93.substr(m93.size() - 3), ".\r\n");
    EXPECT_NE(m93.find("(on peut s\u00e9lectionner plusieurs s\u00e9quences).\r\n\r\nValidation directe"),
              std::string::npos);
    EXPECT_EQ(m93.find('\n'), m93.find('\r') + 1);
    // No lone CR or LF anywhere.
    for (int n = 1; n <= 255; ++n) {
        const std::string& t = Messages[n];
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '\r') {
                // A CR at the very end reads t[t.size()], which std::string guarantees is '\0', so
                // the check fails instead of passing.
                EXPECT_EQ(t[i + 1], '\n') << n;
            } else if (t[i] == '\n') {
                EXPECT_EQ(t[i - 1], '\r') << n;
            }
        }
    }
    EXPECT_NE(MessagesEtTitres[1][3].find("remplac\u00e9es par les \r\nnouvelles"), std::string::npos);
    TraduireMessages_En(AxesParDefaut);
    EXPECT_EQ(Messages[121],
              "No matching between the stored table and the tables in the interface\r\n\r\n"
              "Do you want to open the parameters window ?");
    EXPECT_EQ(Messages[93].substr(Messages[93].size() - 2), "\r\n");
}

TEST(Messages, BlancsConserves) {
    TraduireMessages(AxesParDefaut);
    // Double blanks and leading or trailing blanks are kept because callers join entries. For
    // example, Messages[237] + "M1" + Titres[237] must read "Machine M1 cannot be erased".
    EXPECT_NE(Messages[103].find("tension. Cela  \u00e9vite"), std::string::npos);
    EXPECT_EQ(Messages[112], " Point n\u00b0");
    EXPECT_EQ(Messages[113], "Largeur (\u00e9cartement) = ");
    EXPECT_EQ(Messages[129], "Les points ");
    EXPECT_EQ(Titres[129], " et ");
    EXPECT_EQ(Titres[164], "Duree de la decoupe : ");
    EXPECT_EQ(Textes2D[5], "S\u00e9lection : ");
    TraduireMessages_En(AxesParDefaut);
    EXPECT_EQ(Messages[113], "width (spacing) = ");
    EXPECT_EQ(Titres[129], " and ");
    EXPECT_EQ(Messages[237] + "M1" + Titres[237], "Machine M1 cannot be erased");
}

TEST(Messages, Entree184ComposeeDesNomsDAxes) {
    TraduireMessages(AxesParDefaut);
    EXPECT_EQ(Messages[184],
              "Point de depart: X0 Y0 A0 Z0 - Peut se situer sous le niveau du plateau si le fil se range dans "
              "une saignee");
    TraduireMessages_En(AxesParDefaut);
    EXPECT_EQ(Messages[184],
              "Starting point: X0 Y0 A0 Z0 - Can be below the level of the table if the wire is stored in a groove");

    // An empty axis name drops only the name; its "0" stays, giving "A0 0" here and "V0 0 W0"
    // below.
    NomsAxesGcode sansY2;
    sansY2.Y2 = "";
    TraduireMessages(sansY2);
    EXPECT_EQ(Messages[184].substr(0, 32), "Point de depart: X0 Y0 A0 0 - Pe");
    TraduireMessages_En({"U", "V", "", "W"});
    EXPECT_EQ(Messages[184].substr(0, 28), "Starting point: U0 V0 0 W0 -");
    // A name is taken as it stands, even one that looks like a marker.
    TraduireMessages({"{X1}", "Y", "A", "Z"});
    EXPECT_EQ(Messages[184].substr(0, 24), "Point de depart: {X1}0 Y");
}

TEST(Messages, UnSecondRemplissageRemplaceChaqueEntree) {
    TraduireMessages(AxesParDefaut);
    // These copies of a French fill are compared after an English fill and an overwrite with
    // "reste". This proves a French fill writes every entry, empty ones included, rather than only
    // the non-empty ones.
    const auto messages = Messages;
    const auto titres = Titres;
    const auto paires = MessagesEtTitres;
    TraduireMessages_En({"Q", "R", "S", "T"});
    for (auto& t : Messages) t = "reste";
    for (auto& t : Titres) t = "reste";
    for (auto& l : MessagesEtTitres) for (auto& t : l) t = "reste";
    TraduireMessages(AxesParDefaut);
    for (int n = 1; n <= 255; ++n) {
        EXPECT_EQ(Messages[n], messages[n]) << n;
        EXPECT_EQ(Titres[n], titres[n]) << n;
    }
    for (int i = 1; i <= 2; ++i)
        for (int n = 1; n <= 64; ++n) EXPECT_EQ(MessagesEtTitres[i][n], paires[i][n]) << i << "," << n;

    // For Textes2D, a French fill must replace entries 1 to 42, and a second English fill must
    // give the same table as the first.
    TraduireTextes2D_En();
    const auto anglais = Textes2D;
    for (auto& t : Textes2D) t = "reste";
    TraduireTextes2D();
    for (int n = 1; n <= 42; ++n) EXPECT_NE(Textes2D[n], "reste") << n;
    TraduireTextes2D_En();
    EXPECT_EQ(Textes2D, anglais);
}

TEST(Messages, AdresseDuSupport) {
    TraduireMessages(AxesParDefaut);
    EXPECT_NE(Messages[127].find("support@korvane.example.com"), std::string::npos);
    // After a fill no entry may keep a "{" marker left unreplaced.
    for (int n = 1; n <= 255; ++n) EXPECT_EQ(Messages[n].find('{'), std::string::npos) << n;
}

TEST(TextesAjoutes, SuiventLaLangueDuDernierRemplissage) {
    TraduireMessages(AxesParDefaut);
    // Added texts are looked up by key in the language of the last TraduireMessages or
    // TraduireMessages_En call.
    EXPECT_EQ(TexteAjoute("fichier_non_enregistre"), "Le fichier n'a pas pu \u00eatre enregistr\u00e9 :");
    EXPECT_EQ(TitreAjoute("fichier_non_enregistre"), "Enregistrement impossible");
    TraduireMessages_En(AxesParDefaut);
    EXPECT_EQ(TexteAjoute("fichier_non_enregistre"), "The file could not be saved:");
    EXPECT_EQ(TitreAjoute("fichier_non_enregistre"), "Save failed");
    // A key that no data file holds shows itself.
    EXPECT_EQ(TexteAjoute("cle_absente"), "cle_absente");
    // Puts French back in the shared tables for the tests that follow.
    TraduireMessages(AxesParDefaut);
}

TEST(Textes2D, LignesEtBlancs) {
    TraduireTextes2D();
    EXPECT_EQ(Textes2D[7],
              " Pas de contour sous le pointeur. Double-cliquez \r\n  sur un contour ou faites le glisser dans le bloc.");
    EXPECT_EQ(Textes2D[3], "Angle (\u00b0) :");
    EXPECT_EQ(Textes2D[41], "");
    EXPECT_EQ(Textes2D[42], "");
    TraduireTextes2D_En();
    EXPECT_EQ(Textes2D[3], "Angle (\u00b0) :");
    EXPECT_EQ(Textes2D[8].substr(Textes2D[8].find('\r')), "\r\n  library then double-click an outline or drag it here.");
    EXPECT_EQ(Textes2D[14], Textes2D[17]);
    EXPECT_EQ(Textes2D[14], Textes2D[27]);
}

// From these cases, "english" and "USA" are rewritten to "English", and "francais" to "Francais".
// Other values are kept as they are, case variants and padded values included. Of these values,
// only "English" is taken as English.
TEST(Langue, Regle) {
    struct Cas {
        std::string stockee;
        std::string corrigee;
        bool aReecrire;
        bool anglais;
    };
    const Cas cas[] = {
        {"English", "English", false, true},   {"english", "English", true, true},
        {"USA", "English", true, true},        {"Francais", "Francais", false, false},
        {"francais", "Francais", true, false}, {"Deutsch", "Deutsch", false, false},
        {"Espanol", "Espanol", false, false},  {"ENGLISH", "ENGLISH", false, false},
        {"", "", false, false},                {" English", " English", false, false},
    };
    for (const Cas& c : cas) {
        LangueCorrigee r = CorrigerLangue(c.stockee);
        EXPECT_EQ(r.valeur, c.corrigee) << c.stockee;
        EXPECT_EQ(r.aReecrire, c.aReecrire) << c.stockee;
        EXPECT_EQ(LangueAnglaise(r.valeur), c.anglais) << c.stockee;
    }
}

// Every text against fingerprints made once from an independent transcription, and the
// number of records of each data file: an accidental edit of one text is caught here.
std::uint64_t Fnv1a(const std::string& s) {
    // 64-bit FNV-1a: each byte is XORed in, then the hash is multiplied by the FNV prime, wrapping
    // modulo 2^64.
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

int EnregistrementsDuFichier(const std::string& nom) {
    // Reads a data file and counts the lines whose first character is "@", which are the record
    // headers; an "@" after blanks is not counted. An empty or unreadable file fails the
    // expectation.
    std::string contenu = test::DossierTemporaire::lire(std::string(KORVANE_DONNEES_MESSAGES) + "/" + nom);
    EXPECT_FALSE(contenu.empty()) << nom;
    int n = 0;
    std::istringstream in(contenu);
    for (std::string ligne; std::getline(in, ligne);) n += !ligne.empty() && ligne[0] == '@';
    return n;
}

TEST(Messages, EmpreintesDeChaqueTexte) {
    std::ifstream f(test::CheminDonneesTest("messages/empreintes.txt"));
    ASSERT_TRUE(f) << "fixture missing";
    std::map<std::string, std::vector<std::string>> lignes;  // "table n" -> 4 hashes
    int comptes = 0;
    for (std::string ligne; std::getline(f, ligne);) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::istringstream in(ligne);
        std::string table, n;
        in >> table >> n;
        if (table == "count") {
            int attendu = 0;
            in >> attendu;
            EXPECT_EQ(EnregistrementsDuFichier(n), attendu) << n;
            ++comptes;
            continue;
        }
        std::vector<std::string> h(4);
        for (auto& x : h) in >> x;
        lignes[table + " " + n] = h;
    }
    // There must be three count lines, one per data file, and one fingerprint line per index of
    // Messages/Titres, MessagesEtTitres and Textes2D.
    EXPECT_EQ(comptes, 3);
    ASSERT_EQ(lignes.size(), 255u + 64u + 42u);

    auto hex = [](const std::string& s) {
        char b[17];
        // %016llx gives 16 zero-padded hex digits; with the terminator that needs 17 bytes.
        std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(Fnv1a(s)));
        return std::string(b);
    };
    for (int langue = 0; langue < 2; ++langue) {
        // langue 0 is French and 1 is English. It picks h[langue] for the text and h[2 + langue]
        // for the title or row 2.
        langue ? TraduireMessages_En(AxesParDefaut) : TraduireMessages(AxesParDefaut);
        langue ? TraduireTextes2D_En() : TraduireTextes2D();
        for (int n = 1; n <= 255; ++n) {
            const auto& h = lignes["Messages " + std::to_string(n)];
            EXPECT_EQ(hex(Messages[n]), h[langue]) << "Messages " << n << " lang " << langue;
            EXPECT_EQ(hex(Titres[n]), h[2 + langue]) << "Titres " << n << " lang " << langue;
        }
        for (int n = 1; n <= 64; ++n) {
            const auto& h = lignes["MessagesEtTitres " + std::to_string(n)];
            EXPECT_EQ(hex(MessagesEtTitres[1][n]), h[langue]) << "MessagesEtTitres 1," << n;
            EXPECT_EQ(hex(MessagesEtTitres[2][n]), h[2 + langue]) << "MessagesEtTitres 2," << n;
        }
        for (int n = 1; n <= 42; ++n)
            EXPECT_EQ(hex(Textes2D[n]), lignes["Textes2D " + std::to_string(n)][langue]) << "Textes2D " << n;
    }
}

}  // namespace
}  // namespace korvane
