#pragma once
// The library viewer of the 4-axis design window: what it shows and how the
// drawing is fitted into it.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// Key of the node last clicked in the design window's library tree: the full
// path of the file shown (or of the folder clicked); "" until a first click.
extern std::string CheminApercuCPX;
// Lower-case extension (no dot) of that path.
extern std::string ExtensionApercuCPX;
// The viewer holds a preview that can be drawn again.
extern bool ApercuCPXValide;
// Which part of a project file the viewer shows: "2D" or "4X".
extern std::string TypeProjetApercu;
// Margin in twips kept on each side of the fitted drawing.
extern int16_t MargeApercuCPX;
// The last fit: centre of the drawing's extents (mm) and twips per mm.
extern float CentreXApercuCPX;
extern float CentreYApercuCPX;
extern float EchelleApercuCPX;

// The viewer as before its first click (tests).
void ReinitialiserApercuCPX();

// The fit of `sequences` into a viewer of largeur x hauteur twips: sets each
// sequence's NombrePoints to its array's upper bound, computes the centre and
// the scale, and returns the work list in viewer coordinates (twips, y down,
// the drawing's up pointing up). False when there is nothing to fit.
struct ApercuAjuste {
    float centreX = 0, centreY = 0, echelle = 1;
    Tableau<TypeSequence, 1> sequences;
};
bool AjusterApercu(Tableau<TypeSequence, 1>& sequences, int32_t largeur, int32_t hauteur, int16_t marge,
                   ApercuAjuste& resultat);

// True for the files whose sequences 3 and 4 are block outlines.
bool EstApercu4Axes(const std::string& extension, const std::string& typeProjet);

}  // namespace korvane
