// Kerf offset and resampling of an airfoil-like 2D path.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/decalage.h"
#include "core/rediscretisation.h"
#include "core/sequences.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

// A 12 % thick symmetric profile of 300 mm chord, n points evenly spaced in
// X, travelled from the trailing edge over the top to the nose and back
// under; the two ends are kept 0.5 mm apart (the path is open).
TypeSequence Profil(int n) {
    TypeSequence s;
    s.NombrePoints = n;
    s.Points.ReDim(n);
    const double corde = 300, e = 0.12;
    const int moitie = n / 2;
    for (int i = 1; i <= n; ++i) {
        const bool dessus = i <= moitie;
        const double x = dessus ? 1.0 - double(i - 1) / (moitie - 1)
                                : double(i - moitie) / (n - moitie);
        const double demi = 5 * e *
            (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
             0.1036 * x * x * x * x);
        s.Points[i].X = corde * x;
        s.Points[i].Y = corde * (dessus ? demi : -demi) - (i == n ? 0.5 : 0);
    }
    return s;
}

void BM_CalculerDecalageSaignee(benchmark::State& state) {
    ReinitialiserProgramme();
    const TypeSequence trajet = Profil(static_cast<int>(state.range(0)));
    const VitessesDecalage vitesses{"Normal", 3, 4};
    if (CalculerDecalageSaignee(trajet, 0.6f, vitesses).NombrePoints != trajet.NombrePoints)
        state.SkipWithError("the path was refused");
    for (auto _ : state) {
        TypeSequence r = CalculerDecalageSaignee(trajet, 0.6f, vitesses);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CalculerDecalageSaignee)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMicrosecond);

void BM_RediscretiserTrajet(benchmark::State& state) {
    ReinitialiserProgramme();
    const TypeSequence profil = Profil(static_cast<int>(state.range(0)));
    Tableau<TypePoint3D, 1> source;
    for (const TypePoint& p : profil.Points) source.push_back({p.X, p.Y, 0});
    // The copy of the input is timed too (a few microseconds).
    for (auto _ : state) {
        Tableau<TypePoint3D, 1> pts = source;
        // About as many samples as points: the path is ~610 mm long.
        RediscretiserTrajet(pts, static_cast<float>(610.0 / state.range(0)));
        benchmark::DoNotOptimize(pts);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RediscretiserTrajet)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMicrosecond);

}  // namespace
