#pragma once
// A key that answers a message box, as the user types it: its press goes to
// the box's own window, and the box goes at once (Enter and Escape close it
// on their press), so the key's release goes wherever the focus is then,
// usually the window under the box. Called from the scripted dialogs' box
// hook, where a box holds its caller.

#include <QApplication>
#include <QWidget>
#include <QtTest>

namespace korvane::test {

inline void AppuyerDansUneBoite(Qt::Key touche) {
    // Over the modal window in front, as the program's boxes are: not blocked by it.
    QWidget* dessous = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    QWidget boite(dessous, Qt::Dialog);
    boite.show();
    QTest::keyPress(boite.windowHandle(), touche);
}

}  // namespace korvane::test
