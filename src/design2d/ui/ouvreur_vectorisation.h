#pragma once
// The vectorisation window, opened modally by the 2D window's image import,
// sits above the 2D window (it fills the source list when it closes): it
// installs its opener here. Until one is installed the import button is hidden.

#include <functional>

#include "design2d/projet2d.h"

namespace korvane {

// Opens the vectorisation window at the given place (screen twips) and returns
// once it is closed.
using OuvreurVectorisation = std::function<void(const RectangleTwips& place)>;

// Installs (an empty function removes) the opener; 2D windows loaded
// afterwards show the import button.
void InstallerOuvreurVectorisation(OuvreurVectorisation ouvrir);
const OuvreurVectorisation& OuvreurVectorisationInstalle();

}  // namespace korvane
