#pragma once
// The Qt application the window benchmarks draw in, on the offscreen
// platform. Left to the end of the process: the input devices that mouse
// events create must not outlive it at exit.

#include <QApplication>

namespace korvane {

inline QApplication& Application() {
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace korvane
