#pragma once
// Writing a machine table as its INI section "Machine_<Nom>".

#include <cstdint>

#include "machine/type_machine.h"

namespace korvane {

// Writes the 83 keys of the table, in their order and forms, with "." as the
// decimal separator. 1 when written, or when the name is reserved (nothing is
// written then); -100 when the name cannot be a section name (empty, a
// character that breaks the INI, a blank at the end) or a write failed
// (the keys written before stay). Shows no message.
int16_t EcrireTableDansINI(const TypeMachine& table);

}  // namespace korvane
