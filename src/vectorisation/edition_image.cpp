/*
 * Edits a 32-bit-per-pixel bitmap stored row by row, with Largeur pixels per row and no padding.
 * The turns build a new image from a zeroed one made by Vide. The mirrors swap bytes in place. The
 * crop copies whole row spans. EvenementZone is a small state machine: each press, move or release
 * updates the EtatZone the window keeps between events, and returns a ReponseZone telling the
 * window what to redraw, which cursor to show and when cropping becomes possible. Its edges are in
 * display pixels, which RecadrerImageBitmap later scales by echelle.
 */
#include "vectorisation/edition_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "core/arrondi.h"
#include "core/sequences.h"

namespace korvane {

namespace {

ImageBitmap Vide(int32_t w, int32_t h) {
    return {w, h, std::vector<uint8_t>(static_cast<std::size_t>(4) * static_cast<std::size_t>(w) * h, 0)};
}

// The byte offset is (y * Largeur + x) * 4. There is no bounds check: every caller keeps x and y
// inside the image.
const uint8_t* Pixel(const ImageBitmap& b, int32_t x, int32_t y) {
    return b.Octets.data() + (static_cast<std::size_t>(y) * b.Largeur + x) * 4;
}
uint8_t* Pixel(ImageBitmap& b, int32_t x, int32_t y) {
    return b.Octets.data() + (static_cast<std::size_t>(y) * b.Largeur + x) * 4;
}

}  // namespace

std::optional<ImageBitmap> RecadrerImageBitmap(const ImageBitmap& image, int16_t gauche, int16_t haut,
                                               int16_t droite, int16_t bas, float echelle) {
    if (!ImageBitmapValide(image)) return std::nullopt;
    const double e = echelle;
    // The min and abs calls accept the edges in either order. Example: left 10, top 20, right 110,
    // bottom 70 at echelle 2 give a corner of (20, 40) and a size of 200 x 100. With an image 150
    // wide, x2 is clamped to 150, so the crop is 130 x 100.
    const int64_t x0 = CLng(std::min(gauche, droite) * e), y0 = CLng(std::min(haut, bas) * e);
    const int64_t w = CLng(std::abs(droite - gauche) * e), h = CLng(std::abs(bas - haut) * e);
    const int64_t x1 = std::max<int64_t>(x0, 0), y1 = std::max<int64_t>(y0, 0);
    const int64_t x2 = std::min<int64_t>(x0 + w, image.Largeur), y2 = std::min<int64_t>(y0 + h, image.Hauteur);
    if (x2 <= x1 || y2 <= y1) return std::nullopt;
    ImageBitmap r = Vide(static_cast<int32_t>(x2 - x1), static_cast<int32_t>(y2 - y1));
    for (int32_t y = 0; y < r.Hauteur; ++y)
        std::memcpy(Pixel(r, 0, y), Pixel(image, static_cast<int32_t>(x1), static_cast<int32_t>(y1) + y),
                    static_cast<std::size_t>(r.Largeur) * 4);
    return r;
}

float AngleRedressement(float xA, float yA, float xB, float yB) {
    // Swapping the points gives the same angle whichever end of the line was clicked first.
    if (xB < xA) {
        std::swap(xA, xB);
        std::swap(yA, yB);
    }
    return -AngleVecteur(xA, yA, xB, yB);
}

ImageBitmap TournerImageBitmap(const ImageBitmap& image, float angle) {
    if (!ImageBitmapValide(image)) return image;
    const int32_t w = image.Largeur, h = image.Hauteur;
    ImageBitmap r = Vide(w, h);
    const double c = std::cos(static_cast<double>(angle)), s = std::sin(static_cast<double>(angle));
    const double cx = w / 2.0, cy = h / 2.0;
    // A point p goes to R (p - C) + C, R = (c -s; s c) with Y down; each
    // destination pixel takes the source pixel under Rt (q - C) + C, q its centre.
    for (int32_t j = 0; j < h; ++j) {
        const double v = j + 0.5 - cy;
        for (int32_t i = 0; i < w; ++i) {
            const double u = i + 0.5 - cx;
            // Inverse mapping, so every destination pixel gets exactly one source pixel and no
            // holes appear. Check at angle 0 with w = 10: c = 1, s = 0, u = i - 4.5, so x =
            // floor(i + 0.5) = i.
            const double x = std::floor(c * u + s * v + cx), y = std::floor(-s * u + c * v + cy);
            // Pixels whose source lies outside the image keep the zero bytes from Vide.
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            std::memcpy(Pixel(r, i, j), Pixel(image, static_cast<int32_t>(x), static_cast<int32_t>(y)), 4);
        }
    }
    return r;
}

void MiroirImageBitmap(ImageBitmap& image, int16_t index) {
    if (!ImageBitmapValide(image)) return;
    const int32_t w = image.Largeur, h = image.Hauteur;
    // Any index other than 0 mirrors top to bottom. With an odd size, the middle column or row
    // stays where it is.
    if (index == 0) {
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w / 2; ++x)
                std::swap_ranges(Pixel(image, x, y), Pixel(image, x, y) + 4, Pixel(image, w - 1 - x, y));
    } else {
        for (int32_t y = 0; y < h / 2; ++y)
            std::swap_ranges(Pixel(image, 0, y), Pixel(image, 0, y) + static_cast<std::size_t>(w) * 4,
                             Pixel(image, 0, h - 1 - y));
    }
}

