// The 4-axis container's rules: feasibility, geometry, children's sizes, the
// change of tab and the closing question, with the children's stand-ins.

#include <gtest/gtest.h>

#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/etat.h"
#include "cut4x/etat.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "shell/boucle_imbriquee.h"
#include "shell/conteneur.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

class Conteneur : public ::testing::Test {
protected:
    void SetUp() override {
        CheminINI = dossier / "Korvane.ini";
        OublierProfilsEnCache();
        TraduireMessages({});
        InstallerDecoupeConteneur(&decoupe);
        InstallerConceptionConteneur(&conception);
        ReinitialiserEtatMachine();
        MachineCourante.EcartementUtile = 600;
        ConceptionCourante = TypeConception4X{};
        ConceptionPresente = ConceptionAvecFichier = ProjetD4XCharge = false;
        RetourVers2D = CoteD4XARegler = false;
        OngletActif = "C4X";
        MatiereUtilisee.Nom = "Depron 3mm";
    }
    void TearDown() override {
        InstallerDecoupeConteneur(nullptr);
        InstallerConceptionConteneur(nullptr);
        CheminINI.clear();
        ReinitialiserEtatMachine();
        ConceptionCourante = TypeConception4X{};
        ConceptionPresente = ConceptionAvecFichier = ProjetD4XCharge = false;
        RetourVers2D = CoteD4XARegler = false;
    }
    std::string Ini() const { return test::DossierTemporaire::lire(CheminINI); }

    test::DossierTemporaire dossier;
    DialoguesDeTest d;
    DecoupeConteneurMemoire decoupe;
    ConceptionConteneurMemoire conception;
};

TEST(ConteneurRegles, Faisabilite) {
    TraduireMessages({});
    struct Cas {
        bool presente;
        float ecartement;
        int32_t nE, nS;
        bool charge;
        int message;  // 0: label hidden
    };
    for (const Cas& c :
         {Cas{false, 900, 3, 2, false, 0}, Cas{true, 600, 120, 120, true, 0}, Cas{true, 600.00006f, 120, 120, true, 0},
          Cas{true, 600.0001f, 120, 120, false, 47}, Cas{true, 600.01f, 120, 120, false, 47},
          Cas{true, 600.01f, 120, 118, false, 47}, Cas{true, 450, 120, 118, false, 48}}) {
        const Faisabilite f = FaisabiliteDecoupe(c.presente, c.ecartement, 600, c.nE, c.nS);
        EXPECT_EQ(f.charge, c.charge) << c.ecartement << " " << c.nS;
        EXPECT_EQ(f.message, c.message ? Messages[c.message] : "") << c.ecartement << " " << c.nS;
    }
}

TEST(ConteneurRegles, TaillesDesEnfants) {
    struct Cas {
        int32_t l, h, li, hi;
        TaillesEnfants t;
    };
    for (const Cas& c :
         {Cas{15000, 10000, 14800, 9500, {15420, 9270}}, Cas{15700, 10200, 15600, 9800, {15420, 9270}},
          Cas{16000, 11000, 15880, 10400, {15840, 10400}}, Cas{15000, 12000, 14880, 11300, {15420, 11300}}}) {
        const TaillesEnfants t = CalculerTaillesEnfants(c.l, c.h, c.li, c.hi);
        EXPECT_EQ(t.largeurEnfants, c.t.largeurEnfants) << c.l;
        EXPECT_EQ(t.hauteurEnfants, c.t.hauteurEnfants) << c.h;
    }
}

TEST_F(Conteneur, GeometrieALOuverture) {
    struct Cas {
        const char* cles;
        GeometrieTwips g;
    };
    for (const Cas& c :
         {Cas{"WindowState=0\r\nFenetreLeft=300\r\nFenetreTop=150\r\nFenetreWidth=12000\r\nFenetreHeight=9000\r\n",
              {true, 300, 150, 12000, 9000}},
          Cas{"WindowState=2\r\nFenetreLeft=300\r\n", {true, 0, 0, 15701, 10261}},
          Cas{"WindowState=1\r\n", {true, 0, 0, 15701, 10261}}, Cas{"", {true, 0, 0, 15701, 10261}},
          Cas{"WindowState=3\r\nFenetreLeft=300\r\n", {false, 0, 0, 0, 0}}}) {
        dossier.ecrire("Korvane.ini", std::string("[Parametres]\r\n") + c.cles);
        OublierProfilsEnCache();
        const GeometrieTwips g = GeometrieOuverture();
        EXPECT_EQ(g.appliquer, c.g.appliquer) << c.cles;
        EXPECT_EQ((std::array{g.gauche, g.haut, g.largeur, g.hauteur}),
                  (std::array{c.g.gauche, c.g.haut, c.g.largeur, c.g.hauteur}))
            << c.cles;
    }
}

