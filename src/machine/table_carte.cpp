/*
 * Holds the current-table follower in a function-local std::function and hands it MachineCourante
 * on each change; separately maps a table's travels onto a software board's four carriage axes.
 */
#include "machine/table_carte.h"

#include <array>
#include <utility>

#include "machine/etat.h"
#include "platform/board/carte_logicielle.h"

namespace korvane {

namespace {
SuiviTableCourante& Suivi() {
    static SuiviTableCourante s;
    return s;
}
}  // namespace

SuiviTableCourante InstallerSuiviTableCourante(SuiviTableCourante f) { return std::exchange(Suivi(), std::move(f)); }

void TableCouranteChangee() {
    if (Suivi()) Suivi()(MachineCourante);
}

void AccorderCarteATable(CarteLogicielle& carte, const TypeMachine& t) {
    const double x = t.CourseX, y = t.CourseY;
    // X1 and X2 take CourseX, Y1 and Y2 take CourseY: for the 4-axis table 980, 510, 980, 510.
    carte.ChangerMachine(std::array<double, 4>{x, y, x, y}, t.OrigineEnHaut);
}

}  // namespace korvane
