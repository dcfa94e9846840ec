#include "design2d/etirement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "aide_sequences.h"

namespace korvane {
namespace {

using test::Projet;
using test::Seq;

TEST(Poignees, ColonnesPuisRangees) {
    const BoiteSelection b{0, 100, 0, 50};
    struct Cas {
        float x, y;
        std::string poignee;
    };
    const std::vector<Cas> cas = {
        {0, 0, "BG"},   {0, 25, "MG"},   {0, 50, "HG"},   {50, 0, "BM"},    {50, 50, "HM"},
        {50, 25, "00"},  // the middle column has no middle handle
        {100, 0, "BD"}, {100, 25, "MD"}, {100, 50, "HD"}, {1, -1, "BG"},    {1.5f, 0, "00"},
        {100, 26.5f, "00"},
    };
    for (const Cas& c : cas) EXPECT_EQ(PoigneeSousPointeur(c.x, c.y, b, 1), c.poignee) << c.x << "," << c.y;
    // A small selection: the zones overlap; the first column and the first row win.
    EXPECT_EQ(PoigneeSousPointeur(1, 1, {0, 2, 0, 2}, 1), "BG");
    EXPECT_EQ(PoigneeSousPointeur(1, 1.5f, {0, 2, 0, 2}, 1), "MG");  // the middle row before the top one
    EXPECT_EQ(PointeurPourPoignee("HD"), PointeurEtirement::NordEstSudOuest);
    EXPECT_EQ(PointeurPourPoignee("BD"), PointeurEtirement::NordOuestSudEst);
    EXPECT_EQ(PointeurPourPoignee("00"), PointeurEtirement::Aucun);
}

struct Glisser {
    std::string poignee;
    float appuiX, appuiY;
    bool ctrl, shift, alt;
    float x, y;
};

// Factors after one drag-over from accumulators at 1, on the box 0..100 x 0..50.
void Verifier(const Glisser& g, float fx, float fy, float cx, float cy) {
    const BoiteSelection b{0, 100, 0, 50};
    Etirement2D e;
    ASSERT_TRUE(CommencerEtirement(e, g.poignee, g.appuiX, g.appuiY));
    float ex = 1, ey = 1;
    EtirementVersPointeur(e, g.ctrl, g.shift, g.alt, g.x, g.y, b, ex, ey);
    EXPECT_EQ(e.FacteurEtirementX, fx) << g.poignee << " " << g.x << "," << g.y;
    EXPECT_EQ(e.FacteurEtirementY, fy) << g.poignee << " " << g.x << "," << g.y;
    EXPECT_EQ(ex, fx);
    EXPECT_EQ(ey, fy);
    EXPECT_EQ(e.CentreEtirementX, cx) << g.poignee;
    EXPECT_EQ(e.CentreEtirementY, cy) << g.poignee;
}

TEST(Etirement, FacteursParPoigneeEtTouches) {
    // The right side dragged one width to the right: twice as wide about the left side.
    Verifier({"MD", 100, 25, false, false, false, 200, 25}, 2, 1, 0, 0);
    // With Ctrl, half a width is enough: about the middle.
    Verifier({"MD", 100, 25, true, false, false, 150, 25}, 2, 1, 50, 0);
    // Shift changes nothing on a side.
    Verifier({"HM", 50, 50, false, true, false, 80, 75}, 1, 1.5f, 0, 0);
    // A corner: each axis its own ratio; with Shift the axis of the longer travel.
    Verifier({"HD", 100, 50, false, false, false, 150, 60}, 1.5f, 1.2f, 0, 0);
    Verifier({"HD", 100, 50, false, true, false, 150, 60}, 1.5f, 1.5f, 0, 0);
    Verifier({"HD", 100, 50, false, true, false, 110, 100}, 2, 2, 0, 0);
    Verifier({"BG", 0, 0, false, false, false, -100, 25}, 2, 0.5f, 100, 50);
    // Alt mirrors about the fixed point whatever the pointer.
    Verifier({"BG", 0, 0, false, false, true, 7, 3}, -1, -1, 100, 50);
    Verifier({"MD", 100, 25, false, false, true, 7, 3}, -1, 1, 0, 0);
    Verifier({"HM", 50, 50, true, false, true, 7, 3}, 1, -1, 0, 25);
}

TEST(Etirement, LesAccumulateursReprennentLeFacteurPrecedent) {
    const BoiteSelection b{0, 100, 0, 50};
    Etirement2D e;
    ASSERT_TRUE(CommencerEtirement(e, "MD", 100, 25));
    float ex = 1.5f, ey = 1;  // a typed stretch of 150 % before
    EtirementVersPointeur(e, false, false, false, 200, 25, b, ex, ey);
    EXPECT_EQ(ex, 3);
    EtirementVersPointeur(e, false, false, false, 300, 25, b, ex, ey);
    EXPECT_EQ(ex, 4.5f);
    EXPECT_FALSE(CommencerEtirement(e, "00", 0, 0));
}

TEST(Etirement, UnDenominateurOuUnFacteurNulGardeLeFacteurPrecedent) {
    // A selection without width: the press on its side is on the fixed point.
    const BoiteSelection b{10, 10, 0, 50};
    Etirement2D e;
    ASSERT_TRUE(CommencerEtirement(e, "MD", 10, 25));
    float ex = 1, ey = 1;
    EtirementVersPointeur(e, false, false, false, 30, 25, b, ex, ey);
    EXPECT_EQ(e.FacteurEtirementX, 1);
    // A pointer on the fixed point gives a zero factor: the previous one stays.
    const BoiteSelection large{0, 100, 0, 50};
    ASSERT_TRUE(CommencerEtirement(e, "MD", 100, 25));
    EtirementVersPointeur(e, false, false, false, 200, 25, large, ex, ey);
    EtirementVersPointeur(e, false, false, false, 0, 25, large, ex, ey);
    EXPECT_EQ(e.FacteurEtirementX, 2);
    EXPECT_EQ(ex, 2);
    EtirementVersPointeur(e, false, false, false, 50, 25, large, ex, ey);
    EXPECT_EQ(ex, 0.5f);
    EXPECT_TRUE(std::isfinite(ex) && std::isfinite(ey));
}

TEST(Etirement, LeDepotReprendCtrlTelQuIlEstAlors) {
    const BoiteSelection b{0, 100, 0, 50};
    Tableau<TypeSequence, 1> t = Projet({Seq({{0, 0}, {100, 50}}, true), Seq({{200, 0}})});
    Etirement2D e;
    ASSERT_TRUE(CommencerEtirement(e, "MD", 100, 25));
    float ex = 1, ey = 1;
    EtirementVersPointeur(e, true, false, false, 150, 25, b, ex, ey);  // preview about the middle
    AppliquerEtirement(e, false, b, t, 2);                               // Ctrl released before the drop
    EXPECT_EQ(t[1].Points[2].X, 200);
    EXPECT_EQ(t[1].Points[1].X, 0);
    EXPECT_EQ(t[1].Xmax, 200);
    EXPECT_EQ(t[2].Points[1].X, 200);  // not selected
}

}  // namespace
}  // namespace korvane
