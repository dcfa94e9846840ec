#pragma once
// State of the vectorisation: the colours of the picture read, the
// black-and-white image with its frame, the traced contours and the
// vectorised sequences. The window and the procedures of this folder read and
// write it directly; tests reset it with ReinitialiserEtatVectorisation.

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"
#include "vectorisation/grille.h"

namespace korvane {

// One pixel of the picture read.
struct TypePixelRVB {
    uint8_t Rouge = 0;
    uint8_t Vert = 0;
    uint8_t Bleu = 0;

    bool operator==(const TypePixelRVB&) const = default;
};

// Colours of the picture read, (row 0..H, column 0..W): rows 1..H from the
// top, columns 1..W from the left; row 0 and column 0 are never filled.
extern GrilleLignes<TypePixelRVB> PixelsCouleur;

// Bitmap bytes, element 0 unused: the black-and-white preview written by
// ConvertirNoirEtBlanc(true, ...) in the image layout (blue, green, red, 0 per
// pixel, rows of 4 x W bytes from the top) from element 1 on. The window
// shows it and empties it.
extern Tableau<uint8_t, 0> OctetsBitmap;
// Byte count of the bits of the picture read: bits per pixel x W x H / 8.
extern int32_t TailleOctetsBitmap;

// Threshold of the black-and-white classing, the position of the
// sensitivity slider (1..200, 100 when the window opens).
extern uint8_t SeuilNoirBlanc;

// The black-and-white image, (x 0..W + 1, y 0..H + 1), 1 = object, 0 =
// background. The picture's pixel (row r, column c) sits at x = c,
// y = H + 1 - r: y grows towards the top. Columns 0 and W + 1 and rows 0 and
// H + 1 are a frame of background that nothing writes. The tracing consumes
// it.
extern GrilleColonnes<uint8_t> ImageNoirBlanc;
// W + 2 and H + 2 of the last picture read.
extern int32_t LargeurImageBinaire;
extern int32_t HauteurImageBinaire;

// A pixel corner of a traced contour (pixel (x, y) is the unit square from
// corner (x, y) to corner (x + 1, y + 1)), with the direction of the unit
// edge that ends at it: 0 = +X, 1 = +Y, 2 = -X, 3 = -Y (0 for the first
// corner).
struct TypeSommetContour {
    float X = 0;
    float Y = 0;
    int16_t Direction = 0;

    bool operator==(const TypeSommetContour&) const = default;
};

// One run of pixels of one row inside a contour: Bas is the lower corner of a
// -Y edge (X = first pixel of the run, Y = the row), Haut the upper corner of
// a +Y edge (X = one past the last pixel, Y = row + 1).
struct TypeCoupleContour {
    TypeSommetContour Haut;
    TypeSommetContour Bas;

    bool operator==(const TypeCoupleContour&) const = default;
};

// A closed contour (its last corner equals its first) and its runs.
struct TypeContour {
    Tableau<TypeSommetContour, 1> Sommets;  // 1..NombreSommets
    int32_t NombreSommets = 0;
    Tableau<TypeCoupleContour, 1> Couples;

    bool operator==(const TypeContour&) const = default;
};

// The traced contours, 1..NbContours. The count is 32-bit, but a 32768th
// contour still stops the tracing.
extern Tableau<TypeContour, 1> Contours;
extern int32_t NbContours;
inline constexpr int32_t NbContoursMaxi = 32767;

// The vectorised contours, 1..NbSequencesVecto, in pixels of the picture read,
// Y up; each with more than one point is closed. Only NombrePoints, the X and
// Y of the points and the box are set.
extern Tableau<TypeSequence, 1> SequencesVecto;
extern int32_t NbSequencesVecto;
// Their display copy: here each gets only a Points array of the same length;
// the drawing fills it.
extern Tableau<TypeSequence, 1> SequencesVectoAffichage;

// The vectorised contours have been saved since the window opened; the 4-axis
// design window clears it when it opens the window.
extern bool VectorisationSauvee;

// Empties every array above and puts the values back as a new window has them.
void ReinitialiserEtatVectorisation();

}  // namespace korvane
