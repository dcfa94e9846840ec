// Tracing contours along pixel edges on small pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aides_vecto.h"
#include "vectorisation/contours.h"
#include "vectorisation/noir_blanc.h"

namespace korvane {
namespace {

using test::DoubleAire;
using test::ImageDessin;

class Contours_ : public ::testing::Test {
protected:
    void SetUp() override { ReinitialiserEtatVectorisation(); }
    void TearDown() override { ReinitialiserEtatVectorisation(); }

    // Classes the drawing and traces it; the count.
    int32_t Tracer(const std::vector<std::string>& dessin, int16_t option = InterieurEffacer) {
        EXPECT_TRUE(LireCouleursImage(ImageDessin(dessin)));
        EXPECT_TRUE(ConvertirNoirEtBlanc(false, 100));
        ErreurVectorisation erreur = ErreurVectorisation::CoupleImpossible;
        const int32_t n = TrouverContours(option, &erreur);
        EXPECT_EQ(erreur, ErreurVectorisation::Aucune);
        EXPECT_EQ(n, NbContours);
        return n;
    }
    static std::vector<TypeSommetContour> Sommets(int32_t i) {
        return {Contours[i].Sommets.begin(), Contours[i].Sommets.end()};
    }
    static bool ImageVide() {
        for (int y = 0; y <= ImageNoirBlanc.UBound2(); ++y)
            for (int x = 0; x <= ImageNoirBlanc.UBound1(); ++x)
                if (ImageNoirBlanc(x, y) != 0) return false;
        return true;
    }
};

TEST_F(Contours_, UnPixelDonneCinqCoinsDansLeSensTrigonometrique) {
    ASSERT_EQ(Tracer({"...", ".#.", "...", "..."}), 1);  // pixel (2, 3)
    const std::vector<TypeSommetContour> attendu = {
        {2, 3, 0}, {3, 3, 0}, {3, 4, 1}, {2, 4, 2}, {2, 3, 3}};
    EXPECT_EQ(Sommets(1), attendu);
    EXPECT_EQ(Contours[1].NombreSommets, 5);
    ASSERT_EQ(Contours[1].Couples.Count(), 1);
    EXPECT_EQ(Contours[1].Couples[1], (TypeCoupleContour{{3, 4, 1}, {2, 3, 3}}));
    EXPECT_TRUE(ImageVide());
}

// Pixels touching only at a corner are two objects; the lowest row comes
// first, from its leftmost pixel.
TEST_F(Contours_, DesPixelsQuiSeTouchentParUnCoinSontDeuxObjets) {
    ASSERT_EQ(Tracer({"#..", ".#.", "..#"}), 3);
    EXPECT_EQ(Contours[1].Sommets[1], (TypeSommetContour{3, 1, 0}));
    EXPECT_EQ(Contours[2].Sommets[1], (TypeSommetContour{2, 2, 0}));
    EXPECT_EQ(Contours[3].Sommets[1], (TypeSommetContour{1, 3, 0}));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Contours[i].NombreSommets, 5);

