#pragma once
// Shared state around the project files and the 4-axis work area: the active
// part of the program, the design's presence, what the readers hand to the
// design window (view angles, comment), and the block placement of the 4-axis
// cut. Tests reset it with ReinitialiserEtatProjet.

#include <cstdint>
#include <string>

namespace korvane {

// Version numbers written at the end of every project file.
inline constexpr int16_t NumeroMajorVersionKRVN = 5;
inline constexpr int16_t NumeroMinorVersionKRVN = 6;
inline constexpr int16_t NumeroRevisionVersionKRVN = 9;

// The active part of the program: "KV2D" (2D window), "C4X" (4-axis design
// tab) or "D4X" (4-axis cutting tab).
extern std::string OngletActif;

// The 4-axis work area holds a design; ...that has a project file of its own.
extern bool ConceptionPresente;
extern bool ConceptionAvecFichier;

// View angles (degrees) and comment read from a project or design file; the
// design window applies them to hscOmega, vscAlpha and txtCommentaire.
extern int16_t OmegaProjet;
extern int16_t AlphaProjet;
extern std::string CommentaireProjet;  // at most 256 characters

// The block placement of the 4-axis cut (mm).
struct TypePlacementBlocD4X {
    double EpaisseurLests = 0;  // ballast thickness
    double OffsetBlocX = 0;
    double OffsetBlocY = 0;     // shim under the block
    double OffsetBlocZ = 0;
    int16_t CoteDecalage = 0;
    int16_t TypeAlgorithmeDecalage = 0;

    bool operator==(const TypePlacementBlocD4X&) const = default;
};
extern TypePlacementBlocD4X ParametresDecoupe4X;

// Root point count of the design last placed in the cutting window (a count:
// 32-bit, designs may hold more than 32767 points).
extern int32_t NbPointsEDecoupe4X;

// Puts every global above back to its start value.
void ReinitialiserEtatProjet();

}  // namespace korvane
