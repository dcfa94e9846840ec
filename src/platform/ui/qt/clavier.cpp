#include "platform/ui/qt/clavier.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/ui/dialogues.h"
#include "platform/ui/qt/filtre_application.h"

namespace korvane {

QWindow* FenetreDe(QObject* objet) {
    QWindow* f = nullptr;
    if (objet->isWindowType())
        f = static_cast<QWindow*>(objet);
    else if (objet->isWidgetType())
        f = static_cast<QWidget*>(objet)->window()->windowHandle();
    while (f && f->parent()) f = f->parent();
    return f;
}

namespace {

class SuiviClavier : public QObject {
public:
    // The last press of each key: the window it went to, whether the key
    // still counts as held, its rank among the presses, and the boxes shown
    // by then.
    struct Pression {
        QPointer<QWindow> fenetre;
        bool fenetreConnue = false;
        bool tenue = true;
        uint64_t rang = 0;
        uint64_t boites = 0;
    };
    std::map<int, Pression> pressions;
    // The press of each key that each window was given, until its release there.
    struct Venue {
        const QEvent* evenement = nullptr;
        quint64 instant = 0;
        bool operator==(const Venue&) const = default;
    };
    std::map<std::pair<int, const QWindow*>, Venue> venues;
    uint64_t rangs = 0;

    // The last release of each key: the window it went to, its time, and
    // whether the key was held until then.
    struct Relache {
        const QWindow* fenetre = nullptr;
        quint64 instant = 0;
        bool tenue = false;
    };
    std::map<int, Relache> relaches;

    bool Tenue(int touche) const {
        const auto p = pressions.find(touche);
        // A window gone since the press took its release with it.
        return p != pressions.end() && p->second.tenue && !(p->second.fenetreConnue && !p->second.fenetre);
    }

    // Nothing has ended the key's press for the window: the press went to
    // it, and no box has come since (the box took the key, and a key that
    // answered a box goes no further once the box has gone).
    bool PressionEnCours(int touche, const QWindow* fenetre) const {
        const auto p = pressions.find(touche);
        return p != pressions.end() && p->second.boites == BoitesModalesMontrees() &&
               !(p->second.fenetreConnue && !p->second.fenetre) &&
               (!p->second.fenetreConnue || p->second.fenetre == fenetre);
    }

    // A key held down repeats. Qt marks some repeats as such; under X the
    // others come as a release and a press of one instant in one window,
    // the press after the release, unmarked: that press is a repeat too. The
    // instant is the system's, given with its key's code (a key made up by
    // the program has neither).
    bool EstPressionRepetee(const QKeyEvent* k, int touche, const QWindow* fenetre) const {
        if (k->isAutoRepeat()) return true;
        const auto r = relaches.find(touche);
        return k->nativeScanCode() != 0 && r != relaches.end() && r->second.instant == k->timestamp() &&
               r->second.fenetre == fenetre;
    }

    bool eventFilter(QObject* objet, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride: {
                auto* k = static_cast<QKeyEvent*>(e);
                QWindow* f = FenetreDe(objet);
                const int touche = Normaliser(k->key());
                if (EstPressionRepetee(k, touche, f)) {
                    // A repeat acts only where its key went down and while it
                    // is held there (an unmarked one was released just now).
                    const bool tenue = k->isAutoRepeat() ? Tenue(touche) : relaches[touche].tenue;
                    if (tenue && PressionEnCours(touche, f)) {
                        pressions[touche].tenue = true;
                        break;
                    }
                    // One press, one action: the repeat goes nowhere. An
                    // override accepted keeps it from the shortcuts too.
                    e->accept();
                    return true;
                }
                // A window passes the press it was given to its controls, one
                // after the other while they do not take it, maybe after a box
                // one of them raised: the press went down with the window's.
                auto& venue = venues[{touche, f}];
                const Venue cette{k, k->timestamp()};
                if (!objet->isWindowType() && venue == cette && pressions.count(touche)) break;
                venue = cette;
                pressions[touche] = {f, f != nullptr, true, ++rangs, BoitesModalesMontrees()};
                break;
            }
            case QEvent::KeyRelease: {
                auto* k = static_cast<QKeyEvent*>(e);
                const int touche = Normaliser(k->key());
                QWindow* f = FenetreDe(objet);
                if (k->isAutoRepeat()) {
                    if (Tenue(touche) && PressionEnCours(touche, f)) break;
                    e->accept();
                    return true;
                }
                venues.erase({touche, f});
                const auto p = pressions.find(touche);
                // The window's release, then its controls' own: the first says
                // whether the key was held.
                auto& r = relaches[touche];
                if (r.instant != k->timestamp() || r.fenetre != f)
                    r = {f, k->timestamp(), p != pressions.end() && Tenue(touche)};
                if (p == pressions.end()) break;
                p->second.tenue = false;
                // The system gives a key to a window, which passes it to its
                // control. The release of a key pressed in another window
                // (the Enter that answered a message box, released once the
                // box has gone), or whose press a box ended, is no key of
                // this one: it goes no further.
                if (objet->isWindowType() && p->second.fenetreConnue && !PressionEnCours(touche, f)) {
                    e->accept();
                    return true;
                }
                break;
            }
            case QEvent::WindowUnblocked:
                // A modal box over the window took the releases of the keys
                // pressed there before it came: Qt gives no key of a blocked
                // window. They are released once the handling under way (the
                // press that raised the box, which may still ask for its key)
                // has ended.
                if (objet->isWindowType()) OublierApresTraitement(FenetreDe(objet));
                break;
            case QEvent::ApplicationDeactivate:
                // A key released in another program is never seen here. Where
                // each went down is kept: the program loses the focus for a
                // moment while a box goes, before its window gets it back.
                for (auto& [touche, p] : pressions) p.tenue = false;
                break;
            default: break;
        }
        return QObject::eventFilter(objet, e);
    }

    // The keys pressed in the window up to now no longer count as held once
    // the events under way are handled; a press that comes meanwhile is kept.
    void OublierApresTraitement(QWindow* fenetre) {
        if (!fenetre) return;
        QMetaObject::invokeMethod(
            this,
            [this, fenetre = QPointer<QWindow>(fenetre), jusqua = rangs] {
                for (auto& [touche, p] : pressions)
                    if (p.rang <= jusqua && p.fenetreConnue && p.fenetre == fenetre) p.tenue = false;
            },
            Qt::QueuedConnection);
    }

    // Shift+Tab arrives as Backtab: it is the Tab key.
    static int Normaliser(int touche) { return touche == Qt::Key_Backtab ? Qt::Key_Tab : touche; }
};

SuiviClavier* suivi = nullptr;

}  // namespace

void InstallerSuiviClavier() { InstallerFiltreApplication(suivi); }

bool EstToucheEnfoncee(int toucheQt) {
    InstallerSuiviClavier();
    return suivi && suivi->Tenue(SuiviClavier::Normaliser(toucheQt));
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
