#pragma once
// The block placement of the 4-axis cutting window without its controls:
// reading a typed value, the Z1 and Z2 rules, the mirror of the Z placement,
// the automatic Z that balances the carriages' vertical travels, the
// automatic X and Y, and the block memo.
//
// W is the usable plate width (EcartementUtile), P the distance from carriage
// plane 1 to plate edge 1 (EcartementY1Plateau), d the design's span.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/types.h"
#include "cut4x/decoupe_d4x.h"

namespace korvane {

// The number a placement or guillotine box holds: EstNombreValide, then
// NormaliserNombre read as a double. Nothing (message 10) for a text that is
// not a number, and for a value a 32-bit float cannot hold.
std::optional<double> LireSaisieD4X(const std::string& texte);

// The Z placement after a change: the stored Z1, both faces, both boxes
// ("#####0.0##" with a point), and the message to show first (empty: none;
// OK button, no icon, the program's title).
struct PlacementZD4X {
    double OffsetBlocZ = 0;
    float ZFaceS = 0;
    float ZFaceE = 0;
    std::string txtPositionBloc3;  // Z1
    std::string txtPositionBloc2;  // Z2 = W - d - Z1, as a 32-bit float
    std::string Message;
};

// Faces and boxes for a given Z1.
PlacementZD4X PlacerZD4X(double offsetBlocZ, float W, float P, float d);
// Z1 typed (box 3): beyond the plate (v + d > W in 32-bit) gives message 138
// with v and the block against edge 2.
PlacementZD4X SaisirZ1D4X(double v, float W, float P, float d);
// Z2 typed (box 2): W - d - v < 0 gives message 139 with v and Z1 = 0.
PlacementZD4X SaisirZ2D4X(double v, float W, float P, float d);

// The mirror of the Z placement across the plate for the alignment in force:
// edge 1 and edge 2 exchange (Alignement, their own handler does the rest),
// centred stays, the distance becomes W - Z1 - d (Placement).
struct MiroirZD4X {
    int16_t Alignement = -1;  // the alignment to select, -1 none
    std::optional<PlacementZD4X> Placement;
};
MiroirZD4X MiroirPlacementZD4X(int16_t alignement, float W, float P, float d, double offsetBlocZ);

// ---- automatic Z -------------------------------------------------------------

// The cost of a candidate: |(Ymax1 - Ymin1) - (Ymax2 - Ymin2)| over points
// 2 to n - 1 of each carriage path (from point 2's Y). Nothing when a side
// has fewer than two points.
std::optional<double> CoutPlacementZD4X(const TypeConception4X& trajetMachine);

// Computes the cut with the tip face at zFaceS and returns the carriage
// paths, or nullptr when the computation failed (it said so itself).
using CalculCandidatZD4X = std::function<const TypeConception4X*(float zFaceS)>;

struct ResultatPlacementAutoZD4X {
    bool Reussi = false;
    int32_t Z = 0;           // the chosen Z1, whole millimetres
    int32_t Candidats = 0;   // candidates computed
    bool PointsInsuffisants = false;  // the failing candidate gave fewer than two points a side
};

// Tries Z1 = 0 .. Int(W - d) (0 alone when the design is wider than the
// plate), so the block never overhangs; the first smallest cost wins. Stops
// at the first candidate that fails.
ResultatPlacementAutoZD4X ChercherPlacementAutoZD4X(float W, float P, float d, const CalculCandidatZD4X& calculer);

// The same on the shared state: each candidate sets ZFaceSaumonD4X
// (ZFaceEmplantureD4X is kept) and runs CalculerDecoupeD4X; the face is
// given back as it was. Echec holds the failing computation's result.
struct PlacementAutoZDecoupeD4X {
    ResultatPlacementAutoZD4X Resultat;
    ResultatCalculD4X Echec;
};
PlacementAutoZDecoupeD4X PlacementAutoZSurDecoupeD4X(const OptionsDecoupeD4X& options);

// ---- automatic X and Y -------------------------------------------------------

// The offset that brings a path minimum below 0 back to the plate: minus
// Int(mini), Int towards minus infinity (-3.2 adds 4); unchanged otherwise.
double OffsetAutoD4X(double offset, float mini);

// ---- memo --------------------------------------------------------------------

// The text of the block memo (title TitreAjoute("d4x_taille_bloc")): width,
// thickness, the sides' lengths and the sweep, and the length before
// trimming. With the mirror the sides' lengths exchange and the sweep is
// said of side 2.
std::string TexteMemoBlocD4X(const TypeConception4X& c, bool symetrie);

}  // namespace korvane
