/*
 * Checks how the 2D project is scaled and centred in the cutting block, how the project box is
 * measured, and how typed block sizes are corrected and shown. Each test starts and ends from a
 * reset 2D state, on a 1000 x 500 machine with a 200 x 100 block. It fills the sequence list with
 * DefinirProjet and calls CentrerSelectionDansBloc with three boxes: scale, horizontal, vertical.
 * It then reads back the box of all sequences, the project scale and the dialogues recorded.
 */
#include <gtest/gtest.h>

#include "design2d/aides_2d.h"
#include "design2d/bloc_projet.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

namespace korvane {
namespace {

using test::DefinirProjet;
using test::Seq;

class AjustementBloc : public ::testing::Test {
protected:
    void SetUp() override {
        test::ReinitialiserEtat2D();
        MachineCourante.CourseX = 1000;
        MachineCourante.CourseY = 500;
        BlocX = 200;
        BlocY = 100;
    }
    void TearDown() override { test::ReinitialiserEtat2D(); }

    Encombrement2D Boite() const { return CalculerEncombrement(SequencesTransf, NbSequencesTransf, 0, 0); }

    DialoguesDeTest dialogues;
};

TEST_F(AjustementBloc, MiseALEchelleDuBlocMoinsSesMarges) {
    // Together the two sequences span X 10..110 and Y 0..20, so they are 100 wide and 20 high.
    DefinirProjet({Seq({{10, 0}, {60, 5}}), Seq({{60, 5}, {110, 20}})});
    EchelleProjet2D = 1;
    EXPECT_EQ(CentrerSelectionDansBloc({true, false, false}), ResultatCentrage::Fait);
    // a = 190, b = 90: k = min(1.9, 4.5); the lower-left corner stays.
    EXPECT_EQ(Boite(), (Encombrement2D{10, 200, 0, 38}));
    // The factor found, 1.9, becomes the project scale.
    EXPECT_EQ(EchelleProjet2D, 1.9f);
    EXPECT_EQ(SequencesTransf[2].Xmax, 200);  // each sequence's box follows
    EXPECT_TRUE(dialogues->boites.empty());
}

TEST_F(AjustementBloc, CentrageHorizontalSurLeMilieuDuBloc) {
    // The expected centre is 110: half of the 200 block plus this 10 origin margin. With the scale
    // box unticked, the width stays 100.
    MachineCourante.MargeOrigineBloc = 10;
    DefinirProjet({Seq({{10, 0}, {110, 20}})});
    CentrerSelectionDansBloc({true, true, false});
    const Encombrement2D b = Boite();
    EXPECT_FLOAT_EQ((b.Xmin + b.Xmax) / 2, 110);
    // Vertical centring is not ticked, so the bottom stays where it was.
    EXPECT_FLOAT_EQ(b.Ymin, 0);
}

TEST_F(AjustementBloc, CentrageVerticalSeul) {
    DefinirProjet({Seq({{10, 0}, {110, 20}})});
    EchelleProjet2D = 2;
    CentrerSelectionDansBloc({false, false, true});
    const Encombrement2D b = Boite();
    // 50 is half of the 100 block height.
    EXPECT_FLOAT_EQ((b.Ymin + b.Ymax) / 2, 50);
    EXPECT_FLOAT_EQ(b.Xmax - b.Xmin, 100);  // unscaled
    EXPECT_EQ(EchelleProjet2D, 1);          // the scale box unticked: back to 1
}

TEST_F(AjustementBloc, UneDimensionNulleEstRefuseeSansRienChanger) {
    // Three degenerate shapes: one with no height, one with no width, and a single point.
    for (auto points : {std::initializer_list<std::pair<double, double>>{{10, 5}, {110, 5}},
                        std::initializer_list<std::pair<double, double>>{{10, 5}, {10, 80}},
                        std::initializer_list<std::pair<double, double>>{{10, 5}}}) {
        DefinirProjet({Seq(points)});
        // A snapshot taken before the call, to show that the refused call leaves the points and
        // the box untouched.
        const TypeSequence avant = SequencesTransf[1];
        EchelleProjet2D = 1.5f;
        dialogues->Effacer();
        EXPECT_EQ(CentrerSelectionDansBloc({true, true, true}), ResultatCentrage::DimensionNulle);
        EXPECT_EQ(SequencesTransf[1], avant);  // neither scaled nor centred
        EXPECT_EQ(EchelleProjet2D, 1.5f);
        ASSERT_EQ(dialogues->boites.size(), 1u);
        EXPECT_EQ(dialogues->boites[0].prompt, MessagesEtTitres[1][16]);
        EXPECT_EQ(dialogues->boites[0].titre, MessagesEtTitres[2][16]);
        EXPECT_EQ(dialogues->boites[0].boutons, vbInformation);
    }
}

TEST_F(AjustementBloc, UnBlocPasPlusGrandQueSesMargesLaissePasserLeCentrage) {
    // 10 mm wide with 5 mm margins: no room left, the project keeps its size
    // and its orientation, and is still centred.
    for (float blocX : {10.0f, 4.0f}) {
        // With 5 mm margins on each side, the room left is 0 or -6 mm. No scale is applied, and
        // the point-order check below rules out a flip by a negative factor.
        BlocX = blocX;
        DefinirProjet({Seq({{10, 0}, {110, 20}})});
        EchelleProjet2D = 1.25f;
        EXPECT_EQ(CentrerSelectionDansBloc({true, true, true}), ResultatCentrage::Fait);
        const Encombrement2D b = Boite();
        EXPECT_FLOAT_EQ(b.Xmax - b.Xmin, 100);
        EXPECT_FLOAT_EQ(b.Ymax - b.Ymin, 20);
        EXPECT_LT(SequencesTransf[1].Points[1].X, SequencesTransf[1].Points[2].X);
        EXPECT_FLOAT_EQ((b.Xmin + b.Xmax) / 2, blocX / 2);
        EXPECT_FLOAT_EQ((b.Ymin + b.Ymax) / 2, 50);
        EXPECT_EQ(EchelleProjet2D, 1.25f);
    }
}

TEST_F(AjustementBloc, UnProjetVideResteVide) {
    // The scale is 2 with the scale box ticked. With no sequences it stays 2, and the call still
    // counts as done.
    EchelleProjet2D = 2;
    EXPECT_EQ(CentrerSelectionDansBloc({true, true, true}), ResultatCentrage::Fait);
    EXPECT_EQ(NbSequencesTransf, 0);
    EXPECT_EQ(EchelleProjet2D, 2);
}

TEST_F(AjustementBloc, EncombrementDuProjet) {
    // Without any sequence, the project box falls back to the machine travel, 0..1000 by 0..500.
    CalculerEncombrementProjet();
    EXPECT_EQ((Encombrement2D{XminProjet, XmaxProjet, YminProjet, YmaxProjet}), (Encombrement2D{0, 1000, 0, 500}));
    // The single-point second sequence still counts: it gives the largest X and the smallest Y.
    DefinirProjet({Seq({{-50, 3}, {20, 9}}), Seq({{1030, -4}})});
    CalculerEncombrementProjet();
    EXPECT_EQ((Encombrement2D{XminProjet, XmaxProjet, YminProjet, YmaxProjet}), (Encombrement2D{-50, 1030, -4, 9}));
}

TEST(DimensionsBloc, ValeursRameneesEtAffichees) {
    struct Cas {
        float x, y;
        float attenduX, attenduY;
        const char* texteX;
        const char* texteY;
    };
    // With margins of 5 on each side, a size of 0, or one that reaches 10000 with both margins,
    // becomes 9999. 9999.5 is cut to 9999. Negative and fractional sizes pass, and only their text
    // is rounded: 350.6 is shown as 351.
    const Cas cas[] = {
        {0, 0, 9999, 9999, "9999", "9999"},
        {9990, 100, 9999, 100, "9999", "100"},  // 5 + 9990 + 5 = 10000
        {9989, 100, 9989, 100, "9989", "100"},
        {300, 9999.5f, 300, 9999, "300", "9999"},
        {300, 9999, 300, 9999, "300", "9999"},
        {-5, -2, -5, -2, "-5", "-2"},
        {350.6f, 120.4f, 350.6f, 120.4f, "351", "120"},
    };
    for (const Cas& c : cas) {
        float x = c.x, y = c.y;
        CorrigerDimensionsBloc(x, y, 5, 5);
        EXPECT_EQ(x, c.attenduX) << c.x;
        EXPECT_EQ(y, c.attenduY) << c.y;
        EXPECT_EQ(TexteDimensionBloc(x), c.texteX);
        EXPECT_EQ(TexteDimensionBloc(y), c.texteY);
    }
}

}  // namespace
}  // namespace korvane
