#pragma once
// The arithmetic faults that the geometry passes on to its caller.

#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace korvane {

// A value left the range of a 32-bit float.
class DepassementCapacite : public std::overflow_error {
public:
    DepassementCapacite() : std::overflow_error("Dépassement de capacité") {}
};

// v rounded to a 32-bit float; a finite value beyond its range is a fault.
inline float EnSimple(double v) {
    if (std::fabs(v) > FLT_MAX && std::isfinite(v)) throw DepassementCapacite();
    return static_cast<float>(v);
}

}  // namespace korvane
