// The settings window's validation and filling, without the window.

#include <gtest/gtest.h>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/reglages.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

// Each test gets its own INI file in a temporary folder, untranslated messages, '.' as the decimal
// separator, an in-memory recorder for the window calls, and known values in the shared globals;
// TearDown removes the recorder and resets the shell and machine state so nothing carries into the
// next test.
class Reglages : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is set before the profile cache is dropped, so the next read loads this test's
        // file and not a profile cached from an earlier path.
        CheminINI = dossier / "Korvane.ini";
        OublierProfilsEnCache();
        TraduireMessages({});
        DefinirSeparateurDecimal(".");
        // The recorder keeps each window call as a string in appels, and the label texts in its
        // own fields; the tests check only these.
        InstallerReglagesFenetres(&fenetres);
        SaigneeMaxiSoft = 6;
        ModeNormalExpert = "Normal";
        Langue = "Francais";
        DistNettoyage = 0.020f;
        OngletActif = "KV2D";
        ReinitialiserEtatMachine();
        // Both defaults are used by the "Curseurs2D 33 12" call in NettoyageLangueEtMode: 3.3
        // appears as 33 and 1.25 as 12, that is times ten with the fraction dropped.
        MachineCourante.VitesseDecoupeParDefaut = 3.3f;
        MachineCourante.SaigneeVDParDefaut = 1.25f;
    }
    void TearDown() override {
        InstallerReglagesFenetres(nullptr);
        CheminINI.clear();
        DefinirSeparateurDecimal(".");
        ReinitialiserEtatShell();
        ReinitialiserEtatMachine();
        OngletActif.clear();
    }
    // Replaces the whole file, then forgets the cached profiles so the next LireINI sees the new
    // text.
    void Ini(const std::string& t) {
        dossier.ecrire("Korvane.ini", t);
        OublierProfilsEnCache();
    }
    // The settings as the window is filled, with one box changed.
    SaisieReglages Saisie() {
        SaisieReglages s = LireReglages();
        // Filling may itself record calls; clearing them leaves appels holding only what the
        // validation that follows records.
        fenetres.appels.clear();
        return s;
    }

    test::DossierTemporaire dossier;
    ReglagesFenetresMemoire fenetres;
};

// Each case gives the tab, the typed text, the text the box shows afterwards, the resulting
// SaigneeMaxiSoft, the key written and the first slider reset. Traced: "12,5" gives 12, "-7" gives
// 7, "abc" and "99999" keep 6 but still write the key, and an unchanged "6" writes nothing and
// resets nothing. KV2D resets the 2D sliders; C4X and D4X both reset the 4-axis ones.
TEST_F(Reglages, SaigneeMaxi) {
    struct Cas {
        const char* onglet;
        const char* texte;
        const char* boite;
        int16_t valeur;
        const char* cle;  // "" : not written
        const char* reinitialisation;
    };
    for (const Cas& c :
         {Cas{"KV2D", "8", "8", 8, "8", "InitialiserCurseursVitesseSaignee2D"},
          Cas{"C4X", "8", "8", 8, "8", "InitialiserCurseursVitesseSaignee4Axes"},
          Cas{"D4X", "12,5", "12", 12, "12", "InitialiserCurseursVitesseSaignee4Axes"},
          Cas{"KV2D", "6", "6", 6, "", ""}, Cas{"KV2D", "-7", "7", 7, "7", "InitialiserCurseursVitesseSaignee2D"},
          Cas{"KV2D", "abc", "6", 6, "6", "InitialiserCurseursVitesseSaignee2D"},
          Cas{"C4X", "99999", "6", 6, "6", "InitialiserCurseursVitesseSaignee4Axes"}}) {
        // The file is rewritten for every case, so the key check sees only this case's write.
        Ini("[Parametres]\r\nEpaisseurLests=30\r\n");
        OngletActif = c.onglet;
        // Reset each time, because the previous case may have changed it.
        SaigneeMaxiSoft = 6;
        SaisieReglages s = Saisie();
        s.saigneeMaxi = c.texte;
        const SaisieReglages r = ValiderReglages(s);
        EXPECT_EQ(r.saigneeMaxi, c.boite) << c.texte;
        EXPECT_EQ(SaigneeMaxiSoft, c.valeur) << c.texte;
        EXPECT_EQ(LireINI("Parametres", "SaigneeMaxiSoft", ""), c.cle) << c.texte;
        // rfind with position 0 is a prefix test: only a first call whose name starts with
        // "Initialiser" counts as a slider reset.
        const bool reinit = !fenetres.appels.empty() && fenetres.appels[0].rfind("Initialiser", 0) == 0;
        EXPECT_EQ(reinit ? fenetres.appels[0] : "", c.reinitialisation) << c.texte;
    }
}

