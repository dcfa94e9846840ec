// The material frame's arithmetic: the bar positions of a material, the
// values in use they stand for, and the labels.

#include <gtest/gtest.h>

#include "core/nombres.h"
#include "cutwindow4x/matieres_d4x.h"

namespace korvane {
namespace {

// Heat 0..160 (80 %), speed 1..60 (6 mm/s), kerfs 0..600 (6 mm).
const CurseursMatiere kCurseurs{{0, 160, 2}, {1, 60, 10}, {0, 600, 100}, {0, 600, 100}};

TEST(MatieresD4X, PositionsDUneMatiere) {
    struct Cas {
        float chauffe, vitesse, saignee, saigneeV2;
        PositionsMatieres4Axes attendu;
    };
    const Cas cas[] = {
        {45, 4.35f, 0.25f, 0.4f, {3, 90, 25, 40, 44}},   // the speed read from its text: 44, not 43
        {80, 6, 6, 6, {3, 160, 600, 600, 60}},            // at the maxima
        {95, 7.5f, 6.5f, 9, {3, 160, 600, 600, 60}},      // above: the maxima
        {30.25f, 2.25f, 0.125f, 0.005f, {3, 60, 12, 0, 22}},  // halves to even
    };
    for (const Cas& k : cas) {
        TypeMatiere m;
        m.ChauffeDecoupe = k.chauffe;
        m.VitesseDecoupe = k.vitesse;
        m.SaigneeVD = k.saignee;
        m.SaigneeVDsur2 = k.saigneeV2;
        EXPECT_EQ(PositionsMatiereD4X(m, kCurseurs, 3), k.attendu) << k.vitesse;
    }
}

TEST(MatieresD4X, ValeursEtLibelles) {
    EXPECT_EQ(ChauffeDeCurseurD4X(90), 45.0f);
    EXPECT_EQ(VitesseDeCurseurD4X(44), 4.4f);
    EXPECT_EQ(SaigneeDeCurseurD4X(25), 0.25f);
    DefinirSeparateurDecimal(".");
    EXPECT_EQ(TexteChauffeD4X(90), "45.0 %");
    EXPECT_EQ(TexteVitesseD4X(44), "4.4 mm/s");
    EXPECT_EQ(TexteVitesseD4X(1), "0.1 mm/s");
    EXPECT_EQ(TexteSaigneeD4X(25), "0.25 mm");
    EXPECT_EQ(TexteSaigneeD4X(600), "6.0 mm");
    DefinirSeparateurDecimal(",");
    EXPECT_EQ(TexteChauffeD4X(3), "1,5 %");
    DefinirSeparateurDecimal(".");
}

}  // namespace
}  // namespace korvane
