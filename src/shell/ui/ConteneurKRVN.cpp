#include "shell/ui/ConteneurKRVN.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "core/etat_projet.h"
#include "machine/ui/frmD4X_MouvementsManuels.h"
#include "materials/ui/frmD4X_matieres.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/fenetres_enfants.h"
#include "platform/ui/qt/focus_utilisateur.h"
#include "shell/boucle_imbriquee.h"
#include "shell/conteneur.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"

namespace korvane {

namespace {

std::array<CreateurFenetreConteneur, 2>& Createurs() {
    static std::array<CreateurFenetreConteneur, 2> c;
    return c;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

int32_t Twips(int pixels) { return pixels * kTwipsParPixel; }
int Pixels(int32_t twips) { return TwipsEnPixels(twips); }

// What the logic reaches through InterfaceConteneurKRVN: the container,
// loaded on first use (never a window that has been closed).
class AccesConteneur : public InterfaceConteneurKRVN {
public:
    void AfficherOnglet(int16_t n) override { ConteneurKRVN::Instance().AfficherOnglet(n); }
    int16_t OngletAffiche() const override { return ConteneurKRVN::Instance().OngletAffiche(); }
    void DefinirLegendeOnglet(int16_t n, const std::string& l) override {
        ConteneurKRVN::Instance().DefinirLegendeOnglet(n, l);
    }
    std::string LegendeOnglet(int16_t n) const override { return ConteneurKRVN::Instance().LegendeOnglet(n); }
    void ActiverOnglets(bool actif) override { ConteneurKRVN::Instance().ActiverOnglets(actif); }
    bool OngletsActifs() const override { return ConteneurKRVN::Instance().OngletsActifs(); }
};

// The area of the windows. Its own filter (on the application and on its
// windows) cycles them on Ctrl+Tab and Ctrl+Shift+Tab, whatever the tab bar
// says: the keys that reach a widget of the area go to cyclage first, and
// those it takes go no further.
class ZoneEnfants : public QMdiArea {
public:
    ZoneEnfants(QWidget* parent, std::function<bool(QKeyEvent*)> cyclage)
        : QMdiArea(parent), cyclage_(std::move(cyclage)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
            if (auto* w = qobject_cast<QWidget*>(o); w && (w == this || isAncestorOf(w)))
                if (cyclage_(static_cast<QKeyEvent*>(e))) return true;
        return QMdiArea::eventFilter(o, e);
    }

private:
    std::function<bool(QKeyEvent*)> cyclage_;
};

}  // namespace

void InstallerCreateurFenetreConteneur(int16_t onglet, CreateurFenetreConteneur creer) {
    if (onglet == 0 || onglet == 1) Createurs()[onglet] = std::move(creer);
}

ConteneurKRVN::ConteneurKRVN() {
    setObjectName("ConteneurKRVN");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* centre = new QWidget(this);
    auto* l = new QVBoxLayout(centre);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    SSTabModeSoft = new QTabBar(centre);
    SSTabModeSoft->setObjectName("SSTabModeSoft");
    SSTabModeSoft->addTab("Conception 4 axes");
    SSTabModeSoft->addTab("Découpe 4 axes");
    SSTabModeSoft->setExpanding(false);
    zoneEnfants = new ZoneEnfants(centre, [this](QKeyEvent* k) { return CyclageFenetres(k); });
    zoneEnfants->setObjectName("zoneEnfants");
    zoneEnfants->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zoneEnfants->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->addWidget(SSTabModeSoft);
    l->addWidget(zoneEnfants, 1);
    setCentralWidget(centre);
    setWindowTitle(Q(Messages[50]));

    for (int16_t i = 0; i < 2; ++i) {
        QWidget* f = Createurs()[i] ? Createurs()[i]() : nullptr;
        if (!f) f = new QWidget;  // no window installed (the program installs both)
        fenetresOnglets[i] = Enfant(f);
        fenetresOnglets[i]->setObjectName(i == 0 ? "sousFenetreConception" : "sousFenetreDecoupe");
    }
    connect(SSTabModeSoft, &QTabBar::currentChanged, this, [this](int n) { SSTabModeSoft_Change(n); });
    connect(zoneEnfants, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) { SousFenetreActivee(s); });
    // The focus that reaches the window of the other tab by any way (a
    // handler of it giving the focus to one of its controls while the area
    // switches windows) is given back once the switch is over.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* maintenant) {
        if (!maintenant || legendesEnCours_ || verificationClavier_) return;
        if (!fenetresOnglets[1 - ongletPrecedent_]->isAncestorOf(maintenant)) return;
        verificationClavier_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                verificationClavier_ = false;
                GarderLeClavier();
            },
            Qt::QueuedConnection);
    });
}