TEST_F(Conteneur, QuitterLOngletDecoupeRendSesOutils) {
    decoupe.dresser = 1;
    decoupe.guillotine = 1;
    decoupe.cote = 1;
    const ChangementOnglet r = SSTabModeSoft_Click(1, 0);
    EXPECT_TRUE(r.accepte);
    EXPECT_EQ(decoupe.dresser, 0);
    EXPECT_EQ(decoupe.guillotine, 0);
    EXPECT_EQ(decoupe.cote, 0);
    EXPECT_TRUE(CoteD4XARegler);
    EXPECT_EQ(decoupe.appels, std::vector<std::string>{"EffacerDessinTableD4X"});
    EXPECT_EQ(OngletActif, "C4X");
    EXPECT_EQ(LireINI("Parametres", "OngletActif", ""), "C4X");
    EXPECT_EQ(r.legende, "Korvane - 4 axes");
    EXPECT_TRUE(conception.appels.empty());  // no file: the save button stays as it is

    // The original side kept: nothing to set again.
    CoteD4XARegler = false;
    SSTabModeSoft_Click(1, 0);
    EXPECT_FALSE(CoteD4XARegler);
}

TEST_F(Conteneur, OngletDecoupeRefuseAvecLOrigineEnHaut) {
    MachineCourante.OrigineEnHaut = true;
    const ChangementOnglet r = SSTabModeSoft_Click(0, 1);
    EXPECT_FALSE(r.accepte);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[49]);
    EXPECT_EQ(d->boites[0].titre, "Opération impossible");
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
    EXPECT_EQ(OngletActif, "C4X");
    EXPECT_EQ(Ini(), "");  // nothing written
    EXPECT_TRUE(decoupe.appels.empty());
}

TEST_F(Conteneur, OngletDecoupeDitSiLaConceptionSeDecoupe) {
    ConceptionPresente = true;
    ConceptionAvecFichier = true;
    ConceptionCourante.CheminFichier = "/projets/aile gauche.kvx";
    ConceptionCourante.Ecartement = 600.01f;
    ConceptionCourante.NombrePointsE = ConceptionCourante.NombrePointsS = 120;
    ProjetD4XCharge = true;
    ChangementOnglet r = SSTabModeSoft_Click(0, 1);
    EXPECT_TRUE(r.accepte);
    EXPECT_FALSE(ProjetD4XCharge);
    EXPECT_EQ(decoupe.decoupeImpossible, Messages[47]);
    EXPECT_EQ(decoupe.appels, std::vector<std::string>{"ActiverActualiserEnregistrement"});
    EXPECT_EQ(OngletActif, "D4X");
    EXPECT_EQ(LireINI("Parametres", "OngletActif", ""), "D4X");
    EXPECT_EQ(r.legende, "aile gauche.kvx");

    ConceptionCourante.Ecartement = 600;
    r = SSTabModeSoft_Click(1, 1);
    EXPECT_TRUE(ProjetD4XCharge);
    EXPECT_EQ(decoupe.decoupeImpossible, "");

    r = SSTabModeSoft_Click(1, 0);
    EXPECT_EQ(conception.appels, std::vector<std::string>{"ActiverSauvegarde"});
    EXPECT_EQ(LireINI("Parametres", "OngletActif", ""), "C4X");
}

