#pragma once
// The dimension labels of the 4-axis design window: the texts computed from
// the design, and the refresh that the readers and the editing commands call.

#include <array>
#include <string>

#include "core/types.h"

namespace korvane {

// What the design window shows, control by control ([0] root, [1] tip).
struct TextesDimensionsCPX {
    std::array<std::string, 2> lblNomFichier;
    std::array<std::string, 2> txtCorde;
    std::string txtDiedreMm;
    std::string txtDiedreDeg;
    std::string lblDiedre;  // difference of the chords' highest points
    std::string txtFleche;
    std::string lblFleche;  // trailing-edge offset
    std::string txtEcartementZ;
    std::array<std::string, 2> lblHauteur;

    bool operator==(const TextesDimensionsCPX&) const = default;
};

// The texts of the derived fields as they stand (no recomputation); numbers
// always with "." as the separator.
TextesDimensionsCPX TextesDimensions(const TypeConception4X& conception);

// Implemented by the design window: shows the texts in its controls.
class AffichageDimensionsCPX {
public:
    virtual ~AffichageDimensionsCPX() = default;
    virtual void AfficherDimensionsCPX(const TextesDimensionsCPX& textes) = 0;
};

// Installs a (not owned, may be nullptr) and returns the previous one.
AffichageDimensionsCPX* InstallerAffichageDimensionsCPX(AffichageDimensionsCPX* a);

// Recomputes ConceptionCourante's dimensions and shows them in the design
// window when one is installed.
void ActualiserAffichageCPX();

}  // namespace korvane
