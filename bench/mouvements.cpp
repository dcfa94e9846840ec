// Building the move records of a 2D cut: 20,000 points (the move list, the
// steps of both carriages and the pause) must cost far less than the board
// needs to run them, and grow linearly with the points.

#include <benchmark/benchmark.h>

#include <cmath>

#include "machine/etat.h"
#include "machine/mouvements.h"
#include "machine/tables_predefinies.h"
#include "machine/trajet_pas.h"
#include "reinitialisation/reinitialisation.h"

namespace korvane {
namespace {

// A wavy path of n points, about 0.5 mm apart, at the cutting speed, with one
// segment in three a rapid move: those carry ramps, the costly records.
Tableau<TypePoint, 1> Chemin(int n) {
    Tableau<TypePoint, 1> c(n);
    for (int i = 1; i <= n; ++i) {
        TypePoint& p = c[i];
        p.X = 20 + 0.5 * (i % 1000);
        p.Y = 100 + 40 * std::sin(i * 0.01);
        p.Rapide = i % 3 == 0;
        p.Vitesse = p.Rapide ? MachineCourante.VitesseRapide : MachineCourante.VitesseDecoupeParDefaut;
    }
    return c;
}

void Machine() {
    ReinitialiserEtatMachine();
    MachineCourante.Nom = "(Defaut)";
    AppliquerTablePredefinie(MachineCourante, "(Defaut)");
}

void BM_PreparerDecoupe2D(benchmark::State& state) {
    ReinitialiserProgramme();
    Machine();
    const auto chemin = Chemin(static_cast<int>(state.range(0)));
    float temps = 0;
    for (auto _ : state) {
        temps = PreparerDecoupe2D(chemin, 20, 50);
        benchmark::DoNotOptimize(temps);
    }
    if (temps < 0) state.SkipWithError("the preparation failed");
    state.SetComplexityN(state.range(0));
    // What the board needs to run the records, beside what building them costs.
    state.counters["secondes_de_coupe"] = temps;
    state.counters["points_par_s"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PreparerDecoupe2D)
    ->RangeMultiplier(2)
    ->Range(2500, 20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One record with a full ramp search (start and end codes, ramp lengths).
void BM_CalculerMouvement(benchmark::State& state) {
    ReinitialiserProgramme();
    Machine();
    TypeMouvement m;
    for (auto _ : state) {
        CalculerMouvement(m, 3, 8, 4, 160, 90, 160, 90);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_CalculerMouvement);

}  // namespace
}  // namespace korvane
