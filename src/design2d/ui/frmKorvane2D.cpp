// The 2D window: its single instance, load, activation, resize, unload, the
// tab order, and the return to the mode chooser.

#include "design2d/ui/frmKorvane2D.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "core/etat.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "design2d/etat.h"
#include "design2d/etat_edition.h"
#include "core/etat.h"
#include "shell/etat.h"
#include "shell/fin_programme.h"
#include "design2d/undo_2d.h"
#include "cut2d/etat.h"
#include "cut2d/fenetre_decoupe_2d.h"
#include "cut2d/ui/procedures_fenetre.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/vue_decoupe_2d.h"
#include "machine/carte_tenue.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/shell/veille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/activation.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/ouvreurs.h"

namespace korvane {

namespace {

QPointer<frmKorvane2D> instance;

QWidget* FenetreDe(QWindow* w) {
    if (!w) return nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->windowHandle() == w) return t;
    return nullptr;
}

}  // namespace

// ---- instance -------------------------------------------------------------

frmKorvane2D& frmKorvane2D::Instance() {
    if (!instance) {
        instance = new frmKorvane2D;
        instance->Form_Load();
    }
    return *instance;
}

frmKorvane2D* frmKorvane2D::InstanceChargee() { return instance.data(); }

void frmKorvane2D::Ouvrir() {
    frmKorvane2D& f = Instance();
    f.show();
    f.raise();
    f.activateWindow();
}

void frmKorvane2D::Decharger() {
    if (instance) instance->close();
}

void frmKorvane2D::FinDuProgramme() { TerminerProgramme(); }

frmKorvane2D::frmKorvane2D() {
    setObjectName("frmKorvane2D");
    setAttribute(Qt::WA_DeleteOnClose);
    ConstruireControles();
    // The French texts are the ones the window is designed with.
    AppliquerTextesDeConception(this, "frmKorvane2D");
    vueDecoupe_ = CreerVueDecoupe2D(*this);
    ConnecterControles();
    ConnecterOutils();
    ConnecterCommandes();
    ConnecterSources();
    ConnecterEdition();
    ConnecterPointeur();
    ConnecterFichiers();
    ConnecterDecoupe();
    ConnecterLancement();
    ConnecterFil();
    ConnecterMatieres();

    // Activation comes back after another window of the program, not after a
    // message box or a chooser, nor from another program.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        QWidget* f = FenetreDe(w);
        if (f && f != this && !EstDialogueDesServices(f)) retourDepuisFenetre_ = true;
    });
}

frmKorvane2D::~frmKorvane2D() {
    if (!dechargee_) Form_Unload();
}

VueDecoupe2D& frmKorvane2D::VueDecoupe() { return *vueDecoupe_; }

int16_t frmKorvane2D::BoutonChoisi(Groupe2D g) const {
    auto premier = [](const auto& boutons) -> int16_t {
        for (std::size_t i = 0; i < boutons.size(); ++i)
            if (boutons[i] && boutons[i]->isChecked()) return static_cast<int16_t>(i);
        return -1;
    };
    switch (g) {
        case Groupe2D::optEntrerBloc: return premier(optEntrerBloc);
        case Groupe2D::optSortirBloc: return premier(optSortirBloc);
        case Groupe2D::optApproche: return premier(optApproche);
        case Groupe2D::optRetour: return premier(optRetour);
    }
    return -1;
}

// ---- events -----------------------------------------------------------------

bool frmKorvane2D::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        const bool activer = !activee_ || retourDepuisFenetre_;
        activee_ = true;
        retourDepuisFenetre_ = false;
        if (activer) Form_Activate();
    }
    return QWidget::event(e);
}

void frmKorvane2D::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmKorvane2D::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    // Restored from the taskbar: laid out again, as it was not while minimised.
    const auto* c = static_cast<QWindowStateChangeEvent*>(e);
    if ((c->oldState() & Qt::WindowMinimized) && !isMinimized()) Form_Resize();
}

void frmKorvane2D::closeEvent(QCloseEvent* e) {
    // A cut or a wire procedure runs inside one of the window's handlers: the
    // window stays until it ends.
    if (RefuserFermeture2D()) {
        e->ignore();
        return;
    }
    bool annuler = false;
    Form_QueryUnload(annuler);
    if (annuler) {
        e->ignore();
        return;
    }
    Form_Unload();
    e->accept();
}

// ---- load -------------------------------------------------------------------

