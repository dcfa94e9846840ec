/*
 * Fills the four global 361-entry tables once, writing each angle's sine into both sine tables and
 * its cosine into both cosine tables.
 */
#include "core/tables_trigo.h"

#include <cmath>

namespace korvane {

TableTrigo TableSinOmega{};
TableTrigo TableSinAlpha{};
TableTrigo TableCosOmega{};
TableTrigo TableCosAlpha{};

void CalculerTablesTrigo() {
    constexpr double kPi15 = 3.14159265358979;
    for (int a = 0; a <= 360; ++a) {
        // Entry 0 is -180 degrees, entry 180 is 0 and entry 360 is +180.
        const double r = (a - 180.0) * kPi15 / 180.0;
        TableSinOmega[a] = std::sin(r);
        TableSinAlpha[a] = std::sin(r);
        TableCosOmega[a] = std::cos(r);
        TableCosAlpha[a] = std::cos(r);
    }
}

}  // namespace korvane
