#pragma once
// On the board's virtual clock a window's drawing costs nothing; on a large
// screen it does. A view watched by this object makes every paint take its
// time on that clock: the whole view the cost given (measured for the
// cutting views maximised at 1600 x 1200), a part of it in proportion to its
// area.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>

#include <cstdint>

#include "platform/board/horloge.h"

namespace korvane::test {

class CoutPeinture : public QObject {
public:
    static constexpr int64_t kVueD4XNs = 1'500'000;
    static constexpr int64_t kVue2DNs = 1'950'000;

    CoutPeinture(QWidget& vue, HorlogeVirtuelle& horloge, int64_t vueEntiereNs)
        : vue_(vue), horloge_(horloge), vueEntiereNs_(vueEntiereNs) {
        vue_.installEventFilter(this);
    }
    ~CoutPeinture() override { vue_.removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &vue_ && e->type() == QEvent::Paint) {
            double pixels = 0;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixels += double(r.width()) * r.height();
            horloge_.Avancer(int64_t(double(vueEntiereNs_) * pixels / (double(vue_.width()) * vue_.height())));
            ++peintures;
        }
        return false;
    }
    int peintures = 0;

private:
    QWidget& vue_;
    HorlogeVirtuelle& horloge_;
    int64_t vueEntiereNs_;
};

}  // namespace korvane::test
