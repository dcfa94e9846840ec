#pragma once
// The progress of a stream follows the screen, not the board. A run's loop
// turns as fast as the board takes records, thousands of times a second on a
// dense path; a picture of the wire or a status text at every turn would cost
// the loop its pace and starve the board. The loop keeps what it would show,
// and shows it when the cadence says so: at most every
// IntervalleAffichageFluxNs of the link's clock (the wall clock in the
// program, the board's virtual clock in tests, so that what a test sees does
// not depend on the machine's speed). The loop shows its last state when the
// stream ends, whatever ended it.

#include <cstdint>

#include "platform/board/horloge.h"

namespace korvane {

// About 50 pictures a second.
inline constexpr int64_t IntervalleAffichageFluxNs = 20'000'000;

class CadenceAffichage {
public:
    // True when a picture is due (the first one at once); the next one is
    // then due an interval later.
    bool Echue() {
        const int64_t t = HorlogeLien().MaintenantNs();
        if (premiere_ || t - derniere_ >= IntervalleAffichageFluxNs || t < derniere_) {
            premiere_ = false;
            derniere_ = t;
            return true;
        }
        return false;
    }

private:
    bool premiere_ = true;
    int64_t derniere_ = 0;
};

}  // namespace korvane
