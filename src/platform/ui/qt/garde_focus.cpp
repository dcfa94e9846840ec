#include "platform/ui/qt/garde_focus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace korvane {

namespace {

bool EstBoite(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

}  // namespace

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
    if (!garde_->isVisible() || !garde_->isEnabled()) return;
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
