/*
 * Writes counts into move records, tests their range, and searches one row of the speed-code table
 * for the nearest ramp code and for the lengths of the two ramps.
 */
#include "machine/rampes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/octets.h"

namespace korvane {

void EcrireLong(TypeMouvement& m, int octet, int32_t valeur) {
    m.Paquet[octet] = Octet0(valeur);
    m.Paquet[octet + 1] = Octet1(valeur);
    m.Paquet[octet + 2] = Octet2(valeur);
    m.Paquet[octet + 3] = Octet3(valeur);
}

bool TientSur32Bits(double x) {
    // NaN fails both comparisons and so does not fit.
    return x >= std::numeric_limits<int32_t>::min() && x <= std::numeric_limits<int32_t>::max();
}

int CodeRampeLePlusProche(const LigneCodesVitesse& t, double cible) {
    int meilleur = 0;
    double ecart = std::fabs(double(t[0]) - cible);
    for (int j = 1; j <= 255; ++j) {
        const double e = std::fabs(double(t[static_cast<std::size_t>(j)]) - cible);
        if (e < ecart) {
            ecart = e;
            meilleur = j;
        }
    }
    return meilleur;
}

LongueursRampes CalculerLongueursRampes(const LigneCodesVitesse& t, int32_t K, int codeDebut, int codeFin,
                                        int32_t ticks) {
    LongueursRampes r;
    // Codes below the lower of the two start codes belong to neither ramp. With K = 512 and a
    // divider of 128 at code k, that code adds 2 ticks to each ramp that has reached it. If the
    // sum never exceeds ticks, CodeFinal stays 255.
    for (int k = std::min(codeDebut, codeFin); k <= 254; ++k) {
        const double avance = double(K) / double(2 * t[static_cast<std::size_t>(k)]);
        if (k >= codeDebut) r.Acceleration += avance;
        if (k >= codeFin) r.Deceleration += avance;
        if (r.Acceleration + r.Deceleration > ticks) {
            r.CodeFinal = k;
            break;
        }
    }
    return r;
}

}  // namespace korvane
