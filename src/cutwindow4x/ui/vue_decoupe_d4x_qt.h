#pragma once
// The cutting view on the picture box pctDecoupe4X (a ZoneDessin in twips)
// and its two dimension labels: the painter that replays the display lists
// of cutwindow4x/dessin_d4x.h (the whole view into the persistent image, the
// wire into the temporary layer), and the view's operations as the cutting
// window's seam methods call them:
//
//   CalculerPerspectiveD4X(a, b, c)   vue.CalculerPerspectiveD4X(a, b, c)
//   DessinerDecoupeD4X()              vue.DessinerDecoupeD4X()
//   DessinerPositionFilD4X(i)         vue.DessinerPositionFilD4X(i)
//   EffacerCalqueTemporaireD4X()      vue.EffacerCalqueTemporaireD4X()
//   DessinerFilD4X(k, f)              vue.DessinerFilD4X(k, f)
//   the browse bar's change           vue.DeplacerFilD4X(i)
//   EffacerDessinTableD4X()           vue.EffacerDessinTableD4X()
//
// The window owns the surface and the labels; it gives them with a function
// that reads its controls (the picture's size is the view's own business)
// and its third fit button, which the view presses after a drawing failure.

#include <QLabel>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "cutwindow4x/dessin_d4x.h"
#include "cutwindow4x/perspective_d4x.h"

namespace korvane {

class ZoneDessin;

struct ControlesVueD4X {
    ZoneDessin* pctDecoupe4X = nullptr;
    std::array<QLabel*, 2> lblCotationDepouille{};  // (0) side E, (1) side S; either may be missing
    // The angle bars, tools, show options and browse bar (LargeurVue and
    // HauteurVue are filled by the view from the picture).
    std::function<ReglagesVueD4X()> Reglages;
    // cmdZoomD4X(2): a fit on the table and a new drawing.
    std::function<void()> cmdZoomD4X2;
};

// The surface's user scale in twips: (0, 0) top left, 15 twips a pixel.
void EchelleTwipsD4X(ZoneDessin& zone);
// The sizes of 1, 2 and 4 pixels in twips.
TraitsD4X TraitsPixelsD4X();
// Replays a whole view: nothing when it says so; else, fill transparent and
// persistent drawing on, the picture cleared, the view drawn, the labels
// set, then the overlay cleared and the wire drawn on it, and persistent
// drawing on again.
void PeindreDessinD4X(ZoneDessin& zone, const std::array<QLabel*, 2>& etiquettes, const ListeDessinD4X& liste);
// Draws a wire in whatever mode the surface is in, and leaves the fill solid.
void PeindreFilD4X(ZoneDessin& zone, const FilD4X& fil);
// Blanks the picture: its persistent image and its temporary layer; the
// surface is left in persistent mode.
void EffacerDessinTableD4X(ZoneDessin& zone);

class VueDecoupeD4XQt {
public:
    explicit VueDecoupeD4XQt(ControlesVueD4X controles) : c_(std::move(controles)) {}

    // The controls' values with the picture's size in twips.
    ReglagesVueD4X Reglages() const;

    void CalculerPerspectiveD4X(bool CadrerVue, bool CadrerAvecChariots, bool CadrerAvecTable);
    void PreparerDessinD4X();
    // The whole view; false when it could not be drawn (message 54 said).
    bool DessinerDecoupeD4X();
    // The wire at point i, in whatever mode the surface is in.
    void DessinerPositionFilD4X(int32_t i);
    // The browse bar's move: temporary layer cleared, the wire at point i on
    // it, persistent drawing on again. The persistent image is not touched.
    void DeplacerFilD4X(int32_t i);
    // From now on drawing goes to the temporary layer, which is cleared.
    void EffacerCalqueTemporaireD4X();
    // The run's live wire, at the fraction f of the move from point k to k + 1.
    void DessinerFilD4X(int32_t k, float f);
    void EffacerDessinTableD4X();

private:
    ControlesVueD4X c_;
};

}  // namespace korvane
