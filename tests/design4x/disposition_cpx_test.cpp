// The layout of the design window in twips, panel closed and open.

#include <gtest/gtest.h>

#include "design4x/disposition_cpx.h"

using namespace korvane;

// With the panel closed, the toolbox container sits below the client area. Opening it at the same
// size takes 1275 twips off the picture's height (8875 to 7600) and raises both the container
// (10665 to 9390) and the status bar (10300 to 9025) by that same 1275.
TEST(DispositionCPX, TailleDeConceptionPanneauFermeEtOuvert) {
    const DispositionCPX f = CalculerDispositionCPX(LargeurConceptionCPX, HauteurConceptionCPX, false);
    EXPECT_EQ(f.pctProfils, (RectTwips{5220, 1440, 8875, 8875}));
    EXPECT_EQ(f.pctStatusBarCPX, (RectTwips{5220, 10300, 8365, 270}));
    EXPECT_EQ(f.chkVoirCommentaires.gauche, 13600);
    EXPECT_EQ(f.chkVoirCommentaires.haut, 10330);
    EXPECT_EQ(f.pctConteneurOutilsPlus.haut, 10665);  // below the client area
    EXPECT_EQ(f.frameHauteurs, (RectTwips{14175, 780, 1185, 1035}));
    EXPECT_EQ(f.framePlus, (RectTwips{14175, 8210, 1185, 1035}));
    EXPECT_EQ(f.frmFleche.gauche, 10845);
    EXPECT_EQ(f.frmEcartement.gauche, 9285);
    EXPECT_EQ(f.pctNomProfilsEtZoomCPX, (RectTwips{5220, 780, 8875, 645}));
    EXPECT_EQ(f.cmdVisu3DOpenGL, 8410);
    EXPECT_EQ(f.imgAideSouris, 3910);
    EXPECT_EQ(f.txtCommentaire.haut, 7960);
    EXPECT_EQ(f.txtTitreCommentaire.haut, 7675);

    const DispositionCPX o = CalculerDispositionCPX(LargeurConceptionCPX, HauteurConceptionCPX, true);
    EXPECT_EQ(o.pctProfils.hauteur, 7600);
    EXPECT_EQ(o.pctConteneurOutilsPlus.haut, 9390);
    EXPECT_EQ(o.pctStatusBarCPX.haut, 9025);
}

TEST(DispositionCPX, LeGlissementDuPanneauEtLeRetour) {
    // The switch moves by 1290 where the layout leaves 1275 + 15: the next
    // resize settles on the layout's numbers.
    DispositionCPX d = CalculerDispositionCPX(16000, 11000, false);
    const DispositionCPX ferme = d;
    // Sliding moves the picture height, the container, the comment box and the check box by 1290.
    // A fresh layout with the panel open differs by only 1275, so the two disagree by 15 twips
    // until the next resize recomputes the layout.
    GlisserOutilsPlus(d, true);
    EXPECT_EQ(d.pctProfils.hauteur, ferme.pctProfils.hauteur - 1290);
    EXPECT_EQ(d.pctConteneurOutilsPlus.haut, ferme.pctConteneurOutilsPlus.haut - 1290);
    EXPECT_EQ(d.txtCommentaire.haut, ferme.txtCommentaire.haut - 1290);
    EXPECT_EQ(d.chkVoirCommentaires.haut, ferme.chkVoirCommentaires.haut - 1290);
    EXPECT_EQ(CalculerDispositionCPX(16000, 11000, true).pctProfils.hauteur, ferme.pctProfils.hauteur - 1275);
    // Sliding back by the same amount restores every field, so a slide and its return leave the
    // layout exactly as it was.
    GlisserOutilsPlus(d, false);
    EXPECT_EQ(d, ferme);
}
