#pragma once
// Helpers shared by the windows of the machine part.

#include <array>

#include "platform/ui/qt/controles.h"

class QAbstractButton;
class QLabel;

namespace korvane {

// The Click of a manual heat test's two buttons (0 ON, 1 OFF), stacked at one
// place, the one in front offering the change. ON checks the machine's heat
// switches and heats at pourcent; refused, OFF is chosen again. OFF switches
// the heat off. The warning shows while the wire heats.
void ChoisirChauffeManuelle(int index, double pourcent, const std::array<QAbstractButton*, 2>& boutons,
                            QLabel* avertissement);

}  // namespace korvane
