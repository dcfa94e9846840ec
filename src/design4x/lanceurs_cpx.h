#pragma once
// What the design window starts: the vectorisation window and the foam block
// window placed over the 4-axis container, and the plug-ins. The windows come
// with their own subsystems and install their openers here; until one is
// installed, its button stays hidden.
//
// Places and sizes are in twips; a window's rectangle is its frame on the
// screen (left, top, width, height), as the container's is.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "design4x/disposition_cpx.h"

namespace korvane {

// --- placements ---------------------------------------------------------------

// The vectorisation window over the container: 150 in from its left, 1120
// down from its top, 290 narrower and 1240 lower than it.
RectTwips PlacementVectorisationCPX(const RectTwips& conteneur);
// The block window over the container: 110 in, 840 down, 260 narrower, 900 lower.
RectTwips PlacementBlocCPX(const RectTwips& conteneur);

// The panels of the block window that its launcher lays out, with the inner
// size of the window (SW x SH); pcbVueBloc's left is inside the drawing.
struct PanneauxBlocCPX {
    int32_t largeurInterieure = 0, hauteurInterieure = 0;
    RectTwips frameSaisieBlocEmplanture, frameSaisieBlocSaumon, frameBlocAuto, pctRepresentationBloc, pcbVueBloc,
        imgCroixFermeClair, frameMemoBloc;
    bool operator==(const PanneauxBlocCPX&) const = default;
};

// Steps a to l on the panels as they stand: the root, tip and presets panels
// in a row along the bottom edge, right-aligned, root panel rightmost; the
// drawing fills the rest, the memo panel to its right and bottom-aligned with
// it; the close cross in the top right corner. Sizes and the other places are
// kept.
PanneauxBlocCPX DisposerPanneauxBloc(PanneauxBlocCPX p);

// --- openers ------------------------------------------------------------------

// The vectorisation window as the design window opens it.
class OuvreurVectorisationCPX {
public:
    virtual ~OuvreurVectorisationCPX() = default;
    // Gives the window its frame rectangle (screen twips).
    virtual void Placer(const RectTwips& fenetre) = 0;
    // The window's "contours saved" flag (false: it asks before closing).
    virtual void DefinirVectorisationSauvee(bool sauvee) = 0;
    // Shows the window modally; returns once it is closed.
    virtual void AfficherModal() = 0;
};

// The foam block window as the design window opens it.
class OuvreurFenetreBlocCPX {
public:
    virtual ~OuvreurFenetreBlocCPX() = default;
    // Gives the window its frame rectangle (screen twips).
    virtual void Placer(const RectTwips& fenetre) = 0;
    // The inner size and the panels as they stand once the window is placed.
    virtual PanneauxBlocCPX Panneaux() const = 0;
    // Applies the laid-out panels to the controls.
    virtual void DisposerPanneaux(const PanneauxBlocCPX& panneaux) = 0;
    // Shows the window modally; returns once it is closed (the window enables
    // the container's tabs again and refreshes the design window itself).
    virtual void AfficherModal() = 0;
};

// Installing (not owned; nullptr removes) returns the previous opener. The
// design window shows the opener's button while one is installed.
OuvreurVectorisationCPX* InstallerOuvreurVectorisationCPX(OuvreurVectorisationCPX* o);
OuvreurVectorisationCPX* OuvreurVectorisationCPXInstalle();
OuvreurFenetreBlocCPX* InstallerOuvreurFenetreBlocCPX(OuvreurFenetreBlocCPX* o);
OuvreurFenetreBlocCPX* OuvreurFenetreBlocCPXInstalle();

// cmdVectorisation: places the window over the container, clears its saved
// flag, shows it. Nothing without an opener.
void LancerVectorisationCPX(const RectTwips& conteneur);
// cmdDefinirBloc, in this order: the design's dimensions, tab 0 captioned with
// message 61 and the tabs disabled, the window placed over the container, its
// panels laid out, the window shown. Nothing without an opener, nor for a
// design without root or tip points.
void LancerFenetreBlocCPX(const RectTwips& conteneur);

// --- plug-ins -----------------------------------------------------------------

// The plug-ins offered: the names of the regular executable files directly
// inside the folder, none hidden, in name order. Links are refused (checked
// without following them), and so are folders and plain files.
std::vector<std::string> ListerPlugins(const std::string& dossier);
// Starts a program by its absolute path, detached, with no argument and no
// shell (the window gives the desktop's LancerProgramme). True when started.
using LanceurProgramme = std::function<bool(const std::string& chemin)>;
// Starts the plug-in of that name from the folder through lancer. An empty
// name, a name that is not a bare file name ("/", "..", hidden), and a file
// that is not offered (gone, plain, a link, a folder) are refused; any failure
// shows message 57. True when started.
bool LancerPlugin(const std::string& dossier, const std::string& nom, const LanceurProgramme& lancer);

}  // namespace korvane
