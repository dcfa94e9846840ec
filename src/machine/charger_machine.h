#pragma once
// Loading the current machine table from a built-in table or its INI section,
// and comparing a table with the copy held in a board memory.

#include <array>
#include <cstdint>
#include <string>

#include "machine/type_machine.h"

namespace korvane {

// Loads the table nom into MachineCourante. The caller has stored nom in
// MachineCourante.Nom first; Nom and NumeroTable are never written here.
// 1 when loaded; -100 when a value of the INI section does not fit its field
// (the critical message has been shown; the record keeps what was read so far).
// Impossible values met in the INI are replaced, written back and reported.
int16_t ChargerMachine(const std::string& nom);

// The fixed board parameters every table carries.
inline constexpr std::array<uint8_t, 5> ParametresFixesCarteTable{5, 9, 6, 10, 16};

// MicroPasParTour of the five axes: MicroPas x PasParTourMoteur, rounded half
// to even. False, and the remaining axes left alone, when one does not fit 16 bits.
bool CalculerMicroPasParTour(TypeMachine& m);

// PasOrigine of the four carriage axes from MmToOrigine, MicroPasParTour and
// MmParTour (0 for an axis without millimetres per turn).
void CalculerPasOrigine(TypeMachine& m);

// True when every field carried by the board table header is equal in both.
bool ComparerMachine(const TypeMachine& tableINI, const TypeMachine& tableCarte);

}  // namespace korvane
