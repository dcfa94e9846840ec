#include "platform/ui/qt/focus_utilisateur.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>

#include <map>
#include <utility>

#include "platform/ui/qt/clavier.h"
#include "platform/ui/qt/filtre_application.h"
#include "platform/ui/qt/garde_focus.h"

namespace korvane {

namespace {

constexpr const char* kSousLaVue = "korvaneSousLaVue";

bool EstNiveauFenetre(const QWidget* w) {
    return w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget());
}

// A widget that hides what lies under it: one that fills its background, a
// button (its face), a picture.
bool PeintDessus(const QWidget* w) {
    if (w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent)) return true;
    if (qobject_cast<const QAbstractButton*>(w)) return true;
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && !l->pixmap().isNull();
}

// The next control a Tab (or Shift+Tab) reaches from w inside its window,
// passing over the covered ones; none when there is none.
QWidget* SuivantNonCouvert(QWidget* w, bool avant) {
    QWidget* fenetre = FenetreDuControle(w);
    if (!fenetre) return nullptr;
    const auto pas = [avant](QWidget* c) { return avant ? c->nextInFocusChain() : c->previousInFocusChain(); };
    for (QWidget* c = pas(w); c && c != w; c = pas(c))
        if (!c->focusProxy() && PrendLeFocus(fenetre, c, Qt::TabFocus)) return c;
    return nullptr;
}

// The user chose where the keys go: Qt gives them so on a click and a
// shortcut; a Tab reason is the user's only while the user's Tab, Shift+Tab
// or arrow moves them (the option arrays' arrows move them as Tab does), as
// Qt gives it too when it walks the chain by itself (from a control switched
// off, into a frame of a multi-document area made active).
bool ChoisiParLUtilisateur(Qt::FocusReason raison) {
    switch (raison) {
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason: return true;
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
            if (EtatModificateurs() & vbCtrlMask) return false;  // Ctrl+Tab changes the tab
            for (int touche : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
                if (EstToucheEnfoncee(touche)) return true;
            return false;
        default: return false;
    }
}

class SuiviFocusUtilisateur : public QObject {
public:
    SuiviFocusUtilisateur() {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* avant, QWidget* maintenant) {
            if (!avant) return;
            QWidget* fenetre = FenetreDuControle(avant);
            if (!fenetre || (maintenant && (maintenant == fenetre || fenetre->isAncestorOf(maintenant)))) return;
            // A modal box over the window gives the keys back where they were.
            if (QWidget* boite = QApplication::activeModalWidget(); boite && boite != fenetre->window()) return;
            Choisir(fenetre, avant);
        });
    }

    struct Choix {
        QPointer<QWidget> controle;
        uint64_t nombre = 0;
    };
    std::map<const QWidget*, Choix> choix;

    void Choisir(QWidget* fenetre, QWidget* controle) {
        const auto [c, nouvelle] = choix.try_emplace(fenetre);
        if (nouvelle) connect(fenetre, &QObject::destroyed, this, [this, fenetre] { choix.erase(fenetre); });
        c->second.controle = controle;
        ++c->second.nombre;
    }

    bool eventFilter(QObject* objet, QEvent* e) override {
        if (!objet->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(objet);
        switch (e->type()) {
            case QEvent::FocusOut: quitte_ = w; break;
            case QEvent::FocusIn: {
                const QPointer<QWidget> quitte = std::exchange(quitte_, nullptr);
                const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
                if (!w->isWindow() && (raison == Qt::TabFocusReason || raison == Qt::BacktabFocusReason))
                    if (Passer(w, raison, quitte)) return true;  // it went on: w never had it
                if (ChoisiParLUtilisateur(raison))
                    if (QWidget* fenetre = FenetreDuControle(w); fenetre && fenetre != w) Choisir(fenetre, w);
                Verifier();
                break;
            }
            case QEvent::MouseButtonPress: {
                // A press on the control that has the focus already (the
                // program put it there) takes no FocusIn: it is a choice too.
                QWidget* f = QApplication::focusWidget();
                if (e->spontaneous() && f && (f == w || f->isAncestorOf(w)) && !EstNiveauFenetre(f))
                    if (QWidget* fenetre = FenetreDuControle(f)) Choisir(fenetre, f);
                break;
            }
            case QEvent::Show:
            case QEvent::ZOrderChange:
                if (!w->isWindow()) Verifier();
                break;
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                // No key reaches a control the user cannot see: the space
                // bar would press a button under a panel or under its twin.
                if (w->isWindow() || w != QApplication::focusWidget() || !EstCouvert(w)) break;
                LaisserLeFocusALaFenetre(w);
                e->accept();
                return true;
            default: break;
        }
        return false;
    }

private:
    // A Tab, a Shift+Tab or an arrow brought the focus onto w: a covered w
    // hands it on, to the button shown over it (its twin, in front) unless
    // the focus comes from there, else to the next control uncovered in the
    // same direction.
    bool Passer(QWidget* w, Qt::FocusReason raison, const QWidget* quitte) {
        QWidget* devant = CouvertPar(w);
        if (!devant) return false;
        QWidget* fenetre = FenetreDuControle(w);
        QWidget* cible = nullptr;
        if (devant != quitte && qobject_cast<QAbstractButton*>(devant) && PrendLeFocus(fenetre, devant, Qt::ClickFocus))
            cible = devant;
        else
            cible = SuivantNonCouvert(w, raison == Qt::TabFocusReason);
        if (cible)
            cible->setFocus(raison);
        else
            LaisserLeFocusALaFenetre(w);
        return true;
    }

    // Once the handling under way has ended (the program may raise a button
    // and then give it the focus): a focus left on a covered control goes to
    // its window.
    void Verifier() {
        if (verification_) return;
        verification_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                verification_ = false;
                QWidget* f = QApplication::focusWidget();
                if (f && !f->isWindow() && EstCouvert(f)) LaisserLeFocusALaFenetre(f);
            },
            Qt::QueuedConnection);
    }

    QPointer<QWidget> quitte_;
    bool verification_ = false;
};

