// Reading a DXF of 100,000 entities (1.4 million points): dxflib's own parse
// against the whole LireFichier (reading the file, text tidying, curve
// flattening, joining of lines and arcs, packing of raw points). Our share
// should stay small beside the parse: within 1.3 times its time.
#include <benchmark/benchmark.h>

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/toolslib/toolslib.h"
#include "reinitialisation/reinitialisation.h"
#include "support/dossier_temporaire.h"

namespace {

// 25,000 each of: lines chained in fours into squares, arcs, circles and
// four-vertex LWPOLYLINEs.
const std::string& FichierDxf() {
    static korvane::test::DossierTemporaire dossier;
    static const std::string chemin = [] {
        std::string t = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
        auto nombre = [](double v) { return std::to_string(v); };
        for (int i = 0; i < 25000; ++i) {
            const double x = (i % 250) * 20.0, y = (i / 250) * 20.0;
            const int c = i % 4;
            const double xs[5] = {x, x + 10, x + 10, x, x};
            const double ys[5] = {y, y, y + 10, y + 10, y};
            t += "0\r\nLINE\r\n8\r\n0\r\n10\r\n" + nombre(xs[c]) + "\r\n20\r\n" + nombre(ys[c]) +
                 "\r\n11\r\n" + nombre(xs[c + 1]) + "\r\n21\r\n" + nombre(ys[c + 1]) + "\r\n";
            t += "0\r\nARC\r\n8\r\n0\r\n10\r\n" + nombre(x + 5) + "\r\n20\r\n" + nombre(y + 5) +
                 "\r\n40\r\n3\r\n50\r\n0\r\n51\r\n90\r\n";
            t += "0\r\nCIRCLE\r\n8\r\n0\r\n10\r\n" + nombre(x + 5) + "\r\n20\r\n" + nombre(y + 5) +
                 "\r\n40\r\n1\r\n";
            t += "0\r\nLWPOLYLINE\r\n8\r\n0\r\n90\r\n4\r\n70\r\n1\r\n";
            for (int k = 0; k < 4; ++k)
                t += "10\r\n" + nombre(xs[k] + 2) + "\r\n20\r\n" + nombre(ys[k] + 2) + "\r\n";
        }
        t += "0\r\nENDSEC\r\n0\r\nEOF\r\n";
        return dossier.ecrire("grand.dxf", t);
    }();
    return chemin;
}

// dxflib's own parse of the file and the whole LireFichier, one after the
// other at each iteration so that both meet the same load of the machine:
// the time is LireFichier's, and the counters give both figures side by side
// (mean milliseconds) and their ratio.
void LireFichierFaceADxflib(benchmark::State& state) {
    korvane::ReinitialiserProgramme();
    const std::string& chemin = FichierDxf();
    std::vector<korvane::TypePointImport> points;
    float a, b, c, d;
    std::string commentaire;
    double dxflib = 0, lire = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        {
            DL_CreationAdapter rien;
            DL_Dxf dxf;
            benchmark::DoNotOptimize(dxf.in(chemin, &rien));
        }
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(korvane::LireFichier(points, chemin, a, b, c, d, commentaire));
        const auto t2 = std::chrono::steady_clock::now();
        dxflib += std::chrono::duration<double>(t1 - t0).count();
        lire += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["dxflib_ms"] = 1000 * dxflib / n;
    state.counters["LireFichier_ms"] = 1000 * lire / n;
    state.counters["rapport"] = lire / dxflib;
    state.counters["points"] = static_cast<double>(points.size());
}
BENCHMARK(LireFichierFaceADxflib)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
