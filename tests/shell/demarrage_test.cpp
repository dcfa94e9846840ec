// The start-up sequence in a temporary home: folders, samples, Korvane.ini
// creation and repair, machine and settings, and the steps' failures.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fichier_sequences.h"
#include "core/gestion_ini.h"
#include "core/tables_trigo.h"
#include "cut4x/etat.h"
#include "machine/etat.h"
#include "machine/memoires_qtr5x.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ini/profil.h"
#include "platform/toolslib/toolslib.h"
#include "platform/ui/dialogues.h"
#include "shell/demarrage.h"
#include "shell/etat.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

// The start-up window as the sequence sees it.
struct FenetreEspionne : FenetreDemarrage {
    // Each override appends one entry here, so a test checks both which window calls the start-up
    // made and in what order.
    std::vector<std::string> appels;
    // Keeps only the last value passed to AfficherDetection or AfficherVersion, so a test reads
    // what the window was last asked to show.
    AffichageDetection detection;
    AffichageVersion version;
    void AppliquerTextes(bool anglais) override { appels.push_back(anglais ? "textes en" : "textes fr"); }
    void AfficherDetection(const AffichageDetection& a) override {
        appels.push_back("detection");
        detection = a;
    }
    void AfficherVersion(const AffichageVersion& v) override {
        appels.push_back("version");
        version = v;
    }
};

// A board whose library version is given.
class BoardVersion : public Board {
public:
    // The constructor installs this object as the current board and keeps the one it replaced, and
    // the destructor puts that one back, so the override lasts exactly as long as the object's
    // scope.
    BoardVersion(Board& b, int32_t version) : b_(b), version_(version) { precedente_ = InstallerBoard(this); }
    ~BoardVersion() override { InstallerBoard(precedente_); }
    // Only the library version differs; connection and sends go to the wrapped board, so the rest
    // of the start-up meets the real test board.
    int32_t Dll_Version() override { return version_; }
    int32_t IsConnected() override { return b_.IsConnected(); }
    int32_t Send(TamponQTR5X& t, int32_t& z) override { return b_.Send(t, z); }

private:
    Board& b_;
    int32_t version_;
    Board* precedente_;
};

class Demarrage : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(documents);
        // The user-choice file lives under the temporary home, so a test controls the chosen
        // folder by writing config/UserChoice.ini there.
        env.cheminChoixUtilisateur = home / "config/UserChoice.ini";
        // The trailing slash matters: DossierDuChoixUtilisateur expects DossierRacine to equal
        // documents + "/" when the sequence falls back to it.
        env.dossierDocuments = documents + "/";
        env.version = {5, 6, 9};
        // The lambda reads publiee on each call, so a test that changes publiee before Lancer
        // changes the published version the start-up sees.
        env.lireTexteURL = [this](const std::string&) { return publiee; };
        // Called in SetUp and again in TearDown so that shell, machine, language, message and
        // profile state left by one test never reaches the next.
        Reinitialiser();
    }
    void TearDown() override { Reinitialiser(); }
    static void Reinitialiser() {
        ReinitialiserEtatShell();
        CheminINI.clear();
        ReinitialiserEtatMachine();
        TableTrouveeDansQTR5X = false;
        Langue = "Francais";
        OngletActif.clear();
        // Puts back the untranslated message table; MachineEtReglagesLus relies on this between
        // cases to see French texts again.
        TraduireMessages({});
        // Cached profiles would hide an INI the test has just rewritten on disk, so they are
        // dropped here and before every start.
        OublierProfilsEnCache();
    }
    SuiteDemarrage Lancer() {
        // Tests that loop rewrite the INI between starts, so the cache is dropped again before
        // each call to Demarrer.
        OublierProfilsEnCache();
        return Demarrer(env, fenetre);
    }
    std::string Korvane() const { return documents + "/Korvane"; }
    // Reads the whole file as written, CR LF included, so expectations compare exact bytes.
    std::string Ini() const { return DossierTemporaire::lire(Korvane() + "/Datas/Korvane.ini"); }
    void EcrireIni(const std::string& texte) {
        // The data folder is created first so the INI can be written before any start-up has made
        // the tree.
        fs::create_directories(Korvane() + "/Datas");
        home.ecrire("Documents/Korvane/Datas/Korvane.ini", texte);
    }

    DossierTemporaire home;
    // Built from home, so it must stay declared after home: members are initialised in declaration
    // order.
    std::string documents = home / "Documents";
    CarteDeTest carte;
    DialoguesDeTest d;
    EnvironnementDemarrage env;
    FenetreEspionne fenetre;
    std::string publiee = "5.06.0009";
};

