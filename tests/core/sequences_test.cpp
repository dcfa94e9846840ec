/*
 * Tests the sequence helpers: reversing a sequence's points, its bounding box, reversing runs of
 * selected sequences, hit-testing a point, and the angle conversions. The Projet2D fixture resets
 * global geometry state before and after each test, because the list functions read the globals
 * NbSequencesTransf and SequencesTransf, which are 1-based. Remplir labels each sequence with a
 * letter stored as its first X, and Ordre reads those letters back, so an order can be compared as
 * a string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/etat.h"
#include "core/sequences.h"
#include "geometrie_aides.h"

namespace korvane {
namespace {

using test::Sequence;

TEST(InverserSequence, ChaquePointVoyageAvecTousSesChamps) {
    TypeSequence s = Sequence({{1, 2}, {3, 4}, {5, 6}});
    // The middle point gets unusual flag, speed and Z values, so the checks show that whole
    // records swap places, not just X and Y.
    s.Points[1].Drapeaux = PointCorde;
    s.Points[1].Vitesse = 7;
    s.Points[1].Z = 9;
    s.Xmin = 42;
    const TypeSequence avant = s;
    InverserSequence(s);
    EXPECT_EQ(s.Points[1], avant.Points[3]);
    EXPECT_EQ(s.Points[2], avant.Points[2]);
    EXPECT_EQ(s.Points[3], avant.Points[1]);
    EXPECT_EQ(s.NombrePoints, 3);
    EXPECT_EQ(s.Xmin, 42);  // the box is not touched

    // A one-point sequence must come back equal to itself.
    TypeSequence un = Sequence({{1, 2}});
    InverserSequence(un);
    EXPECT_EQ(un, Sequence({{1, 2}}));
}

TEST(CalculerEncombrementSequence, BoiteArrondieAuxFlottants32Bits) {
    TypeSequence s = Sequence({{0.1, 5}, {-3, 2.5}, {4, -1}});
    CalculerEncombrementSequence(s);
    EXPECT_EQ(s.Xmin, -3.0f);
    EXPECT_EQ(s.Xmax, 4.0f);
    EXPECT_EQ(s.Ymin, -1.0f);
    EXPECT_EQ(s.Ymax, 5.0f);
    EXPECT_EQ(s.Largeur, 7.0f);
    EXPECT_EQ(s.Hauteur, 6.0f);

    TypeSequence un = Sequence({{0.1, 0.2}});
    CalculerEncombrementSequence(un);
    // The box holds 32-bit values, so 0.1 is expected as 0.1f. A single point gives zero width and
    // height.
    EXPECT_EQ(un.Xmin, 0.1f);
    EXPECT_EQ(un.Xmax, 0.1f);
    EXPECT_EQ(un.Ymin, 0.2f);
    EXPECT_EQ(un.Largeur, 0.0f);
    EXPECT_EQ(un.Hauteur, 0.0f);
}

class Projet2D : public ::testing::Test {
protected:
    void SetUp() override { ReinitialiserEtatGeometrie(); }
    void TearDown() override { ReinitialiserEtatGeometrie(); }

    // Sequences named 'A', 'B', ... by their first X; selection from the pattern.
    void Remplir(const std::string& selection) {
        // The list is sized to the pattern length, so an empty pattern leaves zero sequences.
        NbSequencesTransf = static_cast<int32_t>(selection.size());
        SequencesTransf.ReDim(NbSequencesTransf);
        for (int i = 1; i <= NbSequencesTransf; ++i) {
            // The first X is the letter code 'A'+i-1, which Ordre turns back into a character. The
            // second point does not affect the ordering.
            SequencesTransf[i] = Sequence({{double('A' + i - 1), 0}, {0, 0}});
            SequencesTransf[i].Selection = selection[static_cast<std::size_t>(i - 1)] == '1' ? 1 : 0;
        }
    }
    static std::string Ordre() {
        std::string s;
        for (int i = 1; i <= NbSequencesTransf; ++i) s += char(SequencesTransf[i].Points[1].X);
        return s;
    }
};

TEST_F(Projet2D, InverserLesSuitesSelectionnees) {
    struct Cas {
        std::string selection, attendu;
    } cas[] = {
        {"10111011", "ABEDCFHG"},  // the last run is closed at the end of the list
        {"00000", "ABCDE"},
        {"11111", "EDCBA"},
        {"1", "A"},
        {"", ""},
    };
    // Each run of consecutive selected sequences is reversed in place and unselected ones stay
    // put. For "10111011": A alone stays, B is unselected, CDE becomes EDC, F stays, and GH
    // becomes HG, giving ABEDCFHG.
    for (const auto& c : cas) {
        Remplir(c.selection);
        InverserOrdreSequencesSelectionnees();
        EXPECT_EQ(Ordre(), c.attendu) << c.selection;
        // The upper bound must still equal the count, so reordering neither grows nor shrinks the
        // list.
        EXPECT_EQ(SequencesTransf.UBound(), NbSequencesTransf);
        for (int i = 1; i <= NbSequencesTransf; ++i)  // selection travels with the sequence
            EXPECT_EQ(SequencesTransf[i].Selection,
                      c.selection[static_cast<std::size_t>(i - 1)] == '1' ? 1 : 0);
    }
}

TEST_F(Projet2D, TrouverSequenceSousPoint) {
    NbSequencesTransf = 3;
    SequencesTransf.ReDim(3);
    SequencesTransf[1] = Sequence({{10, 0}, {10, 20}});     // vertical: band 8 wide
    SequencesTransf[2] = Sequence({{0, 0}, {0.5f, 5}});      // 0.5 wide, no margin
    SequencesTransf[3] = Sequence({{-1, -1}, {11, 21}});     // overlaps 1 and 2
    for (int i = 1; i <= 3; ++i) CalculerEncombrementSequence(SequencesTransf[i]);

    struct Cas {
        float x, y;
        int32_t attendu;
    } cas[] = {
        {14, 10, 1}, {6, 10, 1}, {14.01f, 10, 0}, {10, 20.01f, 3},  // no Y margin on 1
        {0.25f, 1, 2}, {0.51f, 1, 3}, {-0.01f, 1, 3}, {-2, 1, 0},
        {10, 10, 1},  // 1 and 3 overlap: the lower index wins
    };
    // The cases expect the zero-width box of sequence 1 to be hit from X 6 to 14, while the
    // 0.5-wide box of sequence 2 gets no widening. Neither box is widened in Y: (10, 20.01) misses
    // sequence 1 and falls to the larger box 3.
    for (const auto& c : cas) EXPECT_EQ(TrouverSequenceSousPoint(c.x, c.y), c.attendu) << c.x << "," << c.y;

    // With an empty list nothing can match, and 0 is expected.
    NbSequencesTransf = 0;
    EXPECT_EQ(TrouverSequenceSousPoint(10, 10), 0);
}

TEST(AngleVecteur, AxesDiagonalesEtVecteurNul) {
    const float pi = static_cast<float>(Pi);
    struct Cas {
        float x2, y2, attendu;
    } cas[] = {
        {1, 0, 0},
        {0, 1, static_cast<float>(Pi / 2)},
        {-1, 0, pi},
        {0, -1, static_cast<float>(-Pi / 2 + DeuxPi)},
        {1, -1, static_cast<float>(-Pi / 4 + DeuxPi)},
        {-1, -1, static_cast<float>(5 * Pi / 4)},
        {0, 0, static_cast<float>(Pi / 2)},
    };
    // Expected angles lie in [0, 2π). Directions below the X axis get 2π added, so (0,-1) gives
    // 3π/2. The zero vector is expected to give π/2, the same as straight up.
    for (const auto& c : cas)
        EXPECT_FLOAT_EQ(AngleVecteur(0, 0, c.x2, c.y2), c.attendu) << c.x2 << "," << c.y2;
    // On the axes the result is exact.
    EXPECT_EQ(AngleVecteur(0, 0, 0, 1), static_cast<float>(Pi / 2));
    EXPECT_EQ(AngleVecteur(0, 0, 0, 0), static_cast<float>(Pi / 2));
    EXPECT_EQ(AngleVecteur(0, 0, -1, 0), pi);
    EXPECT_EQ(AngleVecteur(2, 3, 5, 3), 0.0f);
}

TEST(AngleVecteur, UnAngleNegatifMinusculeDonneZeroEtNonDeuxPi) {
    // atan(-1e-9) + 2π rounds to the 32-bit value of 2π.
    const float a = AngleVecteur(0, 0, 1000, -1e-6f);
    EXPECT_EQ(a, 0.0f);
    // About -1e-3 radians stays distinct from 2π in float, so it is expected just below 2π rather
    // than folded to 0.
    EXPECT_LT(AngleVecteur(0, 0, 1, -1e-3f), static_cast<float>(DeuxPi));
}

TEST(RadianEnDegre, PiDonne180) {
    EXPECT_EQ(RadianEnDegre(Pi), 180.0);
    EXPECT_EQ(RadianEnDegre(0), 0.0);
}

}  // namespace
}  // namespace korvane
