#pragma once
// The editing tools of the design window on the points selected for the tools
// (SelectionOutils): mirror, stretch, rotation, move, reversal of the runs,
// deletion, mid-points and the measure. Each is a function of the design and
// of the typed value; the window's procedures (commandes_outils_cpx.h)
// add the snapshots, the refresh and the messages around them.
//
// Every tool works on the root and on the tip at once, each side with its own
// selected points and its own box; a side without selected points is left
// alone.

#include <cstdint>
#include <string>

#include "core/types.h"

namespace korvane {

inline bool EstSelectionne(const TypePoint& p) { return (p.Drapeaux & SelectionOutils) != 0; }

// The points of one side of a design (0 root, 1 tip) and their count.
Tableau<TypePoint, 1>& PointsCote(TypeConception4X& c, int cote);
const Tableau<TypePoint, 1>& PointsCote(const TypeConception4X& c, int cote);
int32_t& NombreCote(TypeConception4X& c, int cote);
int32_t NombreCote(const TypeConception4X& c, int cote);

// The box of the points of one side carrying masque, in single precision, and
// their number (the box is meaningful only when trouve).
struct BoiteSelectionCPX {
    bool trouve = false;
    int32_t nombre = 0;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
BoiteSelectionCPX BoiteSelection(const TypeConception4X& c, int cote, int16_t masque = SelectionOutils);

// True when neither side has a selected point (the mirror and the reversal
// then work on the whole profiles).
bool AucunPointSelectionne(const TypeConception4X& c);

// Mirror of each side's selection within its own box: upside down (k = 0,
// Y <- Ymin + Ymax - Y) or left to right (k = 1, X <- Xmin + Xmax - X).
void SymetrieSelection(TypeConception4X& c, int16_t k);

// Stretch along X (k = 0) or Y (k = 1) by p percent about the centre of each
// side's box; false when no point is selected (nothing moves).
bool EtirerSelection(TypeConception4X& c, int16_t k, float p);

// Rotation by degres (counter-clockwise) about the centre of each side's box;
// false when no point is selected (nothing moves).
bool TournerSelection(TypeConception4X& c, float degres);

// Move of the selected points by d along X (k = 0) or Y (k = 1).
void DeplacerSelection(TypeConception4X& c, int16_t k, float d);

// Each run of consecutive selected points written back in reverse order, whole
// records; a run never joins across the end of a profile.
void InverserSelection(TypeConception4X& c);

// The deletion keeps at least two unselected points on each side.
bool SuppressionPossible(const TypeConception4X& c);
// Removes every selected point of both sides (one pass per side).
void SupprimerSelection(TypeConception4X& c);

// A mid-point between each two consecutive selected points, selected, with
// the junction and chord marks that both neighbours carry and the other fields
// of the point that follows it (one pass per side).
void InsererPointsMilieux(TypeConception4X& c);

// The status bar's text of the measure of the points carrying masque.
std::string TexteMesureSelection(const TypeConception4X& c, int16_t masque);

}  // namespace korvane
