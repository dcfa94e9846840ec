// Synchronisation of root and tip, total clean-up and smoothing of a 4-axis
// design with profiles of 10,000 to 40,000 points; each is linear in the
// points (the counters show the points of the result).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "core/etat.h"
#include "design4x/nettoyage_cpx.h"
#include "design4x/synchro_cpx.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

// A 12 % symmetric profile of the given chord, n points evenly spaced in X
// (shifted by decalage of a step, so that root and tip spacings differ),
// trailing edge -> top -> nose -> bottom -> trailing edge.
Tableau<TypePoint, 1> Profil(int n, double corde, double decalage) {
    Tableau<TypePoint, 1> t(n);
    const int moitie = n / 2;
    auto epaisseur = [](double x) {
        return 0.6 * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x - 0.1036 * x * x * x * x);
    };
    for (int i = 1; i <= n; ++i) {
        const bool dessus = i <= moitie;
        double x = dessus ? 1.0 - (i - 1 + (i > 1 && i < moitie ? decalage : 0)) / (moitie - 1)
                          : (i - moitie + (i < n ? decalage : 0)) / double(n - moitie);
        x = std::clamp(x, 0.0, 1.0);
        t[i].X = corde * x;
        t[i].Y = corde * (dessus ? epaisseur(x) : -epaisseur(x));
    }
    return t;
}

// Synchronisation points every n / sections points, on both sides.
TypeConception4X Conception(int n, int sections) {
    TypeConception4X k;
    k.PointsE = Profil(n, 300, 0);
    k.PointsS = Profil(n, 200, 0.37);
    for (int s = 1; s < sections; ++s) {
        k.PointsE[s * n / sections].Drapeaux = PointSynchro;
        k.PointsS[s * n / sections].Drapeaux = PointSynchro;
    }
    k.NombrePointsE = k.NombrePointsS = n;
    k.Ecartement = 600;
    return k;
}

void BM_SynchroniserProfils(benchmark::State& state) {
    ReinitialiserProgramme();
    const TypeConception4X source = Conception(static_cast<int>(state.range(0)), 20);
    TypeConception4X k = source;
    ResultatSynchroCPX r;
    for (auto _ : state) {
        r = SynchroniserProfils(k.PointsE, k.NombrePointsE, k.PointsS, k.NombrePointsS);
        benchmark::DoNotOptimize(r.PointsE.Count());
    }
    state.counters["paires"] = r.PointsE.Count();
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_SynchroniserProfils)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMicrosecond);

void BM_NettoyageTotal(benchmark::State& state) {
    ReinitialiserProgramme();
    const TypeConception4X source = Conception(static_cast<int>(state.range(0)), 1);
    TypeConception4X k;
    for (auto _ : state) {
        k = source;
        NettoyageTotal(k);
        benchmark::DoNotOptimize(k.NombrePointsE);
    }
    state.counters["points_gardes"] = k.NombrePointsE + k.NombrePointsS;
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_NettoyageTotal)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMicrosecond);

void BM_LisserCote(benchmark::State& state) {
    ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    // A wave of n points 2 mm apart, every point selected.
    Tableau<TypePoint, 1> w(n);
    for (int i = 1; i <= n; ++i) {
        w[i].X = 2.0 * i;
        w[i].Y = 5 * std::sin(i * 3.14159265358979 / 4);
        w[i].Drapeaux = SelectionOutils;
    }
    Tableau<TypePoint, 1> r;
    for (auto _ : state) {
        r = LisserCote(w, n, 300);
        benchmark::DoNotOptimize(r.Count());
    }
    state.counters["points"] = r.Count();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LisserCote)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMicrosecond);

}  // namespace
