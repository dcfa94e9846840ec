// The insertion box and the intermediate-profile frame run on the design
// through the recording window: what changes, what is recorded in the
// history, what the container's tabs show.

#include "design4x/insertion_commandes_cpx.h"

#include <functional>
#include <optional>
#include <string>

#include "design4x/exports_cpx.h"
#include "design4x/insertion_longeron.h"
#include "design4x/undo_cpx.h"
#include "edition_aide.h"
#include "shell/fin_programme.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// The spar dialog as a test scripts it: validated with the given choice, or closed.
class DialogueScripte : public OuvreurDialogueLongeronsCPX {
public:
    bool AfficherModal() override {
        ++ouvertures;
        if (!valider) return false;
        InsertionLongeron = choix;
        return true;
    }
    bool valider = true;
    TypeInsertionLongeron choix;
    int ouvertures = 0;
};

class InsertionCommandes : public EditionTest {
protected:
    void SetUp() override {
        EditionTest::SetUp();
        precedent_ = InstallerOuvreurDialogueLongeronsCPX(&dialogue);
        InsertionLongeron = {};
        TypeConception4X k = Conception({{0, 0}, {50, 5}, {100, 0}, {50, -5}}, {{0, 0}, {40, 4}, {80, 0}, {40, -4}}, 600);
        k.NomFichierE = "racine";
        k.NomFichierS = "bout";
        k.CheminFichier = "/projets/aile.kvx";
        k.PointsE[2].Drapeaux = SelectionOutils;
        k.PointsS[2].Drapeaux = SelectionOutils;
        Charger(k);
        ConceptionAvecFichier = true;
        MemoPourUndo();
    }
    void TearDown() override {
        InstallerOuvreurDialogueLongeronsCPX(precedent_);
        EditionTest::TearDown();
    }
    void MemoPourUndo() { edition().MemoPourUndo(); }
    void Cocher(const char* boite, int16_t v) { fenetre.DefinirValeurControle(boite, 0, v); }
    void Choisir(int16_t type, float e, float h = 0, float d = 0) { dialogue.choix = {type, e, h, d}; }

    DialogueScripte dialogue;

private:
    OuvreurDialogueLongeronsCPX* precedent_ = nullptr;
};

}  // namespace

TEST_F(InsertionCommandes, UnLongeronInsereDecocheLaBoiteEtEnregistreUnEtat) {
    const float position = PositionUndoCPX;
    Choisir(TrajetLongeronRondParLeBas, 10, 0, 5);
    Cocher("chkInsertionProfils", 1);
    EXPECT_EQ(dialogue.ouvertures, 1);
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 4 + 32);
    EXPECT_EQ(ConceptionCourante.NombrePointsS, 4 + 32);
    EXPECT_EQ(ConceptionCourante.NomFichierE, "racine-mod");
    EXPECT_EQ(fenetre.ValeurControle("chkInsertionProfils"), 0);
    EXPECT_FALSE(LongeronInsere);
    EXPECT_EQ(PositionUndoCPX, position + 1);
    EXPECT_EQ(BufferUndoCPX[static_cast<int>(PositionUndoCPX)].Conception.NombrePointsE, 36);
    for (int16_t i : {0, 1}) {
        EXPECT_EQ(fenetre.ValeurControle("chkAfficherPoints", i), 1);
        EXPECT_EQ(fenetre.ValeurControle("chkAfficherProfil", i), 1);
    }
    EXPECT_EQ(fenetre.Appels("Visible lblInsertionProfils"), std::vector<std::string>{"Visible lblInsertionProfils 0 0"});
    EXPECT_EQ(Conteneur4X().LegendeOnglet(0), Messages[90]);
    // One step back removes the shape.
    edition().Executer(CommandeCPX::cmdUndoCPX, 0);
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 4);
}

