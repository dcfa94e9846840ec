// The library pick of a large drawing in the 2D window: read through the tools
// library, split, normalised, thinned twice, then fitted into the source
// preview. The cost should grow in proportion to the points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>

#include "design2d/apercu.h"
#include "design2d/importation.h"
#include "design2d/placement.h"
#include "design2d/selection.h"
#include "reinitialisation/reinitialisation.h"
#include "support/dossier_temporaire.h"

namespace {

// One closed LWPOLYLINE of n vertices on a wavy circle: the waves are far
// above the cleaning tolerance, so thinning keeps most of the points.
const std::string& FichierDxf(int n) {
    static korvane::test::DossierTemporaire dossier;
    static std::map<int, std::string> chemins;
    auto& chemin = chemins[n];
    if (chemin.empty()) {
        std::string t = "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLWPOLYLINE\r\n8\r\n0\r\n90\r\n" +
                        std::to_string(n) + "\r\n70\r\n1\r\n";
        for (int k = 0; k < n; ++k) {
            const double a = 2 * 3.14159265358979 * k / n;
            const double r = 500 + ((k % 2) ? 0.5 : -0.5);
            t += "10\r\n" + std::to_string(r * std::cos(a)) + "\r\n20\r\n" + std::to_string(r * std::sin(a)) + "\r\n";
        }
        t += "0\r\nENDSEC\r\n0\r\nEOF\r\n";
        chemin = dossier.ecrire("vague" + std::to_string(n) + ".dxf", t);
    }
    return chemin;
}

void CueilletteEtAjustementDxf(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    const std::string& chemin = FichierDxf(n);
    for (auto _ : state) {
        korvane::SourceLue lu;
        if (korvane::LireFichierBibliotheque(chemin, lu) != korvane::ResultatSource::Lue) {
            state.SkipWithError("lecture refusée");
            break;
        }
        korvane::AjustementApercu2D a;
        korvane::AjusterApercu2D(lu.Sequences, lu.Sequences.Count(), 265, 200, 8, a);
        benchmark::DoNotOptimize(a.SequencesApercu2D);
    }
    state.SetComplexityN(n);
}
BENCHMARK(CueilletteEtAjustementDxf)->RangeMultiplier(2)->Range(12500, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

// 500 double-click additions of a 100-point sequence, one by one, after the
// last sequence of a growing project (the placement only; the fit to the
// block and the redraw belong to the window).
void AjoutsParDoubleClic(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    korvane::TypeSequence source;
    for (int k = 0; k < 100; ++k) {
        korvane::TypePoint p;
        p.X = 10 * std::cos(k * 0.0628);
        p.Y = 10 * std::sin(k * 0.0628);
        source.Points.push_back(p);
    }
    source.NombrePoints = 100;
    const korvane::ParametresPlacement parametres{1000, 20, 5, 10, 10};
    for (auto _ : state) {
        korvane::Tableau<korvane::TypeSequence, 1> projet;
        int32_t n = 0;
        for (int k = 0; k < 500; ++k)
            korvane::PlacerCopieDansProjet(projet, n, korvane::CopieGlissee(source, 1.0f), 0, parametres);
        benchmark::DoNotOptimize(projet);
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(AjoutsParDoubleClic)->Unit(benchmark::kMillisecond);

// One move drag-over event on a 20,000-point project (100 sequences of 200
// points, half of them selected): the accumulators, then the preview of the
// moved selection with its links. The redraw of the project without the
// selection that comes first belongs to the window.
void ApercuDeplacement(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    korvane::Tableau<korvane::TypeSequence, 1> projet;
    for (int i = 0; i < 100; ++i) {
        korvane::TypeSequence s;
        for (int k = 0; k < 200; ++k) {
            korvane::TypePoint p;
            p.X = i * 30 + 10 * std::cos(k * 0.0314);
            p.Y = 10 * std::sin(k * 0.0314);
            s.Points.push_back(p);
        }
        s.NombrePoints = 200;
        s.Selection = static_cast<int16_t>(i % 2);
        projet.push_back(s);
    }
    float decalageX = 0, decalageY = 0, deplacementX = 0, deplacementY = 0;
    float x = 0;
    for (auto _ : state) {
        x += 0.5f;
        korvane::DeplacementVersPointeur(x, 3, 0, 0, decalageX, decalageY, deplacementX, deplacementY);
        const double dx = decalageX, dy = decalageY;
        auto traces = korvane::TracesApercuSelection(projet, 100, [dx, dy](const korvane::TypePoint& p) {
            return std::make_pair(p.X + dx, p.Y + dy);
        });
        benchmark::DoNotOptimize(traces);
    }
}
BENCHMARK(ApercuDeplacement)->Unit(benchmark::kMicrosecond);
