#pragma once
// Drawings read through the tools library (DXF, DAT, PLT, EPS) turned into
// sequences: split where the polyline tag changes, DAT profiles turned to
// start on their left half, drawn contours thinned; and, for the 4-axis side,
// the whole import with each sequence cleaned for use as a profile.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "core/types.h"
#include "platform/toolslib/toolslib.h"

namespace korvane {

// Tolerance under which the two ends of a contour make it closed (mm, in X
// and in Y).
inline constexpr double ToleranceFermetureContour = 0.001;

// Reads fichier through the tools library into PointsBruts and its box, with
// the file's comment (blanks trimmed) and what the library told of the
// drawing in AvisPointsBruts. Returns the number of points, or the
// library's failure code (-100 or below), also for a read that gives no
// point; PointsBruts is then empty.
int32_t LirePointsBruts(const std::string& fichier, std::string& commentaire);

// Splits PointsBruts (at least one point) into seqs. When the first and last
// raw points carry the same tag, all points form one sequence. extension is
// compared in lower case: "dat" profiles are mirrored when they start on their
// right half; "dxf", "plt" and "eps" sequences are thinned with
// SimplifierPoints (PointsBruts then holds the last sequence's reduced points)
// and a two-point sequence of equal points is cut to one point.
void ConvertirPointsEnSequences(Tableau<TypeSequence, 1>& seqs, const std::string& extension);

// Reads fichier through the tools library into SequencesImportees, each
// sequence made ready to serve as a profile: DAT scaled to a chord of 100,
// closed contours started at their leftmost point, drawings reversed.
// 0 on success; the tools library's failure code (-100 or below) when the file
// cannot be read, or when it gives no point; -101 for a DAT profile of zero
// width or so thin that scaling it overflows. On failure SequencesImportees is unchanged
// and PointsBruts empty.
int32_t ImporterFichierDessin(const std::string& fichier, const std::string& extension);

// The unit number of millimetres in AvisDessin::UniteDeclaree.
inline constexpr int16_t UniteDeclareeMillimetres = 4;

// What a drawing's read has to tell the user, in the current language: the
// unit its header declares when it is not millimetres (the coordinates are
// read as millimetres all the same), and the parts left out. Empty when there
// is nothing to say.
std::string TexteAvisDessin(const AvisDessin& avis);

}  // namespace korvane
