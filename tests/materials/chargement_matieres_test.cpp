#include <gtest/gtest.h>

#include <filesystem>

#include "core/nombres.h"
#include "machine/charger_machine.h"
#include "machine/etat.h"
#include "materials/charger_matieres.h"
#include "materials/etat.h"
#include "materials/listes_matieres_2d.h"
#include "messages/messages.h"
#include "machine/ini_de_test.h"

namespace korvane {

class ChargementMatieres : public test::IniDeTest {
protected:
    void SetUp() override {
        IniDeTest::SetUp();
        MachineCourante.Nom = "(Defaut)";
        ChargerMachine("(Defaut)");
        MachineCourante.Nom = "Ma machine";
        MatieresMachine.ReDim(-1);
        MatieresAutresMachines.ReDim(-1);
    }
    void TearDown() override {
        IniDeTest::TearDown();
        MatiereUtilisee = TypeMatiere{};
    }
    static std::vector<std::string> Noms(const Tableau<TypeMatiere, 0>& t) {
        std::vector<std::string> r;
        for (const auto& m : t) r.push_back(m.Nom);
        return r;
    }
};

TEST_F(ChargementMatieres, BaseDeLaMachineCouranteEtDesAutres) {
    Fixture("materials/base.ini");
    ASSERT_TRUE(ChargerMatieres());

    // "[matiere_" is no material header; a header on the unfinished last line is not read.
    EXPECT_EQ(Noms(MatieresMachine), (std::vector<std::string>{"Par defaut", "Depron", "Orpheline", "XPS"}));
    EXPECT_EQ(Noms(MatieresAutresMachines), (std::vector<std::string>{"", "Ailleurs"}));
    EXPECT_EQ(MatieresMachine[0], (TypeMatiere{"Par defaut", 65, 4, 1, 2, ""}));
    EXPECT_EQ(MatieresMachine[1], (TypeMatiere{"Depron", 55.5f, 3.2f, 1.15f, 1.6f, "Ma machine"}));
    EXPECT_EQ(MatieresMachine[2], (TypeMatiere{"Orpheline", 40, 2.5f, 0.8f, 1.2f, "Ma machine"}));
    EXPECT_EQ(MatieresMachine[3], (TypeMatiere{"XPS", 70, 5, -0.5f, 0, "Ma machine"}));
    EXPECT_EQ(MatieresAutresMachines[0], TypeMatiere{});
    EXPECT_EQ(MatieresAutresMachines[1], (TypeMatiere{"Ailleurs", 60, 4, 1, 2, "Ancienne"}));

    // The zero speed of another machine's material is repaired too.
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].titre, "VitesseDecoupe=0, valeur impossible");
    EXPECT_EQ(d->boites[0].prompt,
              "VitesseDecoupe de la matière Ailleurs modifiée à 4 dans Korvane.ini pour éviter les erreurs de "
              "calcul.");
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbInformation);

    const std::string ini = Contenu();
    EXPECT_EQ(LireINI("Matiere_Orpheline", "Machine", ""), "Ma machine");  // adopted
    EXPECT_EQ(LireINI("Matiere_Ailleurs", "VitesseDecoupe", ""), "4.0");
    EXPECT_EQ(ini.find("Par defaut"), std::string::npos);  // header and keys gone
    EXPECT_EQ(ini.find("ChauffeDecoupe=99"), std::string::npos);
    EXPECT_NE(ini.find("[matiere_Minuscule]\r\n"), std::string::npos);
    EXPECT_NE(ini.find("[Matiere_XPS]\r\n"), std::string::npos);

    // The second load finds nothing to repair and builds the same base.
    const auto avant = MatieresMachine;
    d->boites.clear();
    ASSERT_TRUE(ChargerMatieres());
    EXPECT_TRUE(d->boites.empty());
    EXPECT_EQ(MatieresMachine, avant);
    EXPECT_EQ(Contenu(), ini);
}

TEST_F(ChargementMatieres, UneAutreMachineRecupereSesMatieres) {
    Fixture("materials/base.ini");
    MachineCourante.Nom = "Ancienne";
    ASSERT_TRUE(ChargerMatieres());
    EXPECT_EQ(Noms(MatieresMachine), (std::vector<std::string>{"Par defaut", "Orpheline", "Ailleurs"}));
    EXPECT_EQ(Noms(MatieresAutresMachines), (std::vector<std::string>{"", "Depron", "XPS"}));
    // The lists keep a material in use that the new base holds, else fall back to the default.
    EXPECT_EQ(IndexMatiereMachine("Orpheline"), 1);
    EXPECT_EQ(IndexMatiereMachine("Depron"), 0);
    EXPECT_EQ(MatieresMachine[1].Machine, "Ancienne");  // adopted by the machine loaded then
}

