// The project commands of the cutting window without the windows: every
// message flow with scripted dialogs, the files in a temporary folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "core/projet_lecture.h"
#include "cutwindow4x/projet_d4x.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

// A minimal project of the design tab (Onglet=C4X) with root and tip profiles, position and block
// sections, all with CRLF line ends; LireProjet4Axes accepts it, as Conception asserts by its
// result of 1, and the cutting window opens it as a four-axis project.
const std::string k4Axes =
    "[TypeProjet]\r\nOnglet=C4X\r\n"
    "[Conception4axes_Emplanture]\r\nNombrePoints=3\r\n1=100:0:0\r\n2=0:5:0\r\n3=100:0:0\r\n"
    "[Conception4axes_Saumon]\r\nNombrePoints=3\r\n1=80:0:0\r\n2=0:4:0\r\n3=80:0:0\r\n"
    "[Conception4axes_Position]\r\nEcartement=300\r\n"
    "[Conception4axes_Bloc]\r\nEpaisseur=40\r\nMargeBaE=10\r\nMargeBaS=10\r\nMargeBfE=10\r\nMargeBfS=10\r\n"
    "DistProfilDessousE=10\r\n";
using Textes = std::vector<std::string>;  // the messages shown, in order
// A project whose only section names another tab; opening it from the cutting window shows no box
// at all, and saving over it first asks Messages[149].
const std::string k2D = "[TypeProjet]\r\nOnglet=KV2D\r\n";

// What only the windows do, in order.
class CommandesEnregistrees : public CommandesProjetD4X {
public:
    void DefinirLegendeConteneur(const std::string& l) override { journal.push_back("Legende " + l); }
    void CommencerHistoriqueUndo() override { journal.push_back("Historique"); }
    void PointeurOccupe(bool o) override { journal.push_back(o ? "Occupe" : "Libre"); }
    void AfficherParametresTables() override {
        // Records the side option at the moment the tables open, so ParametresMachine can see that
        // the side was set back to 0 before this call and not after it.
        journal.push_back("Tables cote " + std::to_string(DecoupeConteneur().optCoteD4X()));
    }
    void RetournerAuChoix() override { journal.push_back("Choix"); }
    std::vector<std::string> journal;
};

// Records the type of each NouveauProjet4X call; the new-project test expects exactly one call,
// with "D4X", and only after the question is answered OK.
class ConceptionEnregistree : public FenetreCPXMemoire {
public:
    void NouveauProjet4X(const std::string& type) override { nouveaux.push_back(type); }
    std::vector<std::string> nouveaux;
};

class ProjetD4X : public ::testing::Test {
protected:
    // Installs the recording windows into the global state by address, then points the ini file,
    // the root and the library inside the temporary folder, so every chooser start and every
    // DernierRepertoire value can be compared against known paths.
    void SetUp() override {
        ReinitialiserFenetresConception();
        ReinitialiserEtatProjet();
        InstallerFenetreCPX(&cpx);
        InstallerDecoupeConteneur(&decoupe);
        InstallerConceptionConteneur(&conception);
        CheminINI = dossier / "Korvane.ini";
        dossier.ecrire("Korvane.ini", "[Parametres]\r\n");
        DossierRacine = dossier / "racine";
        DossierBibliotheque = dossier / "bibliotheque";
        std::filesystem::create_directories(DossierRacine);
        std::filesystem::create_directories(DossierBibliotheque);
        Langue = "Francais";
        // With Langue set to French, Messages and Titres hold the texts that every expectation in
        // the tests is compared against.
        TraduireMessages({});
        ReinitialiserEtatMachine();
        OngletActif = "D4X";
    }
    // The globals keep the addresses of cpx, decoupe and conception; they are set back to null
    // here, before the fixture's members are destroyed.
    void TearDown() override {
        InstallerFenetreCPX(nullptr);
        InstallerDecoupeConteneur(nullptr);
        InstallerConceptionConteneur(nullptr);
        ReinitialiserFenetresConception();
        ReinitialiserEtatProjet();
    }
    // A design present, as read from a project.
    void Conception() {
        const std::string f = dossier.ecrire("lu.kvx", k4Axes);
        ASSERT_EQ(LireProjet4Axes(f), 1);
        ConceptionAvecFichier = false;
        ConceptionCourante.CheminFichier.clear();
        d->boites.clear();
    }
    // The prompts of every recorded box, in the order they were shown, for comparison with a
    // Textes list.
    std::vector<std::string> Affiches() {
        std::vector<std::string> t;
        for (const auto& b : d->boites) t.push_back(b.prompt);
        return t;
    }

