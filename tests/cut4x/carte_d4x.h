#pragma once
// The 4-axis runs on the software board: the built-in default table, which a
// fresh board holds in its memory 0, a four-point cut with a breakpoint on
// point 3, the cutting window's stand-in, and a hook on the user interface's
// events that the tests script by the run's observable state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "support/carte_espion.h"
#include "chemin_machine_d4x.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "machine/charger_machine.h"
#include "machine/deplacement.h"
#include "machine/ecrire_table_ini.h"
#include "machine/ouvreur_parametres.h"
#include "platform/ini/profil.h"
#include "platform/ui/evenements.h"
#include "support/dossier_temporaire.h"

namespace korvane::test {

// A case's name as a test name: letters and digits, "_" for the rest.
inline std::string NomDeCas(const char* nom) {
    std::string n;
    for (char c : std::string(nom)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
}

class CarteD4X : public LienQTR5XTest {
public:
    CarteD4X() {
        Langue = "Francais";
        TraduireMessages(NomsAxesGcode{});
        DefinirSeparateurDecimal(".");
        ReinitialiserEtatDecoupeD4X();
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatProjet();
        InstallerFenetreDecoupeD4X(&fenetre);
        carte.horloge.DefinirPasParEchange(5'000'000);  // 5 ms per exchange
        MachineCourante.Nom = "(Defaut)";
        ChargerMachine("(Defaut)");
        ChauffeUtilisee = 45;
        VitesseUtilisee = 4;
        ProjetD4XCharge = true;
        fenetre.ValeurChauffe = 90;
        InstallerDoEvents([this] {
            if (evenement) evenement();
        });
        InstallerOuvreurParametresTables([this] { ++tablesOuvertes; });
        DefinirCheminMachine(
            {{10, 10, 10, 10, 1}, {14, 10, 15, 10, 1}, {14, 13, 15, 14, 1, PointArret}, {11, 13, 12, 14}}, 520);
        carte->Synchroniser();
        for (int a = 0; a < 5; ++a) depart[a] = carte->Position(a);
    }
    ~CarteD4X() override {
        InstallerDoEvents({});
        InstallerOuvreurParametresTables({});
        InstallerFenetreDecoupeD4X(nullptr);
        ReinitialiserEtatDecoupeD4X();
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatProjet();
        DemandeStop = DecoupeArretee = ChauffeModifiee = false;
        CheminINI.clear();
        OublierProfilsEnCache();
    }

    // The table of the default machine with its switches watched, as table
    // "Essai 4X" of the INI and of board memory 1.
    void TableAvecInterrupteurs() {
        CheminINI = dossier / "Korvane.ini";
        OublierProfilsEnCache();
        MachineCourante.Nom = "Essai 4X";
        MachineCourante.SwitchsActifs = true;
        ASSERT_EQ(EcrireTableDansINI(MachineCourante), 1);
        EcrireTableDansQTR5XEtChargerEnRam(1);
        espion.envois.clear();
    }

    // The commands the board received, "B0,0", "I0,0", "D" and the record's
    // flags in hexadecimal ("D40" a preheat, "D80" the end); the link refresh's
    // 'T' commands left out, a run of one repeated command written once with "*".
    std::vector<std::string> Commandes(std::size_t depuis = 0) const {
        std::vector<std::string> c;
        for (std::size_t i = depuis; i < espion.envois.size(); ++i) {
            const auto& t = espion.envois[i];
            if (t[1] == 'T') continue;
            std::string s(1, char(t[1]));
            if (t[1] == 'D') {
                static const char* hexa = "0123456789ABCDEF";
                s += hexa[t[2] >> 4];
                s += hexa[t[2] & 15];
            } else {
                s += std::to_string(t[2]) + "," + std::to_string(t[3]);
            }
            if (!c.empty() && (c.back() == s || c.back() == s + "*")) {
                c.back() = s + "*";
                continue;
            }
            c.push_back(s);
        }
        return c;
    }
    // The texts of the boxes shown, in order.
    std::vector<std::string> Boites() const {
        std::vector<std::string> b;
        for (const auto& x : d.fake.boites) b.push_back(x.prompt);
        return b;
    }
    // Where the carriages went, in steps, from where they stood at the start.
    int32_t Deplacement(int axe) {
        carte->Synchroniser();
        return carte->Position(axe) - depart[axe];
    }
    bool Journalise(const std::string& appel) const {
        return std::find(fenetre.Journal.begin(), fenetre.Journal.end(), appel) != fenetre.Journal.end();
    }

    FenetreDecoupeD4XMemoire fenetre;
    OptionsDecoupeD4X options;
    std::function<void()> evenement;
    int tablesOuvertes = 0;
    bool fait = false;  // for a script that acts once
    int32_t depart[5] = {};
    DossierTemporaire dossier;
};

}  // namespace korvane::test
