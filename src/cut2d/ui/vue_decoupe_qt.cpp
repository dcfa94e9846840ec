/*
 * Qt controller of the 2D cut view, driven by shared state (the project, the block, the current
 * machine, the paths). Redrawing always follows the same order: scale, then table, then block,
 * then paths, with the progress of a running cut drawn on top. The film works in three steps.
 * DemarrerSimulation locks the controls, draws the paths into the persistent image and captures
 * the wire positions. TimerFilm_Timer then shows one position per 20 ms tick on the temporary
 * layer. TerminerSimulation and ArreterSimulation redraw the view and give each locked control
 * back its own state.
 */
#include "cut2d/ui/vue_decoupe_qt.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>

#include "core/etat.h"
#include "cut2d/decoupe_2d.h"
#include "cut2d/dessin_table.h"
#include "cut2d/entree_sortie.h"
#include "cut2d/etat.h"
#include "cut2d/trace_decoupe.h"
#include "cut2d/trajet_final.h"
#include "machine/etat.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

// Period of the film, ms.
constexpr int PeriodeFilm = 20;

// Enabled in itself, whatever its container.
bool Actif(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

}  // namespace

VueDecoupe2DQt::VueDecoupe2DQt(ControlesVueDecoupe2D controles)
    : c_(std::move(controles)), surface_(*c_.pctDecoupe) {
    // The connections are kept so that the destructor can remove them, since each lambda captures
    // this.
    liens_ = {
        QObject::connect(c_.chkZoomDecoupe, &QAbstractButton::toggled, [this] { chkZoomDecoupe_Click(); }),
        QObject::connect(c_.cmdSimulation, &QAbstractButton::clicked, [this] { cmdSimulation_Click(); }),
        QObject::connect(c_.TimerFilm, &Minuterie::Timer, [this] { TimerFilm_Timer(); }),
        QObject::connect(c_.TimerClignotement, &Minuterie::Timer, [this] { TimerClignotement_Timer(); }),
    };
}

VueDecoupe2DQt::~VueDecoupe2DQt() {
    for (const QMetaObject::Connection& l : liens_) QObject::disconnect(l);
}

// Millimetres per pixel: a scale 800 wide over a 400-pixel zone gives 2. A zone of zero width is
// divided by 1 instead.
double VueDecoupe2DQt::U() const { return c_.pctDecoupe->ScaleWidth() / std::max(1, c_.pctDecoupe->width()); }

void VueDecoupe2DQt::ConstruireDessinTable() { korvane::ConstruireDessinTable(); }

void VueDecoupe2DQt::DefinirEchelleDecoupe() {
    ZoneDessin& z = *c_.pctDecoupe;
    CadrageDecoupe2D cadrage;
    cadrage.W = static_cast<float>(z.width());
    cadrage.H = static_cast<float>(z.height());
    // The zoom box selects the block framing (1) or the whole table (0).
    cadrage.ZoomBloc = c_.chkZoomDecoupe->isChecked() ? 1 : 0;
    cadrage.Table = {XmaxTable2D, XminTable2D, YmaxTable2D, YminTable2D};
    cadrage.BlocX = BlocX;
    cadrage.BlocY = BlocY;
    cadrage.MargeFilBloc = MachineCourante.MargeFilBloc;
    const EchelleVue2D actuelle{static_cast<float>(z.ScaleLeft()), static_cast<float>(z.ScaleTop()),
                                static_cast<float>(z.ScaleWidth()), static_cast<float>(z.ScaleHeight())};
    const EchelleVue2D e = korvane::DefinirEchelleDecoupe(cadrage, actuelle);
    // The zone is rescaled only when the computed scale differs from the current one.
    if (e == actuelle) return;
    // Scale takes two corners, so the right and bottom edges are left plus width and top plus
    // height, computed in double.
    z.Scale(e.Gauche, e.Haut, double(e.Gauche) + e.Largeur, double(e.Haut) + e.Hauteur);
}

