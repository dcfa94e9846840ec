// Building a project by double clicks on the source preview, the whole way a
// user's double click goes: the events on the preview (press, release that
// drops on the preview and fits it again, double click), the placement after
// the chain, the fit to the block by the ticked boxes, the redraw and its
// undo snapshot. 500 additions one by one into an empty project; the time
// per addition grows with the project (each redraw draws all of it).

#include <benchmark/benchmark.h>

#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

#include "application_qt.h"
#include "core/etat.h"
#include "core/sequences.h"
#include "design2d/etat.h"
#include "design2d/etat_edition.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design2d/undo_2d.h"
#include "machine/etat.h"
#include "platform/ui/qt/zone_dessin.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

frmKorvane2D& Fenetre() {
    Application();
    MachineCourante.CourseX = 1000;
    MachineCourante.CourseY = 500;
    MachineCourante.MargeOrigineBloc = 10;
    MachineCourante.MargeFilPlateau = 20;
    MargesInterieuresBlocX = MargesInterieuresBlocY = 5;
    BlocX = 980;
    BlocY = 480;
    frmKorvane2D& f = frmKorvane2D::Instance();
    f.resize(1016, 673);
    f.show();
    return f;
}

// One source outline of 100 points (a 20 mm wavy ring), fitted in the preview.
void Source(frmKorvane2D& f) {
    TypeSequence s;
    s.NombrePoints = 100;
    s.Points.ReDim(100);
    for (int j = 1; j <= 100; ++j) {
        const double a = 2 * M_PI * (j - 1) / 99;
        s.Points[j].X = 10 + 10 * std::cos(a) * (1 + 0.1 * std::sin(5 * a));
        s.Points[j].Y = 10 + 10 * std::sin(a);
    }
    CalculerEncombrementSequence(s);
    SequencesSource.ReDim(1);
    SequencesSource[1] = s;
    NbSequencesSource = 1;
    f.CalculAffichageInitialKV2D();
    f.TraceSequKV2D();
}

void Envoyer(ZoneDessin* z, QEvent::Type type, QPointF pixel, Qt::MouseButtons boutons) {
    QMouseEvent e(type, pixel, z->mapToGlobal(pixel), Qt::LeftButton, boutons, Qt::NoModifier);
    QApplication::sendEvent(z, &e);
}

// A double click on the outline: what the toolkit delivers.
void DoubleCliquer(ZoneDessin* apercu, QPointF pixel) {
    Envoyer(apercu, QEvent::MouseButtonPress, pixel, Qt::LeftButton);
    Envoyer(apercu, QEvent::MouseButtonRelease, pixel, Qt::NoButton);
    Envoyer(apercu, QEvent::MouseButtonDblClick, pixel, Qt::LeftButton);
    Envoyer(apercu, QEvent::MouseButtonRelease, pixel, Qt::NoButton);
}

// state.range(0): 1 with every fitting box ticked (scaled and centred in
// the block at each addition), 0 with none.
void BM_AjoutsParDoubleClic(benchmark::State& state) {
    ReinitialiserProgramme();
    frmKorvane2D& f = Fenetre();
    for (QPushButton* c : f.chkCentrer) c->setChecked(state.range(0) != 0);
    Source(f);
    ZoneDessin* apercu = f.pctSequKV2D;
    const TypeSequence& s = SequencesApercu2D[1];
    const QPointF pixel = apercu->VersPixels(s.Xmin + 2, (s.Ymin + s.Ymax) / 2);
    for (auto _ : state) {
        state.PauseTiming();
        SequencesTransf.Erase();
        NbSequencesTransf = 0;
        NbSequencesSelectionnees = 0;
        EchelleProjet2D = 1;
        InitialiserUndo2D();
        state.ResumeTiming();
        for (int k = 0; k < 500; ++k) DoubleCliquer(apercu, pixel);
        if (NbSequencesTransf != 500) state.SkipWithError("an addition was lost");
    }
    state.counters["par_ajout"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 500, benchmark::Counter::kIsRate |
                                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_AjoutsParDoubleClic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One double click onto a project that already holds state.range(0) copies
// (no fitting box ticked): the cost of an addition at that size.
void BM_UnAjoutApres(benchmark::State& state) {
    ReinitialiserProgramme();
    frmKorvane2D& f = Fenetre();
    for (QPushButton* c : f.chkCentrer) c->setChecked(false);
    Source(f);
    ZoneDessin* apercu = f.pctSequKV2D;
    const TypeSequence& s = SequencesApercu2D[1];
    const QPointF pixel = apercu->VersPixels(s.Xmin + 2, (s.Ymin + s.Ymax) / 2);
    SequencesTransf.Erase();
    NbSequencesTransf = 0;
    NbSequencesSelectionnees = 0;
    InitialiserUndo2D();
    for (int k = 0; k < state.range(0); ++k) DoubleCliquer(apercu, pixel);
    for (auto _ : state) {
        DoubleCliquer(apercu, pixel);
        state.PauseTiming();
        --NbSequencesTransf;
        SequencesTransf.ReDimPreserve(NbSequencesTransf);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UnAjoutApres)->Arg(0)->Arg(100)->Arg(499)->Unit(benchmark::kMillisecond);

}  // namespace
