#pragma once
// The raw drawing point as the tools library exchanges it. It lives here, with
// the library, so that the library stays free of the core; the core's records
// (core/types.h) use this very type for PointsBruts and its neighbours.

#include <array>
#include <cstddef>

namespace korvane {

// 12 bytes: X and Y little-endian IEEE floats, then two two-character codes.
struct TypePointImport {
    float X = 0;
    float Y = 0;
    std::array<char, 2> Code{' ', ' '};          // flag word in decimal digits, blank for none
    std::array<char, 2> CodeSequence{' ', ' '};  // equal tags on consecutive points = one polyline

    bool operator==(const TypePointImport&) const = default;
};
static_assert(sizeof(TypePointImport) == 12, "TypePointImport is exchanged as 12 bytes");
static_assert(offsetof(TypePointImport, X) == 0);
static_assert(offsetof(TypePointImport, Y) == 4);
static_assert(offsetof(TypePointImport, Code) == 8);
static_assert(offsetof(TypePointImport, CodeSequence) == 10);

}  // namespace korvane
