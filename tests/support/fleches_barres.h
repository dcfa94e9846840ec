#pragma once
// A press and a release on a bar's arrow, as the user clicks it. A box shown
// under the press takes the release: Qt's repeat timer, started with the
// press, fires while the box is up, and the bar goes on repeating its step
// after it, as long as its timer would, every step running the bar's change.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimerEvent>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <utility>

#include "platform/ui/dialogues.h"

namespace korvane::test {

// The step a bar repeats while its arrow is held (none once released), which
// its timer runs: reached through a member pointer named by a derived class.
inline QAbstractSlider::SliderAction Repetition(const QScrollBar* b) {
    struct Acces : QScrollBar {
        using QAbstractSlider::repeatAction;
    };
    return (b->*&Acces::repeatAction)();
}

// The middle of a horizontal bar's arrow, right (add) or left (sub).
inline QPoint Fleche(QScrollBar* b, bool droite) {
    QStyleOptionSlider o;
    o.initFrom(b);
    o.orientation = b->orientation();
    o.minimum = b->minimum();
    o.maximum = b->maximum();
    o.sliderPosition = o.sliderValue = b->value();
    o.singleStep = b->singleStep();
    o.pageStep = b->pageStep();
    o.subControls = QStyle::SC_All;
    const QStyle::SubControl fleche = droite ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
    return b->style()->subControlRect(QStyle::CC_ScrollBar, &o, fleche, b).center();
}

// The bar's timers fire now, as they would after their delay.
inline void DeclencherMinuteries(QScrollBar* b) {
    for (const auto& t : QAbstractEventDispatcher::instance()->registeredTimers(b)) {
        QTimerEvent e(t.timerId);
        QCoreApplication::sendEvent(b, &e);
    }
}

// The left button pressed (or released) at p of the bar, as the system gives
// it: to the bar's window, which moves the focus before the bar gets it; to
// the bar itself while its window is not shown.
inline void Bouton(QScrollBar* b, bool appui, QPoint p) {
    QWidget* f = b->window();
    if (QWindow* w = f->windowHandle(); w && f->isVisible()) {
        const QPoint q = b->mapTo(f, p);
        appui ? QTest::mousePress(w, Qt::LeftButton, {}, q) : QTest::mouseRelease(w, Qt::LeftButton, {}, q);
    } else {
        appui ? QTest::mousePress(b, Qt::LeftButton, {}, p) : QTest::mouseRelease(b, Qt::LeftButton, {}, p);
    }
}

// One click on the arrow; d are the dialogs, whose box hook is used meanwhile.
inline void CliquerFleche(QScrollBar* b, bool droite, DialoguesScriptes& d) {
    bool tenue = false, relacheePrise = false, minuterieSousBoite = false;
    d.surBoite = [&](const auto&) {
        relacheePrise = relacheePrise || tenue;
        // The repeat's timer under the first box (under the next ones each
        // step would show its own box over this one).
        if (tenue && !std::exchange(minuterieSousBoite, true)) DeclencherMinuteries(b);
    };
    const QPoint p = Fleche(b, droite);
    tenue = true;
    Bouton(b, true, p);
    tenue = false;
    if (!relacheePrise) Bouton(b, false, p);
    for (int k = 0; k < 1000 && Repetition(b) != QAbstractSlider::SliderNoAction; ++k)
        b->triggerAction(Repetition(b));
    // The release the box took ends Qt's own state of the press.
    if (relacheePrise) Bouton(b, false, p);
    d.surBoite = {};
}

}  // namespace korvane::test