TEST_F(InsertionCommandes, RienNEstInsereSansValidationNiSansPointDeChaqueCote) {
    const TypeConception4X avant = ConceptionCourante;
    const float position = PositionUndoCPX;
    // The dialog closed without "Valider".
    dialogue.valider = false;
    Cocher("chkInsertionProfils", 1);
    EXPECT_EQ(dialogue.ouvertures, 1);
    EXPECT_EQ(ConceptionCourante, avant);
    EXPECT_EQ(fenetre.ValeurControle("chkInsertionProfils"), 0);
    EXPECT_EQ(PositionUndoCPX, position);
    EXPECT_TRUE(dialogues->boites.empty());
    // No selected point on the tip: said, and the dialog is not even shown.
    dialogue.valider = true;
    ConceptionCourante.PointsS[2].Drapeaux = 0;
    const TypeConception4X sansSaumon = ConceptionCourante;
    Cocher("chkInsertionProfils", 1);
    EXPECT_EQ(dialogue.ouvertures, 1);
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt, TexteAjoute("insertion_sans_point"));
    EXPECT_EQ(ConceptionCourante, sansSaumon);
    EXPECT_EQ(fenetre.ValeurControle("chkInsertionProfils"), 0);
    EXPECT_EQ(PositionUndoCPX, position);
}

// Dimensions a single holds whose shape would take a point beyond what a
// single holds: message 10, the box unticked, nothing inserted or recorded.
TEST_F(InsertionCommandes, UneFormeQueLaConceptionNeTientPasEstRefusee) {
    const float e38 = 3e38f;
    const TypeConception4X avant = ConceptionCourante;
    const float position = PositionUndoCPX;
    const struct {
        int16_t type;
        float e, h, d;
    } cas[] = {
        {TrajetLongeronCarreParLeBas, 10, e38, e38},  // 1.5e38 + 3e38 under the point
        {TrajetSortieEnX, e38, 10, 1e38},             // 4e38 beyond the point
    };
    for (const auto& c : cas) {
        dialogues->boites.clear();
        Choisir(c.type, c.e, c.h, c.d);
        Cocher("chkInsertionProfils", 1);
        ASSERT_EQ(dialogues->boites.size(), 1u) << c.type;
        EXPECT_EQ(dialogues->boites[0].prompt, Messages[10]);
        EXPECT_EQ(ConceptionCourante, avant) << c.type;
        EXPECT_EQ(fenetre.ValeurControle("chkInsertionProfils"), 0);
        EXPECT_EQ(PositionUndoCPX, position);
    }
}

TEST_F(InsertionCommandes, UnProfilConstruitPendantLeModeEstFusionne) {
    const TypeConception4X avant = ConceptionCourante;
    const int entrees = BufferUndoCPX.Count();
    Choisir(TrajetProfilQuelconque, 0);
    Cocher("chkInsertionProfils", 1);
    // The mode: design and history set aside, tabs locked, an empty design keeping the span.
    EXPECT_TRUE(ModeInsertionProfils);
    EXPECT_TRUE(edition().ModeInsertionProfils());
    EXPECT_FALSE(Conteneur4X().OngletsActifs());
    EXPECT_EQ(Conteneur4X().LegendeOnglet(0), Messages[89]);
    EXPECT_EQ(fenetre.ValeurControle("chkInsertionProfils"), 1);
    EXPECT_TRUE(fenetre.ControleActif("chkInsertionProfils"));
    EXPECT_FALSE(ConceptionPresente);
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 0);
    EXPECT_EQ(ConceptionCourante.Ecartement, 600);
    EXPECT_EQ(BufferUndoCPX.Count(), 1);
    EXPECT_EQ(PositionUndoCPX, 0);
    EXPECT_EQ(BufferUndoAvantInsertion.Count(), entrees + 1);

    // A profile built in the temporary design, recorded in the fresh history.
    ConceptionCourante.PointsE = Profil({{60, 20}, {70, 20}}, 300);
    ConceptionCourante.NombrePointsE = 2;
    ConceptionCourante.PointsE[1].Drapeaux = PointArret;
    ConceptionPresente = true;
    MemoPourUndo();
    EXPECT_EQ(PositionUndoCPX, 1);

    Cocher("chkInsertionProfils", 0);
    EXPECT_FALSE(ModeInsertionProfils);
    EXPECT_TRUE(Conteneur4X().OngletsActifs());
    EXPECT_EQ(Conteneur4X().LegendeOnglet(0), Messages[90]);
    ASSERT_EQ(ConceptionCourante.NombrePointsE, 4 + 3);
    EXPECT_EQ(ConceptionCourante.PointsE[3].X, 60);
    EXPECT_EQ(ConceptionCourante.PointsE[3].Drapeaux, SelectionOutils);
    EXPECT_EQ(ConceptionCourante.PointsE[5].X, 50);
    EXPECT_EQ(ConceptionCourante.PointsE[5].Drapeaux, 0);
    ASSERT_EQ(ConceptionCourante.NombrePointsS, 4 + 1);  // an empty tip: only the copy
    EXPECT_EQ(ConceptionCourante.NomFichierS, "bout-mod");
    EXPECT_TRUE(ConceptionAvecFichier);  // the design's own file came back with it
    // The history set aside, the merged design recorded on top of it.
    EXPECT_EQ(BufferUndoCPX.Count(), entrees + 2);
    EXPECT_EQ(BufferUndoAvantInsertion.Count(), 0);
    edition().Executer(CommandeCPX::cmdUndoCPX, 0);
    EXPECT_EQ(ConceptionCourante.PointsE, avant.PointsE);
}

