#include "platform/ui/qt/boite_saisie.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QScopedValueRollback>

#include "platform/ui/qt/clavier.h"

namespace korvane {

namespace {

bool EstEntree(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// The focus moves with another window (a message box, another program, a
// popup menu): no move between the window's controls.
bool ChangementDeFenetre(const QFocusEvent* f) {
    return f->reason() == Qt::ActiveWindowFocusReason || f->reason() == Qt::PopupFocusReason;
}

}  // namespace

BoiteSaisie::BoiteSaisie(QLineEdit* boite, ReglesBoiteSaisie regles)
    : QObject(boite), boite_(boite), regles_(std::move(regles)) {
    boite_->installEventFilter(this);
    // Leaving a box may ask whether Tab is down: the key state is followed.
    InstallerSuiviClavier();
}

void BoiteSaisie::Entree() {
    if (regles_.entree) regles_.entree();
}

void BoiteSaisie::PerteFocus() {
    if (enSortie_ || !regles_.sortie) return;
    const QScopedValueRollback<bool> sortie(enSortie_, true);
    if (regles_.sortie()) Entree();
}

bool BoiteSaisie::eventFilter(QObject* o, QEvent* e) {
    if (o != boite_) return QObject::eventFilter(o, e);
    switch (e->type()) {
        case QEvent::FocusIn:
            if (!ChangementDeFenetre(static_cast<QFocusEvent*>(e)))
                QMetaObject::invokeMethod(boite_, &QLineEdit::selectAll, Qt::QueuedConnection);
            break;
        case QEvent::FocusOut:
            // A press of Enter that the box will not see released is forgotten.
            entreeEnfoncee_ = false;
            if (!ChangementDeFenetre(static_cast<QFocusEvent*>(e))) PerteFocus();
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (EstEntree(k)) {
                if (!k->isAutoRepeat()) entreeEnfoncee_ = true;
                return true;  // Enter acts on its release, and only there
            }
            int16_t code = CodeToucheSaisie(k);
            if (code < 0 || !regles_.filtre) break;
            regles_.filtre(code);
            if (code == 0) return true;
            break;
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!EstEntree(k) || k->isAutoRepeat() || !entreeEnfoncee_) break;
            entreeEnfoncee_ = false;
            Entree();
            return true;
        }
        default: break;
    }
    return QObject::eventFilter(o, e);
}

BoiteSaisie* RelierBoiteSaisie(QLineEdit* boite, ReglesBoiteSaisie regles) {
    return new BoiteSaisie(boite, std::move(regles));
}

}  // namespace korvane
