// The 4-axis cut made ready for the board: the batches and their move
// records for two carriage paths of n points, with and without the G-code
// lines. The counter "decoupe_s" is the cut's own duration, to compare with.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "cut4x/gcode_d4x.h"
#include "cut4x/preparation_d4x.h"
#include "machine/etat.h"
#include "machine/tables_predefinies.h"
#include "messages/messages.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

// A wing section traced on both carriages (the tip side smaller), a breakpoint
// every 2500 points, 0.2 mm segments at 4 mm/s, every tenth one much shorter
// so that the G-code gathers runs of segments.
TypeConception4X Chemin(int n) {
    TypeConception4X t;
    t.PointsE.ReDim(n);
    t.PointsS.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        const double a = 2 * 3.14159265358979 * (i - 1) / n;
        const double x = (1 + std::cos(a)) / 2, y = 0.08 * std::sin(a);
        TypePoint& c2 = t.PointsE[i];
        TypePoint& c1 = t.PointsS[i];
        c2.X = 20 + 300 * x;
        c2.Y = 100 + 300 * y;
        c2.Z = 520;
        c1.X = 40 + 200 * x;
        c1.Y = 100 + 200 * y;
        c2.Drapeaux = i % 2500 == 0 ? PointArret : 0;
        for (TypePoint* p : {&c1, &c2}) {
            p->Vitesse = 4;
            p->Duree = i % 10 == 0 ? 0.002f : 0.05f;
        }
    }
    t.NombrePointsE = t.NombrePointsS = n;
    return t;
}

TypeMachine Machine() {
    TypeMachine m;
    AppliquerTablePredefinie(m, "(Defaut)");
    return m;
}

void BM_LotsSalves(benchmark::State& state) {
    ReinitialiserProgramme();
    const TypeConception4X t = Chemin(static_cast<int>(state.range(0)));
    const TypeMachine m = Machine();
    int64_t duree = 0;
    for (auto _ : state) {
        const LotsSalvesD4X r = ConstruireLotsSalvesD4X(t, m, 45);
        if (!r.Reussis()) state.SkipWithError("a record failed");
        duree = DureeLotsSalvesD4X(r.Lots);
        benchmark::DoNotOptimize(r.Lots.UBound());
    }
    state.counters["decoupe_s"] = double(duree);
    state.SetComplexityN(state.range(0));
}

void BM_LotsSalvesEtGcode(benchmark::State& state) {
    ReinitialiserProgramme();
    TraduireMessages(NomsAxesGcode{});
    const TypeConception4X t = Chemin(static_cast<int>(state.range(0)));
    const TypeMachine m = Machine();
    std::size_t lignes = 0;
    for (auto _ : state) {
        std::vector<std::string> l(22);
        EcrivainGcodeD4X g(l, t, m);
        const LotsSalvesD4X r = ConstruireLotsSalvesD4X(t, m, 45, &g);
        if (!r.Reussis()) state.SkipWithError("a record failed");
        lignes = l.size();
        benchmark::DoNotOptimize(l.data());
    }
    state.counters["lignes"] = double(lignes);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_LotsSalves)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN)->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_LotsSalvesEtGcode)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN)->Unit(
    benchmark::kMillisecond);

}  // namespace