TEST_F(Conteneur, QuestionALaFermeture) {
    struct Cas {
        const char* nom;
        bool presente, avecFichier, retour;
        std::vector<int> reponses;
        bool sauvegardeReussie, sauvegardeSousReussie;
        IssueFermeture issue;
        std::vector<std::string> appels;
        bool question;
    };
    using I = IssueFermeture;
    const std::vector<std::string> aucun;
    const Cas cas[] = {
        {"oui avec fichier", true, true, false, {vbYes}, true, false, I::FinProgramme, {"SauverConception"}, true},
        {"oui, écriture ratée", true, true, false, {vbYes}, false, false, I::Annulee, {"SauverConception"}, true},
        {"oui sans fichier, choix annulé",
         true,
         false,
         false,
         {vbYes},
         true,
         false,
         I::Annulee,
         {"SauverConceptionSous"},
         true},
        {"oui sans fichier, enregistré",
         true,
         false,
         false,
         {vbYes},
         true,
         true,
         I::FinProgramme,
         {"SauverConceptionSous"},
         true},
        {"non", true, true, false, {vbNo}, true, false, I::FinProgramme, aucun, true},
        {"annuler", true, true, false, {vbCancel}, true, false, I::Annulee, aucun, true},
        {"sans conception", false, false, false, {}, true, false, I::FinProgramme, aucun, false},
        {"retour au choix", true, false, true, {}, true, false, I::RetourAuChoix, aucun, false},
    };
    for (const Cas& c : cas) {
        dossier.ecrire("Korvane.ini", "");
        OublierProfilsEnCache();
        d->Effacer();
        d->reponses = c.reponses;
        conception.appels.clear();
        conception.modesTermines = 0;
        conception.sauvegardeReussie = c.sauvegardeReussie;
        conception.sauvegardeSousReussie = c.sauvegardeSousReussie;
        ConceptionPresente = c.presente;
        ConceptionAvecFichier = c.avecFichier;
        RetourVers2D = c.retour;
        const IssueFermeture issue = FermetureConteneur(1, vbNormal, {true, 150, 300, 12000, 9000});
        EXPECT_EQ(issue, c.issue) << c.nom;
        // The question and its save about the real design, a temporary mode
        // set aside meanwhile; the mode ends only when the close goes ahead.
        std::vector<std::string> appels = c.appels;
        if (!c.retour) {
            appels.insert(appels.begin(), "MettreModeTemporaireDeCote");
            appels.push_back("ReprendreModeTemporaire");
        }
        EXPECT_EQ(conception.appels, appels) << c.nom;
        EXPECT_EQ(conception.modesTermines, issue == I::Annulee ? 0 : 1) << c.nom;
        ASSERT_EQ(d->boites.size(), c.question ? 1u : 0u) << c.nom;
        if (c.question) {
            EXPECT_EQ(d->boites[0].prompt, "Sauvegarder avant de quitter?");
            EXPECT_EQ(d->boites[0].boutons, vbYesNoCancel + vbExclamation);
        }
        if (issue == I::Annulee) {
            EXPECT_EQ(Ini(), "") << c.nom;
        } else {
            EXPECT_EQ(Ini(),
                      "[Parametres]\r\nOngletActif=D4X\r\nFenetreLeft=150\r\nFenetreTop=300\r\n"
                      "FenetreWidth=12000\r\nFenetreHeight=9000\r\nWindowState=0\r\n"
                      "MatiereUtilisee=Depron 3mm\r\n")
                << c.nom;
        }
        EXPECT_FALSE(RetourVers2D) << c.nom;
    }
    // Maximised: the place is not written.
    dossier.ecrire("Korvane.ini", "");
    OublierProfilsEnCache();
    ConceptionPresente = false;
    EXPECT_EQ(FermetureConteneur(0, vbMaximized, {true, 0, 0, 1, 1}), IssueFermeture::FinProgramme);
    EXPECT_EQ(Ini(), "[Parametres]\r\nOngletActif=C4X\r\nWindowState=2\r\nMatiereUtilisee=Depron 3mm\r\n");
}

// A way out asked under a loop: a loop that can be closed is asked to close,
// and the way out goes ahead as the last loop returns, not before, and once
// only. The design changed by then (a loop that could not be closed let the
// user work on) is asked about again, and what keeps the mode drops the way out.
TEST_F(Conteneur, SortieSousUneBoucle) {
    struct Cas {
        const char* nom;
        bool fermable;  // the loop has a closer, as the 3D preview's
        bool changee;   // the design changed while the way out waited
        std::vector<int> reponses;
        bool sortie;
        std::vector<std::string> appels;
    };
    const std::vector<std::string> deCote = {"MettreModeTemporaireDeCote", "ReprendreModeTemporaire"};
    const std::vector<std::string> sauvee = {"MettreModeTemporaireDeCote", "SauverConception",
                                             "ReprendreModeTemporaire"};
    const Cas cas[] = {
        {"fermée, rien de changé", true, false, {}, true, {}},
        {"non fermable, rien de changé", false, false, {}, true, {}},
        {"changée, Non", false, true, {vbNo}, true, deCote},
        {"changée, Oui", false, true, {vbYes}, true, sauvee},
        {"changée, Annuler", false, true, {vbCancel}, false, deCote},
    };
    for (const Cas& c : cas) {
        d->Effacer();
        d->reponses = c.reponses;
        conception.appels.clear();
        ConceptionPresente = ConceptionAvecFichier = true;
        ConceptionCourante = TypeConception4X{};
        ConceptionCourante.CordeE = 200;
        int fermetures = 0, sorties = 0;
        {
            const BoucleImbriquee exterieure;
            {
                std::function<void()> fermer;
                if (c.fermable) fermer = [&] { ++fermetures; };
                const BoucleImbriquee boucle(fermer);
                QuitterModeApresBoucles([&] { ++sorties; });
                EXPECT_EQ(fermetures, c.fermable ? 1 : 0) << c.nom;
                if (c.changee) ConceptionCourante.CordeE = 250;
            }
            // One loop still runs: nothing yet.
            EXPECT_EQ(sorties, 0) << c.nom;
            EXPECT_TRUE(d->boites.empty()) << c.nom;
        }
        EXPECT_EQ(sorties, c.sortie ? 1 : 0) << c.nom;
        ASSERT_EQ(d->boites.size(), c.changee ? 1u : 0u) << c.nom;
        if (c.changee) EXPECT_EQ(d->boites[0].prompt, Messages[5]) << c.nom;
        EXPECT_EQ(conception.appels, c.appels) << c.nom;
        // Nothing is left put off.
        { const BoucleImbriquee suivante; }
        EXPECT_EQ(sorties, c.sortie ? 1 : 0) << c.nom;
    }
    // No loop: at once.
    int sorties = 0;
    QuitterModeApresBoucles([&] { ++sorties; });
    EXPECT_EQ(sorties, 1);
}

}  // namespace
}  // namespace korvane
