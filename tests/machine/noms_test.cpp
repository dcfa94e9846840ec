/*
 * Checks the naming rules for machine tables: case-insensitive duplicate detection against a list,
 * refusal of characters that would break an INI section header, the list of table names gathered
 * from the INI's sections, and the checks run on the eight boxes of the new-table dialog. The
 * cases share global state: CheminINI, NomsMachines and a DialoguesDeTest that records every
 * message box. Each INI-based case points CheminINI at a temporary file, then calls
 * OublierProfilsEnCache before the first read so that no cached profile is read instead, and
 * clears CheminINI at the end.
 */
#include <gtest/gtest.h>

#include "core/gestion_ini.h"
#include "machine/etat.h"
#include "machine/noms.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "support/dossier_temporaire.h"

namespace korvane {

// The cases show that the comparison folds case beyond ASCII ("POLYSTYRÈNE" matches
// "Polystyrène"). It does not fold accents ("polystyrene" is free) and does not trim blanks
// ("Depron " with a trailing space is free).
TEST(Noms, DoublonsSansEgardALaCasse) {
    const std::vector<std::string> noms = {"(Defaut)", "RB4X-m1", "Polystyrène", "Depron"};
    struct Cas {
        const char* nom;
        bool pris;
    };
    const Cas cas[] = {{"depron", true},       {"DEPRON", true},        {"POLYSTYRÈNE", true},
                       {"polystyrene", false}, {"Depron ", false},      {"rb4x-M1", true},
                       {"XPS", false},         {"(DEFAUT)", true}};
    // The streamed name labels the failing case in the output.
    for (const auto& c : cas) EXPECT_EQ(NomDejaPris(c.nom, noms), c.pris) << c.nom;
    // The non-ASCII letters Œ and É must fold as well, which rules out a byte-wise ASCII
    // comparison.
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
    // Each case gives the typed text, whether it is accepted, and what the string holds
    // afterwards. Surrounding blanks and tabs are trimmed in place even when the name is then
    // refused (" A=B " leaves "A=B"), and each refusal shows exactly one box.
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
        // Cleared on each pass so that the box count checked below belongs to this case alone.
        d->boites.clear();
        std::string nom = c.saisi;
        EXPECT_EQ(ValiderNom(nom), c.valide) << c.saisi;
        EXPECT_EQ(nom, c.garde);
        EXPECT_EQ(d->boites.size(), c.valide ? 0u : 1u) << c.saisi;
    }
    // Switches the messages to English to check the refusal's translated text, title and buttons;
    // TraduireMessages({}) at the end switches back, so later cases compare against the default
    // texts.
    TraduireMessages_En({});
    std::string nom = "a=b";
    EXPECT_FALSE(ValiderNom(nom));
    EXPECT_EQ(d->boites.back().prompt, "The name may not contain the characters [ ] = or a line break.");
    EXPECT_EQ(d->boites.back().titre, "Invalid name");
    EXPECT_EQ(d->boites.back().boutons, vbOKOnly + vbExclamation);
    TraduireMessages({});
}

TEST(Noms, ListeDesTablesDepuisLesSectionsDeLIni) {
    test::DossierTemporaire dossier;
    // The INI mixes valid sections with malformed ones: a lower-case prefix, blanks after the
    // closing bracket, a missing bracket, a "]" inside the name, a trailing blank inside the name,
    // and a material section.
    CheminINI = dossier.ecrire("Korvane.ini",
                               "[Parametres]\r\nMachineUtilisee=Zeta\r\n[Machine_Zeta]\r\nCourseX=1\r\n"
                               "[machine_minuscule]\r\n[Machine_Avec espace]  \r\n[Machine_Sans crochet\r\n"
                               "[Machine_A]B]\r\n[Machine_Blanc ]\r\n[Matiere_Depron]\r\n");
    OublierProfilsEnCache();
    // ReDim(5) leaves six slots (ReDim(2) below gives indices 0 to 2). The five-name result shows
    // that filling sets the list's size rather than keeping old slots.
    NomsMachines.ReDim(5);
    RemplirNomsMachines();
    // "A]B" is no section's name: the INI ends it at the first "]".
    const std::vector<std::string> attendu = {"(Defaut)", "RB4X-m1", "Zeta", "Avec espace", "Blanc"};
    // The built-in names come first, then the sections in file order with "Machine_" removed.
    // "Blanc " comes back trimmed, blanks after "]" are accepted, and the lower-case and unclosed
    // sections are left out.
    EXPECT_EQ(NomsMachines.donnees(), attendu);
    // Unlisted built-in tables are taken too.
    for (const char* nom : {"zeta", "AVEC ESPACE", "rb2d V10", "(defaut)"}) EXPECT_TRUE(NomTableDejaPris(nom)) << nom;
    // A section that the list does not show still holds the name: writing the
    // table "Minuscule" would land in [machine_minuscule] and never be listed.
    for (const char* nom : {"minuscule", "Minuscule"}) EXPECT_TRUE(NomTableDejaPris(nom)) << nom;
    // "libre" matches no listed name, built-in table or section, so it is free.
    EXPECT_FALSE(NomTableDejaPris("libre"));
    // Cleared so that later cases do not read this temporary file.
    CheminINI.clear();
}

}  // namespace korvane

