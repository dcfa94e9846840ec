// The cut view of the 2D window drawn on its drawing surface, as the window
// draws it (persistent image and temporary layer): the frame, the block and
// the paths of a long project, and one step of the wire film.

#include <benchmark/benchmark.h>

#include <QPixmap>

#include <cmath>

#include "application_qt.h"
#include "cut2d/dessin_table.h"
#include "cut2d/trace_decoupe.h"
#include "cut2d/ui/surface_zone_dessin.h"
#include "platform/ui/qt/zone_dessin.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

TypeSequence Chemin(int n) {
    TypeSequence s;
    s.NombrePoints = n;
    s.Points.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        const double a = i * 0.01;
        s.Points[i].X = 320 + 250 * std::cos(a);
        s.Points[i].Y = 150 + 120 * std::sin(a * 1.3);
        s.Points[i].Rapide = i % 7 == 0;
    }
    return s;
}

TypeMachine Machine() {
    TypeMachine m;
    m.Nom = "Essai";
    m.CourseX = 600;
    m.CourseY = 300;
    m.MargeOrigineBloc = 20;
    m.MargeFilBloc = 10;
    m.MargeFilPlateau = 5;
    return m;
}

void VueDecoupe(benchmark::State& state, bool panneau) {
    ReinitialiserProgramme();
    Application();
    ZoneDessin z;
    z.resize(900, 500);
    const TypeMachine m = Machine();
    const auto elements = ConstruireDessinTable(m);
    const EchelleVue2D e = DefinirEchelleDecoupe({900, 500, 0, CalculerEncombrementTable(elements), 300, 200, 10}, {});
    z.Scale(e.Gauche, e.Haut, e.Gauche + e.Largeur, e.Haut + e.Hauteur);
    const int n = static_cast<int>(state.range(0));
    const TypeSequence assemble = Chemin(n), decale = Chemin(n);
    const TypeSequence entree = Chemin(5), sortie = Chemin(5);
    EtatTraceDecoupe2D etat;
    etat.NbSequences = 1;
    etat.PanneauDecoupe = panneau;  // with the 2-pixel offset path
    etat.BlocX = 300;
    etat.BlocY = 200;
    etat.U = e.Largeur / 900.0;
    SurfaceZoneDessin vue(z);
    for (auto _ : state) {
        DessinerTable(vue, elements);
        DessinerBlocDecoupe(vue, m, {300, 200, false, etat.U});
        TraceDecoupe(vue, m, {&assemble, &entree, &sortie, &decale, &entree, &sortie}, etat);
        benchmark::DoNotOptimize(z.Image().constBits());
    }
    state.SetComplexityN(n);
}
// The cut panel hidden: the preview paths; shown: the path that is cut and
// its 2-pixel offset path.
void BM_VueDecoupe(benchmark::State& state) { ReinitialiserProgramme(); VueDecoupe(state, false); }
void BM_VueDecoupePanneau(benchmark::State& state) { ReinitialiserProgramme(); VueDecoupe(state, true); }
BENCHMARK(BM_VueDecoupe)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_VueDecoupePanneau)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One tick of the film: the layer cleared and the wire dot drawn.
void BM_PasSimulation(benchmark::State& state) {
    ReinitialiserProgramme();
    Application();
    ZoneDessin z;
    z.resize(900, 500);
    z.Scale(-60, 350, 660, -50);
    z.FillStyle = vbFSSolid;
    z.FillColor = couleurs2d::Orange;
    // The wire on the temporary layer, the view shown again with it.
    z.setAutoRedraw(false);
    int i = 0;
    for (auto _ : state) {
        z.Cls();
        z.Circle(i % 600, 100, 3 * 720.0 / 900, couleurs2d::Orange);
        ++i;
        const QPixmap vue = z.grab();
        benchmark::DoNotOptimize(vue.cacheKey());
    }
}
BENCHMARK(BM_PasSimulation)->Unit(benchmark::kMicrosecond);

}  // namespace
