#pragma once
// The material frame of the cutting window: the positions a chosen material
// gives the four bars, the values in use the bars stand for, and the texts of
// their labels.

#include <cstdint>
#include <string>

#include "materials/charger_matieres.h"
#include "materials/decoupe_matieres_4axes.h"
#include "materials/type_matiere.h"

namespace korvane {

// The four bars of a material: heat in half percents, speed in 0.1 mm/s,
// kerfs in 0.01 mm; liste is the list entry. A value above a bar's maximum
// gives the maximum. The speed goes through its decimal text, so 4.35 mm/s
// gives 44 and not the 43 of the float 4.3499999 x 10.
PositionsMatieres4Axes PositionsMatiereD4X(const TypeMatiere& m, const CurseursMatiere& c, int32_t liste);

// The value in use a bar position stands for.
float VitesseDeCurseurD4X(int32_t position);  // / 10, mm/s
float ChauffeDeCurseurD4X(int32_t position);  // / 2, percent
float SaigneeDeCurseurD4X(int32_t position);  // / 100, mm

// The labels beside the bars, with the user's decimal separator.
std::string TexteVitesseD4X(int32_t position);  // "#####0.0##" & " mm/s"
std::string TexteChauffeD4X(int32_t position);  // "##0.0" & " %"
std::string TexteSaigneeD4X(int32_t position);  // "#####0.0#" & " mm"

}  // namespace korvane
