/*
 * Computes the intermediate-exit bar defaults, the bars an option enables, the trimming tool's
 * memory, the browse status line and the automatic walk's step, all from the values passed in.
 * Only MemoriserOptionsDressageD4X writes, and only into the memo it is given.
 */
#include "cutwindow4x/options_d4x.h"

#include <algorithm>

#include "core/nombres.h"

namespace korvane {

SortiesBAD4X ValeursSortiesBAD4X(const TypeConception4X& c) {
    SortiesBAD4X s;
    const int32_t n = c.NombrePointsE;
    const int32_t b = c.IndexXmaxE;
    s.Maximum = n;
    if (n == 2) {
        s.Barre1 = 1;
        s.Barre2 = 2;
    } else if (b + 1 <= n) {
        s.Barre1 = b;
        s.Barre2 = b + 1;
        // A later point takes bar 2 only with a strictly larger X, so ties keep the earlier one: b
        // = 3 and X of points 4..6 = 10, 12, 12 give bar 2 = 5.
        for (int32_t i = b + 2; i <= n; ++i)
            if (c.PointsE[i].X > c.PointsE[s.Barre2].X) s.Barre2 = i;
    } else {
        s.Barre1 = n - 1;
        s.Barre2 = n;
    }
    return s;
}

BarresSortiesBAD4X BarresActivesSortiesBAD4X(int16_t optSortieBA) {
    return {optSortieBA == 1 || optSortieBA == 2, optSortieBA == 2};
}

void MemoriserOptionsDressageD4X(MemoOptionsDressageD4X& memo, int16_t optEntrerBloc, int16_t optBFapproche,
                                 int16_t optSortirBloc, int16_t optBFretour, int16_t optSortieBA, int32_t barre1,
                                 int32_t barre2) {
    const int16_t choix[5] = {optEntrerBloc, optBFapproche, optSortirBloc, optBFretour, optSortieBA};
    for (int i = 0; i < 5; ++i)
        if (choix[i] >= 0) memo.Valeurs[i] = choix[i];
    // The bar values are stored at every call, even when no option group has a selection, and are
    // narrowed to int16_t.
    memo.Valeurs[5] = static_cast<int16_t>(barre1);
    memo.Valeurs[6] = static_cast<int16_t>(barre2);
}

std::string LigneParcoursD4X(const std::string& debut, int32_t n, int32_t maximum, bool pointArret,
                             const std::string& textePointArret, float vx2, float vy2, float vx1, float vy1) {
    auto v = [](float x) { return Format(x, "###0.0#"); };
    std::string t = debut + std::to_string(n) + " /" + std::to_string(maximum);
    if (pointArret) t += " - " + textePointArret;
    t += " - Vx2 : " + v(vx2) + "mm/s - Vy2 : " + v(vy2) + "mm/s - Vx1 : " + v(vx1) + "mm/s - Vy1 : " + v(vy1) +
         "mm/s";
    return t;
}

int32_t PasParcoursD4X(int32_t v, int32_t N, int32_t A, int32_t R) {
    if (v >= N) return 0;
    // With N = 20, A = 3, R = 4: v = 2 gives 3, 10 gives 12, 16 gives 18, 17 gives 18, 20 gives 0.
    // The min only caps a double step when R is 0 or 1.
    if (v < A || v > N - R) return v + 1;
    return std::min(v + 2, N);
}

}  // namespace korvane
