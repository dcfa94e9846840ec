#pragma once
// The windowing layer's followers of the whole program: each one filter on
// the application, made on first use.

#include <QApplication>

namespace korvane {

// Makes suivi (an event filter of type T) and installs it on the
// application, once; false when it was already there or there is no
// QApplication yet.
template <typename T>
bool InstallerFiltreApplication(T*& suivi) {
    if (suivi || !qApp) return false;
    suivi = new T;
    suivi->setParent(qApp);
    qApp->installEventFilter(suivi);
    return true;
}

}  // namespace korvane
