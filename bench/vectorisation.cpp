// Vectorising a picture (reading, classing, tracing and fitting, from the
// image value) against potrace tracing the same bitmap written as PBM.
//  - Vectoriser and Potrace on 3,000 filled blobs of mixed sizes in
//    4000 x 4000 pixels: the goal is no slower than potrace. Both run at
//    1000², 2000² and 4000² with the same density of blobs: the time per
//    pixel (items/s) should hold.
//  - The same two on a 4000 x 4000 bitmap of large rectangles, where every
//    straight edge is one long run of the fitting.
// potrace (Debian package potrace) is started without a shell, its output
// discarded; without it its benchmarks are skipped with a message.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/dossier_temporaire.h"
#include "vectorisation/etat.h"
#include "vectorisation/vectoriser.h"

extern char** environ;

namespace {

using namespace korvane;

// A black-and-white bitmap, 1 = black, rows from the top.
struct Masque {
    int cote = 0;
    std::vector<uint8_t> noir;
};

// Filled ellipses, turned at random, whose half axes run from 3 to 60 pixels
// (more small than large ones); 3,000 per 4000 x 4000 pixels.
Masque Taches(int cote) {
    Masque m{cote, std::vector<uint8_t>(static_cast<std::size_t>(cote) * cote, 0)};
    const int nombre = static_cast<int>(std::lround(3000.0 * cote / 4000.0 * cote / 4000.0));
    std::mt19937 alea(2026);
    std::uniform_real_distribution<double> unite(0, 1);
    for (int i = 0; i < nombre; ++i) {
        const double cx = unite(alea) * cote;
        const double cy = unite(alea) * cote;
        const double a = 3 * std::pow(20.0, unite(alea));
        const double b = a * (0.4 + 0.6 * unite(alea));
        const double angle = unite(alea) * 3.14159265358979;
        const double c = std::cos(angle), s = std::sin(angle);
        const int x1 = std::max(0, static_cast<int>(cx - a)), x2 = std::min(cote - 1, static_cast<int>(cx + a));
        const int y1 = std::max(0, static_cast<int>(cy - a)), y2 = std::min(cote - 1, static_cast<int>(cy + a));
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                const double u = (dx * c + dy * s) / a, v = (dy * c - dx * s) / b;
                if (u * u + v * v <= 1) m.noir[static_cast<std::size_t>(y) * cote + x] = 1;
            }
    }
    return m;
}

// 40 rectangles of 150 to 900 pixels a side, some overlapping.
Masque Rectangles(int cote) {
    Masque m{cote, std::vector<uint8_t>(static_cast<std::size_t>(cote) * cote, 0)};
    std::mt19937 alea(1966);
    std::uniform_int_distribution<int> taille(150, 900);
    for (int i = 0; i < 40; ++i) {
        const int w = taille(alea), h = taille(alea);
        const int x1 = std::uniform_int_distribution<int>(0, cote - w)(alea);
        const int y1 = std::uniform_int_distribution<int>(0, cote - h)(alea);
        for (int y = y1; y < y1 + h; ++y)
            for (int x = x1; x < x1 + w; ++x) m.noir[static_cast<std::size_t>(y) * cote + x] = 1;
    }
    return m;
}

ImageBitmap ImageDe(const Masque& m) {
    ImageBitmap image{m.cote, m.cote, std::vector<uint8_t>(4 * m.noir.size(), 255)};
    for (std::size_t i = 0; i < m.noir.size(); ++i)
        if (m.noir[i]) image.Octets[4 * i] = image.Octets[4 * i + 1] = image.Octets[4 * i + 2] = 0;
    return image;
}

// The bitmap as binary PBM (P4): rows padded to whole bytes, first pixel in
// the high bit, 1 = black.
void EcrirePbm(const Masque& m, const std::string& chemin) {
    std::ofstream f(chemin, std::ios::binary);
    f << "P4\n" << m.cote << ' ' << m.cote << '\n';
    const int octetsLigne = (m.cote + 7) / 8;
    std::vector<char> ligne(static_cast<std::size_t>(octetsLigne));
    for (int y = 0; y < m.cote; ++y) {
        std::fill(ligne.begin(), ligne.end(), 0);
        for (int x = 0; x < m.cote; ++x)
            if (m.noir[static_cast<std::size_t>(y) * m.cote + x])
                ligne[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        f.write(ligne.data(), octetsLigne);
    }
}

enum Motif { MotifTaches = 0, MotifRectangles = 1 };

Masque Construire(int motif, int cote) { return motif == MotifTaches ? Taches(cote) : Rectangles(cote); }

void Vectoriser(benchmark::State& state) {
    const int motif = static_cast<int>(state.range(0));
    const int cote = static_cast<int>(state.range(1));
    const ImageBitmap image = ImageDe(Construire(motif, cote));
    ReinitialiserEtatVectorisation();
    // The first call also pays for the pages of fresh arrays (slow on a
    // virtual machine); it is shown apart, and the loop measures the window
    // vectorising again with its arrays in place.
    const auto debut = std::chrono::steady_clock::now();
    VectoriserImage(image, 100, InterieurEffacer, LissageVectoDefaut);
    const std::chrono::duration<double, std::milli> premier = std::chrono::steady_clock::now() - debut;
    state.counters["premier_ms"] = premier.count();
    for (auto _ : state) {
        const ResultatVectorisation r = VectoriserImage(image, 100, InterieurEffacer, LissageVectoDefaut);
        if (r.Statut != StatutVectorisation::Terminee) {
            state.SkipWithError("the vectorisation did not finish");
            break;
        }
    }
    int64_t points = 0;
    for (int i = 1; i <= NbSequencesVecto; ++i) points += SequencesVecto[i].NombrePoints;
    state.counters["contours"] = NbSequencesVecto;
    state.counters["points"] = static_cast<double>(points);
    state.SetItemsProcessed(state.iterations() * int64_t{cote} * cote);
    ReinitialiserEtatVectorisation();
}

void Potrace(benchmark::State& state) {
    const int motif = static_cast<int>(state.range(0));
    const int cote = static_cast<int>(state.range(1));
    test::DossierTemporaire dossier;
    const std::string pbm = dossier / "image.pbm";
    EcrirePbm(Construire(motif, cote), pbm);
    std::vector<std::string> args = {"potrace", "-o", "/dev/null", pbm};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawnp(&pid, "potrace", nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("potrace is not installed (Debian package potrace)");
            break;
        }
        int etat = 0;
        waitpid(pid, &etat, 0);
        if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0) {
            state.SkipWithError("potrace failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t{cote} * cote);
}

void Tailles(benchmark::internal::Benchmark* b) {
    for (int cote : {1000, 2000, 4000}) b->Args({MotifTaches, cote});
    b->Args({MotifRectangles, 4000});
    b->ArgNames({"rect", "cote"});
}

BENCHMARK(Vectoriser)->Apply(Tailles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Potrace)->Apply(Tailles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
