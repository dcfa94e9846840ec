#pragma once
// The material list of the 2D window (comboMatieres of frmKorvane2D).

#include <string>
#include <vector>

#include "materials/type_matiere.h"

namespace korvane {

// "Name - heat%" or, in the expert layout, "Name - heat% - speedmm/s -
// kerfmm", numbers as 32-bit floats in the user's form.
std::string TexteEntreeMatiere2D(const TypeMatiere& m, bool expert);

// The entries of MatieresMachine, in index order.
std::vector<std::string> EntreesMatieres2D(bool expert);

}  // namespace korvane