ConteneurKRVN& ConteneurKRVN::Instance() {
    if (!instance_) {
        instance_ = new ConteneurKRVN;
        instance_->Form_Load();
    }
    return *instance_;
}

QMdiSubWindow* ConteneurKRVN::Enfant(QWidget* fenetre) {
    QMdiSubWindow* s = zoneEnfants->addSubWindow(fenetre, Qt::FramelessWindowHint);
    s->setAttribute(Qt::WA_DeleteOnClose, false);
    return s;
}

bool ConteneurKRVN::CyclageFenetres(QKeyEvent* k) {
    // The area's own cycling (Ctrl+Tab, Ctrl+Shift+Tab) would bring a window
    // forward behind the tab bar's back, even a locked one: a hand move's
    // window hidden under the cutting window, or the design window under a
    // cut. The tab bar changes the tab instead, when it may.
    if (!(k->modifiers() & Qt::ControlModifier) || (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab))
        return false;
    if (k->type() == QEvent::KeyPress && !k->isAutoRepeat() && OngletsActifs())
        AfficherOnglet(static_cast<int16_t>(1 - OngletAffiche()));
    return true;
}

void ConteneurKRVN::SousFenetreActivee(QMdiSubWindow* s) {
    if (!s) return;
    const auto t = std::find(fenetresOnglets.begin(), fenetresOnglets.end(), s);
    if (t == fenetresOnglets.end() || t - fenetresOnglets.begin() == ongletPrecedent_) {
        activeAcceptee_ = s;
        return;
    }
    // The window of the other tab: the tab bar would still name the one in
    // use, and the window would show without its entry (the cutting window
    // would offer a path of an earlier design). The window in use, or the
    // child in front of it, is active again at once, and back in front once
    // the area, ending the refused activation, has raised the other.
    QMdiSubWindow* retour = FenetreEnService(s);
    zoneEnfants->setActiveSubWindow(retour);
    QMetaObject::invokeMethod(
        this,
        [this, r = QPointer<QMdiSubWindow>(retour)] {
            if (r && zoneEnfants->activeSubWindow() == r) r->raise();
        },
        Qt::QueuedConnection);
}

QMdiSubWindow* ConteneurKRVN::FenetreEnService(const QMdiSubWindow* sauf) const {
    return activeAcceptee_ && activeAcceptee_->isVisible() && activeAcceptee_ != sauf
               ? activeAcceptee_.data()
               : fenetresOnglets[ongletPrecedent_];
}

void ConteneurKRVN::GarderLeClavier(QMdiSubWindow* montree) {
    QMdiSubWindow* cachee = fenetresOnglets[1 - ongletPrecedent_];
    QMdiSubWindow* service = montree ? montree : FenetreEnService(cachee);
    // The container's focus, even while another window of the program (a
    // message box) has the keyboard: it comes back there.
    const auto focusDans = [this](const QMdiSubWindow* s) {
        QWidget* f = focusWidget();
        return f && s->isAncestorOf(f);
    };
    const bool fuite = zoneEnfants->activeSubWindow() == cachee || focusDans(cachee);
    if (!fuite && !montree) return;
    if (fuite || !focusDans(montree)) {
        zoneEnfants->setActiveSubWindow(service);
        service->raise();
    }
    // The keys go back where the user left them in the window, whatever
    // control the area's activation gave them to; else the focus it holds,
    // the control of the window that had it last, or the window.
    QWidget* w = service->widget();
    if (w && RendreLeFocusLaisse(w)) return;
    if (focusDans(service)) return;
    QWidget* dernier = w ? w->focusWidget() : nullptr;
    if (dernier && service->isAncestorOf(dernier) && dernier->isVisible() && dernier->isEnabled())
        dernier->setFocus(Qt::OtherFocusReason);
    else if (w)
        w->setFocus(Qt::OtherFocusReason);
    else
        service->setFocus(Qt::OtherFocusReason);
}

