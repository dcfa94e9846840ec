#pragma once
// The user scale of the project view (mm, Y upwards): fitting a rectangle into
// the view and the zoom steps of its slider.

#include <cstdint>
#include <optional>

namespace korvane {

// A view's scale: left edge, top edge, width (positive) and height (negative,
// so that Y grows upwards), in mm, as 32-bit floats.
struct EchelleVue2D {
    float Gauche = 0;
    float Haut = 0;
    float Largeur = 1;
    float Hauteur = -1;

    bool operator==(const EchelleVue2D&) const = default;
};

// Fits the rectangle spanned by the coordinates (left edge xmin, top edge ymax)
// with a 10 mm margin on every side into a view of largeurPixels x
// hauteurPixels, one scale for both axes, centred along the axis that has room
// left. When the height allows fewer pixels per mm than the width it decides;
// otherwise (ties included) the width decides. A view of zero width or height
// (a minimised window) has no scale: nullopt, the caller keeps the one it has.
std::optional<EchelleVue2D> ZoomerVueProjet2D(float xmin, float xmax, float ymin, float ymax, int largeurPixels,
                                              int hauteurPixels);

// One step of the zoom slider: -1 shows 90 % of the width and height, +1 110 %,
// centred on (centreX, centreY); the new width is set before the new left edge
// and the new height before the new top edge. Any other value keeps the scale.
EchelleVue2D PasZoomVueProjet2D(const EchelleVue2D& e, int valeur, int32_t centreX, int32_t centreY);

// One pixel of the view in mm.
float TaillePixel(const EchelleVue2D& e, int largeurPixels);

}  // namespace korvane
