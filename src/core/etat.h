#pragma once
// Shared lists of points and sequences that several windows work on, and the
// current 4-axis design. Tests reset what they use with ReinitialiserEtatGeometrie.

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"
#include "platform/toolslib/toolslib.h"

namespace korvane {

// Raw points of the last drawing read through the tools library (indices
// from 0), also the work array of the point reduction, with the extent of all
// raw points. Meaningful only right after the operation that filled it.
extern Tableau<TypePointImport, 0> PointsBruts;
extern float XMinPointsBruts;
extern float XMaxPointsBruts;
extern float YMinPointsBruts;
extern float YMaxPointsBruts;
// What the tools library told of that drawing beyond its points (the unit its
// header declares, parts it left out); empty after a failed read.
extern AvisDessin AvisPointsBruts;

// The drawing imported for the 4-axis design or shown in its library viewer.
extern Tableau<TypeSequence, 1> SequencesImportees;

// The 2D source list and the 2D project (indices 1..NbSequencesTransf).
extern Tableau<TypeSequence, 1> SequencesSource;
extern Tableau<TypeSequence, 1> SequencesTransf;
extern int32_t NbSequencesTransf;

// Width and height of the 2D foam block in mm (9999 = no block).
extern float BlocX;
extern float BlocY;
// Inner margins of the automatic 2D block, mm (settings MargesInterieuresBlocX/Y).
extern float MargesInterieuresBlocX;
extern float MargesInterieuresBlocY;

// Cleaning tolerance of the point reduction, mm (setting DistNettoyage).
extern float DistNettoyage;

// The design in the 4-axis work area.
extern TypeConception4X ConceptionCourante;

// Numbers of root and tip points found by the last marked-points extent.
extern int32_t NbPointsSelectionnesE;
extern int32_t NbPointsSelectionnesS;

// Projected root and tip points (element i = point i) and projected block
// face outlines of the design window's view.
extern Tableau<TypePoint3D, 1> PerspectiveE;
extern Tableau<TypePoint3D, 1> PerspectiveS;
extern TableauFixe<TypePoint3D, 5> BlocPerspectiveE;
extern TableauFixe<TypePoint3D, 5> BlocPerspectiveS;

// Puts every global above back to its start value.
void ReinitialiserEtatGeometrie();

}  // namespace korvane
