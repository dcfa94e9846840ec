#include "platform/ui/qt/garde_focus.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/qt/filtre_application.h"
#include "platform/ui/qt/focus_utilisateur.h"

namespace korvane {

namespace {

bool EstBoite(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// The control that has the focus, or that its window gives it back to once a
// box has gone, when it is w or inside w.
QWidget* FocusDans(const QWidget* w) {
    const auto dedans = [w](QWidget* f) { return f && (f == w || w->isAncestorOf(f)) ? f : nullptr; };
    if (QWidget* f = dedans(QApplication::focusWidget())) return f;
    return dedans(w->window()->focusWidget());
}

// A focus left on a hidden control: its window takes it.
void RendreFocusCache(QWidget* w) {
    if (!w || w->isVisible()) return;
    QWidget* fenetre = FenetreDuControle(w);
    if (fenetre && fenetre != w && fenetre->isVisible()) fenetre->setFocus(Qt::OtherFocusReason);
}

class SuiviFocusCache : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() != QEvent::Hide || !objet->isWidgetType()) return false;
        auto* cache = static_cast<QWidget*>(objet);
        if (cache->isWindow()) return false;  // a window closing takes its focus along
        const QPointer<QWidget> focus = FocusDans(cache);
        if (!focus) return false;
        // Once Qt has given it to another control, if it can.
        QMetaObject::invokeMethod(
            this,
            [focus] {
                if (!focus) return;
                if (focus == QApplication::focusWidget() || focus == focus->window()->focusWidget())
                    RendreFocusCache(focus);
            },
            Qt::QueuedConnection);
        return false;
    }
};

SuiviFocusCache* suivi = nullptr;

}  // namespace

void InstallerSuiviFocusCache() { InstallerFiltreApplication(suivi); }

void LaisserLeFocusALaFenetre(QWidget* controle) {
    if (!FocusDans(controle)) return;
    QWidget* fenetre = FenetreDuControle(controle);
    if (fenetre && fenetre != controle) fenetre->setFocus(Qt::OtherFocusReason);
}

BoutonsJumeaux::BoutonsJumeaux(QAbstractButton* a, QAbstractButton* b) : QObject(a), boutons_{a, b} {
    for (std::size_t i = 0; i < 2; ++i) {
        connect(boutons_[i], &QAbstractButton::pressed, this, [this, i] { appuye_[i] = true; });
        connect(boutons_[i], &QAbstractButton::released, this, [this, i] { appuye_[i] = false; });
    }
}

void BoutonsJumeaux::Montrer(QAbstractButton* montre) {
    const std::size_t i = montre == boutons_[0] ? 1 : 0;  // the one covered
    QAbstractButton* couvert = boutons_[i];
    montre->raise();
    if (FocusDans(couvert) != couvert) return;
    if (appuye_[i])
        montre->setFocus(Qt::OtherFocusReason);
    else
        LaisserLeFocusALaFenetre(couvert);
}

FocusControleEteint::FocusControleEteint(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {}

bool FocusControleEteint::Prendre() {
    QWidget* f = fenetre_->focusWidget();
    if (!f || f == fenetre_ || f->isEnabled()) return false;
    if (eteint_) eteint_->removeEventFilter(this);
    eteint_ = f;
    f->installEventFilter(this);
    fenetre_->setFocus(Qt::OtherFocusReason);
    return true;
}

bool FocusControleEteint::eventFilter(QObject* objet, QEvent* e) {
    if (objet != eteint_ || e->type() != QEvent::EnabledChange || !eteint_->isEnabled()) return false;
    QWidget* c = eteint_;
    eteint_ = nullptr;
    c->removeEventFilter(this);
    if (fenetre_->focusWidget() == fenetre_ && c->isVisible()) c->setFocus(Qt::OtherFocusReason);
    return false;
}

QWidget* GardeFocus::Focus() const {
    QWidget* w = QApplication::focusWidget();
    if (w && (w == fenetre_ || fenetre_->isAncestorOf(w))) return w;
    // A box has the keyboard: the focus the window's top level will give back.
    return fenetre_->window()->focusWidget();
}

void GardeFocus::Garder(const QWidget* controle) {
    QWidget* w = Focus();
    if (!w || w == fenetre_ || !fenetre_->isAncestorOf(w)) return;
    if (controle && w != controle && !controle->isAncestorOf(w)) return;
    if (!garde_ && (versBoites_ || !EstBoite(w))) garde_ = w;
    fenetre_->setFocus(Qt::OtherFocusReason);
}

void GardeFocus::Rendre() {
    if (!garde_) return;
    if (Focus() != fenetre_) {
        garde_ = nullptr;
        return;
    }
    if (!garde_->isVisible() || !garde_->isEnabled() || EstCouvert(garde_)) return;
    QWidget* w = garde_;
    garde_ = nullptr;
    w->setFocus(Qt::OtherFocusReason);
}

QWidget* GardeFocus::Reprendre() {
    QWidget* w = garde_;
    garde_ = nullptr;
    return w;
}

}  // namespace korvane
