#pragma once
// The spline curve exported as a profile: normalised to a chord of k (1 for
// the DAT text, 100 for the DXF polyline), Y up, its leftmost point at (0, 0).

#include <optional>
#include <string>
#include <vector>

#include "core/tableau.h"
#include "platform/toolslib/point_import.h"
#include "vectorisation/splines.h"

namespace korvane {

inline constexpr double ChordeExportDAT = 1;
inline constexpr double ChordeExportDXF = 100;

// The curve (pixels of the displayed picture, Y down) scaled by k / w, w its
// width, Y turned upward, then moved so that its first point of smallest X is
// (0, 0). Nothing when the curve has no width (or no point).
std::optional<Tableau<TypePointSpline, 0>> NormaliserCourbeExport(const Tableau<TypePointSpline, 0>& courbe,
                                                                  double k);

// The DAT text (UTF-8; written in Windows-1252): the title line naming the
// file, then one line per point: X, blanks up to column 15, Y, each with six
// decimals and a point; every line ended by CR LF.
std::string TexteDATCourbe(const std::string& nomFichier, const Tableau<TypePointSpline, 0>& points);

// The DXF polyline: every point as a float, all with the tag "1 ".
std::vector<TypePointImport> PointsDXFCourbe(const Tableau<TypePointSpline, 0>& points);

}  // namespace korvane
