#pragma once
// The cut view of the 2D window on the window's controls: the machine frame,
// the block and the cut paths drawn on pctDecoupe in its user scale, the
// "Zoom Bloc" box, the entry and exit choices, and the film of the wire
// (cmdSimulation, TimerFilm, TimerClignotement) with the controls it locks.
// The window gives the controls; the view connects its own.

#include <QIcon>
#include <QMetaObject>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/tableau.h"
#include "core/types.h"
#include "cut2d/options.h"
#include "cut2d/ui/surface_zone_dessin.h"

class QAbstractButton;
class QLabel;
class QTabWidget;
class QWidget;

namespace korvane {

class Minuterie;
class ZoneDessin;

struct ControlesVueDecoupe2D {
    ZoneDessin* pctDecoupe = nullptr;
    QAbstractButton* chkZoomDecoupe = nullptr;
    QAbstractButton* cmdSimulation = nullptr;
    QWidget* pctMasquage = nullptr;
    QLabel* lblAvertissementDecoupe = nullptr;
    // The cut panel: while it is shown the view draws the path that is cut.
    QWidget* pctValidationDecoupe = nullptr;
    QTabWidget* SSTab1 = nullptr;
    Minuterie* TimerFilm = nullptr;
    Minuterie* TimerClignotement = nullptr;
    // What the film disables, in this order; SSTab1 goes last and comes back first.
    std::vector<QWidget*> ControlesVerrouilles;
    QIcon ImageSimuler;
    QIcon ImageStopSimulation;
    // The option arrays of the cut tab and the mode in use.
    std::function<OptionsDecoupe2D()> Options;
};

class VueDecoupe2DQt {
public:
    explicit VueDecoupe2DQt(ControlesVueDecoupe2D controles);
    ~VueDecoupe2DQt();
    VueDecoupe2DQt(const VueDecoupe2DQt&) = delete;
    VueDecoupe2DQt& operator=(const VueDecoupe2DQt&) = delete;

    // The machine frame of the current machine (at each activation).
    void ConstruireDessinTable();
    // The scale fitting the frame, or the block when "Zoom Bloc" is ticked.
    void DefinirEchelleDecoupe();
    // Clears the view and draws the frame into the persistent image.
    void DessinerTable();
    // The block, the wire's rest mark and, for an empty project, the useful zone.
    void DessinerBlocDecoupe();
    // The whole view again: scale, frame, block, then the project prepared
    // for the cut (assembled, clipped, with its entry and exit) and its paths.
    void PreparerVueDecoupe2D();
    // The window was laid out again: scale, frame, block and paths redrawn
    // from the paths as they are.
    void RedessinerVueDecoupe();
    // The cut paths over the frame and the block, and over them what the cut
    // under way has cut.
    void TraceDecoupe();
    // What the cut run draws the wire on.
    SurfaceDecoupe2D& Surface() { return surface_; }

    void chkZoomDecoupe_Click();
    // optEntrerBloc / optSortirBloc selected: the entry and exit paths again.
    void optEntrerSortirBloc_Click();
    void cmdSimulation_Click();
    void TimerFilm_Timer();
    void TimerClignotement_Timer();

    // The film runs; its positions and the blinking of the warning label.
    bool Simulation2DEnCours = false;
    bool TraceSimulation2D = false;
    Tableau<TypePoint3D, 1> TrajetSimulation2D;
    int32_t IndexSimulation2D = 0;
    float CompteurClignotement = 0;

private:
    void DemarrerSimulation();
    void ArreterSimulation();
    void TerminerSimulation();
    void VerrouillerControlesSimulation();
    void DeverrouillerControlesSimulation();
    // Millimetres per pixel of the view.
    double U() const;

    ControlesVueDecoupe2D c_;
    SurfaceZoneDessin surface_;
    // The state of the locked controls before the film, given back after it.
    std::vector<bool> etatsVerrouilles_;
    bool etatOnglets_ = true;
    std::vector<QMetaObject::Connection> liens_;
};

}  // namespace korvane
