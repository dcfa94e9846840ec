#pragma once
// The built-in machine tables and the names no INI section may take.

#include <string>

#include "machine/type_machine.h"

namespace korvane {

// "(Defaut)", "RB2d v12", "RB2d v10" and "RB4X-m1", compared exactly.
bool EstTablePredefinie(const std::string& nom);

// Assigns every value of the built-in table nom (derived fields included) to m;
// Nom and NumeroTable are left alone. False, and m untouched, when nom is no
// built-in table.
bool AppliquerTablePredefinie(TypeMachine& m, const std::string& nom);

// The eight spellings that are never written as a section and that the
// windows refuse as a table name (exact comparison).
bool EstNomReserve(const std::string& nom);

}  // namespace korvane
