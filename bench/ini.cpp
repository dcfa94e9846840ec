// Reading every key of a project-style INI file: the cost must grow linearly
// with the file (it is parsed once per read sequence, not once per key).
#include <benchmark/benchmark.h>

#include <string>

#include "core/gestion_ini.h"
#include "reinitialisation/reinitialisation.h"
#include "support/dossier_temporaire.h"

namespace {

void LireTousLesPoints(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    const int n = static_cast<int>(state.range(0));
    korvane::test::DossierTemporaire d;
    std::string texte = "[TypeProjet]\r\nOnglet=C4X\r\n[Conception4axes_Emplanture]\r\nNombrePoints=" +
                        std::to_string(n) + "\r\n";
    for (int i = 1; i <= n; ++i)
        texte += " " + std::to_string(i) + "=" + std::to_string(i * 0.5) + ":" + std::to_string(i * 0.25) + ":0\r\n";
    const std::string chemin = d.ecrire("projet.kvx", texte);
    for (auto _ : state) {
        for (int i = 1; i <= n; ++i)
            benchmark::DoNotOptimize(
                korvane::LireValeurFichierINI("Conception4axes_Emplanture", std::to_string(i), chemin, ""));
    }
    state.SetComplexityN(n);
}
// Writing a machine table key by key (about 80 keys), as the settings do.
void EcrireUneTable(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    korvane::test::DossierTemporaire d;
    const std::string chemin = d.ecrire("Korvane.ini", "[Parametres]\r\nLangue=Francais\r\n");
    for (auto _ : state)
        for (int i = 0; i < 80; ++i)
            korvane::EcrireValeurFichierINI("Machine_Test", "Cle" + std::to_string(i), "12.5", chemin);
}
BENCHMARK(EcrireUneTable)->Unit(benchmark::kMillisecond);

BENCHMARK(LireTousLesPoints)->Arg(20000)->Arg(40000)->Arg(80000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
