// The material commands on a small base of two machines: new, new values,
// deletion and import, as the material windows run them.

#include <gtest/gtest.h>

#include "core/gestion_ini.h"
#include "machine/charger_machine.h"
#include "machine/etat.h"
#include "machine/ini_de_test.h"
#include "materials/charger_matieres.h"
#include "materials/etat.h"
#include "materials/gestion_matieres.h"
#include "messages/messages.h"

namespace korvane {

class GestionMatieres : public test::IniDeTest {
protected:
    void SetUp() override {
        IniDeTest::SetUp();
        MachineCourante.Nom = "(Defaut)";
        ChargerMachine("(Defaut)");  // defaults: 65 %, 4 mm/s, kerfs 1 and 2 mm
        MachineCourante.Nom = "Ma machine";
        Fixture("materials/deux_machines.ini");
        ASSERT_TRUE(ChargerMatieres());
        MatiereUtilisee = MatieresMachine[1];
        ChauffeUtilisee = 42.5f;
        VitesseUtilisee = 3.7f;
        SaigneeUtilisee = 1.2f;
        SaigneeVsur2Utilisee = 1.9f;
    }
    void TearDown() override {
        IniDeTest::TearDown();
        MatiereUtilisee = TypeMatiere{};
    }
    std::string Cle(const std::string& nom, const char* cle) { return LireINI("Matiere_" + nom, cle, "absente"); }
    void VerifierBoite(std::size_t n, const std::string& texte, int boutons, const std::string& titre) {
        ASSERT_GT(d->boites.size(), n);
        EXPECT_EQ(d->boites[n].prompt, texte);
        EXPECT_EQ(d->boites[n].boutons, boutons);
        EXPECT_EQ(d->boites[n].titre, titre);
    }
};

TEST_F(GestionMatieres, ValeursStockeesSelonLaFenetre) {
    struct Cas {
        const char* fenetre;
        ValeursMatiere valeurs;
        TypeMatiere attendue;  // name and machine filled below
        const char* saigneeVsur2;
    };
    const Cas cas[] = {
        // The 4-axis windows store the four values in use.
        {"4 axes", ValeursEnUsage4Axes(), {"", 42.5f, 3.7f, 1.2f, 1.9f, ""}, "1.9"},
        // The 2D expert layout stores twice the kerf in use at V/2, whatever is in use there.
        {"2D expert", ValeursEnUsage2D(true), {"", 42.5f, 3.7f, 1.2f, 2.4f, ""}, "2.4"},
        // The 2D normal layout: only the heat comes from the screen.
        {"2D normal", ValeursEnUsage2D(false), {"", 42.5f, 4, 1, 2, ""}, "2.0"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fenetre);
        const std::string nom = std::string("Neuve ") + c.fenetre;
        TypeMatiere attendue = c.attendue;
        attendue.Nom = nom;
        attendue.Machine = "Ma machine";
        const int n = AjouterMatiere(nom, c.valeurs);
        EXPECT_EQ(n, MatieresMachine.UBound());
        EXPECT_EQ(MatieresMachine[n], attendue);
        EXPECT_EQ(Cle(nom, "ChauffeDecoupe"), "42.5");
        EXPECT_EQ(Cle(nom, "SaigneeVDsur2"), c.saigneeVsur2);
        EXPECT_EQ(Cle(nom, "Machine"), "Ma machine");

        // New values for Styro: its name and machine stay.
        ASSERT_TRUE(RemplacerMatiere(2, c.valeurs));
        attendue.Nom = "Styro";
        EXPECT_EQ(MatieresMachine[2], attendue);
        EXPECT_EQ(Cle("Styro", "SaigneeVDsur2"), c.saigneeVsur2);
    }
    // The default material is never stored, nor is an entry beyond the base.
    const std::string ini = Contenu();
    EXPECT_FALSE(RemplacerMatiere(0, ValeursEnUsage4Axes()));
    EXPECT_FALSE(RemplacerMatiere(MatieresMachine.UBound() + 1, ValeursEnUsage4Axes()));
    EXPECT_EQ(MatieresMachine[0].ChauffeDecoupe, 65);
    EXPECT_EQ(Contenu(), ini);
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(GestionMatieres, NomDUneNouvelleMatiere) {
    struct Cas {
        const char* saisie;
        const char* nom;  // "" when none is used
        const char* titreMessage;  // "" when no message
    };
    const std::string pris = MessagesEtTitres[2][18];
    const Cas cas[] = {
        {"  Neuve  ", "Neuve", ""},
        {"   ", "", ""},
        {"", "", ""},  // cancelled
        {"Par defaut", "", pris.c_str()},
        // Another machine's material, in another letter case: both would share one section.
        {"chaude", "", pris.c_str()},
        {"DEPRON", "", pris.c_str()},
        {"Dep[ron", "", "Nom invalide"},
        {"A]", "", "Nom invalide"},
        {"A=B", "", "Nom invalide"},
        {"deux\r\nlignes", "", "Nom invalide"},
    };
    const std::string ini = Contenu();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saisie);
        d->boites.clear();
        d->saisies = {c.saisie};
        EXPECT_EQ(DemanderNomNouvelleMatiere(), c.nom);
        // The input box first (recorded without buttons), then the refusal if any.
        VerifierBoite(0, Messages[104], -1, Titres[104]);
        if (*c.titreMessage == 0) {
            EXPECT_EQ(d->boites.size(), 1u);
        } else {
            ASSERT_EQ(d->boites.size(), 2u);
            EXPECT_EQ(d->boites[1].titre, c.titreMessage);
        }
    }
    VerifierBoite(1, "Le nom ne doit contenir ni les caractères [ ] = ni de retour à la ligne.",
                  vbOKOnly + vbExclamation, "Nom invalide");
    d->boites.clear();
    d->saisies = {"Chaude"};
    DemanderNomNouvelleMatiere();
    VerifierBoite(1, MessagesEtTitres[1][18], vbOKOnly + vbCritical, MessagesEtTitres[2][18]);
    EXPECT_EQ(Contenu(), ini);  // nothing written, the other machine's section untouched
}

