#pragma once
// A press and a release on a material bar's arrow, as the user clicks it. A
// box shown under the press takes the release: the bar then goes on repeating
// its step, as long as its timer would, and every step runs the bar's change.

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <functional>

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

// One click on the arrow; d are the dialogs, whose box hook is used meanwhile.
inline void CliquerFleche(QScrollBar* b, bool droite, DialoguesScriptes& d) {
    bool tenue = false, relacheePrise = false;
    d.surBoite = [&](const auto&) { relacheePrise = relacheePrise || tenue; };
    const QPoint p = Fleche(b, droite);
    tenue = true;
    QTest::mousePress(b, Qt::LeftButton, {}, p);
    tenue = false;
    if (!relacheePrise) QTest::mouseRelease(b, Qt::LeftButton, {}, p);
    for (int k = 0; k < 1000 && Repetition(b) != QAbstractSlider::SliderNoAction; ++k)
        b->triggerAction(Repetition(b));
    d.surBoite = {};
}

}  // namespace korvane::test
