/*
 * Builds the cut view of a 2D window: an installed maker is tried first, and when none is
 * installed or it returns null, a window-bound view wraps VueDecoupe2DQt, fed from the window's
 * own controls. The wrapper forwards each call to that view, and before preparing or redrawing it
 * moves the film's button back over its frame. The maker sits in a function-local static shared by
 * the install and create functions.
 */
#include "design2d/ui/vue_decoupe_2d.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "cut2d/ui/vue_decoupe_qt.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

// Built on first use, so InstallerVueDecoupe2D and CreerVueDecoupe2D reach the same object
// whichever runs first.
CreateurVueDecoupe2D& Createur() {
    static CreateurVueDecoupe2D c;
    return c;
}

// The locked list holds hscChauffeDecoupe and comboMatieres, then for each i in 0..2 the three
// array members, then cmdRetourOrigine and cmdDecouper: 2 + 9 + 2 = 13 controls.
ControlesVueDecoupe2D Controles(frmKorvane2D& f) {
    ControlesVueDecoupe2D c;
    c.pctDecoupe = f.pctDecoupe;
    c.chkZoomDecoupe = f.chkZoomDecoupe;
    c.cmdSimulation = f.cmdSimulation;
    c.pctMasquage = f.pctMasquage;
    c.lblAvertissementDecoupe = f.lblAvertissementDecoupe;
    c.pctValidationDecoupe = f.pctValidationDecoupe;
    c.SSTab1 = f.SSTab1;
    c.TimerFilm = f.TimerFilm;
    c.TimerClignotement = f.TimerClignotement;
    c.ControlesVerrouilles = {f.hscChauffeDecoupe, f.comboMatieres};
    for (int i = 0; i < 3; ++i)
        c.ControlesVerrouilles.insert(c.ControlesVerrouilles.end(),
                                      {f.cmdGestionMatiere[i], f.optEntrerBloc[i], f.optSortirBloc[i]});
    c.ControlesVerrouilles.insert(c.ControlesVerrouilles.end(), {f.cmdRetourOrigine, f.cmdDecouper});
    c.ImageSimuler = QIcon(frmImages::Image(frmImages::Instance().imgSimuler));
    c.ImageStopSimulation = QIcon(frmImages::Image(frmImages::Instance().imgStopSimulation));
    // The window is captured by reference, so the options are read at each call and the window
    // must outlive the view.
    c.Options = [&f] { return f.OptionsDecoupe(); };
    return c;
}

// The window's cut view. The film's button stands on the window itself, over
// its frame of the cut tab: the masking panel and the locked tabs of the
// film leave it within reach, and the cut panels cover it.
class VueDecoupeFenetre : public VueDecoupe2D {
public:
    // Reparenting makes the button a child of the window, so PlacerSimulation's position is in
    // window coordinates.
    explicit VueDecoupeFenetre(frmKorvane2D& f) : f_(f), vue_(Controles(f)) { f.cmdSimulation->setParent(&f); }

    void ConstruireDessinTable() override { vue_.ConstruireDessinTable(); }
    void PreparerVueDecoupe2D() override {
        PlacerSimulation();
        vue_.PreparerVueDecoupe2D();
    }
    void RedessinerVueDecoupe() override {
        PlacerSimulation();
        vue_.RedessinerVueDecoupe();
    }
    void TraceDecoupe() override { vue_.TraceDecoupe(); }
    SurfaceDecoupe2D& Surface() override { return vue_.Surface(); }
    void ChangerEntreeSortie() override { vue_.optEntrerSortirBloc_Click(); }
    bool SimulationEnCours() const override { return vue_.Simulation2DEnCours; }
    void ArreterSimulation() override {
        // The click handler runs only while a film is on, so a stopped film is never started here.
        if (vue_.Simulation2DEnCours) vue_.cmdSimulation_Click();
    }

private:
    void PlacerSimulation() {
        QPushButton* b = f_.cmdSimulation;
        const QGroupBox* cadre = f_.frameSimulation;
        // Centred across the frame, 18 px below its top, then mapped to window coordinates: a
        // frame 200 wide and a button 80 wide give x 60 in the frame.
        b->move(cadre->mapTo(&f_, QPoint((cadre->width() - b->width()) / 2, 18)));
        // Lowered just under pctValidationDecoupe in the stacking order, so that panel covers the
        // button.
        b->stackUnder(f_.pctValidationDecoupe);
    }

    frmKorvane2D& f_;
    VueDecoupe2DQt vue_;
};

}  // namespace

// An empty function leaves Createur() false, so CreerVueDecoupe2D falls back to the window's own
// view.
void InstallerVueDecoupe2D(CreateurVueDecoupe2D creer) { Createur() = std::move(creer); }

std::unique_ptr<VueDecoupe2D> CreerVueDecoupe2D(frmKorvane2D& fenetre) {
    if (Createur()) {
        // A maker that returns null also falls back.
        if (auto v = Createur()(fenetre)) return v;
    }
    return std::make_unique<VueDecoupeFenetre>(fenetre);
}

}  // namespace korvane
