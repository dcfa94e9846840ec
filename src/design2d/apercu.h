#pragma once
// The source preview: the fit of the whole source drawing into the preview
// picture and the copy of the source sequences in its pixels (origin at the
// bottom-left corner, y up), and the mirror and reversal of the source list.

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

struct AjustementApercu2D {
    float CentreApercu2DX = 0;  // centre of the drawing's box, mm
    float CentreApercu2DY = 0;
    float EchelleApercu2D = 1;  // pixels per mm
    Tableau<TypeSequence, 1> SequencesApercu2D;  // the source sequences in pixels, boxes in pixels
};

// Fits sequences 1..nombre into a preview of largeur x hauteur pixels (the
// control's outer size) with marge pixels free on each side. False, and
// nothing computed, when nombre < 1.
bool AjusterApercu2D(const Tableau<TypeSequence, 1>& sequences, int32_t nombre, int32_t largeur,
                     int32_t hauteur, int16_t marge, AjustementApercu2D& resultat);

// Flips each of sequences 1..nombre left to right about the middle of its own
// box and reverses its points, so that it keeps its place and its sense of
// turning; boxes recomputed.
void MiroirSequencesSource(Tableau<TypeSequence, 1>& sequences, int32_t nombre);

// Reverses the points of each of sequences 1..nombre; boxes recomputed.
void InverserSequencesSource(Tableau<TypeSequence, 1>& sequences, int32_t nombre);

// The direction stub of a preview sequence: from its first point, 10 pixels
// along its first segment (points read as 32-bit floats). False when the two
// first points coincide (the start dot alone is drawn).
bool BoutMarqueSens(const TypeSequence& apercu, double& x, double& y);

}  // namespace korvane