void ConteneurKRVN::Form_Load() {
    DecoupeConteneur().InitialiserControles4Axes();
    // Captioning selects each tab in turn: not a change of tab for the user.
    legendesEnCours_ = true;
    if (LangueAnglaise(Langue))
        Traduire_ConteneurKRVN_En(this);
    else
        Traduire_ConteneurKRVN(this);
    legendesEnCours_ = false;
    ongletPrecedent_ = SSTabModeSoft->currentIndex();
    fenetresOnglets[ongletPrecedent_]->raise();

    const GeometrieTwips g = GeometrieOuverture();
    if (g.appliquer) setGeometry(Pixels(g.gauche), Pixels(g.haut), Pixels(g.largeur), Pixels(g.hauteur));
    MDIForm_Resize();
}

void ConteneurKRVN::AfficherOnglet(int16_t n) {
    if (n < 0 || n >= SSTabModeSoft->count()) return;
    SSTabModeSoft->setCurrentIndex(n);
}

int16_t ConteneurKRVN::OngletAffiche() const { return static_cast<int16_t>(SSTabModeSoft->currentIndex()); }

void ConteneurKRVN::DefinirLegendeOnglet(int16_t n, const std::string& legende) {
    if (n == 0 || n == 1) SSTabModeSoft->setTabText(n, Q(legende));
}

std::string ConteneurKRVN::LegendeOnglet(int16_t n) const {
    return n == 0 || n == 1 ? SSTabModeSoft->tabText(n).toStdString() : std::string();
}

void ConteneurKRVN::ActiverOnglets(bool actif) { SSTabModeSoft->setEnabled(actif); }

bool ConteneurKRVN::OngletsActifs() const { return SSTabModeSoft->isEnabled(); }

void ConteneurKRVN::SSTabModeSoft_Change(int nouvelOnglet) {
    if (legendesEnCours_) return;
    const int quitte = ongletPrecedent_;
    const ChangementOnglet r =
        korvane::SSTabModeSoft_Click(static_cast<int16_t>(quitte), static_cast<int16_t>(nouvelOnglet));
    if (!r.accepte) {
        // The cutting tab was refused: the tab bar shows the tab in use again.
        const QSignalBlocker b(SSTabModeSoft);
        SSTabModeSoft->setCurrentIndex(quitte);
        return;
    }
    ongletPrecedent_ = nouvelOnglet;
    if (nouvelOnglet == 0 || nouvelOnglet == 1) {
        QMdiSubWindow* s = fenetresOnglets[nouvelOnglet];
        s->move(0, 0);
        s->show();
        s->raise();
        zoneEnfants->setActiveSubWindow(s);
        GarderLeClavier(s);
    }
    setWindowTitle(Q(r.legende));
}

void ConteneurKRVN::MDIForm_Resize() {
    // Outer size with the frame, inner size of the client area below the tabs.
    const int hauteurOnglets = SSTabModeSoft->sizeHint().height();
    const TaillesEnfants t = CalculerTaillesEnfants(Twips(frameGeometry().width()), Twips(frameGeometry().height()),
                                                    Twips(width()), Twips(height() - hauteurOnglets));
    // The tab bar spans the window through the layout: a width of its own would
    // hold the container at that width.
    const QSize taille(Pixels(t.largeurEnfants), Pixels(t.hauteurEnfants));
    for (QMdiSubWindow* s : fenetresOnglets) s->resize(taille);
    for (const QPointer<QMdiSubWindow>& s : enfants_)
        if (s) s->resize(taille);
}

QRect ConteneurKRVN::PlaceFenetreDecoupe() const { return QRect(QPoint(0, 0), fenetresOnglets[1]->size()); }

void ConteneurKRVN::AfficherEnfant(QWidget* fenetre, const QRect& place) {
    QMdiSubWindow* s = nullptr;
    for (const QPointer<QMdiSubWindow>& e : enfants_)
        if (e && e->widget() == fenetre) s = e;
    if (!s) {
        s = Enfant(fenetre);
        fenetre->installEventFilter(this);
        enfants_.append(s);
        MDIForm_Resize();
    }
    s->setGeometry(place);
    fenetre->show();
    s->show();
    s->raise();
    zoneEnfants->setActiveSubWindow(s);
}