    test::DossierTemporaire dossier;
    // The scripted dialogs: fichiers scripts what each chooser returns ("" for a cancel), reponses
    // the answers to the question boxes in order; boites and demandes record what was shown.
    DialoguesDeTest d;
    CommandesEnregistrees c;
    ConceptionEnregistree cpx;
    DecoupeConteneurMemoire decoupe;
    ConceptionConteneurMemoire conception;
};



// Without a design the command does nothing; with one it asks 141 first, and only OK leads to a
// new project.
TEST_F(ProjetD4X, NouveauProjetSeulementAvecUneConceptionEtApresLaQuestion) {
    cmdNouveauProjetD4X_Click();
    EXPECT_TRUE(d->boites.empty());
    EXPECT_TRUE(cpx.nouveaux.empty());
    Conception();
    d->reponses = {vbCancel};
    cmdNouveauProjetD4X_Click();
    EXPECT_TRUE(cpx.nouveaux.empty());
    d->reponses = {vbOK};
    cmdNouveauProjetD4X_Click();
    // Two boxes, because the cancelled question's box is still in the record when the OK attempt
    // adds its own.
    ASSERT_EQ(d->boites.size(), 2u);
    EXPECT_EQ(d->boites[1].prompt, Messages[141]);
    EXPECT_EQ(d->boites[1].titre, Titres[141]);
    EXPECT_EQ(d->boites[1].boutons, vbOKCancel + vbExclamation);
    EXPECT_EQ(cpx.nouveaux, std::vector<std::string>{"D4X"});
}

// Each way an open can fail: a cancelled chooser, a .txt file (143), a two-axis project (silent),
// a damaged project (144 with the reader's reason) and a .kvx with no four-axis sections (144 with
// projet_pas_4_axes).
TEST_F(ProjetD4X, OuvrirRefusesEtSilences) {
    const std::string texte = dossier.ecrire("projet.txt", k4Axes);
    const std::string deuxD = dossier.ecrire("deux_d.kvx", k2D);
    const std::string abime = dossier.ecrire("abime.kvx", "[TypeProjet]\r\nOnglet=C4X\r\n"
                                                          "[Conception4axes_Emplanture]\r\nNombrePoints=-3\r\n");
    const std::string vide = dossier.ecrire("vide.kvx", "[Autre]\r\nx=1\r\n");
    struct Cas {
        std::string fichier;
        Textes messages;
    };
    const std::vector<Cas> cas = {
        {"", {}},  // cancelled
        {texte, {Messages[143]}},
        {deuxD, {}},
        {abime, {}},  // 144 and the reason: checked below
        {vide, {Messages[144] + "\r\n" + TexteAjoute("projet_pas_4_axes")}},
    };
    // Every refusal must leave no design, no file flag and nothing in the journal, so none of the
    // window-only steps ran.
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.fichier);
        d->boites.clear();
        d->fichiers = {k.fichier};
        EXPECT_FALSE(cmdOuvrirFichierD4X_Click(c));
        EXPECT_FALSE(ConceptionPresente);
        EXPECT_FALSE(ConceptionAvecFichier);
        EXPECT_TRUE(c.journal.empty());
        if (k.fichier == abime) {
            // 144, then the reader's reason on a line of its own.
            ASSERT_EQ(d->boites.size(), 1u);
            EXPECT_EQ(d->boites[0].prompt, Messages[144] + "\r\nnombre négatif (section "
                                                             "[Conception4axes_Emplanture], clé NombrePoints)");
            EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
        } else {
            EXPECT_EQ(Affiches(), k.messages);
        }
    }
    // The chooser: its title and filter as they stand, the documents root
    // first, then the folder of each file chosen (not of a cancel).
    ASSERT_EQ(d->demandes.size(), 5u);
    EXPECT_EQ(d->demandes[0].titre, "Ouvir un projet .kvx");
    EXPECT_EQ(d->demandes[0].filtre, "Projet Korvane (*.kvx)|*.kvx|Tous les fichiers (*.*)|*.*");
    EXPECT_EQ(d->demandes[0].dossierInitial, DossierRacine);
    EXPECT_EQ(d->demandes[1].dossierInitial, DossierRacine);
    // The third request starts in the temporary folder with a trailing slash: the .txt chosen in
    // the second case set the folder even though it was then refused, while the cancel before it
    // left DossierRacine.
    EXPECT_EQ(d->demandes[2].dossierInitial, dossier.chemin().string() + "/");
}

