#include "machine/etat.h"

namespace korvane {

TypeMachine MachineCourante;
Tableau<std::string, 0> NomsMachines;

}  // namespace korvane
