// Saving and opening a 4-axis project of 2 x N points: both must cost time
// linear in the file (one parse of the file per read, not one per key).
#include <benchmark/benchmark.h>

#include <string>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/projet.h"
#include "core/projet_lecture.h"
#include "platform/ini/profil.h"
#include "reinitialisation/reinitialisation.h"
#include "support/dossier_temporaire.h"

namespace {

using namespace korvane;

// Fills the shared ConceptionCourante that EnregistrerProjet saves: n points a side, X rising
// evenly with i, Y cycling through i % 97 and i % 89 so the values differ, and every third point
// (i = 3, 6, 9, ...) flagged PointSynchro on both sides.
void RemplirConception(int n) {
    TypeConception4X& c = ConceptionCourante;
    // Starts from a default design so nothing left by an earlier size ends up in the file.
    c = {};
    c.NombrePointsE = c.NombrePointsS = n;
    c.PointsE.ReDim(n);
    c.PointsS.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        c.PointsE[i].X = 200.0 * i / n;
        c.PointsE[i].Y = 0.123456 * (i % 97);
        c.PointsS[i].X = 150.0 * i / n + 20;
        c.PointsS[i].Y = -0.654321 * (i % 89);
        c.PointsE[i].Drapeaux = c.PointsS[i].Drapeaux = static_cast<int16_t>(i % 3 == 0 ? PointSynchro : 0);
    }
    c.Ecartement = 600;
    c.Bloc.Epaisseur = 40;
    OngletActif = "C4X";
}

void EnregistrerProjet4Axes(benchmark::State& state) {
    ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    korvane::test::DossierTemporaire d;
    RemplirConception(n);
    const std::string fichier = d / "aile.kvx";
    // Each iteration writes the whole project again over the same path.
    for (auto _ : state) benchmark::DoNotOptimize(EnregistrerProjet(fichier));
    // N is the points per side, which the oN fit is checked against.
    state.SetComplexityN(n);
}
BENCHMARK(EnregistrerProjet4Axes)
    ->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void LireProjet4AxesComplet(benchmark::State& state) {
    ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    korvane::test::DossierTemporaire d;
    RemplirConception(n);
    const std::string fichier = d / "aile.kvx";
    // Saved once before the loop, so the timed iterations measure only the reading.
    EnregistrerProjet(fichier);
    for (auto _ : state) {
        OublierProfilsEnCache();  // every read parses the file again
        benchmark::DoNotOptimize(LireProjet4Axes(fichier));
    }
    state.SetComplexityN(n);
}
BENCHMARK(LireProjet4AxesComplet)
    ->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)
    ->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
