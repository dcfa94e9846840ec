/*
 * Defines the four shared state objects of the cutting view, and a reset that returns each to its
 * default-constructed value.
 */
#include "cutwindow4x/etat.h"

namespace korvane {

TypeDessinD4X DessinD4X;
EtatVueD4X VueD4X;
PerspectivesD4X ProjectionD4X;
EcransD4X ImageD4X;

void ReinitialiserEtatVueD4X() {
    DessinD4X = {};
    VueD4X = {};
    ProjectionD4X = {};
    ImageD4X = {};
}

}  // namespace korvane
