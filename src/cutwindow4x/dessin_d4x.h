#pragma once
// What the cutting view draws, as display lists built from the picture
// coordinates (EcransD4X) and the cut's records: the whole view for the
// picture's persistent image, the wire at a point of the path for its
// temporary layer, and the live wire of a run. A painter (cutwindow4x/ui)
// replays a list on the picture box; nothing here draws.
//
// How the cutting window's operations map onto this folder (the window
// holds the controls and gives them as ReglagesVueD4X, with the picture's
// size in twips):
//   CalculerPerspectiveD4X(a, b, c)  CalculerPerspectiveD4X(reglages, a, b, c)   (perspective_d4x.h)
//   PreparerDessinD4X                PreparerDessinD4X(reglages)
//   DessinerDecoupeD4X               DessinerDecoupeD4X(reglages, traits, peindre, recadrer)
//   DessinerPositionFilD4X(i)        ListePositionFilD4X(i, ...) then the painter, in the surface's mode
//   EffacerCalqueTemporaireD4X       the painter's own (temporary layer on, cleared)
//   DessinerFilD4X(k, f)             ListeFilEnCoursD4X(k, f, ...) then the painter
// VueDecoupeD4XQt (cutwindow4x/ui/vue_decoupe_d4x_qt.h) does all of these
// on a ZoneDessin and the two labels; the window's seam methods call it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/fenetres_conception.h"
#include "cutwindow4x/etat.h"
#include "cutwindow4x/perspective_d4x.h"

namespace korvane {

enum class FormeD4X : uint8_t {
    Segment,  // (X1, Y1) to (X2, Y2)
    Cercle,   // centre (X1, Y1), radius Rayon, not filled
    Disque,   // the same, filled with its colour
};
enum class StyleTraitD4X : uint8_t { Plein, Pointille, TiretPoint, TiretPointPoint };

// One stroke, in the picture's twips.
struct ElementDessinD4X {
    FormeD4X Forme = FormeD4X::Segment;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Rayon = 0;
    int32_t Couleur = 0;  // 0x00BBGGRR
    StyleTraitD4X Style = StyleTraitD4X::Plein;
    int16_t Largeur = 1;  // pixels
    bool operator==(const ElementDessinD4X&) const = default;
};

// What a drawing does with a dimension label.
enum class ActionEtiquetteD4X : uint8_t { Laisser, Masquer, Afficher };
struct EtiquetteD4X {
    ActionEtiquetteD4X Action = ActionEtiquetteD4X::Laisser;
    std::string Texte;        // caption when shown
    double Gauche = 0;        // twips in the picture
    double Haut = 0;
    bool operator==(const EtiquetteD4X&) const = default;
};

// The wire at one point, or the live wire of a run.
struct FilD4X {
    bool Dessiner = false;               // false: nothing at all, the fill untouched
    std::vector<ElementDessinD4X> Elements;
    // After it the surface's fill is solid in this colour (discs drawn or not).
    int32_t Remplissage = 0;
};

// The whole view.
struct ListeDessinD4X {
    // false: nothing happens (outside the cutting tab, or a picture too
    // small): the picture, the labels and the overlay stay as they are.
    bool Dessiner = false;
    // The coordinates cannot be painted (non-finite, or beyond what the
    // surface takes): the list must not be painted.
    bool Echec = false;
    // Painted on a cleared picture (persistent image and overlay), fill transparent.
    std::vector<ElementDessinD4X> Vue;
    // lblCotationDepouille(0) (side E) and (1) (side S).
    std::array<EtiquetteD4X, 2> Etiquettes;
    // Then, when AvecFil, the overlay is cleared and Fil drawn on it.
    bool AvecFil = false;
    FilD4X Fil;
};

// Twips of 1, 2 and 4 pixels (the painter gives them through PixelsEnTwips).
struct TraitsD4X {
    float p1 = 15;
    float p2 = 30;
    float p4 = 60;
};

// Largest picture coordinate the surface draws exactly (a million pixels of 15 twips).
inline constexpr double LimiteCoordonneeD4X = 1.5e7;

// Colours of the view.
namespace couleursD4X {
inline constexpr int32_t Cadres = CouleurRGB(171, 171, 171);
inline constexpr int32_t Plateau = CouleurRGB(166, 84, 49);
inline constexpr int32_t Bloc = CouleurRGB(27, 178, 239);
inline constexpr int32_t Rouge = CouleurRGB(255, 0, 0);
inline constexpr int32_t Bleu = CouleurRGB(0, 0, 255);
inline constexpr int32_t Noir = 0;
inline constexpr int32_t Approche = CouleurRGB(87, 41, 230);
inline constexpr int32_t Retour = CouleurRGB(190, 35, 187);
inline constexpr int32_t PointArret = CouleurRGB(255, 0, 255);
inline constexpr int32_t Chariot2 = CouleurRGB(249, 104, 33);
inline constexpr int32_t Chariot1 = CouleurRGB(25, 161, 95);
inline constexpr int32_t PointChariot = CouleurRGB(189, 98, 13);
inline constexpr int32_t BoutFil = CouleurRGB(240, 136, 0);
}  // namespace couleursD4X

// The whole view from the picture coordinates: scenery, then the design
// drawing (block, profiles, cut paths, dimensions, carriage paths) or the
// guillotine drawing, then the wire at reglages.hscParcourir on the overlay.
ListeDessinD4X ListeDessinDecoupeD4X(const SceneD4X& scene, const ReglagesVueD4X& reglages, const EcransD4X& ecran,
                                     const TraitsD4X& traits);

// The wire at point i of the path: between the faces, on to the carriage
// planes, and its two ends. Nothing outside the cutting tab, without a
// design and guillotine, or for a point the path does not hold; strokes that
// cannot be painted are left out.
FilD4X ListePositionFilD4X(int32_t i, const SceneD4X& scene, const ReglagesVueD4X& reglages, const EcransD4X& ecran,
                           const TraitsD4X& traits);

// The live wire of a run at the fraction f of the move from point k to
// k + 1, on the two screen paths (EcranChariot2, EcranChariot1): the line
// and a disc at each end, in the colour of the wire ends. Nothing for a
// segment the paths do not hold.
FilD4X ListeFilEnCoursD4X(int32_t k, float f, const EcransD4X& ecran, const TraitsD4X& traits);

// Whether every coordinate of the list can be painted.
bool DessinPeignableD4X(const ListeDessinD4X& liste);

// A blank view: the picture cleared, the labels hidden, no wire.
ListeDessinD4X ListeVueVideD4X();

// Draws the whole view of the shared state through peindre. A view that
// cannot be painted shows message 54 once, then recadrer runs (the third
// fit button: a fit on the table and a new drawing, which comes back here);
// when that drawing fails too the view is left blank, without a second
// message. Returns false when the view could not be drawn as asked.
using PeintreD4X = std::function<void(const ListeDessinD4X&)>;
bool DessinerDecoupeD4X(const ReglagesVueD4X& reglages, const TraitsD4X& traits, const PeintreD4X& peindre,
                        const std::function<void()>& recadrer);
// The same on a given scene and picture coordinates.
bool DessinerDecoupeD4X(const SceneD4X& scene, const ReglagesVueD4X& reglages, const EcransD4X& ecran,
                        const TraitsD4X& traits, const PeintreD4X& peindre, const std::function<void()>& recadrer);

// Ends a refit left pending (tests).
void ReinitialiserEchecDessinD4X();

}  // namespace korvane
