#pragma once
// A whole 2D window without its widgets: a machine table with switches in the
// INI and in the software board (virtual clock, every buffer recorded), the
// window's stand-in, and an event pass the test can act in.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aides_decoupe.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "cut2d/etat.h"
#include "cut2d/fenetre_decoupe_2d.h"
#include "cut2d/procedures_fil_2d.h"
#include "machine/charger_machine.h"
#include "machine/deplacement.h"
#include "machine/ecrire_table_ini.h"
#include "machine/trajet_pas.h"
#include "platform/ini/profil.h"
#include "platform/ui/evenements.h"
#include "support/carte_espion.h"
#include "support/dossier_temporaire.h"

namespace korvane::test {

using Carte = CarteLogicielle;

// Signed steps of an axis in a 'D' packet as sent.
inline int32_t PasPaquet(const TamponQTR5X& t, int axe) {
    const uint32_t double_ = t[7 + 4 * axe] | t[8 + 4 * axe] << 8 | t[9 + 4 * axe] << 16 | uint32_t(t[10 + 4 * axe]) << 24;
    const auto pas = static_cast<int32_t>(double_ / 2);
    return (t[2] & (1 << axe)) ? pas : -pas;
}

class Scenario2D : public ::testing::Test {
protected:
    static ReglagesMachineCarte Reglages() {
        ReglagesMachineCarte r;
        r.courseMm = {600, 300, 600, 300};
        r.departMm = {10, 10, 10, 10};
        return r;
    }
    Scenario2D() : Scenario2D(Reglages()) {}
    // On a board of other settings (its carriages where they start).
    explicit Scenario2D(const ReglagesMachineCarte& reglages) : carte({}, reglages), espion(carte.carte) {}

    void SetUp() override {
        CheminINI = dossier / "Korvane.ini";
        DefinirSeparateurDecimal(".");
        OublierProfilsEnCache();
        carte.horloge.DefinirPasParEchange(1'000'000);
        Reinitialiser();
        // In the INI and in board memory 0.
        Installer(MachineExempleInterrupteurs());
        fenetre = &ReinitialiserFenetreDecoupe2DMemoire();
        InstallerDoEvents([this] {
            ++passes;
            if (surEvenements) surEvenements();
        });
    }
    void TearDown() override {
        InstallerDoEvents({});
        Reinitialiser();
        ReinitialiserFenetreDecoupe2DMemoire();
        CheminINI.clear();
    }
    static void Reinitialiser() {
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatDecoupe2D();
        ReinitialiserProceduresFil2D();
        TrajetEnPas2D = {};
        MouvementsDecoupe2D.Erase();
        ReinitialiserEtatMachine();
        InterfaceQTR5XPresente = TableTrouveeDansQTR5X = false;
        DemandeStop = AnnulerPriseOrigine = DecoupeArretee = ChauffeModifiee = false;
        ChauffeUtilisee = 45.5f;
        VitesseUtilisee = 3;
        SaigneeUtilisee = 0.5f;
        MatiereUtilisee = TypeMatiere{"Par defaut", 45.5f, 5, 2, 2.5f, ""};
        BufferQTR5X.fill(0);
        ResultatQTR5X = 1;
    }
    // The table in the INI, loaded as the current machine and written into
    // board memory 0.
    void Installer(const TypeMachine& m) {
        ASSERT_EQ(EcrireTableDansINI(m), 1);
        MachineCourante.Nom = m.Nom;
        ASSERT_EQ(ChargerMachine(m.Nom), 1);
        MachineCourante.NumeroTable = 0;
        EcrireTableDansQTR5XEtChargerEnRam(0);
        espion.envois.clear();
    }
    // Carriage positions in mm from the origin switches.
    void Positions(double x1, double y1, double x2, double y2) {
        const double mm[4] = {x1, y1, x2, y2};
        for (int a = 0; a < 4; ++a) carte->DefinirPosition(a, int32_t(mm[a] * carte->PasParMm(a)));
    }
    double PositionMm(int axe) { return carte->Position(axe) / double(carte->PasParMm(axe)); }
    // The letters sent, e.g. "O0", "P1", "D68" (a 'D' packet: its first byte).
    std::vector<std::string> Commandes(std::size_t depuis = 0) const {
        const auto c = espion.Commandes();
        return std::vector<std::string>(c.begin() + std::ptrdiff_t(depuis), c.end());
    }
    // How many times a command was sent ("O1"): read from the buffers as they
    // are, since event hooks ask it at every pass.
    int Nombre(const std::string& commande) const {
        const int argument = std::stoi(commande.substr(1));
        int n = 0;
        for (const auto& t : espion.envois) n += t[1] == uint8_t(commande[0]) && t[2] == argument;
        return n;
    }
    std::vector<std::string> Boites() {
        std::vector<std::string> v;
        for (const auto& b : d->boites) v.push_back(b.prompt);
        return v;
    }
    static std::string Message(int n) { return MessagesEtTitres[1][n]; }

    DossierTemporaire dossier;
    DialoguesDeTest d;
    CarteDeTest carte;
    BoardEspionne espion;
    FenetreDecoupe2DMemoire* fenetre = nullptr;
    std::function<void()> surEvenements;
    int passes = 0;
};

}  // namespace korvane::test
