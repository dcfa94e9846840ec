// The cut panel: the records of the final path, the information text, the
// material question, and the panel opening only over records ready to run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../machine/ini_de_test.h"
#include "aides_decoupe.h"
#include "core/nombres.h"
#include "cut2d/deplacements_2d.h"
#include "cut2d/fenetre_decoupe_2d.h"
#include "cut2d/trajet_final.h"
#include "machine/trajet_pas.h"
#include "messages/messages.h"

namespace korvane {
namespace {

using test::Sequence;
using Journal = std::vector<std::string>;

TEST(TexteDureePanneau2D, QuatreFormes) {
    const struct {
        float secondes;
        const char* texte;
    } cas[] = {{125, " 2 min.  5 s."},       {59.9f, " 59 s."},          {3600, " 1 h.  0 min.  0s."},
               {3725.5f, " 1 h.  2 min.  5s."}, {86400, " 1 j.  0 h.  0 min.  0 s."}, {0, " 0 s."}};
    for (const auto& c : cas) EXPECT_EQ(TexteDureePanneau2D(c.secondes), c.texte) << c.secondes;
}

TEST(TexteInformationDecoupe2D, DeuxModesEtSeparateur) {
    DonneesInformation2D d{"Normal", 5, 3.5f, 20, 105, 45.5f, -0.25f, "Depron", 0.8f, 2};
    EXPECT_EQ(TexteInformationDecoupe2D(d), "Vitesse : 5.0mm/s - Durée : 2 min.  5 s.\r\n"
                                            "Chauffe : 45.5% - Décalage : -0.3mm\r\n"
                                            "Matière : Depron - Saignée : 2.0mm");
    // Expert: the speed in use and the kerf stored in the material. With ","
    // only the speed keeps its ".".
    d.Mode = "Expert";
    DefinirSeparateurDecimal(",");
    const std::string expert = TexteInformationDecoupe2D(d);
    DefinirSeparateurDecimal(".");
    EXPECT_EQ(expert, "Vitesse : 3.5mm/s - Durée : 2 min.  5 s.\r\n"
                      "Chauffe : 45,5% - Décalage : -0,3mm\r\n"
                      "Matière : Depron - Saignée : 0,8mm");
}

class PanneauDecoupe : public test::IniDeTest {
protected:
    void SetUp() override {
        test::IniDeTest::SetUp();
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatDecoupe2D();
        MouvementsDecoupe2D.Erase();
        MachineCourante = test::MachineExempleMotorisee();
        ChauffeUtilisee = 45.5f;
        VitesseUtilisee = 3;
        SaigneeUtilisee = 0.5f;
        MatiereUtilisee = TypeMatiere{"Par defaut", 45.5f, 5, 2, 2.5f, ""};
        fenetre = &ReinitialiserFenetreDecoupe2DMemoire();
    }
    void TearDown() override {
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatDecoupe2D();
        MouvementsDecoupe2D.Erase();
        ReinitialiserFenetreDecoupe2DMemoire();
        MatiereUtilisee = {};
        ChauffeUtilisee = VitesseUtilisee = SaigneeUtilisee = 0;
        test::IniDeTest::TearDown();
    }
    // The example square, prepared as the cut view prepares it.
    void ProjetCarre() {
        SequencesTransf.push_back(Sequence({{40, 30}, {40, 80}, {90, 80}, {90, 30}, {40, 30}}));
        NbSequencesTransf = 1;
        ASSERT_TRUE(PreparerTrajetAssemble2D(fenetre->Options));
        d->boites.clear();
    }
    FenetreDecoupe2DMemoire* fenetre = nullptr;
};

// n points give n + 1 records: the preheat at the heat rounded half to even
// to a whole percent, one move per segment, the end record.
TEST_F(PanneauDecoupe, EnregistrementsEtTexte) {
    TrajetFinal2D = Sequence({{0, 0}, {0, 30}, {40, 30}});
    for (TypePoint& p : TrajetFinal2D.Points) p.Vitesse = 5;
    struct Cas {
        float chauffe;
        uint8_t octet;
    } cas[] = {{44.5f, 112}, {45.5f, 117}};  // 44 % and 46 % of 255
    for (const Cas& c : cas) {
        ChauffeUtilisee = c.chauffe;
        ASSERT_TRUE(PreparerDeplacements2D("Normal"));
        ASSERT_EQ(MouvementsDecoupe2D.Count(), 3 + 1);
        EXPECT_EQ(MouvementsDecoupe2D[0].Paquet[25], c.octet);
        EXPECT_EQ(MouvementsDecoupe2D[3].Paquet[0], 0x80);
    }
    EXPECT_EQ(TempsPrechauffe2D, MachineCourante.TempoChauffe);
    EXPECT_EQ(fenetre->InformationDecoupe, InformationDecoupe2D);
    EXPECT_EQ(InformationDecoupe2D.rfind("Vitesse : 5.0mm/s - Durée : ", 0), 0u);
    EXPECT_TRUE(fenetre->LancementActif);
    EXPECT_TRUE(d->boites.empty());

    // Records that cannot be built (a heat beyond the byte): message 36,
    // nothing left to launch, the text kept.
    ChauffeUtilisee = 150;
    EXPECT_FALSE(PreparerDeplacements2D("Normal"));
    EXPECT_TRUE(MouvementsDecoupe2D.empty());
    EXPECT_FALSE(fenetre->LancementActif);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, MessagesEtTitres[1][36]);
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
    EXPECT_EQ(fenetre->InformationDecoupe, InformationDecoupe2D);
}

TEST_F(PanneauDecoupe, QuestionMatiere) {
    Ini("[Matiere_Depron]\r\nChauffeDecoupe=4,5\r\nVitesseDecoupe=3.2\r\nSaigneeVD=0.8\r\n"
        "[Matiere_Balsa]\r\nChauffeDecoupe=4.5\r\n");
    const auto question = [](const char* mode, const char* nom, float c, float v, float s) {
        const auto q = QuestionMatiere(mode, nom, c, v, s);
        return q ? q->Titre : std::string("-");
    };
    const std::string matiere = MessagesEtTitres[2][38], parametres = TitreAjoute("d2d_matiere_expert");
    struct Cas {
        const char* mode;
        const char* nom;
        float chauffe, vitesse, saignee;
        std::string attendu;
    } cas[] = {
        {"Normal", "Par defaut", 99, 99, 99, "-"},
        {"Expert", "Par defaut", 99, 99, 99, "-"},
        {"Normal", "Depron", 4.5f, 99, 99, "-"},        // Normal compares the heat only
        {"Normal", "Balsa", 4.5f, 99, 99, "-"},         // "4.5" and "4,5" alike
        {"Normal", "Depron", 4.6f, 3.2f, 0.8f, matiere},
        {"Normal", "Inconnue", 4.5f, 0, 0, matiere},    // no section reads as 0
        {"Expert", "Depron", 4.5f, 3.2f, 0.8f, "-"},     // 32-bit equality
        {"Expert", "Depron", 4.5f, 3.3f, 0.8f, parametres},
        {"Expert", "Depron", 4.5f, 3.2f, 0.7f, parametres},
        {"expert", "Depron", 4.5f, 3.3f, 0.7f, "-"},     // only "Expert" is Expert
    };
    for (const Cas& c : cas)
        EXPECT_EQ(question(c.mode, c.nom, c.chauffe, c.vitesse, c.saignee), c.attendu) << c.mode << " " << c.nom;
}

// The cut command: the path, the records and the text, then the panel idle
// and open, and the path drawn again with the panel shown.
TEST_F(PanneauDecoupe, OuvertureSurDesEnregistrementsPrets) {
    ProjetCarre();
    ASSERT_TRUE(OuvrirPanneauDecoupe2D());
    EXPECT_TRUE(d->boites.empty());
    EXPECT_EQ(fenetre->Journal,
              (Journal{"DefinirInformationDecoupe", "ActiverLancementDecoupe 1", "TraceDecoupe",
                       "AfficherEtatDecoupe2D 0", "DefinirInformationDecoupe", "ActiverLancementDecoupe 1",
                       "PreparerChauffePendantDecoupe", "AfficherPanneau pctValidationDecoupe 1", "DefinirInformationDecoupe",
                       "ActiverLancementDecoupe 1", "TraceDecoupe"}));
    EXPECT_EQ(TrajetFinal2D.NombrePoints, 11);
    EXPECT_EQ(MouvementsDecoupe2D.Count(), 12);
    EXPECT_FALSE(fenetre->InformationDecoupe.empty());

    // Cancel: the panel closes, the paths to cut and the records go.
    AnnulerDecoupe2D();
    EXPECT_FALSE(fenetre->PanneauVisible(Panneau2D::pctValidationDecoupe));
    EXPECT_EQ(TrajetFinal2D.NombrePoints, 0);
    EXPECT_EQ(TrajetDecale2D.NombrePoints, 0);
    EXPECT_TRUE(MouvementsDecoupe2D.empty());
    EXPECT_FALSE(fenetre->LancementActif);
    EXPECT_EQ(fenetre->Journal.back(), "TraceDecoupe");
}

TEST_F(PanneauDecoupe, RefusSansPanneauNiEnregistrements) {
    // An empty project: message 37.
    EXPECT_FALSE(OuvrirPanneauDecoupe2D());
    EXPECT_EQ(d->boites.at(0).prompt, MessagesEtTitres[1][37]);
    EXPECT_TRUE(fenetre->Journal.empty());

    // Cancel in the material question stops everything; Yes stores the
    // values in use first.
    ProjetCarre();
    Ini("[Matiere_Depron]\r\nChauffeDecoupe=40\r\n");
    MatiereUtilisee.Nom = "Depron";
    d->reponses = {vbCancel};
    EXPECT_FALSE(OuvrirPanneauDecoupe2D());
    EXPECT_TRUE(fenetre->Journal.empty());
    d->reponses = {vbYes};
    EXPECT_TRUE(OuvrirPanneauDecoupe2D());
    EXPECT_EQ(fenetre->Journal.front(), "GestionMatiere 1");

    // Records that cannot be built: the panel stays closed over no record,
    // where stale ones stood before.
    AnnulerDecoupe2D();
    ASSERT_TRUE(ChangerCoteDecalage2D());
    ASSERT_FALSE(MouvementsDecoupe2D.empty());
    fenetre->Journal.clear();
    MatiereUtilisee.Nom = "Par defaut";
    ChauffeUtilisee = 150;
    d->boites.clear();
    EXPECT_FALSE(OuvrirPanneauDecoupe2D());
    EXPECT_FALSE(fenetre->PanneauVisible(Panneau2D::pctValidationDecoupe));
    EXPECT_TRUE(MouvementsDecoupe2D.empty());
    EXPECT_FALSE(fenetre->LancementActif);
    EXPECT_EQ(d->boites.size(), 1u);

    // A side change that fails in the open panel disables the launch until
    // the next success.
    ChauffeUtilisee = 45.5f;
    ASSERT_TRUE(OuvrirPanneauDecoupe2D());
    ChauffeUtilisee = 150;
    EXPECT_FALSE(ChangerCoteDecalage2D());
    EXPECT_FALSE(fenetre->LancementActif);
    ChauffeUtilisee = 45.5f;
    EXPECT_TRUE(ChangerCoteDecalage2D());
    EXPECT_TRUE(fenetre->LancementActif);
}

}  // namespace
}  // namespace korvane
