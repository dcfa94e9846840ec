/*
 * Remembers, at each deactivation, whether the focus went to another window of the program that is
 * not one of the dialogs seam's boxes.
 */
#include "platform/ui/qt/activation.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QWidget>

#include <utility>

namespace korvane {

bool EstDialogueDesServices(const QWidget* w) {
    return qobject_cast<const QMessageBox*>(w) || qobject_cast<const QInputDialog*>(w) ||
           qobject_cast<const QFileDialog*>(w) || qobject_cast<const QColorDialog*>(w);
}

bool SuiviActivation::Activation(const QWidget* fenetre, const QEvent* e) {
    switch (e->type()) {
        case QEvent::WindowDeactivate: {
            const QWidget* active = QApplication::activeWindow();
            // A null active window (the focus went to another program) expects no return.
            retourAttendu_ = active && !EstDialogueDesServices(active);
            return false;
        }
        // The flag is consumed by the activation either way, and a window that is not visible does
        // not count.
        case QEvent::WindowActivate: return std::exchange(retourAttendu_, false) && fenetre->isVisible();
        case QEvent::Hide: retourAttendu_ = false; return false;
        default: return false;
    }
}

}  // namespace korvane
