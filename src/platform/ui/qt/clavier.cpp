#include "platform/ui/qt/clavier.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>

#include <algorithm>
#include <set>

namespace korvane {

namespace {

class SuiviClavier : public QObject {
public:
    std::set<int> enfoncees;

    bool eventFilter(QObject* objet, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride: {
                auto* k = static_cast<QKeyEvent*>(e);
                enfoncees.insert(Normaliser(k->key()));
                break;
            }
            case QEvent::KeyRelease: {
                auto* k = static_cast<QKeyEvent*>(e);
                if (!k->isAutoRepeat()) enfoncees.erase(Normaliser(k->key()));
                break;
            }
            case QEvent::ApplicationDeactivate:
                // A key released in another program is never seen here.
                enfoncees.clear();
                break;
            default: break;
        }
        return QObject::eventFilter(objet, e);
    }

    // Shift+Tab arrives as Backtab: it is the Tab key.
    static int Normaliser(int touche) { return touche == Qt::Key_Backtab ? Qt::Key_Tab : touche; }
};

SuiviClavier* suivi = nullptr;

}  // namespace

void InstallerSuiviClavier() {
    if (suivi || !qApp) return;
    suivi = new SuiviClavier;
    suivi->setParent(qApp);
    qApp->installEventFilter(suivi);
}

bool EstToucheEnfoncee(int toucheQt) {
    InstallerSuiviClavier();
    return suivi && suivi->enfoncees.count(SuiviClavier::Normaliser(toucheQt)) > 0;
}

bool EstToucheTabEnfoncee() { return EstToucheEnfoncee(Qt::Key_Tab); }

int EtatModificateurs() {
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    const int suivis = (EstToucheEnfoncee(Qt::Key_Shift) ? vbShiftMask : 0) |
                       (EstToucheEnfoncee(Qt::Key_Control) ? vbCtrlMask : 0) |
                       (EstToucheEnfoncee(Qt::Key_Alt) ? vbAltMask : 0);
    return suivis | (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
           (m & Qt::AltModifier ? vbAltMask : 0);
}

int16_t CodeToucheSaisie(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
    if (e->key() == Qt::Key_Backspace) return 8;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return -1;
    const QString t = e->text();
    if (t.size() != 1 || t[0].unicode() < 32 || t[0].unicode() == 127) return -1;
    return static_cast<int16_t>(std::min<int>(t[0].unicode(), 0x7FFF));
}

}  // namespace korvane
