// The drawing surface: many short lines, as a view of a long cut path draws them.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>

#include "platform/ui/qt/zone_dessin.h"

namespace {

QApplication& Application() {
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void BM_LignesCourtes(benchmark::State& state) {
    Application();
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

void BM_LignesXor(benchmark::State& state) {
    Application();
    korvane::ZoneDessin z;
    z.resize(800, 600);
    z.DrawMode = korvane::vbXorPen;
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) z.Line(i % 800, 0, 799 - i % 800, 599, 0xFFFFFF);
        benchmark::DoNotOptimize(z.Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LignesXor)->Arg(10000);

}  // namespace
