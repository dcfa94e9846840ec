/*
 * Holds one hidden widget, created on first request, whose child labels carry the pictograms that
 * other windows copy. Each label is parented to the widget, so deleting the widget through
 * Decharger deletes every label with it.
 */
#include "design2d/ui/frmImages.h"

#include <QPointer>

#include "platform/ui/qt/pictogrammes.h"

namespace korvane {

namespace {
// The QPointer becomes null when the widget is destroyed. Instance then builds a new one, and
// EstChargee reports false.
QPointer<frmImages> instance;
}

frmImages& frmImages::Instance() {
    if (!instance) instance = new frmImages;
    return *instance;
}

bool frmImages::EstChargee() { return !instance.isNull(); }

void frmImages::Decharger() { delete instance.data(); }

// A null label gives an empty pixmap.
QPixmap frmImages::Image(const QLabel* image) { return image ? image->pixmap() : QPixmap(); }

QLabel* frmImages::Creer(const QString& nom, const QString& pictogramme, int taille) {
    auto* l = new QLabel(this);
    l->setObjectName(nom);
    l->setPixmap(Pictogramme(pictogramme, taille, taille));
    return l;
}

frmImages::frmImages() {
    setObjectName("frmImages");
    imgAgrandir = Creer("imgAgrandir", "agrandir", 28);
    imgRetrecir = Creer("imgRetrecir", "retrecir", 28);
    // There are six labels in each array, and both the object name and the pictogram name carry
    // the index.
    for (int i = 0; i < 6; ++i) {
        imgESbas[i] = Creer(QString("imgESbas_%1").arg(i), QString("es_bas_%1").arg(i), 34);
        imgEShaut[i] = Creer(QString("imgEShaut_%1").arg(i), QString("es_haut_%1").arg(i), 34);
    }
    imgDecoupeBas = Creer("imgDecoupeBas", "decoupe_bas", 40);
    imgDecoupeHaut = Creer("imgDecoupeHaut", "decoupe_haut", 40);
    imgRetourAutoYBas = Creer("imgRetourAutoYBas", "retour_auto_y_bas", 28);
    imgRetourAutoYhaut = Creer("imgRetourAutoYhaut", "retour_auto_y_haut", 28);
    imgBoutonInfoNormal = Creer("imgBoutonInfoNormal", "info_normal", 26);
    imgBoutonInfoExpert = Creer("imgBoutonInfoExpert", "info_expert", 26);
    imgCroixFermeClair = Creer("imgCroixFermeClair", "croix_claire", 22);
    imgCroixQuitterFoncee = Creer("imgCroixQuitterFoncee", "croix_foncee", 22);
    imgSimuler = Creer("imgSimuler", "simuler", 28);
    imgStopSimulation = Creer("imgStopSimulation", "stop_simulation", 28);
}

}  // namespace korvane