TEST_F(ProjetD4X, LaRaisonDUnProjetAbimeEnAnglais) {
    // NombrePoints says 2 but only item 1 is given, so the reader stops on item 2; Onglet=D4X is
    // accepted as a four-axis type here.
    const std::string abime = dossier.ecrire("abime.kvx", "[TypeProjet]\r\nOnglet=D4X\r\n"
                                                          "[Conception4axes_Emplanture]\r\nNombrePoints=2\r\n1=1:2\r\n");
    TraduireMessages_En({});
    d->fichiers = {abime};
    EXPECT_FALSE(cmdOuvrirFichierD4X_Click(c));
    // French is restored before the assertions, which can return early; the prompt was built while
    // English was active.
    TraduireMessages({});
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt,
              "Open file error\r\nitem 2 missing (section [Conception4axes_Emplanture], key NombrePoints)");
}

// With a design present, opening asks 141 first, under the title Titres[142] and not Titres[141];
// a cancel stops before any chooser is opened.
TEST_F(ProjetD4X, OuvrirAvecUneConceptionDemandeDAbord) {
    Conception();
    d->reponses = {vbCancel};
    EXPECT_FALSE(cmdOuvrirFichierD4X_Click(c));
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[141]);
    EXPECT_EQ(d->boites[0].titre, Titres[142]);
    EXPECT_TRUE(d->demandes.empty());
}

// The upper-case extension is accepted; the caption gets the bare file name, the side goes from 1
// back to 0, the shown tab stays 1 and the ini value is the folder with a trailing slash.
TEST_F(ProjetD4X, OuvrirUnKVXEnCapitales) {
    const std::string f = dossier.ecrire("AILE.KVX", k4Axes);
    decoupe.cote = 1;  // "Symétrie": "Original" first
    d->fichiers = {f};
    Conteneur4X().AfficherOnglet(1);
    EXPECT_TRUE(cmdOuvrirFichierD4X_Click(c));
    EXPECT_TRUE(d->boites.empty());
    EXPECT_EQ(decoupe.cote, 0);
    EXPECT_TRUE(ConceptionPresente && ConceptionAvecFichier);
    EXPECT_EQ(ConceptionCourante.CheminFichier, f);
    EXPECT_EQ(c.journal, (std::vector<std::string>{"Legende AILE.KVX", "Historique"}));
    EXPECT_EQ(decoupe.appels, std::vector<std::string>{"ActiverActualiserEnregistrement"});
    EXPECT_EQ(conception.appels, std::vector<std::string>{"ActiverSauvegarde"});
    EXPECT_EQ(Conteneur4X().OngletAffiche(), 1);
    EXPECT_EQ(LireINI("Fichiers", "DernierRepertoire", ""), dossier.chemin().string() + "/");
}

