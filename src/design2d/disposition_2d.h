#pragma once
// The layout of the 2D window as data: where the size of the window puts its
// main areas and its right column, and what the normal and expert interface
// modes change in the cut tab's panels.

#include <cstdint>
#include <span>
#include <string_view>

namespace korvane {

// A control's place in pixels of the window's client area.
struct Rect2D {
    int x = 0, y = 0, l = 0, h = 0;
    bool operator==(const Rect2D&) const = default;
};

// The controls the layout moves.
struct DispositionFenetre2D {
    Rect2D pctSequKV2D;       // source preview
    Rect2D pctTransf;         // project view
    Rect2D pctBandeauSaisie;  // entry band
    Rect2D pctDecoupe;        // cut view
    // The right column: the preview's buttons, then the project view's options.
    Rect2D cmdAfficherSensSequ, cmdInverserSensSequ, cmdMiroirFichierSource;
    Rect2D chkVoirPoints, chkCouleurProfils, cmdAgrandirRetrecir, chkZoomProjet;
    Rect2D pctZoomInfo;
    Rect2D chkZoomDecoupe;
    Rect2D pctAjoutPoint;  // add-point marker in the project view's corner

    bool operator==(const DispositionFenetre2D&) const = default;
};

// Below these sizes the layout does not shrink the window's areas: at a width of
// 312 or less no width or left edge changes; a height below 305 is laid out as 305.
inline constexpr int kLargeurMiniDisposition2D = 312;
inline constexpr int kHauteurMiniDisposition2D = 305;
// From this height on the source preview keeps its designed height.
inline constexpr int kHauteurApercuFixe2D = 674;
inline constexpr int kHauteurApercu2D = 321;

// The layout for a client area of largeur x hauteur pixels, normal or enlarged
// (the project view over the source preview). Sizes the rules do not set (the
// buttons, the band's height, the preview's top) are taken from d.
DispositionFenetre2D PositionnerControles(DispositionFenetre2D d, int largeur, int hauteur, bool agrandie);

// One line of the interface-mode layout: distances from the top of the
// control's container and heights in twips (-1: unchanged), shown state
// (-1 unchanged, 0 hidden, 1 shown), for the expert and the normal mode.
struct PlaceModeControle {
    std::string_view controle;  // objectName ("name_N" for element N of an array)
    int16_t hautExpert, hautNormal;
    int16_t hauteurExpert, hauteurNormal;
    int8_t visibleExpert, visibleNormal;
};

// The material panel, the manual-move frame and the offset frame in the two
// modes; every call sets the whole layout of one mode.
std::span<const PlaceModeControle> DispositionModes2D();

}  // namespace korvane
