#pragma once
// The windows the mode chooser opens sit above this folder (the 2D window, the
// 4-axis container's children, the change log needs the container's texts):
// each installs its opener here at program start (main wires them), and the
// chooser calls them. A mode whose window is not installed has its button
// disabled. The windows go back to the chooser through the opener the chooser
// installs.

#include <functional>

namespace korvane {

enum class FenetreMode {
    Fenetre2D,           // frmKorvane2D
    Conteneur4X,         // ConteneurKRVN, on its design tab
    ListeModifications,  // frmListeModifications
    ChoixDuMode,         // frmSplashScreen shown again as the mode chooser
};

using Ouvreur = std::function<void()>;

// Installs (or, with an empty function, removes) the opener of a window.
void InstallerOuvreur(FenetreMode f, Ouvreur ouvrir);
bool OuvreurInstalle(FenetreMode f);
// Runs the installed opener; false when none is installed.
bool Ouvrir(FenetreMode f);
// Removes every opener (tests).
void ReinitialiserOuvreurs();

}  // namespace korvane
