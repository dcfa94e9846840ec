#pragma once
// The tools library: drawings and airfoil profiles read from and written to
// files (DXF, DAT, PLT, EPS), and the spline that smooths a run of points.
// Every file reader and writer sits behind the same four calls.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/toolslib/point_import.h"

namespace korvane {

// What a read tells of a drawing beyond its points.
struct AvisDessin {
    // The unit the file's header declares for its coordinates, numbered as
    // DXF's $INSUNITS (1 inches, 2 feet, 4 millimetres, 5 centimetres, 6
    // metres...; a DXF that gives only $MEASUREMENT declares inches for 0 and
    // millimetres for 1); 0 when the file declares none. The coordinates are
    // read as millimetres whatever it says.
    int16_t UniteDeclaree = 0;
    // Part of the drawing was built or painted by PostScript the reader does
    // not run (a procedure of the file, an operator it does not know) and is
    // missing from the points.
    bool PartiesOmises = false;
};

// The one failure code of LireFichier (and of EcrireFichier).
inline constexpr int32_t EchecOutils = -100;
inline constexpr int32_t VersionOutils = 30;

// Reads a drawing (.dxf), an airfoil profile (.dat), a plotter file (.plt,
// .hpgl) or a PostScript drawing (.eps, .ps), chosen by the file's extension.
// On success points holds every point from index 0 in drawing order, the
// points of one polyline sharing a CodeSequence that differs from their
// neighbours' (and, with several polylines, the first and last tags differ);
// the four extents are those of all points and commentaire the comment found
// in the file (at most 260 characters, UTF-8, empty when none). Returns the
// number of points, at least 1. A file that cannot be read, or that holds no
// point, returns EchecOutils and changes nothing.
int32_t LireFichier(std::vector<TypePointImport>& points, const std::string& chemin,
                    float& xMin, float& xMax, float& yMin, float& yMax,
                    std::string& commentaire);
// The same, with what the read tells of the drawing in avis (set on success only).
int32_t LireFichier(std::vector<TypePointImport>& points, const std::string& chemin,
                    float& xMin, float& xMax, float& yMin, float& yMax,
                    std::string& commentaire, AvisDessin& avis);

// Writes the points (the caller's 1-based array, element 1 first) as one
// polyline per run of equal CodeSequence, in the format of the path's
// extension: .dxf (one LWPOLYLINE per polyline, closed when its ends meet) or
// .dat (Selig layout, entete as the title line). The file is replaced only
// once complete. Returns 1 when written, EchecOutils otherwise.
int32_t EcrireFichier(std::span<const TypePointImport> points, const std::string& chemin,
                      const std::string& entete);

// travail holds Q0, Q1, Q2, Q3 (indices 0..3). Replaced by Q0, then points
// along a smooth curve through Q0..Q3 from Q1 to Q2 (Q1 and Q2 themselves
// first and last), then Q3. Returns the number of entries, or EchecOutils
// when travail does not hold four finite points.
int32_t LissageSequence(std::vector<TypePointImport>& travail);

int32_t Version();

// The CodeSequence of polyline k (from 0) of n: neighbours always differ, and
// with two polylines or more the first and the last differ, since the
// consumers read equal first and last tags as a single polyline.
std::array<char, 2> EtiquettePolyligne(std::size_t k, std::size_t n);

}  // namespace korvane