void frmKorvane2D::Form_Load() {
    InitialiserPolices2D();
    if (LangueAnglaise(Langue))
        TraduireTextes2D_En(this);
    else
        TraduireTextes2D(this);
    PositionEtAffichageDesControlesModeNormalOuExpert(ModeNormalExpert);
    InitialiserImagesEntreeSortie2D();
    InitialiserCurseursVitesseSaignee2D();
    InitialiserCurseursChauffe2D();
    RemplirComboMatieres2D();
    DefinirTabStops();
    RemplirArbreBibliotheque(*this, DossierBibliotheque, "");
    lblCoeffNettoyage->setText(QString::fromStdString(Messages[196] + Format(DistNettoyage, "0.000")));
    optOutils[0]->setChecked(true);
    DesactiverSaisieDeplacer();

    NbSequencesSource = 0;
    NbSequencesTransf = 0;
    SequenceSourceSurvolee = 0;
    SequenceSourceChoisie = 0;
    NbSequencesSelectionnees = 0;

    // Both views measure upwards from their bottom edge, in pixels until the
    // project view is zoomed.
    for (ZoneDessin* z : {pctSequKV2D, pctTransf}) {
        z->Cls();
        z->Scale(0, z->height(), z->width(), 0);
    }
    MargeApercu2D = 8;
    TimerScreenSaver->setEnabled(true);
    TimerScreenSaver_Timer();  // the session is kept awake from now on
    InitialiserUndo2D();
    InitialiserOutils();
    ZoomerVueProjet2D(0, static_cast<float>(MachineCourante.CourseX), 0, static_cast<float>(MachineCourante.CourseY));
    TracerProjet2D(false);
}

// ---- activation -------------------------------------------------------------

void frmKorvane2D::Form_Activate() {
    VueDecoupe().ConstruireDessinTable();
    AfficherDimensionsBloc();
    ZoomerVueProjet2D(0, static_cast<float>(MachineCourante.CourseX), 0, static_cast<float>(MachineCourante.CourseY));
    if (SSTab1->currentIndex() == 1) SSTab1_Click(0);
    if (chkZoomProjet->isChecked())
        chkZoomProjet->setChecked(false);  // its click zooms on the table and the project, and redraws
    else
        ZoomAutoToutVoir();
    MemoriserUndo2D = false;
    TracerProjet2D(false);
    ControleImageHautBasEtRetourOrigine();
    // Back from another window during a cut, the link is left to the cut.
    if (!CarteTenue()) cmdRafraichirUsb_Click();
    EcrireINI("Parametres", "OngletActif", "KV2D");
}

// ---- resize -----------------------------------------------------------------

void frmKorvane2D::Form_Resize() {
    if (!isMinimized()) PositionnerControles();
}

// ---- unload -----------------------------------------------------------------

void frmKorvane2D::Form_Unload() {
    dechargee_ = true;
    if (instance == this) instance = nullptr;  // a new opening loads a new window
    LeverInhibitionVeille();
    // The counts stay: the next load resets them.
    SequencesSource.Erase();
    SequencesApercu2D.Erase();
    SequencesTransf.Erase();
    PointsBruts.Erase();
    // A cut left at its resume panel goes with the window that drew it.
    AvancementDessine2D = {};
}

// ---- tab order ----------------------------------------------------------------

void frmKorvane2D::DefinirTabStops() {
    // The Tab key moves only between the two typed values of the entry band and
    // the two block boxes; every control keeps taking the focus on a click.
    for (QWidget* w : findChildren<QWidget*>()) {
        const Qt::FocusPolicy p = w->focusPolicy();
        if (p & Qt::TabFocus) w->setFocusPolicy(static_cast<Qt::FocusPolicy>(p & ~Qt::TabFocus));
    }
    for (QLineEdit* t : {txtMesures[0], txtMesures[1], txtBloc[0], txtBloc[1]}) t->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(txtMesures[0], txtMesures[1]);
    setTabOrder(txtMesures[1], txtBloc[0]);
    setTabOrder(txtBloc[0], txtBloc[1]);
}

// ---- return to the mode chooser ------------------------------------------------

void frmKorvane2D::cmd2Dto4X_Click() {
    // Refused before any question while the window drives the wire.
    if (RefuserCarteTenue()) return;
    if (MsgBox(Messages[191], vbOKCancel, Titres[191]) != vbOK) return;
    // The project is emptied on the way out: unsaved work is offered a save
    // first, as the close box does.
    if (NbSequencesTransf > 0 && !ProposerSauvegardeAvantDepart()) return;
    RetourAuChoixDuMode = true;
    ViderProjet2D();
    frmImages::Decharger();
    close();
    korvane::Ouvrir(FenetreMode::ChoixDuMode);
}

// ---- installation -------------------------------------------------------------

namespace {

// What the project writer reads: the window's option groups when it is loaded,
// the values it is designed with otherwise.
class FenetreKV2DInstallee : public InterfaceFenetreKV2D {
public:
    int16_t BoutonChoisi(Groupe2D g) const override {
        if (frmKorvane2D* f = frmKorvane2D::InstanceChargee()) return f->BoutonChoisi(g);
        return FenetreKV2DMemoire().BoutonChoisi(g);
    }
};

}  // namespace

void InstallerFenetre2D() {
    InstallerOuvreur(FenetreMode::Fenetre2D, [] { frmKorvane2D::Ouvrir(); });
    static FenetreKV2DInstallee fenetre;
    DefinirCreateurFenetreKV2D([]() -> InterfaceFenetreKV2D* { return &fenetre; });
    InstallerLiensFenetre2D();
    InstallerFenetreTravail2D();
}

}  // namespace korvane