TEST_F(ChargementMatieres, VitesseParDefautNulleDeLaTable) {
    Ini("[Machine_Ma machine]\r\nVitesseDecoupeParDefaut=0.0\r\n");
    MachineCourante.VitesseDecoupeParDefaut = 0;
    MachineCourante.SaigneeVDParDefaut = 0.7f;
    ASSERT_TRUE(ChargerMatieres());
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].titre, "VitesseDecoupeParDefaut=0, valeur impossible");
    EXPECT_EQ(LireINI("Machine_Ma machine", "VitesseDecoupeParDefaut", ""), "4.0");
    EXPECT_EQ(MachineCourante.VitesseDecoupeParDefaut, 4);
    EXPECT_EQ(MatieresMachine[0], (TypeMatiere{"Par defaut", 65, 4, 0.7f, 2, ""}));

    // The table window's saving rebuilds it with the numbered message.
    const std::string message = Messages[228], titre = Titres[228];
    Messages[228] = "message 228";
    Titres[228] = "titre 228";
    MachineCourante.VitesseDecoupeParDefaut = 0;
    MachineCourante.ChauffeParDefaut = 50;
    ConstruireMatiereParDefaut(true);
    ASSERT_EQ(d->boites.size(), 2u);
    EXPECT_EQ(d->boites[1].prompt, Messages[228]);
    EXPECT_EQ(d->boites[1].titre, Titres[228]);
    EXPECT_EQ(MatieresMachine[0], (TypeMatiere{"Par defaut", 50, 4, 0.7f, 2, ""}));
    Messages[228] = message;
    Titres[228] = titre;
}

