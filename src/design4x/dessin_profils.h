#pragma once
// The drawing of the design view as a display list: every line, box and
// circle DessinerProfilsCPX puts on pctProfils, in order (later ones cover
// earlier ones), with its colour, pixel width and line style. The window
// clears its surface and replays the list; the logic decides what is drawn.

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace korvane {

enum class GenreTrace : int8_t {
    Ligne,        // (x1, y1) to (x2, y2)
    BoitePleine,  // box from (x1, y1) to (x2, y2), filled with the colour
    Boite,        // box outline
    Cercle,       // centre (x1, y1), radius x2
};

// Line styles as the drawing surface numbers them.
inline constexpr int16_t StyleTraitPlein = 0;
inline constexpr int16_t StyleTraitPointille = 2;

struct TraceCPX {
    GenreTrace genre = GenreTrace::Ligne;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips
    int32_t couleur = 0;                    // 0x00BBGGRR
    int16_t largeur = 1;                    // pixels
    int16_t style = StyleTraitPlein;
    bool operator==(const TraceCPX&) const = default;
};

// The display options and the selection kind, as the window's controls hold them.
struct OptionsDessinCPX {
    bool afficherProfil[2] = {true, true};  // chkAfficherProfil(0 root, 1 tip)
    bool afficherPoints[2] = {true, true};  // chkAfficherPoints
    bool profilIntermediaire = false;       // chkProfilIntermediaire
    bool surface = false;                   // chkSurface
    bool fil = false;                       // chkFil
    bool voirBloc = false;                  // chkVoirBlocCPX
    bool sensSegments = false;              // AfficherSensSegments
    bool pointsCordes = false;              // chkSelectionPointsCordes
    int16_t typeSelection = 0;              // the chosen optSelection, 0..4
};

struct DessinCPX {
    std::vector<TraceCPX> traces;
    // Root and tip counts differ with the surface or the wire asked: the
    // window unticks chkSurface (under DessinCPXEnCours); no surface is drawn.
    bool decocherSurface = false;
    // A coordinate could not be drawn (not finite, or beyond the surface's
    // pixel range): the list stops before it, message 54 is due and the
    // drawing is not complete.
    bool erreur = false;
};

// Colours of the view.
namespace couleurs_cpx {
inline constexpr int32_t Rvb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
inline constexpr int32_t Emplanture = Rvb(255, 0, 0);
inline constexpr int32_t Saumon = Rvb(0, 0, 255);
inline constexpr int32_t Jonction = Rvb(42, 42, 42);
inline constexpr int32_t Outils = Rvb(0, 176, 10);
inline constexpr int32_t Alignement = Rvb(240, 0, 225);
inline constexpr int32_t Synchro = Rvb(0, 207, 169);
inline constexpr int32_t Arret = Rvb(255, 166, 49);
inline constexpr int32_t Corde = Rvb(255, 239, 17);
inline constexpr int32_t MarqueAlignementE = Rvb(112, 49, 255);
inline constexpr int32_t MarqueAlignementS = Rvb(0, 169, 207);
inline constexpr int32_t Intermediaire = Rvb(0, 176, 10);
inline constexpr int32_t Surface = Rvb(255, 193, 113);
inline constexpr int32_t Bloc = Rvb(27, 178, 239);
inline constexpr int32_t Reperes = Rvb(0, 0, 0);
}  // namespace couleurs_cpx

// The view of conception from the screen arrays of design4x/etat.h (EcranE,
// EcranS, EcranIntermediaire, BlocEcranE/S, ReperesEcranE/S).
DessinCPX ConstruireDessinProfilsCPX(const TypeConception4X& conception, const OptionsDessinCPX& options);

}  // namespace korvane