// The INI holds names in its code page: a name with a character outside it
// would be stored as "?" and come back under another name. Refused where
// names are made, new or imported; accented letters of the code page pass.
TEST_F(GestionMatieres, NomHorsDeLaPageDeCode) {
    const std::string ini = Contenu();
    const std::string texte = TexteAjoute("param_nom_hors_page_de_code");
    for (const char* saisie : {"Mousse \u0100", "Mousse \u0102", "\u20AC\u2603"}) {
        SCOPED_TRACE(saisie);
        d->boites.clear();
        d->saisies = {saisie};
        EXPECT_EQ(DemanderNomNouvelleMatiere(), "");
        VerifierBoite(1, texte, vbOKOnly + vbCritical, TitreAjoute("param_nom_hors_page_de_code"));
        EXPECT_EQ(d->boites.size(), 2u);
    }
    d->boites.clear();
    int index = -1;
    EXPECT_EQ(ImporterMatiere(1, "Mousse \u0100", index), IssueImport::NomRefuse);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, texte);
    EXPECT_EQ(Contenu(), ini);

    // The euro sign and accented letters are in the code page.
    d->saisies = {"Mousse \u00C9t\u00E9 \u20AC"};
    const std::string nom = DemanderNomNouvelleMatiere();
    ASSERT_EQ(nom, "Mousse \u00C9t\u00E9 \u20AC");
    AjouterMatiere(nom, ValeursEnUsage2D(true));
    ASSERT_TRUE(ChargerMatieres());
    EXPECT_EQ(MatieresMachine[MatieresMachine.UBound()].Nom, nom);
}

