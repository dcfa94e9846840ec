// The board detection of the start-up against the software board: what is
// sent, what is activated and what the start-up window shows.

#include <gtest/gtest.h>

#include "support/carte_espion.h"
#include "machine/charger_machine.h"
#include "shell/detection.h"

namespace korvane {
namespace {

using Commandes = std::vector<std::string>;

// The fixture links the machine code to the software board and a spy that records every send, so
// tests read the exact command sequence.
struct Detection : test::LienQTR5XTest {
    // Writes the current table into a board memory under another name or
    // with another interpolator frequency, then reloads the current table.
    void Memoire(uint8_t m, const std::string& nom, int32_t frequence = 0) {
        // The current machine is saved, renamed or retuned, written into board memory m, then
        // restored, so only the board memory carries the change.
        const TypeMachine courante = MachineCourante;
        MachineCourante.Nom = nom;
        // A frequency of 0 keeps the current one, so only the name differs.
        if (frequence) MachineCourante.FrequenceInterpolateur = frequence;
        EcrireTableDansQTR5XEtChargerEnRam(m);
        MachineCourante = courante;
    }
    void Charger(const std::string& nom) {
        MachineCourante.Nom = nom;
        // ChargerMachine returns 1 when the machine loads.
        ASSERT_EQ(ChargerMachine(nom), 1);
    }
    AffichageDetection Detecter() {
        // Memory 0 is selected first, then the recorded sends are cleared so Commandes holds only
        // what detection sends.
        EnvoiBytes('T', 1, 0);  // the board works with memory 0 before the start-up
        espion.envois.clear();
        return AffichageSplashEtTestsQTR5X();
    }
};

TEST_F(Detection, SansCarteRienNEstLuEtLesMouvementsSontDesactives) {
    Charger("RB4X-m1");
    carte->Debrancher();
    const AffichageDetection a = AffichageSplashEtTestsQTR5X();
    // With no board connected, detection sends nothing at all.
    EXPECT_TRUE(espion.envois.empty());
    EXPECT_EQ(a.DerniereMachine, "RB4X-m1");
    EXPECT_EQ(a.Detection, "Pas d'interface");
    EXPECT_EQ(a.CouleurDetection, CouleurRougeDetection);
    EXPECT_FALSE(a.MemoiresVisibles);
    EXPECT_TRUE(a.VerdictVisible);
    EXPECT_EQ(a.Verdict, "Mouvements désactivés");
    EXPECT_EQ(a.CouleurVerdict, CouleurRougeDetection);
    EXPECT_FALSE(a.Resultat);
    EXPECT_FALSE(TableTrouveeDansQTR5X);
    EXPECT_FALSE(InterfaceQTR5XPresente);
}

TEST_F(Detection, AucuneMemoireDuMemeNom) {
    Charger("RB4X-m1");
    Memoire(0, "RB4X-M1");  // letter case counts
    Memoire(1, "Autre");
    Memoire(2, "(Defaut)");
    const AffichageDetection a = Detecter();
    // Each of the three memories is read with T3 then T7, and no activation follows when no name
    // matches.
    EXPECT_EQ(espion.Commandes(), (Commandes{"T3", "T7", "T3", "T7", "T3", "T7"}));
    EXPECT_EQ(a.Detection, "Interface détectée\r\n(QTR5X)");
    EXPECT_EQ(a.CouleurDetection, CouleurVerteDetection);
    EXPECT_TRUE(a.MemoiresVisibles);
    EXPECT_EQ(a.NomsMemoires, (std::array<std::string, 3>{"RB4X-M1", "Autre", "(Defaut)"}));
    // Name comparison counts letter case, so "RB4X-M1" in memory 0 leaves every mark unset.
    EXPECT_EQ(a.Cochees, (std::array<bool, 3>{}));
    EXPECT_EQ(a.Liens, (std::array<bool, 3>{}));
    EXPECT_EQ(a.Croix, (std::array<bool, 3>{}));
    EXPECT_EQ(a.Verdict, "Aucune table du même nom, mouvements désactivés");
    EXPECT_EQ(a.CouleurVerdict, CouleurRougeDetection);
    EXPECT_FALSE(TableTrouveeDansQTR5X);
}

TEST_F(Detection, UnMemeNomDifferentPuisLeBonQuiEstActive) {
    Charger("RB4X-m1");
    // Whichever of 20000 and 30000 the current frequency is not, so memory 0 has the same name but
    // different parameters.
    Memoire(0, "RB4X-m1", MachineCourante.FrequenceInterpolateur == 20000 ? 30000 : 20000);
    Memoire(1, "Autre");
    Memoire(2, "RB4X-m1");
    const AffichageDetection a = Detecter();
    // Three readings, then the activation of memory 2.
    EXPECT_EQ(espion.Commandes(), (Commandes{"T3", "T7", "T3", "T7", "T3", "T7", "T1"}));
    // Byte 3 of the activation command carries the memory number.
    EXPECT_EQ(espion.envois.back()[3], 2);
    EXPECT_EQ(carte->MemoireActive(), 2);
    EXPECT_EQ(a.Cochees, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(a.Liens, (std::array<bool, 3>{true, false, true}));
    // The cross marks a memory whose name matches but whose parameters differ; memory 2 matches
    // fully and has none.
    EXPECT_EQ(a.Croix, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(a.Verdict, "Même nom et même définition des sorties actives, mouvements activés!");
    EXPECT_EQ(a.CouleurVerdict, CouleurVerteDetection);
    EXPECT_TRUE(a.Resultat);
    EXPECT_TRUE(TableTrouveeDansQTR5X);
    EXPECT_EQ(MachineCourante.NumeroTable, 2);

    // Only the cross: the verdict stays red.
    Memoire(2, "Autre");
    const AffichageDetection b = Detecter();
    EXPECT_EQ(b.Croix, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(b.Verdict, "Même nom mais paramètres différents, mouvements désactivés");
    EXPECT_EQ(b.CouleurVerdict, CouleurRougeDetection);
    EXPECT_FALSE(TableTrouveeDansQTR5X);
}

TEST_F(Detection, LaPremiereMemoireQuiCorrespondArreteLaRecherche) {
    Charger("RB4X-m1");
    Memoire(0, "RB4X-m1");
    Memoire(1, "RB4X-m1");
    // 20000 + 10000 * (current == 20000) gives 30000 when the current frequency is 20000 and 20000
    // otherwise.
    Memoire(2, "RB4X-m1", 20000 + 10000 * (MachineCourante.FrequenceInterpolateur == 20000));
    const AffichageDetection a = Detecter();
    EXPECT_EQ(espion.envois.back()[3], 0);
    // Memory 0 matches and stops the search, so memory 1 stays unmarked although it matches too,
    // and memory 2 gets no cross.
    EXPECT_EQ(a.Cochees, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(a.Liens, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(a.Croix, (std::array<bool, 3>{}));
    EXPECT_EQ(MachineCourante.NumeroTable, 0);
}

TEST_F(Detection, ActivationRefuseeLaisseLesMouvementsDesactives) {
    Charger("(Defaut)");  // memory 0 of a fresh board holds it
    EnvoiBytes('T', 1, 0);
    espion.envois.clear();
    // The board fails on sends from the seventh on, so the six readings pass and the T1 activation
    // is refused.
    carte->EchouerEnvois(1, QTR5X_ErreurEnvoi, 6);  // the six readings pass, the activation fails
    const AffichageDetection a = AffichageSplashEtTestsQTR5X();
    EXPECT_EQ(espion.Commandes().back(), "T1");
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt,
              "Erreur de réponse de l'interface lors du chargement de la table en RAM dans la procédure "
              "AffichageSplashEtTestsQTR5X de la feuille frmSplashScreen\r\nContactez l'auteur du logiciel en lui "
              "donnant les informations ci-dessus (mail de contact : support@korvane.example.com).");
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly);
    // The marks of the matching memory are still shown, but the verdict turns red and the table
    // counts as not found.
    EXPECT_TRUE(a.Cochees[0]);
    EXPECT_TRUE(a.Liens[0]);
    EXPECT_FALSE(a.Resultat);
    EXPECT_EQ(a.Verdict, "Mouvements désactivés");
    EXPECT_EQ(a.CouleurVerdict, CouleurRougeDetection);
    EXPECT_FALSE(TableTrouveeDansQTR5X);
}

}  // namespace
}  // namespace korvane
