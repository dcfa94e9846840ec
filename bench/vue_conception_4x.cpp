// The design window's view of a 4-axis design with two 20,000-point profiles:
// the oblique projection with its fit, the screen transform alone (a zoom
// step), and the display list of the drawing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/conception4x.h"
#include "core/tables_trigo.h"
#include "design4x/dessin_profils.h"
#include "design4x/etat.h"
#include "design4x/vue_oblique.h"

namespace {

using namespace korvane;

Tableau<TypePoint, 1> Profil(int n, double corde) {
    Tableau<TypePoint, 1> t(n);
    const int moitie = n / 2;
    for (int i = 1; i <= n; ++i) {
        const bool dessus = i <= moitie;
        const double x = dessus ? 1.0 - double(i - 1) / (moitie - 1) : double(i - moitie) / (n - moitie);
        const double demi = 0.6 * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                                   0.1036 * x * x * x * x);
        t[i].X = corde * x;
        t[i].Y = corde * (dessus ? demi : -demi);
        if (i % 7 == 0) t[i].Drapeaux = SelectionOutils;
    }
    return t;
}

struct Preparation {
    Preparation() {
        CalculerTablesTrigo();
        ReinitialiserEtatDesign4X();
        LargeurVueCPX = HauteurVueCPX = 8875;
        DecalageEcranX = DecalageEcranY = 4437.5f;
        c.PointsE = Profil(20000, 300);
        c.PointsS = Profil(20000, 200);
        c.NombrePointsE = c.NombrePointsS = 20000;
        c.Ecartement = 600;
        c.Bloc.Epaisseur = 40;
        CalculerDimensionsProfilsCPX(c);
    }
    TypeConception4X c;
    TypeConception4X vide;
    OptionsVueCPX options;
};

Preparation& P() {
    static Preparation p;
    return p;
}

void Projection(benchmark::State& state) {
    Preparation& p = P();
    for (auto _ : state) {
        CalculerVueCPX(p.c, p.options, true, p.vide, 0);
        benchmark::DoNotOptimize(EcranS[20000].X);
    }
}
BENCHMARK(Projection)->Unit(benchmark::kMillisecond);

void TransformationEcran(benchmark::State& state) {
    Preparation& p = P();
    CalculerVueCPX(p.c, p.options, true, p.vide, 0);
    for (auto _ : state) {
        CalculerEcranCPX(p.c, p.options);
        benchmark::DoNotOptimize(EcranE[20000].Y);
    }
}
BENCHMARK(TransformationEcran)->Unit(benchmark::kMillisecond);

void ListeDessin(benchmark::State& state) {
    Preparation& p = P();
    CalculerVueCPX(p.c, p.options, true, p.vide, 0);
    OptionsDessinCPX o;
    o.surface = true;
    o.sensSegments = true;
    for (auto _ : state) {
        const DessinCPX d = ConstruireDessinProfilsCPX(p.c, o);
        benchmark::DoNotOptimize(d.traces.size());
    }
}
BENCHMARK(ListeDessin)->Unit(benchmark::kMillisecond);

}  // namespace
