#include "machine/ui/controles_machine.h"

#include <QAbstractButton>
#include <QLabel>

#include "machine/manuel.h"

namespace korvane {

void ChoisirChauffeManuelle(int index, double pourcent, const std::array<QAbstractButton*, 2>& boutons,
                            QLabel* avertissement) {
    if (index == 0) {
        if (AllumerChauffeManuelle(pourcent) != AllumageChauffe::Allumee) {
            boutons[1]->setChecked(true);  // its Click shows the heat off
            return;
        }
        avertissement->show();
        boutons[1]->raise();
        return;
    }
    CouperChauffeManuelle();
    avertissement->hide();
    boutons[0]->raise();
}

}  // namespace korvane