bool ConteneurKRVN::eventFilter(QObject* o, QEvent* e) {
    // A child shown in front that hides itself (its quit button, or a close
    // it accepts) takes its frame along, and gives the keys back to the
    // window under it: its hidden frame would stay the area's active window,
    // holding the focus, so that the first click into a box would only make
    // the window active again and the keys would reach nothing.
    if (auto* w = qobject_cast<QWidget*>(o); w && e->type() == QEvent::HideToParent)
        if (auto* s = qobject_cast<QMdiSubWindow*>(w->parentWidget()); s && !s->isHidden()) {
            s->hide();
            if (isVisible()) RendreLeClavier();
        }
    return QMainWindow::eventFilter(o, e);
}

void ConteneurKRVN::RendreLeClavier(QWidget* prefere) {
    QMdiSubWindow* service = FenetreEnService(fenetresOnglets[1 - ongletPrecedent_]);
    zoneEnfants->setActiveSubWindow(service);
    service->raise();
    QWidget* w = service->widget();
    if (w && !DonnerLeFocusAUnControle(w, prefere)) w->setFocus(Qt::OtherFocusReason);
}

void ConteneurKRVN::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    MDIForm_Resize();
}

void ConteneurKRVN::closeEvent(QCloseEvent* e) {
    // A cut, a cleaning or a hand move drives the wire: refused now, not put
    // off until it ends; its STOP ends it first.
    if (RefuserFermetureRunD4X()) {
        e->ignore();
        return;
    }
    // A loop runs inside a handler of one of its windows (the 3D preview): it
    // is closed, and the close goes on, questions included, once it has
    // returned (its next turn). Answers given now would be stale by then.
    if (BoucleImbriqueeEnCours()) {
        e->ignore();
        if (fermetureReportee_) return;  // asked twice in one turn: one question
        fermetureReportee_ = true;
        ApresFermetureBoucles([c = QPointer<ConteneurKRVN>(this)] {
            if (!c) return;
            c->fermetureReportee_ = false;
            if (!c->isHidden()) c->close();
        });
        return;
    }
    const EtatFenetre etat = isMinimized() ? vbMinimized : isMaximized() ? vbMaximized : vbNormal;
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    const IssueFermeture issue = FermetureConteneur(
        OngletAffiche(), etat, {true, Twips(g.x()), Twips(g.y()), Twips(g.width()), Twips(g.height())});
    if (issue == IssueFermeture::Annulee) {
        e->ignore();
        return;
    }
    // Leaving the 4-axis mode must not leave the wire heating.
    CouperChauffeMouvementsManuels();
    FermerMatieresAvecConteneur();
    e->accept();
    if (issue == IssueFermeture::FinProgramme) TerminerProgramme();
}

void ConteneurKRVN::RetournerAuChoix(const std::function<void()>& fermerFenetres) {
    if (RefuserFermetureRunD4X()) return;
    if (BoucleImbriqueeEnCours()) {
        QuitterModeApresBoucles([fermerFenetres] {
            if (EstCharge() && !Instance().isHidden()) Instance().RetournerAuChoix(fermerFenetres);
        });
        return;
    }
    if (fermerFenetres) fermerFenetres();
    RetourVers2D = true;
    close();
    RetourVers2D = false;
    // A container that stayed keeps the mode: the chooser never opens over it.
    if (!isHidden()) return;
    // Left, whichever window's way back was taken: the design goes with the mode.
    ConceptionConteneur().ViderConception();
    Ouvrir(FenetreMode::ChoixDuMode);
}

void InstallerConteneurKRVN() {
    static AccesConteneur acces;
    DefinirCreateurConteneurKRVN([] { return &acces; });
    InstallerOuvreur(FenetreMode::Conteneur4X, [] {
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        c.showMaximized();
        c.AfficherOnglet(0);
    });
    InstallerHoteFenetresEnfants([](QWidget* fenetre, const QRect& place) {
        if (ConteneurKRVN::EstCharge()) {
            ConteneurKRVN::Instance().AfficherEnfant(fenetre, place);
            return;
        }
        fenetre->setGeometry(place);
        fenetre->show();
    });
}

}  // namespace korvane
