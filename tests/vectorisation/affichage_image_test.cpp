#include <gtest/gtest.h>

#include <cmath>

#include "vectorisation/affichage_image.h"

namespace korvane {
namespace {

TEST(PlacementFenetreVectorisation, SuitLeCadreDeChaqueAppelant) {
    const RectangleTwips depuis2D =
        PlacementFenetreVectorisation({500, 1000, 12000, 9000}, AppelantVectorisation::Fenetre2D);
    EXPECT_EQ(depuis2D.Top, 2800);
    EXPECT_EQ(depuis2D.Left, 1100);
    EXPECT_EQ(depuis2D.Height, 7090);
    EXPECT_EQ(depuis2D.Width, 11300);
    const RectangleTwips depuis4X =
        PlacementFenetreVectorisation({0, 0, 15000, 11000}, AppelantVectorisation::Conception4Axes);
    EXPECT_EQ(depuis4X.Left, 150);
    EXPECT_EQ(depuis4X.Top, 1120);
    EXPECT_EQ(depuis4X.Width, 14710);
    EXPECT_EQ(depuis4X.Height, 9760);
}

TEST(ZoneVisible, RetireLaBandeDesBarresArrondiAuPair) {
    EXPECT_EQ(CoteZoneVisible(575.5), 560);
    EXPECT_EQ(CoteZoneVisible(576.5), 562);
    EXPECT_EQ(CoteZoneVisible(460), 445);
}

TEST(TailleImageAffichee, AjusteCeQuiDepasseEtGardeCeQuiTient) {
    struct Cas {
        int32_t W, H;
        float f;
        TailleAffichage attendu;
    };
    // Visible zone 560 x 445.
    const Cas cas[] = {
        {1600, 400, 1.0f, {560, 140}},  // wider than the zone: the width is fitted
        {400, 1600, 1.0f, {111, 445}},  // taller: the height (111.25 pixels wide)
        {560, 445, 1.0f, {560, 445}},   // exactly the zone: its own size
        {561, 100, 1.0f, {560, 100}},   // one pixel too wide: 99.8 high
        {300, 200, 1.0f, {300, 200}},
        {300, 200, 2.0f, {600, 400}},
        {1600, 400, 0.5f, {280, 70}},  // the factor multiplies the fitted size
        {445, 560, 1.0f, {354, 445}},  // 445 x 445 / 560 = 353.6
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TailleImageAffichee(c.W, c.H, 560, 445, c.f), c.attendu) << c.W << " x " << c.H << " at " << c.f;
}

TEST(TailleImageAffichee, ComparaisonDesRapportsEnSimple) {
    // 1258 x 1000 against 560 x 445: both ratios are 1.258 as floats (the
    // zone's is 1.2584...), so the height is fitted; equal ratios fit the width.
    EXPECT_EQ(TailleImageAffichee(1258, 1000, 560, 445, 1.0f), (TailleAffichage{560, 445}));
    EXPECT_EQ(TailleImageAffichee(1120, 890, 560, 445, 1.0f), (TailleAffichage{560, 445}));
}

TEST(ZoomSuivant, PasDeUnDixiemeEnDoubleGardeEnSimple) {
    float z = 1.0f;
    const float attendus[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
    for (float a : attendus) {
        z = ZoomSuivant(z, ZoomMoins);
        EXPECT_NEAR(z, a, 1e-6f);
    }
    z = ZoomSuivant(z, ZoomMoins);
    EXPECT_LT(z, 0.4f);  // about 0.39999992
    EXPECT_NEAR(z, 0.4f, 1e-6f);
    EXPECT_EQ(ZoomSuivant(z, ZoomMoins), z);  // the smallest factor
    EXPECT_EQ(ZoomSuivant(z, ZoomUn), 1.0f);
    float plus = 1.0f;
    for (int k = 0; k < 10; ++k) plus = ZoomSuivant(plus, ZoomPlus);
    EXPECT_NEAR(plus, 2.0f, 1e-5f);
    EXPECT_EQ(ZoomSuivant(0.4f, ZoomMoins), 0.4f);  // 0.4 is not below 0.4
}

TEST(TailleAffichageAdmise, BorneLesBarresEtLesPixels) {
    EXPECT_TRUE(TailleAffichageAdmise({560 + 32767, 445}, 560, 445));
    EXPECT_FALSE(TailleAffichageAdmise({560 + 32768, 445}, 560, 445));
    EXPECT_FALSE(TailleAffichageAdmise({560, 445 + 32768}, 560, 445));
    EXPECT_FALSE(TailleAffichageAdmise({9000, 9000}, 560, 445));  // 81 M pixels
    EXPECT_TRUE(TailleAffichageAdmise({8000, 8000}, 560, 445));
    EXPECT_FALSE(TailleAffichageAdmise({0, 10}, 560, 445));
}

TEST(MaximumDefilement, DifferenceOuBarreCachee) {
    EXPECT_EQ(MaximumDefilement(600, 560), 40);
    EXPECT_FALSE(MaximumDefilement(400, 445).has_value());
    EXPECT_FALSE(MaximumDefilement(560, 560).has_value());
    EXPECT_EQ(MaximumDefilement(600.5, 560), 40);  // half to even
    EXPECT_EQ(MaximumDefilement(601.5, 560), 42);
}

TEST(ImageColleeAdmise, PasAuDelaDeLaLimiteDuLecteur) {
    EXPECT_TRUE(ImageColleeAdmise(4096, 8192, 128));   // exactly 128 MB
    EXPECT_FALSE(ImageColleeAdmise(4096, 8193, 128));
    EXPECT_TRUE(ImageColleeAdmise(100000, 100000, 0));  // no limit set
    EXPECT_FALSE(ImageColleeAdmise(0, 10, 128));
}

}  // namespace
}  // namespace korvane
