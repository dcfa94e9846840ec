// The keyboard shortcuts of the design window. A filter on the application
// sees every key release of the window's controls before the control does,
// and never takes it: the focused control still gets the key. A held key's
// repeats are ignored (a release and a press come with each repeat): the
// shortcut acts once, at the real release.

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "design4x/commandes_cpx.h"
#include "design4x/raccourcis_cpx.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "platform/ui/qt/clavier.h"

namespace korvane {

namespace {

// The key code of a Qt key, 0 for the keys no shortcut uses.
int16_t CodeTouche(int toucheQt) {
    if (toucheQt >= Qt::Key_A && toucheQt <= Qt::Key_Z) return static_cast<int16_t>('A' + (toucheQt - Qt::Key_A));
    if (toucheQt == Qt::Key_Escape) return ToucheEchap;
    if (toucheQt == Qt::Key_Delete) return ToucheSuppr;
    return 0;
}

int16_t EtatShift(const QKeyEvent* k) {
    const Qt::KeyboardModifiers m = k->modifiers();
    int s = (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
            (m & (Qt::AltModifier | Qt::GroupSwitchModifier) ? vbAltMask : 0);
    if (EstToucheEnfoncee(Qt::Key_AltGr)) s |= vbAltMask;
    return static_cast<int16_t>(s);
}

// A text box, or a part of one.
bool EstSaisie(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)) return true;
    return false;
}

class ClavierCPX : public QObject {
public:
    explicit ClavierCPX(frmCPX_Principale& f) : QObject(&f), f_(f) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyRelease) Relache(o, static_cast<QKeyEvent*>(e));
        return QObject::eventFilter(o, e);
    }

private:
    void Relache(QObject* o, QKeyEvent* k) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || (w != &f_ && !f_.isAncestorOf(w))) return;
        // A key the control leaves goes on to its parents: one release, one call.
        const bool suite = k == touche_ && k->key() == cle_ && k->timestamp() == instant_ && recepteur_ &&
                           w != recepteur_ && w->isAncestorOf(recepteur_);
        touche_ = k;
        cle_ = k->key();
        instant_ = k->timestamp();
        recepteur_ = w;
        if (suite || k->isAutoRepeat()) return;
        const int16_t code = CodeTouche(k->key());
        if (code == 0) return;
        f_.ToucheRelachee(code, EtatShift(k), EstSaisie(w));
    }

    frmCPX_Principale& f_;
    const QEvent* touche_ = nullptr;
    int cle_ = 0;
    quint64 instant_ = 0;
    QPointer<QWidget> recepteur_;
};

}  // namespace

void frmCPX_Principale::ConnecterClavier() {
    InstallerSuiviClavier();
    qApp->installEventFilter(new ClavierCPX(*this));
}

void frmCPX_Principale::Form_KeyUp(int16_t KeyCode, int16_t Shift) {
    const QWidget* focus = QApplication::focusWidget();
    ToucheRelachee(KeyCode, Shift, focus && isAncestorOf(focus) && EstSaisie(focus));
}

void frmCPX_Principale::ToucheRelachee(int16_t KeyCode, int16_t Shift, bool saisie) {
    EtatRaccourcisCPX e;
    e.couper = cmdCouper->isEnabled();
    e.coller = cmdColler->isEnabled();
    e.copier = cmdCopier->isEnabled();
    e.annuler = cmdUndoCPX[0]->isEnabled();
    e.sauver = cmdSauverCPX->isEnabled();
    e.conceptionPresente = ConceptionPresente;
    e.selectionnesE = NbPointsSelectionnesE;
    e.selectionnesS = NbPointsSelectionnesS;
    e.saisieTexte = saisie;
    CommandesEditionCPX& edition = CommandesEdition();
    switch (RaccourciClavierCPX(KeyCode, Shift, e)) {
        case RaccourciCPX::Couper: edition.Executer(CommandeCPX::cmdCouper, 0); break;
        case RaccourciCPX::Coller: edition.Executer(CommandeCPX::cmdColler, 0); break;
        case RaccourciCPX::Copier: edition.Executer(CommandeCPX::cmdCopier, 0); break;
        case RaccourciCPX::ToutSelectionner:
            // Not in the stop-point kind, whose select-all buttons are off.
            for (int16_t i = 0; i < 2; ++i)
                if (chkAfficherPoints[i]->isChecked() && cmdSelectAll[i]->isEnabled())
                    edition.Executer(CommandeCPX::cmdSelectAll, i);
            break;
        case RaccourciCPX::Annuler: edition.Executer(CommandeCPX::cmdUndoCPX, 0); break;
        case RaccourciCPX::Sauver: cmdSauverCPX->click(); break;
        case RaccourciCPX::EffacerSelection:
            edition.Executer(CommandeCPX::cmdRAZSelection, 0);
            edition.Executer(CommandeCPX::cmdRAZSelection, 1);
            break;
        case RaccourciCPX::Supprimer: edition.Executer(CommandeCPX::cmdSupprimer, 0); break;
        case RaccourciCPX::Aucun: break;
    }
}

}  // namespace korvane
