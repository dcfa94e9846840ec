// Building the material base of the current machine from the main INI.
#include "commun.h"
#include "machine/etat.h"
#include "machine/tables_predefinies.h"
#include "materials/charger_matieres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    using namespace korvane;
    fuzz::Reinitialiser();
    fuzz::Ecrire(donnees, taille, "Korvane.ini");
    MachineCourante.Nom = "(Defaut)";
    AppliquerTablePredefinie(MachineCourante, "(Defaut)");
    MachineCourante.Nom = "Ma machine";
    (void)ChargerMatieres();
    return 0;
}
