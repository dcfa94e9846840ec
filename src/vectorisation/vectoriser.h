#pragma once
// Turning a picture into closed polygons: the contours are traced, then each
// staircase of pixel corners is replaced by the intersections of the
// least-squares lines of its straight runs.

#include <cstdint>
#include <vector>

#include "vectorisation/contours.h"
#include "vectorisation/image_bitmap.h"
#include "vectorisation/noir_blanc.h"

namespace korvane {

// One point of a contour being fitted, in pixels, Y up.
struct PointContour {
    float X = 0;
    float Y = 0;

    bool operator==(const PointContour&) const = default;
};

// The tolerance of the vectorise command, in pixels.
inline constexpr float ToleranceVectorisation = 1.9f;
// The smoothing slider: 1..100, 10 in a new window.
inline constexpr int32_t LissageVectoDefaut = 10;

// Replaces the closed contour (elements 0..last) by the closed polygon of the
// intersections of the lines fitted to its runs (elements 0..nombre - 1),
// in the same turning sense. A run grows while each of its points lies within
// tolerance of its chord and their squared distances add up to no more than
// (lissage / 10) x tolerance². Fewer than 4 points are left as they are.
// Everything is computed in 32-bit floats. False when a run had no spread in
// X nor in Y (its line is then y = 0), which a traced contour never gives.
bool SimplifierEtLisserContour(std::vector<PointContour>& contour, float tolerance, int32_t& nombre,
                               int32_t lissage);

// The points the fit has measured one by one against a chord since the
// program started: its work, which grows with the length of the contours,
// not with the square of their straight runs (on runs of tens of thousands
// of points the rounding of the 32-bit check itself nears the limit: there
// the points of a chord past the start that its bound still settles are
// measured, some 48,000 points at the default smoothing).
extern int64_t DistancesVerifieesAjustement;

enum class StatutVectorisation : int16_t {
    Terminee,      // SequencesVecto holds the new contours
    AucunContour,  // no pixel darker than the threshold; SequencesVecto unchanged
    Interrompue,   // stopped by an error; SequencesVecto unchanged
};

struct ResultatVectorisation {
    StatutVectorisation Statut = StatutVectorisation::Terminee;
    ErreurVectorisation Erreur = ErreurVectorisation::Aucune;  // why it was interrupted
    bool ConversionEchouee = false;  // the classing stopped short; the rest went on
    bool VariancesNulles = false;    // a run had no spread (see SimplifierEtLisserContour)
};

// The vectorise command without its window: reads the picture and classes it
// against seuil in one pass (LireEtConvertirNoirEtBlanc), traces its contours
// with the interior option and fits them with the smoothing lissage
// (1..100). When done, SequencesVecto holds one closed sequence per contour,
// in pixels with Y up, starting at its leftmost point and running clockwise
// (a contour that shrank to two equal points keeps one point),
// NbSequencesVecto their count and SequencesVectoAffichage as many empty
// sequences with Points of the same length, and PointsBruts is emptied. The
// contours traced stay in Contours; PixelsCouleur is left empty. The picture
// is read in place: events processed during the classing that replace it
// stop the classing (ConversionEchouee).
ResultatVectorisation VectoriserImage(const ImageBitmap& image, uint8_t seuil, int16_t optionInterieur,
                                      int32_t lissage, const ProgressionConversion& progression = {});

}  // namespace korvane
