// The drawing surface: many short lines, as a view of a long cut path draws them.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "application_qt.h"
#include "platform/ui/qt/zone_dessin.h"
#include "reinitialisation/reinitialisation.h"

namespace {

void BM_LignesCourtes(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    korvane::Application();
    korvane::ZoneDessin z;
    z.resize(800, 600);
    z.Scale(-50, 350, 750, -250);
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        z.Cls();
        double x = 0, y = 0;
        for (int i = 0; i < n; ++i) {
            const double a = i * 0.01;
            const double x2 = 300 + 250 * std::cos(a), y2 = 50 + 200 * std::sin(a * 1.3);
            z.Line(x, y, x2, y2, 0xFF0000);
            x = x2, y = y2;
        }
        benchmark::DoNotOptimize(z.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LignesCourtes)->Arg(10000);

// The same lines drawn in copy pen and in XOR, one after the other at each
// iteration: the time is XOR's, the counters give both figures side by side
// (mean milliseconds for the 10,000 lines) and their ratio. Argument 0: long
// lines across the surface, as a rubber band or a selection frame draws them;
// 1: short lines of a path, as the wire simulation draws them.
void BM_LignesXorFaceACopie(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    korvane::Application();
    korvane::ZoneDessin z;
    z.resize(800, 600);
    const bool courtes = state.range(0) == 1;
    if (courtes) z.Scale(-50, 350, 750, -250);
    constexpr int n = 10000;
    const auto tracer = [&](int mode) {
        z.DrawMode = mode;
        double x = 0, y = 0;
        for (int i = 0; i < n; ++i) {
            if (courtes) {
                const double a = i * 0.01;
                const double x2 = 300 + 250 * std::cos(a), y2 = 50 + 200 * std::sin(a * 1.3);
                z.Line(x, y, x2, y2, 0xFF0000);
                x = x2, y = y2;
            } else {
                z.Line(i % 800, 0, 799 - i % 800, 599, 0xFFFFFF);
            }
        }
        benchmark::DoNotOptimize(z.Image().constBits());
    };
    double copie = 0, xorTemps = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        tracer(korvane::vbCopyPen);
        const auto t1 = std::chrono::steady_clock::now();
        tracer(korvane::vbXorPen);
        const auto t2 = std::chrono::steady_clock::now();
        copie += std::chrono::duration<double>(t1 - t0).count();
        xorTemps += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double it = static_cast<double>(state.iterations());
    state.counters["copie_ms"] = 1000 * copie / it;
    state.counters["xor_ms"] = 1000 * xorTemps / it;
    state.counters["rapport"] = xorTemps / copie;
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LignesXorFaceACopie)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
