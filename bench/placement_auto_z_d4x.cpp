// The automatic Z placement of the 4-axis cutting window: one whole cut per
// millimetre of free plate, here a 600 mm plate and a 300 mm span (301
// candidates) for a design of 2 x n points.
#include <benchmark/benchmark.h>

#include <cmath>

#include "../tests/cut4x/panneau_d4x.h"
#include "core/etat.h"
#include "cutwindow4x/placement_d4x.h"
#include "messages/messages.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

Tableau<TypePoint, 1> Profil(int n, double corde) {
    Tableau<TypePoint, 1> t(n);
    for (int i = 1; i <= n; ++i) {
        const double a = 2 * 3.14159265358979 * (i - 1) / n;
        t[i].X = corde * (1 + std::cos(a)) / 2;
        t[i].Y = corde * 0.08 * std::sin(a);
    }
    return t;
}

void BM_PlacementAutoZ(benchmark::State& state) {
    ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    TraduireMessages(NomsAxesGcode{});
    TypeConception4X k;
    k.PointsE = Profil(n, 300);
    k.PointsS = Profil(n, 200);
    k.NombrePointsE = k.NombrePointsS = n;
    test::DefinirBlocDeBase(k);
    k.Ecartement = 300;
    ConceptionCourante = k;
    test::PreparerDecoupeD4X();
    MachineCourante.EcartementUtile = 600;
    OptionsDecoupeD4X o;
    o.optCoteDecalageFilD4X = 1;
    o.optTypeDecalageFilD4X = 1;
    for (auto _ : state) {
        const PlacementAutoZDecoupeD4X p = PlacementAutoZSurDecoupeD4X(o);
        if (!p.Resultat.Reussi) state.SkipWithError("a candidate failed");
        benchmark::DoNotOptimize(p.Resultat.Z);
    }
}

BENCHMARK(BM_PlacementAutoZ)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
