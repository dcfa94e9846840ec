/*
 * Checks the readers of cutting sequences, contours of points, into a 1-based list.
 * LireFichierTexteSequences reads text lines of X:Y with optional flags, where a run of other
 * lines ends a contour and the next contour is placed beside the previous one.
 * LireSequencesTrimora reads a sectioned file with a sequence count and one [SequenceN] section
 * per sequence. Both return 1, or -101 with the list left as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fichier_sequences.h"
#include "core/nombres.h"
#include "support/dossier_temporaire.h"

namespace korvane {

using test::CheminDonneesTest;
using test::DossierTemporaire;

namespace {

struct Boite {
    float xmin, xmax, ymin, ymax;
    bool operator==(const Boite&) const = default;
};
Boite boite(const TypeSequence& s) { return {s.Xmin, s.Xmax, s.Ymin, s.Ymax}; }

std::vector<int> comptes(const Tableau<TypeSequence, 1>& l) {
    std::vector<int> v;
    for (const auto& s : l) v.push_back(s.NombrePoints);
    return v;
}

}  // namespace

// A line counts when, after spaces only, it starts with a sign, digit or dot; a tab, a comma, a
// blank line or a lone CR does not count.
TEST(FichierSequences, EstLigneNumerique) {
    struct Cas { const char* ligne; bool attendu; };
    for (auto c : {Cas{"  -3.5:2", true}, Cas{"+1:2", true}, Cas{".5:1", true}, Cas{"9", true},
                   Cas{"0.0:25.0  ", true}, Cas{",5:1", false}, Cas{"\t1:2", false}, Cas{"Rectangle", false},
                   Cas{"", false}, Cas{"   ", false}, Cas{"\r", false}}) {
        EXPECT_EQ(EstLigneNumerique(c.ligne), c.attendu) << c.ligne;
    }
}

TEST(FichierSequences, ContoursTexteCoteACote) {
    Tableau<TypeSequence, 1> l;
    ASSERT_EQ(LireFichierTexteSequences(l, CheminDonneesTest("anciens/contours.txt")), 1);
    ASSERT_EQ(comptes(l), (std::vector<int>{6, 4}));
    // The first contour does not move; the second starts a tenth of the first's
    // width to its right, on the first's bottom.
    EXPECT_EQ(boite(l[1]), (Boite{0, 100, 0, 50}));
    EXPECT_EQ(boite(l[2]), (Boite{110, 160, 0, 50}));
    EXPECT_EQ(l[2].Points[1].X, 110);
    EXPECT_EQ(l[2].Points[1].Y, 0);
    // Flags: only bit 16 of a third field, and only on lines of exactly three fields.
    std::vector<int16_t> drapeaux;
    for (const auto& p : l[2].Points) drapeaux.push_back(p.Drapeaux);
    EXPECT_EQ(drapeaux, (std::vector<int16_t>{0, 16, 0, 0}));
}

TEST(FichierSequences, TexteFinsDeLigneEtSeparateurs) {
    DossierTemporaire dossier;
    // With a comma separator, 1,5 and 1.5 both read 1.5, and CR LF, LF and a last line without an
    // end all give the same list.
    DefinirSeparateurDecimal(",");
    Tableau<TypeSequence, 1> crlf, lf;
    ASSERT_EQ(LireFichierTexteSequences(crlf, dossier.ecrire("a.txt", "1,5:2\r\n3:4.5\r\n")), 1);
    ASSERT_EQ(LireFichierTexteSequences(lf, dossier.ecrire("b.txt", "1.5:2\n3:4,5")), 1);
    DefinirSeparateurDecimal(".");
    EXPECT_EQ(crlf, lf);
    EXPECT_EQ(crlf[1].Points[1].X, 1.5);
    EXPECT_EQ(crlf[1].Points[2].Y, 4.5);

    // Names in a row give no empty sequence; a file without points is an empty list.
    Tableau<TypeSequence, 1> l;
    ASSERT_EQ(LireFichierTexteSequences(l, dossier.ecrire("c.txt", "A\r\nB\r\n0:0\r\n\r\nC\r\nD\r\n1:1\r\n")), 1);
    EXPECT_EQ(comptes(l), (std::vector<int>{1, 1}));
    ASSERT_EQ(LireFichierTexteSequences(l, dossier.ecrire("d.txt", "rien\r\n")), 1);
    EXPECT_EQ(l.Count(), 0);
}

TEST(FichierSequences, TexteRefuseLaisseLaListe) {
    DossierTemporaire dossier;
    struct Cas { const char* nom; std::string contenu; };
    // Refused cases: a single field; flags that are not a number, are empty or exceed int16_t; a Y
    // beyond float range; a value beyond any double; and two points whose box spans 6e38, past
    // float range.
    for (auto c : {Cas{"un champ", "1:2\r\n3\r\n"}, Cas{"drapeau", "1:2:x\r\n"}, Cas{"drapeau vide", "1:2:\r\n"},
                   Cas{"drapeau trop grand", "1:2:99999\r\n"},
                   Cas{"hors limites", "1:1000000000000000000000000000000000000000\r\n"},
                   Cas{"au-dela d'un double", "1:" + std::string(400, '9') + "\r\n"},
                   Cas{"boite hors limites", "-300000000000000000000000000000000000000:0\r\n"
                                           "300000000000000000000000000000000000000:0\r\n"}}) {
        // A list holding one sequence of 42 points shows that a refusal leaves it unchanged.
        Tableau<TypeSequence, 1> l(1);
        l[1].NombrePoints = 42;
        EXPECT_EQ(LireFichierTexteSequences(l, dossier.ecrire("x.txt", c.contenu)), -101) << c.nom;
        EXPECT_EQ(comptes(l), (std::vector<int>{42})) << c.nom;
    }
    Tableau<TypeSequence, 1> l;
    EXPECT_EQ(LireFichierTexteSequences(l, dossier / "absent.txt"), -101);
    // Blanks and a carriage return around the third field are allowed.
    ASSERT_EQ(LireFichierTexteSequences(l, dossier.ecrire("y.txt", "1:2: 48 \r\n")), 1);
    // From 48, only bit 16 is kept.
    EXPECT_EQ(l[1].Points[1].Drapeaux, 16);
}

TEST(FichierSequences, TrimoraAvecCopieFusionnee) {
    Tableau<TypeSequence, 1> l;
    ASSERT_EQ(LireSequencesTrimora(l, CheminDonneesTest("anciens/deux.wvo")), 1);
    // The third sequence holds the 4 + 5 points of the first two.
    ASSERT_EQ(comptes(l), (std::vector<int>{4, 5, 9}));
    EXPECT_EQ(boite(l[1]), (Boite{0, 10, 0, 5}));
    EXPECT_EQ(l[1].Points[4].X, 0.5);  // read the tolerant way
    EXPECT_EQ(boite(l[2]), (Boite{20, 30, 0, 10}));
    // Union 0..30: moved right by 33.
    EXPECT_EQ(l[3].Points[1].X, 33);
    EXPECT_EQ(l[3].Points[9].X, 53);
    EXPECT_EQ(l[3].Points[9].Y, 0);
    EXPECT_FLOAT_EQ(l[3].Xmin, 33);
    EXPECT_FLOAT_EQ(l[3].Xmax, 63);
    // Every point read here has flags 0.
    for (const auto& s : l)
        for (const auto& p : s.Points) EXPECT_EQ(p.Drapeaux, 0);
}

TEST(FichierSequences, TrimoraRefuse) {
    DossierTemporaire dossier;
    const std::string s1 = "[Sequence1]\r\nNombrePoints=1\r\n1=0:0\r\n";
    struct Cas { const char* nom; std::string contenu; };
    const Cas cas[] = {
        {"zero sequence", "[ParametresSequences]\r\nNombreSequences=0\r\n" + s1},
        {"sans compte", s1},
        {"compte negatif", "[ParametresSequences]\r\nNombreSequences=-4\r\n" + s1},
        {"compte demesure", "[ParametresSequences]\r\nNombreSequences=1000000\r\n" + s1},
        {"zero point", "[ParametresSequences]\r\nNombreSequences=1\r\n[Sequence1]\r\nNombrePoints=0\r\n"},
        {"point absent", "[ParametresSequences]\r\nNombreSequences=1\r\n[Sequence1]\r\nNombrePoints=2\r\n1=0:0\r\n"},
        {"un champ", "[ParametresSequences]\r\nNombreSequences=1\r\n[Sequence1]\r\nNombrePoints=1\r\n1=5\r\n"},
        {"section absente", "[ParametresSequences]\r\nNombreSequences=2\r\n" + s1},
        {"hors limites", "[ParametresSequences]\r\nNombreSequences=1\r\n[Sequence1]\r\nNombrePoints=1\r\n"
                         "1=1000000000000000000000000000000000000000:0\r\n"},
    };
    for (const auto& c : cas) {
        // Each refused case leaves the two-entry list at two entries: no count; a zero, negative
        // or huge count; a sequence without points; a missing point or section; a one-field point;
        // and a coordinate beyond float range.
        Tableau<TypeSequence, 1> l(2);
        EXPECT_EQ(LireSequencesTrimora(l, dossier.ecrire(std::string(c.nom) + ".wvo", c.contenu)), -101) << c.nom;
        EXPECT_EQ(l.Count(), 2) << c.nom;
    }
    Tableau<TypeSequence, 1> l;
    // A file that does not exist is refused too.
    EXPECT_EQ(LireSequencesTrimora(l, dossier / "absent.wvo"), -101);
}

}  // namespace korvane
