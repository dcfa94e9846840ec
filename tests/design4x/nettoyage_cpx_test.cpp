// The clean-up and the smoothing of the two profiles, without the window.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../core/geometrie_aides.h"
#include "core/etat.h"
#include "core/simplification.h"
#include "design4x/nettoyage_cpx.h"
#include "platform/toolslib/toolslib.h"

using namespace korvane;

namespace {

using test::Pt;
// A side from its points.
Tableau<TypePoint, 1> Cote(const std::vector<TypePoint>& pts) { return test::Points(pts); }

// n points on a circle of radius 50 (the last on the first when ferme).
Tableau<TypePoint, 1> Cercle(int n, bool ferme) {
    Tableau<TypePoint, 1> t;
    const int pas = ferme ? n - 1 : n;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.14159265358979 * (i % pas) / pas * (ferme ? 1.0 : 0.8);
        t.push_back(Pt(50 * std::cos(a), 50 * std::sin(a)));
    }
    return t;
}

TypePointImport P32(double x, double y) {
    TypePointImport p;
    p.X = static_cast<float>(x);
    p.Y = static_cast<float>(y);
    return p;
}
TypePointImport P32(const TypePoint& p) { return P32(p.X, p.Y); }

// The points a segment with these control points receives: the library's
// curve without its outer entries, thinned, without its two ends.
std::vector<TypePointImport> PointsAjoutes(TypePointImport q0, TypePointImport q1, TypePointImport q2,
                                           TypePointImport q3) {
    std::vector<TypePointImport> v{q0, q1, q2, q3};
    if (LissageSequence(v) < 5) return {};  // a straight curve: nothing between Q1 and Q2
    Tableau<TypePointImport, 0> run(static_cast<int>(v.size()) - 3);
    std::copy(v.begin() + 1, v.end() - 1, run.begin());
    const int c = SimplifierPoints(run);
    return std::vector<TypePointImport>(run.begin() + 1, run.begin() + (c - 1));
}

// Points a..b of t, as the added points were compared.
std::vector<TypePointImport> Entre(const Tableau<TypePoint, 1>& t, int a, int b) {
    std::vector<TypePointImport> v;
    for (int i = a; i <= b; ++i) v.push_back(P32(t[i]));
    return v;
}

class NettoyageCPX : public ::testing::Test {
protected:
    void SetUp() override { DistNettoyage = 0.020f; }
};

}  // namespace

TEST_F(NettoyageCPX, ChaqueCoteGardeLesPointsNecessairesAvecLeurEnregistrement) {
    // Points 2, 3 and 5 lie on the straight lines around them; point 4 is a
    // corner. Every point carries its own marks.
    Tableau<TypePoint, 1> t = Cote({Pt(0, 0, PointSynchro), Pt(10, 0, PointArret), Pt(20, 0, SelectionOutils),
                                    Pt(30.1, 0, PointCorde | PointArret), Pt(30.1, 10, 0), Pt(30.1, 20, PointSynchro)});
    for (int i = 1; i <= 6; ++i) {
        t[i].Z = 7;
        t[i].Vitesse = static_cast<float>(i);
    }
    PointsBruts.ReDim(3);
    ASSERT_EQ(NettoyerCoteTotal(t, 6), 3);
    ASSERT_EQ(t.UBound(), 3);
    // The corner keeps its marks and its record under its new number; the
    // marks of the dropped points do not stay at their former numbers.
    const int16_t attendus[] = {PointSynchro, PointCorde | PointArret, PointSynchro};
    const float vitesses[] = {1, 4, 6};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(t[i].Drapeaux, attendus[i - 1]) << i;
        EXPECT_EQ(t[i].Vitesse, vitesses[i - 1]) << i;
        EXPECT_EQ(t[i].Z, 7);
    }
    EXPECT_EQ(t[2].X, static_cast<double>(30.1f));  // single precision
    EXPECT_TRUE(PointsBruts.empty());
}

TEST_F(NettoyageCPX, PetitCoteGardeSesPointsArrondis) {
    Tableau<TypePoint, 1> t = Cote({Pt(0.1, 0.3, PointSynchro), Pt(1.1, 0.3), Pt(2.1, 0.3, PointSynchro)});
    EXPECT_EQ(NettoyerCoteTotal(t, 3), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(t[i].X, static_cast<double>(static_cast<float>(i - 0.9)));
        EXPECT_EQ(t[i].Y, static_cast<double>(0.3f));
    }
    EXPECT_EQ(t[1].Drapeaux, PointSynchro);
    EXPECT_EQ(t[2].Drapeaux, 0);
}

TEST_F(NettoyageCPX, NettoyageTotalTraiteChaqueCoteSeul) {
    TypeConception4X c;
    c.PointsE = Cote({Pt(0, 0), Pt(1, 0), Pt(2, 0), Pt(3, 0), Pt(4, 0)});
    c.PointsS = Cote({Pt(0, 0), Pt(1, 0), Pt(2, 1), Pt(3, 0), Pt(4, 0)});
    c.NombrePointsE = c.NombrePointsS = 5;
    NettoyageTotal(c);
    EXPECT_EQ(c.NombrePointsE, 2);
    EXPECT_EQ(c.PointsE.UBound(), 2);
    EXPECT_EQ(c.NombrePointsS, 5);
}

