#include "platform/ui/qt/souris.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "platform/ui/dialogues.h"
#include "platform/ui/qt/clavier.h"
#include "platform/ui/qt/filtre_application.h"

namespace korvane {

namespace {

class SuiviSouris : public QObject {
public:
    // A press under way: from the system's press given to a window of the
    // program to its release there.
    struct Appui {
        QPointer<QWindow> fenetre;
        quint64 instant = 0;
        Qt::MouseButton bouton = Qt::NoButton;
        // The control the window gave the press to, once it has it, and where.
        QPointer<QWidget> controle;
        QPointF position;
        bool controleConnu = false;
        // A box came during the press: it ends there.
        bool termine = false;
        // The control was given its release.
        bool relacheDonnee = false;
    };
    std::vector<Appui> appuis;
    // The dialogs' boxes up now.
    int boitesOuvertes = 0;

    bool eventFilter(QObject* objet, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress: Appuyer(objet, static_cast<QMouseEvent*>(e)); break;
            case QEvent::MouseButtonRelease:
                // The release after a box of a button still held then: the
                // control had its own.
                if (objet->isWindowType()) return Relacher(FenetreDe(objet), static_cast<QMouseEvent*>(e));
                break;
            case QEvent::Timer:
                // A control whose press a box ended repeats nothing until its
                // release (a bar's arrow under the box).
                if (objet->isWidgetType() && std::any_of(appuis.begin(), appuis.end(), [objet](const Appui& a) {
                        return a.termine && !a.relacheDonnee && a.controle.data() == objet;
                    }))
                    return true;
                break;
            case QEvent::WindowBlocked:
                // A modal window of the program's own.
                if (objet->isWindowType()) Terminer(FenetreDe(objet));
                break;
            case QEvent::WindowUnblocked:
                if (objet->isWindowType() && boitesOuvertes == 0) RendreRelaches();
                break;
            default: break;
        }
        return QObject::eventFilter(objet, e);
    }

    void Appuyer(QObject* objet, const QMouseEvent* m) {
        if (objet->isWindowType()) {
            QWindow* fenetre = FenetreDe(objet);
            // A press of this button here that never had its release (given
            // to another program) is over.
            Oublier([&](const Appui& a) { return a.fenetre == fenetre && a.bouton == m->button(); });
            appuis.push_back({fenetre, m->timestamp(), m->button()});
            return;
        }
        if (!objet->isWidgetType()) return;
        // The window passes its press on to the control under the pointer
        // first, then to its parents while they refuse it: the first is the
        // control pressed, the one Qt gives the release to.
        for (auto a = appuis.rbegin(); a != appuis.rend(); ++a) {
            if (a->controleConnu || a->instant != m->timestamp() || a->bouton != m->button()) continue;
            a->controle = static_cast<QWidget*>(objet);
            a->position = m->position();
            a->controleConnu = true;
            // A box came before the control had it: leaving a text box raised it.
            if (a->termine && boitesOuvertes == 0) DonnerRelache(*a);
            return;
        }
    }

    bool Relacher(QWindow* fenetre, const QMouseEvent* m) {
        const auto a = std::find_if(appuis.rbegin(), appuis.rend(), [&](const Appui& a) {
            return a.fenetre == fenetre && a.bouton == m->button();
        });
        if (a == appuis.rend()) return false;
        const bool donnee = a->relacheDonnee;
        appuis.erase(std::next(a).base());
        return donnee;
    }

    // A box came: the presses under way (those of one window, blocked by a
    // modal window of the program) end.
    void Terminer(QWindow* fenetre = nullptr) {
        for (Appui& a : appuis)
            if (!fenetre || a.fenetre == fenetre) a.termine = true;
    }

    // The boxes have gone: each control pressed meanwhile gets its release.
    void RendreRelaches() {
        for (Appui& a : appuis)
            if (a.termine && a.controleConnu && !a.relacheDonnee) DonnerRelache(a);
        Oublier([](const Appui& a) { return a.relacheDonnee && !a.controle; });
    }

    // The release is posted: the control gets it once the handling under way
    // (its press, the handler that showed the box) has ended, or from the
    // events a loop of that handling processes (a hand move's wait).
    void DonnerRelache(Appui& a) {
        a.relacheDonnee = true;
        if (!a.controle) return;
        const QPointF global = a.controle->mapToGlobal(a.position);
        QCoreApplication::postEvent(a.controle, new QMouseEvent(QEvent::MouseButtonRelease, a.position, global,
                                                                a.bouton, Qt::NoButton, Qt::NoModifier));
    }

    template <typename Condition>
    void Oublier(Condition c) {
        appuis.erase(std::remove_if(appuis.begin(), appuis.end(),
                                    [&](const Appui& a) { return !a.fenetre || c(a); }),
                     appuis.end());
    }
};

SuiviSouris* suivi = nullptr;

void BoiteVenue() {
    if (!suivi) return;
    ++suivi->boitesOuvertes;
    suivi->Terminer();
}

void BoitePartie() {
    if (!suivi) return;
    if (suivi->boitesOuvertes > 0) --suivi->boitesOuvertes;
    if (suivi->boitesOuvertes == 0) suivi->RendreRelaches();
}

}  // namespace

void InstallerSuiviSouris() {
    if (InstallerFiltreApplication(suivi)) InstallerSuiviBoitesModales(BoiteVenue, BoitePartie);
}

}  // namespace korvane
