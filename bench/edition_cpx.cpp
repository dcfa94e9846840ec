// The 4-axis editing tools that change the point count, on sides of up to
// 20,000 points: deleting every other point and inserting the mid-points of a
// fully selected side each take one pass (the counters report the complexity
// over the sizes).

#include <benchmark/benchmark.h>

#include <cmath>

#include "core/types.h"
#include "design4x/decalage_cpx.h"
#include "design4x/transformations_cpx.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

Tableau<TypePoint, 1> Profil(int n, bool (*choisi)(int)) {
    Tableau<TypePoint, 1> t(n);
    for (int i = 1; i <= n; ++i) {
        const double a = 2 * M_PI * (i - 1) / n;
        t[i].X = 100 * (0.5 + 0.5 * std::cos(a));
        t[i].Y = 6 * std::sin(a);
        if (choisi(i)) t[i].Drapeaux = SelectionOutils;
    }
    return t;
}

TypeConception4X Design(int n, bool (*choisi)(int)) {
    TypeConception4X c;
    c.PointsE = Profil(n, choisi);
    c.PointsS = Profil(n, choisi);
    c.NombrePointsE = c.NombrePointsS = n;
    return c;
}

void BM_SupprimerUnPointSurDeux(benchmark::State& state) {
    ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    const TypeConception4X modele = Design(n, [](int i) { return i % 2 == 0; });
    for (auto _ : state) {
        state.PauseTiming();
        TypeConception4X c = modele;
        state.ResumeTiming();
        SupprimerSelection(c);
        benchmark::DoNotOptimize(c.NombrePointsE);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_SupprimerUnPointSurDeux)->RangeMultiplier(2)->Range(2500, 20000)->Complexity(benchmark::oN);

void BM_InsererPointsMilieux(benchmark::State& state) {
    ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    const TypeConception4X modele = Design(n, [](int) { return true; });
    for (auto _ : state) {
        state.PauseTiming();
        TypeConception4X c = modele;
        state.ResumeTiming();
        InsererPointsMilieux(c);
        benchmark::DoNotOptimize(c.NombrePointsE);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_InsererPointsMilieux)->RangeMultiplier(2)->Range(2500, 20000)->Complexity(benchmark::oN);

// The offset of a side made of many short runs (every third point unselected).
void BM_DecalerSuitesCourtes(benchmark::State& state) {
    ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    const TypeConception4X modele = Design(n, [](int i) { return i % 3 != 0; });
    for (auto _ : state) {
        state.PauseTiming();
        TypeConception4X c = modele;
        state.ResumeTiming();
        DecalerCote(c, 0, 1.5f);
        benchmark::DoNotOptimize(c.NombrePointsE);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_DecalerSuitesCourtes)->RangeMultiplier(2)->Range(2500, 20000)->Complexity(benchmark::oN);

}  // namespace
