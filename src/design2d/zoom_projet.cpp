/*
 * Computes a view scale that fits a rectangle into the pixel view, one zoom step around a centre,
 * and a pixel's size in mm, each as a pure function of its arguments.
 */
#include "design2d/zoom_projet.h"

#include <cmath>

namespace korvane {

std::optional<EchelleVue2D> ZoomerVueProjet2D(float xmin, float xmax, float ymin, float ymax, int largeurPixels,
                                              int hauteurPixels) {
    if (largeurPixels <= 0 || hauteurPixels <= 0) return std::nullopt;
    const float w = static_cast<float>(largeurPixels);
    const float h = static_cast<float>(hauteurPixels);
    const float W = std::fabs(xmax - xmin) + 20.0f;
    const float H = std::fabs(ymax - ymin) + 20.0f;
    const float rX = w / W;
    // Pixels per mm; a 400x300 view and a 180x80 rectangle give W 200, H 100, rX 2, rY 3, so the
    // width decides: Largeur 200, Hauteur -150, and the top rises 25 mm above ymax + 10 to centre
    // it.
    const float rY = h / H;
    EchelleVue2D e;
    if (rY < rX) {
        e.Hauteur = -H;
        e.Haut = ymax + 10.0f;
        e.Largeur = std::fabs(e.Hauteur) * w / h;
        e.Gauche = (xmin - 10.0f) - (e.Largeur - W) / 2.0f;
    } else {
        e.Gauche = xmin - 10.0f;
        e.Largeur = W;
        e.Hauteur = -h * e.Largeur / w;
        e.Haut = (std::fabs(e.Hauteur) - H) / 2.0f + (ymax + 10.0f);
    }
    return e;
}

EchelleVue2D PasZoomVueProjet2D(const EchelleVue2D& e, int valeur, int32_t centreX, int32_t centreY) {
    float facteur;
    if (valeur == -1)
        facteur = 0.9f;
    else if (valeur == 1)
        facteur = 1.1f;
    else
        return e;
    EchelleVue2D n = e;
    n.Largeur = e.Largeur * facteur;
    n.Gauche = static_cast<float>(centreX) - std::fabs(n.Largeur) / 2.0f;
    n.Hauteur = e.Hauteur * facteur;
    n.Haut = static_cast<float>(centreY) + std::fabs(n.Hauteur) / 2.0f;
    return n;
}

float TaillePixel(const EchelleVue2D& e, int largeurPixels) {
    // A view without width returns the width itself.
    return largeurPixels > 0 ? e.Largeur / static_cast<float>(largeurPixels) : e.Largeur;
}

}  // namespace korvane
