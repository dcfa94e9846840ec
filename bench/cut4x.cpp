// The whole 4-axis cut of a wing panel of 2 x n points (placement, offset,
// leads, projection and speeds), with the simple and the variable offset.
// Every run allocates its arrays afresh; above the allocator's mmap threshold
// that costs page faults, which on a virtual machine can dwarf the
// computation. To time the computation alone, run with
//   GLIBC_TUNABLES=glibc.malloc.mmap_threshold=268435456:glibc.malloc.trim_threshold=268435456
#include <benchmark/benchmark.h>

#include <cmath>

#include "../tests/cut4x/panneau_d4x.h"
#include "core/etat.h"
#include "cut4x/decoupe_d4x.h"
#include "messages/messages.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

// A lens-shaped closed outline of the given chord, n distinct points, from
// the trailing edge over the top to the nose and back under it.
Tableau<TypePoint, 1> Profil(int n, double corde) {
    Tableau<TypePoint, 1> t(n);
    for (int i = 1; i <= n; ++i) {
        const double a = 2 * 3.14159265358979 * (i - 1) / n;
        const double x = (1 + std::cos(a)) / 2;
        t[i].X = corde * x;
        t[i].Y = corde * 0.08 * std::sin(a);
    }
    return t;
}

void Preparer(int n) {
    TraduireMessages(NomsAxesGcode{});
    TypeConception4X k;
    k.PointsE = Profil(n, 300);
    k.PointsS = Profil(n, 200);
    k.NombrePointsE = k.NombrePointsS = n;
    test::DefinirBlocDeBase(k);
    k.Bloc.Epaisseur = 60;
    k.Bloc.DistProfilDessousE = 20;
    ConceptionCourante = k;
    test::PreparerDecoupeD4X();
}

void Decoupe(benchmark::State& state, int16_t typeDecalage) {
    ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    Preparer(n);
    OptionsDecoupeD4X o;
    o.optCoteDecalageFilD4X = 1;
    o.optTypeDecalageFilD4X = typeDecalage;
    for (auto _ : state) {
        const ResultatCalculD4X r = CalculerDecoupeD4X(o);
        if (r.Statut != StatutCalculD4X::Calcule) state.SkipWithError("computation refused");
        benchmark::DoNotOptimize(TrajetMachineD4X.NombrePointsE);
    }
    state.SetComplexityN(n);
}

void BM_DecoupeSimple(benchmark::State& state) { ReinitialiserProgramme(); Decoupe(state, 0); }
void BM_DecoupeVariable(benchmark::State& state) { ReinitialiserProgramme(); Decoupe(state, 1); }

BENCHMARK(BM_DecoupeSimple)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecoupeVariable)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