TEST_F(Demarrage, PremierDemarrageCreeLArborescenceLesExemplesEtLIni) {
    // A clean home must give a start-up with no message box, since the next line checks that none
    // was shown.
    ASSERT_EQ(Lancer(), SuiteDemarrage::Continuer);
    EXPECT_TRUE(d->boites.empty());
    const std::string bib = Korvane() + "/Bibliotheque";
    // All four folders must exist after a first start; the stream message names whichever one is
    // missing.
    for (const std::string& dossier : {bib, bib + "/Mes Decoupes", Korvane() + "/Datas", Korvane() + "/Plugins"})
        EXPECT_TRUE(fs::is_directory(dossier)) << dossier;
    EXPECT_EQ(DossierBibliotheque, bib);
    EXPECT_EQ(CheminINI, Korvane() + "/Datas/Korvane.ini");

    // The circle sample is written byte for byte with CR LF line ends.
    EXPECT_EQ(DossierTemporaire::lire(bib + "/cercle.dxf"),
              "0\r\nSection\r\n2\r\nENTITIES\r\n0\r\nCIRCLE\r\n10\r\n0.0\r\n20\r\n0.0\r\n30\r\n0.0\r\n40\r\n50.0\r\n"
              "0\r\nENDSEC\r\n0\r\nEOF\r\n");
    EXPECT_EQ(DossierTemporaire::lire(bib + "/rectangles.txt"),
              "Rectangle\r\n0.0:25.0\r\n0.0:50.0\r\n100.0:50.0\r\n100.0:0.0\r\n0.0:0.0\r\n0.0:25.0\r\n"
              "Carre\r\n0.0:25.0\r\n0.0:50.0\r\n50.0:50.0\r\n50.0:0.0\r\n0.0:0.0\r\n0.0:25.0\r\n");
    // Our own readers take them back.
    Tableau<TypeSequence, 1> contours;
    // The reader returns 1 and fills contours from index 1: UBound 2 means the rectangle at 1 and
    // the square at 2.
    ASSERT_EQ(LireFichierTexteSequences(contours, bib + "/rectangles.txt"), 1);
    ASSERT_EQ(contours.UBound(), 2);
    // Six points each, because each contour closes by repeating its first point 0.0:25.0.
    EXPECT_EQ(contours[1].NombrePoints, 6);
    EXPECT_EQ(contours[2].NombrePoints, 6);
    std::vector<TypePointImport> points;
    float x0, x1, y0, y1;
    std::string commentaire;
    // The DXF sample is a circle of radius 50 centred on 0,0, so its bounds come back as -50 to
    // 50.
    ASSERT_GT(LireFichier(points, bib + "/cercle.dxf", x0, x1, y0, y1, commentaire), 0);
    EXPECT_NEAR(x0, -50, 0.01);
    EXPECT_NEAR(x1, 50, 0.01);
    EXPECT_NEAR(y1, 50, 0.01);

    // The created INI holds every default the sequence writes, and DernierRepertoire points at Mes
    // Decoupes with a trailing slash.
    EXPECT_EQ(Ini(),
              "[Fichiers]\r\nDernierRepertoire=" + bib +
                  "/Mes Decoupes/\r\n[Parametres]\r\nMatiereUtilisee=Par defaut\r\nMachineUtilisee=(Defaut)\r\n"
                  "Langue=Francais\r\nModeNormalExpert=Normal\r\nDistNettoyage=0.020\r\nEpaisseurLests=30\r\n"
                  "MargesInterieuresBlocX=5\r\nMargesInterieuresBlocY=5\r\nSaigneeMaxiSoft=6\r\nOngletActif=C4X\r\n");

    // What the sequence left in memory, and what the window was asked to show.
    EXPECT_EQ(MachineCourante.Nom, "(Defaut)");
    EXPECT_EQ(MatiereUtilisee.Nom, "Par defaut");
    EXPECT_EQ(ModeNormalExpert, "Normal");
    EXPECT_EQ(SaigneeMaxiSoft, 6);
    EXPECT_EQ(OngletActif, "C4X");
    EXPECT_FLOAT_EQ(DistNettoyage, 0.020f);
    EXPECT_EQ(fenetre.appels, (std::vector<std::string>{"textes fr", "detection", "version"}));
    EXPECT_TRUE(TableTrouveeDansQTR5X);  // memory 0 of a fresh board holds "(Defaut)"
    // The published text equals the program version {5,6,9}, and in that case the window receives
    // a default AffichageVersion.
    EXPECT_EQ(fenetre.version, AffichageVersion{});

    // A second start leaves the samples as the user changed them.
    fs::remove(bib + "/cercle.dxf");
    home.ecrire("Documents/Korvane/Bibliotheque/rectangles.txt", "modifié");
    ASSERT_EQ(Lancer(), SuiteDemarrage::Continuer);
    EXPECT_FALSE(fs::exists(bib + "/cercle.dxf"));
    EXPECT_EQ(DossierTemporaire::lire(bib + "/rectangles.txt"), "modifié");
}

