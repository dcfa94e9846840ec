#pragma once
// Values the 2D window's controls start from: the ranges of its speed, kerf
// and heat sliders and the items of its material list.

#include <cstdint>
#include <string>
#include <vector>

#include "materials/type_matiere.h"

namespace korvane {

// The interface mode: "Expert" exactly is the expert layout, any other value
// (its case changed, empty) the normal one.
bool EstModeExpert(const std::string& mode);

// Slider limits are 16-bit: larger values stop at 32,767 (and smaller at -32,768).
// Speed sliders (0.1 mm/s): the machine's speed without acceleration x 10,
// halves to even.
int16_t MaxCurseurVitesse2D(float vmaxSansAccXY);
// Kerf slider (0.1 mm): the largest kerf x 10.
int16_t MaxCurseurSaignee2D(int16_t saigneeMaxiSoft);
// Heat sliders (half percents): the maximum heat x 2.
int16_t MaxCurseurChauffe2D(int16_t chauffeMaxiSur100);

// One item of the material list: "name - heat%" or, in the expert layout,
// "name - heat% - speedmm/s - kerfmm", numbers as 32-bit floats in their
// shortest form with the user's decimal separator.
std::string TexteMatiere2D(const TypeMatiere& m, bool expert);

struct ListeMatieres2D {
    std::vector<std::string> Elements;
    int Selection = 0;          // item selected
    bool GestionActive = false; // update and delete offered (not for the default material)
};

// The items for MatieresMachine, and the one to select: the first material
// named exactly as MatiereUtilisee; when none is, item 0, and MatiereUtilisee
// becomes a copy of the default material.
ListeMatieres2D PreparerListeMatieres2D(bool expert);

// The label of a heat slider: its value (half percents) as a percentage with one
// decimal and the user's separator, then " %".
std::string TexteChauffe2D(int valeurCurseur);

}  // namespace korvane
