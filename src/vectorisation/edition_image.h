#pragma once
// Editing the working image before it is vectorised: the crop to a zone of
// the display, the straightening along a horizon line, the two mirrors and
// the two quarter turns; and the zone drawn with the pointer on the display.

#include <cstdint>
#include <optional>

#include "vectorisation/image_bitmap.h"

namespace korvane {

// --- the image -------------------------------------------------------------------

// The part of the image under the zone (edges in display pixels, E = image
// width / displayed width): corner and size times E, rounded half to even,
// clamped to the image. Nothing when the clamped part is empty.
std::optional<ImageBitmap> RecadrerImageBitmap(const ImageBitmap& image, int16_t gauche, int16_t haut,
                                               int16_t droite, int16_t bas, float echelle);

// The turn that makes the line from A to B horizontal, in radians: minus the
// direction of the line taken from its left end (equal X keep their order).
float AngleRedressement(float xA, float yA, float xB, float yB);

// The image turned by angle (radians, Y down: a positive angle turns
// clockwise on the screen) about its centre, at its own size: everything
// black first, then each pixel takes the pixel of the image under the
// centre of its own before the turn, where there is one.
ImageBitmap TournerImageBitmap(const ImageBitmap& image, float angle);

// Mirrors in place: 0 left to right, 1 top to bottom.
void MiroirImageBitmap(ImageBitmap& image, int16_t index);

// A quarter turn: 0 counter-clockwise on the screen, (x, y) to (y, W - x);
// 1 clockwise, (x, y) to (H - y, x). The result is H wide and W high.
ImageBitmap QuartDeTourImageBitmap(const ImageBitmap& image, int16_t index);

// --- the zone --------------------------------------------------------------------

// The zone on the display (pixels) and what the pointer has to do with it.
struct EtatZone {
    int16_t Gauche = 0;
    int16_t Haut = 0;
    int16_t Droite = 0;
    int16_t Bas = 0;
    int16_t DepartX = 0;
    int16_t DepartY = 0;
    // The edge under the pointer: 0 none, 1 left, 2 right, 3 top, 4 bottom.
    int16_t BordSurvole = 0;
    bool Selectionnee = false;

    bool operator==(const EtatZone&) const = default;
};
inline constexpr int16_t BordAucun = 0, BordGauche = 1, BordDroit = 2, BordHaut = 3, BordBas = 4;

enum class EvenementPointeur : int16_t { Appui, Deplacement, Relachement };
enum class CurseurZone : int16_t { Inchange, Croix, FlecheVerticale, FlecheHorizontale };

// What the window does after an event.
struct ReponseZone {
    bool EffacerMarques = false;  // erase the transient marks
    bool Guides = false;          // red guide lines through the pointer
    bool PlacerForme = false;     // the outline onto the zone
    bool ActiverRecadrer = false;
    CurseurZone Curseur = CurseurZone::Inchange;

    bool operator==(const ReponseZone&) const = default;
};

// One pointer event in zone mode. boutons: at a press or a release the
// button (1 left, 2 right), at a move the set held (1 the left alone).
// A press needs a finished display (affichageValide) and no edge under the
// pointer to start a new zone; with an edge under it the moves drag that
// edge. A release with a side of 2 pixels or less selects nothing; the
// release that ends an edge drag exchanges crossed edges and unselects a
// zone left under 3 pixels.
ReponseZone EvenementZone(EtatZone& zone, EvenementPointeur evenement, int boutons, float x, float y,
                          bool affichageValide);

}  // namespace korvane
