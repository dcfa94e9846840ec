#pragma once
// What becomes of the vectorised contours: their preview fitted into the
// drawing surface, their scaling from image pixels to the machine's
// millimetres, the points of their DXF file, and the question asked before
// the window closes.

#include <cstdint>
#include <string>
#include <vector>

#include "core/tableau.h"
#include "core/types.h"
#include "vectorisation/affichage_image.h"

namespace korvane {

// The size of the drawing surface laid over the displayed picture: a display
// smaller than the visible zone on both sides (strictly) gives the largest
// size with the proportions of the picture at 1:1 that fits the zone; else
// the display's own size.
TailleAffichage TailleSurfaceVectorisation(int32_t largeurAffichee, int32_t hauteurAffichee, int32_t largeurZone,
                                           int32_t hauteurZone, int32_t largeurImage, int32_t hauteurImage);

// The contours fitted into a surface of largeur x hauteur pixels, Y up:
// centred, proportions kept, at least marge pixels free on the constraining
// sides; contours all at one point keep the scale 1. Each copy gets its box.
Tableau<TypeSequence, 1> AjusterVectorisation(const Tableau<TypeSequence, 1>& sequences, int32_t nombre,
                                              int32_t largeur, int32_t hauteur, int32_t marge);

// Scales the contours from pixels to millimetres so that the drawing fits
// (courseX - 14) x (courseY - 14) with its proportions, its larger relative
// side filling its course less 14; no translation. The extent comes from the
// boxes of the sequences; a flat drawing (no height) takes the width rule;
// a drawing with no extent at all keeps the scale 1. The boxes are computed
// again from the scaled points. Does nothing when dejaCalcule is true; sets
// it. True when it scaled.
bool MettreAEchelleVectorisation(Tableau<TypeSequence, 1>& sequences, int32_t nombre, int32_t courseX,
                                 int32_t courseY, bool& dejaCalcule);

// The points of the DXF file: every contour in order, each point as a float,
// one polyline tag per contour (neighbours always differ, also beyond 99
// contours), the flag code empty.
std::vector<TypePointImport> PointsDXFVectorisation(const Tableau<TypeSequence, 1>& sequences, int32_t nombre);

// The question asked before the window closes, if any.
enum class QuestionFermeture : int16_t {
    Aucune,
    VectorisationNonSauvee,  // contours on show, not saved
    CourbeNonExportee,       // spline mode, the curve not exported
};
inline constexpr const char* TexteContoursVectorises = "Contours vectorisés";
QuestionFermeture QuestionAvantFermeture(bool modeSplineCoche, const std::string& texteCouleur,
                                         bool vectorisationSauvee, bool courbeExportee);

}  // namespace korvane
