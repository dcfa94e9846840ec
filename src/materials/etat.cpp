/*
 * Defines the shared material bases and values in use; ReinitialiserEtatMatieres empties both
 * bases, gives MatiereUtilisee a default TypeMatiere and zeroes the four values.
 */
#include "materials/etat.h"

namespace korvane {

Tableau<TypeMatiere, 0> MatieresMachine;
Tableau<TypeMatiere, 0> MatieresAutresMachines;
TypeMatiere MatiereUtilisee;
float ChauffeUtilisee = 0;
float VitesseUtilisee = 0;
float SaigneeUtilisee = 0;
float SaigneeVsur2Utilisee = 0;

void ReinitialiserEtatMatieres() {
    MatieresMachine.Erase();
    MatieresAutresMachines.Erase();
    MatiereUtilisee = TypeMatiere{};
    ChauffeUtilisee = VitesseUtilisee = SaigneeUtilisee = SaigneeVsur2Utilisee = 0;
}

}  // namespace korvane