TEST_F(Demarrage, BibliothequeSansMesDecoupesDonneUnDernierRepertoireALaBibliotheque) {
    // An existing library folder without Mes Decoupes: no samples are written, and
    // DernierRepertoire falls back to the library itself.
    fs::create_directories(Korvane() + "/Bibliotheque");
    ASSERT_EQ(Lancer(), SuiteDemarrage::Continuer);
    EXPECT_FALSE(fs::exists(Korvane() + "/Bibliotheque/cercle.dxf"));
    EXPECT_EQ(LireINI("Fichiers", "DernierRepertoire", ""), Korvane() + "/Bibliotheque/");
}

TEST_F(Demarrage, DossierDuChoixUtilisateur) {
    DossierTemporaire ailleurs;
    struct Cas {
        std::string valeur;  // EmplacementDossierKorvane
        std::string racine;  // "" = the documents folder
        bool message;
    };
    const std::string a = ailleurs.chemin().string();
    // An existing absolute folder is used with or without a trailing slash; a relative path, a
    // drive-letter path and a missing folder each fall back to the documents folder with one
    // message quoting the value.
    for (const Cas& c : {Cas{a + "/", a + "/", false}, Cas{a, a + "/", false}, Cas{"Travail/", "", true},
                         Cas{"D:\\Travail\\", "", true}, Cas{a + "/absent/", "", true}}) {
        // Rewritten on each pass so every case starts from its own user choice.
        home.ecrire("config/UserChoice.ini", "[ChoixUtilisateur]\r\nEmplacementDossierKorvane=" + c.valeur + "\r\n");
        d->boites.clear();
        ASSERT_EQ(Lancer(), SuiteDemarrage::Continuer) << c.valeur;
        const std::string racine = c.racine.empty() ? documents + "/" : c.racine;
        EXPECT_EQ(DossierRacine, racine) << c.valeur;
        EXPECT_TRUE(fs::is_directory(racine + "Korvane/Datas")) << c.valeur;
        ASSERT_EQ(d->boites.size(), c.message ? 1u : 0u) << c.valeur;
        if (c.message) {
            // The message quotes the rejected value exactly as it was written in the file.
            EXPECT_NE(d->boites[0].prompt.find(c.valeur), std::string::npos);
        }
    }
    // Nothing was created under the working folder.
    EXPECT_FALSE(fs::exists("Travail"));
}

TEST_F(Demarrage, LigneTropLonguePourUneIniSansCRLF) {
    // "[Parametres]" is 12 characters, so padding with longueur - 12 spaces makes a first line of
    // exactly longueur characters: 300 gives 288 spaces, 301 gives 289.
    for (int longueur : {300, 301}) {
        // The first line, up to its CR LF.
        EcrireIni("[Parametres]" + std::string(static_cast<std::size_t>(longueur) - 12, ' ') +
                  "\r\nMachineUtilisee=(Defaut)\r\n");
        d->boites.clear();
        const SuiteDemarrage s = Lancer();
        if (longueur == 300) {
            EXPECT_EQ(s, SuiteDemarrage::Continuer);
            // At 300 other boxes may still appear, but none with the INI-problem title.
            for (const auto& b : d->boites) EXPECT_NE(b.titre, "Problème de fichier .ini");
        } else {
            // At 301 the start-up stops with one critical box and before any window call.
            EXPECT_EQ(s, SuiteDemarrage::Terminer);
            ASSERT_EQ(d->boites.size(), 1u);
            EXPECT_EQ(d->boites[0].prompt, Messages[244]);
            EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
            EXPECT_EQ(fenetre.appels.size(), 0u);
        }
        // Cleared so the 301 pass sees only its own window calls.
        fenetre.appels.clear();
    }
}

