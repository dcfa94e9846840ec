// The DXF reader's work on small files that ask for much of it.
// - Joining n lines that share one end (a star around the origin): the time
//   per line stays flat as n grows (the complexity fit should say N).
// - Hostile files of at most a megabyte, each read or refused well within
//   two seconds: a 700 x 700 array of two lines at one place (1,960,000 points, near the cap), a megabyte of
//   arrays of an empty block, a degree-25 spline on 50,000 control points,
//   five arrays of a million separate lines.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/toolslib/toolslib.h"
#include "reinitialisation/reinitialisation.h"
#include "support/dossier_temporaire.h"

namespace {

korvane::test::DossierTemporaire& Dossier() {
    static korvane::test::DossierTemporaire d;
    return d;
}

int32_t Lire(const std::string& chemin) {
    std::vector<korvane::TypePointImport> points;
    float a, b, c, d;
    std::string commentaire;
    return korvane::LireFichier(points, chemin, a, b, c, d, commentaire);
}

void EtoileDeLignes(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    const auto n = static_cast<int>(state.range(0));
    std::string t = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.14159265358979 * i / n;
        t += "0\nLINE\n10\n0\n20\n0\n11\n" + std::to_string(100 * std::cos(a)) + "\n21\n" +
             std::to_string(100 * std::sin(a)) + "\n";
    }
    const std::string chemin = Dossier().ecrire("etoile_" + std::to_string(n) + ".dxf", t + "0\nENDSEC\n0\nEOF\n");
    int32_t lus = 0;
    for (auto _ : state) benchmark::DoNotOptimize(lus = Lire(chemin));
    state.counters["points"] = lus;
    state.SetComplexityN(n);
}
BENCHMARK(EtoileDeLignes)->RangeMultiplier(2)->Range(20'000, 320'000)->Unit(benchmark::kMillisecond)->Complexity();

std::string Reseau(const char* bloc, int x, int cote, double pas) {
    return "0\nINSERT\n2\n" + std::string(bloc) + "\n10\n" + std::to_string(x) + "\n20\n0\n70\n" +
           std::to_string(cote) + "\n71\n" + std::to_string(cote) + "\n44\n" + std::to_string(pas) + "\n45\n" +
           std::to_string(pas) + "\n";
}

const std::string Blocs = "0\nSECTION\n2\nBLOCKS\n";
const std::string Entites = "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
const std::string Fin = "0\nENDSEC\n0\nEOF\n";

void Hostile(benchmark::State& state, const std::string& nom, const std::string& texte) {
    korvane::ReinitialiserProgramme();
    const std::string chemin = Dossier().ecrire(nom, texte);
    int32_t lus = 0;
    for (auto _ : state) benchmark::DoNotOptimize(lus = Lire(chemin));
    state.counters["resultat"] = lus;
    state.counters["octets"] = static_cast<double>(texte.size());
}

void LignesCoincidentes(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    Hostile(state, "coincidents.dxf",
            Blocs + "0\nBLOCK\n2\nB\n10\n0\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n" +
                "0\nLINE\n10\n0\n20\n0\n11\n0\n21\n1\n0\nENDBLK\n" + Entites + Reseau("B", 0, 700, 0) + Fin);
}
BENCHMARK(LignesCoincidentes)->Unit(benchmark::kMillisecond);

void ReseauxDeBlocsVides(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    std::string t = Blocs + "0\nBLOCK\n2\nV\n10\n0\n20\n0\n0\nENDBLK\n" + Entites;
    const std::string vide = Reseau("V", 0, 1000, 1);
    while (t.size() + vide.size() < (1u << 20) - Fin.size()) t += vide;
    Hostile(state, "blocs_vides.dxf", t + Fin);
}
BENCHMARK(ReseauxDeBlocsVides)->Unit(benchmark::kMillisecond);

void SplineDeDegre25(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    std::string t = "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n71\n25\n72\n0\n73\n50000\n";
    for (int i = 0; i < 50000; ++i) t += "10\n" + std::to_string(i) + "\n20\n" + std::to_string(i * 7919 % 97) + "\n";
    Hostile(state, "spline.dxf", t + Fin);
}
BENCHMARK(SplineDeDegre25)->Unit(benchmark::kMillisecond);

void ReseauxDeLignesSeparees(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    std::string t = Blocs + "0\nBLOCK\n2\nT\n10\n0\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n0.5\n21\n0\n0\nENDBLK\n" + Entites;
    for (int k = 0; k < 5; ++k) t += Reseau("T", 2000 * k, 1000, 1);
    Hostile(state, "lignes.dxf", t + Fin);
}
BENCHMARK(ReseauxDeLignesSeparees)->Unit(benchmark::kMillisecond);

// At the cap: 1,992,000 points of separate lines, read.
void ReseauAuPlafond(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    std::string t = Blocs + "0\nBLOCK\n2\nT\n10\n0\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n0.5\n21\n0\n0\nENDBLK\n" + Entites;
    t += "0\nINSERT\n2\nT\n10\n0\n20\n0\n70\n1000\n71\n996\n44\n1\n45\n1\n";
    Hostile(state, "plafond.dxf", t + Fin);
}
BENCHMARK(ReseauAuPlafond)->Unit(benchmark::kMillisecond);

}  // namespace
