#include <gtest/gtest.h>

#include "core/gestion_ini.h"
#include "machine/etat.h"
#include "machine/noms.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "support/dossier_temporaire.h"

namespace korvane {

TEST(Noms, DoublonsSansEgardALaCasse) {
    const std::vector<std::string> noms = {"(Defaut)", "RB4X-m1", "Polystyrène", "Depron"};
    struct Cas {
        const char* nom;
        bool pris;
    };
    const Cas cas[] = {{"depron", true},       {"DEPRON", true},        {"POLYSTYRÈNE", true},
                       {"polystyrene", false}, {"Depron ", false},      {"rb4x-M1", true},
                       {"XPS", false},         {"(DEFAUT)", true}};
    for (const auto& c : cas) EXPECT_EQ(NomDejaPris(c.nom, noms), c.pris) << c.nom;
    EXPECT_TRUE(NomsEgauxSansCasse("Œuvre Été", "œUVRE éTÉ"));
    EXPECT_FALSE(NomsEgauxSansCasse("a", "b"));
}

TEST(Noms, ValidationRefuseCeQuiCasseLIni) {
    DialoguesDeTest d;
    struct Cas {
        std::string saisi;
        bool valide;
        std::string garde;
    };
    const Cas cas[] = {
        {"  Depron 3mm\t", true, "Depron 3mm"},
        {"Polystyrène", true, "Polystyrène"},
        {"A]B", false, "A]B"},
        {"[AB", false, "[AB"},
        {"A=B", false, "A=B"},
        {"A\nB", false, "A\nB"},
        {"A\r\nB", false, "A\r\nB"},
        {" A=B ", false, "A=B"},
    };
    for (const auto& c : cas) {
        d->boites.clear();
        std::string nom = c.saisi;
        EXPECT_EQ(ValiderNom(nom), c.valide) << c.saisi;
        EXPECT_EQ(nom, c.garde);
        EXPECT_EQ(d->boites.size(), c.valide ? 0u : 1u) << c.saisi;
    }
    Langue = "English";
    std::string nom = "a=b";
    EXPECT_FALSE(ValiderNom(nom));
    EXPECT_EQ(d->boites.back().titre, "Invalid name");
    EXPECT_EQ(d->boites.back().boutons, vbOKOnly + vbExclamation);
    Langue = "Francais";
}

TEST(Noms, ListeDesTablesDepuisLesSectionsDeLIni) {
    test::DossierTemporaire dossier;
    CheminINI = dossier.ecrire("Korvane.ini",
                               "[Parametres]\r\nMachineUtilisee=Zeta\r\n[Machine_Zeta]\r\nCourseX=1\r\n"
                               "[machine_minuscule]\r\n[Machine_Avec espace]  \r\n[Machine_Sans crochet\r\n"
                               "[Machine_A]B]\r\n[Machine_Blanc ]\r\n[Matiere_Depron]\r\n");
    OublierProfilsEnCache();
    NomsMachines.ReDim(5);
    RemplirNomsMachines();
    // "A]B" is no section's name: the INI ends it at the first "]".
    const std::vector<std::string> attendu = {"(Defaut)", "RB4X-m1", "Zeta", "Avec espace", "Blanc"};
    EXPECT_EQ(NomsMachines.donnees(), attendu);
    // Unlisted built-in tables are taken too.
    for (const char* nom : {"zeta", "AVEC ESPACE", "rb2d V10", "(defaut)"}) EXPECT_TRUE(NomTableDejaPris(nom)) << nom;
    // A section that the list does not show still holds the name: writing the
    // table "Minuscule" would land in [machine_minuscule] and never be listed.
    for (const char* nom : {"minuscule", "Minuscule"}) EXPECT_TRUE(NomTableDejaPris(nom)) << nom;
    EXPECT_FALSE(NomTableDejaPris("libre"));
    CheminINI.clear();
}

}  // namespace korvane
