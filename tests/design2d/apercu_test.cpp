#include "design2d/apercu.h"

#include <gtest/gtest.h>

#include "aide_sequences.h"

#include <utility>
#include <vector>

#include "core/sequences.h"

namespace korvane {
namespace {

using test::Points;
using test::Seq;

Tableau<TypeSequence, 1> Liste(const std::vector<Points>& seqs) {
    Tableau<TypeSequence, 1> t;
    for (const Points& p : seqs) t.push_back(Seq(p));
    return t;
}

// Preview of 200 x 100 pixels with 8 pixels of margin: 184 x 84 to fill.
TEST(ApercuSource, AjustementSelonLaFormeDuDessin) {
    struct Cas {
        const char* quoi;
        std::vector<Points> sequences;
        float echelle;
        Points pixels;  // points of the first sequence
    };
    const std::vector<Cas> cas = {
        {"un seul point", {{{5, 7}}}, 1.0f, {{100, 50}}},
        // All X equal: the height alone decides.
        {"vertical", {{{3, 0}, {3, 42}}}, 2.0f, {{100, 8}, {100, 92}}},
        // All Y equal: the width alone decides.
        {"horizontal", {{{0, 1}, {46, 1}}}, 4.0f, {{8, 50}, {192, 50}}},
    };
    for (const Cas& c : cas) {
        Tableau<TypeSequence, 1> t = Liste(c.sequences);
        AjustementApercu2D a;
        ASSERT_TRUE(AjusterApercu2D(t, t.Count(), 200, 100, 8, a)) << c.quoi;
        EXPECT_EQ(a.EchelleApercu2D, c.echelle) << c.quoi;
        for (std::size_t j = 0; j < c.pixels.size(); ++j) {
            EXPECT_DOUBLE_EQ(a.SequencesApercu2D[1].Points[static_cast<int>(j) + 1].X, c.pixels[j].first) << c.quoi;
            EXPECT_DOUBLE_EQ(a.SequencesApercu2D[1].Points[static_cast<int>(j) + 1].Y, c.pixels[j].second) << c.quoi;
        }
    }
}

// Wide and flat: sx = 184 / 92 = 2 < sy = 84 / 10: the drawing spans the width
// and is centred vertically.
TEST(ApercuSource, LargeurQuiDecideEtBoitesEnPixels) {
    Tableau<TypeSequence, 1> t = Liste({{{0, 0}, {92, 10}}, {{46, 5}}});
    AjustementApercu2D a;
    ASSERT_TRUE(AjusterApercu2D(t, 2, 200, 100, 8, a));
    EXPECT_EQ(a.CentreApercu2DX, 46.0f);
    EXPECT_EQ(a.CentreApercu2DY, 5.0f);
    EXPECT_EQ(a.EchelleApercu2D, 2.0f);
    const TypeSequence& s = a.SequencesApercu2D[1];
    EXPECT_EQ(s.Xmin, 8);
    EXPECT_EQ(s.Xmax, 192);
    EXPECT_EQ(s.Ymin, 40);  // 10 mm tall, 20 pixels, centred on 50
    EXPECT_EQ(s.Ymax, 60);
    EXPECT_EQ(a.SequencesApercu2D[2].Points[1].X, 100);  // the centre point in the middle
    // The source list itself is not touched.
    EXPECT_EQ(t[1].Points[2].X, 92);
}

TEST(ApercuSource, UneListeVideNAjusteRien) {
    Tableau<TypeSequence, 1> t;
    AjustementApercu2D a;
    a.EchelleApercu2D = 3;
    EXPECT_FALSE(AjusterApercu2D(t, 0, 200, 100, 8, a));
    EXPECT_EQ(a.EchelleApercu2D, 3);
}

TEST(ApercuSource, MiroirEtInversionDeuxFoisRendentLesMemesPoints) {
    const Tableau<TypeSequence, 1> depart =
        Liste({{{0.1, 0.2}, {3.3, 1.7}, {2.9, -4.1}}, {{10, 0}, {13.7, 2.2}}, {{1, 1}}});
    Tableau<TypeSequence, 1> t = depart;
    MiroirSequencesSource(t, 3);
    // Each shape flipped in place about the middle of its (32-bit) box, points reversed.
    EXPECT_NEAR(t[1].Xmin, depart[1].Xmin, 1e-6);
    EXPECT_NEAR(t[1].Xmax, depart[1].Xmax, 1e-6);
    EXPECT_DOUBLE_EQ(t[1].Points[1].X, static_cast<double>(0.1f) + static_cast<double>(3.3f) - 2.9);
    EXPECT_DOUBLE_EQ(t[1].Points[1].Y, -4.1);
    MiroirSequencesSource(t, 3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= t[i].NombrePoints; ++j) {
            EXPECT_NEAR(t[i].Points[j].X, depart[i].Points[j].X, 1e-6);
            EXPECT_EQ(t[i].Points[j].Y, depart[i].Points[j].Y);
        }
    t = depart;
    InverserSequencesSource(t, 3);
    EXPECT_EQ(t[2].Points[1].X, 13.7);
    InverserSequencesSource(t, 3);
    EXPECT_EQ(t, depart);
}

TEST(ApercuSource, MarqueDeSens) {
    double x = 0, y = 0;
    EXPECT_TRUE(BoutMarqueSens(Seq({{10, 10}, {13, 14}}), x, y));
    EXPECT_DOUBLE_EQ(x, 16);
    EXPECT_DOUBLE_EQ(y, 18);
    EXPECT_FALSE(BoutMarqueSens(Seq({{10, 10}, {10, 10}, {20, 20}}), x, y));
    EXPECT_FALSE(BoutMarqueSens(Seq({{10, 10}}), x, y));
}

}  // namespace
}  // namespace korvane
