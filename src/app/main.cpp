#include <QApplication>
#include <QLocale>
#include <QMainWindow>

#include "core/nombres.h"
#include "platform/ui/qt/dialogues_qt.h"

int main(int argc, char** argv) {
    // The pointer can only be placed by the program on X11: prefer it.
    korvane::PreparerPlateformeAffichage();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Korvane");
    // Message boxes, choosers, DoEvents and the keyboard state on Qt.
    korvane::InstallerServicesQt();
    // The user's decimal separator comes from the system locale, once.
    korvane::DefinirSeparateurDecimal(QLocale::system().decimalPoint().toStdString());
    QMainWindow w;
    w.setWindowTitle("Korvane");
    w.resize(800, 600);
    w.show();
    return app.exec();
}
