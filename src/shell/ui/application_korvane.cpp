#include "shell/ui/application_korvane.h"

#include <exception>
#include <string>

#include "shell/plantage.h"

namespace korvane {

namespace {

// The control whose handler failed: its name, else its kind.
std::string Procedure(const QObject* o) {
    if (!o) return "?";
    if (!o->objectName().isEmpty()) return o->objectName().toStdString();
    return o->metaObject()->className();
}

}  // namespace

ApplicationKorvane::ApplicationKorvane(int& argc, char** argv) : QApplication(argc, argv) {}

bool ApplicationKorvane::notify(QObject* destinataire, QEvent* evenement) {
    // The crash handler's box runs events too: one report, the program ends after it.
    static bool enPlantage = false;
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (const std::exception& e) {
        if (enPlantage) return false;
        enPlantage = true;
        GererPlantage(NumeroErreur(e), e.what(), Procedure(destinataire));
        enPlantage = false;
        return true;
    }
}

}  // namespace korvane
