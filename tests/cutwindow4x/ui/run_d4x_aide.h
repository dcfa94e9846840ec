#pragma once
// What the tests of a 4-axis cut in the real cutting window share: the
// software board on its virtual clock, spied, a tenth of a second per
// exchange (every poll of the run repaints the view, so a cut is followed in a
// few hundred polls rather than thousands; each batch, breakpoint and STOP is
// still seen on the way); a DoEvents that runs the window's events, then what
// the user does while the run goes on or waits; the carriages' positions; and
// the steps the prepared batches add up to.

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cut4x/etat.h"
#include "environnement_d4x.h"
#include "machine/deplacement.h"
#include "machine/ui/frmD4X_MouvementsManuels.h"
#include "materials/etat.h"
#include "materials/ui/frmD4X_matieres.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ui/evenements.h"
#include "support/carte_espionne_qt.h"

namespace korvane::test {

// The project with one breakpoint.
inline const std::string kAilePointArret = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_point_arret.kvx";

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

    // Chooser, 4 axes, cutting tab, "Ouvrir un projet", an X offset and a
    // ballast typed, a material; the boxes and the board's commands so far
    // forgotten.
    frmD4X_Principale& Preparer(const std::string& projet = kAilePointArret) {
        frmD4X_Principale& f = EnvironnementD4X::OuvrirDecoupe();
        e->d->fichiers = {projet};
        QTest::mouseClick(f.cmdOuvrirFichierD4X, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (!ProjetD4XCharge) qFatal("project not loaded");
        // The block 60 mm from the origin, on 20 mm weights: the root's
        // leading edge, carried to carriage 2, stays inside the travel.
        QApplication::setActiveWindow(&ConteneurKRVN::Instance());
        EnvironnementD4X::TaperEtValider(f.txtPositionBloc[0], "60");
        EnvironnementD4X::TaperEtValider(f.txtEpaisseurLest, "20");
        if (ParametresDecoupe4X.OffsetBlocX != 60.0 || ParametresDecoupe4X.EpaisseurLests != 20.0)
            qFatal("placement not taken");
        f.comboMatieres->setCurrentIndex(1);
        emit f.comboMatieres->activated(1);
        QApplication::setActiveWindow(&ConteneurKRVN::Instance());
        e->d->boites.clear();
        espion->envois.clear();
        return f;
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

    // For cleanup(): the hand moves and the materials windows unloaded, when
    // a test opened them over the cutting window.
    static void DechargerFenetresDessus() {
        if (frmD4X_MouvementsManuels::EstChargee()) frmD4X_MouvementsManuels::Decharger();
        if (frmD4X_matieres::EstChargee()) frmD4X_matieres::Decharger();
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
