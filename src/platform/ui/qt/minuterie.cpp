/*
 * Wraps a QTimer so that Timer fires every intervalle_ ms while actif_. Each setter returns early
 * when nothing changes; otherwise Relancer restarts the count.
 */
#include "platform/ui/qt/minuterie.h"

#include <algorithm>

namespace korvane {

Minuterie::Minuterie(QObject* parent) : QObject(parent), minuteur_(this) {
    minuteur_.setTimerType(Qt::PreciseTimer);
    connect(&minuteur_, &QTimer::timeout, this, &Minuterie::Timer);
}

void Minuterie::setInterval(int ms) {
    // A value of -5 becomes 0, which stops the timer.
    ms = std::clamp(ms, 0, 65535);
    if (ms == intervalle_) return;
    intervalle_ = ms;
    Relancer();
}

void Minuterie::setEnabled(bool actif) {
    if (actif == actif_) return;
    actif_ = actif;
    Relancer();
}

void Minuterie::Relancer() {
    minuteur_.stop();
    if (actif_ && intervalle_ > 0) minuteur_.start(intervalle_);
}

}  // namespace korvane
