#pragma once
// The material base and the values every cut reads.

#include "core/tableau.h"
#include "materials/type_matiere.h"

namespace korvane {

// Element 0: "Par defaut", built from the current machine table; then the INI
// materials of the current machine in file order. A list position equals an index.
extern Tableau<TypeMatiere, 0> MatieresMachine;
// Element 0 empty and unused; then the INI materials of every other machine.
extern Tableau<TypeMatiere, 0> MatieresAutresMachines;
// A copy of the MatieresMachine entry chosen last.
extern TypeMatiere MatiereUtilisee;

// The values in use: they start as MatiereUtilisee's and then follow the sliders.
extern float ChauffeUtilisee;       // percent
extern float VitesseUtilisee;       // mm/s
extern float SaigneeUtilisee;       // mm, kerf at V
extern float SaigneeVsur2Utilisee;  // mm, kerf at V/2

// No material loaded and nothing in use (tests).
void ReinitialiserEtatMatieres();

}  // namespace korvane
