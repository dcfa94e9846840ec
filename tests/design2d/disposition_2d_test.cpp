/*
 * Checks PositionnerControles, which takes the designed 1016 x 673 layout and returns it resized
 * for a given width, height and enlarged state. The preview, view, bottom strip and cut view take
 * the width minus 274, and the right column sits 36 from the right edge, but only above 312 wide.
 * The height is floored at 305. The preview takes half of what remains below 674, and the view and
 * the strip fill the rest.
 */
#include <gtest/gtest.h>

#include "design2d/disposition_2d.h"

namespace korvane {
namespace {

// The window as it is designed (1016 x 673).
DispositionFenetre2D Conception() {
    DispositionFenetre2D d;
    d.pctSequKV2D = {273, 1, 744, 321};
    d.pctTransf = {273, 322, 744, 325};
    d.pctBandeauSaisie = {273, 647, 744, 25};
    d.pctDecoupe = {273, 1, 744, 671};
    // All eight buttons share one designed slot; the function gives each of them its own height.
    for (Rect2D* r : {&d.cmdAfficherSensSequ, &d.cmdInverserSensSequ, &d.cmdMiroirFichierSource, &d.chkVoirPoints,
                      &d.chkCouleurProfils, &d.cmdAgrandirRetrecir, &d.chkZoomProjet, &d.chkZoomDecoupe})
        *r = {982, 0, 33, 33};
    d.pctZoomInfo = {989, 0, 20, 20};
    d.pctAjoutPoint = {274, 323, 20, 20};
    return d;
}

// Expected numbers for one window size: preview width and height, view top and height, bottom
// strip top, and right column X.
struct Cas {
    int W, H;
    bool agrandie;
    int largeurApercu, hauteurApercu, hautVue, hauteurVue, hautBandeau, colonne;
};

TEST(PositionnerControles, LargeurHauteurEtColonneDroite) {
    const Cas cas[] = {
        // At 312 and below no width or left edge moves.
        {312, 673, false, 744, 322, 323, 323, 646, 982},
        {313, 673, false, 39, 322, 323, 323, 646, 277},
        // Below 305 the window is laid out as 305 high.
        {1016, 304, false, 742, 138, 139, 139, 278, 980},
        {1016, 305, false, 742, 138, 139, 139, 278, 980},
        // Halved below 674, the designed 321 from 674 on.
        {1016, 673, false, 742, 322, 323, 323, 646, 980},
        {1016, 674, false, 742, 321, 322, 325, 647, 980},
        {1016, 900, false, 742, 321, 322, 551, 873, 980},
        // Enlarged: the view starts where the preview does, which keeps its height.
        {1016, 600, true, 742, 321, 1, 572, 573, 980},
        {1016, 200, true, 742, 321, 1, 277, 278, 980},
    };
    // At 673 high the preview is (673 - 29) / 2 = 322, and the view runs from 323 to the strip at
    // 673 - 27 = 646. At 900 the view is 900 - 322 - 27 = 551 high.
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << (c.agrandie ? " enlarged" : ""));
        const DispositionFenetre2D d = PositionnerControles(Conception(), c.W, c.H, c.agrandie);
        EXPECT_EQ(d.pctSequKV2D.l, c.largeurApercu);
        EXPECT_EQ(d.pctTransf.l, c.largeurApercu);
        EXPECT_EQ(d.pctBandeauSaisie.l, c.largeurApercu);
        EXPECT_EQ(d.pctDecoupe.l, c.largeurApercu);
        EXPECT_EQ(d.pctSequKV2D.h, c.hauteurApercu);
        EXPECT_EQ(d.pctTransf.y, c.hautVue);
        EXPECT_EQ(d.pctTransf.h, c.hauteurVue);
        EXPECT_EQ(d.pctBandeauSaisie.y, c.hautBandeau);
        EXPECT_EQ(d.pctBandeauSaisie.h, 25);
        for (const Rect2D& r : {d.cmdAfficherSensSequ, d.cmdInverserSensSequ, d.cmdMiroirFichierSource, d.chkVoirPoints,
                                d.chkCouleurProfils, d.cmdAgrandirRetrecir, d.chkZoomProjet, d.chkZoomDecoupe})
            EXPECT_EQ(r.x, c.colonne);
        // The zoom label sits 7 right of the column once the width rules apply; otherwise it stays
        // at its designed 989.
        EXPECT_EQ(d.pctZoomInfo.x, c.W > 312 ? c.colonne + 7 : 989);
        // The cut view takes the full height less 2.
        EXPECT_EQ(d.pctDecoupe.h, c.H - 2);
        EXPECT_EQ(d.pctAjoutPoint, (Rect2D{d.pctTransf.x + 1, d.pctTransf.y + 1, 20, 20}));
        EXPECT_EQ(d.chkZoomDecoupe.y, 3);
    }
}

TEST(PositionnerControles, LaColonneDroiteSeChaineDepuisLeBasDeLApercu) {
    const DispositionFenetre2D d = PositionnerControles(Conception(), 1016, 673, false);
    // The mirror button ends 36 above the preview's bottom edge (1 + 322). The two buttons above
    // it step up by 33 each.
    EXPECT_EQ(d.cmdMiroirFichierSource.y, 1 + 322 - 36);
    EXPECT_EQ(d.cmdInverserSensSequ.y, d.cmdMiroirFichierSource.y - 33);
    EXPECT_EQ(d.cmdAfficherSensSequ.y, d.cmdInverserSensSequ.y - 33);
    // The view options start 39 below the mirror button and step down by 33 each.
    EXPECT_EQ(d.chkVoirPoints.y, d.cmdMiroirFichierSource.y + 39);
    EXPECT_EQ(d.chkCouleurProfils.y, d.chkVoirPoints.y + 33);
    EXPECT_EQ(d.cmdAgrandirRetrecir.y, d.chkCouleurProfils.y + 33);
    EXPECT_EQ(d.chkZoomProjet.y, d.cmdAgrandirRetrecir.y + 33);
    EXPECT_EQ(d.pctZoomInfo.y, d.chkZoomProjet.y + 33 + 5);

    // Enlarged, the view's options start 2 pixels below the view's top.
    const DispositionFenetre2D e = PositionnerControles(Conception(), 1016, 600, true);
    EXPECT_EQ(e.chkVoirPoints.y, e.pctTransf.y + 2);
}

TEST(PositionnerControles, UnePetiteHauteurNeDonneJamaisDeVueRenversee) {
    // Heights from 0 to 315 in steps of 7. The cut view keeps its designed 671 when H - 2 would
    // not be positive.
    for (int H = 0; H < 320; H += 7) {
        const DispositionFenetre2D d = PositionnerControles(Conception(), 1016, H, false);
        EXPECT_GT(d.pctSequKV2D.h, 0);
        EXPECT_GT(d.pctTransf.h, 0);
        EXPECT_EQ(d.pctDecoupe.h, H - 2 > 0 ? H - 2 : 671);
    }
}

}  // namespace
}  // namespace korvane
