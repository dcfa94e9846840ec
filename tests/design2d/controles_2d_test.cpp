/*
 * Checks the slider limits of the 2D screen and how the material list is labelled and matched
 * against the material in use. MaxCurseurVitesse2D and MaxCurseurSaignee2D scale by 10, and
 * MaxCurseurChauffe2D by 2. The result is rounded half to even and held in the signed 16-bit
 * range. Material labels follow the separator set by DefinirSeparateurDecimal.
 */
#include <gtest/gtest.h>

#include "design2d/aides_2d.h"
#include "design2d/controles_2d.h"

namespace korvane {
namespace {

TEST(CurseursDe2D, LimitesDesCurseurs) {
    // 12.345 x 10 = 123.45, which rounds to 123.
    EXPECT_EQ(MaxCurseurVitesse2D(12.345f), 123);
    EXPECT_EQ(MaxCurseurVitesse2D(12.25f), 122);  // halves to even
    EXPECT_EQ(MaxCurseurVitesse2D(12.75f), 128);
    EXPECT_EQ(MaxCurseurSaignee2D(6), 60);
    EXPECT_EQ(MaxCurseurChauffe2D(80), 160);
    // Beyond 16 bits the sliders stop at 32,767.
    EXPECT_EQ(MaxCurseurVitesse2D(3276.7f), 32767);
    // 32767.5 would round to 32768, one past the limit, so it is held at 32767.
    EXPECT_EQ(MaxCurseurVitesse2D(3276.75f), 32767);
    EXPECT_EQ(MaxCurseurVitesse2D(1e9f), 32767);
    EXPECT_EQ(MaxCurseurSaignee2D(3277), 32767);
    EXPECT_EQ(MaxCurseurChauffe2D(16384), 32767);
    EXPECT_EQ(MaxCurseurChauffe2D(32767), 32767);
    EXPECT_EQ(MaxCurseurVitesse2D(-1e9f), -32768);
}

class ListeMatieres : public ::testing::Test {
protected:
    void SetUp() override {
        test::ReinitialiserEtat2D();
        // ReDim(2) leaves indices 0 to 2, so three materials; the first is the one unknown names
        // fall back to.
        MatieresMachine.ReDim(2);
        MatieresMachine[0] = {"Par defaut", 45, 5, 1.5f, 3, "M"};
        MatieresMachine[1] = {"Polystyrène", 42.5f, 4, 1.2f, 2.4f, "M"};
        MatieresMachine[2] = {"Depron", 30.25f, 6.5f, 0.8f, 1.6f, "M"};
    }
    void TearDown() override { test::ReinitialiserEtat2D(); }
};

TEST_F(ListeMatieres, TexteDesElementsSelonLeModeEtLeSeparateur) {
    struct Cas {
        const char* separateur;
        bool expert;
        const char* attendu;
    };
    const Cas cas[] = {
        {",", true, "Polystyrène - 42,5% - 4mm/s - 1,2mm"},
        {",", false, "Polystyrène - 42,5%"},
        {".", true, "Polystyrène - 42.5% - 4mm/s - 1.2mm"},
        {".", false, "Polystyrène - 42.5%"},
    };
    for (const Cas& c : cas) {
        DefinirSeparateurDecimal(c.separateur);
        // Expert mode adds the third and fourth fields. The fifth field (2.4 here) never appears.
        EXPECT_EQ(TexteMatiere2D(MatieresMachine[1], c.expert), c.attendu);
    }
    DefinirSeparateurDecimal(",");
    EXPECT_EQ(TexteMatiere2D(MatieresMachine[2], true), "Depron - 30,25% - 6,5mm/s - 0,8mm");
}

TEST_F(ListeMatieres, LaMatiereEnUsageEstChoisie) {
    MatiereUtilisee = MatieresMachine[2];
    const ListeMatieres2D l = PreparerListeMatieres2D(false);
    ASSERT_EQ(l.Elements.size(), 3u);
    EXPECT_EQ(l.Elements[0], "Par defaut - 45%");
    // Selection is the index of the material whose name matches, here 2. The list shows the
    // non-expert labels.
    EXPECT_EQ(l.Selection, 2);
    EXPECT_TRUE(l.GestionActive);
    EXPECT_EQ(MatiereUtilisee.Nom, "Depron");
}

TEST_F(ListeMatieres, UneMatiereInconnueRamenerALaMatiereParDefaut) {
    // A material of another machine, or one whose name differs only in case.
    for (const char* nom : {"Mousse d'une autre machine", "depron"}) {
        // Names are compared with case taken into account, so "depron" does not match "Depron".
        MatiereUtilisee = {nom, 60, 7, 2, 4, "Autre"};
        const ListeMatieres2D l = PreparerListeMatieres2D(true);
        EXPECT_EQ(l.Selection, 0);
        EXPECT_FALSE(l.GestionActive);
        EXPECT_EQ(MatiereUtilisee, MatieresMachine[0]);
    }
}

TEST(CurseursDe2D, EtiquetteDeChauffe) {
    DefinirSeparateurDecimal(",");
    // The label shows half the slider value with one decimal: 57 gives 28.5.
    EXPECT_EQ(TexteChauffe2D(57), "28,5 %");
    DefinirSeparateurDecimal(".");
    EXPECT_EQ(TexteChauffe2D(0), "0.0 %");
    EXPECT_EQ(TexteChauffe2D(200), "100.0 %");
}

}  // namespace
}  // namespace korvane
