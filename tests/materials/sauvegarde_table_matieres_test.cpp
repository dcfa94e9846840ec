// Saving a machine table rebuilds its default material and the 4-axis
// material lists through the material services of this part.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "machine/charger_machine.h"
#include "machine/etat.h"
#include "machine/memoires_qtr5x.h"
#include "machine/sauvegarde_table.h"
#include "machine/services_matieres.h"
#include "materials/charger_matieres.h"
#include "materials/etat.h"
#include "materials/listes_matieres_4axes.h"
#include "messages/messages.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

// Saving a table whose default cutting speed is 0 stores 4.0 instead, shows message 228 once, and
// carries the new default speed and heat into material 0 of the base.
TEST(SauvegardeTableMatieres, VitesseParDefautNulleDevient4AvecLeMessage228) {
    test::DossierTemporaire dossier;
    DialoguesDeTest d;
    CarteDeTest carte;
    // The INI is a copy in a temporary folder, and cached profiles are forgotten so that reads go
    // to this copy.
    CheminINI = dossier / "Korvane.ini";
    std::filesystem::copy_file(test::CheminDonneesTest("machine/parametres.ini"), CheminINI);
    OublierProfilsEnCache();
    ListeMatieres4AxesEnregistree decoupe;
    InstallerListeMatieres4Axes(FenetreMatieres4Axes::Decoupe, &decoupe);
    // Hooks the material services so the save can rebuild the default material and refill the
    // recorded cutting list.
    BrancherServicesMatieres();
    OngletActif = "D4X";
    ReinitialiserEtatMachine();
    MachineCourante.Nom = "Essai";
    ASSERT_EQ(ChargerMachine("Essai"), 1);
    ASSERT_TRUE(ChargerMatieres());
    // Material 0 in use lets the test check that it follows its new values after the save.
    MatiereUtilisee = MatieresMachine[0];
    InterfaceQTR5XPresente = true;

    FormulaireTableEnregistre f;
    f.nom = "Essai";
    f.champs = MachineCourante;
    // Speed 0 brings the repair; heat 52 shows the default heat also reaching material 0.
    f.champs.VitesseDecoupeParDefaut = 0;
    f.champs.ChauffeParDefaut = 52;
    f.sorties = {"Out 1", "Out 3", "Out 5", "Out 7", "Out 9", "Out 2", "Out 4", "Out 6", "Out 8", "Out 10"};
    // With the board marked present, the save also writes the table to it, which the check of
    // TableTrouveeDansQTR5X below relies on.
    ASSERT_TRUE(SauverParamMachineIniEtQtr5x(f, OrigineSauvegarde::cmdValiderParam));

    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[228]);
    EXPECT_EQ(d->boites[0].titre, Titres[228]);
    EXPECT_EQ(d->boites[0].boutons, vbInformation);
    EXPECT_EQ(LireINI("Machine_Essai", "VitesseDecoupeParDefaut", ""), "4.0");
    EXPECT_EQ(MachineCourante.VitesseDecoupeParDefaut, 4.0f);
    EXPECT_EQ(MatieresMachine[0].VitesseDecoupe, 4.0f);
    EXPECT_EQ(MatieresMachine[0].ChauffeDecoupe, 52.0f);
    // The material in use follows its new values in the lists.
    EXPECT_EQ(MatiereUtilisee, MatieresMachine[0]);
    EXPECT_EQ(decoupe.selection, 0);
    // The board got the repaired table.
    EXPECT_TRUE(TableTrouveeDansQTR5X);

    // Every global the test set is put back by hand, since no fixture does it, so later tests
    // start from empty state.
    InstallerListeMatieres4Axes(FenetreMatieres4Axes::Decoupe, nullptr);
    InstallerServicesMatieres(nullptr);
    OngletActif.clear();
    MatieresMachine.ReDim(-1);
    MatiereUtilisee = TypeMatiere{};
    ReinitialiserEtatMachine();
    InterfaceQTR5XPresente = TableTrouveeDansQTR5X = false;
    CheminINI.clear();
}

}  // namespace
}  // namespace korvane
