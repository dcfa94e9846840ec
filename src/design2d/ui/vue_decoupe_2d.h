#pragma once
// The cut view of the 2D window (its tab "Découpe", drawn on pctDecoupe). The
// window calls it at three moments; the cut view's code implements it and
// installs its maker. Until one is installed, the tab shows an empty pctDecoupe.

#include <functional>
#include <memory>

namespace korvane {

class frmKorvane2D;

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
};

using CreateurVueDecoupe2D = std::function<std::unique_ptr<VueDecoupe2D>(frmKorvane2D&)>;

// Installs (an empty function removes) the maker of the cut view; each 2D
// window makes its own when it is created.
void InstallerVueDecoupe2D(CreateurVueDecoupe2D creer);

// The cut view of a window when none is installed: shows pctDecoupe, cleared.
std::unique_ptr<VueDecoupe2D> CreerVueDecoupe2D(frmKorvane2D& fenetre);

}  // namespace korvane
