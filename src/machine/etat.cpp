/*
 * Owns the current machine table and the list of table names. The list is rebuilt from the main
 * INI's section headers after the two built-in names. Both can be reset, together with the
 * held-board state.
 */
#include "machine/etat.h"

#include <string_view>

#include "core/gestion_ini.h"
#include "machine/carte_tenue.h"
#include "machine/noms.h"
#include "platform/text/texte.h"

namespace korvane {

TypeMachine MachineCourante;
Tableau<std::string, 0> NomsMachines;

void ReinitialiserEtatMachine() {
    MachineCourante = TypeMachine{};
    NomsMachines.Erase();
    ReinitialiserCarteTenue();
}

void RemplirNomsMachines() {
    constexpr std::string_view kEnTete = "[Machine_";
    // Erasing first keeps a second call from appending the names again.
    NomsMachines.Erase();
    NomsMachines.push_back("(Defaut)");
    NomsMachines.push_back("RB4X-m1");
    int16_t numero = 0;
    std::string description;
    for (const std::string& ligne : DecouperLignes(LireFichierTexte(CheminINI, numero, description))) {
        std::string nom;
        if (NomDepuisEnTete(ligne, kEnTete, nom)) NomsMachines.push_back(nom);
    }
}

}  // namespace korvane
