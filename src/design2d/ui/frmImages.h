#pragma once
// frmImages, the picture store of the 2D window: a window never shown whose
// image controls hold the pictures that change with the machine or the mode
// (the entry and exit choices, the cut button, the vertical origin search,
// the size button, the settings button, the close crosses, the simulation).

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <array>

namespace korvane {

class frmImages : public QWidget {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static frmImages& Instance();
    static bool EstChargee();
    static void Decharger();

    QLabel* imgAgrandir;
    QLabel* imgRetrecir;
    std::array<QLabel*, 6> imgESbas;   // origin at the bottom: entries 0..2, exits 3..5
    std::array<QLabel*, 6> imgEShaut;  // origin at the top
    QLabel* imgDecoupeBas;
    QLabel* imgDecoupeHaut;
    QLabel* imgRetourAutoYBas;
    QLabel* imgRetourAutoYhaut;
    QLabel* imgBoutonInfoNormal;
    QLabel* imgBoutonInfoExpert;
    QLabel* imgCroixFermeClair;
    QLabel* imgCroixQuitterFoncee;
    QLabel* imgSimuler;
    QLabel* imgStopSimulation;

    // The picture of an image control.
    static QPixmap Image(const QLabel* image);

private:
    frmImages();
    QLabel* Creer(const QString& nom, const QString& pictogramme, int taille);
};

}  // namespace korvane
