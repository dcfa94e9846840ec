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

#include <algorithm>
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
    // The time (link clock) left before the next picture is due: none before
    // the first, nor once it is due.
    int64_t AvantEcheanceNs() const {
        if (premiere_) return 0;
        const int64_t t = HorlogeLien().MaintenantNs();
        if (t < derniere_) return 0;
        return std::max<int64_t>(0, derniere_ + IntervalleAffichageFluxNs - t);
    }

private:
    bool premiere_ = true;
    int64_t derniere_ = 0;
};

}  // namespace korvane
