#include "machine/ui/controles_machine.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QWidget>

#include <utility>

#include "machine/lien_qtr5x.h"
#include "machine/manuel.h"
#include "platform/ui/qt/minuterie.h"

namespace korvane {

namespace {

// The stop still owed is offered at most this often while the window is shown.
constexpr int kIntervalleCoupureMs = 1000;

}  // namespace

ChauffeManuelleFenetre::ChauffeManuelleFenetre(QWidget* fenetre, const std::array<QAbstractButton*, 2>& boutons,
                                               QLabel* avertissement)
    : QObject(fenetre), fenetre_(fenetre), boutons_(boutons), avertissement_(avertissement) {
    TimerCoupureChauffe = new Minuterie(fenetre);
    TimerCoupureChauffe->setObjectName("TimerCoupureChauffe");
    TimerCoupureChauffe->setEnabled(false);
    TimerCoupureChauffe->setInterval(kIntervalleCoupureMs);
    connect(TimerCoupureChauffe, &Minuterie::Timer, this, [this] { TimerCoupureChauffe_Timer(); });
    // An option already chosen runs no Click when pressed again: OFF's press
    // is followed here.
    QAbstractButton* off = boutons_[1];
    connect(off, &QAbstractButton::pressed, this, [this, off] { offDejaChoisi_ = off->isChecked(); });
    connect(off, &QAbstractButton::clicked, this, [this] {
        if (std::exchange(offDejaChoisi_, false)) OffPresse();
    });
    fenetre_->installEventFilter(this);
}

void ChauffeManuelleFenetre::Choisir(int index, double pourcent) {
    if (index == 0) {
        if (AllumerChauffeManuelle(pourcent) != AllumageChauffe::Allumee) {
            boutons_[1]->setChecked(true);  // its Click shows the heat off
            return;
        }
        TimerCoupureChauffe->setEnabled(false);
        avertissement_->show();
        boutons_[1]->raise();
        return;
    }
    CouperChauffeManuelle();
    AfficherCoupure();
}

void ChauffeManuelleFenetre::Couper() {
    boutons_[1]->setChecked(true);  // its Click switches the heat off
    CouperChauffeManuelle();        // sends only while the heat is still on
    RenvoyerCoupureChauffeManuelle(true);
    AfficherCoupure();
}

void ChauffeManuelleFenetre::AfficherCoupure() {
    if (CoupureChauffeManuelleDue()) {
        avertissement_->show();
        boutons_[1]->raise();
        if (fenetre_->isVisible() && !TimerCoupureChauffe->Enabled()) TimerCoupureChauffe->setEnabled(true);
        return;
    }
    TimerCoupureChauffe->setEnabled(false);
    if (ChauffeManuelleActive) return;
    avertissement_->hide();
    boutons_[0]->raise();
}

void ChauffeManuelleFenetre::OffPresse() {
    // The heat is off by the board's word: nothing to send. Still owed, the
    // stop is offered again, for safety.
    if (!CoupureChauffeManuelleDue() || MouvementManuelEnCours()) return;
    const int32_t code = RenvoyerCoupureChauffeManuelle();
    if (code != QTR5X_OK) RapportErreurQTR5X(code, "EnvoiBytes");
    AfficherCoupure();
}

void ChauffeManuelleFenetre::TimerCoupureChauffe_Timer() {
    // A hand move offers the stop itself before its first command.
    if (MouvementManuelEnCours()) return;
    if (CoupureChauffeManuelleDue()) RenvoyerCoupureChauffeManuelle(true);
    AfficherCoupure();
}

bool ChauffeManuelleFenetre::eventFilter(QObject* objet, QEvent* e) {
    if (objet == fenetre_) {
        if (e->type() == QEvent::Show && CoupureChauffeManuelleDue()) AfficherCoupure();
        if (e->type() == QEvent::Hide) TimerCoupureChauffe->setEnabled(false);
    }
    return QObject::eventFilter(objet, e);
}

}  // namespace korvane
