#pragma once
// The walk of the keyboard focus through a window, key after key, as the
// user walks it: each key sent where the focus is then.

#include <QApplication>
#include <QList>
#include <QWidget>
#include <QtTest>

namespace korvane::test {

// The controls the focus reaches from depart, one for each press of touche
// (Tab, Shift+Tab as Qt::Key_Backtab, an arrow), in order.
inline QList<QWidget*> ParcoursFocus(QWidget* depart, Qt::Key touche, int presses) {
    QWidget* fenetre = depart->window();
    // The window the user is in: active.
    if (QApplication::activeWindow() != fenetre) QApplication::setActiveWindow(fenetre);
    if (QApplication::activeWindow() != fenetre) return {};
    depart->setFocus(Qt::OtherFocusReason);
    QList<QWidget*> vus;
    for (int i = 0; i < presses; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) break;
        QTest::keyClick(focus, touche, touche == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        vus << QApplication::focusWidget();
    }
    return vus;
}

inline QString NomsWidgets(const QList<QWidget*>& widgets) {
    QStringList n;
    for (const QWidget* w : widgets) n << (w ? w->objectName() : QString("none"));
    return n.join(' ');
}

}  // namespace korvane::test
