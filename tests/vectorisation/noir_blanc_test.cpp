// Reading a picture and classing its pixels against the threshold.

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "aides_vecto.h"
#include "platform/ui/evenements.h"
#include "vectorisation/noir_blanc.h"

namespace korvane {
namespace {

using test::Colorier;
using test::ImageUnie;

class NoirBlanc : public ::testing::Test {
protected:
    void SetUp() override { ReinitialiserEtatVectorisation(); }
    void TearDown() override {
        InstallerDoEvents({});
        ReinitialiserEtatVectorisation();
    }
};

// Each channel weighs as 0.299 R + 0.587 G + 0.114 B; a pixel is an object
// only when its luminance is strictly below the threshold.
TEST_F(NoirBlanc, ClasseSelonLaLuminanceStrictementSousLeSeuil) {
    struct Cas {
        uint8_t r, v, b, seuil;
        uint8_t objet;
    };
    const std::vector<Cas> cas = {
        {255, 0, 0, 77, 1},     {255, 0, 0, 76, 0},     // red: 76.245
        {0, 255, 0, 150, 1},    {0, 255, 0, 149, 0},    // green: 149.685
        {0, 0, 255, 30, 1},     {0, 0, 255, 29, 0},     // blue: 29.07
        {100, 100, 100, 100, 0}, {100, 100, 100, 101, 1},  // exactly 100.0: background
        {2, 26, 10, 17, 0},     {2, 26, 10, 18, 1},     // exactly 17.0
        {0, 0, 0, 1, 1},        {255, 255, 255, 200, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.r) << "," << int(c.v) << "," << int(c.b) << " seuil "
                                        << int(c.seuil));
        ASSERT_TRUE(LireCouleursImage(ImageUnie(1, 1, c.r, c.v, c.b)));
        ASSERT_TRUE(ConvertirNoirEtBlanc(false, c.seuil));
        EXPECT_EQ(ImageNoirBlanc(1, 1), c.objet);
        ASSERT_TRUE(ConvertirNoirEtBlanc(true, c.seuil));
        const uint8_t gris = c.objet ? 0 : 255;
        EXPECT_EQ(std::vector<uint8_t>(OctetsBitmap.begin() + 1, OctetsBitmap.end()),
                  (std::vector<uint8_t>{gris, gris, gris, 0}));
    }
}

// The top row of the picture is the highest y; the frame around stays
// background; the sizes follow the picture.
TEST_F(NoirBlanc, RetourneLesLignesEtGardeLeCadre) {
    ImageBitmap image = ImageUnie(3, 2, 255, 255, 255);
    Colorier(image, 1, 1, 0, 0, 0);  // top left
    Colorier(image, 2, 3, 10, 20, 30);  // bottom right
    ASSERT_TRUE(LireCouleursImage(ImageUnie(4, 4, 9, 9, 9)));  // storage reused below
    ASSERT_TRUE(LireCouleursImage(image));
    for (int c = 0; c <= 3; ++c) EXPECT_EQ(PixelsCouleur(0, c), TypePixelRVB{}) << c;
    for (int r = 0; r <= 2; ++r) EXPECT_EQ(PixelsCouleur(r, 0), TypePixelRVB{}) << r;
    EXPECT_EQ(PixelsCouleur.UBound1(), 2);
    EXPECT_EQ(PixelsCouleur.UBound2(), 3);
    EXPECT_EQ(PixelsCouleur(1, 1), (TypePixelRVB{0, 0, 0}));
    EXPECT_EQ(PixelsCouleur(2, 3), (TypePixelRVB{10, 20, 30}));
    EXPECT_EQ(PixelsCouleur(2, 2), (TypePixelRVB{255, 255, 255}));
    EXPECT_EQ(TailleOctetsBitmap, 24);
    EXPECT_EQ(LargeurImageBinaire, 5);
    EXPECT_EQ(HauteurImageBinaire, 4);

    ASSERT_TRUE(ConvertirNoirEtBlanc(false, 100));
    ASSERT_EQ(ImageNoirBlanc.UBound1(), 4);
    ASSERT_EQ(ImageNoirBlanc.UBound2(), 3);
    for (int y = 0; y <= 3; ++y)
        for (int x = 0; x <= 4; ++x) {
            const bool objet = (x == 1 && y == 2) || (x == 3 && y == 1);
            EXPECT_EQ(ImageNoirBlanc(x, y), objet ? 1 : 0) << x << "," << y;
        }

    // The preview keeps the picture's own layout, top row first, and leaves
    // the black-and-white image alone.
    ASSERT_TRUE(ConvertirNoirEtBlanc(true, 100));
    ASSERT_EQ(OctetsBitmap.UBound(), 24);
    const std::vector<uint8_t> attendu = {0,   0,   0,   0, 255, 255, 255, 0, 255, 255, 255, 0,
                                          255, 255, 255, 0, 255, 255, 255, 0, 0,   0,   0,   0};
    EXPECT_EQ(std::vector<uint8_t>(OctetsBitmap.begin() + 1, OctetsBitmap.end()), attendu);
    EXPECT_EQ(ImageNoirBlanc(1, 2), 1);
}

// The progress bar: the reading fills its first half row by row, the
// classing the second; events are processed once per classed row.
TEST_F(NoirBlanc, AvanceParLigneEtTraiteLesEvenementsUneFoisParLigne) {
    std::vector<std::pair<int32_t, int32_t>> avancees;
    auto noter = [&](int32_t valeur, int32_t maximum) { avancees.emplace_back(valeur, maximum); };
    int evenements = 0;
    InstallerDoEvents([&] { ++evenements; });
    ASSERT_TRUE(LireCouleursImage(ImageUnie(999, 3, 0, 0, 0), noter));
    EXPECT_EQ(evenements, 0);
    ASSERT_TRUE(ConvertirNoirEtBlanc(false, 100, noter));
    EXPECT_EQ(evenements, 3);
    const std::vector<std::pair<int32_t, int32_t>> attendu = {{1, 6}, {2, 6}, {3, 6}, {3, 6},
                                                              {4, 6}, {5, 6}, {6, 6}};
    EXPECT_EQ(avancees, attendu);
}

// A handler run between two rows that reads another picture stops the
// conversion instead of writing past the new arrays.
TEST_F(NoirBlanc, SArreteQuandUneAutreImageEstLuePendantLaConversion) {
    ASSERT_TRUE(LireCouleursImage(ImageUnie(4, 4, 0, 0, 0)));
    int ligne = 0;
    InstallerDoEvents([&] {
        if (++ligne == 2) LireCouleursImage(ImageUnie(2, 2, 0, 0, 0));
    });
    EXPECT_FALSE(ConvertirNoirEtBlanc(false, 100));
    EXPECT_EQ(ligne, 2);
    EXPECT_EQ(ImageNoirBlanc(1, 4), 1);  // the rows done stay
    EXPECT_EQ(ImageNoirBlanc(1, 2), 0);
}

TEST_F(NoirBlanc, RefuseUneImageIllisibleSansRienChanger) {
    ASSERT_TRUE(LireCouleursImage(ImageUnie(2, 2, 1, 2, 3)));
    ImageBitmap tronquee = ImageUnie(2, 2, 0, 0, 0);
    tronquee.Octets.pop_back();
    for (const ImageBitmap& image : {ImageBitmap{}, ImageBitmap{0, 5, {}}, tronquee}) {
        EXPECT_FALSE(LireCouleursImage(image));
        EXPECT_EQ(PixelsCouleur(2, 2), (TypePixelRVB{1, 2, 3}));
        EXPECT_EQ(LargeurImageBinaire, 4);
    }
    ReinitialiserEtatVectorisation();
    EXPECT_FALSE(ConvertirNoirEtBlanc(false, 100));  // nothing read
}

// The vectorise command's single pass classes every pixel as the reading and
// the classing in two steps do, on pictures of random colours at the ends
// and the middle of the slider, and keeps no colours.
TEST_F(NoirBlanc, UnePasseClasseCommeLesDeuxEtapes) {
    std::mt19937 alea(11);
    ImageBitmap image = ImageUnie(37, 23, 0, 0, 0);
    for (uint8_t& o : image.Octets) o = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 255)(alea));
    // Luminances exactly on the threshold.
    Colorier(image, 1, 1, 100, 100, 100);
    Colorier(image, 2, 2, 2, 26, 10);
    for (uint8_t seuil : {uint8_t{1}, uint8_t{17}, uint8_t{100}, uint8_t{200}}) {
        SCOPED_TRACE(int(seuil));
        ASSERT_TRUE(LireCouleursImage(image));
        ASSERT_TRUE(ConvertirNoirEtBlanc(false, seuil));
        const auto attendue = ImageNoirBlanc;
        ReinitialiserEtatVectorisation();
        ASSERT_EQ(LireEtConvertirNoirEtBlanc(image, seuil), LectureNoirBlanc::Complete);
        EXPECT_EQ(ImageNoirBlanc, attendue);
        EXPECT_TRUE(PixelsCouleur.empty());
        EXPECT_EQ(LargeurImageBinaire, 39);
        EXPECT_EQ(HauteurImageBinaire, 25);
        EXPECT_EQ(TailleOctetsBitmap, 4 * 37 * 23);
    }
    ImageBitmap tronquee = image;
    tronquee.Octets.pop_back();
    EXPECT_EQ(LireEtConvertirNoirEtBlanc(tronquee, 100), LectureNoirBlanc::Illisible);
}

// The picture replaced by a handler run between two rows stops the pass: the
// rows done stay, the others are background, over storage that held objects.
TEST_F(NoirBlanc, UnePasseSArreteQuandLImageEstRemplacee) {
    ImageBitmap image = ImageUnie(4, 4, 0, 0, 0);
    ASSERT_EQ(LireEtConvertirNoirEtBlanc(image, 100), LectureNoirBlanc::Complete);
    int ligne = 0;
    InstallerDoEvents([&] {
        if (++ligne == 2) image = ImageUnie(4, 4, 255, 255, 255);
    });
    EXPECT_EQ(LireEtConvertirNoirEtBlanc(image, 100), LectureNoirBlanc::Interrompue);
    EXPECT_EQ(ligne, 2);
    for (int y = 1; y <= 4; ++y) EXPECT_EQ(ImageNoirBlanc(2, y), y >= 3 ? 1 : 0) << y;
}

}  // namespace
}  // namespace korvane
