#pragma once
// What the tests of a 4-axis cut in the real cutting window share: the
// software board on its virtual clock, spied, a tenth of a second per
// exchange (every poll of the run repaints the view, so a cut is followed in a
// few hundred polls rather than thousands; each batch, breakpoint and STOP is
// still seen on the way); a DoEvents that runs the window's events, then what
// the user does while the run goes on or waits; the carriages' positions; and
// the steps the prepared batches add up to.

#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "cut4x/etat.h"
#include "environnement_d4x.h"
#include "machine/deplacement.h"
#include "materials/etat.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ui/evenements.h"
#include "support/carte_espionne_qt.h"

namespace korvane::test {

// What the steps of the prepared batches add up to, per axis.
inline std::array<int64_t, 4> PasPrevus() {
    std::array<int64_t, 4> s{};
    for (int32_t b = 1; b <= NombreLotsSalves; ++b) {
        const TypeLotSalves& l = LotsSalves[b];
        for (int32_t j = 1; j < l.NombrePoints; ++j) {
            s[0] += l.PasChariot1[j].PasX;
            s[1] += l.PasChariot1[j].PasY;
            s[2] += l.PasChariot2[j].PasX;
            s[3] += l.PasChariot2[j].PasY;
        }
    }
    return s;
}

class BancRunD4X {
protected:
    EnvironnementD4X* e = nullptr;
    std::unique_ptr<CarteDeTest> carte;
    std::unique_ptr<CarteEspionneQt> espion;
    std::function<void()> pendant;  // what the user does while the run goes on or waits

    std::array<int32_t, 4> Positions() {
        carte->carte.Synchroniser();
        using C = CarteLogicielle;
        return {carte->carte.Position(C::X1), carte->carte.Position(C::Y1), carte->carte.Position(C::X2),
                carte->carte.Position(C::Y2)};
    }

    // For init(): a fresh board, the windows prepared, one material.
    void InstallerBanc() {
        carte = std::make_unique<CarteDeTest>();
        carte->horloge.DefinirPasParEchange(100'000'000);
        espion = std::make_unique<CarteEspionneQt>(carte->carte);
        e->Preparer();
        MatieresMachine.ReDim(1);
        MatieresMachine[1] = {"Polystyrène", 45, 3, 0.25f, 0.4f, "(Defaut)"};
        InstallerDoEvents([this] {
            QCoreApplication::processEvents();
            if (pendant) pendant();
        });
    }

    // For cleanup(): the windows closed, the board gone, the run's requests cleared.
    void RetirerBanc() {
        pendant = {};
        e->d->surBoite = {};
        InstallerDoEvents({});
        e->Fermer();
        espion.reset();
        carte.reset();
        DemandeStop = DecoupeArretee = ChauffeModifiee = false;
    }
};

}  // namespace korvane::test
