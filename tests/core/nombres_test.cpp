/*
 * Tests the number helpers: validating and normalising typed numbers, formatting with digit
 * patterns, keystroke filters, and reading numbers from files. The parameterised suite runs each
 * check once with '.' and once with ',' set by DefinirSeparateurDecimal. It puts '.' back
 * afterwards, because the separator is global state that later tests read. Displayed results
 * follow the separator that is set, while FormatFichier and LireNombreFichier use '.' whichever
 * separator is set.
 */
#include <gtest/gtest.h>

#include "core/nombres.h"

namespace korvane {

class SousSeparateur : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { DefinirSeparateurDecimal(GetParam()); }
    void TearDown() override { DefinirSeparateurDecimal("."); }
    // Replaces only the first '.' of an expected value with the separator under test; none of the
    // expected strings holds more than one.
    std::string loc(std::string s) {  // "." -> the user's separator
        const auto p = s.find('.');
        if (p != std::string::npos) s.replace(p, 1, GetParam());
        return s;
    }
};

TEST_P(SousSeparateur, EstNombreValide) {
    struct Cas { const char* texte; bool valide; const char* apres; };
    // Validation accepts ',' and '.' alike, under either setting. It completes a trailing or lone
    // separator with a 0 in place, so '5,' becomes '5,0'. Any rejected text is left unchanged.
    for (auto c : {Cas{"12", true, "12"}, Cas{"-12,5", true, "-12,5"}, Cas{"+0.5", true, "+0.5"},
                   Cas{",5", true, ",5"}, Cas{"5,", true, "5,0"}, Cas{",", true, ",0"}, Cas{"5.", true, "5.0"},
                   Cas{"-", false, "-"}, Cas{"", false, ""}, Cas{"--5", false, "--5"}, Cas{"1..5", false, "1..5"},
                   Cas{"1,2,3", false, "1,2,3"}, Cas{"-a5", false, "-a5"}, Cas{"1.x5", false, "1.x5"},
                   Cas{"12a", false, "12a"}, Cas{"1 000", false, "1 000"}, Cas{"5-", false, "5-"}}) {
        std::string t = c.texte;
        EXPECT_EQ(EstNombreValide(t), c.valide) << c.texte;
        EXPECT_EQ(t, c.apres) << c.texte;
    }
}

TEST_P(SousSeparateur, NormaliserNombre) {
    struct Cas { const char* valeur; const char* attendu; };
    // NormaliserNombre drops plain spaces and the UTF-8 no-break space, and stops at the first
    // character that cannot continue the number. So '12,5 mm' gives 12.5, '1,234.5' stops at its
    // second separator and gives 1.234, and '5-3' gives 5. It also strips needless zeros and a
    // '+', and gives 0 when no digit is read.
    for (auto c : {Cas{"1 234,56", "1234.56"}, Cas{"12,5 mm", "12.5"}, Cas{"1,234.5", "1.234"},
                   Cas{"abc", "0"}, Cas{"-", "0"}, Cas{"5-3", "5"}, Cas{".5", "0.5"},
                   Cas{"1\xC2\xA0" "234.5", "1234.5"}, Cas{"-0012.500", "-12.5"}, Cas{"+7", "7"},
                   Cas{"0.1", "0.1"}, Cas{"3.14159265358979", "3.14159265358979"}}) {
        EXPECT_EQ(NormaliserNombre(c.valeur), loc(c.attendu)) << c.valeur;
    }
}

