#pragma once
// Shared machine state: the current table and the names of every table.

#include <string>

#include "core/tableau.h"
#include "machine/type_machine.h"

namespace korvane {

// The current machine table, read directly by almost every part of the program.
extern TypeMachine MachineCourante;

// The table names offered to the user: "(Defaut)", "RB4X-m1", then one per
// machine section of the INI, in file order.
extern Tableau<std::string, 0> NomsMachines;

// Fills NomsMachines from the main INI: one name per section header line that
// begins with "[Machine_" in this letter case, in file order.
void RemplirNomsMachines();

// The machine state as at start-up, before any table is loaded (tests).
void ReinitialiserEtatMachine();

}  // namespace korvane
