/*
 * Turns a QLabel into a close button through an event filter parented to the label, so the filter
 * is destroyed with it. A left press shows the dark picture and is swallowed. A left release shows
 * the light picture again and runs the action only when the release falls inside the label, so
 * dragging off cancels the click.
 */
#include "cut2d/ui/croix_fermeture.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace korvane {

namespace {

class Croix : public QObject {
public:
    Croix(QLabel* croix, QPixmap claire, QPixmap foncee, std::function<void()> clic)
        : QObject(croix), croix_(croix), claire_(std::move(claire)), foncee_(std::move(foncee)), clic_(std::move(clic)) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            croix_->setPixmap(foncee_);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            croix_->setPixmap(claire_);
            if (croix_->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) clic_();
            return true;
        }
        // Every other event, and other mouse buttons, go on to the label unchanged.
        return QObject::eventFilter(o, e);
    }

private:
    QLabel* croix_;
    QPixmap claire_, foncee_;
    std::function<void()> clic_;
};

}  // namespace

void FaireCroixFermeture(QLabel* croix, const QPixmap& claire, const QPixmap& foncee, std::function<void()> clic) {
    croix->setPixmap(claire);
    croix->installEventFilter(new Croix(croix, claire, foncee, std::move(clic)));
}

}  // namespace korvane
