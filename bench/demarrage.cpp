// The start-up: the headless sequence on a Korvane.ini of many sections must
// grow linearly with the file; and the time from process start to the mode
// chooser on screen, against the time to show an empty window (at most 2x).

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "machine/etat.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "shell/demarrage.h"
#include "shell/etat.h"
#include "support/dossier_temporaire.h"

extern char** environ;

namespace {

using korvane::test::DossierTemporaire;

// n machine tables and n materials of each, as a user's file grows.
std::string IniDeTaille(int n) {
    std::string t = "[Parametres]\r\nMachineUtilisee=M0\r\nMatiereUtilisee=Mat0_0\r\nLangue=Francais\r\n";
    for (int m = 0; m < n; ++m) {
        t += "[Machine_M" + std::to_string(m) + "]\r\nCourseX=600\r\nCourseY=300\r\n";
        t += "[Matiere_Mat" + std::to_string(m) +
             "]\r\nChauffeDecoupe=40\r\nVitesseDecoupe=3\r\nSaigneeVD=1.2\r\n"
             "SaigneeVDsur2=1.5\r\nMachine=M0\r\n";
    }
    return t;
}

void DemarrageSansFenetre(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DossierTemporaire home;
    std::filesystem::create_directories(home.chemin() / "Documents/Korvane/Datas");
    home.ecrire("Documents/Korvane/Datas/Korvane.ini", IniDeTaille(n));
    korvane::CarteDeTest carte;
    korvane::DialoguesDeTest d;
    korvane::EnvironnementDemarrage env;
    env.cheminChoixUtilisateur = home / "config/UserChoice.ini";
    env.dossierDocuments = home / "Documents/";
    korvane::FenetreDemarrage fenetre;
    for (auto _ : state) {
        korvane::OublierProfilsEnCache();
        if (korvane::Demarrer(env, fenetre) != korvane::SuiteDemarrage::Continuer) state.SkipWithError("ended");
    }
    if (korvane::NomsMachines.UBound() != n + 1) state.SkipWithError("machines not listed");
    state.SetComplexityN(n);
}
BENCHMARK(DemarrageSansFenetre)->Arg(200)->Arg(400)->Arg(800)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Runs the helper program and returns its run time in milliseconds.
double Lancer(const std::vector<std::string>& args) {
    const std::string programme =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_demarrage_enfant").string();
    std::vector<char*> argv{const_cast<char*>(programme.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto debut = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, programme.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int statut = 0;
    waitpid(pid, &statut, 0);
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
}

void ChoixContreFenetreVide(benchmark::State& state) {
    DossierTemporaire home;
    for (const char* d : {"Documents", "config", "data", "run"}) std::filesystem::create_directories(home.chemin() / d);
    std::filesystem::permissions(home.chemin() / "run", std::filesystem::perms::owner_all);
    const std::string h = home.chemin().string();
    Lancer({"choix", h});  // the first start makes the folders; the measured ones are ordinary starts
    double vide = 0, choix = 0;
    for (auto _ : state) {
        const double v = Lancer({"vide"});
        const double c = Lancer({"choix", h});
        if (v < 0 || c < 0) {
            state.SkipWithError("helper failed");
            break;
        }
        vide += v;
        choix += c;
    }
    state.counters["fenetre_vide_ms"] = vide / static_cast<double>(state.iterations());
    state.counters["choix_ms"] = choix / static_cast<double>(state.iterations());
    state.counters["rapport"] = choix / vide;
}
BENCHMARK(ChoixContreFenetreVide)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