TEST_F(Demarrage, SectionsSansNomRetireesEtMachinesListees) {
    fs::create_directories(Korvane() + "/Datas");
    // The data file contains unnamed sections; the start-up removes them and appends a [Fichiers]
    // section holding DernierRepertoire at the end.
    fs::copy_file(test::CheminDonneesTest("shell/sections_sans_nom.ini"), Korvane() + "/Datas/Korvane.ini");
    ASSERT_EQ(Lancer(), SuiteDemarrage::Continuer);
    EXPECT_EQ(Ini(),
              "[Parametres]\r\nMachineUtilisee=(Defaut)\r\n[Machine_Test]\r\nCourseX=600\r\n[Fichiers]\r\n"
              "DernierRepertoire=" +
                  Korvane() + "/Bibliotheque/\r\n");
    ASSERT_EQ(NomsMachines.UBound(), 2);
    EXPECT_EQ(NomsMachines[0], "(Defaut)");
    EXPECT_EQ(NomsMachines[1], "RB4X-m1");
    // Index 2 comes from the [Machine_Test] section, named without its Machine_ prefix.
    EXPECT_EQ(NomsMachines[2], "Test");
}

TEST_F(Demarrage, MachineEtReglagesLus) {
    struct Cas {
        std::string parametres;  // lines of [Parametres]
        std::string machine, mode, langue, langueFichier, onglet;
        bool anglais;
    };
    // Blank machine gives the default; surrounding spaces are trimmed; USA is read as English and
    // written back as English; mode and language keys are compared with case for the mode
    // ("expert" gives Normal) but not for the language ("english" gives English); an absent Langue
    // stays absent in the file while memory holds Francais.
    const Cas cas[] = {
        {"MachineUtilisee=  \r\n", "(Defaut)", "Normal", "Francais", "", "", false},
        {"MachineUtilisee= RB4X-m1 \r\nModeNormalExpert=Expert\r\nLangue=USA\r\nOngletActif=KV2D\r\n", "RB4X-m1",
         "Expert", "English", "English", "KV2D", true},
        {"ModeNormalExpert=expert\r\nLangue=Deutsch\r\n", "(Defaut)", "Normal", "Deutsch", "Deutsch", "", false},
        {"Langue=english\r\nModeNormalExpert=\r\n", "(Defaut)", "Normal", "English", "English", "", true},
    };
    for (const Cas& c : cas) {
        EcrireIni("[Parametres]\r\n" + c.parametres);
        fenetre.appels.clear();
        ASSERT_EQ(Lancer(), SuiteDemarrage::Continuer) << c.parametres;
        EXPECT_EQ(MachineCourante.Nom, c.machine) << c.parametres;
        // Whatever the case, the machine name in the file ends up as the name the start-up settled
        // on.
        EXPECT_EQ(LireINI("Parametres", "MachineUtilisee", ""), c.machine == "RB4X-m1" ? "RB4X-m1" : "(Defaut)");
        EXPECT_EQ(ModeNormalExpert, c.mode) << c.parametres;
        EXPECT_EQ(Langue, c.langue) << c.parametres;
        EXPECT_EQ(LireINI("Parametres", "Langue", ""), c.langueFichier) << c.parametres;
        EXPECT_EQ(OngletActif, c.onglet) << c.parametres;
        // The texts call comes first, and in English only for the cases read as English; Deutsch
        // keeps the French texts.
        EXPECT_EQ(fenetre.appels.front(), c.anglais ? "textes en" : "textes fr") << c.parametres;
        EXPECT_EQ(Messages[5], c.anglais ? "Save before quit?" : "Sauvegarder avant de quitter?");
        // Resets the translation so the next case starts from the French messages.
        TraduireMessages({});
    }
    EXPECT_TRUE(d->boites.empty());
}

