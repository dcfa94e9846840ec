/*
 * Lays out the design window's controls in twips from the client width W and height H. A column of
 * frames sits at the right edge, and the drawing surface pctProfils fills the rest, with its
 * status bar, toolbar controls and comment boxes placed from its size. GlisserOutilsPlus moves
 * those same controls when the lower tool panel slides open or shut.
 */
#include "design4x/disposition_cpx.h"

namespace korvane {

namespace {

constexpr int32_t kHautVue = 1440;
constexpr int32_t kGaucheVue = 5220;
constexpr int32_t kHauteurStatut = 270;

}  // namespace

DispositionCPX CalculerDispositionCPX(int32_t W, int32_t H, bool panneauOuvert) {
    DispositionCPX d;
    // W = 15000 puts the frame column's left edge at 13770.
    const int32_t colonne = W - 1230;
    d.frameHauteurs = {colonne, 780, 1185, 1035};
    d.frmDiedre = {colonne, 1850, 1185, 3645};
    d.frameBlocCPX = {colonne, 5520, 1185, 780};
    d.frameVisu = {colonne, 6330, 1185, 1845};
    d.framePlus = {colonne, 8210, 1185, 1035};
    d.frmFleche = {W - 4560, 0, 4495, 765};
    d.frmEcartement = {W - 6120, 0, 1455, 765};

    const int32_t wp = W - 6530;
    // With H = 9000 the view is 7255 high, less HauteurOutilsPlus when the panel is open.
    const int32_t hp = panneauOuvert ? H - 1745 - HauteurOutilsPlus : H - 1745;
    d.pctProfils = {kGaucheVue, kHautVue, wp, hp};
    // The status bar overlaps the view's last 15 twips.
    d.pctStatusBarCPX = {kGaucheVue, kHautVue + hp - 15, wp - 510, kHauteurStatut};
    d.pctNomProfilsEtZoomCPX = {kGaucheVue, 780, wp, 645};

    // Single horizontal positions, measured back from the view's width wp.
    d.cmdVisu3DOpenGL = wp - 465;
    d.vscAlpha = wp - 795;
    d.imgSymboleRotation = wp - 1245;
    d.hscOmega = wp - 1365;
    d.cmdRAZPerspective = wp - 1905;
    d.cmdVueDessus = wp - 2275;
    d.cmdRAZVueCote = wp - 2775;
    d.cmdZoomAll = wp - 3255;
    d.chkZoomSelection = wp - 3735;
    d.lblZoom = wp - 4575;
    d.hscZoom = wp - 4605;
    d.imgAideSouris = wp - 4965;

    // The drawing surface has no border: its inner width is its width.
    d.txtCommentaire = {30, hp - 915, wp - 55, 855};
    d.txtTitreCommentaire = {30, d.txtCommentaire.haut - 285, wp - 315, 285};

    d.chkVoirCommentaires = {d.pctStatusBarCPX.gauche + d.pctStatusBarCPX.largeur + 15, d.pctStatusBarCPX.haut + 30,
                             495, 240};
    d.pctConteneurOutilsPlus = {kGaucheVue, kHautVue + hp + kHauteurStatut + 80, 8895, HauteurOutilsPlus};
    return d;
}

void GlisserOutilsPlus(DispositionCPX& d, bool ouvrir) {
    // Opening moves every listed control up and shortens the view by the same amount; a call with
    // the opposite ouvrir undoes it.
    const int32_t dy = ouvrir ? -GlissementOutilsPlus : GlissementOutilsPlus;
    d.txtTitreCommentaire.haut += dy;
    d.txtCommentaire.haut += dy;
    d.pctProfils.hauteur += dy;
    d.pctStatusBarCPX.haut += dy;
    d.chkVoirCommentaires.haut += dy;
    d.pctConteneurOutilsPlus.haut += dy;
}

}  // namespace korvane