TEST_F(GestionMatieres, SuppressionDeLaMatiereEnUsage) {
    // The default material cannot be deleted.
    MatiereUtilisee = MatieresMachine[0];
    const std::string ini = Contenu();
    EXPECT_FALSE(SupprimerMatiereEnUsage());
    VerifierBoite(0, MessagesEtTitres[1][19], vbOKOnly, MessagesEtTitres[2][19]);

    // No keeps it.
    d->boites.clear();
    MatiereUtilisee = MatieresMachine[2];
    d->reponses = {vbNo};
    EXPECT_FALSE(SupprimerMatiereEnUsage());
    VerifierBoite(0, MessagesEtTitres[1][20], vbYesNo, MessagesEtTitres[2][20]);
    EXPECT_EQ(Contenu(), ini);

    // Yes: keys and header gone, the default material in use, the base rebuilt.
    d->reponses = {vbYes};
    EXPECT_TRUE(SupprimerMatiereEnUsage());
    EXPECT_EQ(Contenu().find("Styro"), std::string::npos);
    EXPECT_NE(Contenu().find("[Matiere_XPS]\r\n"), std::string::npos);
    EXPECT_EQ(MatiereUtilisee.Nom, "Par defaut");
    ASSERT_EQ(MatieresMachine.UBound(), 2);
    EXPECT_EQ(MatieresMachine[1].Nom, "Depron");
    EXPECT_EQ(MatieresMachine[2].Nom, "XPS");
}

TEST_F(GestionMatieres, ListeDImportEnVirgule) {
    DefinirSeparateurDecimal(",");
    EXPECT_EQ(EntreesImport(), (std::vector<std::string>{
                                   "Mousse (machine : M), 4mm/s, 45%, S(V) 1,2mm, S(V/2) 2,4mm",
                                   "Chaude (machine : M), 3,5mm/s, 60%, S(V) 0,9mm, S(V/2) 1,5mm",
                               }));
    EXPECT_TRUE(ImportPossible());
    MatieresAutresMachines.ReDim(0);
    EXPECT_FALSE(ImportPossible());
    VerifierBoite(0, MessagesEtTitres[1][62], vbOKOnly + vbInformation, MessagesEtTitres[2][62]);
}

TEST_F(GestionMatieres, Importation) {
    int index = -1;
    const std::string ini = Contenu();
    // The proposed name, the source's own, is taken; blanks only close the dialog.
    EXPECT_EQ(ImporterMatiere(1, "Mousse", index), IssueImport::NomRefuse);
    VerifierBoite(0, Messages[209], vbOKOnly + vbInformation, Titres[209]);
    EXPECT_EQ(ImporterMatiere(1, "  ", index), IssueImport::SansNom);
    EXPECT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(Contenu(), ini);
    EXPECT_EQ(index, -1);

    // A trimmed new name: speed and kerfs kept, the current machine's now.
    ASSERT_EQ(ImporterMatiere(1, " Mousse 2 ", index), IssueImport::Importee);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(MatieresMachine[4], (TypeMatiere{"Mousse 2", 45, 4, 1.2f, 2.4f, "Ma machine"}));
    EXPECT_EQ(Cle("Mousse 2", "Machine"), "Ma machine");
    EXPECT_EQ(Cle("Mousse", "Machine"), "M");
    EXPECT_EQ(d->boites.size(), 1u);

    // A heat above the machine's maximum is limited to it, with the message;
    // a heat equal to it passes.
    MachineCourante.ChauffeMaxiSur100 = 50;
    ASSERT_EQ(ImporterMatiere(2, "Chaude 50", index), IssueImport::Importee);
    VerifierBoite(1,
                  Messages[210] + "60" + Titres[210] + "50%).\r\n" + Messages[211], vbOKOnly + vbInformation,
                  Titres[211]);
    EXPECT_EQ(MatieresMachine[index].ChauffeDecoupe, 50);
    EXPECT_EQ(Cle("Chaude 50", "ChauffeDecoupe"), "50.0");
    MachineCourante.ChauffeMaxiSur100 = 60;
    ASSERT_EQ(ImporterMatiere(2, "Chaude 60", index), IssueImport::Importee);
    EXPECT_EQ(MatieresMachine[index].ChauffeDecoupe, 60);
    EXPECT_EQ(d->boites.size(), 2u);
}

}  // namespace korvane
