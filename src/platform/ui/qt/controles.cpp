#include "platform/ui/qt/controles.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimerEvent>

#include "platform/ui/dialogues.h"

namespace korvane {

namespace {

// The last press of a mouse button that the system gave one of the program's
// windows, and the boxes shown by then. Before it reaches its control the
// press moves the focus, and leaving a box may show a box (its refusal),
// which takes the release: that box counts in the control's press.
class PressionsFenetres : public QObject {
public:
    quint64 instant = 0;
    Qt::MouseButton bouton = Qt::NoButton;
    uint64_t boites = 0;

    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && objet->isWindowType()) {
            const auto* m = static_cast<QMouseEvent*>(e);
            instant = m->timestamp();
            bouton = m->button();
            boites = BoitesModalesMontrees();
        }
        return QObject::eventFilter(objet, e);
    }
};

PressionsFenetres* pressions = nullptr;

void SuivrePressions() {
    if (pressions || !qApp) return;
    pressions = new PressionsFenetres;
    pressions->setParent(qApp);
    qApp->installEventFilter(pressions);
}

// The boxes shown when the press e began: when its window got it, if it came
// through one.
uint64_t BoitesAuDebut(const QMouseEvent* e) {
    if (pressions && pressions->instant == e->timestamp() && pressions->bouton == e->button())
        return pressions->boites;
    return BoitesModalesMontrees();
}

}  // namespace

BarreDefilante::BarreDefilante(QWidget* parent) : QScrollBar(parent) { SuivrePressions(); }

BarreDefilante::BarreDefilante(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent) { SuivrePressions(); }

void BarreDefilante::mousePressEvent(QMouseEvent* e) {
    appui_ = true;
    bouton_ = e->button();
    boites_ = BoitesAuDebut(e);
    // Qt starts the repeat, then takes the first step: a box it shows runs
    // its own loop in there, where the repeat's timer would step again. The
    // step is taken even after a box the press showed on its way here.
    QScrollBar::mousePressEvent(e);
    TerminerAppuiSousBoite();
}

void BarreDefilante::mouseMoveEvent(QMouseEvent* e) {
    QScrollBar::mouseMoveEvent(e);
    TerminerAppuiSousBoite();
}

void BarreDefilante::mouseReleaseEvent(QMouseEvent* e) {
    appui_ = false;
    QScrollBar::mouseReleaseEvent(e);
}

// The bar's only timer is the repeat of a held arrow or track.
void BarreDefilante::timerEvent(QTimerEvent* e) {
    if (TerminerAppuiSousBoite()) return;
    QScrollBar::timerEvent(e);
    TerminerAppuiSousBoite();
}

bool BarreDefilante::TerminerAppuiSousBoite() {
    if (!appui_ || BoitesModalesMontrees() == boites_) return false;
    // The release the box took: Qt stops the repeat and lets the slider go.
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(), mapToGlobal(QPointF()), bouton_, Qt::NoButton,
                        Qt::NoModifier);
    mouseReleaseEvent(&relache);
    return true;
}

}  // namespace korvane
