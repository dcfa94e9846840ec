#pragma once
// The layout of the 4-axis design window, in twips: where the regions that
// follow the window's size go (Form_Resize), and the slide of the "Plus..."
// panel under the view (chkPlusCPX). Everything else keeps its place.

#include <cstdint>

namespace korvane {

struct RectTwips {
    int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool operator==(const RectTwips&) const = default;
};

// The design size of the window's client area.
inline constexpr int32_t LargeurConceptionCPX = 15405;
inline constexpr int32_t HauteurConceptionCPX = 10620;
// Height of the "Plus..." panel and the distance its switch moves things.
inline constexpr int32_t HauteurOutilsPlus = 1275;
inline constexpr int32_t GlissementOutilsPlus = 1290;

struct DispositionCPX {
    // Right column (same Left, fixed tops and sizes).
    RectTwips frameHauteurs, frmDiedre, frameBlocCPX, frameVisu, framePlus;
    // Top row.
    RectTwips frmFleche, frmEcartement;
    // The view, its strip above, its status bar and comment switch below.
    RectTwips pctProfils, pctNomProfilsEtZoomCPX, pctStatusBarCPX, chkVoirCommentaires;
    // The comment boxes, inside pctProfils.
    RectTwips txtCommentaire, txtTitreCommentaire;
    // The "Plus..." panel (below the client area while closed).
    RectTwips pctConteneurOutilsPlus;
    // Left of the view strip's controls, inside the strip.
    int32_t cmdVisu3DOpenGL = 0, vscAlpha = 0, imgSymboleRotation = 0, hscOmega = 0, cmdRAZPerspective = 0,
            cmdVueDessus = 0, cmdRAZVueCote = 0, cmdZoomAll = 0, chkZoomSelection = 0, lblZoom = 0, hscZoom = 0,
            imgAideSouris = 0;

    bool operator==(const DispositionCPX&) const = default;
};

// Form_Resize for the client size W x H with the panel open or closed. The
// view's size is what LargeurVueCPX and HauteurVueCPX take.
DispositionCPX CalculerDispositionCPX(int32_t largeur, int32_t hauteur, bool panneauOuvert);

// chkPlusCPX_Click on a layout: everything below the view moves up (ouvrir)
// or down by GlissementOutilsPlus, and the view's height follows.
void GlisserOutilsPlus(DispositionCPX& d, bool ouvrir);

}  // namespace korvane
