/*
 * Checks the static window-text tables. TousLesTextesFenetres lists one TableFenetre per window
 * and TextesDeFenetre finds one by name. Each table holds lignes, set by the language procedures,
 * and conception rows, the designed texts. A row names a control, an element index, a property and
 * a French and an English text. The tests count rows and properties per window, reject leftover
 * brace markers, and read chosen rows through Ligne, whose blanks lay out captions and must be
 * kept exactly.
 */
#include "messages/textes_fenetres.h"

#include <gtest/gtest.h>

#include <map>

#include "messages/adresses.h"

namespace korvane {
namespace {

TEST(TextesFenetres, ChaqueFenetreAvecSesLignes) {
    struct Attendu {
        const char* fenetre;
        std::size_t lignes;
        std::size_t conception;
    };
    // Expected sizes of lignes and of conception for each window; the first assertion ties the
    // list to every table there is.
    const Attendu attendus[] = {
        {"ConteneurKRVN", 2, 0},           {"frmCPX_Bloc", 13, 0},
        {"frmCPX_Longerons", 9, 5},        {"frmCPX_Principale", 133, 11},
        {"frmCPX_Sequences", 28, 4},       {"frmD4X_MouvementsManuels", 16, 2},
        {"frmD4X_Principale", 58, 20},     {"frmD4X_matieres", 30, 8},
        {"frmImporterMatiere", 5, 0},      {"frmInformations", 25, 11},
        {"frmKorvane2D", 93, 22},          {"frmListeModifications", 1, 0},
        {"frmModificationDossier", 3, 0},  {"frmNouvelleTable", 4, 0},
        {"frmParametresTables", 97, 9},    {"frmSplashScreen", 16, 0},
        {"frmVectorisation", 20, 28},
    };
    ASSERT_EQ(TousLesTextesFenetres().size(), std::size(attendus));
    for (const Attendu& a : attendus) {
        const TableFenetre* t = TextesDeFenetre(a.fenetre);
        ASSERT_NE(t, nullptr) << a.fenetre;
        EXPECT_EQ(t->fenetre, a.fenetre);
        EXPECT_EQ(t->lignes.size(), a.lignes) << a.fenetre;
        EXPECT_EQ(t->conception.size(), a.conception) << a.fenetre;
        // Among these windows, only frmKorvane2D has francaisApplique false.
        EXPECT_EQ(t->francaisApplique, t->fenetre != "frmKorvane2D");
        for (const auto* liste : {&t->lignes, &t->conception}) {
            for (const TexteFenetre& l : *liste) {
                EXPECT_FALSE(l.controle.empty()) << a.fenetre;
                EXPECT_EQ(l.francais.find('{'), std::string::npos) << a.fenetre << " " << l.controle;
                EXPECT_EQ(l.anglais.find('{'), std::string::npos) << a.fenetre << " " << l.controle;
            }
        }
        // Designed texts are the same in both languages.
        for (const TexteFenetre& l : t->conception) EXPECT_EQ(l.francais, l.anglais) << a.fenetre << " " << l.controle;
    }
    // An unknown or empty window name gives null rather than a table.
    EXPECT_EQ(TextesDeFenetre("frmImages"), nullptr);
    EXPECT_EQ(TextesDeFenetre(""), nullptr);
}

TEST(TextesFenetres, ProprietesParFenetre) {
    using P = ProprieteTexte;
    struct Attendu {
        const char* fenetre;
        std::map<P, int> compte;
    };
    const Attendu attendus[] = {
        {"frmParametresTables", {{P::Caption, 86}, {P::ToolTipText, 4}, {P::TabCaptionParSelection, 7}}},
        {"frmVectorisation", {{P::Caption, 9}, {P::ToolTipText, 11}}},
        {"frmSplashScreen", {{P::Caption, 16}}},
        {"frmNouvelleTable", {{P::Caption, 4}}},
        {"ConteneurKRVN", {{P::TabCaptionParSelection, 2}}},
        {"frmCPX_Principale", {{P::Caption, 34}, {P::ToolTipText, 98}, {P::Text, 1}}},
    };
    for (const Attendu& a : attendus) {
        std::map<P, int> compte;
        // Only lignes are counted here; conception rows are left out.
        for (const auto& l : TextesDeFenetre(a.fenetre)->lignes) ++compte[l.propriete];
        EXPECT_EQ(compte, a.compte) << a.fenetre;
    }
}

// Returns the first row of the window matching control, element index (-1 by default) and
// property. On a miss it records a non-fatal failure and returns a static placeholder, so the test
// goes on without dereferencing null.
const TexteFenetre& Ligne(const char* fenetre, const char* controle, int element = -1,
                            ProprieteTexte p = ProprieteTexte::Caption) {
    for (const TexteFenetre& l : TextesDeFenetre(fenetre)->lignes)
        if (l.controle == controle && l.index == element && l.propriete == p) return l;
    static const TexteFenetre absente{"absente", -1, ProprieteTexte::Caption, "", ""};
    ADD_FAILURE() << fenetre << " " << controle << " " << element;
    return absente;
}

TEST(TextesFenetres, LegendesDisposeesParDesBlancs) {
    const auto& a = Ligne("frmD4X_MouvementsManuels", "cmdStopMoteursEtChauffe");
    // The sizes pin the padding blanks: 120 bytes in French against 63 in English, with 19 blanks
    // before "STOP".
    EXPECT_EQ(a.francais.size(), 120u);
    EXPECT_EQ(a.anglais.size(), 63u);
    EXPECT_EQ(a.francais.substr(0, 23), std::string(19, ' ') + "STOP");
    const auto& b = Ligne("frmD4X_MouvementsManuels", "chkDesactiverTimeOutMoteurs");
    EXPECT_EQ(b.francais, " Tension moteurs   permanente");
    EXPECT_EQ(b.anglais.size(), 26u);
    const auto& c = Ligne("frmD4X_MouvementsManuels", "cmdStopMoteurs");
    EXPECT_EQ(c.francais, "  STOP   Mouvements");
    EXPECT_EQ(c.anglais, "  STOP   Moves");
    // The same control name on another window has its own text.
    EXPECT_EQ(Ligne("frmD4X_matieres", "chkDesactiverTimeOutMoteurs").francais, "Tension moteurs permanente");
    EXPECT_EQ(Ligne("frmParametresTables", "Label14").francais.substr(0, 13), std::string(12, ' ') + "D");
    EXPECT_EQ(Ligne("frmCPX_Principale", "lblInsertionProfils").anglais, " INSERTION MODE ");
    EXPECT_EQ(Ligne("frmD4X_Principale", "imgAideZoomD4X", -1, ProprieteTexte::ToolTipText).francais,
              "Recentrage + Zoom : clic gauche + fl\u00e8ches haut et bas | Rotations : clic droit + bouger la souris");
}

TEST(TextesFenetres, FenetreDeDecoupe2D) {
    const TableFenetre& t = *TextesDeFenetre("frmKorvane2D");
    // The first two rows set the two tab captions of SSTab1, by index 0 and 1.
    ASSERT_GE(t.lignes.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(t.lignes[i].controle, "SSTab1");
        EXPECT_EQ(t.lignes[i].index, i);
        EXPECT_EQ(t.lignes[i].propriete, ProprieteTexte::TabCaption);
    }
    std::map<ProprieteTexte, int> parPropriete;
    int couleurProfils = 0;
    for (const auto& l : t.lignes) {
        ++parPropriete[l.propriete];
        couleurProfils += l.controle == "chkCouleurProfils";
    }
    EXPECT_EQ(parPropriete[ProprieteTexte::Caption], 30);
    EXPECT_EQ(parPropriete[ProprieteTexte::ToolTipText], 61);  // 60 tooltips, one of them set twice
    // chkCouleurProfils is set by two rows.
    EXPECT_EQ(couleurProfils, 2);
    EXPECT_EQ(Ligne("frmKorvane2D", "pctZoomInfo", -1, ProprieteTexte::ToolTipText).francais, "");
    EXPECT_EQ(Ligne("frmKorvane2D", "optOutils", 6, ProprieteTexte::ToolTipText).anglais, "Change the entry point");
    EXPECT_EQ(Ligne("frmKorvane2D", "lblTitreChauffe").anglais, " Heating ");
    EXPECT_EQ(Ligne("frmKorvane2D", "lblTitreChauffe").francais, "Param\u00e8tres mati\u00e8re ");
    // The first design row is the window itself, named as its own control, and gives its title.
    EXPECT_EQ(t.conception.front().controle, "frmKorvane2D");
    EXPECT_EQ(t.conception.front().francais, "Korvane - 2D");
}

TEST(TextesFenetres, OngletsParSelectionEtTextesComposes) {
    const TableFenetre& c = *TextesDeFenetre("ConteneurKRVN");
    ASSERT_EQ(c.lignes.size(), 2u);
    EXPECT_EQ(c.lignes[1].propriete, ProprieteTexte::TabCaptionParSelection);
    EXPECT_EQ(c.lignes[1].index, 1);
    EXPECT_EQ(c.lignes[1].francais, "D\u00e9coupe 4 axes");

    EXPECT_EQ(Ligne("frmSplashScreen", "cmdLancerSiteWeb").francais, "Aller sur www.korvane.example.com");
    EXPECT_EQ(Ligne("frmSplashScreen", "cmdLancerSiteWeb").anglais, "Go to en.korvane.example.com");
    EXPECT_EQ(Ligne("frmSplashScreen", "frmSplashScreen").anglais, "Korvane - Welcome !");
    const auto& version = Ligne("frmInformations", "lblVersion");
    // The version label is built from VersionProgramme and is the same in both languages.
    EXPECT_EQ(version.francais, "Version " + std::string(VersionProgramme()));
    EXPECT_EQ(version.francais, version.anglais);
    // This element keeps its French caption in the English text.
    EXPECT_EQ(Ligne("frmInformations", "lblTraduction", 0).anglais, "Traduction :");
    EXPECT_EQ(Ligne("frmModificationDossier", "frmModificationDossier").francais,
              "Modifier l'emplacement du dossier 'Documents/Korvane'");
}

}  // namespace
}  // namespace korvane
