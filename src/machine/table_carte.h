#pragma once
// The software board behind the program follows the current table: the travel
// of its carriages and the side of its Y origin switches are those the table
// gives, from the start-up on and at every change of the current table, so
// that the origin searches of every table a user can choose find their switches.

#include <functional>

#include "machine/type_machine.h"

namespace korvane {

class CarteLogicielle;

// Told of the current table each time one is loaded or saved as the current
// one (the program gives it to its board; none by default).
using SuiviTableCourante = std::function<void(const TypeMachine&)>;
// Installs f and returns the previous follower.
SuiviTableCourante InstallerSuiviTableCourante(SuiviTableCourante f);
// Gives MachineCourante to the follower, if there is one.
void TableCouranteChangee();

// The travels (X for X1 and X2, Y for Y1 and Y2) and the side of the origin
// switches of table t, given to a software board.
void AccorderCarteATable(CarteLogicielle& carte, const TypeMachine& t);

}  // namespace korvane
