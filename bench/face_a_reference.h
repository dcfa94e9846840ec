#pragma once
// A view drawn beside its reference (the same items drawn by one painter), one
// after the other at each iteration: the time is the view's, the counters give
// both in milliseconds and their ratio. With KORVANE_BENCH_IMAGES set to a
// folder, the pictures drawn are saved there as PNG files, to compare runs.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPoint>
#include <QString>

#include <chrono>
#include <cmath>

#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

template <class Vue, class Reference>
void MesurerFaceAReference(benchmark::State& state, Vue vue, Reference reference) {
    double temps = 0, tempsReference = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        vue();
        const auto t1 = std::chrono::steady_clock::now();
        reference();
        const auto t2 = std::chrono::steady_clock::now();
        temps += std::chrono::duration<double>(t1 - t0).count();
        tempsReference += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double it = static_cast<double>(state.iterations());
    state.counters["vue_ms"] = 1000 * temps / it;
    state.counters["un_peintre_ms"] = 1000 * tempsReference / it;
    state.counters["rapport"] = temps / tempsReference;
}

// The whole pixel a reference drawing puts a point of the surface's scale on.
inline QPoint PixelReference(const ZoneDessin& echelle, double x, double y) {
    const QPointF q = echelle.VersPixels(x, y);
    return QPoint(static_cast<int>(std::nearbyint(q.x())), static_cast<int>(std::nearbyint(q.y())));
}

inline void EnregistrerImageBanc(const QImage& image, const QString& nom) {
    const QByteArray dossier = qgetenv("KORVANE_BENCH_IMAGES");
    if (!dossier.isEmpty()) image.save(QString::fromLocal8Bit(dossier) + "/" + nom + ".png");
}

}  // namespace korvane