namespace korvane {

// The name typed in the eight boxes of the new-table dialog, checked as its
// "Sauver le nom" button does.
TEST(Noms, NomDUneNouvelleTable) {
    test::DossierTemporaire dossier;
    // The INI holds a section, Cachee, that no list shows; the "section non listée" case expects
    // it to block the name.
    CheminINI = dossier.ecrire("Korvane.ini", "[Machine_Cachee]\r\nCourseX=1\r\n");
    OublierProfilsEnCache();
    NomsMachines.ReDim(2);
    NomsMachines[0] = "(Defaut)";
    NomsMachines[1] = "RB4X-m1";
    // The "effacée depuis le démarrage" case accepts "Effacee", so a stale entry in this start-up
    // list does not block a name once its section is gone.
    NomsMachines[2] = "Effacee";  // listed at start-up, erased since
    DialoguesDeTest d;
    // The window's list: a table created since start-up, not the erased one.
    const std::vector<std::string> liste = {"Creee", "(Defaut)", "RB4X-m1", "Essai"};
    using Cases = std::array<std::string, NombreCasesNomTable>;
    struct Cas {
        const char* nom;
        Cases cases;
        std::string accepte;  // "" refused
        std::string message;  // the refusal's text
        Cases apres;          // the boxes as the dialog shows them afterwards
    };
    // This refusal text comes from the added-text table, not from Messages.
    const std::string horsPage = TexteAjoute("param_nom_hors_page_de_code");
    // Each case gives the boxes, the accepted name ("" when refused), the refusal's prompt and the
    // boxes as shown afterwards. Trailing blank boxes are emptied while a leading blank box keeps
    // its space, yet the name itself is trimmed ("A B"). A copy of "(Defaut)" in another case, or
    // of an existing or hidden name, gives message 220, while the exact "(Defaut)" gives 219.
    const Cas cas[] = {
        {"trois lettres", {"A", "B", "C", " ", " ", " ", " ", " "}, "ABC", "", {"A", "B", "C", "", "", "", "", ""}},
        {"huit caractères", {"M", "a", "c", "h", "i", "n", "e", "8"}, "Machine8", "", {"M", "a", "c", "h", "i", "n", "e", "8"}},
        {"blanc devant retiré", {" ", "A", " ", "B", "", " ", " ", " "}, "A B", "", {" ", "A", " ", "B", "", "", "", ""}},
        {"cases blanches", {" ", "", " ", " ", " ", " ", " ", " "}, "", Messages[218], {"", "", "", "", "", "", "", ""}},
        // Blanks a user can type other than the space (AltGr+Space gives the
        // no-break space, which the INI's code page holds): trimmed as spaces.
        {"espace insécable seule", {"\u00A0", "", "", "", "", "", "", ""}, "", Messages[218], {}},
        {"espaces typographiques et idéographique", {"\u2007", "\u202F", "\u3000", "\u2009", " ", "", "", ""}, "",
         Messages[218], {}},
        {"insécables autour du nom", {"\u00A0", "A", "\u00A0", "B", "\u00A0", "", "", ""}, "A\u00A0B", "", {}},
        {"réservé", {"(", "D", "e", "f", "a", "u", "t", ")"}, "", Messages[219], {"(", "D", "e", "f", "a", "u", "t", ")"}},
        {"réservé après blanc", {" ", "R", "B", "4", "X", "-", "M", "1"}, "", Messages[219], {}},
        {"pris, même casse", {"E", "s", "s", "a", "i", " ", " ", " "}, "", Messages[220], {}},
        {"pris dans une autre casse", {"e", "S", "S", "A", "I", "", "", ""}, "", Messages[220], {}},
        {"prédéfini dans une autre casse", {"(", "D", "E", "F", "A", "U", "T", ")"}, "", Messages[220], {}},
        {"section non listée", {"c", "a", "c", "h", "e", "e", "", ""}, "", Messages[220], {}},
        {"créée depuis le démarrage", {"C", "R", "E", "E", "E", "", "", ""}, "", Messages[220], {}},
        {"effacée depuis le démarrage", {"E", "f", "f", "a", "c", "e", "e", ""}, "Effacee", "", {}},
        {"caractère qui casse l'INI", {"A", "=", "B", "", "", "", "", ""}, "",
         "Le nom ne doit contenir ni les caractères [ ] = ni de retour à la ligne.", {}},
        {"accent de la page de code", {"D", "é", "p", "r", "o", "n", "", ""}, "Dépron", "", {}},
        {"hors de la page de code", {"Ł", "y", "k", "o", "", "", "", ""}, "", horsPage, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        d->boites.clear();
        Cases cases = c.cases;
        // Seeded with "?" so the check must overwrite it, with "" on refusal.
        std::string nom = "?";
        EXPECT_EQ(ValiderNomNouvelleTable(cases, liste, nom), !c.accepte.empty());
        EXPECT_EQ(nom, c.accepte);
        if (c.message.empty()) {
            EXPECT_TRUE(d->boites.empty());
        } else {
            ASSERT_EQ(d->boites.size(), 1u);
            EXPECT_EQ(d->boites[0].prompt, c.message);
        }
        // An all-empty expected array means the boxes are not compared for that case.
        if (c.apres != Cases{}) {
            EXPECT_EQ(cases, c.apres);
        }
    }
    // The refusals of the dialog's own: critical, with their titles.
    d->boites.clear();
    // A reserved name, refused here with the dialog's own critical icon and its title,
    // Titres[219].
    Cases reserve{"R", "B", "4", "X", "-", "m", "1", ""};
    std::string nom;
    EXPECT_FALSE(ValiderNomNouvelleTable(reserve, liste, nom));
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
    EXPECT_EQ(d->boites[0].titre, Titres[219]);
    // Cleared so that later cases do not read this temporary file.
    CheminINI.clear();
}

}  // namespace korvane
