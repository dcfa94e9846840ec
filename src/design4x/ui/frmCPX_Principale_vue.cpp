// The oblique view: the projection and the screen coordinates of the design,
// the angle bars, the zoom bar and its timer, the fit and the preset views.

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "design4x/commandes_cpx.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "platform/ui/qt/minuterie.h"

namespace korvane {

// Connects the angle bars, the zoom bar and its timer, the fit button, the block check box and
// three preset buttons to the view's refresh, and keeps the projection and screen coordinates of
// the design current. A change of either angle bar recomputes the projection without refitting.
// The fit, the block toggle and the presets recompute it with the zoom refitted. A change of the
// zoom bar goes through ChangementZoom, whose answer decides whether to recompute the screen
// coordinates, redraw, and rearm the timer that later recentres the zoom by moving the bar itself.
void frmCPX_Principale::ConnecterVue() {
    connect(hscOmega, &QScrollBar::valueChanged, this, [this] { ActualiserAffichage(); });
    connect(vscAlpha, &QScrollBar::valueChanged, this, [this] { ActualiserAffichage(); });
    connect(hscZoom, &QScrollBar::valueChanged, this, [this](int v) { hscZoom_Change(v); });
    connect(hscZoom, &QScrollBar::sliderMoved, this, [](int v) { GlissementZoom(v); });
    connect(hscZoom, &QScrollBar::sliderReleased, this, [] { FinGlissementZoom(); });
    connect(TimerZoom, &Minuterie::Timer, this, [this] { TimerZoom_Timer(); });
    connect(cmdZoomAll, &QPushButton::clicked, this, [this] { cmdZoomAll_Click(); });
    connect(chkVoirBlocCPX, &QCheckBox::toggled, this, [this] { chkVoirBlocCPX_Click(); });
    connect(cmdRAZPerspective, &QPushButton::clicked, this, [this] { Preselection(VuePerspective); });
    connect(cmdRAZVueCote, &QPushButton::clicked, this, [this] { Preselection(VueCote); });
    connect(cmdVueDessus, &QPushButton::clicked, this, [this] { Preselection(VueDessus); });
}

// Gathers the view settings from the controls. A side counts as visible when either its profile or
// its points are ticked, so points alone still put side E or S into the projection.
OptionsVueCPX frmCPX_Principale::OptionsVue() const {
    OptionsVueCPX o;
    o.omega = hscOmega->value();
    o.alpha = vscAlpha->value();
    o.voirBloc = chkVoirBlocCPX->isChecked();
    o.profilIntermediaire = chkProfilIntermediaire->isChecked();
    o.voirE = chkAfficherProfil[0]->isChecked() || chkAfficherPoints[0]->isChecked();
    o.voirS = chkAfficherProfil[1]->isChecked() || chkAfficherPoints[1]->isChecked();
    return o;
}

// Unlike CalculerCoordonneesEcranCPX, this passes the intermediate profile and its distance, and
// can refit the zoom.
void frmCPX_Principale::CalculerCoordonneesPerspectiveCPX(bool ajusterZoom) {
    const CommandesEditionCPX& edition = CommandesEdition();
    CalculerVueCPX(ConceptionCourante, OptionsVue(), ajusterZoom, edition.ProfilIntermediaire(),
                   edition.DistanceProfilIntermediaire());
    CoordonneesEcranCalculees = true;
}

void frmCPX_Principale::CalculerCoordonneesEcranCPX() {
    CalculerEcranCPX(ConceptionCourante, OptionsVue());
    CoordonneesEcranCalculees = true;
}

void frmCPX_Principale::ActualiserAffichage() {
    if (!ConceptionPresente) return;
    CalculerCoordonneesPerspectiveCPX(false);
    AfficheCompteurs();
}

// While RecentrageZoom is nonzero, the timer is left running, so a value set by the recentring
// itself does not cancel it.
void frmCPX_Principale::hscZoom_Change(int valeur) {
    const bool recentrage = RecentrageZoom != 0;
    if (!recentrage) TimerZoom->setEnabled(false);
    const EffetZoom e = ChangementZoom(valeur);
    if (e.recalculerEcran) CalculerCoordonneesEcranCPX();
    if (e.redessiner) DessinerProfilsCPX();
    if (e.relancerMinuterie) TimerZoom->setEnabled(true);
}

// The setter moves hscZoom, which runs hscZoom_Change inside this call and may re-enable the
// timer. The disable that follows overrides that, so each tick recentres once.
void frmCPX_Principale::TimerZoom_Timer() {
    RecentrerZoom([this](int32_t v) { hscZoom->setValue(v); });
    TimerZoom->setEnabled(false);
}

void frmCPX_Principale::cmdZoomAll_Click() {
    if (!ConceptionPresente) return;
    CalculerCoordonneesPerspectiveCPX(true);
    AfficheCompteurs();
}

// Showing or hiding the block changes the extent of the drawing, so the zoom is refitted.
void frmCPX_Principale::chkVoirBlocCPX_Click() { cmdZoomAll_Click(); }

void frmCPX_Principale::Preselection(AnglesVue angles) {
    // Each bar that changes refreshes the view once; then the refit.
    hscOmega->setValue(angles.omega);
    // Qt raises valueChanged only on a real change. A preset equal to the current angles refreshes
    // nothing here, and the next line still refits.
    vscAlpha->setValue(angles.alpha);
    CalculerCoordonneesPerspectiveCPX(true);
    AfficheCompteurs();
}

}  // namespace korvane
