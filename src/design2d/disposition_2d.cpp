/*
 * Computes the 2D window's layout as data. PositionnerControles takes the designed layout by value
 * and overwrites only the fields its rules set, reading the other sizes from d. Widths and x
 * positions follow the width. Heights follow the height: the band sits at the bottom, the preview
 * and the project view share the rest, and the right column is stacked relative to the preview's
 * bottom edge. DispositionModes2D exposes a fixed table of per-mode places.
 */
#include "design2d/disposition_2d.h"

namespace korvane {

DispositionFenetre2D PositionnerControles(DispositionFenetre2D d, int W, int H, bool agrandie) {
    Rect2D& P = d.pctSequKV2D;
    Rect2D& V = d.pctTransf;
    Rect2D& B = d.pctBandeauSaisie;

    d.chkZoomDecoupe.y = 3;

    // At or below the minimum width, no x or width is changed.
    if (W > kLargeurMiniDisposition2D) {
        P.l = W - 274;
        V.l = P.l;
        B.l = P.l;
        // The right column's x comes from the first button's width; for example, W = 1000 and a
        // 40-pixel button give x = 957.
        const int x = W - d.cmdAfficherSensSequ.l - 3;
        for (Rect2D* r : {&d.cmdAfficherSensSequ, &d.cmdInverserSensSequ, &d.cmdMiroirFichierSource,
                          &d.cmdAgrandirRetrecir, &d.chkVoirPoints, &d.chkCouleurProfils, &d.chkZoomProjet,
                          &d.chkZoomDecoupe})
            r->x = x;
        d.pctZoomInfo.x = d.chkZoomProjet.x + 7;
    }

    // The last branch uses H rather than He, which is the same value there because H is at least
    // 674.
    const int He = H < kHauteurMiniDisposition2D ? kHauteurMiniDisposition2D : H;
    const int b = B.h;
    B.y = He - 27;
    if (agrandie) {
        // Enlarged, the project view starts at the preview's top and fills down to the band; the
        // preview's height is left unchanged.
        V.y = P.y;
        V.h = He - 28;
    } else if (H < kHauteurApercuFixe2D) {
        // Example: H = 500 and a band of 24 give a preview of 236 and a project view of 237, so
        // the odd pixel goes to the project view.
        P.h = (He - b - 3) / 2;  // whole part: the numerator is positive
        V.y = P.y + P.h;
        V.h = He - P.h - b - 3;
    } else {
        P.h = kHauteurApercu2D;
        V.y = P.y + P.h;
        V.h = H - P.h - b - 3;
    }

    // The preview's buttons rise from 36 pixels above its bottom edge in steps of 33; the project
    // options descend below them.
    d.cmdMiroirFichierSource.y = P.y + P.h - 36;
    d.cmdInverserSensSequ.y = d.cmdMiroirFichierSource.y - 33;
    d.cmdAfficherSensSequ.y = d.cmdInverserSensSequ.y - 33;
    d.chkVoirPoints.y = agrandie ? V.y + 2 : d.cmdMiroirFichierSource.y + 39;
    d.chkCouleurProfils.y = d.chkVoirPoints.y + 33;
    d.cmdAgrandirRetrecir.y = d.chkCouleurProfils.y + 33;
    d.chkZoomProjet.y = d.cmdAgrandirRetrecir.y + 33;
    d.pctZoomInfo.y = d.chkZoomProjet.y + d.chkZoomProjet.h + 5;

    // The cut view's height is only set when it would be positive.
    if (H - 2 > 0) d.pctDecoupe.h = H - 2;
    d.pctDecoupe.l = P.l;

    // The 20 x 20 marker sits one pixel inside the project view's top-left corner.
    d.pctAjoutPoint = {V.x + 1, V.y + 1, 20, 20};
    return d;
}

namespace {

// Twips from the container's top (15 per pixel).
constexpr PlaceModeControle kModes[] = {
    {"lblTitreChauffe", 2760, 2820, -1, -1, -1, -1},
    {"frameMateriaux", 3000, 3090, 2370, 2210, -1, -1},
    {"imgChauffe", 240, 330, -1, -1, -1, -1},
    {"hscChauffeDecoupe", 240, 330, -1, -1, -1, -1},
    {"lblChauffeDecoupe", 270, 360, -1, -1, -1, -1},
    {"imgVitesse", 570, -1, -1, -1, 1, 0},
    {"hscVitesseBDD", 570, -1, -1, -1, 1, 0},
    {"lblVitesseDecoupe", 600, -1, -1, -1, 1, 0},
    {"imgReglageSaignee", 930, -1, -1, -1, 1, 0},
    {"hscSaigneeBDD", 900, -1, -1, -1, 1, 0},
    {"lblValeurSaignee", 930, -1, -1, -1, 1, 0},
    {"comboMatieres", 1290, 830, -1, -1, -1, -1},
    {"cmdGestionMatiere_0", 1740, 1360, -1, -1, -1, -1},
    {"cmdGestionMatiere_1", 1740, 1360, -1, -1, -1, -1},
    {"cmdGestionMatiere_2", 1740, 1360, -1, -1, -1, -1},
    {"cmdGestionMatiere_3", 1740, 1360, -1, -1, -1, -1},
    {"frameFilManuel", -1, -1, 3805, 3375, -1, -1},
    {"imgVitesseManuel", 365, -1, -1, -1, 1, 0},
    {"hscVitesseManuel", 340, -1, -1, -1, 1, 0},
    {"lblValeurVitesseManuel", 360, -1, -1, -1, 1, 0},
    {"frameFleches", 700, 300, -1, -1, -1, -1},
    {"optGoManuel_0", 1195, 795, -1, -1, -1, -1},
    {"optGoManuel_1", 1195, 795, -1, -1, -1, -1},
    {"frameOriginesManu", 2740, 2300, -1, -1, -1, -1},
    {"frameDecalage", -1, -1, -1, -1, 0, 1},
};

}  // namespace

// The span views a static constexpr array, so it stays valid for the whole program.
std::span<const PlaceModeControle> DispositionModes2D() { return kModes; }

}  // namespace korvane
