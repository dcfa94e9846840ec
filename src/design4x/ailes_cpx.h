#pragma once
// Two wings in one block (a second wing below the first, so one cut makes
// both) and the closing of a profile, as functions of the design. The
// window's procedures (commandes_presse_papier_cpx.h) add the snapshots, the dihedral's
// confirmation and the refresh.

#include <cstdint>

#include "core/types.h"

namespace korvane {

// Lead-in offset of the reversed copy, towards smaller X (mm).
inline constexpr double DecalageEntreeAile = 4.0;

// The reversed copy: the second wing is the first turned end for end (its
// root a copy of the tip, its tip a copy of the root), lowered by the Y extent
// of both profiles plus e, each side running around both wings with lead-ins
// and exits; only the copies are selected afterwards. The extents are the
// design's as last measured (CalculerDimensionsProfilsCPX).
void DupliquerAileInversee(TypeConception4X& c, float e);

// The mirrored copy: each side followed by its images, in reverse order,
// about Y = Ymin(root) - e / 2 (the root's lowest point as last measured);
// the images are selected, the rest keeps its marks.
void DupliquerAileMiroir(TypeConception4X& c, float e);

// The ends of side cote are exactly equal (a side without points counts as closed).
bool ProfilFerme(const TypeConception4X& c, int cote);
// Appends a copy of the first point to side cote (0 root, 1 tip); false when
// its ends are already exactly equal (nothing changes).
bool FermerProfil(TypeConception4X& c, int cote);

}  // namespace korvane
