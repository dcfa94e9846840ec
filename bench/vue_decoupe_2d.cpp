// The cut view of the 2D window drawn on the drawing surface: the frame, the
// block and the paths of a long project, and one step of the wire film.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>

#include "cut2d/dessin_table.h"
#include "cut2d/trace_decoupe.h"
#include "platform/ui/qt/zone_dessin.h"

namespace {

using namespace korvane;

QApplication& Application() {
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// The cut view as the window draws it (one layer here).
class Vue : public SurfaceDecoupe2D {
public:
    explicit Vue(ZoneDessin& z) : z_(z) {}
    void DessinPersistant(bool) override {}
    void Effacer() override { z_.Cls(); }
    void Trait(int largeur, StyleTrait2D style) override {
        z_.setDrawWidth(largeur);
        z_.DrawStyle = style;
    }
    void Ligne(double x1, double y1, double x2, double y2, int32_t c) override { z_.Line(x1, y1, x2, y2, c); }
    void Boite(double x1, double y1, double x2, double y2, int32_t c, bool rempli, int32_t r) override {
        z_.FillStyle = rempli ? vbFSSolid : vbFSTransparent;
        z_.FillColor = r;
        z_.LineB(x1, y1, x2, y2, c);
    }
    void Cercle(double x, double y, double rayon, int32_t c, bool rempli, int32_t r) override {
        z_.FillStyle = rempli ? vbFSSolid : vbFSTransparent;
        z_.FillColor = r;
        z_.Circle(x, y, rayon, c);
    }

private:
    ZoneDessin& z_;
};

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

void BM_VueDecoupe(benchmark::State& state) {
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
    etat.PanneauDecoupe = state.range(1) != 0;  // with the 2-pixel offset path
    etat.BlocX = 300;
    etat.BlocY = 200;
    etat.U = e.Largeur / 900.0;
    Vue vue(z);
    for (auto _ : state) {
        DessinerTable(vue, elements);
        DessinerBlocDecoupe(vue, m, {300, 200, false, etat.U});
        TraceDecoupe(vue, m, {&assemble, &entree, &sortie, &decale, &entree, &sortie}, etat);
        benchmark::DoNotOptimize(z.Image().constBits());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_VueDecoupe)->ArgsProduct({{5000, 20000}, {0, 1}})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One tick of the film: the layer cleared and the wire dot drawn.
void BM_PasSimulation(benchmark::State& state) {
    Application();
    ZoneDessin z;
    z.resize(900, 500);
    z.Scale(-60, 350, 660, -50);
    z.FillStyle = vbFSSolid;
    z.FillColor = couleurs2d::Orange;
    int i = 0;
    for (auto _ : state) {
        z.Cls();
        z.Circle(i % 600, 100, 3 * 720.0 / 900, couleurs2d::Orange);
        ++i;
        benchmark::DoNotOptimize(z.Image().constBits());
    }
}
BENCHMARK(BM_PasSimulation)->Unit(benchmark::kMicrosecond);

}  // namespace
