#pragma once
// Tracing the contours of the black-and-white image along pixel edges.

#include <cstdint>

#include "vectorisation/etat.h"

namespace korvane {

// What ends a vectorisation before its sequences are built.
enum class ErreurVectorisation : int16_t {
    Aucune = 0,
    ImageIllisible,             // the picture could not be read
    TropDeContours,             // a 32768th contour
    NombresVecteursDifferents,  // a contour with unequal counts of +Y and -Y edges
    CoupleImpossible,           // a +Y edge with no -Y edge to close its run
    MemoireInsuffisante,
};

// The interior options: after each contour its inside is cleared (outer
// contours only) or inverted (holes and the objects in them are traced too).
inline constexpr int16_t InterieurEffacer = 0;
inline constexpr int16_t InterieurInverser = 1;

// Traces every contour of ImageNoirBlanc into Contours / NbContours and returns
// NbContours; ImageNoirBlanc is left with no object pixel. The image is
// scanned from the lowest row up, each row from the left; each contour is
// followed with the object on its left (counter-clockwise with Y up) from the
// lower left corner of its first pixel, then gets its runs and its inside
// treated by optionInterieur. Returns -1 when the tracing stopped (erreur says
// why); the contours traced so far stay.
int32_t TrouverContours(int16_t optionInterieur, ErreurVectorisation* erreur = nullptr);

// Pairs each +Y corner of the contour, in corner order, with the -Y corner of
// the row below it that has the greatest X below its own: the runs of pixels
// of each row inside the contour, holes included. On unequal counts of +Y and
// -Y corners, or a +Y corner without a partner, the contour gets no run and
// the error is returned.
ErreurVectorisation FormerCouplesContour(TypeContour& contour);

// Clears (InterieurEffacer) or inverts (InterieurInverser) every pixel of
// every run of the contour in ImageNoirBlanc. The frame is never written.
void TraiterInterieurContour(const TypeContour& contour, int16_t optionInterieur);

}  // namespace korvane
