#pragma once
// Building the controls of the windows in code: each one named as the design
// names it and placed in pixels.

#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <cstdint>

class QMouseEvent;
class QTimerEvent;

namespace korvane {

// The scroll bar of every window. Qt repeats the step of a held arrow or
// track from a timer until the button's release; a message box shown during
// the press (by a step, a refusal or a failed exchange, or by the box the
// click left) takes that release, and the bar would go on stepping under the
// box and after it, to its end. Here a box shown during a press, from the
// moment its window got it, ends the press once its first step is taken (or
// its repeated step, or its drag): one click is one step, and the step shows
// one box at most.
class BarreDefilante : public QScrollBar {
public:
    explicit BarreDefilante(QWidget* parent = nullptr);
    BarreDefilante(Qt::Orientation o, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    // Ends the press when a box has come since it began; true then.
    bool TerminerAppuiSousBoite();

    bool appui_ = false;
    Qt::MouseButton bouton_ = Qt::NoButton;
    uint64_t boites_ = 0;  // the boxes shown when the press began
};

template <typename T>
T* Controle(QWidget* parent, const QString& nom, int x, int y, int l, int h) {
    auto* c = new T(parent);
    c->setObjectName(nom);
    c->setGeometry(x, y, l, h);
    return c;
}

// A scroll bar is always a BarreDefilante.
template <>
inline QScrollBar* Controle<QScrollBar>(QWidget* parent, const QString& nom, int x, int y, int l, int h) {
    return Controle<BarreDefilante>(parent, nom, x, y, l, h);
}

// A scroll bar with its range, steps and value, in that order (the value
// set after the range, which would clamp it).
inline QScrollBar* BarreDefilement(QWidget* parent, const QString& nom, Qt::Orientation o, int x, int y, int l, int h,
                                   int min, int max, int petit, int grand, int valeur) {
    auto* b = new BarreDefilante(o, parent);
    b->setObjectName(nom);
    b->setGeometry(x, y, l, h);
    b->setRange(min, max);
    b->setSingleStep(petit);
    b->setPageStep(grand);
    b->setValue(valeur);
    return b;
}

// The objectName of element i of a control array: "name_i".
inline QString NomElement(const char* nom, int i) { return QString("%1_%2").arg(QLatin1String(nom)).arg(i); }

}  // namespace korvane
