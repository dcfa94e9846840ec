#pragma once
// The point tools of the project view: the snap of the pointer to nearby
// points (project points, then for the measure the block corners, then the
// machine zone's corners), the measure between two snapped points, the split
// of a sequence at a point and the choice of a sequence's entry point.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// A snapped point: its coordinates and, for a project point, where it is.
struct Accroche2D {
    bool Trouve = false;
    float X = 0, Y = 0;
    int32_t Sequence = 0, Point = 0;  // 0 for a corner
};

// The project point within r of the pointer in X and in Y (strict, 32-bit
// floats); among several, the last in list order.
Accroche2D AccrocherPointProjet(const Tableau<TypeSequence, 1>& projet, int32_t nombre, float x, float y, float r);

// Where the measure tool may snap besides the project points.
struct CoinsAccroche {
    float MargeOrigineBloc = 0;
    float BlocX = 0, BlocY = 0;
    int32_t CourseX = 0, CourseY = 0;
    float MargeFilPlateau = 0;
};
// The measure's snap: project points first (the last wins), then the block
// corners, then the zone corners (the first wins).
Accroche2D AccrocherMesure(const Tableau<TypeSequence, 1>& projet, int32_t nombre, float x, float y, float r,
                           const CoinsAccroche& coins);

struct Mesure2D {
    float EcartX = 0, EcartY = 0, Distance = 0;
};
Mesure2D Mesurer(float x1, float y1, float x2, float y2);
// The band's text of a measure: "Suivant X : 3.00 mm - Suivant Y : 4.00 mm".
std::string TexteMesure(const Mesure2D& m);

enum class Coupure { Faite, PremierPoint, DernierPoint };
// Cuts sequence s at its point p: s keeps points 1..p, a new sequence s + 1
// takes p..n (whole records). Refused at the first and the last point (the
// window shows message 13 or 14), nothing changes then.
Coupure CouperSequence(Tableau<TypeSequence, 1>& projet, int32_t& nombre, int32_t s, int32_t p);

// Makes point p the first point of the sequence: a closed path (ends within
// 0.001 in 32-bit floats) loses its repeated end first; the points (whole
// records) are rotated and the new first point is repeated at the end, so the
// path always ends where it starts. False, nothing changed, for p <= 1.
bool ChoisirPointEntree(TypeSequence& s, int32_t p);

}  // namespace korvane