TEST_F(InsertionCommandes, LeModeSansRienConstruireRendLaConceptionIntacte) {
    const TypeConception4X avant = ConceptionCourante;
    const int entrees = BufferUndoCPX.Count();
    Choisir(TrajetProfilQuelconque, 0);
    Cocher("chkInsertionProfils", 1);
    Cocher("chkInsertionProfils", 0);
    EXPECT_EQ(ConceptionCourante.PointsE, avant.PointsE);
    EXPECT_EQ(ConceptionCourante.PointsS, avant.PointsS);
    EXPECT_EQ(ConceptionCourante.NomFichierE, "racine");
    EXPECT_EQ(BufferUndoCPX.Count(), entrees + 2);
    EXPECT_EQ(BufferUndoCPX[entrees + 1].Conception.PointsE, avant.PointsE);
    EXPECT_EQ(BufferUndoCPX[entrees + 2].Conception.PointsE, avant.PointsE);
}

TEST_F(InsertionCommandes, AbandonnerLeModeRemetLaConceptionSansFusion) {
    const TypeConception4X avant = ConceptionCourante;
    const int entrees = BufferUndoCPX.Count();
    Choisir(TrajetProfilQuelconque, 0);
    Cocher("chkInsertionProfils", 1);
    ConceptionCourante.PointsE = Profil({{60, 20}}, 300);
    ConceptionCourante.NombrePointsE = 1;
    ConceptionPresente = true;
    AbandonnerModeInsertion(fenetre);
    EXPECT_FALSE(ModeInsertionProfils);
    EXPECT_EQ(ConceptionCourante.PointsE, avant.PointsE);
    EXPECT_EQ(ConceptionCourante.NomFichierE, "racine");
    EXPECT_EQ(fenetre.ValeurControle("chkInsertionProfils"), 0);
    EXPECT_TRUE(Conteneur4X().OngletsActifs());
    EXPECT_EQ(BufferUndoCPX.Count(), entrees + 1);  // the state recorded as the mode began
    // Outside the mode it does nothing.
    const TypeConception4X apres = ConceptionCourante;
    AbandonnerModeInsertion(fenetre);
    EXPECT_EQ(ConceptionCourante, apres);
}

