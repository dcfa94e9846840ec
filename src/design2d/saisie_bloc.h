#pragma once
// The block's two boxes (txtBloc: 0 height BlocY, 1 width BlocX) and the
// automatic block around the project.

#include <cstdint>
#include <string>

#include "design2d/bloc_projet.h"

namespace korvane {

// The text of a block box: whole millimetres, "." for a separator.
std::string TexteBoiteBloc(float valeur);

// The largest value a box takes: 9999 for the height; for the width 9999 less
// the block's distance from the origin and the wire's clearance (a 32-bit
// float), so that the block with its margins never passes 9999.
float LimiteBoiteBloc(int16_t index, float margeOrigineBloc, float margeFilBloc);

// A value typed into box index: taken into blocY (0) or blocX (1) as a 32-bit
// float when it is a decimal number with 1 < v <= the box's limit; otherwise
// refused without a word and nothing changes. Either way the box then shows
// TexteBoiteBloc of its dimension.
bool AppliquerBoiteBloc(int16_t index, const std::string& texte, float margeOrigineBloc, float margeFilBloc,
                        float& blocX, float& blocY);

// The automatic block: the project's extent plus the inner margin on each
// side, at least 10 mm each way.
void CalculerBlocAutomatique(const Encombrement2D& projet, float margesX, float margesY, float& blocX, float& blocY);

}  // namespace korvane
