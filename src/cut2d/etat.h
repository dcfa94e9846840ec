#pragma once
// Shared state of the 2D cut: the project joined into one path, its preview
// entry and exit, the kerf-offset path with the entry and exit parts built on
// it, and the final path that the run, the G-code export and the cut view read.
// All paths are in table millimetres, x to the right of the machine origin,
// y upwards; Rapide of a point governs the segment that starts at it and
// Drapeaux holds 0 or the side code 1..4 written by the clipping.

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace korvane {

// The project's sequences joined in project order, thinned, then clipped.
extern TypeSequence TrajetAssemble2D;
// Set by the clipping when it removed a point outside the useful zone; the
// caller shows its message and clears it.
extern bool DepassementDecoupe2D;

// Preview of the way from the rest position to the assembled path and back.
extern TypeSequence TrajetEntree2D;
extern TypeSequence TrajetSortie2D;

// Signed half kerf of the offset, mm (negative: to the left of the travel).
extern float DemiSaignee2D;
// TrajetAssemble2D offset by DemiSaignee2D, then clipped.
extern TypeSequence TrajetDecale2D;
// From the rest position to the first point of TrajetDecale2D, and from its
// last point back to the rest position.
extern TypeSequence PartieEntree2D;
extern TypeSequence PartieSortie2D;
// What is cut: entry part, offset path, exit part, every point with its speed.
// Empty when the last preparation was refused.
extern TypeSequence TrajetFinal2D;

// Preheating time in seconds for the heat in use, set by the cut preparation
// and by the manual heating.
extern int16_t TempsPrechauffe2D;
// The information text of the cut panel (speed, duration, heat, offset,
// material, kerf), put back into its label after a run.
extern std::string InformationDecoupe2D;

// A straight stroke of the cut view, in table millimetres.
struct TraitDecoupe2D {
    double x1, y1, x2, y2;
    bool operator==(const TraitDecoupe2D&) const = default;
};
// What a cut has drawn of its progress on the cut view, from its launch to
// its end, its resumed runs included: the segments cut, in the order drawn
// (black), and for each run the part of the segment it was cutting when last
// drawn, from the segment's start to the wire (yellow; the last one is where
// the wire stands). Empty outside a cut. A redraw of the view during the cut
// draws it again over the paths.
struct AvancementDecoupe2D {
    std::vector<TraitDecoupe2D> Coupe;
    std::vector<TraitDecoupe2D> Fil;
    bool operator==(const AvancementDecoupe2D&) const = default;
};
extern AvancementDecoupe2D AvancementDessine2D;

// Puts every global above back to its start value.
void ReinitialiserEtatDecoupe2D();

}  // namespace korvane
