#pragma once
// State of the cutting view of the 4-axis cutting window: the machine
// scenery, the view state (centre, zoom, half sizes), and the projected and
// picture coordinates of everything the view draws. Tests reset it with
// ReinitialiserEtatVueD4X.

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// A 3D polyline: points 1..NombrePoints.
struct TypePolyligne3D {
    int32_t NombrePoints = 0;
    Tableau<TypePoint3D, 1> Points;
    bool operator==(const TypePolyligne3D&) const = default;
};

// The fixed scenery of the view, in the machine frame (mm): X along the
// carriages' horizontal travel, Y up from the plate's top face, Z across the
// machine from carriage plane 1 (0) to carriage plane 2 (EcartementY1Y2).
struct TypeDessinD4X {
    TypePolyligne3D CadreChariot1;             // travel rectangle in plane 1, closed (5 points)
    TypePolyligne3D CadreChariot2;             // the same in plane 2
    Tableau<TypePoint3D, 1> Plateau;           // 8 corners: top face 1..4, bottom face 5..8
    Tableau<TypePoint3D, 1> ChiffresBords;     // strokes 1-2, 3-4, ...: the digits 1 and 2 beside the plate edges
    bool operator==(const TypeDessinD4X&) const = default;
};
extern TypeDessinD4X DessinD4X;

// Where the view stands. ZoomVue is in twips per projected millimetre;
// (CentreVueX, CentreVueY) is the projected point shown at the middle of the
// picture; the half sizes are in twips.
struct EtatVueD4X {
    float CentreVueX = 0;
    float CentreVueY = 0;
    float ZoomVue = 0;
    float DemiLargeurVue = 0;
    float DemiHauteurVue = 0;
    bool DessinD4XPret = false;  // the picture coordinates were prepared once
    bool operator==(const EtatVueD4X&) const = default;
};
extern EtatVueD4X VueD4X;

// A projected or picture point: only X and Y.
struct PointPlanD4X {
    double X = 0;
    double Y = 0;
    bool operator==(const PointPlanD4X&) const = default;
};
using TableauPlanD4X = Tableau<PointPlanD4X, 1>;

// The projected coordinates (projected millimetres, Y up). An array is
// rebuilt whole when its element is projected; arrays of elements that do
// not exist in the current state keep what they held.
struct PerspectivesD4X {
    TableauPlanD4X PerspectiveCadre1, PerspectiveCadre2, PerspectivePlateau, PerspectiveChiffres;
    TableauPlanD4X PerspectiveBlocE, PerspectiveBlocS, PerspectiveProfilE, PerspectiveProfilS;
    TableauPlanD4X PerspectiveTrajetE, PerspectiveTrajetS;
    TableauPlanD4X PerspectiveChariot2, PerspectiveChariot1;  // carriage paths of planes 2 and 1
    TableauFixe<PointPlanD4X, 2> PerspectiveCoteDepouilleE, PerspectiveCoteDepouilleS;
    bool operator==(const PerspectivesD4X&) const = default;
};
extern PerspectivesD4X ProjectionD4X;

// The picture coordinates (twips, Y down) of the same elements.
// EcranChariot2 and EcranChariot1 are the screen paths of the cut, on which
// the run draws the live wire.
struct EcransD4X {
    TableauPlanD4X EcranCadre1, EcranCadre2, EcranPlateau, EcranChiffres;
    TableauPlanD4X EcranBlocE, EcranBlocS, EcranProfilE, EcranProfilS;
    TableauPlanD4X EcranTrajetE, EcranTrajetS;
    TableauPlanD4X EcranChariot2, EcranChariot1;
    TableauFixe<PointPlanD4X, 2> EcranCoteDepouilleE, EcranCoteDepouilleS;
    bool operator==(const EcransD4X&) const = default;
};
extern EcransD4X ImageD4X;

// Puts the scenery, the view state and both sets of coordinates back to
// their start values.
void ReinitialiserEtatVueD4X();

}  // namespace korvane
