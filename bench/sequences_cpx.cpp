// The sequence editor on a large drawing: building the imported list from the
// raw points (split, thinning of a DXF, fit into the pane), and the point
// search under the pointer over a final list holding every sequence. Both
// should grow linearly with the number of points. Then the window itself as
// the user meets it: its opening (the list built and both panes drawn) and one
// step of the imported list's counter (the counter and the upper pane
// redrawn), up to the largest drawings a DXF can hold, which tells where the
// import's bound lies.
#include <benchmark/benchmark.h>

#include <QScrollBar>

#include "application_qt.h"

#include "core/etat.h"
#include "core/import_profil.h"
#include "design4x/sequences_etat.h"
#include "design4x/sequences_listes.h"
#include "design4x/sequences_pointeur.h"
#include "design4x/sequences_vue.h"
#include "design4x/ui/frmCPX_Sequences.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

constexpr int PointsParPolyligne = 10;

// n zigzag polylines of ten points on a grid of 200 columns, each tagged
// apart from its neighbours (and the last apart from the first).
Tableau<TypePointImport, 0> Dessin(int n) {
    Tableau<TypePointImport, 0> bruts;
    bruts.donnees().reserve(static_cast<std::size_t>(n) * PointsParPolyligne);
    for (int i = 0; i < n; ++i) {
        const float x0 = static_cast<float>((i % 200) * 12), y0 = static_cast<float>((i / 200) * 4);
        for (int j = 0; j < PointsParPolyligne; ++j) {
            TypePointImport p;
            p.X = x0 + static_cast<float>(j);
            p.Y = y0 + static_cast<float>(j % 2);
            p.CodeSequence = {static_cast<char>('A' + i % 26), static_cast<char>('a' + (i / 26) % 26)};
            bruts.push_back(p);
        }
    }
    return bruts;
}

EtatSequencesCPX Etat() {
    EtatSequencesCPX e;
    ChargerEtatSequences(e, 10500, 4500, 10500, 5100);
    return e;
}

void BM_ConstruireSequencesCPX(benchmark::State& state) {
    ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    const Tableau<TypePointImport, 0> dessin = Dessin(n);
    ExtensionFichierImporte = "dxf";
    for (auto _ : state) {
        PointsBruts = dessin;
        EtatSequencesCPX e = Etat();
        ConstruireSequencesCPX(e);
        if (e.NbSequencesInitiales != n) state.SkipWithError("wrong split");
        benchmark::DoNotOptimize(e.SequencesInitialesEcran);
    }
    state.SetItemsProcessed(state.iterations() * n * PointsParPolyligne);
    state.SetComplexityN(static_cast<int64_t>(n) * PointsParPolyligne);
}
BENCHMARK(BM_ConstruireSequencesCPX)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_RecherchePointSurvole(benchmark::State& state) {
    ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    PointsBruts = Dessin(n);
    ExtensionFichierImporte = "txt";
    EtatSequencesCPX e = Etat();
    ConstruireSequencesCPX(e);
    SelectionnerTout(e.SequencesInitiales, e.NbSequencesInitiales, true);
    AjouterSequencesSelectionnees(e);
    // The pointer over the first point of the middle sequence.
    const TypePoint& cible = e.SequencesFinalesEcran[n / 2].Points[1];
    const auto x = static_cast<float>(cible.X), y = static_cast<float>(cible.Y);
    for (auto _ : state) {
        std::vector<PointTrouve> t = ChercherPointsSurvoles(e, x, y);
        if (t.empty()) state.SkipWithError("no point found");
        benchmark::DoNotOptimize(t);
    }
    state.SetItemsProcessed(state.iterations() * n * PointsParPolyligne);
    state.SetComplexityN(static_cast<int64_t>(n) * PointsParPolyligne);
}
BENCHMARK(BM_RecherchePointSurvole)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// Sizes of the window's benchmarks: the usable drawing, the bound's
// neighbourhood, and the arrays of one block a few hundred bytes of DXF give.
void TaillesFenetre(benchmark::internal::Benchmark* b) {
    for (const int n : {20000, 100000, 120000, 150000, 200000, 500000}) b->Arg(n);
}

// The editor opened on the drawing as the import opens it (without its modal
// loop): loaded, shown, the imported list built and drawn.
frmCPX_Sequences& Ouvrir(const Tableau<TypePointImport, 0>& dessin) {
    PointsBruts = dessin;
    CoteImport = "E";
    ExtensionFichierImporte = "dxf";
    frmCPX_Sequences& f = frmCPX_Sequences::Instance();
    f.show();
    return f;
}

void BM_OuvertureFenetreSequences(benchmark::State& state) {
    ReinitialiserProgramme();
    Application();
    const int n = static_cast<int>(state.range(0));
    const Tableau<TypePointImport, 0> dessin = Dessin(n);
    for (auto _ : state) {
        frmCPX_Sequences& f = Ouvrir(dessin);
        if (f.etat.NbSequencesInitiales != n) state.SkipWithError("wrong split");
        state.PauseTiming();
        frmCPX_Sequences::Decharger();
        state.ResumeTiming();
    }
    state.counters["polylignes"] = n;
}
BENCHMARK(BM_OuvertureFenetreSequences)->Apply(TaillesFenetre)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PasCompteurSequences(benchmark::State& state) {
    ReinitialiserProgramme();
    Application();
    const int n = static_cast<int>(state.range(0));
    frmCPX_Sequences& f = Ouvrir(Dessin(n));
    QScrollBar* compteur = f.findChild<QScrollBar*>("vscSequences");
    if (!compteur) state.SkipWithError("no counter");
    int sens = 1;
    for (auto _ : state) {
        if (compteur->value() >= compteur->maximum()) sens = -1;
        if (compteur->value() <= compteur->minimum()) sens = 1;
        compteur->setValue(compteur->value() + sens);
        QApplication::processEvents();
    }
    if (f.etat.SequenceInitialeCourante == 0) state.SkipWithError("counter not followed");
    frmCPX_Sequences::Decharger();
    state.counters["polylignes"] = n;
}
BENCHMARK(BM_PasCompteurSequences)->Apply(TaillesFenetre)->Unit(benchmark::kMillisecond);

}  // namespace