TEST_F(ChargementMatieres, IniVideOuAbsent) {
    for (bool fichier : {false, true}) {
        if (fichier) Ini("");
        ASSERT_TRUE(ChargerMatieres());
        EXPECT_EQ(Noms(MatieresMachine), std::vector<std::string>{"Par defaut"});
        EXPECT_EQ(Noms(MatieresAutresMachines), std::vector<std::string>{""});
    }
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(ChargementMatieres, FinsDeLigneSansCR) {
    // A first line of 300 characters is still accepted; 301 is not.
    const std::string section = "[Matiere_A]\r\nVitesseDecoupe=2\r\nMachine=Ma machine\r\n";
    Ini(";" + std::string(299, 'x') + "\r\n" + section);
    ASSERT_TRUE(ChargerMatieres());
    EXPECT_EQ(MatieresMachine.UBound(), 1);

    for (const std::string& texte : {";" + std::string(300, 'x') + "\r\n" + section,
                                     std::string("[Matiere_A]\nVitesseDecoupe=2\nMachine=Ma machine\n") +
                                         std::string(300, ';')}) {
        Ini(texte);
        d->boites.clear();
        MatieresMachine.ReDim(2);
        EXPECT_FALSE(ChargerMatieres());
        ASSERT_EQ(d->boites.size(), 1u);
        EXPECT_EQ(d->boites[0].titre, "Problème de fichier .ini");
        EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
        EXPECT_EQ(d->boites[0].prompt.rfind("Erreur sur la structure du fichier Korvane.ini", 0), 0u);
        EXPECT_EQ(MatieresMachine.UBound(), 2);  // nothing loaded
        EXPECT_EQ(Contenu(), texte);             // nothing repaired
    }
}

TEST_F(ChargementMatieres, EnTeteMalFormeIgnore) {
    Ini("[Matiere_Bien]  \r\nVitesseDecoupe=3\r\nMachine=Ma machine\r\n[Matiere_Sans crochet\r\nMachine=\r\n");
    ASSERT_TRUE(ChargerMatieres());
    EXPECT_EQ(Noms(MatieresMachine), (std::vector<std::string>{"Par defaut", "Bien"}));
    EXPECT_EQ(Contenu().find("Sans crochet]"), std::string::npos);
}

TEST_F(ChargementMatieres, EnTetesQueLIniLitAutrement) {
    // The INI drops the blank before the bracket from the section name, and ends
    // a name at its first "]": the first material is found under the name
    // without the blank; the second can be found under no name and is left
    // alone. Nothing is repaired or added, load after load.
    const std::string texte =
        "[Matiere_Blanc \t]\r\nVitesseDecoupe=3\r\nMachine=Ma machine\r\n[Matiere_A]B]\r\nVitesseDecoupe=2\r\n";
    Ini(texte);
    for (int fois = 0; fois < 2; ++fois) {
        ASSERT_TRUE(ChargerMatieres());
        EXPECT_EQ(Noms(MatieresMachine), (std::vector<std::string>{"Par defaut", "Blanc"}));
        EXPECT_EQ(MatieresMachine[1].VitesseDecoupe, 3);
    }
    EXPECT_TRUE(d->boites.empty());
    EXPECT_EQ(Contenu(), texte);
}

TEST_F(ChargementMatieres, MatiereEnUsageAuDemarrage) {
    Fixture("materials/base.ini");
    ASSERT_TRUE(ChargerMatieres());
    ChoisirMatiereDemarrage();  // the key holds " XPS "
    EXPECT_EQ(MatiereUtilisee, MatieresMachine[3]);
    EXPECT_EQ(ChauffeUtilisee, 70);
    EXPECT_EQ(VitesseUtilisee, 5);
    EXPECT_EQ(SaigneeUtilisee, -0.5f);  // as it is, no slider involved
    EXPECT_EQ(SaigneeVsur2Utilisee, 0);

    EcrireINI("Parametres", "MatiereUtilisee", "Ailleurs");  // another machine's: not offered
    ChoisirMatiereDemarrage();
    EXPECT_EQ(MatiereUtilisee.Nom, "Par defaut");
    EXPECT_EQ(VitesseUtilisee, 4);
}

TEST_F(ChargementMatieres, ValeursEnUsageParLesCurseurs) {
    // "(Defaut)": heat up to 80 %, speed up to 6 mm/s; kerfs up to 6 mm.
    MatieresMachine.ReDim(1);
    MatieresMachine[1] = {"Test", 55.25f, 3.25f, 0.125f, 7.5f, "Ma machine"};
    const CurseursMatiere c4 = CurseursMatiere4Axes(6);
    EXPECT_EQ(c4.Chauffe.Max, 160);
    EXPECT_EQ(c4.Vitesse.Min, 1);
    EXPECT_EQ(c4.Vitesse.Max, 60);
    EXPECT_EQ(c4.Saignee.Max, 600);

    SelectionnerMatiere4Axes(1, c4);
    EXPECT_EQ(MatiereUtilisee, MatieresMachine[1]);
    EXPECT_EQ(PositionCurseur(55.25f, c4.Chauffe), 110);  // 110.5, halves to even
    EXPECT_EQ(ChauffeUtilisee, 55.0f);
    EXPECT_EQ(VitesseUtilisee, 3.2f);        // 32.5 -> 32
    EXPECT_EQ(SaigneeUtilisee, 0.12f);       // 12.5 -> 12
    EXPECT_EQ(SaigneeVsur2Utilisee, 6.0f);   // above the maximum

    // Beyond the range on either side: the slider's end.
    MatieresMachine[1] = {"Hors", 95, 7, -1, 0, "Ma machine"};
    SelectionnerMatiere4Axes(1, c4);
    EXPECT_EQ(ChauffeUtilisee, 80);
    EXPECT_EQ(VitesseUtilisee, 6);
    EXPECT_EQ(SaigneeUtilisee, 0);

    // 2D: kerf in tenths; speed and kerf only in the expert layout.
    MatieresMachine[1] = {"Test", 40.5f, 2.55f, 0.25f, 3, "Ma machine"};
    const CurseursMatiere c2 = CurseursMatiere2D(6);
    EXPECT_EQ(c2.Saignee.Max, 60);
    VitesseUtilisee = 9, SaigneeUtilisee = 9, SaigneeVsur2Utilisee = 9;
    SelectionnerMatiere2D(1, c2, false);
    EXPECT_EQ(ChauffeUtilisee, 40.5f);
    EXPECT_EQ(VitesseUtilisee, 9);
    EXPECT_EQ(SaigneeUtilisee, 9);
    SelectionnerMatiere2D(1, c2, true);
    EXPECT_EQ(VitesseUtilisee, 2.6f);  // 25.5 -> 26
    EXPECT_EQ(SaigneeUtilisee, 0.2f);  // 2.5 -> 2
    EXPECT_EQ(SaigneeVsur2Utilisee, 9);

    // The 2D speed goes through its decimal text: 4.35 gives 44, where the
    // float 4.3499999 times 10 in double would give 43. A heat above the
    // machine's maximum stops at it.
    MatieresMachine[1] = {"Texte", 90, 4.35f, 0.25f, 3, "Ma machine"};
    EXPECT_EQ(PositionVitesse2D(4.35f, c2.Vitesse), 44);
    SelectionnerMatiere2D(1, c2, true);
    EXPECT_EQ(VitesseUtilisee, 4.4f);
    EXPECT_EQ(ChauffeUtilisee, 80);
    EXPECT_EQ(PositionVitesse2D(6, c2.Vitesse), 60);     // equal to the maximum
    EXPECT_EQ(PositionVitesse2D(0.04f, c2.Vitesse), 1);  // below the minimum
}

// Slider limits are 32-bit: a machine or a setting beyond 16 bits keeps its
// range; the speed is rounded from the double product (33.35 gives 333).
TEST_F(ChargementMatieres, LimitesDesCurseurs) {
    struct Cas {
        float vmax;
        int16_t chauffeMaxi, saigneeMaxi;
        int vitesse, chauffe, saignee2D, saignee4Axes;
    };
    const Cas cas[] = {
        {12.345f, 80, 6, 123, 160, 60, 600},
        {12.25f, 80, 6, 122, 160, 60, 600},  // halves to even
        {12.75f, 80, 6, 128, 160, 60, 600},
        {33.35f, 60, 6, 333, 120, 60, 600},
        {3276.7f, 16384, 3277, 32767, 32768, 32770, 327700},
        {1e9f, 32767, 32767, 2147483647, 65534, 327670, 3276700},
        {-1e9f, 80, 6, -2147483647 - 1, 160, 60, 600},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.vmax);
        MachineCourante.VmaxSansAccXY = c.vmax;
        MachineCourante.ChauffeMaxiSur100 = c.chauffeMaxi;
        const CurseursMatiere c2 = CurseursMatiere2D(c.saigneeMaxi), c4 = CurseursMatiere4Axes(c.saigneeMaxi);
        EXPECT_EQ(c2.Vitesse.Max, c.vitesse);
        EXPECT_EQ(c4.Vitesse.Max, c.vitesse);
        EXPECT_EQ(c2.Chauffe.Max, c.chauffe);
        EXPECT_EQ(c2.Saignee.Max, c.saignee2D);
        EXPECT_EQ(c4.Saignee.Max, c.saignee4Axes);
        EXPECT_EQ(c4.SaigneeVsur2.Max, c.saignee4Axes);
    }
}

