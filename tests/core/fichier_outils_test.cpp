/*
 * Checks the number and text helpers of the file readers. LireValeurEnTete reads a leading number
 * tolerantly: it skips blanks, tabs and line feeds inside it and stops at the first other
 * character. No number gives 0, and only overflow gives no value. LireNombreComplet needs the
 * whole text, apart from surrounding blanks, to be one number: with a dot always, and with a comma
 * only when that is the user's separator.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/fichier_outils.h"
#include "core/nombres.h"

namespace korvane {

TEST(FichierOutils, LireValeurEnTete) {
    struct Cas { const char* texte; std::optional<double> attendu; };
    for (auto c : {Cas{"12.5", 12.5}, Cas{"12,5", 12.0}, Cas{"", 0.0}, Cas{"abc", 0.0}, Cas{"-3", -3.0},
                   Cas{" 1 2\t3\n.5", 123.5}, Cas{"+.5x", 0.5}, Cas{"1.5e2:", 150.0}, Cas{"2E-1", 0.2},
                   Cas{"7e", 7.0}, Cas{"7e+", 7.0}, Cas{"-", 0.0}, Cas{"1\r2", 1.0}, Cas{"1e-400", 0.0},
                   Cas{"1e400", std::nullopt}}) {
        // For example, 12,5 reads 12, 7e and 7e+ read 7 with the unfinished exponent dropped, and
        // 1e-400 underflows to 0 while 1e400 gives no value.
        EXPECT_EQ(LireValeurEnTete(c.texte), c.attendu) << c.texte;
    }
}

TEST(FichierOutils, LireNombreCompletSelonSeparateur) {
    struct Cas { const char* texte; std::optional<double> avecPoint; std::optional<double> avecVirgule; };
    for (auto c : {Cas{"12.5", 12.5, 12.5}, Cas{" -3 ", -3.0, -3.0}, Cas{"12,5", std::nullopt, 12.5},
                   Cas{"1e3", 1000.0, 1000.0}, Cas{"", std::nullopt, std::nullopt}, Cas{".", std::nullopt, std::nullopt},
                   Cas{"1e", std::nullopt, std::nullopt}, Cas{"1.2.3", std::nullopt, std::nullopt},
                   Cas{"12a", std::nullopt, std::nullopt}, Cas{"1 2", std::nullopt, std::nullopt}}) {
        DefinirSeparateurDecimal(".");
        EXPECT_EQ(LireNombreComplet(c.texte), c.avecPoint) << c.texte;
        DefinirSeparateurDecimal(",");
        EXPECT_EQ(LireNombreComplet(c.texte), c.avecVirgule) << c.texte;
    }
    DefinirSeparateurDecimal(".");
    // The float version refuses 1e39, which is beyond float range.
    EXPECT_EQ(LireSimpleComplet("1e39"), std::nullopt);
    EXPECT_EQ(LireSimpleComplet("0.1"), 0.1f);
}

TEST(FichierOutils, PremiersCaracteresCompteLesCaracteresPasLesOctets) {
    bool tronque = true;
    // The cut counts UTF-8 characters, so taking two from this five-byte text keeps three bytes,
    // and the flag reports that a cut happened.
    EXPECT_EQ(PremiersCaracteres("\xC3\xA9t\xC3\xA9", 2, &tronque), "\xC3\xA9t");
    EXPECT_TRUE(tronque);
    EXPECT_EQ(PremiersCaracteres("abc", 3, &tronque), "abc");
    EXPECT_FALSE(tronque);
}

}  // namespace korvane
