// Recording an undo snapshot of a 4-axis design of 2 x 20,000 points into a
// full buffer of 40 entries, beside one plain copy of the design: the entries
// move down without being copied, so a recording costs about one copy.
#include <benchmark/benchmark.h>

#include "core/etat.h"
#include "design4x/etat.h"
#include "design4x/fenetre_edition_cpx.h"
#include "design4x/undo_cpx.h"
#include "reinitialisation/reinitialisation.h"

namespace {

using namespace korvane;

constexpr int kPoints = 20000;

TypeConception4X Conception(int n) {
    TypeConception4X k;
    k.PointsE.ReDim(n);
    k.PointsS.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        k.PointsE[i].X = k.PointsS[i].X = i * 0.01;
        k.PointsE[i].Y = k.PointsS[i].Y = (i % 100) * 0.1;
    }
    k.NombrePointsE = k.NombrePointsS = n;
    k.Ecartement = 600;
    return k;
}

// The window as the editing sees it, without recording its calls.
class FenetreMuette : public FenetreEditionCPXEnregistree {
public:
    void ActiverControle(const std::string&, int16_t, bool) override {}
};

void BM_CopieConception(benchmark::State& state) {
    ReinitialiserProgramme();
    const TypeConception4X k = Conception(kPoints);
    TypeConception4X copie = k;
    for (auto _ : state) {
        copie = k;  // into arrays of the same size: the copy alone
        benchmark::DoNotOptimize(copie.PointsE.donnees().data());
    }
}
BENCHMARK(BM_CopieConception)->Unit(benchmark::kMicrosecond);

void BM_MemoPourUndoBufferPlein(benchmark::State& state) {
    ReinitialiserProgramme();
    FenetreMuette f;
    ConceptionCourante = Conception(kPoints);
    ReinitialiserUndoCPX();
    for (int i = 0; i < TailleMaxUndoCPX; ++i) MemoPourUndo(f);
    for (auto _ : state) {
        MemoPourUndo(f);
        benchmark::DoNotOptimize(BufferUndoCPX[TailleMaxUndoCPX].Conception.PointsE.donnees().data());
    }
    state.counters["entrees"] = BufferUndoCPX.UBound();
}
BENCHMARK(BM_MemoPourUndoBufferPlein)->Unit(benchmark::kMicrosecond);

}  // namespace
