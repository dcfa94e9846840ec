#pragma once
// What the material windows' tests share: a main INI of their own holding two
// machines' materials, the built-in default table named "Ma machine" in board
// memory 0 of a software board whose exchanges are recorded, scripted dialogs,
// and the material base loaded with Depron in use.
//
// The base (tests/data/materials/deux_machines.ini): 0 "Par defaut" (65 %,
// 4 mm/s, 1 and 2 mm), 1 Depron, 2 Styro, 3 XPS (37.3 %, 7.5 mm/s, 0.125 and
// 0.25 mm); other machine "M": Mousse (45 %), Chaude (60 %).

#include <QCoreApplication>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>

#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/manuel.h"
#include "machine/memoires_qtr5x.h"
#include "machine/tables_predefinies.h"
#include "materials/charger_matieres.h"
#include "materials/decoupe_matieres_4axes.h"
#include "materials/etat.h"
#include "materials/listes_matieres_4axes.h"
#include "messages/messages.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/evenements.h"
#include "support/carte_espionne_qt.h"
#include "support/dossier_temporaire.h"

namespace korvane::test {

struct BaseMatieresDeTest {
    BaseMatieresDeTest() {
        DefinirSeparateurDecimal(".");
        Langue = "Francais";
        CheminINI = dossier / "Korvane.ini";
        std::filesystem::copy_file(CheminDonneesTest("materials/deux_machines.ini"), CheminINI);
        OublierProfilsEnCache();
        // Ten milliseconds of the board per exchange keep the moves' waits short.
        carte.horloge.DefinirPasParEchange(10'000'000);
        Table();
        (void)ChargerMatieres();
        MatiereUtilisee = MatieresMachine[1];
        ChauffeUtilisee = MatiereUtilisee.ChauffeDecoupe;
        VitesseUtilisee = MatiereUtilisee.VitesseDecoupe;
        SaigneeUtilisee = MatiereUtilisee.SaigneeVD;
        SaigneeVsur2Utilisee = MatiereUtilisee.SaigneeVDsur2;
        OngletActif = "D4X";
        InstallerConteneurKRVN(&conteneur);
        conteneur.DefinirLegendeOnglet(1, Messages[98]);
        InstallerDecoupeMatieres(&decoupe);
        InstallerListeMatieres4Axes(FenetreMatieres4Axes::Decoupe, &listeDecoupe);
        InstallerDoEvents([this] {
            QCoreApplication::processEvents();
            if (pendantAttente) pendantAttente();
        });
    }
    ~BaseMatieresDeTest() {
        InstallerDoEvents({});
        InstallerListeMatieres4Axes(FenetreMatieres4Axes::Decoupe, nullptr);
        InstallerDecoupeMatieres(nullptr);
        InstallerConteneurKRVN(nullptr);
        ChauffeManuelleActive = false;
        InterfaceQTR5XPresente = TableTrouveeDansQTR5X = false;
        ReinitialiserEtatMachine();
        MatieresMachine.ReDim(-1);
        MatieresAutresMachines.ReDim(-1);
        MatiereUtilisee = TypeMatiere{};
        OngletActif.clear();
        CheminINI.clear();
        OublierProfilsEnCache();
    }

    // The default table (320 steps per mm, travels 980 x 510 mm, heat up to
    // 80 %, VmaxSansAccXY 6, rapid 8) as "Ma machine", matching memory 0.
    void Table(bool switchsActifs = false) {
        ReinitialiserEtatMachine();
        AppliquerTablePredefinie(MachineCourante, "(Defaut)");
        MachineCourante.Nom = "Ma machine";
        MachineCourante.SwitchsActifs = switchsActifs;
        EcrireTableDansQTR5XEtChargerEnRam(0);
        InterfaceQTR5XPresente = TableTrouveeDansQTR5X = true;
        espion.envois.clear();
    }
    std::array<int32_t, 4> Positions() {
        carte.carte.Synchroniser();
        using C = CarteLogicielle;
        return {carte.carte.Position(C::X1), carte.carte.Position(C::Y1), carte.carte.Position(C::X2),
                carte.carte.Position(C::Y2)};
    }
    std::string Cle(const std::string& matiere, const char* cle) {
        return LireINI("Matiere_" + matiere, cle, "absente");
    }

    DossierTemporaire dossier;
    CarteDeTest carte;
    CarteEspionneQt espion{carte.carte};
    DialoguesDeTest d;
    ConteneurKRVNMemoire conteneur;
    DecoupeMatieres4AxesEnregistree decoupe;
    ListeMatieres4AxesEnregistree listeDecoupe;
    // Run at each turn of a move's wait, after Qt's events.
    std::function<void()> pendantAttente;
};

}  // namespace korvane::test
