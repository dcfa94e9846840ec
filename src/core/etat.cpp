/*
 * Defines the shared geometry globals with their start values. ReinitialiserEtatGeometrie sets
 * each one back to the same value, so a start value changed here must change there too.
 */
#include "core/etat.h"

namespace korvane {

Tableau<TypePointImport, 0> PointsBruts;
float XMinPointsBruts = 0;
float XMaxPointsBruts = 0;
float YMinPointsBruts = 0;
float YMaxPointsBruts = 0;
AvisDessin AvisPointsBruts;

Tableau<TypeSequence, 1> SequencesImportees;

Tableau<TypeSequence, 1> SequencesSource;
Tableau<TypeSequence, 1> SequencesTransf;
int32_t NbSequencesTransf = 0;

// 9999 marks "no block"; the reset below repeats this value.
float BlocX = 9999;
float BlocY = 9999;
float MargesInterieuresBlocX = 5;
float MargesInterieuresBlocY = 5;

// Default cleaning tolerance of 0.02 mm, also restored by the reset.
float DistNettoyage = 0.020f;

TypeConception4X ConceptionCourante;

int32_t NbPointsSelectionnesE = 0;
int32_t NbPointsSelectionnesS = 0;

Tableau<TypePoint3D, 1> PerspectiveE;
Tableau<TypePoint3D, 1> PerspectiveS;
TableauFixe<TypePoint3D, 5> BlocPerspectiveE;
TableauFixe<TypePoint3D, 5> BlocPerspectiveS;

void ReinitialiserEtatGeometrie() {
    PointsBruts.Erase();
    XMinPointsBruts = XMaxPointsBruts = YMinPointsBruts = YMaxPointsBruts = 0;
    AvisPointsBruts = {};
    SequencesImportees.Erase();
    SequencesSource.Erase();
    SequencesTransf.Erase();
    NbSequencesTransf = 0;
    BlocX = BlocY = 9999;
    MargesInterieuresBlocX = MargesInterieuresBlocY = 5;
    DistNettoyage = 0.020f;
    // Replaces the whole design with a default-constructed one.
    ConceptionCourante = TypeConception4X{};
    NbPointsSelectionnesE = NbPointsSelectionnesS = 0;
    PerspectiveE.Erase();
    PerspectiveS.Erase();
    // The fixed-size face outlines go back to value-initialised points.
    BlocPerspectiveE = {};
    BlocPerspectiveS = {};
}

}  // namespace korvane
