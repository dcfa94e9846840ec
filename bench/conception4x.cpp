// Synchronous clean-up and dimensions of a 4-axis design with profiles of
// 10,000 to 40,000 points.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/conception4x.h"
#include "core/sequences.h"
#include "core/simplification.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

// A 12 % symmetric profile of the given chord, n points evenly spaced in X,
// trailing edge -> top -> nose -> bottom -> trailing edge.
Tableau<TypePoint, 1> Profil(int n, double corde, double z) {
    Tableau<TypePoint, 1> t(n);
    // The first half of the points (n / 2, rounded down) forms the top surface and the rest the
    // bottom.
    const int moitie = n / 2;
    for (int i = 1; i <= n; ++i) {
        const bool dessus = i <= moitie;
        // Top x falls from 1 to 0 and bottom x rises back to 1; with n = 10 the top gets 1, 0.75,
        // 0.5, 0.25, 0 and the bottom 0.2 up to 1.0.
        const double x = dessus ? 1.0 - double(i - 1) / (moitie - 1) : double(i - moitie) / (n - moitie);
        // 0.6 is 5 × 0.12 in the NACA four-digit thickness formula, giving the half thickness at
        // x.
        const double demi = 0.6 * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x +
                                   0.2843 * x * x * x - 0.1036 * x * x * x * x);
        t[i].X = corde * x;
        t[i].Y = corde * (dessus ? demi : -demi);
        t[i].Z = z;
    }
    // Marks the trailing edge (point 1) and the nose (point moitie), replacing any flags they had.
    t[1].Drapeaux = t[moitie].Drapeaux = PointCorde;
    return t;
}

TypeConception4X Conception(int n) {
    TypeConception4X k;
    // The root of chord 300 lies at Z = 300 and the tip of chord 200 at Z = -300, so the 600 Z gap
    // matches Ecartement.
    k.PointsE = Profil(n, 300, 300);
    k.PointsS = Profil(n, 200, -300);
    k.NombrePointsE = k.NombrePointsS = n;
    k.Ecartement = 600;
    k.Bloc.Epaisseur = 40;
    return k;
}

void BM_SimplifierProfilsCPX(benchmark::State& state) {
    ReinitialiserProgramme();
    const TypeConception4X source = Conception(static_cast<int>(state.range(0)));
    TypeConception4X k;
    for (auto _ : state) {
        k = source;  // the copy (into arrays already allocated) is timed too
        SimplifierProfilsCPX(k);
        benchmark::DoNotOptimize(k.NombrePointsE);
    }
    // One untimed run on a fresh copy gives the number of root points kept.
    k = source;
    SimplifierProfilsCPX(k);
    state.counters["points_gardes"] = k.NombrePointsE;
    // Each iteration handles n points on each of the two profiles.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_SimplifierProfilsCPX)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMicrosecond);

void BM_CalculerDimensionsProfilsCPX(benchmark::State& state) {
    ReinitialiserProgramme();
    TypeConception4X k = Conception(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CalculerDimensionsProfilsCPX(k);
        benchmark::DoNotOptimize(k.Largeur);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_CalculerDimensionsProfilsCPX)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMicrosecond);

}  // namespace