// The entries of the 2D list, and the material in use found by its exact name.
TEST_F(ChargementMatieres, EntreesDeLaListe2D) {
    MatieresMachine.ReDim(2);
    MatieresMachine[0] = {"Par defaut", 45, 5, 1.5f, 3, "Ma machine"};
    MatieresMachine[1] = {"Polystyrène", 42.5f, 4, 1.2f, 2.4f, "Ma machine"};
    MatieresMachine[2] = {"Depron", 30.25f, 6.5f, 0.8f, 1.6f, "Ma machine"};
    struct Cas {
        const char* separateur;
        bool expert;
        const char* attendu;
    };
    const Cas cas[] = {
        {",", true, "Polystyrène - 42,5% - 4mm/s - 1,2mm"},
        {",", false, "Polystyrène - 42,5%"},
        {".", true, "Polystyrène - 42.5% - 4mm/s - 1.2mm"},
        {".", false, "Polystyrène - 42.5%"},
    };
    for (const Cas& c : cas) {
        DefinirSeparateurDecimal(c.separateur);
        EXPECT_EQ(EntreesMatieres2D(c.expert).at(1), c.attendu);
    }
    DefinirSeparateurDecimal(",");
    EXPECT_EQ(TexteEntreeMatiere2D(MatieresMachine[2], true), "Depron - 30,25% - 6,5mm/s - 0,8mm");
    DefinirSeparateurDecimal(".");
    EXPECT_EQ(EntreesMatieres2D(false).size(), 3u);
    // Another machine's material, or a name differing only in case: the default one.
    EXPECT_EQ(IndexMatiereMachine("Depron"), 2);
    EXPECT_EQ(IndexMatiereMachine("depron"), 0);
    EXPECT_EQ(IndexMatiereMachine("Mousse d'une autre machine"), 0);
}

}  // namespace korvane

namespace korvane {

TEST_F(ChargementMatieres, NomDejaPrisDansToutesLesMachines) {
    Fixture("materials/base.ini");
    ASSERT_TRUE(ChargerMatieres());
    for (const char* nom : {"depron", "AILLEURS", "par defaut", "Xps"}) EXPECT_TRUE(NomMatiereDejaPris(nom)) << nom;
    // Sections that the base does not load still hold their name: a material
    // written into [matiere_Minuscule] would never come back.
    for (const char* nom : {"MINUSCULE", "Derniere"}) EXPECT_TRUE(NomMatiereDejaPris(nom)) << nom;
    for (const char* nom : {"Libre", ""}) EXPECT_FALSE(NomMatiereDejaPris(nom)) << nom;
}

}  // namespace korvane