TEST_F(ProjetD4X, EnregistrerSousRefus) {
    const std::string autre = (dossier.chemin() / "autre").string();
    std::filesystem::create_directories(autre);
    const std::string projet2D = autre + "/meme.kvx";
    struct Cas {
        int16_t dresser, guillotine;
        bool conception;
        std::string fichier;
        Textes messages;
    };
    const std::vector<Cas> cas = {
        {1, 0, true, dossier / "a.kvx", {Messages[150]}},
        {0, 1, true, dossier / "a.kvx", {Messages[150]}},
        {0, 0, false, dossier / "a.kvx", {Messages[145]}},
        {0, 0, true, "", {}},
        {0, 0, true, dossier / "meme.kvx", {Messages[147]}},  // another folder, the same name
        {0, 0, true, dossier / "a.txt", {Messages[148]}},
        // Folders that cannot be written: the path and the system's reason.
        {0, 0, true, dossier / "fichier/a.kvx", {Messages[151] + "\r\n" + dossier / "fichier/a.kvx" + " (dossier introuvable)"}},
        {0, 0, true, dossier / "fige/a.kvx", {Messages[151] + "\r\n" + dossier / "fige/a.kvx" + " (permission refusée)"}},
    };
    // A plain file named "fichier", so any path through it has no folder to write into.
    dossier.ecrire("fichier", "pas un dossier");
    std::filesystem::create_directories(dossier.chemin() / "fige");
    // Read and enter only, so creating a file inside fails with a refused permission.
    std::filesystem::permissions(dossier.chemin() / "fige",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Conception();
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.fichier);
        d->boites.clear();
        decoupe.dresser = k.dresser;
        decoupe.guillotine = k.guillotine;
        ConceptionPresente = k.conception;
        d->fichiers = {k.fichier};
        EXPECT_FALSE(cmdEnregistrerSousD4X_Click(c, projet2D));
        EXPECT_EQ(Affiches(), k.messages);
        EXPECT_FALSE(ConceptionAvecFichier);
        EXPECT_TRUE(ConceptionCourante.CheminFichier.empty());
        // A refused save enables nothing in the cutting window.
        EXPECT_TRUE(decoupe.appels.empty());
    }
    // Write permission is given back so the temporary folder can be removed afterwards.
    std::filesystem::permissions(dossier.chemin() / "fige", std::filesystem::perms::owner_all);
    EXPECT_FALSE(std::filesystem::exists(dossier / "a.kvx"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "a.txt"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "fige/a.kvx"));
    // The failed writes showed the busy pointer and put it back.
    EXPECT_EQ(c.journal, (std::vector<std::string>{"Occupe", "Libre", "Occupe", "Libre"}));
    EXPECT_EQ(d->boites.back().titre, Titres[151]);
    EXPECT_EQ(d->boites.back().boutons, vbOKOnly + vbExclamation);
}

// Over a two-axis project the Yes/No question comes first: No leaves the file byte for byte, Yes
// rewrites its type to D4X, and a third save over the now four-axis file asks nothing.
TEST_F(ProjetD4X, EnregistrerSousSurUnProjet2DDemandeUneFois) {
    Conception();
    const std::string deuxD = dossier.ecrire("deux_d.kvx", k2D);
    d->fichiers = {deuxD};
    d->reponses = {vbNo};
    EXPECT_FALSE(cmdEnregistrerSousD4X_Click(c, ""));
    EXPECT_EQ(Affiches(), Textes{Messages[149]});
    EXPECT_EQ(d->boites[0].boutons, vbYesNo);
    EXPECT_EQ(test::DossierTemporaire::lire(deuxD), k2D);
    d->boites.clear();
    d->fichiers = {deuxD};
    d->reponses = {vbYes};
    EXPECT_TRUE(cmdEnregistrerSousD4X_Click(c, ""));
    EXPECT_EQ(LireValeurFichierINI("TypeProjet", "Onglet", deuxD, ""), "D4X");
    // Over a 4-axis project: no question of ours.
    d->boites.clear();
    d->fichiers = {deuxD};
    EXPECT_TRUE(cmdEnregistrerSousD4X_Click(c, ""));
    EXPECT_TRUE(d->boites.empty());
}

