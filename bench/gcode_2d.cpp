// The lines of the 2D G-code file for a long cut path.

#include <benchmark/benchmark.h>

#include <cmath>

#include "cut2d/gcode_2d.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

void BM_LignesGcode2D(benchmark::State& state) {
    ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    TypeSequence t;
    t.NombrePoints = n;
    t.Points.ReDim(n);
    // Points run from 1 to n; the angle grows by 0.01 rad per point, so 5,000 points sweep 50 rad,
    // several turns of the curve.
    for (int i = 1; i <= n; ++i) {
        const double a = i * 0.01;
        t.Points[i].X = 320 + 250 * std::cos(a);
        t.Points[i].Y = 150 + 120 * std::sin(a * 1.3);
        // Every 50th point is rapid, so 5,000 points mix 100 rapid points into the cutting path.
        t.Points[i].Rapide = i % 50 == 0;
    }
    TypeMachine m;
    m.Nom = "Essai";
    m.NomAxeGcodeX1 = "X";
    m.NomAxeGcodeY1 = "Y";
    m.NomAxeGcodeX2 = "A";
    m.NomAxeGcodeY2 = "Z";
    m.VitesseDecoupeParDefaut = 5;
    m.VitesseRapide = 20;
    m.TempoChauffe = 20;
    const DonneesGcode2D d{"Normal", 45.5f, 3, "/projets/aile.kvx", 500};
    // Each iteration builds the whole line list; only its size is kept, so the work is not
    // optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(LignesGcode2D(t, m, d).Lignes.size());
    state.SetComplexityN(n);
}
BENCHMARK(BM_LignesGcode2D)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
