/*
 * The 2D window's software settings and their initial values.
 */
#include "design2d/reglages.h"

namespace korvane {

std::string ModeNormalExpert = "Normal";
int16_t SaigneeMaxiSoft = 6;
float MargesInterieuresBlocX = 5;
float MargesInterieuresBlocY = 5;
std::string DossierBibliotheque;

}  // namespace korvane