// Save-as opens a chooser titled Messages[146] in the library, with a filter written differently
// from the open chooser's; it then records the path, the caption and the last folder.
TEST_F(ProjetD4X, EnregistrerSousPuisEnregistrer) {
    Conception();
    const std::string f = dossier / "aile.kvx";
    d->fichiers = {f};
    EXPECT_TRUE(cmdEnregistrerSousD4X_Click(c, ""));
    ASSERT_EQ(d->demandes.size(), 1u);
    EXPECT_EQ(d->demandes[0].titre, Messages[146]);
    EXPECT_EQ(d->demandes[0].filtre, "Projet Korvane(*.kvx)|*.kvx|Tous les fichiers (*.*)|*.*");
    EXPECT_EQ(d->demandes[0].dossierInitial, DossierBibliotheque);
    EXPECT_TRUE(ConceptionAvecFichier);
    EXPECT_EQ(ConceptionCourante.CheminFichier, f);
    EXPECT_EQ(c.journal, (std::vector<std::string>{"Occupe", "Libre", "Legende aile.kvx"}));
    EXPECT_EQ(decoupe.appels, std::vector<std::string>{"ActiverActualiserEnregistrement"});
    EXPECT_EQ(LireINI("Fichiers", "DernierRepertoire", ""), dossier.chemin().string() + "/");
    EXPECT_EQ(LireValeurFichierINI("TypeProjet", "Onglet", f, ""), "D4X");

    // "Enregistrer" writes the same file without a chooser, even with a tool ticked.
    std::filesystem::remove(f);
    decoupe.dresser = 1;
    // Unlike save-as, which refuses with 150 when a tool is ticked, the plain save writes to the
    // recorded path without opening a chooser.
    EXPECT_TRUE(cmdActualiserEnregistrementD4X_Click(c, ""));
    EXPECT_TRUE(std::filesystem::exists(f));
    EXPECT_EQ(d->demandes.size(), 1u);
    // An empty path is refused; a failed write says 153 without an icon and
    // with the default title.
    ConceptionCourante.CheminFichier.clear();
    // With the file flag still set but an empty path, the save is refused with 152, the first box
    // of the list compared below.
    EXPECT_FALSE(cmdActualiserEnregistrementD4X_Click(c, ""));
    ConceptionCourante.CheminFichier = dossier / "aile.kvx/dedans.kvx";
    std::filesystem::remove(f);
    // aile.kvx is made a plain file, so the folder in the recorded path cannot be found.
    dossier.ecrire("aile.kvx", "fichier");
    EXPECT_FALSE(cmdActualiserEnregistrementD4X_Click(c, ""));
    EXPECT_EQ(Affiches(), (Textes{Messages[152], Messages[153] + "\r\n" + dossier / "aile.kvx/dedans.kvx" +
                                                      " (dossier introuvable)"}));
    EXPECT_EQ(d->boites[1].boutons, vbOKOnly);
    EXPECT_EQ(d->boites[1].titre, "");
    // A failed write keeps the file flag.
    EXPECT_TRUE(ConceptionAvecFichier);
    // Without a file, "Enregistrer" is "Enregistrer sous...".
    ConceptionAvecFichier = false;
    decoupe.dresser = 0;
    d->fichiers = {""};
    // The chooser is opened a second time and cancelled with "", so the save returns false.
    EXPECT_FALSE(cmdActualiserEnregistrementD4X_Click(c, ""));
    EXPECT_EQ(d->demandes.size(), 2u);
}

