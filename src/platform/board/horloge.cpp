/*
 * Supplies the clocks the link reads: a wall clock that scales elapsed steady time by a speed
 * factor, and a virtual clock that moves only when asked to wait. A swappable link clock falls
 * back to the wall clock.
 */
#include "platform/board/horloge.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace korvane {

namespace {
int64_t nsStables() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}
Horloge* horlogeLien = nullptr;
}  // namespace

HorlogeMurale::HorlogeMurale(double facteur) : facteur_(facteur > 0 ? facteur : 1.0), origine_(nsStables()) {}

int64_t HorlogeMurale::MaintenantNs() {
    // With factor 2, one real second reads as 2e9 ns.
    return static_cast<int64_t>(static_cast<double>(nsStables() - origine_) * facteur_);
}

bool HorlogeVirtuelle::Patienter(int64_t ns) {
    // A negative wait counts as zero; the clock then stops early at the earliest event due by the
    // end, consuming it, and never goes backwards.
    int64_t fin = maintenant_ + std::max<int64_t>(ns, 0);
    auto premier = evenements_.end();
    for (auto it = evenements_.begin(); it != evenements_.end(); ++it)
        if (*it <= fin && (premier == evenements_.end() || *it < *premier)) premier = it;
    if (premier != evenements_.end()) {
        fin = std::max(maintenant_, *premier);
        evenements_.erase(premier);
    }
    maintenant_ = fin;
    return true;
}

double FacteurVitesseCarte() {
    const char* v = std::getenv("KORVANE_VITESSE_CARTE");
    if (!v) return 1.0;
    double f = 0;
    auto [fin, ec] = std::from_chars(v, v + std::strlen(v), f);
    // Unparsable, NaN, non-positive or above-1e6 values fall back to 1.0.
    if (ec != std::errc() || fin == v || !(f > 0) || f > 1e6) return 1.0;
    return f;
}

Horloge& HorlogeLien() {
    static HorlogeMurale murale;
    return horlogeLien ? *horlogeLien : murale;
}

// Returns the previous clock so a caller can restore it later, as CarteDeTest does.
Horloge* InstallerHorlogeLien(Horloge* h) {
    Horloge* p = horlogeLien;
    horlogeLien = h;
    return p;
}

}  // namespace korvane
