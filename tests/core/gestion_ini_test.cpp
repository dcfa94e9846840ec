/*
 * Tests the INI layer against a real file in a temporary folder. The fixture points the global
 * CheminINI there; each test writes through EcrireINI and its neighbours, then compares the raw
 * bytes that contenu reads back. Cases cover defaults when the file is missing, the 254-character
 * cut, number formatting under either decimal separator, line and section removal, and failure
 * messages for single writes and for LotEcrituresINI batches.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "support/dossier_temporaire.h"

namespace korvane {

using test::DossierTemporaire;

class GestionIni : public ::testing::Test {
protected:
    void SetUp() override { CheminINI = dossier / "Korvane.ini"; }
    // The path is global and the separator is shared state, so both are reset here for the tests
    // that follow.
    void TearDown() override {
        CheminINI.clear();
        DefinirSeparateurDecimal(".");
    }
    std::string contenu() const { return DossierTemporaire::lire(CheminINI); }
    DossierTemporaire dossier;
};

TEST_F(GestionIni, ValeursManquantesEtCoupeA254) {
    EXPECT_EQ(LireINI("Parametres", "Langue", "Francais"), "Francais");  // no file
    EXPECT_EQ(LireINI("Parametres", "Langue", ""), "");
    const std::string longue(300, 'x');
    EcrireINI("Parametres", "Long", longue);
    // 300 characters written come back as the first 254.
    EXPECT_EQ(LireINI("Parametres", "Long", ""), std::string(254, 'x'));
    // An accented value is cut at 254 characters, not 254 UTF-8 bytes.
    const std::string accents = std::string(250, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    EcrireINI("Parametres", "Accents", accents);
    // 250 letters plus five accented characters make 255 characters, so only the last accented one
    // is dropped.
    EXPECT_EQ(LireINI("Parametres", "Accents", ""), std::string(250, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    // A section in lower case and a key in capitals with spaces around it still find the value.
    EXPECT_EQ(LireValeurFichierINI("parametres", " LONG ", CheminINI, "").size(), 254u);
}

TEST_F(GestionIni, MatiereEcriteOctetPourOctet) {
    for (const char* sep : {".", ","}) {
        // Each pass starts from a fresh file, and both passes must produce the same bytes.
        DefinirSeparateurDecimal(sep);
        std::filesystem::remove(CheminINI);
        EcrireMachineUtilisee("Standard");
        EcrireMatiereINI("Mousse", 52.5f, 3.3333f, 1.2f, 0.95f, "Standard");
        EcrireMatiereINI("Polystyr\xC3\xA8ne expans\xC3\xA9", 55.0f, 4.0f, 2.675f, 0.8f, "Standard");
        // Numbers keep at most two decimals and at least one: 3.3333 gives 3.33, 2.675 gives 2.68
        // and 55 gives 55.0, with a dot under either separator; the accented section name takes
        // fewer bytes in the file than in the call.
        EXPECT_EQ(contenu(),
                  "[Parametres]\r\nMachineUtilisee=Standard\r\n"
                  "[Matiere_Mousse]\r\nChauffeDecoupe=52.5\r\nVitesseDecoupe=3.33\r\nSaigneeVD=1.2\r\n"
                  "SaigneeVDsur2=0.95\r\nMachine=Standard\r\n"
                  "[Matiere_Polystyr\xE8ne expans\xE9]\r\nChauffeDecoupe=55.0\r\nVitesseDecoupe=4.0\r\n"
                  "SaigneeVD=2.68\r\nSaigneeVDsur2=0.8\r\nMachine=Standard\r\n")
            << "separator " << sep;
        // The name passed in the call finds the section again, and the value reads back rounded.
        EXPECT_EQ(LireINI("Matiere_Polystyr\xC3\xA8ne expans\xC3\xA9", "SaigneeVD", ""), "2.68");
    }
    // Rewriting keeps each key in its place.
    EcrireMatiereINI("Mousse", 60.0f, 5.0f, 1.0f, 0.5f, "Autre");
    // Searching for the whole block shows Mousse still comes before the second section with all
    // five keys updated.
    EXPECT_NE(contenu().find("[Matiere_Mousse]\r\nChauffeDecoupe=60.0\r\nVitesseDecoupe=5.0\r\nSaigneeVD=1.0\r\n"
                             "SaigneeVDsur2=0.5\r\nMachine=Autre\r\n[Matiere_Polystyr"),
              std::string::npos);
}

TEST_F(GestionIni, UnNomVideNEstJamaisLaMachineUtilisee) {
    EcrireMachineUtilisee("RB2d v12");
    const std::string avant = contenu();
    for (const char* nom : {"", " ", "\t "}) {
        // Empty or blank names must leave the file byte for byte as it was.
        EcrireMachineUtilisee(nom);
        EXPECT_EQ(contenu(), avant) << '"' << nom << '"';
    }
    EXPECT_EQ(LireINI("Parametres", "MachineUtilisee", ""), "RB2d v12");
}

TEST_F(GestionIni, SupprimerLignesINI) {
    dossier.ecrire("Korvane.ini",
                   "[Matiere_Mousse]\r\n[Matiere_Mousse bleue]\r\nx=1\r\n[MATIERE_MOUSSE]\r\n"
                   "Note=voir [Matiere_Mousse]\r\n[Autre]\r\ny=2\r\nsans fin");
    // Every line containing the text goes, including the Note line; the longer section name and
    // the capitalised one stay, so the match is exact and case-sensitive.
    EXPECT_TRUE(SupprimerLignesINI("[Matiere_Mousse]"));
    EXPECT_EQ(contenu(), "[Matiere_Mousse bleue]\r\nx=1\r\n[MATIERE_MOUSSE]\r\n[Autre]\r\ny=2\r\nsans fin");
    // A last line without CR LF can be removed too, and what is left then ends with CR LF.
    EXPECT_TRUE(SupprimerLignesINI("sans fin"));
    EXPECT_EQ(contenu(), "[Matiere_Mousse bleue]\r\nx=1\r\n[MATIERE_MOUSSE]\r\n[Autre]\r\ny=2\r\n");
    // An empty text is in every line: it must not empty the whole file.
    const std::string avant = contenu();
    SupprimerLignesINI("");
    EXPECT_EQ(contenu(), avant);
    // A lone LF does not split a line.
    dossier.ecrire("Korvane.ini", "a\nb=[X]\r\nc\r\n");
    SupprimerLignesINI("[X]");
    // Without a CR LF after "a", the line runs on to the CR LF after "[X]", so that whole stretch
    // is removed.
    EXPECT_EQ(contenu(), "c\r\n");
}

TEST_F(GestionIni, SupprimerLignesNeReecritPasUnFichierIllisible) {
    CheminINI = dossier / "absent/Korvane.ini";
    // When the folder is missing the call returns false and creates no file.
    EXPECT_FALSE(SupprimerLignesINI("[Fenetre]"));
    EXPECT_FALSE(std::filesystem::exists(CheminINI));
}

TEST_F(GestionIni, EffacerPuisSupprimerNeLaisseAucuneTrace) {
    EcrireINI("Parametres", "Langue", "English");
    EcrireMatiereINI("Mousse", 50, 3, 1, 0.8f, "S");
    // The section's keys go but its header stays, which is why the next call is needed to drop it.
    EXPECT_TRUE(EffacerSectionINI("Matiere_Mousse"));
    EXPECT_EQ(contenu(), "[Parametres]\r\nLangue=English\r\n[Matiere_Mousse]\r\n");
    SupprimerLignesINI("[Matiere_Mousse]");
    EXPECT_EQ(contenu(), "[Parametres]\r\nLangue=English\r\n");
}

// A write that fails names the file: at once alone, once for a batch of
// writes, not at all when the caller tells it itself.
TEST_F(GestionIni, UneEcritureImpossibleLeDitUneFoisParLot) {
    // Records each message box in d->boites instead of showing it.
    DialoguesDeTest d;
    CheminINI = dossier / "absent/Korvane.ini";
    const std::string message = TexteAjoute("fichier_non_enregistre") + "\r\n" + CheminINI;
    // EcrireINI returns 0 on failure, and each failing write outside a batch shows its own box, so
    // two calls give two boxes.
    EXPECT_EQ(EcrireINI("Parametres", "Langue", "English"), 0);
    EXPECT_EQ(EcrireINI("Parametres", "Langue", "Francais"), 0);
    ASSERT_EQ(d->boites.size(), 2u);
    EXPECT_EQ(d->boites[0].prompt, message);
    EXPECT_EQ(d->boites[0].titre, TitreAjoute("fichier_non_enregistre"));
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
    d->boites.clear();
    {
        LotEcrituresINI lot;
        // This call opens a nested batch; its failure is held back, together with the next
        // write's, until the outer batch ends.
        EcrireMatiereINI("Depron", 40, 3, 1, 0.5f, "M");  // a batch of its own inside
        EcrireINI("Parametres", "Langue", "English");
        // Echec and FichierEnEchec are already set while the batch is open, though no box has been
        // shown.
        EXPECT_TRUE(lot.Echec());
        EXPECT_EQ(lot.FichierEnEchec(), CheminINI);
        EXPECT_TRUE(d->boites.empty());
    }
    // The single box appears only once the outer batch is destroyed.
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, message);
    d->boites.clear();
    {
        LotEcrituresINI lot;
        // Once this is called, ending the batch shows nothing even though it failed.
        lot.NePasSignaler();
        EcrireINI("Parametres", "Langue", "English");
        EXPECT_TRUE(lot.Echec());
    }
    EXPECT_TRUE(d->boites.empty());
    // Writes that succeed say nothing.
    CheminINI = dossier / "Korvane.ini";
    {
        LotEcrituresINI lot;
        EXPECT_NE(EcrireINI("Parametres", "Langue", "English"), 0);
        EXPECT_FALSE(lot.Echec());
    }
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(GestionIni, LireFichierTexte) {
    int16_t numero = 0;
    std::string description = "intact";
    // Missing folder: empty text and the error.
    EXPECT_EQ(LireFichierTexte(dossier / "absent/x.txt", numero, description), "");
    // 76 is the error number this code expects for a missing folder, and the description is
    // replaced.
    EXPECT_EQ(numero, 76);
    EXPECT_NE(description, "intact");
    // Missing file in an existing folder: created empty, error arguments untouched.
    numero = 0;
    description = "intact";
    EXPECT_EQ(LireFichierTexte(dossier / "nouveau.txt", numero, description), "");
    EXPECT_EQ(numero, 0);
    EXPECT_EQ(description, "intact");
    // The missing file is created empty, and the error arguments keep their earlier values.
    EXPECT_TRUE(std::filesystem::exists(dossier / "nouveau.txt"));
    // Bytes of the code page become characters.
    dossier.ecrire("c.txt", "caf\xE9\r\n");
    EXPECT_EQ(LireFichierTexte(dossier / "c.txt", numero, description), "caf\xC3\xA9\r\n");
}

}  // namespace korvane