// Tables refused with 155 when a tool is ticked, or with 154 when the origin is at the top;
// otherwise the side is set to 0 before the tables open, and the shown tab changes from 1 to 0.
TEST_F(ProjetD4X, ParametresMachine) {
    struct Cas {
        int16_t dresser, guillotine;
        bool origineEnHaut;
        Textes messages;
        std::vector<std::string> journal;
    };
    const std::vector<Cas> cas = {
        {1, 0, false, {Messages[155]}, {}},
        {0, 1, false, {Messages[155]}, {}},
        {0, 0, true, {Messages[154]}, {}},
        {0, 0, false, {}, {"Tables cote 0"}},  // "Original" before the window
    };
    for (const Cas& k : cas) {
        d->boites.clear();
        c.journal.clear();
        decoupe.dresser = k.dresser;
        decoupe.guillotine = k.guillotine;
        decoupe.cote = 1;
        MachineCourante.OrigineEnHaut = k.origineEnHaut;
        Conteneur4X().AfficherOnglet(1);
        cmdSettingsD4X_Click(c);
        EXPECT_EQ(Affiches(), k.messages);
        EXPECT_EQ(c.journal, k.journal);
        // A refusal leaves the shown tab at 1.
        EXPECT_EQ(Conteneur4X().OngletAffiche(), k.journal.empty() ? 1 : 0);
    }
}

// Going back to the chooser: 170 (OK/Cancel) comes first; with a design, 5 asks about saving. No
// leaves without writing, Yes saves to the file or through a chooser, and Cancel, a failed save or
// a cancelled chooser stay in the mode.
TEST_F(ProjetD4X, RetourAuChoix) {
    const std::string f = dossier / "aile.kvx";
    const std::string illisible = dossier / "fichier/aile.kvx";
    dossier.ecrire("fichier", "pas un dossier");
    struct Cas {
        const char* nom;
        bool conception;
        bool avecFichier;
        std::string chemin;
        std::vector<int> reponses;
        std::vector<std::string> fichiers;
        Textes messages;
        bool choix;
        bool ecrit;
    };
    const std::vector<Cas> cas = {
        {"170 Cancel", true, false, "", {vbCancel}, {}, {Messages[170]}, false, false},
        {"sans conception", false, false, "", {vbOK}, {}, {Messages[170]}, true, false},
        {"Non", true, true, f, {vbOK, vbNo}, {}, {Messages[170], Messages[5]}, true, false},
        {"Annuler", true, true, f, {vbOK, vbCancel}, {}, {Messages[170], Messages[5]}, false, false},
        {"Oui, son fichier", true, true, f, {vbOK, vbYes}, {}, {Messages[170], Messages[5]}, true, true},
        {"Oui, sans fichier", true, false, "", {vbOK, vbYes}, {f}, {Messages[170], Messages[5]}, true, true},
        // A save that failed or was cancelled keeps the mode and the design.
        {"Oui, échec", true, true, illisible, {vbOK, vbYes}, {},
         {Messages[170], Messages[5], Messages[153] + "\r\n" + illisible + " (dossier introuvable)"}, false, false},
        {"Oui, choix annulé", true, false, "", {vbOK, vbYes}, {""}, {Messages[170], Messages[5]}, false, false},
    };
    Conception();
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        // Removed before each case, so the existence check shows only what that case wrote.
        std::filesystem::remove(f);
        d->boites.clear();
        c.journal.clear();
        ConceptionPresente = k.conception;
        ConceptionAvecFichier = k.avecFichier;
        ConceptionCourante.CheminFichier = k.chemin;
        d->reponses = k.reponses;
        d->fichiers = k.fichiers;
        cmd4Xto2D_D4X_Click(c, "");
        EXPECT_EQ(Affiches(), k.messages);
        EXPECT_EQ(!c.journal.empty() && c.journal.back() == "Choix", k.choix);
        EXPECT_EQ(std::filesystem::exists(f), k.ecrit);
        // The design flag is not changed by any case, even those that reach the chooser.
        EXPECT_EQ(ConceptionPresente, k.conception);
    }
    // The last case's first box, question 170, uses OK/Cancel.
    EXPECT_EQ(d->boites[0].boutons, vbOKCancel);
}

}  // namespace
}  // namespace korvane
