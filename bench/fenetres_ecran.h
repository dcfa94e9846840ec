#pragma once
// What the benchmarks of the cutting windows share: the Qt application on a
// real screen (xcb unless QT_QPA_PLATFORM says otherwise), the closed outline
// a 2D cut runs round, and the 4-axis cutting window as large as the screen
// on a wing project, its material chosen.

#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <numbers>
#include <string>

#include "core/etat_projet.h"
#include "core/sequences.h"
#include "cutwindow4x/ui/environnement_d4x.h"
#include "shell/ui/ConteneurKRVN.h"

namespace korvane::bench {

inline QApplication& ApplicationEcran() {
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A closed outline of n points on an ellipse, each e mm in or out of it in
// turn, which the thinning of the drawing (0.02 mm) keeps whole.
inline TypeSequence Ellipse(int n, double cx, double cy, double a, double b, double e) {
    TypeSequence s;
    s.NombrePoints = n;
    s.Points.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        const double t = 2 * std::numbers::pi * (i - 1) / (n - 1);
        const double r = i == 1 || i == n ? 1 : 1 + (i % 2 ? e : -e) / a;
        s.Points[i].X = cx + r * a * std::cos(t);
        s.Points[i].Y = cy + r * b * std::sin(t);
    }
    CalculerEncombrementSequence(s);
    return s;
}

// The window as large as the screen, as the program shows it maximised.
inline void AEcran(QWidget& w) {
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w.showMaximized();
    QCoreApplication::processEvents();
}

// The cutting tab of the 4-axis mode, maximised, on the project file: the
// block's X and the ballast typed, material 1 of MatieresMachine chosen.
// Null when the project did not load.
inline frmD4X_Principale* OuvrirDecoupeAEcran(test::EnvironnementD4X& e, const std::string& projet,
                                              const char* xBloc) {
    frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
    ConteneurKRVN& c = ConteneurKRVN::Instance();
    AEcran(c);
    e.d->fichiers = {projet};
    QTest::mouseClick(f.cmdOuvrirFichierD4X, Qt::LeftButton);
    QCoreApplication::processEvents();
    if (!ProjetD4XCharge) return nullptr;
    QApplication::setActiveWindow(&c);
    test::EnvironnementD4X::TaperEtValider(f.txtPositionBloc[0], xBloc);
    test::EnvironnementD4X::TaperEtValider(f.txtEpaisseurLest, "20");
    f.comboMatieres->setCurrentIndex(1);
    emit f.comboMatieres->activated(1);
    QCoreApplication::processEvents();
    return &f;
}

}  // namespace korvane::bench