TEST_F(InsertionCommandes, SectionMontreePuisRemplacements) {
    fenetre.DefinirTexteBoite("txtEcartementIntermediaire", 0, "150");
    edition().Saisie("txtEcartementIntermediaire", 0, "150");
    EXPECT_EQ(fenetre.ValeurControle("chkProfilIntermediaire"), 1);
    EXPECT_EQ(DistanceProfilIntermediaire, 150);
    EXPECT_EQ(fenetre.TexteBoite("txtEcartementIntermediaire"), "150.0");
    EXPECT_FALSE(fenetre.ControleActif("txtEcartementIntermediaire"));
    EXPECT_FALSE(fenetre.ControleActif("comboPlugins"));
    EXPECT_TRUE(fenetre.ControleActif("cmdSauveProfil", 3));
    EXPECT_EQ(fenetre.Appels("Desactiver").size(), 1u);
    ASSERT_EQ(edition().ProfilIntermediaire().NombrePointsE, 4);
    EXPECT_DOUBLE_EQ(edition().ProfilIntermediaire().PointsE[3].X, 100 - 20.0 / 4);

    const float position = PositionUndoCPX;
    edition().Executer(CommandeCPX::cmdIntermediaireToSaumon, 0);
    EXPECT_EQ(ConceptionCourante.Ecartement, 150);
    EXPECT_DOUBLE_EQ(ConceptionCourante.PointsS[3].X, 95);
    EXPECT_EQ(fenetre.TexteBoite("txtEcartementZ"), "150.0");
    EXPECT_EQ(fenetre.ValeurControle("chkProfilIntermediaire"), 0);
    EXPECT_TRUE(fenetre.ControleActif("comboPlugins"));
    EXPECT_EQ(PositionUndoCPX, position + 1);
    // Unticked, the buttons only refresh and record.
    const TypeConception4X apres = ConceptionCourante;
    edition().Executer(CommandeCPX::cmdIntermediaireToEmplanture, 0);
    EXPECT_EQ(ConceptionCourante, apres);
    EXPECT_EQ(PositionUndoCPX, position + 2);
}

// Only the section of the design on screen goes in. The design changed
// under a section shown (a point moved, one deleted, the span typed, as a
// key or a stale state could): "→E" and "→S" put nothing in, record nothing
// and end the mode as unticking does; the export refuses it.
TEST_F(InsertionCommandes, UneSectionDUneConceptionChangeeNeVaNullePart) {
    struct Cas {
        const char* nom;
        void (*changer)(TypeConception4X&);
    };
    const Cas cas[] = {
        {"point déplacé", [](TypeConception4X& k) { k.PointsS[2].Y += 1; }},
        {"point supprimé",
         [](TypeConception4X& k) {
             k.PointsE.ReDimPreserve(3);
             k.PointsS.ReDimPreserve(3);
             k.NombrePointsE = k.NombrePointsS = 3;
         }},
        {"envergure", [](TypeConception4X& k) { k.Ecartement = 300; }},
    };
    const TypeConception4X originale = ConceptionCourante;
    for (const CommandeCPX commande : {CommandeCPX::cmdIntermediaireToEmplanture, CommandeCPX::cmdIntermediaireToSaumon})
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(NomCommande(commande)) + ", " + c.nom);
            Cocher("chkProfilIntermediaire", 0);
            Charger(originale);
            fenetre.DefinirTexteBoite("txtEcartementIntermediaire", 0, "150");
            edition().Saisie("txtEcartementIntermediaire", 0, "150");
            ASSERT_EQ(fenetre.ValeurControle("chkProfilIntermediaire"), 1);
            c.changer(ConceptionCourante);
            const TypeConception4X change = ConceptionCourante;
            const float position = PositionUndoCPX;
            dialogues->Effacer();
            EXPECT_FALSE(ExporterCPX(3, "", "").ecrit);
            EXPECT_TRUE(dialogues->demandes.empty());
            ASSERT_EQ(dialogues->boites.size(), 1u);
            EXPECT_EQ(dialogues->boites[0].prompt, TexteAjoute("c4x_export_intermediaire_absent"));
            edition().Executer(commande, 0);
            EXPECT_EQ(ConceptionCourante, change);
            EXPECT_EQ(PositionUndoCPX, position);
            EXPECT_EQ(fenetre.ValeurControle("chkProfilIntermediaire"), 0);
            EXPECT_TRUE(fenetre.ControleActif("txtEcartementIntermediaire"));
            EXPECT_FALSE(fenetre.ControleActif("cmdSauveProfil", 3));
        }
}

