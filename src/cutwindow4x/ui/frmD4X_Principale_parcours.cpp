// Browsing the computed path: the browse bar draws the wire at its point on
// the view's overlay and writes the status line; the two buttons and the
// timer walk along the path.

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/types.h"
#include "cut4x/decoupe_d4x.h"
#include "cut4x/etat.h"
#include "cutwindow4x/options_d4x.h"
#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "cutwindow4x/ui/vue_decoupe_d4x_qt.h"
#include "messages/messages.h"
#include "platform/ui/qt/minuterie.h"

namespace korvane {

void frmD4X_Principale::ConnecterParcours() {
    // The scroll runs the same handler: the wire follows the thumb.
    connect(hscParcourir, &QScrollBar::valueChanged, this, [this] { hscParcourir_Change(); });
    for (int16_t i = 0; i < 2; ++i)
        connect(cmdParcourirAuto[i], &QPushButton::clicked, this, [this, i] { cmdParcourirAuto_Click(i); });
    connect(tmrParcourir, &Minuterie::Timer, this, [this] { tmrParcourir_Timer(); });
}

void frmD4X_Principale::hscParcourir_Change() {
    // A path computed for an earlier design is not browsed: its points and
    // speeds are not the design's.
    if (!hscParcourir->isEnabled() || !TrajetsAJourD4X()) return;
    const int32_t n = hscParcourir->value();
    vue_->DeplacerFilD4X(n);
    const TypeConception4X& t = TrajetD4X;
    const TypeConception4X& m = TrajetMachineD4X;
    const bool arret = n >= 1 && n <= t.NombrePointsE && (t.PointsE[n].Drapeaux & PointArret) != 0;
    const bool vitesses = n >= 1 && n <= m.NombrePointsE && n <= m.NombrePointsS;
    const auto v = [&](const Tableau<TypePoint, 1>& p, bool x) -> float {
        if (!vitesses) return 0.0f;
        return x ? p[n].VitesseAxeX : p[n].VitesseAxeY;
    };
    lblStatusBarD4X->setText(QString::fromStdString(
        LigneParcoursD4X(Messages[112], n, hscParcourir->maximum(), arret, Messages[156], v(m.PointsE, true),
                         v(m.PointsE, false), v(m.PointsS, true), v(m.PointsS, false))));
}

void frmD4X_Principale::cmdParcourirAuto_Click(int16_t Index) {
    if (Index == 0) {
        tmrParcourir->setEnabled(true);
        cmdParcourirAuto[1]->raise();
    } else if (Index == 1) {
        tmrParcourir->setEnabled(false);
        cmdParcourirAuto[0]->raise();
    }
}

void frmD4X_Principale::tmrParcourir_Timer() {
    const int32_t suivant = PasParcoursD4X(hscParcourir->value(), hscParcourir->maximum(),
                                           TrajetApprocheD4X.NombrePoints, TrajetRetourD4X.NombrePoints);
    if (suivant != 0) {
        hscParcourir->setValue(suivant);
    } else {
        cmdParcourirAuto_Click(1);
        hscParcourir->setValue(1);
    }
}

}  // namespace korvane
