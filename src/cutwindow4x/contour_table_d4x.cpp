/*
 * Builds the fixed scenery of machine m, whose drawing in the cutting view joins consecutive
 * points. The scenery has a closed travel rectangle on each carriage plane, the eight corners of
 * the plate box between its near edge z1 and far edge z2, and the stroke end points of the two
 * edge digits. Every member is sized and filled here.
 */
#include "cutwindow4x/contour_table_d4x.h"

#include "machine/etat.h"

namespace korvane {

TypeDessinD4X CreerContourTableD4X(const TypeMachine& m) {
    TypeDessinD4X d;
    const double cx = m.CourseX;
    const double cy = m.CourseY;
    // z1 is measured from carriage plane 1 (Z = 0). z2 is the carriage spacing less the
    // plate-to-carriage-2 distance, so both edges lie between Z = 0 and Z = EcartementY1Y2.
    const double z1 = m.EcartementY1Plateau;
    // The far edge, computed on the record's 32-bit values.
    const double z2 = static_cast<float>(m.EcartementY1Y2 - m.EcartementPlateauY2);

    // Five points close the rectangle by repeating the first, giving the view four sides from
    // segments 1-2 to 4-5.
    const auto cadre = [&](TypePolyligne3D& c, double z) {
        c.NombrePoints = 5;
        c.Points.ReDim(5);
        const double xy[5][2] = {{0, cy}, {0, 0}, {cx, 0}, {cx, cy}, {0, cy}};
        for (int i = 1; i <= 5; ++i) c.Points[i] = {xy[i - 1][0], xy[i - 1][1], z};
    };
    cadre(d.CadreChariot1, 0);
    cadre(d.CadreChariot2, m.EcartementY1Y2);

    // Points 1-4 are the top face at Y = 0, going around the corners (0,z1), (cx,z1), (cx,z2),
    // (0,z2). Points 5-8 repeat them at the plate's thickness below.
    d.Plateau.ReDim(8);
    d.Plateau[1] = {0, 0, z1};
    d.Plateau[2] = {cx, 0, z1};
    d.Plateau[3] = {cx, 0, z2};
    d.Plateau[4] = {0, 0, z2};
    for (int i = 5; i <= 8; ++i) {
        d.Plateau[i] = d.Plateau[i - 4];
        d.Plateau[i].Y = 0 - EpaisseurPlateauD4X;
    }

    // Digit 1 in the plane of edge 1, digit 2 in the plane of edge 2.
    constexpr double un[6][2] = {{-10, 0}, {-20, 0}, {-15, 0}, {-15, 20}, {-15, 20}, {-20, 13}};
    constexpr double deux[8][2] = {{-10, 0}, {-20, 0},  {-20, 0},  {-10, 13},
                                   {-10, 13}, {-15, 20}, {-15, 20}, {-20, 15}};
    // The drawing reads these points in pairs (1-2, 3-4, …), so "1" gives three strokes in slots
    // 1-6 and "2" gives four in slots 7-14.
    d.ChiffresBords.ReDim(14);
    for (int i = 0; i < 6; ++i) d.ChiffresBords[i + 1] = {un[i][0], un[i][1], z1};
    for (int i = 0; i < 8; ++i) d.ChiffresBords[i + 7] = {deux[i][0], deux[i][1], z2};
    return d;
}

void CreerContourTableD4X() { DessinD4X = CreerContourTableD4X(MachineCourante); }

}  // namespace korvane
