/*
 * Tests the text-file reader. LireTextes turns a file into records, and reports the first error
 * with its line number. Each record opens with an "@" line of keys and holds language fields,
 * whose quoted text may go on over later quoted lines. MarqueurInconnu returns the first brace
 * marker that is not in a known list.
 */
#include "lecture_textes.h"

#include <gtest/gtest.h>

namespace korvane::textes {
namespace {

TEST(LectureTextes, LignesGuillemetsEtBlancs) {
    // The file mixes CRLF and LF endings with blank and indented comment lines. The three quoted
    // lines of "fr" are joined with CRLF, so its empty first and last lines give the leading and
    // trailing "\r\n" checked below. The quotes inside a line are kept.
    const std::string fichier =
        "\xEF\xBB\xBF# comment\r\n"
        "@ 12\r\n"
        "fr       \"\"\r\n"
        "         \"bouton \"Nettoyer\" \"\r\n"
        "         \"\"\r\n"
        "en \"  two  blanks \"\r\n"
        "\n"
        "   # indented comment\n"
        "@ cmdOk 3 ToolTipText\n"
        "fr \"\"\n";
    ResultatLecture r = LireTextes(fichier);
    ASSERT_EQ(r.erreur, "");
    ASSERT_EQ(r.enregistrements.size(), 2u);
    const Enregistrement& e = r.enregistrements[0];
    EXPECT_EQ(e.ligne, 2);
    EXPECT_EQ(e.cles, std::vector<std::string>{"12"});
    ASSERT_NE(e.champ("fr"), nullptr);
    EXPECT_EQ(e.champ("fr")->texte, "\r\nbouton \"Nettoyer\" \r\n");
    EXPECT_EQ(e.champ("en")->texte, "  two  blanks ");
    // A key that no field of the record has gives null.
    EXPECT_EQ(e.champ("titre.fr"), nullptr);
    EXPECT_EQ(r.enregistrements[1].cles, (std::vector<std::string>{"cmdOk", "3", "ToolTipText"}));
    EXPECT_EQ(r.enregistrements[1].champ("fr")->texte, "");
}

TEST(LectureTextes, ErreursAvecLeurLigne) {
    struct Cas {
        const char* fichier;
        const char* erreur;
    };
    const Cas cas[] = {
        {"fr \"x\"\n", "line 1: text before the first record"},
        {"@\n", "line 1: a record needs at least one key"},
        {"@ 1\n   \"x\"\n", "line 2: continuation line with no field before it"},
        {"@ 1\nfr x\n", "line 2: field fr: the text must be in double quotes"},
        {"@ 1\nfr \"x\n", "line 2: field fr: the text must be in double quotes"},
        {"@ 1\nfr \"x\"\n  y\n", "line 3: a text line must be in double quotes"},
        {"@ 1\nfr \"x\"\nfr \"y\"\n", "line 3: field fr given twice"},
    };
    // Each case stops at its first error, so only one message with its line is expected.
    for (const Cas& c : cas) EXPECT_EQ(LireTextes(c.fichier).erreur, c.erreur) << c.fichier;
}

TEST(LectureTextes, Marqueurs) {
    const std::vector<std::string> connus = {"X1", "courriel"};
    EXPECT_EQ(MarqueurInconnu("a {X1}0 {courriel}", connus), "");
    EXPECT_EQ(MarqueurInconnu("a {Z9}", connus), "{Z9}");
    // An unclosed marker returns everything from its brace onward, and a lone closing brace
    // returns itself.
    EXPECT_EQ(MarqueurInconnu("a {X1", connus), "{X1");
    EXPECT_EQ(MarqueurInconnu("a }", connus), "}");
}

}  // namespace
}  // namespace korvane::textes
