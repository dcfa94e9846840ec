/*
 * Tests the 2D project-view zoom. ZoomerVueProjet2D fits a millimetre rectangle, widened by 10 mm
 * on every side, into a pixel view while keeping its aspect ratio; it returns nothing when the
 * view has no size. PasZoomVueProjet2D rescales an existing view one step around a chosen centre.
 */
#include <gtest/gtest.h>

#include "design2d/zoom_projet.h"

namespace korvane {
namespace {

TEST(ZoomerVueProjet2D, LaLargeurDecideQuandLaHauteurLaissePlusDePlace) {
    // 1000 x 500 mm into 800 x 600 pixels: 800/1020 < 600/520.
    const auto e = ZoomerVueProjet2D(0, 1000, 0, 500, 800, 600);
    ASSERT_TRUE(e);
    // Width limits, so the scale is 800/1020. The 600 pixels then span 765 mm, centred on 250: top
    // = 250 + 382.5 = 632.5.
    EXPECT_EQ(*e, (EchelleVue2D{-10, 632.5f, 1020, -765}));
}

TEST(ZoomerVueProjet2D, LaHauteurDecideEtLaLargeurEstCentree) {
    const auto e = ZoomerVueProjet2D(0, 1000, 0, 500, 800, 300);
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->Hauteur, -520);
    // The top edge is 500 plus the 10 mm margin.
    EXPECT_FLOAT_EQ(e->Haut, 510);
    EXPECT_FLOAT_EQ(e->Largeur, 520.0f * 800 / 300);
    // The rectangle's middle (500) is the view's middle.
    EXPECT_FLOAT_EQ(e->Gauche + e->Largeur / 2, 500);
}

TEST(ZoomerVueProjet2D, UnRectangleSansTailleDonneVingtMillimetres) {
    const auto e = ZoomerVueProjet2D(5, 5, 7, 7, 800, 600);
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->Hauteur, -20);  // the height limits: 600/20 < 800/20
    // The point is padded to 20 mm, so top = 7 + 10.
    EXPECT_FLOAT_EQ(e->Haut, 17);
}

TEST(ZoomerVueProjet2D, UneVueSansTailleGardeSonEchelle) {
    EXPECT_FALSE(ZoomerVueProjet2D(0, 1000, 0, 500, 0, 600));
    EXPECT_FALSE(ZoomerVueProjet2D(0, 1000, 0, 500, 800, 0));
}

TEST(PasZoomVueProjet2D, TroisPasAvantSansCentreMontrent729PourMilleAutourDeLOrigine) {
    EchelleVue2D e{-10, 632.5f, 1020, -765};
    // Each -1 step multiplies the size by 0.9, so three steps give 0.9³ = 0.729.
    for (int i = 0; i < 3; ++i) e = PasZoomVueProjet2D(e, -1, 0, 0);
    EXPECT_NEAR(e.Largeur / 1020.0, 0.729, 1e-6);
    EXPECT_NEAR(e.Hauteur / -765.0, 0.729, 1e-6);
    // The new size is taken before the edges, so the centre is exactly the origin.
    EXPECT_EQ(e.Gauche, -e.Largeur / 2);
    EXPECT_EQ(e.Haut, -e.Hauteur / 2);
}

TEST(PasZoomVueProjet2D, ArriereAutourDuCentreChoisiEtRienPourUneAutreValeur) {
    const EchelleVue2D e{0, 100, 200, -100};
    const EchelleVue2D z = PasZoomVueProjet2D(e, 1, 124, 45);
    EXPECT_FLOAT_EQ(z.Largeur, 220);
    EXPECT_FLOAT_EQ(z.Hauteur, -110);
    // A +1 step multiplies the size by 1.1, so the new width is 220 and its half, 110, is placed
    // around x = 124.
    EXPECT_FLOAT_EQ(z.Gauche, 124 - 110);
    EXPECT_FLOAT_EQ(z.Haut, 45 + 55);
    // Any step other than ±1 returns the scale unchanged.
    EXPECT_EQ(PasZoomVueProjet2D(e, 0, 124, 45), e);
    EXPECT_EQ(PasZoomVueProjet2D(e, 2, 124, 45), e);
}

}  // namespace
}  // namespace korvane
