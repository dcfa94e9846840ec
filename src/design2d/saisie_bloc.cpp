/*
 * Shows the block's dimensions as box text, takes a value typed into one of the two block boxes
 * only when it passes that box's limit, and sizes an automatic block around the project's extent.
 */
#include "design2d/saisie_bloc.h"

#include "core/nombres.h"

namespace korvane {

std::string TexteBoiteBloc(float valeur) { return VirguleEnPoint(TexteDimensionBloc(valeur)); }

float LimiteBoiteBloc(int16_t index, float margeOrigineBloc, float margeFilBloc) {
    if (index == 0) return 9999;
    return 9999 - margeOrigineBloc - margeFilBloc;
}

bool AppliquerBoiteBloc(int16_t index, const std::string& texte, float margeOrigineBloc, float margeFilBloc,
                        float& blocX, float& blocY) {
    std::string t = texte;
    if (!EstNombreValide(t)) return false;
    const double v = ValeurNombre(NormaliserNombre(t));
    // For the width, with margins 10 and 5 the limit is 9984, so 9984 is taken and 9984.5 refused;
    // 1 itself is always refused.
    if (v <= 1 || v > LimiteBoiteBloc(index, margeOrigineBloc, margeFilBloc)) return false;
    (index == 0 ? blocY : blocX) = static_cast<float>(v);
    return true;
}

void CalculerBlocAutomatique(const Encombrement2D& projet, float margesX, float margesY, float& blocX, float& blocY) {
    blocX = 2 * margesX + (projet.Xmax - projet.Xmin);
    blocY = 2 * margesY + (projet.Ymax - projet.Ymin);
    // A flat project with zero margins still gets a 10 mm block.
    if (blocX < 10) blocX = 10;
    if (blocY < 10) blocY = 10;
}

}  // namespace korvane
