#pragma once
// The derived dimensions of a 4-axis design, and the boxes of its projected
// view and of its marked points.

#include <cstdint>

#include "core/types.h"

namespace korvane {

// Recomputes every derived field of conception from its points, counts, span
// and block values: extents with the indices of the extreme points, chords,
// thicknesses, chord-point extremes, alignment means, sweep, dihedral, block
// faces and marks. A side without points keeps its fields. A count larger
// than its array throws std::out_of_range; a value beyond the 32-bit range
// throws DepassementCapacite (the fields written until then keep their values).
void CalculerDimensionsProfilsCPX(TypeConception4X& conception);

// Box of the projected root and tip points, and of the two together.
struct EncombrementVueCPX {
    float XminE = 0, XmaxE = 0, YminE = 0, YmaxE = 0;
    float XminS = 0, XmaxS = 0, YminS = 0, YmaxS = 0;
    float Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
};

// perspectiveE(1..nombreE) and perspectiveS(1..nombreS) are the projected
// points; each side starts from its element 1, also with no points. The block
// outlines count when avecBloc is true.
EncombrementVueCPX EncombrementPerspective(const Tableau<TypePoint3D, 1>& perspectiveE,
                                           int32_t nombreE,
                                           const Tableau<TypePoint3D, 1>& perspectiveS,
                                           int32_t nombreS,
                                           const TableauFixe<TypePoint3D, 5>& blocE,
                                           const TableauFixe<TypePoint3D, 5>& blocS,
                                           bool avecBloc);

// The same on PerspectiveE, PerspectiveS, BlocPerspectiveE, BlocPerspectiveS
// and the counts of ConceptionCourante; the block counts only when avecBloc
// is exactly -1.
void CalculerEncombrementPerspectiveCPX(float& xminE, float& xmaxE, float& yminE, float& ymaxE,
                                        float& xminS, float& xmaxS, float& yminS, float& ymaxS,
                                        float& xmin, float& xmax, float& ymin, float& ymax,
                                        const int16_t& avecBloc);

// Box of the points of ConceptionCourante whose Drapeaux hold every bit of
// masque, per side. A side's four values are written only when a marked
// point was found on it; the counts go to NbPointsSelectionnesE / S.
void CalculerEncombrementPointsMarquesCPX(int16_t masque, float& xminE, float& xmaxE,
                                          float& yminE, float& ymaxE, float& xminS, float& xmaxS,
                                          float& yminS, float& ymaxS, bool& trouveE,
                                          bool& trouveS);

}  // namespace korvane
