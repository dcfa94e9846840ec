#pragma once
// The cut view of the 2D window (its tab "Découpe", drawn on pctDecoupe). The
// window calls it at three moments of its life (activation, tab change,
// layout), and the cut commands draw through it. Each window makes its own
// from its controls; a test may install another maker.

#include <functional>
#include <memory>

namespace korvane {

class frmKorvane2D;
class SurfaceDecoupe2D;

class VueDecoupe2D {
public:
    virtual ~VueDecoupe2D() = default;
    // Activation of the window: the drawing elements of the machine frame for
    // the current machine.
    virtual void ConstruireDessinTable() = 0;
    // The cut tab is shown: scale, machine frame and block, then the project's
    // cut path with its entry and exit (makes pctDecoupe visible).
    virtual void PreparerVueDecoupe2D() = 0;
    // The window was laid out while the cut tab is shown (pctDecoupe has its new
    // size): scale, machine frame, block and cut paths drawn again.
    virtual void RedessinerVueDecoupe() = 0;
    // The cut paths drawn again over the frame and the block.
    virtual void TraceDecoupe() = 0;
    // What the cut run draws the wire on.
    virtual SurfaceDecoupe2D& Surface() = 0;
    // optEntrerBloc or optSortirBloc selected: the entry and exit paths again.
    virtual void ChangerEntreeSortie() = 0;
    // The film of the wire, which a cut on the machine stops first.
    virtual bool SimulationEnCours() const = 0;
    virtual void ArreterSimulation() = 0;
};

using CreateurVueDecoupe2D = std::function<std::unique_ptr<VueDecoupe2D>(frmKorvane2D&)>;

// Installs (an empty function removes) another maker of the cut view.
void InstallerVueDecoupe2D(CreateurVueDecoupe2D creer);

// The cut view of a window: the installed maker's, else the window's own.
std::unique_ptr<VueDecoupe2D> CreerVueDecoupe2D(frmKorvane2D& fenetre);

}  // namespace korvane
