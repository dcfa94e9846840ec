/*
 * Joins a manual-heat window to the heat-off rule of CoupureChauffeAffichee. RelierCoupureChauffe
 * puts a filter object on the window that reports show and hide, forwards timer ticks, and reports
 * a press on OFF when OFF was already checked. ChauffeManuelleFenetre is that rule for a window
 * with twin ON/OFF buttons and a warning label; it creates the disabled timer and wires itself as
 * both rule and context.
 */
#include "machine/ui/controles_machine.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QWidget>

#include <utility>

#include "machine/carte_tenue.h"
#include "machine/manuel.h"
#include "platform/ui/qt/garde_focus.h"
#include "platform/ui/qt/minuterie.h"

namespace korvane {

namespace {

// The window's side of the heat-off rule: its showing followed, and OFF's
// press.
class LienCoupureChauffe : public QObject {
public:
    LienCoupureChauffe(CoupureChauffeAffichee& regle, QWidget* fenetre, QObject* contexte)
        : QObject(contexte), regle_(regle), fenetre_(fenetre) {}

    // OFF was already chosen when the press began: its Click does not run.
    bool offDejaChoisi = false;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (objet == fenetre_) {
            if (e->type() == QEvent::Show) regle_.FenetreMontree();
            if (e->type() == QEvent::Hide) regle_.FenetreCachee();
        }
        return QObject::eventFilter(objet, e);
    }

private:
    CoupureChauffeAffichee& regle_;
    QWidget* fenetre_;
};

}  // namespace

void RelierCoupureChauffe(CoupureChauffeAffichee& regle, QWidget* fenetre, QAbstractButton* off, Minuterie* minuterie,
                          QObject* contexte) {
    // The link's parent is contexte, so it and its connections go with contexte; regle is captured
    // by reference and must outlive it.
    auto* lien = new LienCoupureChauffe(regle, fenetre, contexte);
    QObject::connect(minuterie, &Minuterie::Timer, lien, [&regle] { regle.TourMinuterie(); });
    // The checked state is read on press, before the click can change it, and the click handler
    // consumes it, so each press counts once.
    QObject::connect(off, &QAbstractButton::pressed, lien, [lien, off] { lien->offDejaChoisi = off->isChecked(); });
    QObject::connect(off, &QAbstractButton::clicked, lien, [lien, &regle] {
        if (std::exchange(lien->offDejaChoisi, false)) regle.OffDeNouveau();
    });
    fenetre->installEventFilter(lien);
}

ChauffeManuelleFenetre::ChauffeManuelleFenetre(QWidget* fenetre, const std::array<QAbstractButton*, 2>& boutons,
                                               QLabel* avertissement)
    : QObject(fenetre),
      fenetre_(fenetre),
      boutons_(boutons),
      jumeaux_(new BoutonsJumeaux(boutons[0], boutons[1])),
      avertissement_(avertissement) {
    TimerCoupureChauffe = new Minuterie(fenetre);
    TimerCoupureChauffe->setObjectName("TimerCoupureChauffe");
    TimerCoupureChauffe->setEnabled(false);
    TimerCoupureChauffe->setInterval(IntervalleMs);
    // This object is passed as the rule and as the parent of the link, so the link lives exactly
    // as long as the window object.
    RelierCoupureChauffe(*this, fenetre_, boutons_[1], TimerCoupureChauffe, this);
}

void ChauffeManuelleFenetre::Choisir(int index, double pourcent) {
    // Index 0 is ON. If the heat does not come on, the buttons fall back to OFF; otherwise the
    // timer stops and the warning shows while the heat is on.
    if (index == 0) {
        if (AllumerChauffeManuelle(pourcent) != AllumageChauffe::Allumee) {
            boutons_[1]->setChecked(true);  // its Click shows the heat off
            // The program's choice: ON, in front, keeps no focus.
            LaisserLeFocusALaFenetre(boutons_[0]);
            return;
        }
        TimerCoupureChauffe->setEnabled(false);
        avertissement_->show();
        jumeaux_->Montrer(boutons_[1]);
        return;
    }
    CouperChauffeManuelle();
    AfficherCoupure();
}

bool ChauffeManuelleFenetre::RefuserAllumage(bool mouvementPropre) {
    // A move of the window's own also refuses while manual movement holds the board.
    const bool refusee = mouvementPropre
                             ? RefuserCarteTenue({TenueCarte::ChauffeManuelle, TenueCarte::DeplacementManuel})
                             : RefuserCarteTenue({TenueCarte::ChauffeManuelle});
    if (!refusee) return false;
    // Blocking OFF's signals lets the refusal show OFF without running its handlers.
    const QSignalBlocker b(boutons_[1]);
    boutons_[1]->setChecked(true);
    return true;
}

void ChauffeManuelleFenetre::Couper() {
    boutons_[1]->setChecked(true);  // its Click switches the heat off
    CouperChauffeManuelle();        // sends only while the heat is still on
    RenvoyerCoupureChauffeManuelle(true);
    AfficherCoupure();
}

bool ChauffeManuelleFenetre::ChauffeAllumee() const { return ChauffeManuelleActive; }

void ChauffeManuelleFenetre::MontrerCoupure(bool due) {
    avertissement_->setVisible(due);
    // When a cut is due, the warning shows and OFF is brought forward; otherwise the warning is
    // hidden and ON is brought forward.
    jumeaux_->Montrer(boutons_[due ? 1 : 0]);
}

bool ChauffeManuelleFenetre::FenetreVisible() const { return fenetre_->isVisible(); }

bool ChauffeManuelleFenetre::MinuterieActive() const { return TimerCoupureChauffe->Enabled(); }

void ChauffeManuelleFenetre::ActiverMinuterie(bool actif) { TimerCoupureChauffe->setEnabled(actif); }

}  // namespace korvane