// The design replaced under a section shown: the mode ends as unticking ends
// it (the box, the locks, the export), without a refresh of its own, and the
// section is forgotten. With no section shown, nothing happens.
TEST_F(InsertionCommandes, UneConceptionRemplaceeAbandonneLaSection) {
    fenetre.DefinirTexteBoite("txtEcartementIntermediaire", 0, "150");
    edition().Saisie("txtEcartementIntermediaire", 0, "150");
    ASSERT_EQ(fenetre.ValeurControle("chkProfilIntermediaire"), 1);
    fenetre.Effacer();
    edition().AbandonnerProfilIntermediaire();
    EXPECT_EQ(fenetre.ValeurControle("chkProfilIntermediaire"), 0);
    for (const char* nom : {"txtEcartementIntermediaire", "cmdOuvrirProfil", "chkPlusCPX", "cmdVectorisation",
                            "comboPlugins", "cmdLancerPlugin"})
        EXPECT_TRUE(fenetre.ControleActif(nom)) << nom;
    EXPECT_FALSE(fenetre.ControleActif("cmdSauveProfil", 3));
    EXPECT_TRUE(fenetre.Appels("Activer").empty());
    EXPECT_TRUE(fenetre.Appels("AfficheCompteurs").empty());
    EXPECT_EQ(edition().ProfilIntermediaire().NombrePointsE, 0);
    fenetre.Effacer();
    edition().AbandonnerProfilIntermediaire();
    EXPECT_TRUE(fenetre.appels.empty());
}

// The design changed under the section shown by an edit (point 2 of the root
// and of the tip selected): the edit does its work and the mode ends at once
// as unticking ends it, the section forgotten; so does a step back to a
// design of before the section, leaving the steps as the history has them.
// A change of the selection alone keeps the section, still the design's.
TEST_F(InsertionCommandes, UneModificationSousLaSectionLaTermine) {
    struct Cas {
        const char* nom;
        std::function<void()> faire;
        bool termine;
    };
    const Cas cas[] = {
        {"suppression", [&] { edition().Executer(CommandeCPX::cmdSupprimer, 0); }, true},
        {"déplacement", [&] { edition().Saisie("txtDeplacer", 0, "5"); }, true},
        {"pas en arrière", [&] { edition().Executer(CommandeCPX::cmdUndoCPX, 0); }, true},
        {"sélection effacée", [&] { edition().Executer(CommandeCPX::cmdRAZSelection, 0); }, false},
    };
    TypeConception4X k = ConceptionCourante;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Cocher("chkProfilIntermediaire", 0);
        ReinitialiserUndoCPX();
        Charger(k);
        MemoPourUndo();
        // One more snapshot: the root's point 3 moved, the design the section is taken from.
        ConceptionCourante.PointsE[3].X += 10;
        MemoPourUndo();
        const TypeConception4X avant = ConceptionCourante;
        fenetre.DefinirTexteBoite("txtEcartementIntermediaire", 0, "150");
        edition().Saisie("txtEcartementIntermediaire", 0, "150");
        ASSERT_EQ(fenetre.ValeurControle("chkProfilIntermediaire"), 1);
        const float position = PositionUndoCPX;
        fenetre.Effacer();
        dialogues->Effacer();

        c.faire();
        EXPECT_TRUE(dialogues->boites.empty());
        EXPECT_EQ(fenetre.ValeurControle("chkProfilIntermediaire"), c.termine ? 0 : 1);
        EXPECT_EQ(fenetre.Appels("Activer").size(), c.termine ? 1u : 0u);
        EXPECT_EQ(fenetre.ControleActif("comboPlugins"), c.termine);
        EXPECT_EQ(fenetre.ControleActif("cmdSauveProfil", 3), !c.termine);
        EXPECT_EQ(edition().ProfilIntermediaire().NombrePointsE, c.termine ? 0 : 4);
        const std::string nom = c.nom;
        if (nom == "suppression") {
            EXPECT_EQ(ConceptionCourante.NombrePointsE, 3);
        } else if (nom == "déplacement") {
            EXPECT_EQ(ConceptionCourante.PointsE[2].X, avant.PointsE[2].X + 5);
        } else if (nom == "pas en arrière") {
            EXPECT_EQ(ConceptionCourante.PointsE, k.PointsE);
            EXPECT_EQ(PositionUndoCPX, position - 1);
            EXPECT_FALSE(fenetre.ControleActif("cmdUndoCPX", 0));
            EXPECT_TRUE(fenetre.ControleActif("cmdUndoCPX", 1));
        }
    }
}

