#pragma once
// Taking source sequences into the project from the preview: the hit test of
// the pointer on the preview's sequences, the copy that a drag or a double
// click carries, the double-click placement after the chain or after each
// selected sequence, the move of a source sequence dropped inside the preview,
// and the clearing of the project's selection.

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// What lies under the pointer in the preview: how many sequences have their
// pixel box under it and the highest index among them (0 for none).
struct SurvolApercu {
    int32_t Nombre = 0;
    int32_t Dernier = 0;
};
// Boxes inclusive; a box flat along an axis is widened by 3 pixels across it.
SurvolApercu TesterSurvolApercu(const Tableau<TypeSequence, 1>& apercu, int32_t nombre, float x, float y);

// The copy a drag or a double click carries: the source sequence scaled about
// the origin by echelleProjet, unselected, box recomputed.
TypeSequence CopieGlissee(const TypeSequence& source, float echelleProjet);

// Where the double click puts a copy when the project is empty, and the gap
// after one-point sequences (CourseX / 20).
struct ParametresPlacement {
    int32_t CourseX = 0;
    float MargeOrigineBloc = 0;
    float MargeFilPlateau = 0;
    float MargesInterieuresBlocX = 0;
    float MargesInterieuresBlocY = 0;
};

// The double-click addition. Without selection the copy is appended, a tenth
// of its width after the last sequence with its first point level with that
// sequence's last one (into an empty project: its box's lower-left corner at
// the block's inner corner). With a selection a copy goes after each selected
// sequence, the followers moved together along X to start after it; the
// copies are not selected. Counts and indices are 32-bit.
void PlacerCopieDansProjet(Tableau<TypeSequence, 1>& projet, int32_t& nombre, const TypeSequence& copie,
                           int32_t nbSelectionnees, const ParametresPlacement& p);

// A source sequence dragged inside the preview by (dx, dy) pixels: its pixel
// points moved, then taken back to millimetres by the inverse of the fit of a
// largeur x hauteur preview. Box recomputed.
void DeplacerSequenceSource(TypeSequence& source, const TypeSequence& apercu, float dx, float dy,
                            int32_t largeur, int32_t hauteur, float centreX, float centreY, float echelle);

// Clears bit 0 of every selected sequence's Selection (other bits kept) and
// sets nbSelectionnees to 0. The caller then resets the tools.
void DeselectionnerTout(Tableau<TypeSequence, 1>& projet, int32_t nombre, int32_t& nbSelectionnees);

// Moves every point by (dx, dy), recomputes the box.
void TranslaterSequence(TypeSequence& s, double dx, double dy);

}  // namespace korvane