SuiviFocusUtilisateur* suivi = nullptr;

}  // namespace

QWidget* FenetreDuControle(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (EstNiveauFenetre(w)) return w;
    return nullptr;
}

void ToucherSousLaVue(QWidget* controle) { controle->setProperty(kSousLaVue, true); }

QWidget* CouvertPar(const QWidget* w) {
    if (!w || EstNiveauFenetre(w) || w->property(kSousLaVue).toBool()) return nullptr;
    for (const QWidget* a = w; !EstNiveauFenetre(a); a = a->parentWidget()) {
        const QWidget* parent = a->parentWidget();
        if (!parent) break;
        const QRect zone(w->mapTo(parent, QPoint(0, 0)), w->size());
        bool auDessus = false;
        for (QObject* o : parent->children()) {
            if (o == a) {
                auDessus = true;
                continue;
            }
            if (!auDessus || !o->isWidgetType()) continue;
            auto* s = static_cast<QWidget*>(o);
            if (s->isWindow() || s->isHidden() || s->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
            if (s->geometry().contains(zone) && PeintDessus(s)) return s;
        }
    }
    return nullptr;
}

QWidget* FocusLaisse(const QWidget* fenetre) {
    if (!suivi || !fenetre) return nullptr;
    const auto l = suivi->choix.find(fenetre);
    if (l == suivi->choix.end() || !l->second.controle) return nullptr;
    QWidget* c = l->second.controle;
    return c == fenetre || fenetre->isAncestorOf(c) ? c : nullptr;
}

uint64_t ChoixDeLUtilisateur(const QWidget* fenetre) {
    if (!suivi || !fenetre) return 0;
    const auto l = suivi->choix.find(fenetre);
    return l == suivi->choix.end() ? 0 : l->second.nombre;
}

bool PrendLeFocus(const QWidget* fenetre, const QWidget* w, Qt::FocusPolicy politique) {
    return w && w != fenetre && fenetre->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
           (w->focusPolicy() & politique) == politique && !EstCouvert(w);
}

bool RendreLeFocusLaisse(QWidget* fenetre) {
    QWidget* c = FocusLaisse(fenetre);
    if (!c || (c != fenetre && !PrendLeFocus(fenetre, c, Qt::ClickFocus))) return false;
    if (QApplication::focusWidget() != c) c->setFocus(Qt::OtherFocusReason);
    return true;
}

void InstallerSuiviFocusUtilisateur() {
    InstallerSuiviClavier();  // whether the user's Tab or arrow is down
    InstallerFiltreApplication(suivi);
}

}  // namespace korvane
