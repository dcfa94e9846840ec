#include <QApplication>
#include <QLocale>
#include <QMainWindow>

#include "core/nombres.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Korvane");
    // The user's decimal separator comes from the system locale, once.
    korvane::DefinirSeparateurDecimal(QLocale::system().decimalPoint().toStdString());
    QMainWindow w;
    w.setWindowTitle("Korvane");
    w.resize(800, 600);
    w.show();
    return app.exec();
}
