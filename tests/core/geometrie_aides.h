/*
 * Short helpers that build test geometry. PointXY fills a point with its coordinates and optional
 * flags. Points copies points in order into a 1-based array. Sequence turns coordinate pairs into
 * a sequence and sets its point count; the initializer_list overloads only wrap their braces as a
 * span.
 */
#pragma once
// Short builders for the geometry tests.

#include <initializer_list>
#include <span>
#include <utility>

#include "core/types.h"

namespace korvane::test {

inline TypePoint PointXY(double x, double y, int16_t drapeaux = 0) {
    TypePoint p;
    p.X = x;
    p.Y = y;
    p.Drapeaux = drapeaux;
    return p;
}

inline TypePoint Pt(double x, double y, int16_t drapeaux = 0) { return PointXY(x, y, drapeaux); }

// Points 1..n of a profile or a path.
inline Tableau<TypePoint, 1> Points(std::span<const TypePoint> pts) {
    Tableau<TypePoint, 1> t;
    for (const TypePoint& p : pts) t.push_back(p);
    return t;
}

inline Tableau<TypePoint, 1> Points(std::initializer_list<TypePoint> pts) {
    return Points(std::span<const TypePoint>(pts.begin(), pts.size()));
}

inline TypeSequence Sequence(std::span<const std::pair<double, double>> points) {
    TypeSequence s;
    s.NombrePoints = static_cast<int32_t>(points.size());
    s.Points.ReDim(s.NombrePoints);
    // Points was sized to NombrePoints and is read from 1, so two pairs land in Points[1] and
    // Points[2].
    int i = 1;
    for (const auto& [x, y] : points) s.Points[i++] = PointXY(x, y);
    return s;
}

inline TypeSequence Sequence(std::initializer_list<std::pair<double, double>> points) {
    return Sequence(std::span<const std::pair<double, double>>(points.begin(), points.size()));
}

}  // namespace korvane::test