// A key the start-up could not take leaves the default in use and shown:
// validating it as it stands mends the key, without touching the sliders.
TEST_F(Reglages, SaigneeMaxiIllisibleReecrite) {
    // 40000 is above the int16_t limit of 32767, so the start-up could not take the key.
    Ini("[Parametres]\r\nSaigneeMaxiSoft=40000\r\n");
    SaigneeMaxiSoft = 6;
    const SaisieReglages r = ValiderReglages(Saisie());
    EXPECT_EQ(r.saigneeMaxi, "6");
    EXPECT_EQ(SaigneeMaxiSoft, 6);
    EXPECT_EQ(LireINI("Parametres", "SaigneeMaxiSoft", ""), "6");
    // Passes when nothing is recorded or when the first call is not a reset.
    EXPECT_TRUE(fenetres.appels.empty() || fenetres.appels[0].rfind("Initialiser", 0) != 0);
}

TEST_F(Reglages, LestEtMarges) {
    Ini("[Parametres]\r\nEpaisseurLests=30\r\nMargesInterieuresBlocX=5\r\n");
    // With ',' as the separator, the boxes show "5,0" while the file keeps '.', as in "2.5" below.
    DefinirSeparateurDecimal(",");
    SaisieReglages s = Saisie();
    EXPECT_EQ(s.epaisseurLests, "30");
    EXPECT_EQ(s.marges[0], "5,0");
    s.marges[0] = "2,5";
    // An unreadable Y falls back to the current 5, which is still written as "5.0" although the
    // file had no Y key.
    s.marges[1] = "x";
    SaisieReglages r = ValiderReglages(s);
    // The ballast is unchanged: not written again.
    EXPECT_EQ(test::DossierTemporaire::lire(CheminINI).find("EpaisseurLests=30\r\n"), 14u);
    EXPECT_EQ(LireINI("Parametres", "MargesInterieuresBlocX", ""), "2.5");
    EXPECT_EQ(LireINI("Parametres", "MargesInterieuresBlocY", ""), "5.0");
    EXPECT_EQ(r.marges[1], "5,0");
    EXPECT_FLOAT_EQ(MargesInterieuresBlocX, 2.5f);
    EXPECT_FLOAT_EQ(MargesInterieuresBlocY, 5.0f);
    // The next filling shows what was validated.
    EXPECT_EQ(LireReglages().marges[0], "2,5");

    s = Saisie();
    s.epaisseurLests = "45";
    ValiderReglages(s);
    EXPECT_EQ(LireINI("Parametres", "EpaisseurLests", ""), "45");
    // An empty box gives 30 and not the 45 validated just before.
    s.epaisseurLests = "";
    r = ValiderReglages(s);
    EXPECT_EQ(r.epaisseurLests, "30");
    EXPECT_EQ(LireINI("Parametres", "EpaisseurLests", ""), "30");
}

TEST_F(Reglages, NettoyageLangueEtMode) {
    // An empty file: the globals set in SetUp are what gets shown.
    Ini("");
    SaisieReglages s = Saisie();
    // 0.020 shows as position 20, that is the distance times 1000.
    EXPECT_EQ(s.nettoyage, 20);
    EXPECT_EQ(s.langue, 0);
    // Position 2 of the language list is "Deutsch"; position 0 is "Francais".
    s.langue = 2;
    ValiderReglages(s);
    EXPECT_EQ(LireINI("Parametres", "DistNettoyage", ""), "0.020");
    EXPECT_EQ(fenetres.coeffNettoyage2D, "Nettoyage : 0.020");
    EXPECT_EQ(Langue, "Deutsch");
    EXPECT_EQ(LireINI("Parametres", "Langue", ""), "Deutsch");
    EXPECT_EQ(LireINI("Parametres", "ModeNormalExpert", ""), "Normal");
    EXPECT_TRUE(fenetres.appels.empty());  // no 2D window: no slider to set

    // From a 4-axis window, to the design window's label; Normal with the 2D window loaded.
    OngletActif = "C4X";
    // With the 2D window marked as loaded, validation also sets its sliders from the machine
    // defaults.
    fenetres.fenetre2D = true;
    s = Saisie();
    EXPECT_EQ(s.langue, 2);
    // Position 135 is 0.135, written with three decimals.
    s.nettoyage = 135;
    // -1 selects no language, so the language already in use is kept.
    s.langue = -1;
    ValiderReglages(s);
    EXPECT_EQ(fenetres.coeffNett4X, "0.135");
    EXPECT_FLOAT_EQ(DistNettoyage, 0.135f);
    EXPECT_EQ(Langue, "Deutsch");
    EXPECT_EQ(fenetres.appels, std::vector<std::string>{"Curseurs2D 33 12"});

    s = Saisie();
    s.expert = true;
    // Only the mode changes here, and no window call is recorded.
    ValiderReglages(s);
    EXPECT_EQ(ModeNormalExpert, "Expert");
    EXPECT_TRUE(fenetres.appels.empty());
    EXPECT_TRUE(LireReglages().expert);

    // The slider stays in its range; an unknown language selects no option.
    for (const auto& [distance, position] : {std::pair{0.2f, 150}, {0.001f, 5}, {0.0525f, 52}}) {
        DistNettoyage = distance;
        EXPECT_EQ(LireReglages().nettoyage, position) << distance;
    }
    // Not a name in the language list.
    Langue = "Klingon";
    EXPECT_EQ(LireReglages().langue, -1);
    // Position 5 over 1000, shown with three decimals.
    EXPECT_EQ(TexteForceNettoyage(5), "0.005");
}

}  // namespace
}  // namespace korvane
