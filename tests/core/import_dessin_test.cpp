/*
 * Tests how drawing points become imported sequences. Bruts fills the global 0-based PointsBruts
 * with tagged points. ConvertirPointsEnSequences cuts them into sequences where the tag changes,
 * thins them, and orients DAT profiles. ImporterFichierDessin reads DXF, DAT or EPS files into the
 * global SequencesImportees; closed contours are reversed to start at their left point, and open
 * ones are reversed. Fixture setup and teardown reset this shared geometry state, so no test sees
 * another's points.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/etat.h"
#include "core/import_dessin.h"
#include "platform/toolslib/toolslib.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

using test::CheminDonneesTest;
using test::DossierTemporaire;
using Points = std::vector<std::pair<double, double>>;

class ImportDessin : public ::testing::Test {
protected:
    void SetUp() override { ReinitialiserEtatGeometrie(); }
    void TearDown() override { ReinitialiserEtatGeometrie(); }

    static void Bruts(const std::vector<std::tuple<float, float, const char*>>& points) {
        // PointsBruts is indexed from 0, so an upper bound of size - 1 gives one slot per point.
        PointsBruts.ReDim(static_cast<int>(points.size()) - 1);
        int i = 0;
        for (const auto& [x, y, tag] : points) {
            PointsBruts[i].X = x;
            PointsBruts[i].Y = y;
            // Only the first letter of the tag is kept, followed by a space, making the
            // two-character sequence code.
            PointsBruts[i].CodeSequence = {tag[0], ' '};
            ++i;
        }
    }
    static Points XY(const TypeSequence& s) {
        Points r;
        for (int i = 1; i <= s.NombrePoints; ++i) r.emplace_back(s.Points[i].X, s.Points[i].Y);
        return r;
    }
    // An LWPOLYLINE DXF of the given vertices.
    static std::string Dxf(const Points& p) {
        // Group code 90 gives the vertex count and 70 the flags; 0 leaves the polyline open.
        // to_string writes six decimals, so 0.0009 becomes 0.000900.
        std::string t = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n" + std::to_string(p.size()) + "\n70\n0\n";
        for (const auto& [x, y] : p) t += "10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n";
        return t + "0\nENDSEC\n0\nEOF\n";
    }
};

TEST_F(ImportDessin, DecoupageSelonLesEtiquettes) {
    Tableau<TypeSequence, 1> seqs;
    // Tags A, B and C give three sequences of two points each.
    Bruts({{0, 0, "A"}, {1, 0, "A"}, {2, 0, "B"}, {3, 0, "B"}, {4, 0, "C"}, {5, 0, "C"}});
    ConvertirPointsEnSequences(seqs, "txt");
    ASSERT_EQ(seqs.Count(), 3);
    EXPECT_EQ(XY(seqs[2]), (Points{{2, 0}, {3, 0}}));
    // Xmax is filled in from the points: 5 for the last sequence.
    EXPECT_EQ(seqs[3].Xmax, 5.0f);
    EXPECT_EQ(seqs[1].Selection, 0);

    // Equal first and last tags: one sequence, whatever lies between.
    Bruts({{0, 0, "A"}, {1, 0, "A"}, {2, 0, "B"}, {3, 0, "B"}, {4, 0, "A"}, {5, 0, "A"}});
    ConvertirPointsEnSequences(seqs, "txt");
    ASSERT_EQ(seqs.Count(), 1);
    EXPECT_EQ(seqs[1].NombrePoints, 6);
}

TEST_F(ImportDessin, OrientationDesProfilsDat) {
    struct Cas {
        const char* nom;
        std::vector<float> x;
        std::vector<float> attendu;
    };
    // The rule these cases show: a profile is mirrored between its extreme X when its mean X is
    // below its first X, or equal to it while the second X is lower. For example, {1, 0.5, 0, 0.5,
    // 1} has mean 0.6 below 1 and becomes 1 + 0 - x.
    const std::vector<Cas> cas{
        {"depuis le bord de fuite", {1, 0.5f, 0, 0.5f, 1}, {0, 0.5f, 1, 0.5f, 0}},
        {"depuis le bord d'attaque", {0, 0.5f, 1, 0.5f, 0}, {0, 0.5f, 1, 0.5f, 0}},
        {"a la moyenne, puis vers la gauche", {2, 1, 3, 2}, {2, 3, 1, 2}},
        {"a la moyenne, puis vers la droite", {2, 3, 1, 2}, {2, 3, 1, 2}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<std::tuple<float, float, const char*>> b;
        for (float x : c.x) b.emplace_back(x, 0.0f, "1");
        Bruts(b);
        Tableau<TypeSequence, 1> seqs;
        ConvertirPointsEnSequences(seqs, "DAT");
        ASSERT_EQ(seqs.Count(), 1);
        std::vector<float> x;
        for (int i = 1; i <= seqs[1].NombrePoints; ++i) x.push_back(static_cast<float>(seqs[1].Points[i].X));
        EXPECT_EQ(x, c.attendu);
    }
}

TEST_F(ImportDessin, AmincissementDesDessins) {
    // Collinear points go; a two-point mark of equal points becomes one point.
    Bruts({{0, 0, "A"}, {1, 0, "A"}, {2, 0, "A"}, {3, 0, "A"}, {4, 4, "A"}, {7, 7, "B"}, {7, 7, "B"}});
    Tableau<TypeSequence, 1> seqs;
    // The extension is passed in mixed case here, and in capitals in a later test.
    ConvertirPointsEnSequences(seqs, "Dxf");
    ASSERT_EQ(seqs.Count(), 2);
    EXPECT_EQ(XY(seqs[1]), (Points{{0, 0}, {3, 0}, {4, 4}}));
    EXPECT_EQ(seqs[1].Xmax, 4.0f);
    EXPECT_EQ(XY(seqs[2]), (Points{{7, 7}}));
    // The work array holds what the last reduction left.
    EXPECT_EQ(PointsBruts.Count(), 2);
}

TEST_F(ImportDessin, RectangleDxfDemarreASonCoinGaucheEtInverse) {
    // Three stale sequences are set up so the test can show that a successful import replaces them
    // all.
    SequencesImportees.ReDim(3);
    ASSERT_EQ(ImporterFichierDessin(CheminDonneesTest("toolslib/rectangle.dxf"), "dxf"), 0);
    ASSERT_EQ(SequencesImportees.Count(), 1);
    EXPECT_EQ(XY(SequencesImportees[1]), (Points{{0, 5}, {10, 5}, {10, 0}, {0, 0}, {0, 5}}));
    EXPECT_EQ(SequencesImportees[1].Largeur, 10.0f);
    // After a successful import the shared work array is emptied.
    EXPECT_TRUE(PointsBruts.empty());
}

TEST_F(ImportDessin, ProfilDatFermeMiroiteEtMisALEchelle) {
    DossierTemporaire d;
    // Listed from the trailing edge, the profile has mean X 0.6, below its first X of 1, so it is
    // mirrored; it is then scaled by 100, so 0.1 becomes 10.
    const std::string f = d.ecrire("profil.dat", "Essai\r\n1 0\r\n0.5 0.1\r\n0 0\r\n0.5 -0.1\r\n1 0\r\n");
    ASSERT_EQ(ImporterFichierDessin(f, "dat"), 0);
    ASSERT_EQ(SequencesImportees.Count(), 1);
    const Points p = XY(SequencesImportees[1]);
    const Points attendu{{0, 0}, {50, 10}, {100, 0}, {50, -10}, {0, 0}};
    ASSERT_EQ(p.size(), attendu.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].first, attendu[i].first) << i;  // 0, 50, 100, 50, 0 exactly
        EXPECT_NEAR(p[i].second, attendu[i].second, 1e-5) << i;
    }
    EXPECT_EQ(SequencesImportees[1].Largeur, 100.0f);
}

TEST_F(ImportDessin, SeuilDeFermeture) {
    DossierTemporaire d;
    struct Cas {
        const char* nom;
        double dx, dy;
        Points attendu;
    };
    const std::vector<Cas> cas{
        {"0.0009 en X et en Y: ferme", 0.0009, 0.0009, {{-5, 5}, {5, 5}, {0, 0}, {-5, 5}}},
        {"0.001 en X: ouvert", 0.001, 0, {{0.001, 0}, {-5, 5}, {5, 5}, {0, 0}}},
        {"0.001 en Y: ouvert", 0, 0.001, {{0, 0.001}, {-5, 5}, {5, 5}, {0, 0}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string f = d.ecrire("contour.dxf", Dxf({{0, 0}, {5, 5}, {-5, 5}, {c.dx, c.dy}}));
        ASSERT_EQ(ImporterFichierDessin(f, "dxf"), 0);
        ASSERT_EQ(SequencesImportees.Count(), 1);
        const Points p = XY(SequencesImportees[1]);
        ASSERT_EQ(p.size(), c.attendu.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_NEAR(p[i].first, c.attendu[i].first, 1e-6) << i;
            EXPECT_NEAR(p[i].second, c.attendu[i].second, 1e-6) << i;
        }
    }
}

TEST_F(ImportDessin, PolyligneOuverteInverseeDeuxPointsEgauxUnPoint) {
    DossierTemporaire d;
    const std::string f = d.ecrire("ouvert.dxf",
        "0\nSECTION\n2\nENTITIES\n"
        "0\nLWPOLYLINE\n90\n3\n70\n0\n10\n3\n20\n0\n10\n0\n20\n1\n10\n6\n20\n9\n"
        "0\nLINE\n10\n20\n20\n20\n11\n20\n21\n20\n"
        "0\nENDSEC\n0\nEOF\n");
    // The open polyline comes back reversed, and the LINE whose two ends are equal becomes one
    // point.
    ASSERT_EQ(ImporterFichierDessin(f, "DXF"), 0);
    ASSERT_EQ(SequencesImportees.Count(), 2);
    EXPECT_EQ(XY(SequencesImportees[1]), (Points{{6, 9}, {0, 1}, {3, 0}}));
    EXPECT_EQ(XY(SequencesImportees[2]), (Points{{20, 20}}));
}

// A failed import leaves the imported sequences as they were.
TEST_F(ImportDessin, EchecsSansChangement) {
    DossierTemporaire d;
    SequencesImportees.ReDim(2);
    // The count of 42 marks the second sequence, so that any change to it shows in the comparison.
    SequencesImportees[2].NombrePoints = 42;
    const auto avant = SequencesImportees;
    EXPECT_EQ(ImporterFichierDessin(d / "absent.dxf", "dxf"), EchecOutils);
    // A PostScript file with no drawing fails in the library like a missing file, with
    // EchecOutils.
    EXPECT_EQ(ImporterFichierDessin(d.ecrire("vide.eps", "%!PS\n"), "eps"), EchecOutils);
    // A profile of zero width cannot be scaled to a chord of 100.
    EXPECT_EQ(ImporterFichierDessin(d.ecrire("plat.dat", "Plat\n0 0\n0 1\n0 2\n"), "dat"), -101);
    // Nor one so thin that scaling it would leave the range of coordinates.
    EXPECT_EQ(ImporterFichierDessin(d.ecrire("fin.dat", "Fin\n0 0\n1e-40 1\n0 2\n"), "dat"), -101);
    EXPECT_EQ(SequencesImportees, avant);
    // Failed imports also leave the work array empty.
    EXPECT_TRUE(PointsBruts.empty());
}

}  // namespace
}  // namespace korvane