TEST_F(Demarrage, TableIllisibleRemplaceeParLaTableParDefaut) {
    // A machine section holding only one output key cannot be read as a table.
    EcrireIni("[Parametres]\r\nMachineUtilisee=Cassee\r\n[Machine_Cassee]\r\nSortieDirX1=300\r\n");
    ASSERT_EQ(Lancer(), SuiteDemarrage::Continuer);
    ASSERT_EQ(d->boites.size(), 2u);  // the loading's own message, then ours
    EXPECT_EQ(d->boites[1].prompt, "La machine par défaut va être chargée.");
    EXPECT_EQ(MachineCourante.Nom, "(Defaut)");
    // The fallback is also written back, so the next start loads the default directly.
    EXPECT_EQ(LireINI("Parametres", "MachineUtilisee", ""), "(Defaut)");
    EXPECT_EQ(fenetre.appels.size(), 3u);  // the start-up went on to the chooser
}

TEST_F(Demarrage, VersionDeLaBibliotheque) {
    {
        // With library version 15 the start-up ends at once with a critical box, before any folder
        // is created.
        BoardVersion b(carte.carte, 15);
        EXPECT_EQ(Lancer(), SuiteDemarrage::Terminer);
        ASSERT_EQ(d->boites.size(), 1u);
        EXPECT_EQ(d->boites[0].prompt, MessagesEtTitres[1][5]);
        EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
        EXPECT_FALSE(fs::exists(Korvane()));  // before the folders
    }
    d->boites.clear();
    {
        // With the library-error version and an unplugged board, the start-up goes on after a
        // titled message, creates the INI, and finds no table.
        BoardVersion b(carte.carte, QTR5X_ErreurBibliotheque);
        carte->Debrancher();
        EXPECT_EQ(Lancer(), SuiteDemarrage::Continuer);
        ASSERT_EQ(d->boites.size(), 1u);
        EXPECT_EQ(d->boites[0].prompt, MessagesEtTitres[1][7]);
        EXPECT_EQ(d->boites[0].titre, MessagesEtTitres[2][7]);
        EXPECT_TRUE(fs::exists(Korvane() + "/Datas/Korvane.ini"));
        EXPECT_FALSE(TableTrouveeDansQTR5X);
    }
}

TEST_F(Demarrage, UneEtapeQuiEchoueEstNommeeEtLaSuiteContinue) {
    // A file where the program's folder should be.
    home.ecrire("Documents/Korvane", "");
    ASSERT_EQ(Lancer(), SuiteDemarrage::Continuer);
    ASSERT_GE(d->boites.size(), 1u);
    const std::string& p = d->boites[0].prompt;
    // A failed step's box starts with "Erreur ", names the path it could not make in parentheses,
    // then the step and the window, with an OK-only button and no critical flag.
    EXPECT_EQ(p.rfind("Erreur ", 0), 0u) << p;
    EXPECT_NE(p.find("(" + Korvane() + ")"), std::string::npos) << p;  // the folder it could not make
    EXPECT_NE(p.find(") à la ligne 0, de la procédure VerifierPresenceDossiersBibliothequeEtDataEtCreerSiAbsent de "
                     "Feuille frmSplashScreen\r\nContactez l'auteur du logiciel en lui donnant les informations "
                     "ci-dessus (mail de contact : support@korvane.example.com)."),
              std::string::npos)
        << p;
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly);
    // The INI step fails in its turn, and the chooser still comes.
    EXPECT_NE(d->boites[1].prompt.find("VerifierPresenceINICorrigerSiBesoinEtCreerSiAbsent"), std::string::npos);
    EXPECT_EQ(fenetre.appels.size(), 3u);
    EXPECT_EQ(MachineCourante.Nom, "(Defaut)");
}

TEST_F(Demarrage, UnDossierQuiNePeutEtreFaitEstNomme) {
    // The program's folder is there, but a file stands where its data folder goes.
    fs::create_directories(Korvane() + "/Bibliotheque");
    home.ecrire("Documents/Korvane/Datas", "");
    ASSERT_EQ(Lancer(), SuiteDemarrage::Continuer);
    ASSERT_GE(d->boites.size(), 1u);
    const std::string& p = d->boites[0].prompt;
    // Here the named path is the data folder, not the program folder.
    EXPECT_NE(p.find("(" + Korvane() + "/Datas)"), std::string::npos) << p;
    EXPECT_NE(p.find("VerifierPresenceDossiersBibliothequeEtDataEtCreerSiAbsent"), std::string::npos) << p;
}

