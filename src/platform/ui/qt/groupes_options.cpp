#include "platform/ui/qt/groupes_options.h"

#include <QEvent>
#include <QKeyEvent>

#include <cstdlib>

#include "platform/ui/qt/focus_utilisateur.h"

namespace korvane {

namespace {

bool EstFleche(int touche) {
    return touche == Qt::Key_Left || touche == Qt::Key_Right || touche == Qt::Key_Up || touche == Qt::Key_Down;
}

// The option an arrow moves the focus to, as Qt's own arrows find it: among
// the options shown, and not under another control, whose centre lies beyond
// in the arrow's direction, one in line with the option first, the nearest
// along the arrow, then across.
QAbstractButton* Voisine(const QButtonGroup& groupe, const QAbstractButton& depuis, int touche) {
    const QRect cible(depuis.mapToGlobal(QPoint(0, 0)), depuis.size());
    const QPoint c = cible.center();
    const bool vertical = touche == Qt::Key_Up || touche == Qt::Key_Down;
    const bool arriere = touche == Qt::Key_Left || touche == Qt::Key_Up;
    QAbstractButton* voisine = nullptr;
    long long meilleur = 0;
    for (QAbstractButton* b : groupe.buttons()) {
        if (b == &depuis || b->window() != depuis.window() || !b->isEnabled() || !b->isVisible() || EstCouvert(b))
            continue;
        const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
        const QPoint p = r.center();
        const long long leLong = vertical ? p.y() - c.y() : p.x() - c.x();
        const long long travers = vertical ? p.x() - c.x() : p.y() - c.y();
        if (arriere ? leLong >= 0 : leLong <= 0) continue;
        const bool enLigne = vertical ? r.x() < cible.right() && cible.x() < r.right()
                                      : r.y() < cible.bottom() && cible.y() < r.bottom();
        const long long score = enLigne ? (std::llabs(leLong) << 32) + std::llabs(travers)
                                        : (1LL << 62) + leLong * leLong + travers * travers;
        if (!voisine || score < meilleur) {
            voisine = b;
            meilleur = score;
        }
    }
    return voisine;
}

// On the buttons of a group, its child: an arrow moves the focus and is
// spent there, on an option or at the end of the array alike.
class FlechesSansChoix : public QObject {
public:
    explicit FlechesSansChoix(QButtonGroup* groupe) : QObject(groupe), groupe_(groupe) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (!EstFleche(touche)) return false;
        if (QAbstractButton* v = Voisine(*groupe_, *static_cast<QAbstractButton*>(objet), touche))
            v->setFocus(touche == Qt::Key_Left || touche == Qt::Key_Up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }

private:
    QButtonGroup* groupe_;
};

}  // namespace

QButtonGroup* GrouperOptions(QObject* proprietaire, std::initializer_list<QAbstractButton*> options) {
    auto* g = new QButtonGroup(proprietaire);
    g->setExclusive(true);
    for (QAbstractButton* o : options)
        if (o) g->addButton(o);
    return g;
}

QButtonGroup* ChoixSansFleches(QButtonGroup* groupe) {
    auto* filtre = new FlechesSansChoix(groupe);
    for (QAbstractButton* b : groupe->buttons()) b->installEventFilter(filtre);
    return groupe;
}

void DecocherOption(QAbstractButton* option) {
    if (!option || !option->isChecked()) return;
    if (QButtonGroup* g = option->group()) {
        const bool exclusif = g->exclusive();
        g->setExclusive(false);
        option->setChecked(false);
        g->setExclusive(exclusif);
        return;
    }
    const bool auto_ = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(auto_);
}

}  // namespace korvane