TEST_F(NettoyageCPX, SegmentsConsecutifsLissesAvecLesVoisinsDAvant) {
    // Points 5, 6 and 7 of the root selected: segments 5-6 and 6-7.
    Tableau<TypePoint, 1> w = Cercle(12, false);
    for (int i = 5; i <= 7; ++i) w[i].Drapeaux = SelectionOutils | PointSynchro;
    w[6].Vitesse = 3;
    const std::vector<TypePointImport> premier = PointsAjoutes(P32(w[4]), P32(w[5]), P32(w[6]), P32(w[7]));
    const std::vector<TypePointImport> second = PointsAjoutes(P32(w[5]), P32(w[6]), P32(w[7]), P32(w[8]));
    const int m1 = static_cast<int>(premier.size()), m2 = static_cast<int>(second.size());
    ASSERT_GT(m1, 0);
    ASSERT_GT(m2, 0);

    const Tableau<TypePoint, 1> r = LisserCote(w, 12, 15);
    ASSERT_EQ(r.Count(), 12 + m1 + m2);
    // The former points keep their records exactly, under their new numbers.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(r[i], w[i]) << i;
    EXPECT_EQ(r[6 + m1], w[6]);
    for (int i = 7; i <= 12; ++i) EXPECT_EQ(r[i + m1 + m2], w[i]) << i;
    // The second segment, between root numbers 6 + m1 and 7 + m1, used the
    // former points 5 to 8.
    EXPECT_EQ(Entre(r, 6, 5 + m1), premier);
    EXPECT_EQ(Entre(r, 7 + m1, 6 + m1 + m2), second);
    // Added points: X, Y, the side's Z and nothing else.
    for (int i : {6, 7 + m1}) {
        TypePoint attendu = Pt(r[i].X, r[i].Y);
        attendu.Z = 15;
        EXPECT_EQ(r[i], attendu) << i;
    }
}

TEST_F(NettoyageCPX, PointsDeControleAuxExtremites) {
    // Which outer control points a segment gets, against the library called
    // directly with them.
    const Tableau<TypePoint, 1> ferme = Cercle(9, true);
    const Tableau<TypePoint, 1> ouvert = Cercle(9, false);
    const Tableau<TypePoint, 1> deux = Cote({Pt(0, 0), Pt(10, 5)});
    auto prolonge = [](const TypePoint& a, const TypePoint& b) { return P32(2 * b.X - a.X, 2 * b.Y - a.Y); };
    struct Cas {
        const char* nom;
        const Tableau<TypePoint, 1>* cote;
        int segment;
        TypePointImport q0, q3;
    };
    const Cas cas[] = {
        {"closed, first: across the seam", &ferme, 1, P32(ferme[8]), P32(ferme[3])},
        {"closed, last: across the seam", &ferme, 8, P32(ferme[7]), P32(ferme[2])},
        {"open, first", &ouvert, 1, prolonge(ouvert[2], ouvert[1]), P32(ouvert[3])},
        {"open, last", &ouvert, 8, P32(ouvert[7]), prolonge(ouvert[8], ouvert[9])},
        {"two points", &deux, 1, prolonge(deux[2], deux[1]), prolonge(deux[1], deux[2])},
    };
    for (const Cas& c : cas) {
        Tableau<TypePoint, 1> w = *c.cote;
        const int n = w.Count();
        w[c.segment].Drapeaux = w[c.segment + 1].Drapeaux = SelectionOutils;
        const std::vector<TypePointImport> attendus =
            PointsAjoutes(c.q0, P32(w[c.segment]), P32(w[c.segment + 1]), c.q3);
        const Tableau<TypePoint, 1> r = LisserCote(w, n, 0);
        const int m = static_cast<int>(attendus.size());
        ASSERT_EQ(r.Count(), n + m) << c.nom;
        EXPECT_EQ(Entre(r, c.segment + 1, c.segment + m), attendus) << c.nom;
    }
}

TEST_F(NettoyageCPX, LissageDeLaSeuleEmplanture) {
    TypeConception4X c;
    c.Ecartement = 300;
    c.PointsE = Cercle(9, true);
    c.PointsS = Cercle(9, true);
    c.NombrePointsE = c.NombrePointsS = 9;
    for (int i = 3; i <= 5; ++i) c.PointsE[i].Drapeaux = SelectionOutils;
    c.PointsS[4].Drapeaux = SelectionOutils;  // one point: no segment
    const Tableau<TypePoint, 1> tip = c.PointsS;
    LisserConception(c);
    EXPECT_GT(c.NombrePointsE, 9);
    EXPECT_EQ(c.PointsE.Count(), c.NombrePointsE);
    EXPECT_EQ(c.PointsE[4].Z, 150);
    EXPECT_EQ(c.PointsS, tip);
    EXPECT_EQ(c.NombrePointsS, 9);
}

TEST_F(NettoyageCPX, SegmentDroitNAjouteRien) {
    // A straight run thins down to its two ends.
    Tableau<TypePoint, 1> w = Cote({Pt(0, 0), Pt(10, 0), Pt(20, 0), Pt(30, 0)});
    for (int i = 1; i <= 4; ++i) w[i].Drapeaux = SelectionOutils;
    EXPECT_EQ(LisserCote(w, 4, 0), w);
}
