#include "core/rediscretisation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvane {

void RediscretiserTrajet(Tableau<TypePoint3D, 1>& pts, float pas) {
    const int n = pts.UBound();
    if (n < 1 || !(pas > 0) || !std::isfinite(pas)) return;

    // Segment lengths L(k) and distances C(k) from pts(1) to pts(k), 32-bit.
    std::vector<float> longueur(static_cast<std::size_t>(n));  // L(k) at [k]
    std::vector<float> cumul(static_cast<std::size_t>(n) + 1);  // C(k) at [k]
    cumul[1] = 0;
    for (int k = 1; k < n; ++k) {
        const float dx = static_cast<float>(pts[k + 1].X - pts[k].X);
        const float dy = static_cast<float>(pts[k + 1].Y - pts[k].Y);
        longueur[static_cast<std::size_t>(k)] =
            static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
        cumul[static_cast<std::size_t>(k) + 1] = cumul[static_cast<std::size_t>(k)] + longueur[static_cast<std::size_t>(k)];
    }
    const float total = cumul[static_cast<std::size_t>(n)];
    if (!std::isfinite(total)) return;  // a broken coordinate: no end to reach

    // At most floor(total / pas) + 2 samples; the array is cut to size at the end.
    std::vector<TypePoint3D> echantillons(static_cast<std::size_t>(std::floor(static_cast<double>(total) / pas)) + 2);
    std::size_t nombre = 0;
    auto ajouter = [&](double x, double y) {
        if (nombre == echantillons.size()) echantillons.emplace_back();
        echantillons[nombre++] = {x, y, 0};
    };
    int lo = 1;
    for (long long m = 0;; ++m) {
        const float d = static_cast<float>(static_cast<double>(pas) * static_cast<double>(m));
        if (d > total) break;
        if (d == total) {
            ajouter(pts[n].X, pts[n].Y);
            continue;
        }
        // Find s with C(s) <= d < C(s + 1), from the segment of the previous
        // sample on: the lower bound only moves forward. The upper bound is
        // found by doubling steps first, so that evenly spaced samples cost a
        // few steps each instead of a search over the rest of the path.
        int hi = lo + 1;
        for (int pasRecherche = 1; hi < n && !(d < cumul[static_cast<std::size_t>(hi)]);
             pasRecherche *= 2) {
            lo = hi;
            hi = std::min(n, hi + pasRecherche);
        }
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            if (d < cumul[static_cast<std::size_t>(mid)])
                hi = mid;
            else
                lo = mid;
        }
        const TypePoint3D& a = pts[lo];
        const TypePoint3D& b = pts[lo + 1];
        const float t = static_cast<float>(
            (static_cast<double>(d) - cumul[static_cast<std::size_t>(lo)]) /
            longueur[static_cast<std::size_t>(lo)]);
        ajouter(static_cast<float>(a.X + (b.X - a.X) * t), static_cast<float>(a.Y + (b.Y - a.Y) * t));
    }

    echantillons.resize(nombre);
    pts.donnees() = std::move(echantillons);
}

}  // namespace korvane
