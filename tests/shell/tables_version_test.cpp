// The shared tables and defaults of the end of the start-up, and the reading
// of the published version.

#include <gtest/gtest.h>

#include <cmath>

#include "core/tables_trigo.h"
#include "machine/codes_vitesse.h"
#include "messages/messages.h"
#include "shell/tables_demarrage.h"
#include "shell/version.h"

namespace korvane {
namespace {

TEST(TablesDemarrage, CodesVitesseEtTrigonometrie) {
    // Fills the global tables that are checked below.
    CalculerTablesVitessesEtTrigo();
    // Two table entries checked as exact float values; the test gives no further meaning to the
    // indices.
    EXPECT_EQ(TableCodesVitesse(3, 255), 200.0f);
    EXPECT_EQ(TableCodesVitesse(4, 0), 65535.0f);
    // Entry i holds the sine of (i - 180) degrees, so index 180 is 0 degrees and index 90 is -90.
    EXPECT_EQ(TableSinOmega[180], 0.0);
    EXPECT_EQ(TableCosOmega[180], 1.0);
    // Index 90 of the Alpha table is -90 degrees, whose sine is -1.
    EXPECT_EQ(TableSinAlpha[90], -1.0);
    // Index 0 is -180 degrees and index 360 is +180; both cosines are -1.
    EXPECT_EQ(TableCosAlpha[0], -1.0);
    EXPECT_EQ(TableCosAlpha[360], -1.0);
    // The 15-digit constant, not pi: the sines at the ends are not zero.
    EXPECT_NEAR(TableSinOmega[0], -3.2e-15, 0.1e-15);
    EXPECT_NEAR(TableSinOmega[360], 3.2e-15, 0.1e-15);
    // Exact equality holds only if the table uses the same expression in the same order: (i - 180)
    // times the constant, divided by 180.
    EXPECT_EQ(TableSinOmega[37], std::sin((37 - 180.0) * 3.14159265358979 / 180.0));
    EXPECT_EQ(TableSinOmega, TableSinAlpha);
    EXPECT_EQ(TableCosOmega, TableCosAlpha);
}

TEST(TablesDemarrage, BlocParDefaut) {
    struct Cas {
        int32_t course;
        float marge;
        float cote;
    };
    // The results are not clamped: a course of 5 with a margin of 10 gives -10, and a course of
    // -100 gives -80.
    for (const Cas& c :
         {Cas{300, 10, 230}, Cas{200, 10, 150}, Cas{5, 10, -10}, Cas{10, 10, 0}, Cas{1262, 0, 1000}, Cas{-100, 0, -80}})
        EXPECT_EQ(CoteBlocParDefaut(c.course, c.marge), c.cote) << c.course << " " << c.marge;
}

TEST(VersionPubliee, Lecture) {
    struct Cas {
        const char* texte;
        std::optional<VersionKorvane> version;
    };
    using V = VersionKorvane;
    // From these cases: spaces and a trailing CRLF are accepted, leading zeros are dropped, and
    // text after a third dot is ignored while text after a space is not. Each of the three numbers
    // must lie between 0 and 32767, so 32768, 70000 and -6 are refused, and fewer than three
    // numbers gives nothing.
    const Cas cas[] = {
        {"5.06.0009", V{5, 6, 9}},
        {" 5.06.0010\r\n", V{5, 6, 10}},
        {"6.0.0", V{6, 0, 0}},
        {"5.6.9.beta", V{5, 6, 9}},
        {"5 . 6 . 9", V{5, 6, 9}},
        {"32767.0.000000032767", V{32767, 0, 32767}},
        {"5.06", std::nullopt},
        {"5.06.", std::nullopt},
        {"", std::nullopt},
        {"32768.0.0", std::nullopt},
        {"5.6.70000", std::nullopt},
        {"5.-6.9", std::nullopt},
        {"5.6.9 nouvelle", std::nullopt},
        {"<html><body>404 Not Found</body></html>", std::nullopt},
    };
    // Two optionals are equal only when both are empty, or when both hold equal values.
    for (const Cas& c : cas) EXPECT_EQ(LireVersionPubliee(c.texte), c.version) << c.texte;
}

TEST(VersionPubliee, ComparaisonEtAffichage) {
    TraduireMessages({});
    const VersionKorvane programme{5, 6, 9};
    // An equal or older published version gives a default AffichageVersion, which shows nothing.
    EXPECT_EQ(VerifierMiseAJour("5.06.0009", programme), AffichageVersion{});
    EXPECT_EQ(VerifierMiseAJour("5.05.0099", programme), AffichageVersion{});
    // A newer version gives true in the first and third fields, and a label whose numbers have
    // lost their leading zeros.
    EXPECT_EQ(VerifierMiseAJour("5.06.0010", programme),
              (AffichageVersion{true, "Une nouvelle version est disponible : 5.6.10", true}));
    EXPECT_EQ(VerifierMiseAJour("6.0.0", programme),
              (AffichageVersion{true, "Une nouvelle version est disponible : 6.0.0", true}));
    EXPECT_EQ(VerifierMiseAJour("5.07.0001", programme).Label, "Une nouvelle version est disponible : 5.7.1");
    // Text that cannot be read still shows a label, with false in the third field.
    for (const char* rien : {"", "5.06", "erreur"})
        EXPECT_EQ(VerifierMiseAJour(rien, programme),
                  (AffichageVersion{true, "Impossible de vérifier la mise à jour", false}))
            << rien;
    // The same normalisation as the label: "5.06.0009" becomes "5.6.9".
    EXPECT_EQ(VersionEnLigne("5.06.0009"), "5.6.9");
    EXPECT_EQ(VersionEnLigne("5.06"), std::nullopt);
}

TEST(VersionPubliee, AdressesSelonLaLangue) {
    // Only "English" gets a different pair of addresses; lowercase "english" falls into the common
    // case, so the language match is case-sensitive.
    EXPECT_EQ(AdresseTelechargement("English"), AdresseSiteWeb("English"));
    for (const char* langue : {"Francais", "Deutsch", "english"}) {
        EXPECT_EQ(AdresseSiteWeb(langue), "http://www.korvane.example.com/") << langue;
        EXPECT_EQ(AdresseTelechargement(langue), "http://www.korvane.example.com/telechargements.html") << langue;
    }
    EXPECT_EQ(AdresseVersionPubliee(), "http://www.korvane.example.com/versionkrvn.txt");
}

}  // namespace
}  // namespace korvane