TEST_F(InsertionCommandes, SectionsQuiNeLaissentRienRefuseesEtTexteInvalide) {
    struct Cas {
        const char* texte;
        CommandeCPX commande;
    };
    for (const Cas& c : {Cas{"600", CommandeCPX::cmdIntermediaireToEmplanture},
                         Cas{"-5", CommandeCPX::cmdIntermediaireToSaumon}}) {
        SCOPED_TRACE(c.texte);
        dialogues->Effacer();
        Cocher("chkProfilIntermediaire", 0);
        fenetre.DefinirTexteBoite("txtEcartementIntermediaire", 0, c.texte);
        edition().Saisie("txtEcartementIntermediaire", 0, c.texte);
        const TypeConception4X avant = ConceptionCourante;
        const float position = PositionUndoCPX;
        edition().Executer(c.commande, 0);
        ASSERT_EQ(dialogues->boites.size(), 1u);
        EXPECT_EQ(dialogues->boites[0].prompt, Messages[11]);
        EXPECT_EQ(ConceptionCourante, avant);
        EXPECT_EQ(PositionUndoCPX, position);
        EXPECT_EQ(fenetre.ValeurControle("chkProfilIntermediaire"), 1);
    }
    Cocher("chkProfilIntermediaire", 0);
    dialogues->Effacer();
    edition().Saisie("txtEcartementIntermediaire", 0, "abc");
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt, Messages[10]);
    EXPECT_EQ(fenetre.ValeurControle("chkProfilIntermediaire"), 0);
    EXPECT_EQ(fenetre.Appels("Selection txtEcartementIntermediaire").size(), 1u);
    // Ticked by hand with a text without digits: the root, and the buttons then do nothing.
    fenetre.DefinirTexteBoite("txtEcartementIntermediaire", 0, "abc");
    Cocher("chkProfilIntermediaire", 1);
    EXPECT_EQ(DistanceProfilIntermediaire, 0);
    EXPECT_EQ(edition().ProfilIntermediaire().PointsE[3].X, 100);
    const float position = PositionUndoCPX;
    edition().Executer(CommandeCPX::cmdIntermediaireToSaumon, 0);
    EXPECT_EQ(PositionUndoCPX, position);
}

// A distance no single holds: refused at Enter as a text is, and the box
// ticked by hand beside it refuses it the same way and is unticked again, with
// no section shown, no tool switched off or on and no report of a crash.
TEST_F(InsertionCommandes, UneDistanceTropGrandeEstRefuseeCommeUnTexte) {
    const TypeConception4X avant = ConceptionCourante;
    const float position = PositionUndoCPX;
    int fins = 0;  // a crash report ends the program
    const auto fin = InstallerFinProgramme([&fins] { ++fins; });
    for (const std::string& texte : {std::string(40, '9'), std::string(400, '9')}) {
        SCOPED_TRACE(texte.size());
        dialogues->Effacer();
        fenetre.Effacer();
        fenetre.DefinirTexteBoite("txtEcartementIntermediaire", 0, texte);
        edition().Saisie("txtEcartementIntermediaire", 0, texte);
        Cocher("chkProfilIntermediaire", 1);
        EXPECT_EQ(dialogues->boites.size(), 2u);
        for (const auto& b : dialogues->boites) EXPECT_EQ(b.prompt, Messages[10]);
        EXPECT_EQ(fenetre.ValeurControle("chkProfilIntermediaire"), 0);
        EXPECT_EQ(fenetre.Appels("Selection txtEcartementIntermediaire").size(), 2u);
        EXPECT_TRUE(fenetre.Appels("Desactiver").empty());
        EXPECT_TRUE(fenetre.Appels("Activer").empty());
        EXPECT_TRUE(fenetre.ControleActif("txtEcartementIntermediaire"));
        EXPECT_EQ(DistanceProfilIntermediaire, 0);
        EXPECT_EQ(ConceptionCourante, avant);
        EXPECT_EQ(PositionUndoCPX, position);
    }
    InstallerFinProgramme(fin);
    EXPECT_EQ(fins, 0);
}

