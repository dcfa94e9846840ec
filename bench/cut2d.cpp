// The whole preparation of a 2D cut: a project of 50 outlines joined,
// thinned, clipped, offset, clipped again, given its entry and exit parts and
// its speeds. The time should grow linearly with the number of points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "core/etat.h"
#include "cut2d/etat.h"
#include "cut2d/trajet_final.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "platform/ui/dialogues.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

// A closed star of n points (radii alternating 25 and 20 mm, so that the
// thinning keeps every point) centred on (cx, cy).
TypeSequence Etoile(int n, double cx, double cy) {
    TypeSequence s;
    s.NombrePoints = n;
    s.Points.ReDim(n);
    for (int j = 1; j <= n; ++j) {
        const double a = 6.283185307179586 * (j - 1) / (n - 1);
        const double r = (j % 2 ? 25.0 : 20.0);
        s.Points[j].X = cx + r * std::cos(a);
        s.Points[j].Y = cy + r * std::sin(a);
    }
    return s;
}

// A rectangle given by two corners, run from (x1, y1).
TypeSequence Rectangle(double x1, double y1, double x2, double y2) {
    TypeSequence s;
    s.NombrePoints = 5;
    s.Points.ReDim(5);
    const double xs[] = {x1, x1, x2, x2, x1}, ys[] = {y1, y2, y2, y1, y1};
    for (int j = 1; j <= 5; ++j) {
        s.Points[j].X = xs[j - 1];
        s.Points[j].Y = ys[j - 1];
    }
    return s;
}

// 48 stars in a grid on a 600 x 300 table and two rectangles that overrun the
// zone on the right and at the top, so that both clippings cut. (Dense
// outlines that cross the border put crossing points next to their own
// points, which the kerf offset refuses as merged points.)
void ProjetDeCinquanteContours(int points) {
    ReinitialiserEtatGeometrie();
    ReinitialiserEtatDecoupe2D();
    TypeMachine m;
    m.MargeOrigineBloc = 20;
    m.MargeFilBloc = 10;
    m.MargeFilPlateau = 5;
    m.CourseX = 600;
    m.CourseY = 300;
    m.SaigneeVDParDefaut = 0.6f;
    m.VitesseDecoupeParDefaut = 4;
    m.VitesseRapide = 20;
    MachineCourante = m;
    BlocX = 560;
    BlocY = 280;
    const int parEtoile = (points - 10) / 48, reste = (points - 10) % 48;
    for (int k = 0; k < 48; ++k)
        SequencesTransf.push_back(
            Etoile(parEtoile + (k < reste ? 1 : 0), 45 + 55 * (k % 10), 40 + 55 * (k / 10)));
    SequencesTransf.push_back(Rectangle(560, 100, 640, 150));
    SequencesTransf.push_back(Rectangle(100, 280, 200, 320));
    NbSequencesTransf = SequencesTransf.Count();
}

void BM_PreparationDecoupe2D(benchmark::State& state) {
    ReinitialiserProgramme();
    DialoguesDeTest d;
    ProjetDeCinquanteContours(static_cast<int>(state.range(0)));
    const OptionsDecoupe2D options;
    for (auto _ : state) {
        d->boites.clear();
        if (!PreparerTrajetAssemble2D(options) || !CalculerTrajetFinal2D(options)) {
            if (!d->boites.empty()) std::fprintf(stderr, "%s\n", d->boites.back().prompt.c_str());
            state.SkipWithError("the cut was refused");
            break;
        }
        benchmark::DoNotOptimize(TrajetFinal2D.Points.donnees().data());
    }
    state.counters["points_final"] = TrajetFinal2D.NombrePoints;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PreparationDecoupe2D)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
