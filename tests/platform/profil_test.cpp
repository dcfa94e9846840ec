/*
 * Tests the profile functions on INI files in a temporary folder. Lookups ignore case and blanks
 * around names, and the first of duplicate keys or sections wins. A write replaces a key in place
 * or adds it at the end of its section, keeps other lines' bytes and ends lines with CRLF. Line
 * breaks in names or values are refused, clearing a section keeps its header, and each read
 * follows the file's current content.
 */
#include <gtest/gtest.h>

#include "platform/ini/profil.h"
#include "support/dossier_temporaire.h"

namespace korvane {

using test::DossierTemporaire;

TEST(Profil, LectureSansEgardALaCasseNiAuxBlancs) {
    DossierTemporaire d;
    const std::string f = d.ecrire("a.ini",
                                   "[TypeProjet]\r\nOnglet=C4X\r\n[Conception4axes_Emplanture]\r\n"
                                   " 1=10.000000:5.000000:0\r\n  Cle  =  valeur avec blancs  \r\n"
                                   "[Doublon]\r\nk=premier\r\nk=second\r\n[doublon]\r\nk=autre\r\n");
    struct Cas { const char* section; const char* cle; const char* attendu; };
    // The key " 1 " finds the line " 1=...", so blanks are trimmed on both sides; "Doublon" gives
    // "premier" because the first k of the first matching section wins over the second k and over
    // [doublon].
    for (auto c : {Cas{"TypeProjet", "Onglet", "C4X"}, Cas{"TYPEPROJET", "onglet", "C4X"},
                   Cas{"Conception4axes_Emplanture", "1", "10.000000:5.000000:0"},
                   Cas{"conception4axes_emplanture", " 1 ", "10.000000:5.000000:0"},
                   Cas{"Conception4axes_Emplanture", "cle", "valeur avec blancs"},
                   Cas{"Doublon", "k", "premier"},
                   Cas{"Absente", "Onglet", "def"}, Cas{"TypeProjet", "Absente", "def"}}) {
        EXPECT_EQ(LireChaineProfil(c.section, c.cle, "def", f), c.attendu) << c.section << "/" << c.cle;
    }
    // A missing file gives the default.
    EXPECT_EQ(LireChaineProfil("TypeProjet", "Onglet", "", d / "absent.ini"), "");
}

TEST(Profil, EcrituresEnPlaceEtEnFin) {
    DossierTemporaire d;
    const std::string f = d / "Korvane.ini";
    EXPECT_NE(EcrireChaineProfil("Parametres", "Langue", "Francais", f), 0);  // creates the file
    EXPECT_NE(EcrireChaineProfil("Parametres", "MachineUtilisee", "Std", f), 0);
    EXPECT_NE(EcrireChaineProfil("Matiere_Polystyr\xC3\xA8ne", "Machine", "Std", f), 0);
    EXPECT_NE(EcrireChaineProfil("PARAMETRES", "langue", "English", f), 0);  // replaced in place
    EXPECT_NE(EcrireChaineProfil("Parametres", "Nouvelle", "1", f), 0);      // end of its section
    // The section is written in UTF-8 but stored as the single byte 0xE8, and the lookup with
    // upper-case È still finds it, so names are converted and compared without regard to case
    // after conversion.
    EXPECT_EQ(DossierTemporaire::lire(f),
              "[Parametres]\r\nlangue=English\r\nMachineUtilisee=Std\r\nNouvelle=1\r\n"
              "[Matiere_Polystyr\xE8ne]\r\nMachine=Std\r\n");
    EXPECT_EQ(LireChaineProfil("matiere_POLYSTYR\xC3\x88NE", "machine", "", f), "Std");
    EXPECT_EQ(NomsSectionsProfil(f), (std::vector<std::string>{"Parametres", "Matiere_Polystyr\xC3\xA8ne"}));
}

TEST(Profil, AutresLignesGardeesOctetPourOctet) {
    DossierTemporaire d;
    // LF-only lines, a comment and a last line without a line end.
    const std::string f = d.ecrire("a.ini", "; note\n[A]\nx=1\n\n[B]\ny=2");
    EcrireChaineProfil("A", "x", "3", f);
    // Every LF becomes CRLF, yet a last line without a line end stays so until an added key
    // follows it.
    EXPECT_EQ(DossierTemporaire::lire(f), "; note\r\n[A]\r\nx=3\r\n\r\n[B]\r\ny=2");
    EcrireChaineProfil("B", "z", "4", f);
    EXPECT_EQ(DossierTemporaire::lire(f), "; note\r\n[A]\r\nx=3\r\n\r\n[B]\r\ny=2\r\nz=4\r\n");
}

TEST(Profil, UnSautDeLigneNeFabriqueNiSectionNiCle) {
    // A folder name may hold a line break on this system; written as is it would
    // add a section to the file. The write is refused and the file is left alone.
    DossierTemporaire d;
    const std::string avant = "[Dossiers]\r\nDernier=/home/u\r\n";
    const std::string f = d.ecrire("a.ini", avant);
    for (const char* valeur : {"/home/u/x\n[Machine_Pirate]", "a\rb", "a\r\nb=c"})
        EXPECT_EQ(EcrireChaineProfil("Dossiers", "Dernier", valeur, f), 0) << valeur;
    EXPECT_EQ(EcrireChaineProfil("Dossiers", "A\nB", "1", f), 0);
    // Section and key names holding a line break are refused the same way.
    EXPECT_EQ(EcrireChaineProfil("X\n[Y", "A", "1", f), 0);
    EXPECT_EQ(DossierTemporaire::lire(f), avant);
}

TEST(Profil, ViderUneSectionGardeSonEnTete) {
    DossierTemporaire d;
    const std::string f = d.ecrire("a.ini", "[A]\r\nx=1\r\n[Matiere_M]\r\nChauffeDecoupe=50.0\r\nMachine=S\r\n[C]\r\nz=3\r\n");
    EXPECT_NE(ViderSectionProfil("matiere_m", f), 0);
    EXPECT_EQ(DossierTemporaire::lire(f), "[A]\r\nx=1\r\n[Matiere_M]\r\n[C]\r\nz=3\r\n");
    EXPECT_EQ(LireChaineProfil("Matiere_M", "Machine", "aucune", f), "aucune");
    // Clearing an absent section still reports success.
    EXPECT_NE(ViderSectionProfil("Absente", f), 0);
}

TEST(Profil, LaCopieLueSuitLesModificationsDuFichier) {
    DossierTemporaire d;
    const std::string f = d.ecrire("a.ini", "[A]\r\nx=1\r\n");
    EXPECT_EQ(LireChaineProfil("A", "x", "", f), "1");
    // The new size differs, so a read that kept an earlier copy must notice the change.
    d.ecrire("a.ini", "[A]\r\nx=22\r\n");  // another writer, another size
    EXPECT_EQ(LireChaineProfil("A", "x", "", f), "22");
    EcrireChaineProfil("A", "x", "33", f);
    EXPECT_EQ(LireChaineProfil("A", "x", "", f), "33");
}

}  // namespace korvane
