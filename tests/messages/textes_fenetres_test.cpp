#include "messages/textes_fenetres.h"

#include <gtest/gtest.h>

#include <map>

namespace korvane {
namespace {

TEST(TextesFenetres, ChaqueFenetreAvecSesLignes) {
    struct Attendu {
        const char* fenetre;
        std::size_t lignes;
        std::size_t conception;
    };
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
        const TextesFenetre* t = TextesDeFenetre(a.fenetre);
        ASSERT_NE(t, nullptr) << a.fenetre;
        EXPECT_EQ(t->fenetre, a.fenetre);
        EXPECT_EQ(t->lignes.size(), a.lignes) << a.fenetre;
        EXPECT_EQ(t->conception.size(), a.conception) << a.fenetre;
        EXPECT_EQ(t->francaisApplique, t->fenetre != "frmKorvane2D");
        for (const auto* liste : {&t->lignes, &t->conception}) {
            for (const TexteDeFenetre& l : *liste) {
                EXPECT_FALSE(l.controle.empty()) << a.fenetre;
                EXPECT_EQ(l.fr.find('{'), std::string::npos) << a.fenetre << " " << l.controle;
                EXPECT_EQ(l.en.find('{'), std::string::npos) << a.fenetre << " " << l.controle;
            }
        }
        for (const TexteDeFenetre& l : t->conception) EXPECT_EQ(l.fr, l.en) << a.fenetre << " " << l.controle;
    }
    EXPECT_EQ(TextesDeFenetre("frmImages"), nullptr);
    EXPECT_EQ(TextesDeFenetre(""), nullptr);
}

TEST(TextesFenetres, ProprietesParFenetre) {
    using P = ProprieteFenetre;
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
        for (const auto& l : TextesDeFenetre(a.fenetre)->lignes) ++compte[l.propriete];
        EXPECT_EQ(compte, a.compte) << a.fenetre;
    }
}

const TexteDeFenetre& Ligne(const char* fenetre, const char* controle, int element = -1,
                            ProprieteFenetre p = ProprieteFenetre::Caption) {
    for (const TexteDeFenetre& l : TextesDeFenetre(fenetre)->lignes)
        if (l.controle == controle && l.element == element && l.propriete == p) return l;
    static const TexteDeFenetre absente{"absente", -1, ProprieteFenetre::Caption, "", ""};
    ADD_FAILURE() << fenetre << " " << controle << " " << element;
    return absente;
}

TEST(TextesFenetres, LegendesDisposeesParDesBlancs) {
    const auto& a = Ligne("frmD4X_MouvementsManuels", "cmdStopMoteursEtChauffe");
    EXPECT_EQ(a.fr.size(), 120u);
    EXPECT_EQ(a.en.size(), 63u);
    EXPECT_EQ(a.fr.substr(0, 23), std::string(19, ' ') + "STOP");
    const auto& b = Ligne("frmD4X_MouvementsManuels", "chkDesactiverTimeOutMoteurs");
    EXPECT_EQ(b.fr, " Tension moteurs   permanente");
    EXPECT_EQ(b.en.size(), 26u);
    const auto& c = Ligne("frmD4X_MouvementsManuels", "cmdStopMoteurs");
    EXPECT_EQ(c.fr, "  STOP   Mouvements");
    EXPECT_EQ(c.en, "  STOP   Moves");
    // The same control name on another window has its own text.
    EXPECT_EQ(Ligne("frmD4X_matieres", "chkDesactiverTimeOutMoteurs").fr, "Tension moteurs permanente");
    EXPECT_EQ(Ligne("frmParametresTables", "Label14").fr.substr(0, 13), std::string(12, ' ') + "D");
    EXPECT_EQ(Ligne("frmCPX_Principale", "lblInsertionProfils").en, " INSERTION MODE ");
    EXPECT_EQ(Ligne("frmD4X_Principale", "imgAideZoomD4X", -1, ProprieteFenetre::ToolTipText).fr,
              "Recentrage + Zoom : clic gauche + fl\u00e8ches haut et bas | Rotations : clic droit + bouger la souris");
}

TEST(TextesFenetres, FenetreDeDecoupe2D) {
    const TextesFenetre& t = *TextesDeFenetre("frmKorvane2D");
    ASSERT_GE(t.lignes.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(t.lignes[i].controle, "SSTab1");
        EXPECT_EQ(t.lignes[i].element, i);
        EXPECT_EQ(t.lignes[i].propriete, ProprieteFenetre::TabCaption);
    }
    std::map<ProprieteFenetre, int> parPropriete;
    int couleurProfils = 0;
    for (const auto& l : t.lignes) {
        ++parPropriete[l.propriete];
        couleurProfils += l.controle == "chkCouleurProfils";
    }
    EXPECT_EQ(parPropriete[ProprieteFenetre::Caption], 30);
    EXPECT_EQ(parPropriete[ProprieteFenetre::ToolTipText], 61);  // 60 tooltips, one of them set twice
    EXPECT_EQ(couleurProfils, 2);
    EXPECT_EQ(Ligne("frmKorvane2D", "pctZoomInfo", -1, ProprieteFenetre::ToolTipText).fr, "");
    EXPECT_EQ(Ligne("frmKorvane2D", "optOutils", 6, ProprieteFenetre::ToolTipText).en, "Change the entry point");
    EXPECT_EQ(Ligne("frmKorvane2D", "lblTitreChauffe").en, " Heating ");
    EXPECT_EQ(Ligne("frmKorvane2D", "lblTitreChauffe").fr, "Param\u00e8tres mati\u00e8re ");
    EXPECT_EQ(t.conception.front().controle, "frmKorvane2D");
    EXPECT_EQ(t.conception.front().fr, "Korvane - 2D");
}

TEST(TextesFenetres, OngletsParSelectionEtTextesComposes) {
    const TextesFenetre& c = *TextesDeFenetre("ConteneurKRVN");
    ASSERT_EQ(c.lignes.size(), 2u);
    EXPECT_EQ(c.lignes[1].propriete, ProprieteFenetre::TabCaptionParSelection);
    EXPECT_EQ(c.lignes[1].element, 1);
    EXPECT_EQ(c.lignes[1].fr, "D\u00e9coupe 4 axes");

    EXPECT_EQ(Ligne("frmSplashScreen", "cmdLancerSiteWeb").fr, "Aller sur www.korvane.example.com");
    EXPECT_EQ(Ligne("frmSplashScreen", "cmdLancerSiteWeb").en, "Go to en.korvane.example.com");
    EXPECT_EQ(Ligne("frmSplashScreen", "frmSplashScreen").en, "Korvane - Welcome !");
    const auto& version = Ligne("frmInformations", "lblVersion");
    EXPECT_EQ(version.fr.rfind("Version ", 0), 0u);
    EXPECT_EQ(version.fr, version.en);
    EXPECT_EQ(Ligne("frmInformations", "lblTraduction", 0).en, "Traduction :");
    EXPECT_EQ(Ligne("frmModificationDossier", "frmModificationDossier").fr,
              "Modifier l'emplacement du dossier 'Documents/Korvane'");
}

}  // namespace
}  // namespace korvane
