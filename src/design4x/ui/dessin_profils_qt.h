#pragma once
// The design view's display list drawn on a surface: each trace with its width
// and style, then the surface's pen back to one pixel, solid.

#include "design4x/dessin_profils.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

void RejouerDessinProfilsCPX(ZoneDessin& z, const DessinCPX& d);

}  // namespace korvane