    ASSERT_EQ(Tracer({"....", ".##.", "##..", "...#"}), 2);
    EXPECT_EQ(Contours[1].Sommets[1], (TypeSommetContour{4, 1, 0}));
    EXPECT_EQ(Contours[2].Sommets[1], (TypeSommetContour{1, 2, 0}));
    EXPECT_EQ(Contours[2].NombreSommets, 11);
}

// A ring, and a ring with an object in its hole, under both interior
// options: clearing traces only the outermost boundary; inverting traces the
// hole and the object in it too, every boundary counter-clockwise.
TEST_F(Contours_, AnneauEtObjetDansLeTrouSelonLOptionInterieure) {
    const std::vector<std::string> anneau = {"#####", "#...#", "#...#", "#...#", "#####"};
    const std::vector<std::string> cible = {"#####", "#...#", "#.#.#", "#...#", "#####"};
    struct Cas {
        const std::vector<std::string>* dessin;
        int16_t option;
        std::vector<TypeSommetContour> departs;
    };
    const std::vector<Cas> cas = {
        {&anneau, InterieurEffacer, {{1, 1, 0}}},
        {&anneau, InterieurInverser, {{1, 1, 0}, {2, 2, 0}}},
        {&cible, InterieurEffacer, {{1, 1, 0}}},
        {&cible, InterieurInverser, {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << ", " << c.departs.size());
        ASSERT_EQ(Tracer(*c.dessin, c.option), static_cast<int32_t>(c.departs.size()));
        for (int i = 1; i <= NbContours; ++i) {
            EXPECT_EQ(Contours[i].Sommets[1], c.departs[static_cast<std::size_t>(i - 1)]);
            EXPECT_GT(DoubleAire(Contours[i].Sommets, 1, Contours[i].NombreSommets), 0);
        }
        EXPECT_TRUE(ImageVide());
    }
    // The outer boundary is 5 x 5 pixels, the hole 3 x 3, the object 1.
    ASSERT_EQ(Tracer(cible, InterieurInverser), 3);
    EXPECT_EQ(Contours[1].NombreSommets, 21);
    EXPECT_EQ(Contours[2].NombreSommets, 13);
    EXPECT_EQ(Contours[3].NombreSommets, 5);
}

// An object filling the whole picture is closed by the background frame.
TEST_F(Contours_, UnObjetAuBordDeLImageSuitLeBord) {
    ASSERT_EQ(Tracer({"###", "###"}), 1);
    const std::vector<TypeSommetContour> attendu = {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0},
                                                    {4, 2, 1}, {4, 3, 1}, {3, 3, 2}, {2, 3, 2},
                                                    {1, 3, 2}, {1, 2, 3}, {1, 1, 3}};
    EXPECT_EQ(Sommets(1), attendu);
    EXPECT_EQ(ImageNoirBlanc(0, 0), 0);
}

TEST_F(Contours_, UneImageSansObjetNaAucunContour) {
    EXPECT_EQ(Tracer({"...", "..."}), 0);
    EXPECT_TRUE(Contours.empty());
}

// A U whose arms reach the bottom row: one contour, two runs in each row
// where the arms are apart, one across the top.
TEST_F(Contours_, LesRangeesDUnUSArretentAuxBras) {
    ASSERT_EQ(Tracer({"#####", "#####", "##.##", "##.##"}), 1);
    EXPECT_EQ(Contours[1].Sommets[1], (TypeSommetContour{1, 1, 0}));
    std::vector<TypeCoupleContour> couples(Contours[1].Couples.begin(), Contours[1].Couples.end());
    const std::vector<TypeCoupleContour> attendu = {
        {{3, 2, 1}, {1, 1, 3}},  // left arm, row 1 (corner order: up the inner side)
        {{3, 3, 1}, {1, 2, 3}},  // left arm, row 2
        {{6, 2, 1}, {4, 1, 3}},  // right arm, row 1
        {{6, 3, 1}, {4, 2, 3}},  // right arm, row 2
        {{6, 4, 1}, {1, 3, 3}},  // row 3
        {{6, 5, 1}, {1, 4, 3}},  // row 4
    };
    EXPECT_EQ(couples, attendu);
}

TEST_F(Contours_, DesCoinsQuiNeSAppairentPasInterrompentSansRangee) {
    TypeContour inegal;
    inegal.Sommets.push_back({1, 1, 0});
    inegal.Sommets.push_back({2, 2, 1});
    inegal.NombreSommets = 2;
    EXPECT_EQ(FormerCouplesContour(inegal), ErreurVectorisation::NombresVecteursDifferents);
    EXPECT_TRUE(inegal.Couples.empty());

    // A +Y corner whose row below has a -Y corner only on its right: the
    // program used to end here; the tracing now stops with its error.
    TypeContour orphelin;
    for (TypeSommetContour s : {TypeSommetContour{1, 1, 3}, {2, 2, 1}, {5, 1, 3}, {1, 2, 1}})
        orphelin.Sommets.push_back(s);
    orphelin.NombreSommets = 4;
    EXPECT_EQ(FormerCouplesContour(orphelin), ErreurVectorisation::CoupleImpossible);
    EXPECT_TRUE(orphelin.Couples.empty());
}

}  // namespace
}  // namespace korvane