ImageBitmap QuartDeTourImageBitmap(const ImageBitmap& image, int16_t index) {
    if (!ImageBitmapValide(image)) return image;
    const int32_t w = image.Largeur, h = image.Hauteur;
    ImageBitmap r = Vide(h, w);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // Index 0 sends (x, y) to (y, w - 1 - x); any other index sends it to (h - 1 - y, x).
            // Example: w = 3, h = 2, index 0 sends (0, 0) to (0, 2) in the 2-wide, 3-high result.
            uint8_t* cible = index == 0 ? Pixel(r, y, w - 1 - x) : Pixel(r, h - 1 - y, x);
            std::memcpy(cible, Pixel(image, x, y), 4);
        }
    return r;
}

ReponseZone EvenementZone(EtatZone& z, EvenementPointeur evenement, int boutons, float x, float y,
                          bool affichageValide) {
    ReponseZone r;
    // Computed once, from the state before this event, so an edge found while hovering governs the
    // whole press, drag and release that follow.
    const bool surBord = z.Selectionnee && z.BordSurvole >= BordGauche && z.BordSurvole <= BordBas;
    switch (evenement) {
        case EvenementPointeur::Appui:
            // Only a left press on a finished display, away from an edge, starts a new zone. The
            // zone begins as a point at the press and is unselected.
            if (boutons != 1 || surBord || !affichageValide) return r;
            z.Selectionnee = false;
            z.DepartX = CInt(x);
            z.DepartY = CInt(y);
            z.Gauche = z.Droite = z.DepartX;
            z.Haut = z.Bas = z.DepartY;
            r.PlacerForme = true;
            r.EffacerMarques = true;
            return r;
        case EvenementPointeur::Deplacement:
            if (boutons == 1) {
                // An edge drag moves only that edge and may cross the opposite one. Otherwise the
                // zone is rebuilt from the press point, so it is normalised in either drag
                // direction.
                if (surBord) {
                    switch (z.BordSurvole) {
                        case BordGauche: z.Gauche = CInt(x); break;
                        case BordDroit: z.Droite = CInt(x); break;
                        case BordHaut: z.Haut = CInt(y); break;
                        default: z.Bas = CInt(y); break;
                    }
                } else if (affichageValide) {
                    const int16_t px = CInt(x), py = CInt(y);
                    z.Gauche = std::min(px, z.DepartX);
                    z.Droite = std::max(px, z.DepartX);
                    z.Haut = std::min(py, z.DepartY);
                    z.Bas = std::max(py, z.DepartY);
                }
                r.PlacerForme = true;
                return r;
            }
            if (!z.Selectionnee) {
                r.Curseur = CurseurZone::Croix;
                r.EffacerMarques = true;
                r.Guides = true;
                return r;
            }
            // Within 4 pixels of an edge's whole line, not just the span of the zone. Top wins
            // over bottom, bottom over left, and left over right.
            if (std::fabs(z.Haut - y) <= 4) {
                z.BordSurvole = BordHaut;
                r.Curseur = CurseurZone::FlecheVerticale;
            } else if (std::fabs(z.Bas - y) <= 4) {
                z.BordSurvole = BordBas;
                r.Curseur = CurseurZone::FlecheVerticale;
            } else if (std::fabs(z.Gauche - x) <= 4) {
                z.BordSurvole = BordGauche;
                r.Curseur = CurseurZone::FlecheHorizontale;
            } else if (std::fabs(z.Droite - x) <= 4) {
                z.BordSurvole = BordDroit;
                r.Curseur = CurseurZone::FlecheHorizontale;
            } else {
                z.BordSurvole = BordAucun;
                r.Curseur = CurseurZone::Croix;
            }
            return r;
        case EvenementPointeur::Relachement:
            if (boutons != 1) return r;
            if (surBord) {
                // An edge dragged past the opposite one: the edges change places.
                if (z.Gauche > z.Droite) std::swap(z.Gauche, z.Droite);
                if (z.Haut > z.Bas) std::swap(z.Haut, z.Bas);
                r.PlacerForme = true;
                // After the crossed edges are exchanged, a side under 3 pixels drops the
                // selection.
                if (z.Droite - z.Gauche <= 2 || z.Bas - z.Haut <= 2) {
                    z.Selectionnee = false;
                    return r;
                }
            } else if (std::abs(z.Droite - z.Gauche) <= 2 || std::abs(z.Bas - z.Haut) <= 2) {
                return r;
            }
            z.Selectionnee = true;
            r.ActiverRecadrer = true;
            return r;
    }
    return r;
}

}  // namespace korvane
