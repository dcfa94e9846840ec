#pragma once
// The frame and the display of the vectorisation window without the window:
// where each caller puts it, the visible zone of its work area, the fitted
// size of the displayed copy, the zoom steps and the scroll ranges.

#include <cstdint>
#include <optional>

#include "core/rectangle_twips.h"

namespace korvane {

// Who opens the window: the 2D window's image import or the 4-axis design
// window's vectorise command.
enum class AppelantVectorisation : int16_t { Fenetre2D, Conception4Axes };

// The window's frame (screen twips) from its caller's frame: over the 2D
// window as that window places it, or inside the 4-axis container.
RectangleTwips PlacementFenetreVectorisation(const RectangleTwips& cadreAppelant, AppelantVectorisation appelant);

// One side of the visible zone: the container's inner side less the 15-pixel
// strip of the scroll bar, half to even.
int32_t CoteZoneVisible(double coteInterieurConteneur);

struct TailleAffichage {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    bool operator==(const TailleAffichage&) const = default;
};

// The displayed size of a W x H picture in the visible zone at factor f: a
// picture larger than the zone (strictly, on either side) is fitted to its
// width or its height by their ratios taken as floats, a smaller one keeps its
// own size; the factor multiplies the result. The first side is set in whole
// pixels, the second computed from it as read back.
TailleAffichage TailleImageAffichee(int32_t largeurImage, int32_t hauteurImage, int32_t largeurZone,
                                    int32_t hauteurZone, float facteur);

// The zoom buttons: 0 in by 0.1, 1 back to 1.0, 2 out by 0.1 while 0.4 is
// below the factor. The steps add the double 0.1 and keep a float.
enum : int16_t { ZoomPlus = 0, ZoomUn = 1, ZoomMoins = 2 };
float ZoomSuivant(float zoom, int16_t index);

// The scroll ranges hold 16-bit values, and a displayed copy beyond 64 M
// pixels is not drawn: a zoom in that would pass either is not taken.
inline constexpr int32_t DebordementMaxiAffichage = 32767;
inline constexpr int64_t PixelsMaxiAffichage = 64LL * 1024 * 1024;
bool TailleAffichageAdmise(const TailleAffichage& taille, int32_t largeurZone, int32_t hauteurZone);

// The maximum of a scroll bar, or nothing when the displayed side fits the
// zone (the bar is then hidden).
std::optional<int32_t> MaximumDefilement(double coteAffiche, int32_t coteZone);

// A pasted picture is refused when its pixels would take more bytes than the
// image reader lets a file allocate (limite in megabytes, 0 = no limit).
bool ImageColleeAdmise(int64_t largeur, int64_t hauteur, int32_t limiteMegaOctets);

}  // namespace korvane
