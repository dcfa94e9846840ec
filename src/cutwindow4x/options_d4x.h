#pragma once
// The path options and the path browser of the 4-axis cutting window without
// their controls: the intermediate-exit bars, what the trimming tool
// remembers, the browse status line and the step of the automatic walk.

#include <array>
#include <cstdint>
#include <string>

#include "core/types.h"

namespace korvane {

// ---- the enabling combinations of the options and tools (flags 1 to 16) ----

// A design ready, everything usable.
inline constexpr std::array<bool, 16> EtatControlesCompletD4X{true, true, true, true, true, true, true, true,
                                                               true, true, true, true, true, true, true, true};
// Side "Symétrie": entry and exit, intermediate exits, block position and the
// project buttons locked.
inline constexpr std::array<bool, 16> EtatControlesSymetrieD4X{true, false, false, false, true, true,
                                                                true, true,  false, true,  true, true,
                                                                true, true,  true,  true};
// A tool released under "Symétrie": path options, block position and wire offset locked.
inline constexpr std::array<bool, 16> EtatControlesOutilSymetrieD4X{true, false, false, false, true, true,
                                                                     true, true,  true,  true,  true, true,
                                                                     true, true,  false, true};
// The trimming tool ticked.
inline constexpr std::array<bool, 16> EtatControlesDressageD4X{true, false, false, false, false, true,
                                                                true, false, false, true,  true,  true,
                                                                true, true,  false, true};
// The guillotine ticked.
inline constexpr std::array<bool, 16> EtatControlesGuillotineD4X{true, false, false, false, false, false,
                                                                  true, true,  false, true,  true,  true,
                                                                  true, true,  false, true};

// ---- intermediate exits ------------------------------------------------------

// The range and default points of the two intermediate-exit bars for a
// design: maximum n (root point count) for both; 1 and 2 for two points;
// else bar 1 at the root's leading edge b and bar 2 at the first point after
// it with the largest X; with the leading edge last, n - 1 and n.
struct SortiesBAD4X {
    int32_t Maximum = 0;
    int32_t Barre1 = 0;
    int32_t Barre2 = 0;
    bool operator==(const SortiesBAD4X&) const = default;
};
SortiesBAD4X ValeursSortiesBAD4X(const TypeConception4X& c);

// Which bars (with their labels) the intermediate-exit option enables.
struct BarresSortiesBAD4X {
    bool Barre1 = false;
    bool Barre2 = false;
    bool operator==(const BarresSortiesBAD4X&) const = default;
};
BarresSortiesBAD4X BarresActivesSortiesBAD4X(int16_t optSortieBA);

// ---- the trimming tool's memory ----------------------------------------------

// What ticking the trimming tool remembers and releasing it gives back:
// the selected optEntrerBloc, optBFapproche, optSortirBloc, optBFretour and
// optSortieBA, and the values of bars 1 and 2.
struct MemoOptionsDressageD4X {
    std::array<int16_t, 7> Valeurs{};
    bool operator==(const MemoOptionsDressageD4X&) const = default;
};
// Option groups give the selected index, -1 none: a group without a selected
// button keeps what was remembered.
void MemoriserOptionsDressageD4X(MemoOptionsDressageD4X& memo, int16_t optEntrerBloc, int16_t optBFapproche,
                                 int16_t optSortirBloc, int16_t optBFretour, int16_t optSortieBA, int32_t barre1,
                                 int32_t barre2);

// ---- browsing ----------------------------------------------------------------

// The status line of browsed point n: debut (message 112) & n & " /" & the
// maximum, " - " & the breakpoint text when the point is one, then the four
// axis speeds ("###0.0#", the user's separator).
std::string LigneParcoursD4X(const std::string& debut, int32_t n, int32_t maximum, bool pointArret,
                             const std::string& textePointArret, float vx2, float vy2, float vx1, float vy1);

// The next point of the automatic walk from v on a path of N points with A
// approach and R return points: one point at a time inside the approach and
// the return, two along the cut, never beyond N. 0 when v has reached N (the
// walk ends).
int32_t PasParcoursD4X(int32_t v, int32_t N, int32_t A, int32_t R);

}  // namespace korvane