TEST_P(SousSeparateur, FormatsFixes) {
    struct Cas { double v; bool simple; const char* motif; const char* attendu; };
    // Rows marked simple are formatted as a float, and 600.1 must come out as 600.100000 either
    // way. Rounding is half away from zero on the decimal value: 2.675 gives 2.68, 1.005 gives
    // 1.01, 0.0005 gives 0.001 and -2.5 gives -3. A value that rounds to zero, such as -0.0000001,
    // loses its sign.
    for (auto c : {Cas{55, true, "###0.0", "55.0"}, Cas{52.5, true, "###0.0", "52.5"},
                   Cas{4, true, "#####0.0#", "4.0"}, Cas{1.25, true, "#####0.0#", "1.25"},
                   Cas{0.8, true, "#####0.0#", "0.8"}, Cas{2.675, true, "#####0.0#", "2.68"},
                   Cas{3.3333, true, "#####0.0#", "3.33"}, Cas{0.95, true, "#####0.0#", "0.95"},
                   Cas{1.005, false, "#####0.0#", "1.01"}, Cas{-2.5, false, "#####0.000000", "-2.500000"},
                   Cas{40, false, "#####0.000000", "40.000000"},
                   Cas{1234567.25, false, "#####0.000000", "1234567.250000"},
                   Cas{600.1, true, "#####0.000000", "600.100000"},
                   Cas{600.1, false, "#####0.000000", "600.100000"},
                   Cas{-0.0000001, false, "#####0.000000", "0.000000"}, Cas{0.0005, false, "0.000", "0.001"},
                   Cas{-0.0005, false, "0.000", "-0.001"}, Cas{2.5, false, "0", "3"}, Cas{-2.5, false, "0", "-3"},
                   Cas{9.96, false, "###0.0", "10.0"}, Cas{0.12345, false, "#####0.0##", "0.123"},
                   Cas{150, true, "#####0.0##", "150.0"}}) {
        const std::string s = c.simple ? Format(static_cast<float>(c.v), c.motif) : Format(c.v, c.motif);
        EXPECT_EQ(s, loc(c.attendu)) << c.v << " " << c.motif;
        // The file form is compared with the unlocalised expectation, so it keeps '.' under both
        // separators.
        const std::string f = c.simple ? FormatFichier(static_cast<float>(c.v), c.motif) : FormatFichier(c.v, c.motif);
        EXPECT_EQ(f, c.attendu) << c.v << " " << c.motif;
    }
}

INSTANTIATE_TEST_SUITE_P(PointEtVirgule, SousSeparateur, ::testing::Values(".", ","));

TEST(Nombres, VirguleEnPoint) {
    std::string t = "0,025";
    EXPECT_EQ(VirguleEnPoint(t), "0.025");
    EXPECT_EQ(t, "0.025");
    EXPECT_EQ(VirguleEnPoint(std::string("12.5")), "12.5");
    EXPECT_EQ(VirguleEnPoint(std::string("1,234,5")), "1.234,5");
}

TEST(Nombres, FiltresDeTouches) {
    // Keys: digits, ",", ".", "-", "+", Backspace, Enter, Tab, a letter, a space, Ctrl+C/V/X/Z.
    struct Cas { int16_t code; bool decPos, decSig, entPos, entSig; };
    // Each row says which of the four filters keep the key; a refused key is set to 0. Only the
    // signed filters keep '-', no filter keeps '+', and Tab (9) passes every filter except the
    // positive decimal one.
    for (auto c : {Cas{'0', 1, 1, 1, 1}, Cas{'9', 1, 1, 1, 1}, Cas{',', 1, 1, 0, 0}, Cas{'.', 1, 1, 0, 0},
                   Cas{'-', 0, 1, 0, 1}, Cas{'+', 0, 0, 0, 0}, Cas{8, 1, 1, 1, 1}, Cas{13, 1, 1, 1, 1},
                   Cas{9, 0, 1, 1, 1}, Cas{'a', 0, 0, 0, 0}, Cas{' ', 0, 0, 0, 0}, Cas{3, 0, 0, 0, 0},
                   Cas{22, 0, 0, 0, 0}, Cas{24, 0, 0, 0, 0}, Cas{26, 0, 0, 0, 0}}) {
        int16_t a = c.code, b = c.code, e = c.code, s = c.code;
        FiltrerToucheDecimalPositif(a);
        FiltrerToucheDecimalSigne(b);
        FiltrerToucheEntierPositif(e);
        FiltrerToucheEntierSigne(s);
        EXPECT_EQ(a, c.decPos ? c.code : 0) << c.code;
        EXPECT_EQ(b, c.decSig ? c.code : 0) << c.code;
        EXPECT_EQ(e, c.entPos ? c.code : 0) << c.code;
        EXPECT_EQ(s, c.entSig ? c.code : 0) << c.code;
    }
}

TEST(Nombres, LectureDesNombresDeFichier) {
    // ',' is set to show that file reading ignores the user's separator. The last line puts '.'
    // back, since this test has no fixture to do it.
    DefinirSeparateurDecimal(",");
    bool ok = false;
    EXPECT_EQ(LireNombreFichier("12.5", &ok), 12.5);
    EXPECT_TRUE(ok);
    EXPECT_EQ(LireNombreFichier("-0.000001"), -0.000001);
    EXPECT_EQ(LireNombreFichier("abc", &ok), 0.0);
    EXPECT_FALSE(ok);
    // Normalising first turns the typed '1 234,56' into text that ValeurNombre reads as 1234.56.
    EXPECT_EQ(ValeurNombre(NormaliserNombre("1 234,56")), 1234.56);
    DefinirSeparateurDecimal(".");
}

}  // namespace korvane
