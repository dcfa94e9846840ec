#include "design2d/placement.h"

#include <gtest/gtest.h>

#include <vector>

#include "aide_sequences.h"
#include "design2d/apercu.h"

namespace korvane {
namespace {

using test::Premiers;
using test::Projet;
using test::Selections;
using test::Seq;

TEST(SurvolApercu, BoitesInclusivesEtToleranceSurLesAxesPlats) {
    const Tableau<TypeSequence, 1> apercu = Projet({
        Seq({{10, 10}, {50, 40}}),   // sloping: its box only
        Seq({{30, 20}, {80, 60}}),   // overlaps the first
        Seq({{100, 10}, {140, 10}}), // horizontal
        Seq({{160, 10}}),            // one point
    });
    struct Cas {
        float x, y;
        int32_t nombre, dernier;
    };
    const std::vector<Cas> cas = {
        {20, 15, 1, 1},  {40, 30, 2, 2},    // the common part: both counted, the higher one
        {50, 40, 2, 2},  {50.5f, 40, 1, 2}, // bounds inclusive
        {9, 15, 0, 0},                      // no tolerance across a sloping box
        {120, 13, 1, 3}, {120, 13.5f, 0, 0}, {99, 10, 0, 0},  // 3 pixels only across the flat axis
        {163, 7, 1, 4},  {163.5f, 10, 0, 0},
    };
    for (const Cas& c : cas) {
        const SurvolApercu s = TesterSurvolApercu(apercu, 4, c.x, c.y);
        EXPECT_EQ(s.Nombre, c.nombre) << c.x << "," << c.y;
        EXPECT_EQ(s.Dernier, c.dernier) << c.x << "," << c.y;
    }
}

TEST(CopieGlissee, EchelleDuProjetAutourDeLOrigine) {
    TypeSequence source = Seq({{1, 2}, {3, 5}}, true);
    const TypeSequence c = CopieGlissee(source, 2.0f);
    EXPECT_EQ(c.Selection, 0);
    EXPECT_EQ(c.Points[1].X, 2);
    EXPECT_EQ(c.Points[2].Y, 10);
    EXPECT_EQ(c.Xmax, 6);
    EXPECT_EQ(source.Points[2].Y, 5);
}

class Placement : public ::testing::Test {
protected:
    ParametresPlacement p{400, 20, 5, 10, 8};  // CourseX 400: a one-point gap of 20
};

TEST_F(Placement, DansUnProjetVideLeCoinDeLaBoiteVaAuCoinInterieurDuBloc) {
    Tableau<TypeSequence, 1> projet;
    int32_t n = 0;
    PlacerCopieDansProjet(projet, n, Seq({{-7, 3}, {13, 9}}), 0, p);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(projet[1].Xmin, 30);  // MargeOrigineBloc + MargesInterieuresBlocX
    EXPECT_EQ(projet[1].Ymin, 13);  // MargeFilPlateau + MargesInterieuresBlocY
    EXPECT_EQ(projet[1].Xmax, 50);
}

TEST_F(Placement, AjoutApresLaDerniereSequence) {
    Tableau<TypeSequence, 1> projet = Projet({Seq({{0, 0}, {100, 7}})});
    int32_t n = 1;
    // 20 mm wide: starts 2 mm after X = 100, its first point level with Y = 7.
    PlacerCopieDansProjet(projet, n, Seq({{50, 50}, {70, 60}}), 0, p);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(projet[2].Points[1].X, 102);
    EXPECT_EQ(projet[2].Points[1].Y, 7);
    EXPECT_EQ(projet[2].Points[2].Y, 17);
    // A one-point sequence gets the further gap CourseX / 20.
    PlacerCopieDansProjet(projet, n, Seq({{5, 5}}), 0, p);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(projet[3].Points[1].X, 122 + 20);
    EXPECT_EQ(projet[3].Points[1].Y, 17);
}

TEST_F(Placement, UneCopieApresChaqueSequenceSelectionnee) {
    // Selected: 1 and 3. The copy (10 wide) goes after each; the followers of the
    // first copy move together along X so that the first of them starts a tenth
    // of its own width after the copy.
    Tableau<TypeSequence, 1> projet = Projet({
        Seq({{0, 0}, {40, 0}}, true),
        Seq({{50, 5}, {70, 9}}),
        Seq({{300, 1}, {330, 2}}, true),
    });
    int32_t n = 3;
    PlacerCopieDansProjet(projet, n, Seq({{0, 0}, {10, 3}}), 2, p);
    ASSERT_EQ(n, 5);
    EXPECT_EQ(Selections(projet, n), (std::vector<int>{1, 0, 0, 1, 0}));
    // Copy 1 after sequence 1: from 41 to 51, starting at Y 0.
    EXPECT_EQ(Premiers(projet, 1)[0], 0);
    EXPECT_EQ(projet[2].Xmin, 41);
    EXPECT_EQ(projet[2].Xmax, 51);
    // Followers moved by 51 + 2 - 50 = 3 along X, heights kept.
    EXPECT_EQ(projet[3].Xmin, 53);
    EXPECT_EQ(projet[3].Ymin, 5);
    EXPECT_EQ(projet[4].Xmin, 303);
    EXPECT_EQ(projet[4].Ymin, 1);
    // Copy 2 after the moved sequence 3 (now 4), which ends the list: nothing else moves.
    EXPECT_EQ(projet[5].Xmin, 333 + 1);
    EXPECT_EQ(projet[5].Points[1].Y, 2);
}

TEST(DeplacementSource, UnDepotSansMouvementRendLesMemesCoordonnees) {
    Tableau<TypeSequence, 1> source = Projet({Seq({{0.3, 1.7}, {12.9, -4.4}}), Seq({{40, 8}})});
    AjustementApercu2D a;
    ASSERT_TRUE(AjusterApercu2D(source, 2, 265, 200, 8, a));
    TypeSequence s = source[1];
    DeplacerSequenceSource(s, a.SequencesApercu2D[1], 0, 0, 265, 200, a.CentreApercu2DX, a.CentreApercu2DY, a.EchelleApercu2D);
    EXPECT_NEAR(s.Points[1].X, 0.3, 1e-5);
    EXPECT_NEAR(s.Points[2].Y, -4.4, 1e-5);
    // Moved by 10 pixels right: by 10 / scale mm.
    DeplacerSequenceSource(s, a.SequencesApercu2D[1], 10, 0, 265, 200, a.CentreApercu2DX, a.CentreApercu2DY, a.EchelleApercu2D);
    EXPECT_NEAR(s.Points[1].X, 0.3 + 10 / a.EchelleApercu2D, 1e-5);
    EXPECT_NEAR(s.Xmin, 0.3 + 10 / a.EchelleApercu2D, 1e-5);
}

TEST(DeselectionnerTout, NEffaceQueLeBitDeSelection) {
    Tableau<TypeSequence, 1> projet = Projet({Seq({{0, 0}}), Seq({{1, 1}}), Seq({{2, 2}})});
    projet[1].Selection = 3;
    projet[2].Selection = 2;
    projet[3].Selection = 1;
    int32_t nbSel = 2;
    DeselectionnerTout(projet, 3, nbSel);
    EXPECT_EQ(nbSel, 0);
    EXPECT_EQ(projet[1].Selection, 2);
    EXPECT_EQ(projet[2].Selection, 2);
    EXPECT_EQ(projet[3].Selection, 0);
}

}  // namespace
}  // namespace korvane
