#include "platform/ui/qt/garde_focus.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

#include <utility>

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

// A control hidden while it has the focus, or a panel hidden around it: Qt
// walks the chain from it once the hide is done and gives the focus to the
// next control, one the user did not choose (an option of the tab under the
// panel, which the arrows would then choose). That control's window takes
// it instead; the control hidden sees its leave as before.
class SuiviFocusCache : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (!objet->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(objet);
        if (e->type() == QEvent::FocusIn && cache_) {
            QWidget* fenetre = FenetreDuControle(std::exchange(cache_, nullptr));
            const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
            if ((raison != Qt::TabFocusReason && raison != Qt::BacktabFocusReason) || !fenetre || fenetre == w ||
                !fenetre->isAncestorOf(w) || !fenetre->isVisible())
                return false;
            fenetre->setFocus(Qt::OtherFocusReason);
            return true;  // it went on: w never had it
        }
        if (e->type() != QEvent::Hide) return false;
        // A window closing takes its focus along; a frame of a multi-document
        // area is a window of its own, whose area gives the keys on.
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) return false;
        const QPointer<QWidget> focus = FocusDans(w);
        if (!focus) return false;
        if (focus == QApplication::focusWidget() && !cache_) cache_ = w;
        // Where no control takes it, Qt leaves it on the control hidden.
        QMetaObject::invokeMethod(
            this,
            [this, focus] {
                cache_ = nullptr;
                if (!focus) return;
                if (focus == QApplication::focusWidget() || focus == focus->window()->focusWidget())
                    RendreFocusCache(focus);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    // Being hidden with the focus: the next FocusIn is Qt's walk from it.
    QPointer<QWidget> cache_;
};

SuiviFocusCache* suivi = nullptr;

}  // namespace

void InstallerSuiviFocusCache() { InstallerFiltreApplication(suivi); }

void LaisserLeFocusALaFenetre(QWidget* controle) {
    QWidget* focus = FocusDans(controle);
    QWidget* fenetre = FenetreDuControle(controle);
    if (focus && fenetre && focus != fenetre) fenetre->setFocus(Qt::OtherFocusReason);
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
    choix_ = ChoixDeLUtilisateur(FenetreDuControle(fenetre_));
    f->installEventFilter(this);
    fenetre_->setFocus(Qt::OtherFocusReason);
    return true;
}

bool FocusControleEteint::eventFilter(QObject* objet, QEvent* e) {
    if (objet != eteint_ || e->type() != QEvent::EnabledChange || !eteint_->isEnabled()) return false;
    QWidget* c = eteint_;
    eteint_ = nullptr;
    c->removeEventFilter(this);
    if (fenetre_->focusWidget() == fenetre_ && c->isVisible() &&
        ChoixDeLUtilisateur(FenetreDuControle(fenetre_)) == choix_)
        c->setFocus(Qt::OtherFocusReason);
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
    const uint64_t choix = ChoixDeLUtilisateur(FenetreDuControle(fenetre_));
    if (garde_ && choix != choix_) garde_ = nullptr;
    if (!garde_ && (versBoites_ || !EstBoite(w))) {
        garde_ = w;
        choix_ = choix;
    }
    fenetre_->setFocus(Qt::OtherFocusReason);
}

void GardeFocus::Rendre() {
    if (garde_ && ChoixDeLUtilisateur(FenetreDuControle(fenetre_)) != choix_) garde_ = nullptr;
    RendreApresRun();
}

void GardeFocus::RendreApresRun() {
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

}  // namespace korvane
