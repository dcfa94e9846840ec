#pragma once
// The optimal synchronisation of root and tip, without the window: each
// profile is cut into sections between its synchronisation points (bit
// PointSynchro; the k-th of the root goes with the k-th of the tip), and in
// each pair of sections the points of both sides are merged by relative arc
// length, so that both come out with the same number of points, pair m of
// the result being root point m and tip point m.

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// Two root and tip positions closer than this (mm of root arc length) are
// paired as they are.
inline constexpr float ToleranceSynchro = 0.001f;

// Failures, by the number of their message.
inline constexpr int32_t SynchroNombresDifferents = 29;  // not as many synchronisation points on both sides
inline constexpr int32_t SynchroSectionNulle = 92;       // a tip section of length 0

struct ResultatSynchroCPX {
    int32_t erreur = 0;  // 0, SynchroNombresDifferents or SynchroSectionNulle
    // On success: the new sides, as many points each, with X, Y and
    // Drapeaux (input points keep theirs, interpolated points have 0) and
    // every other field 0.
    Tableau<TypePoint, 1> PointsE;
    Tableau<TypePoint, 1> PointsS;
};

// Gives the first and the last of points 1..n PointSynchro (no other bit
// changes).
void MarquerExtremitesSynchro(Tableau<TypePoint, 1>& pts, int32_t n);

// Marks the ends of both sides (this stays whatever the outcome), then
// merges the sections. Within a section, LE and LS are the root and tip
// lengths and tip lengths count LE / LS times; from the start, the next root
// and tip input points are paired when their distances still to run differ
// by less than ToleranceSynchro, otherwise the nearer one is appended with a
// partner interpolated on the other side's way to its next input point. The
// section's end points always form a pair; a side that reaches its section
// end before the other (rounding, a root section of length 0) waits there:
// the other side's remaining points get a copy of that end point as partner
// (flags 0). All lengths are single precision.
ResultatSynchroCPX SynchroniserProfils(Tableau<TypePoint, 1>& e, int32_t nE, Tableau<TypePoint, 1>& s, int32_t nS);

}  // namespace korvane
