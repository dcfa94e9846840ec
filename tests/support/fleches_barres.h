#pragma once
// A click on a bar's arrow or track, as the user clicks it. A box shown under
// the press takes the release: Qt's repeat timer, started with the press,
// fires while the box is up, and the bar would go on repeating its step after
// it, as long as its timer runs, every step running the bar's change.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimerEvent>
#include <QWindow>
#include <QtTest>

#include <utility>

#include "platform/ui/dialogues.h"
#include "support/touche_dans_une_boite.h"

namespace korvane::test {

// The step a bar repeats while its arrow is held (none once released), which
// its timer runs: reached through a member pointer named by a derived class.
inline QAbstractSlider::SliderAction Repetition(const QScrollBar* b) {
    struct Acces : QScrollBar {
        using QAbstractSlider::repeatAction;
    };
    return (b->*&Acces::repeatAction)();
}

// The middle of a part of a horizontal bar: the right (add) or left (sub)
// arrow, or the track between the thumb and that arrow.
inline QPoint PartieBarre(QScrollBar* b, bool droite, bool piste) {
    QStyleOptionSlider o;
    o.initFrom(b);
    o.orientation = b->orientation();
    o.minimum = b->minimum();
    o.maximum = b->maximum();
    o.sliderPosition = o.sliderValue = b->value();
    o.singleStep = b->singleStep();
    o.pageStep = b->pageStep();
    o.subControls = QStyle::SC_All;
    const QStyle::SubControl partie = piste ? (droite ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage)
                                            : (droite ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
    return b->style()->subControlRect(QStyle::CC_ScrollBar, &o, partie, b).center();
}

inline QPoint Fleche(QScrollBar* b, bool droite) { return PartieBarre(b, droite, false); }

// The bar's timers fire now, as they would after their delay.
inline void DeclencherMinuteries(QScrollBar* b) {
    for (const auto& t : QAbstractEventDispatcher::instance()->registeredTimers(b)) {
        QTimerEvent e(t.timerId);
        QCoreApplication::sendEvent(b, &e);
    }
}

// The left button pressed (or released) at p of the control, as the system
// gives it: to the control's window, which moves the focus before the control
// gets it; to the control itself while its window is not shown.
inline void Bouton(QWidget* c, bool appui, QPoint p) {
    QWidget* f = c->window();
    if (QWindow* w = f->windowHandle(); w && f->isVisible()) {
        const QPoint q = c->mapTo(f, p);
        appui ? QTest::mousePress(w, Qt::LeftButton, {}, q) : QTest::mouseRelease(w, Qt::LeftButton, {}, q);
    } else {
        appui ? QTest::mousePress(c, Qt::LeftButton, {}, p) : QTest::mouseRelease(c, Qt::LeftButton, {}, p);
    }
}

// One click at p of the bar; d are the dialogs, whose box hook is used
// meanwhile: a box shown during the press is answered as r says. Without a
// box the button is released at once; after one, time goes by as long as the
// bar would repeat its step, and then the button is released, as a user who
// held it through the box does.
inline void CliquerBarre(QScrollBar* b, QPoint p, DialoguesScriptes& d, ReponseBoite r = ReponseBoite::Entree) {
    bool tenue = false, minuterieSousBoite = false;
    d.surBoite = [&](const auto&) {
        // The repeat's timer under the first box (under the next ones each
        // step would show its own box over this one).
        if (tenue && !std::exchange(minuterieSousBoite, true)) DeclencherMinuteries(b);
        RepondreALaBoite(r);
    };
    const uint64_t boites = BoitesModalesMontrees();
    tenue = true;
    Bouton(b, true, p);
    tenue = false;
    const bool boite = BoitesModalesMontrees() != boites;
    if (!boite) Bouton(b, false, p);
    // What the press left to the event loop.
    QCoreApplication::processEvents();
    for (int k = 0; k < 1000 && Repetition(b) != QAbstractSlider::SliderNoAction; ++k) DeclencherMinuteries(b);
    if (boite) Bouton(b, false, p);
    d.surBoite = {};
}

inline void CliquerFleche(QScrollBar* b, bool droite, DialoguesScriptes& d, ReponseBoite r = ReponseBoite::Entree) {
    CliquerBarre(b, Fleche(b, droite), d, r);
}

}  // namespace korvane::test