void VueDecoupe2DQt::DessinerTable() { korvane::DessinerTable(surface_, ElementsTable2D); }

void VueDecoupe2DQt::DessinerBlocDecoupe() {
    korvane::DessinerBlocDecoupe(surface_, MachineCourante, {BlocX, BlocY, NbSequencesTransf == 0, U()});
}

void VueDecoupe2DQt::PreparerVueDecoupe2D() {
    DefinirEchelleDecoupe();
    DessinerTable();
    c_.pctDecoupe->show();
    DessinerBlocDecoupe();
    // Paths are drawn only after a successful preparation. A refusal has already shown its
    // message, and an empty project shows the table and block alone.
    if (NbSequencesTransf > 0 && PreparerTrajetAssemble2D(c_.Options())) TraceDecoupe();
}

// No preparation is run here: the paths are redrawn as they stand in shared state.
void VueDecoupe2DQt::RedessinerVueDecoupe() {
    DefinirEchelleDecoupe();
    DessinerTable();
    DessinerBlocDecoupe();
    TraceDecoupe();
}

void VueDecoupe2DQt::TraceDecoupe() {
    EtatTraceDecoupe2D etat;
    etat.NbSequences = NbSequencesTransf;
    etat.Simulation = TraceSimulation2D;
    // The cut panel counts as shown while pctValidationDecoupe is not hidden.
    etat.PanneauDecoupe = !c_.pctValidationDecoupe->isHidden();
    etat.Options = c_.Options();
    etat.BlocX = BlocX;
    etat.BlocY = BlocY;
    etat.U = U();
    korvane::TraceDecoupe(surface_, MachineCourante, CheminsDecoupe2DCourants(), etat);
    // During a cut, what it has cut stays drawn as cut.
    TracerAvancementDecoupe2D(surface_, AvancementDessine2D);
}

void VueDecoupe2DQt::chkZoomDecoupe_Click() {
    // During a run the paths stay as the run draws them: the view is only
    // rescaled and redrawn.
    if (DecoupeEnCours2D)
        RedessinerVueDecoupe();
    else
        PreparerVueDecoupe2D();
}

void VueDecoupe2DQt::optEntrerSortirBloc_Click() {
    // Acts only on tab 1 with a prepared assembled path, and rebuilds the preview entry and exit
    // paths alone.
    if (c_.SSTab1->currentIndex() != 1 || NbSequencesTransf < 1 || TrajetAssemble2D.NombrePoints < 1) return;
    CreationTrajetsEntreeSortie(c_.Options());
    TraceDecoupe();
}

// ---- the film ----

void VueDecoupe2DQt::cmdSimulation_Click() {
    // The same button starts and stops the film.
    if (Simulation2DEnCours) {
        ArreterSimulation();
        return;
    }
    // Nothing to play, or the wire really runs.
    if (NbSequencesTransf < 1 || DecoupeEnCours2D) return;
    DemarrerSimulation();
}

void VueDecoupe2DQt::DemarrerSimulation() {
    // The zoom box stays disabled until TerminerSimulation or ArreterSimulation enables it again.
    c_.chkZoomDecoupe->setEnabled(false);
    // From 4, the blink timer runs two ticks (5, then 6) before stopping, so the warning label is
    // toggled twice.
    CompteurClignotement = 4;
    c_.TimerClignotement->setEnabled(true);
    Simulation2DEnCours = true;
    c_.cmdSimulation->setIcon(c_.ImageStopSimulation);
    // Set before TraceDecoupe so that the paths go into the persistent image and survive each
    // tick's clearing.
    TraceSimulation2D = true;
    c_.pctMasquage->show();
    VerrouillerControlesSimulation();
    TraceDecoupe();
    // The film keeps the positions of its start, whatever happens to the paths.
    TrajetSimulation2D = korvane::TrajetSimulation2D(TrajetEntree2D, TrajetAssemble2D, TrajetSortie2D);
    // Positions are indexed from 1.
    IndexSimulation2D = 1;
    c_.TimerFilm->setInterval(PeriodeFilm);
    ZoneDessin& z = *c_.pctDecoupe;
    z.setAutoRedraw(false);
    z.FillColor = couleurs2d::Orange;
    z.FillStyle = vbFSSolid;
    c_.TimerFilm->setEnabled(true);
}

