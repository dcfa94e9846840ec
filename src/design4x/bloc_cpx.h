#pragma once
// The foam block window's logic: the values it shows for the block of the
// current design (boxes, clearance labels, summary lines and highlights), the
// commit of a typed value, the six presets, and the oblique view of the block
// around the two profiles with the turning of that view by dragging.
//
// The window applies what these return to its controls by name; the block
// values themselves live in the design record.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/types.h"

namespace korvane {

// Background colours of the clearances: the closer one is highlighted.
namespace couleurs_bloc {
inline constexpr int32_t Rvb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
inline constexpr int32_t Surligne = Rvb(255, 255, 192);
inline constexpr int32_t FondEtiquette = Rvb(218, 238, 243);
inline constexpr int32_t FondBoite = Rvb(255, 255, 255);
}  // namespace couleurs_bloc

// What the window shows, by control name (element n of lblMemoBloc is
// "lblMemoBloc_n"), in the order it is written.
struct AffichageBlocCPX {
    std::vector<std::pair<std::string, std::string>> textes;
    std::vector<std::pair<std::string, int32_t>> fonds;
    // The text or colour given to a control; empty / -1 when none.
    std::string Texte(std::string_view controle) const;
    int32_t Fond(std::string_view controle) const;
};

// The six boxes and the field each one edits.
inline constexpr std::array<const char*, 6> BoitesBloc = {"txtEpaisseurBloc", "txtDistProfilDessous_E",
                                                           "txtMargeBA_E",     "txtMargeBF_E",
                                                           "txtMargeBA_S",     "txtMargeBF_S"};
// The field of a box (nullptr for another name).
float* ChampBoiteBloc(TypeBloc4X& bloc, std::string_view boite);
float ValeurChampBloc(const TypeBloc4X& bloc, std::string_view boite);

// The refresh of the window's values (highlights, boxes, labels, summary), on
// a design whose derived values are up to date. Boxes and labels in "0.0#",
// the summary in "####0.0#", with the user's separator.
AffichageBlocCPX ValeursBlocCPX(const TypeConception4X& conception);
// The labels filled when the window opens: both chords and profile thicknesses.
AffichageBlocCPX ValeursOuvertureBlocCPX(const TypeConception4X& conception);

// A box's text as the field reads it (NormaliserNombre, then a Single);
// std::nullopt when the number does not fit a Single.
std::optional<float> LireBoiteBloc(const std::string& texte);
// Leaving a box: true when its text differs from the field by 0.0009 or more
// (compared as Single), which commits like Enter.
bool BoiteBlocAValider(const TypeBloc4X& bloc, std::string_view boite, const std::string& texte);
// Enter in a box: the field takes the text's value. False (nothing changed)
// when the value does not fit a Single.
bool ValiderBoiteBloc(TypeBloc4X& bloc, std::string_view boite, const std::string& texte);

// Preset n of cmdBlocAuto (0 rectangular block, 1 margins 10, 2 proportional
// margins, 3 margins 5, 4 heights 5, 5 heights 10) on a design whose derived
// values are up to date. Proportional margins with both chords 0 change nothing.
void AppliquerBlocAuto(TypeConception4X& conception, int16_t index);

// --- the view ------------------------------------------------------------------

// The view angles, as the scroll bars hold them (whole degrees 0..360).
struct AnglesBloc {
    int32_t omega;  // hscOmegaBloc
    int32_t alpha;  // vscAlphaBloc (the tilt is 360 - alpha)
};
inline constexpr AnglesBloc VueBlocPerspective{120, 217};  // cmdRAZPerspectiveBloc
inline constexpr AnglesBloc VueBlocCote{90, 180};          // cmdRAZVueCoteBloc
inline constexpr AnglesBloc VueBlocDessus{90, 270};        // cmdVueDessusBloc

// The projection of the design at these angles fitted into a surface of
// largeur x hauteur twips (360 twips of margin in all), Y down. Screen points
// are twips (X and Y used).
struct PerspectiveBloc {
    std::vector<TypePoint3D> perspectiveE, perspectiveS;  // projected points, mm
    std::array<TypePoint3D, 5> faceE{}, faceS{};          // projected outline corners
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;          // extent, Singles
    float centreX = 0, centreY = 0;
    double echelle = 1;                                   // twips per mm
    std::vector<TypePoint3D> ecranE, ecranS;
    std::array<TypePoint3D, 5> ecranFaceE{}, ecranFaceS{};
};
// Uses the start-up sine and cosine tables; the root face at z = +span/2, the
// tip face at -span/2. The design's derived values must be up to date.
PerspectiveBloc CalculerPerspectiveBloc(const TypeConception4X& conception, AnglesBloc angles, double largeur,
                                        double hauteur);

// One drawing primitive of the block view, twips.
struct TraceBloc {
    bool point = false;  // a dot at (x1, y1), else a line to (x2, y2)
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t couleur = 0;
    int16_t largeur = 1;  // pixels
    bool operator==(const TraceBloc&) const = default;
};
struct DessinBloc {
    std::vector<TraceBloc> traces;
    // A coordinate could not be drawn (not finite or beyond the surface's
    // range): the list stops before it and message 54 is due.
    bool erreur = false;
};
// The drawing, in order: tip profile, tip chord points, lines between paired
// points (equal counts only), root profile, root chord points, block edges.
DessinBloc DessinerProfilsBloc(const TypeConception4X& conception, const PerspectiveBloc& p);

// A drag with the left button: the scroll bar's new value from its value, the
// pointer's start and its position (twips); 30 twips turn by one degree.
// Past either end it wraps: 360 when the pointer moved back (or not at all),
// 0 when it moved forward.
int32_t AngleApresGlisser(int32_t valeur, float depart, float pointeur);

}  // namespace korvane
