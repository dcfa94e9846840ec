// The display list of the design view: order, colours by the segment and
// point rules, markers, alignment marks, surface and reference marks, and the
// drawing error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "design4x/dessin_profils.h"
#include "design4x/etat.h"
#include "reinitialisation/reinitialisation.h"

using namespace korvane;
using namespace korvane::couleurs_cpx;

namespace {

// Each TEST_F builds a fresh fixture, so c and o start from their defaults in every test; the
// screen arrays (EcranE, EcranS, the reference and block arrays, IndexPointE) are not fixture
// members and keep whatever an earlier test wrote unless reset.
class DessinProfils : public ::testing::Test {
protected:
    // SetUp runs before each test body, so every test calls ReinitialiserProgramme before it
    // writes any screen coordinate.
    void SetUp() override { ReinitialiserProgramme(); }

    // Root points along y = 1000, tip along y = 3000, x = 1000·i.
    void Profils(int nE, int nS) {
        c.NombrePointsE = nE;
        c.NombrePointsS = nS;
        // The arrays are resized to n and filled from index 1 to n, so the drawing code reads them
        // one-based.
        c.PointsE.ReDim(nE);
        c.PointsS.ReDim(nS);
        EcranE.ReDim(nE);
        EcranS.ReDim(nS);
        for (int i = 1; i <= nE; ++i) EcranE[i].X = 1000.0 * i, EcranE[i].Y = 1000;
        for (int i = 1; i <= nS; ++i) EcranS[i].X = 1000.0 * i, EcranS[i].Y = 3000;
        // Three reference marks per side are always placed, at x 100, 200 and 300, on y 5000 for
        // the root and 6000 for the tip.
        for (int i = 1; i <= 3; ++i) {
            ReperesEcranE[i].X = 100.0 * i, ReperesEcranE[i].Y = 5000;
            ReperesEcranS[i].X = 100.0 * i, ReperesEcranS[i].Y = 6000;
        }
    }
    // Keeps the traces of one colour in drawing order, so an index into the result follows the
    // order of the display list.
    static std::vector<TraceCPX> DeCouleur(const DessinCPX& d, int32_t couleur) {
        std::vector<TraceCPX> r;
        for (const TraceCPX& t : d.traces)
            if (t.couleur == couleur) r.push_back(t);
        return r;
    }
    // Index of the first trace of that colour, or -1 when none is drawn; the ordering checks
    // compare these first occurrences.
    static long Position(const DessinCPX& d, int32_t couleur) {
        auto it = std::find_if(d.traces.begin(), d.traces.end(), [&](const TraceCPX& t) { return t.couleur == couleur; });
        return it == d.traces.end() ? -1 : it - d.traces.begin();
    }
    TypeConception4X c;
    OptionsDessinCPX o;
};

TEST_F(DessinProfils, OrdreDesElements) {
    Profils(3, 3);
    for (int i = 1; i <= 5; ++i) {
        BlocEcranE[i].X = 10.0 * i;
        BlocEcranS[i].X = 20.0 * i;
    }
    // With IndexPointE at 0 the marker is drawn at point 1: the circle below starts at x 1000,
    // point 1's screen x.
    IndexPointE = 0;
    o.surface = o.profilIntermediaire = o.voirBloc = true;
    // The intermediate profile copies the root's three points, which gives the two intermediate
    // segments counted below.
    EcranIntermediaire = EcranE;
    const DessinCPX d = ConstruireDessinProfilsCPX(c, o);
    ASSERT_FALSE(d.erreur);
    // Tip profile, tip points, intermediate, surface, root profile, root
    // points, block, reference marks.
    EXPECT_EQ(d.traces.front().couleur, Saumon);
    EXPECT_EQ(d.traces.front().y1, 3000);
    EXPECT_LT(Position(d, Saumon), Position(d, Intermediaire));
    EXPECT_LT(Position(d, Intermediaire), Position(d, Surface));
    EXPECT_LT(Position(d, Surface), Position(d, Emplanture));
    EXPECT_LT(Position(d, Emplanture), Position(d, Bloc));
    EXPECT_LT(Position(d, Bloc), Position(d, Reperes));
    // Three surface traces for three points on each side, one per point pair; twelve block traces
    // for the five block corners per side.
    EXPECT_EQ(DeCouleur(d, Surface).size(), 3u);
    EXPECT_EQ(DeCouleur(d, Bloc).size(), 12u);
    EXPECT_EQ(DeCouleur(d, Intermediaire).size(), 2u);
    // Per side: 2 segments, a marker (circle and stroke), 3 outlines.
    EXPECT_EQ(DeCouleur(d, Emplanture).size(), 2u + 2u + 3u);
    // The marker lies above every point's outline but the last one's.
    const auto& t = d.traces;
    auto cercle = std::find_if(t.begin(), t.end(), [](const TraceCPX& x) { return x.genre == GenreTrace::Cercle; });
    ASSERT_NE(cercle, t.end());
    EXPECT_EQ(cercle->x1, 1000);
    EXPECT_EQ(cercle->x2, 60);
    EXPECT_EQ(cercle->largeur, 2);
    // The stroke runs from point 1 at x 1000 to x 1500, half-way to point 2 at x 2000.
    EXPECT_EQ((cercle + 1)->x2, 1500);  // the 500-long stroke towards point 2
    EXPECT_EQ((cercle + 2)->genre, GenreTrace::Boite);
    // Outlines are boxes with a half-size of 40, so point 3's box starts at 3000 - 40 and point
    // 2's at 2000 - 40.
    EXPECT_EQ((cercle + 2)->x1, 3000 - 40);
    EXPECT_EQ((cercle - 1)->x1, 2000 - 40);
}

TEST_F(DessinProfils, ReglesDesSegmentsEtDesPoints) {
    Profils(4, 1);
    // The tip is hidden, so every segment and filled square found below comes from the root.
    o.afficherProfil[1] = o.afficherPoints[1] = false;
    // 1-2 junctions and selected, 2-3 selected, 3-4 alignment points.
    c.PointsE[1].Drapeaux = JonctionSansDecalage | SelectionOutils;
    c.PointsE[2].Drapeaux = JonctionSansDecalage | SelectionOutils | PointCorde;
    c.PointsE[3].Drapeaux = SelectionOutils | PointAlignement;
    c.PointsE[4].Drapeaux = PointAlignement | PointCorde;
    struct Cas {
        int16_t type;
        bool cordes;
        int32_t segments[3];
        int16_t largeur0;
        std::vector<std::pair<int32_t, double>> carres;  // colour and half-size per filled square
    };
    const Cas cas[] = {
        {0, false, {Jonction, Outils, Emplanture}, 2,
         {{couleurs_cpx::Outils, 50}, {couleurs_cpx::Outils, 50}, {couleurs_cpx::Outils, 50}}},
        {1, true, {Jonction, Emplanture, Alignement}, 2, {{Corde, 70}, {Alignement, 40}, {Alignement, 40}}},
        {4, false, {Jonction, Emplanture, Emplanture}, 2, {{Jonction, 70}, {Jonction, 70}}},
        {2, true, {Jonction, Emplanture, Emplanture}, 2, {{Corde, 70}, {Corde, 70}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.type);
        o.typeSelection = k.type;
        o.pointsCordes = k.cordes;
        const DessinCPX d = ConstruireDessinProfilsCPX(c, o);
        std::vector<TraceCPX> segments, pleins;
        for (const TraceCPX& t : d.traces) {
            // A root segment is a horizontal line on y 1000 exactly 1000 long, which leaves out
            // the stroke, the marker and the boxes.
            if (t.genre == GenreTrace::Ligne && t.y1 == 1000 && t.y2 == 1000 && t.x2 - t.x1 == 1000)
                segments.push_back(t);
            // Filled squares under y 2000 are the root's; the root alignment mark is also a filled
            // box and is left out by its colour.
            if (t.genre == GenreTrace::BoitePleine && t.y1 < 2000 && t.couleur != MarqueAlignementE) pleins.push_back(t);
        }
        ASSERT_EQ(segments.size(), 3u);
        // Segment 1-2 joins two junction points and takes the junction colour in every selection
        // kind tried.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(segments[i].couleur, k.segments[i]) << i;
        EXPECT_EQ(segments[0].largeur, k.largeur0);
        ASSERT_EQ(pleins.size(), k.carres.size());
        for (size_t i = 0; i < pleins.size(); ++i) {
            EXPECT_EQ(pleins[i].couleur, k.carres[i].first) << i;
            // Squares are stored by their corners, so the width is twice the half-size: 50 gives
            // 100, 70 gives 140.
            EXPECT_EQ(pleins[i].x2 - pleins[i].x1, 2 * k.carres[i].second) << i;
        }
    }
}

TEST_F(DessinProfils, MarqueurEtAmorcesAbsentsSurLesLongueursNulles) {
    Profils(3, 1);  // the tip holds one point: no marker, no error
    // Setting point 2 to point 1's coordinates gives segment 1-2 a length of 0 while 2-3 stays
    // 2000 long.
    EcranE[2] = EcranE[1];  // points 1 and 2 coincide, segment 1-2 has no length
    o.sensSegments = true;
    const DessinCPX d = ConstruireDessinProfilsCPX(c, o);
    EXPECT_FALSE(d.erreur);
    EXPECT_EQ(std::count_if(d.traces.begin(), d.traces.end(),
                            [](const TraceCPX& t) { return t.genre == GenreTrace::Cercle; }),
              0);
    // One stub (segment 2-3), 150 long, 2 pixels.
    std::vector<TraceCPX> amorces;
    for (const TraceCPX& t : d.traces)
        if (t.genre == GenreTrace::Ligne && t.largeur == 2) amorces.push_back(t);
    // Only segment 2-3 gets a stub: it starts at point 2, now at x 1000, and runs 150 towards
    // point 3.
    ASSERT_EQ(amorces.size(), 1u);
    EXPECT_EQ(amorces[0].x1, 1000);
    EXPECT_EQ(amorces[0].x2, 1150);
    // The tip's single point still has its outline.
    EXPECT_EQ(DeCouleur(d, Saumon).size(), 1u);
}

TEST_F(DessinProfils, MarquesDAlignementAsymetriques) {
    Profils(3, 3);
    c.PointsE[1].Drapeaux = c.PointsE[3].Drapeaux = PointAlignement;
    c.PointsS[2].Drapeaux = PointAlignement;
    o.typeSelection = 1;
    struct Cas {
        bool profilE, pointsE, profilS, pointsS;
        bool marqueE, marqueS;
    };
    // The root mark follows the root profile's visibility, the tip mark the tip points'
    // visibility: the second case keeps the root mark only, the third the tip mark only.
    for (const Cas k : {Cas{true, true, true, true, true, true}, Cas{true, false, true, false, true, false},
                        Cas{false, true, false, true, false, true}}) {
        o.afficherProfil[0] = k.profilE, o.afficherPoints[0] = k.pointsE;
        o.afficherProfil[1] = k.profilS, o.afficherPoints[1] = k.pointsS;
        const DessinCPX d = ConstruireDessinProfilsCPX(c, o);
        const auto e = DeCouleur(d, MarqueAlignementE);
        const auto s = DeCouleur(d, MarqueAlignementS);
        EXPECT_EQ(e.size(), k.marqueE ? 1u : 0u);
        EXPECT_EQ(s.size(), k.marqueS ? 1u : 0u);
        // Points 1 and 3 lie at x 1000 and 3000; their mean is 2000 and the mark's half-size 50
        // puts its left side at 1950.
        if (!e.empty()) EXPECT_EQ(e[0].x1, 2000 - 50);  // mean of points 1 and 3
    }
    // Another kind: no mark.
    o.typeSelection = 0;
    EXPECT_TRUE(DeCouleur(ConstruireDessinProfilsCPX(c, o), MarqueAlignementE).empty());
}

TEST_F(DessinProfils, NombresInegauxEtReperesToujours) {
    Profils(3, 4);
    o.surface = true;
    DessinCPX d = ConstruireDessinProfilsCPX(c, o);
    // With 3 root points and 4 tip points no surface is drawn and the result asks for the surface
    // box to be unticked.
    EXPECT_TRUE(d.decocherSurface);
    EXPECT_TRUE(DeCouleur(d, Surface).empty());
    // The wire alone leaves the surface box alone.
    o.surface = false, o.fil = true;
    EXPECT_FALSE(ConstruireDessinProfilsCPX(c, o).decocherSurface);

    // Nothing shown: only the reference marks, the joining line dotted.
    o = OptionsDessinCPX{};
    o.afficherProfil[0] = o.afficherProfil[1] = o.afficherPoints[0] = o.afficherPoints[1] = false;
    d = ConstruireDessinProfilsCPX(c, o);
    // Only reference traces remain; the fifth is the dotted line from the root's second mark at x
    // 200 up to the tip's mark at y 6000.
    ASSERT_EQ(d.traces.size(), 5u);
    for (const TraceCPX& t : d.traces) EXPECT_EQ(t.couleur, Reperes);
    EXPECT_EQ(d.traces[4].style, StyleTraitPointille);
    EXPECT_EQ(d.traces[4].x1, 200);
    EXPECT_EQ(d.traces[4].y2, 6000);
    EXPECT_EQ(d.traces[0].style, StyleTraitPlein);
}

TEST_F(DessinProfils, CoordonneeHorsLimitesArreteLeDessin) {
    Profils(3, 3);
    // Each bad value replaces point 2's y in turn: infinity, NaN and 4.5e10, a finite value too
    // large for the drawing to take.
    for (double mauvais : {std::numeric_limits<double>::infinity(), std::nan(""), 15.0 * 3e9}) {
        EcranE[2].Y = mauvais;
        const DessinCPX d = ConstruireDessinProfilsCPX(c, o);
        EXPECT_TRUE(d.erreur);
        // The tip was drawn before the root's bad point; nothing after it.
        EXPECT_FALSE(DeCouleur(d, Saumon).empty());
        EXPECT_TRUE(DeCouleur(d, Reperes).empty());
    }
}

}  // namespace