void VueDecoupe2DQt::TimerFilm_Timer() {
    if (!Simulation2DEnCours) return;
    ZoneDessin& z = *c_.pctDecoupe;
    const double r = 3 * U();
    // A relayout during the film redraws into the persistent image: the
    // wire goes back to the temporary layer at each step.
    z.setAutoRedraw(false);
    z.FillColor = couleurs2d::Orange;
    z.FillStyle = vbFSSolid;
    z.Cls();
    const int32_t dernier = TrajetSimulation2D.UBound();
    if (IndexSimulation2D <= dernier) {
        const TypePoint3D& p = TrajetSimulation2D[IndexSimulation2D];
        z.Circle(p.X, p.Y, r, couleurs2d::Orange);
    }
    // The last position is drawn before the film ends on the same tick. When there are no
    // positions, the first tick ends the film without drawing.
    if (IndexSimulation2D >= dernier) TerminerSimulation();
    // After TerminerSimulation the increment is harmless, since the next tick returns on
    // Simulation2DEnCours.
    ++IndexSimulation2D;
}

void VueDecoupe2DQt::TerminerSimulation() {
    DessinerTable();
    DessinerBlocDecoupe();
    TraceSimulation2D = false;
    // With TraceSimulation2D false, TraceDecoupe clears the temporary layer, removing the last
    // wire position.
    TraceDecoupe();
    DeverrouillerControlesSimulation();
    c_.TimerFilm->setEnabled(false);
    Simulation2DEnCours = false;
    c_.cmdSimulation->setIcon(c_.ImageSimuler);
    c_.pctMasquage->hide();
    c_.chkZoomDecoupe->setEnabled(true);
}

void VueDecoupe2DQt::ArreterSimulation() {
    // The blink timer ends by itself.
    c_.lblAvertissementDecoupe->hide();
    c_.lblAvertissementDecoupe->clear();
    c_.TimerFilm->setEnabled(false);
    Simulation2DEnCours = false;
    c_.cmdSimulation->setIcon(c_.ImageSimuler);
    DessinerTable();
    DessinerBlocDecoupe();
    TraceSimulation2D = false;
    TraceDecoupe();
    DeverrouillerControlesSimulation();
    c_.pctMasquage->hide();
    c_.chkZoomDecoupe->setEnabled(true);
}

void VueDecoupe2DQt::TimerClignotement_Timer() {
    // Each tick flips the warning label's visibility.
    c_.lblAvertissementDecoupe->setVisible(c_.lblAvertissementDecoupe->isHidden());
    CompteurClignotement = CompteurClignotement + 1;
    if (CompteurClignotement == 6) c_.TimerClignotement->setEnabled(false);
}

void VueDecoupe2DQt::VerrouillerControlesSimulation() {
    etatsVerrouilles_.clear();
    // Each control's own enabled state is recorded, whatever its container, before it is disabled.
    // The tabs are recorded separately.
    for (QWidget* w : c_.ControlesVerrouilles) {
        etatsVerrouilles_.push_back(Actif(w));
        w->setEnabled(false);
    }
    etatOnglets_ = Actif(c_.SSTab1);
    c_.SSTab1->setEnabled(false);
}

void VueDecoupe2DQt::DeverrouillerControlesSimulation() {
    // Each control gets back the state it had: a command the machine or the
    // material does not allow stays disabled.
    c_.SSTab1->setEnabled(etatOnglets_);
    // States are restored in the recorded order, bounded by both list sizes.
    for (std::size_t i = 0; i < c_.ControlesVerrouilles.size() && i < etatsVerrouilles_.size(); ++i)
        c_.ControlesVerrouilles[i]->setEnabled(etatsVerrouilles_[i]);
}

}  // namespace korvane
