// The redraw of the 2D project view: every sequence, its joins and marks, as
// after each edit and each zoom step; and one drag-over event of the move tool.

#include <benchmark/benchmark.h>

#include <QPushButton>

#include <cmath>

#include "application_qt.h"
#include "core/etat.h"
#include "core/sequences.h"
#include "design2d/etat.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/etat.h"
#include "platform/ui/qt/zone_dessin.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

// A project of `points` points in sequences of 400 (outlines spread over a
// 1000 x 500 mm table); the third one selected.
void Projet(int points) {
    const int parSequence = 400;
    const int n = (points + parSequence - 1) / parSequence;
    SequencesTransf.ReDim(n);
    NbSequencesTransf = n;
    for (int k = 1; k <= n; ++k) {
        TypeSequence& s = SequencesTransf[k];
        const int np = std::min(parSequence, points - (k - 1) * parSequence);
        s.NombrePoints = np;
        s.Points.ReDim(np);
        const double cx = 60 + 110 * ((k - 1) % 9), cy = 60 + 90 * ((k - 1) / 9 % 5);
        for (int j = 1; j <= np; ++j) {
            const double a = 2 * M_PI * j / np;
            s.Points[j].X = cx + 45 * std::cos(a) * (1 + 0.2 * std::sin(7 * a));
            s.Points[j].Y = cy + 35 * std::sin(a);
        }
        CalculerEncombrementSequence(s);
    }
    SequencesTransf[std::min(3, n)].Selection = 1;
    NbSequencesSelectionnees = 1;
}

frmKorvane2D& Fenetre() {
    Application();
    MachineCourante.CourseX = 1000;
    MachineCourante.CourseY = 500;
    MachineCourante.MargeOrigineBloc = 10;
    BlocX = 980;
    BlocY = 480;
    frmKorvane2D& f = frmKorvane2D::Instance();
    f.resize(1016, 673);
    return f;
}

void BM_TracerProjet2D(benchmark::State& state) {
    ReinitialiserProgramme();
    frmKorvane2D& f = Fenetre();
    Projet(static_cast<int>(state.range(0)));
    f.ZoomAutoToutVoir();
    for (auto _ : state) {
        MemoriserUndo2D = false;  // a view change: no snapshot
        f.TracerProjet2D(false);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TracerProjet2D)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// After an edit: the snapshot of the whole project comes first.
void BM_TracerProjet2DAvecInstantane(benchmark::State& state) {
    ReinitialiserProgramme();
    frmKorvane2D& f = Fenetre();
    Projet(static_cast<int>(state.range(0)));
    f.ZoomAutoToutVoir();
    for (auto _ : state) f.TracerProjet2D(false);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TracerProjet2DAvecInstantane)->Arg(20000)->Unit(benchmark::kMillisecond);

// One drag-over event of the move tool, one outline in two selected: the
// project redrawn without the selection, then the blue preview of the moved
// selection with its links, as at every pointer move of the drag.
void BM_GlisserDeplacement(benchmark::State& state) {
    ReinitialiserProgramme();
    frmKorvane2D& f = Fenetre();
    f.optOutils[0]->setChecked(true);
    Projet(static_cast<int>(state.range(0)));
    NbSequencesSelectionnees = 0;
    for (int32_t k = 1; k <= NbSequencesTransf; ++k) {
        SequencesTransf[k].Selection = static_cast<int16_t>(k % 2);
        NbSequencesSelectionnees += k % 2;
    }
    f.ZoomAutoToutVoir();
    MemoriserUndo2D = false;
    f.TracerProjet2D(false);
    // A press inside the selection starts the drag.
    const float x0 = (XminSelection + XmaxSelection) / 2, y0 = (YminSelection + YmaxSelection) / 2;
    f.pctTransf_MouseDown(vbLeftButton, 0, x0, y0);
    if (!f.pctTransf->EnGlisser()) state.SkipWithError("the press started no drag");
    double x = x0;
    for (auto _ : state) {
        x += 0.5;
        f.pctTransf_DragOverVue(x, y0 + 3, vbOver);
    }
    f.pctTransf->Drag(vbCancelDrag);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GlisserDeplacement)->Arg(5000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