// What the intermediate-profile frame cannot do is said and changes nothing:
// a span of zero leaves no section, a distance a single holds may put a
// section point beyond it (a sweep of 1000, then 3.4e38), and a section that
// fits may give a root or a tip whose chord does not (its two points 3e38 on
// either side of the origin). Said once, the box left as it was (unticked
// for the section, ticked for a replacement); the design, its undo history
// and the section shown stay, and the program goes on.
TEST_F(InsertionCommandes, UneSectionOuUnRemplacementImpossibleEstRefuseSansRienChanger) {
    const std::string d34 = "34" + std::string(37, '0');
    const std::string d2 = "2" + std::string(38, '0');
    const TypeConception4X croisee = Conception({{0, 0}, {100, 0}}, {{-900, 0}, {1000, 0}}, 600);
    struct Cas {
        const char* nom;
        TypeConception4X conception;
        std::string distance;
        std::optional<CommandeCPX> commande;  // a replacement after the section shown, else Enter alone
        std::string message;
    };
    const Cas cas[] = {
        {"envergure nulle", Conception({{0, 0}, {100, 0}, {50, 5}}, {{0, 0}, {100, 0}, {50, 5}}, 0), "100", {},
         MessagesEtTitres[1][16]},
        {"section hors simple",
         Conception({{0, 0}, {50, 5}, {100, 0}}, {{-1000, 0}, {-950, 4}, {-900, 0}}, 600), d34, {}, Messages[10]},
        {"→S hors simple", croisee, d2, CommandeCPX::cmdIntermediaireToSaumon, Messages[10]},
        {"→E hors simple", croisee, "-" + d2, CommandeCPX::cmdIntermediaireToEmplanture, Messages[10]},
    };
    int fins = 0;  // a crash report ends the program
    const auto fin = InstallerFinProgramme([&fins] { ++fins; });
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Cocher("chkProfilIntermediaire", 0);
        Charger(c.conception);
        MemoPourUndo();
        dialogues->Effacer();
        fenetre.Effacer();
        fenetre.DefinirTexteBoite("txtEcartementIntermediaire", 0, c.distance);
        edition().Saisie("txtEcartementIntermediaire", 0, c.distance);
        if (c.commande) {
            ASSERT_TRUE(dialogues->boites.empty());
            ASSERT_EQ(fenetre.ValeurControle("chkProfilIntermediaire"), 1);
        }
        const TypeConception4X avant = ConceptionCourante;
        const auto historique = BufferUndoCPX;
        const float position = PositionUndoCPX;
        const TypeConception4X section = edition().ProfilIntermediaire();
        if (c.commande) edition().Executer(*c.commande, 0);
        std::vector<std::string> messages;
        for (const auto& b : dialogues->boites) messages.push_back(b.prompt);
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_EQ(fenetre.ValeurControle("chkProfilIntermediaire"), c.commande ? 1 : 0);
        if (!c.commande) {
            EXPECT_TRUE(fenetre.Appels("Desactiver").empty());
        }
        EXPECT_EQ(ConceptionCourante, avant);
        EXPECT_EQ(BufferUndoCPX, historique);
        EXPECT_EQ(PositionUndoCPX, position);
        EXPECT_EQ(edition().ProfilIntermediaire(), section);
        if (!c.commande) {
            EXPECT_EQ(fenetre.TexteBoite("txtEcartementIntermediaire"), c.distance);
        }
    }
    InstallerFinProgramme(fin);
    EXPECT_EQ(fins, 0);
}
