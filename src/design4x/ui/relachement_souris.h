#pragma once
// The release of a mouse button over a button of the design window, as its
// MouseUp handlers take it: the button (1 left, 2 right, 4 middle), the
// modifiers (1 Shift, 2 Ctrl, 4 Alt) and the position in twips. Only a
// release inside an enabled button counts; the keyboard starts nothing.

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPushButton>

#include <cstdint>
#include <functional>

#include "platform/ui/qt/aides_fenetres.h"

namespace korvane {

// Runs its action when a mouse button is released over the button it watches.
class RelachementSouris : public QObject {
public:
    RelachementSouris(QPushButton* bouton, std::function<void(int16_t, int16_t, float, float)> action)
        : QObject(bouton), action_(std::move(action)) {
        bouton->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* w = static_cast<QWidget*>(o);
            const auto* m = static_cast<QMouseEvent*>(e);
            if (w->isEnabled() && w->rect().contains(m->position().toPoint())) {
                const int16_t bouton = m->button() == Qt::RightButton ? 2 : m->button() == Qt::MiddleButton ? 4 : 1;
                int16_t shift = 0;
                if (m->modifiers() & Qt::ShiftModifier) shift += 1;
                if (m->modifiers() & Qt::ControlModifier) shift += 2;
                if (m->modifiers() & Qt::AltModifier) shift += 4;
                action_(bouton, shift, static_cast<float>(m->position().x() * kTwipsParPixel),
                        static_cast<float>(m->position().y() * kTwipsParPixel));
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(int16_t, int16_t, float, float)> action_;
};

}  // namespace korvane