TEST_F(Demarrage, TablesEtValeursParDefautDeLaFin) {
    // The comma decimal is accepted: "2,5" reads as 2.5, and the absent Y margin takes its default
    // of 5.
    EcrireIni("[Parametres]\r\nMachineUtilisee=RB4X-m1\r\nMargesInterieuresBlocX=2,5\r\n");
    ASSERT_EQ(Lancer(), SuiteDemarrage::Continuer);
    EXPECT_FLOAT_EQ(MargesInterieuresBlocX, 2.5f);
    EXPECT_FLOAT_EQ(MargesInterieuresBlocY, 5.0f);
    EXPECT_EQ(TableSinOmega[180], 0.0);
    EXPECT_EQ(TableCosAlpha[180], 1.0);
    EXPECT_EQ(ParametresDecoupe4X.EpaisseurLests, 30.0);
    // The cutting offsets come from the loaded machine, so they are compared to its fields rather
    // than to numbers.
    EXPECT_EQ(ParametresDecoupe4X.OffsetBlocX, MachineCourante.MargeOrigineBloc);
    EXPECT_EQ(ParametresDecoupe4X.OffsetBlocZ, MachineCourante.EcartementUtile);
    EXPECT_EQ(ParametresDecoupe4X.TypeAlgorithmeDecalage, 1);
    EXPECT_EQ(ZFaceEmplantureD4X, MachineCourante.EcartementY1Plateau + MachineCourante.EcartementUtile);
    // BlocX is assigned during start-up, so it no longer holds its initial value.
    EXPECT_NE(BlocX, 9999.0f);
}

// Margins no single holds, left in the file by hand or by an earlier
// settings window, are read as the default: they put every point of a 2D
// drawing added to the project at one place.
TEST_F(Demarrage, DesMargesQuUnSimpleNeTientPasSontLesMargesParDefaut) {
    // "1" plus 40 zeros is 1e40 and "35" plus 37 zeros is 3.5e38, both above the largest float,
    // about 3.4e38, so both margins fall back to 5.
    EcrireIni("[Parametres]\r\nMachineUtilisee=RB4X-m1\r\nMargesInterieuresBlocX=1" + std::string(40, '0') +
              "\r\nMargesInterieuresBlocY=35" + std::string(37, '0') + "\r\n");
    ASSERT_EQ(Lancer(), SuiteDemarrage::Continuer);
    EXPECT_FLOAT_EQ(MargesInterieuresBlocX, 5.0f);
    EXPECT_FLOAT_EQ(MargesInterieuresBlocY, 5.0f);
}

TEST_F(Demarrage, SaigneeMaxiArrondieAuPairEtDepassement) {
    // Halves round to the even neighbour (6.5 to 6, 7.5 to 8), a comma decimal is accepted, and
    // text that is not a number gives 0, all without a message box.
    for (const auto& [texte, attendu] : {std::pair{"6.5", 6}, {"7,5", 8}, {"7.6", 8}, {"abc", 0}}) {
        EcrireIni(std::string("[Parametres]\r\nSaigneeMaxiSoft=") + texte + "\r\n");
        ASSERT_EQ(Lancer(), SuiteDemarrage::Continuer);
        EXPECT_EQ(SaigneeMaxiSoft, attendu) << texte;
    }
    EXPECT_TRUE(d->boites.empty());
    // A value beyond 16 bits is a failure of the step, named, and the start-up goes on.
    EcrireIni("[Parametres]\r\nSaigneeMaxiSoft=40000\r\nOngletActif=KV2D\r\n");
    ASSERT_EQ(Lancer(), SuiteDemarrage::Continuer);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_NE(d->boites[0].prompt.find("Erreur 6 ("), std::string::npos);
    EXPECT_NE(d->boites[0].prompt.find("CreationBaseMatiereEtExtractionParametresSoftINI"), std::string::npos);
    EXPECT_EQ(fenetre.appels.back(), "version");
}

}  // namespace
}  // namespace korvane
