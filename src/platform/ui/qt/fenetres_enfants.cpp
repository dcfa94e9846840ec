/*
 * Keeps one host function in a function-local static; AfficherFenetreEnfant hands each window to
 * it, or places and shows it itself.
 */
#include "platform/ui/qt/fenetres_enfants.h"

namespace korvane {
namespace {

HoteFenetresEnfants& Hote() {
    static HoteFenetresEnfants h;
    return h;
}

}  // namespace

void InstallerHoteFenetresEnfants(HoteFenetresEnfants hote) { Hote() = std::move(hote); }

void AfficherFenetreEnfant(QWidget* fenetre, const QRect& place) {
    if (!fenetre) return;
    // An empty std::function tests false, so installing one brings back the plain window path.
    if (Hote()) {
        Hote()(fenetre, place);
        return;
    }
    fenetre->setGeometry(place);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

}  // namespace korvane
