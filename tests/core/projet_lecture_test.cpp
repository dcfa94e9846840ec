/*
 * Tests reading projects back. LireProjet4Axes loads a 4-axis file into ConceptionCourante, the
 * project globals and the windows. LireApercuProjet4Axes fills a given design for a preview
 * without touching any of those. LireSequencesDecoupe2D loads the 2D sequences plus a merged copy.
 * Each test writes a file, often by editing projet4X's text, clears the profile cache, then checks
 * the values, the recorded message boxes and the spies' journal. In every damaged case the call
 * returns -101 and leaves state as before; a project of another kind returns 1 and changes
 * nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "core/projet.h"
#include "core/projet_lecture.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "projet_fenetres_espions.h"
#include "geometrie_aides.h"
#include "support/dossier_temporaire.h"

namespace korvane {

using test::CheminDonneesTest;
using test::DossierTemporaire;
using test::PointXY;
using test::FenetresEspionnes;

namespace {

// A small 4-axis project, as text, with lines that a test can replace.
std::string projet4X(const std::string& onglet = "C4X") {
    // The root has points at x 0 and 100, the tip at 10 and 90. An Ecartement of 300 later gives a
    // Z of 150 for root points and -150 for tip points.
    return "[TypeProjet]\r\nOnglet=" + onglet +
           "\r\n[Conception4axes_Emplanture]\r\nNomFichier=e.dat\r\nNombrePoints=2\r\n 1=0.000000:0.000000:0\r\n"
           " 2=100.000000:0.000000:32\r\n[Conception4axes_Saumon]\r\nNomFichier=s.dat\r\nNombrePoints=2\r\n"
           " 1=10.000000:1.000000:0\r\n 2=90.000000:1.000000:32\r\n[Conception4axes_Position]\r\n"
           "Ecartement=300.000000\r\n[Conception4axes_Bloc]\r\nEpaisseur=50.000000\r\nMargeBaE=5.000000\r\n"
           "MargeBaS=6.000000\r\nMargeBfE=7.000000\r\nMargeBfS=8.000000\r\nDistProfilDessousE=9.000000\r\n"
           "[Conception4axes_Affichage]\r\nOmega=100.000000\r\nAlpha=200.000000\r\nCommentaire=0\r\n"
           "[Decoupe4axes]\r\nTypeEntree=0\r\nTypeApprocheBF=1\r\nTypeSortie=0\r\nTypeRetourBF=2\r\n"
           "SortieIntermediaire=0\r\nCurseurSortieIntermediaire=0\r\nCurseurSortieIntermediaire2=0\r\n"
           "TypePositionZ=0\r\nCoteDecalage=1\r\nTypeAlgorithmeDecalage=1\r\nEpaisseurLests=30.000000\r\n"
           "OffsetBlocX=10.000000\r\nOffsetBlocY=0.000000\r\nOffsetBlocZ=0.000000\r\n[ParametresFichier]\r\n"
           "NumeroMajorVersionKRVN=5\r\nNumeroMinorVersionKRVN=6\r\nNumeroRevisionVersionKRVN=9\r\n";
}

// Fails the test when the piece to replace is missing, so an edit that misses cannot leave an
// intact file under test.
std::string remplacer(std::string texte, const std::string& avant, const std::string& apres) {
    const auto p = texte.find(avant);
    EXPECT_NE(p, std::string::npos) << avant;
    if (p != std::string::npos) texte.replace(p, avant.size(), apres);
    return texte;
}

class LectureProjet : public ::testing::Test {
protected:
    // Profile reads are cached. Clearing the cache here, and again before each rewrite of the same
    // file name, makes the reader see the new contents.
    void SetUp() override { OublierProfilsEnCache(); }
    // Only geometry and the separator are reset here; the FenetresEspionnes member resets the
    // windows and project globals in its destructor.
    void TearDown() override {
        ReinitialiserEtatGeometrie();
        DefinirSeparateurDecimal(".");
    }
    std::string ecrire(const std::string& nom, const std::string& texte) { return dossier.ecrire(nom, texte); }
    DossierTemporaire dossier;
    // Installed for each test, so every window call the reader makes lands in f.journal.
    FenetresEspionnes f;
    // Records message boxes instead of showing them.
    DialoguesDeTest d;
};

}  // namespace

// Everything the writer records comes back, and the windows see the calls in order.
TEST_F(LectureProjet, AllerRetourAvecLesFenetres) {
    TypeConception4X& c = ConceptionCourante;
    c.NomFichierE = "emplanture.dat";
    c.NomFichierS = "saumon.dat";
    c.NombrePointsE = c.NombrePointsS = 3;
    c.PointsE.ReDim(3);
    c.PointsS.ReDim(3);
    c.PointsE[1] = PointXY(12.345678, -3, JonctionSansDecalage);
    c.PointsE[2] = PointXY(-250.5, 0.000001, PointArret + PointCorde);
    c.PointsE[3] = PointXY(1234567.25, 7, MarqueNettoyage);
    c.PointsS[1] = PointXY(1, 2);
    c.PointsS[2] = PointXY(3, 4, PointSynchro);
    c.PointsS[3] = PointXY(5, 6);
    c.Ecartement = 600.1f;
    c.Bloc.Epaisseur = 40.3f;
    c.Bloc.MargeBaE = 1.1f;
    c.Bloc.MargeBaS = 2.2f;
    c.Bloc.MargeBfE = 3.3f;
    c.Bloc.MargeBfS = 4.4f;
    c.Bloc.DistProfilDessousE = 5.5f;
    // Omega, Alpha, the comment and the buttons are set on the spies, and the writer reads them
    // from those controls.
    f.cpx.DefinirValeurBarre(BarreCPX::hscOmega, 45);
    f.cpx.DefinirValeurBarre(BarreCPX::vscAlpha, 300);
    f.cpx.DefinirTexteCommentaire("Ligne 1\nLigne 2");
    f.d4x.ChoisirBouton(GroupeD4X::optEntrerBloc, 0);
    f.d4x.ChoisirBouton(GroupeD4X::optBFapproche, 2);
    f.d4x.ChoisirBouton(GroupeD4X::optSortirBloc, 1);
    f.d4x.ChoisirBouton(GroupeD4X::optSortieBA, 2);
    f.d4x.DefinirPositionSortieIntermediaire(1, 2);
    f.d4x.DefinirPositionSortieIntermediaire(2, 3);
    f.d4x.ChoisirBouton(GroupeD4X::optAlignementBlocZ, 3);
    f.d4x.ChoisirBouton(GroupeD4X::optCoteDecalageFilD4X, 2);
    f.d4x.ChoisirBouton(GroupeD4X::optTypeDecalageFilD4X, 1);
    // The journal below shows the first four fields as the ballast thickness and the X, Y and Z
    // offsets.
    ParametresDecoupe4X = {25.5, -12.25, 3, 150.75, 0, 0};
    OngletActif = "D4X";
    const std::string fichier = dossier / "aile.kvx";
    ASSERT_EQ(EnregistrerProjet(fichier), 1);
    // Copies taken before the reset give the values the read results are compared with.
    const TypeConception4X ecrite = c;
    const TypePlacementBlocD4X placement = ParametresDecoupe4X;

    // A fresh work area and a fresh cutting window.
    ReinitialiserEtatGeometrie();
    ReinitialiserEtatProjet();
    f.journal.clear();
    // A new cutting-window spy replaces the one whose buttons were set, so the values read cannot
    // come from the old controls. It writes to the same journal.
    test::FenetreD4XEspion d4x(f.journal);
    InstallerFenetreD4X(&d4x);

    ASSERT_EQ(LireProjet4Axes(fichier), 1);
    EXPECT_TRUE(ConceptionPresente);
    EXPECT_EQ(c.CheminFichier, fichier);
    EXPECT_EQ(c.NomFichierE, "emplanture.dat");
    EXPECT_EQ(c.NomFichierS, "saumon.dat");
    ASSERT_EQ(c.NombrePointsE, 3);
    ASSERT_EQ(c.NombrePointsS, 3);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(c.PointsE[j].X, ecrite.PointsE[j].X);
        EXPECT_EQ(c.PointsE[j].Y, ecrite.PointsE[j].Y);
        EXPECT_EQ(c.PointsE[j].Drapeaux, ecrite.PointsE[j].Drapeaux);
        // Z is half the spacing, positive on the root and negative on the tip: 600.1 / 2 gives
        // 300.05.
        EXPECT_EQ(c.PointsE[j].Z, 300.05f);
        EXPECT_EQ(c.PointsS[j].X, ecrite.PointsS[j].X);
        EXPECT_EQ(c.PointsS[j].Drapeaux, ecrite.PointsS[j].Drapeaux);
        EXPECT_EQ(c.PointsS[j].Z, -300.05f);
    }
    EXPECT_EQ(c.Ecartement, 600.1f);
    EXPECT_EQ(c.XmaxE, 1234567.25f);  // dimensions computed
    EXPECT_EQ(c.Bloc.Epaisseur, 40.3f);
    EXPECT_EQ(c.Bloc.MargeBaE, 1.1f);
    EXPECT_EQ(c.Bloc.MargeBaS, 2.2f);
    EXPECT_EQ(c.Bloc.MargeBfE, 3.3f);
    EXPECT_EQ(c.Bloc.MargeBfS, 4.4f);
    EXPECT_EQ(c.Bloc.DistProfilDessousE, 5.5f);
    EXPECT_EQ(OmegaProjet, 45);
    EXPECT_EQ(AlphaProjet, 300);
    // The ';' written for the LF comes back as CRLF, so a comment typed with LF reads back with
    // CRLF.
    EXPECT_EQ(CommentaireProjet, "Ligne 1\r\nLigne 2");
    EXPECT_EQ(f.cpx.TexteCommentaire(), "Ligne 1\r\nLigne 2");
    // A non-empty comment colours the comments button green; an empty one gives grey, as the
    // comments test checks.
    EXPECT_EQ(f.cpx.CouleurVoirCommentaires(), CouleurRGB(192, 255, 192));
    EXPECT_EQ(ParametresDecoupe4X, placement);
    EXPECT_EQ(NbPointsEDecoupe4X, 3);
    // The cursor positions from the file are applied after DefinirMaxisScrollBarsSortiesBA has
    // reset them, as the journal order shows.
    EXPECT_EQ(d4x.PositionSortieIntermediaire(1), 2);
    EXPECT_EQ(d4x.PositionSortieIntermediaire(2), 3);
    EXPECT_TRUE(d->boites.empty());

    // Expected order: the design window is activated and recomputed, its scroll bars and
    // checkboxes are set, and the comment is filled. Then the design tab is shown and the cutting
    // window's buttons and boxes are filled, each box followed by a KeyUp with 13 as Enter would
    // send. Tab 1 comes last because the file was saved from D4X. The wire and surface checkboxes
    // are enabled here because root and tip have the same count.
    const test::Journal attendu = {
        "Activer",
        "CalculerCoordonneesPerspectiveCPX True",
        "InitialiserScrollbarsSuivantNbPoints",
        "ActualiserAffichageCPX",
        "hscOmega=45",
        "vscAlpha=300",
        "chkFil(0).Enabled=True",
        "chkSurface(0).Enabled=True",
        "chkFil(0).Value=1",
        "chkSurface(0).Value=1",
        "optSelection(3).Enabled=True",
        "chkVoirBlocCPX(0).Value=1",
        "chkAfficherPoints(0).Value=1",
        "chkAfficherProfil(0).Value=1",
        "chkAfficherPoints(1).Value=1",
        "chkAfficherProfil(1).Value=1",
        "ActualiserAffichage",
        "txtCommentaire",
        "chkVoirCommentaires.BackColor",
        "SSTabModeSoft.Tab=0",
        "optEntrerBloc(0)",
        "optBFapproche(2)",
        "optSortirBloc(1)",
        "txtEpaisseurLest=25.500000",
        "txtEpaisseurLest_KeyUp 13",
        "txtPositionBloc(0)=-12.250000",
        "txtPositionBloc_KeyUp 0 13",
        "txtPositionBloc(1)=3.000000",
        "txtPositionBloc_KeyUp 1 13",
        "optAlignementBlocZ(3)",
        "txtPositionBloc(3)=150.750000",
        "txtPositionBloc_KeyUp 3 13",
        "optCoteDecalageFilD4X(2)",
        "optTypeDecalageFilD4X(1)",
        "DefinirMaxisScrollBarsSortiesBA",
        "hscPositionSortieIntermediaire(1)=2",
        "hscPositionSortieIntermediaire(2)=3",
        "optSortieBA(2)",
        "SSTabModeSoft.Tab=1",
    };
    EXPECT_EQ(f.journal, attendu);
}

// A damaged file changes nothing: not the design, not a global, not a window.
TEST_F(LectureProjet, FichierAbimeNeChangeRien) {
    struct Cas {
        std::string avant;
        std::string apres;
    };
    // Each row edits one line of a valid project into something the reader must reject. The rows
    // cover a missing count, point or field; a flag over 16 bits; counts out of range; angles
    // outside the scroll bars; button numbers with no button; and numbers beyond a float or a
    // double.
    const std::vector<Cas> cas = {
        {"NombrePoints=2\r\n 1=0", "Nombre=2\r\n 1=0"},                  // count missing
        {" 2=100.000000:0.000000:32", " 2=100.000000:0.000000"},        // two fields
        {" 2=100.000000:0.000000:32", ""},                              // point missing
        {" 2=100.000000:0.000000:32", " 2=100.000000:0.000000:40000"},  // flag beyond 16 bits
        {"NombrePoints=2\r\n 1=0", "NombrePoints=-1\r\n 1=0"},
        {"NombrePoints=2\r\n 1=0", "NombrePoints=2000000\r\n 1=0"},     // beyond the sane maximum
        {"NombrePoints=2\r\n 1=0", "NombrePoints=1e30\r\n 1=0"},
        {"Omega=100.000000", "Omega=400.000000"},                       // outside the scroll bar
        {"Alpha=200.000000", "Alpha=70000"},
        {"TypeEntree=0", "TypeEntree=3"},                               // no such button
        {"TypePositionZ=0", "TypePositionZ=4"},
        {"TypeAlgorithmeDecalage=1", "TypeAlgorithmeDecalage=2"},
        {"Ecartement=300.000000", "Ecartement=1e300"},
        {"MargeBaE=5.000000", "MargeBaE=99999999999999999999999999999999999999999"},
        {" 2=100.000000:0.000000:32", " 2=1e300:0.000000:32"},          // no dimensions for it
        {"MargeBaE=5.000000", "MargeBaE=" + std::string(400, '9')},     // beyond a double, not 0
    };
    // A marker: if the reader wrote to the design before meeting the error, this value would
    // change.
    ConceptionCourante.NomFichierE = "avant";
    for (const auto& k : cas) {
        const std::string fichier = ecrire("abime.kvx", remplacer(projet4X(), k.avant, k.apres));
        OublierProfilsEnCache();
        std::string erreur;
        EXPECT_EQ(LireProjet4Axes(fichier, &erreur), -101) << k.apres;
        EXPECT_FALSE(erreur.empty());
        EXPECT_EQ(ConceptionCourante.NomFichierE, "avant");
        EXPECT_FALSE(ConceptionPresente);
        // OmegaProjet still holds the 0 it had before the read, so no global was assigned.
        EXPECT_EQ(OmegaProjet, 0);
        EXPECT_TRUE(f.journal.empty()) << k.apres;
    }
}

TEST_F(LectureProjet, Pas4AxesNeChangeRien) {
    // A 2D project, a file without [TypeProjet] and a tab name in the wrong case all count as not
    // 4-axis: each returns 1 and loads nothing.
    for (const std::string& texte : {std::string("[TypeProjet]\r\nOnglet=KV2D\r\n"), std::string("[X]\r\nY=1\r\n"),
                                    remplacer(projet4X(), "Onglet=C4X", "Onglet=c4x")}) {
        const std::string fichier = ecrire("autre.kvx", texte);
        OublierProfilsEnCache();
        EXPECT_EQ(LireProjet4Axes(fichier), 1);
        EXPECT_FALSE(ConceptionPresente);
        EXPECT_TRUE(f.journal.empty());
    }
}

// A file that cannot be opened is a failed reading with its reason, never
// "not a 4-axis project, nothing to do".
TEST_F(LectureProjet, FichierQuiNeSOuvrePasEstUneErreur) {
    // A folder named like a project, so that opening it fails for a different reason than a
    // missing file.
    std::filesystem::create_directories(dossier / "dossier.kvx");
    const struct {
        std::string chemin, raison;
    } cas[] = {
        {dossier / "absent.kvx", "fichier introuvable"},
        {dossier / "dossier.kvx", "c'est un dossier"},
        {dossier / "absent/aile.kvx", "fichier introuvable"},
    };
    for (const auto& k : cas) {
        std::string erreur;
        bool lu = true;
        // The third output says whether a 4-axis project was loaded; it is set to false on an
        // error too.
        EXPECT_EQ(LireProjet4Axes(k.chemin, &erreur, &lu), -101) << k.chemin;
        EXPECT_EQ(erreur, k.raison);
        EXPECT_FALSE(lu);
        EXPECT_FALSE(ConceptionPresente);
        EXPECT_TRUE(f.journal.empty());
    }
    // A 4-axis project read says so; another project reads as nothing, and says so too.
    bool lu = false;
    EXPECT_EQ(LireProjet4Axes(ecrire("aile.kvx", projet4X()), nullptr, &lu), 1);
    EXPECT_TRUE(lu);
    EXPECT_EQ(LireProjet4Axes(ecrire("deux.kvx", "[TypeProjet]\r\nOnglet=KV2D\r\n"), nullptr, &lu), 1);
    EXPECT_FALSE(lu);
}

// A rescue project saved with no design loaded opens again: empty sides are sides.
TEST_F(LectureProjet, ProfilsVidesAcceptes) {
    OngletActif = "C4X";
    const std::string fichier = dossier / "Rescue_Korvane.kvx";
    // With no design loaded, the writer saves two empty sides. The reader must accept counts of 0
    // and still mark a design present.
    ASSERT_EQ(EnregistrerProjet(fichier), 1);
    ASSERT_EQ(LireProjet4Axes(fichier), 1);
    EXPECT_TRUE(ConceptionPresente);
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 0);
    EXPECT_EQ(ConceptionCourante.NombrePointsS, 0);
}

TEST_F(LectureProjet, ClesPointsEtNombres) {
    // Spaces around a key are optional, a fourth field is ignored, and a number is read up to its
    // first invalid character. So '1e2x' gives 100 and '-.5abc' gives -0.5.
    std::string texte = remplacer(projet4X(), " 1=0.000000:0.000000:0", "1=12.5:-3:16:9");  // no blank, 4th field
    texte = remplacer(texte, " 2=100.000000:0.000000:32", "   2 = 1e2x:-.5abc:16.5");
    // The tip gets three points while the root keeps two, so the counts differ.
    texte = remplacer(texte, "NombrePoints=2\r\n 1=10", "NombrePoints=3\r\n 1=10");
    texte = remplacer(texte, " 2=90.000000:1.000000:32", " 2=1:1:0\r\n 3=2:2:2.5");
    // Block fields go through the tolerant reading, so a space-grouped value with ',' reads as
    // 1234.5.
    texte = remplacer(texte, "MargeBaE=5.000000", "MargeBaE=1 234,5");  // tolerant reading
    const std::string fichier = ecrire("projet.KVX", texte);  // the extension's case does not count
    ASSERT_EQ(LireProjet4Axes(fichier), 1);
    const TypeConception4X& c = ConceptionCourante;
    EXPECT_EQ(c.PointsE[1].X, 12.5);
    EXPECT_EQ(c.PointsE[1].Y, -3);
    EXPECT_EQ(c.PointsE[1].Drapeaux, 16);
    EXPECT_EQ(c.PointsE[2].X, 100);
    EXPECT_EQ(c.PointsE[2].Y, -0.5);
    EXPECT_EQ(c.PointsE[2].Drapeaux, 16);  // 16.5 rounds to the even 16
    EXPECT_EQ(c.PointsS[3].Drapeaux, 2);   // 2.5 rounds to 2
    // With Ecartement 300, points get a Z of 150 on the root and -150 on the tip.
    EXPECT_EQ(c.PointsE[1].Z, 150);
    EXPECT_EQ(c.PointsS[3].Z, -150);
    EXPECT_EQ(c.Bloc.MargeBaE, 1234.5f);
    EXPECT_EQ(c.Bloc.Epaisseur, 50);
    // Root and tip of different counts: wire and surface displays and breakpoints disabled.
    EXPECT_FALSE(f.cpx.Actif(ControleCPX::chkFil));
    EXPECT_FALSE(f.cpx.Actif(ControleCPX::chkSurface));
    EXPECT_FALSE(f.cpx.Actif(ControleCPX::optSelection, 3));
    EXPECT_EQ(f.cpx.Valeur(ControleCPX::chkFil), 0);
}

TEST_F(LectureProjet, BlocFixeHorsExtensionKvx) {
    // Under another extension the block fields are not taken from the file: fixed values of 40 and
    // 10 appear instead of 50, 5, 8 and 9.
    const std::string fichier = ecrire("projet.bak", projet4X());
    ASSERT_EQ(LireProjet4Axes(fichier), 1);
    const TypeBloc4X& b = ConceptionCourante.Bloc;
    EXPECT_EQ(b.Epaisseur, 40);
    EXPECT_EQ(b.MargeBaE, 10);
    EXPECT_EQ(b.MargeBfS, 10);
    EXPECT_EQ(b.DistProfilDessousE, 10);
}

TEST_F(LectureProjet, Commentaires) {
    struct Cas {
        std::string valeur, attendu;
        bool message;
    };
    const std::string long300(300, 'x');  // longer than an INI read returns
    // 254 characters, 264 once decoded, 256 = 244 + 6 line breaks once cut.
    const std::string dixPointsVirgules = std::string(244, 'a') + std::string(10, ';');
    std::string dixCoupe(244, 'a');
    for (int i = 0; i < 6; ++i) dixCoupe += "\r\n";
    // Rows: '0' or nothing gives an empty comment, and ';' decodes to CRLF. Text longer than 256
    // characters after decoding is cut to 256 and brings one warning box.
    const std::vector<Cas> cas = {
        {"0", "", false},
        {"", "", false},
        {"Une;Deux", "Une\r\nDeux", false},
        {"Fin;", "Fin\r\n", false},
        {long300, std::string(256, 'x'), true},
        {dixPointsVirgules, dixCoupe, true},
    };
    for (const auto& k : cas) {
        // The box list is cleared on each row, since the recorder lives for the whole test.
        d->Effacer();
        const std::string fichier =
            ecrire("c.kvx", remplacer(projet4X(), "Commentaire=0", "Commentaire=" + k.valeur));
        OublierProfilsEnCache();
        ASSERT_EQ(LireProjet4Axes(fichier), 1);
        const std::string& attendu = k.attendu;
        EXPECT_EQ(CommentaireProjet, attendu) << k.valeur.size();
        EXPECT_EQ(f.cpx.TexteCommentaire(), attendu);
        EXPECT_EQ(f.cpx.CouleurVoirCommentaires(),
                  attendu.empty() ? CouleurRGB(224, 224, 224) : CouleurRGB(192, 255, 192));
        // A warning box appears only for the rows whose comment was cut.
        ASSERT_EQ(d->boites.size(), k.message ? 1u : 0u);
        if (k.message) {
            EXPECT_EQ(d->boites[0].prompt, "Commentaire trop long, il sera limité à 256 caractères.");
            EXPECT_EQ(d->boites[0].titre, "Taille du commentaire");
            EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbExclamation);
        }
    }
}

TEST_F(LectureProjet, PlacementZAncienneVersion) {
    // The stored old-version file has TypePositionZ=3. Each pass rewrites it to a value from 0 to
    // 3, and only 3 brings the warning and a Z offset from the file.
    for (int z = 0; z <= 3; ++z) {
        d->Effacer();
        f.journal.clear();
        const std::string fichier =
            ecrire("ancien.kvx", remplacer(DossierTemporaire::lire(CheminDonneesTest("projet/ancien.kvx")),
                                           "TypePositionZ=3", "TypePositionZ=" + std::to_string(z)));
        OublierProfilsEnCache();
        ASSERT_EQ(LireProjet4Axes(fichier), 1);
        if (z < 3) {
            EXPECT_TRUE(d->boites.empty());
            continue;
        }
        ASSERT_EQ(d->boites.size(), 1u);
        EXPECT_EQ(d->boites[0].titre, "Ancienne version de fichier");
        EXPECT_TRUE(d->boites[0].prompt.starts_with("Attention, ce fichier provient d'une ancienne version"));
        EXPECT_NE(d->boites[0].prompt.find("en Z.\r\nUne fois"), std::string::npos);
        // The Z box gets the text 42.5, and the offset is stored through the spy's KeyUp. That
        // only works because alignment button 3 was chosen before the box was filled.
        EXPECT_EQ(f.d4x.TextePositionBloc(3), "42.5");
        EXPECT_EQ(ParametresDecoupe4X.OffsetBlocZ, 42.5);
        // A missing TypeEntree selects button 0 and reads the approach; missing
        // placement keys leave the boxes empty.
        EXPECT_EQ(f.d4x.BoutonChoisi(GroupeD4X::optEntrerBloc), 0);
        EXPECT_EQ(f.d4x.BoutonChoisi(GroupeD4X::optBFapproche), 2);
        EXPECT_EQ(f.d4x.TexteEpaisseurLest(), "");
    }
}

TEST_F(LectureProjet, CurseursHorsLimitesIgnores) {
    // Turns on the intermediate exit and sets the second cursor to 3, above the maximum of 2 that
    // this two-point root gives.
    std::string texte = remplacer(projet4X(), "SortieIntermediaire=0", "SortieIntermediaire=1");
    texte = remplacer(texte, "CurseurSortieIntermediaire=0", "CurseurSortieIntermediaire=0");
    texte = remplacer(texte, "CurseurSortieIntermediaire2=0", "CurseurSortieIntermediaire2=3");  // max is 2
    ASSERT_EQ(LireProjet4Axes(ecrire("c.kvx", texte)), 1);
    EXPECT_EQ(f.d4x.PositionSortieIntermediaire(1), 1);  // as DefinirMaxisScrollBarsSortiesBA left them
    EXPECT_EQ(f.d4x.PositionSortieIntermediaire(2), 2);
    // The exit button is still chosen even though both cursor values were refused.
    EXPECT_EQ(f.d4x.BoutonChoisi(GroupeD4X::optSortieBA), 1);
    EXPECT_EQ(f.conteneur.OngletAffiche(), 0);  // saved from the design tab
}

// --- previews ---------------------------------------------------------------

TEST_F(LectureProjet, ApercuProjet4Axes) {
    // A local design, not ConceptionCourante: the preview fills only the design it is given.
    TypeConception4X c;
    c.CheminFichier = "du lecteur";
    c.NomFichierE = "garde";
    const std::string texte = remplacer(projet4X(), "Ecartement=300.000000", "Ecartement=200");
    ASSERT_EQ(LireApercuProjet4Axes(ecrire("apercu.txt", texte), c), 1);  // block read whatever the extension
    // The preview does not read the path or the file names: NomFichierE keeps its value and
    // NomFichierS stays empty.
    EXPECT_EQ(c.CheminFichier, "du lecteur");
    EXPECT_EQ(c.NomFichierE, "garde");
    EXPECT_EQ(c.NomFichierS, "");
    EXPECT_EQ(c.NombrePointsE, 2);
    EXPECT_EQ(c.PointsE[2].X, 100);
    EXPECT_EQ(c.PointsE[2].Drapeaux, 32);
    // Ecartement=200 reads without decimals and gives a Z of 100 and -100.
    EXPECT_EQ(c.PointsE[1].Z, 100);
    EXPECT_EQ(c.PointsS[1].Z, -100);
    EXPECT_EQ(c.Bloc.Epaisseur, 50);
    EXPECT_EQ(c.Bloc.DistProfilDessousE, 9);
    EXPECT_TRUE(f.journal.empty());
    EXPECT_FALSE(ConceptionPresente);

    const TypeConception4X avant = c;
    const std::string abime = remplacer(projet4X(), " 2=90.000000:1.000000:32", " 2=90.000000");
    EXPECT_EQ(LireApercuProjet4Axes(ecrire("abime.kvx", abime), c), -101);
    // A failed preview leaves the given design equal to what it was before.
    EXPECT_EQ(c, avant);
    EXPECT_EQ(LireApercuProjet4Axes(dossier / "absent.kvx", c), -101);
}

TEST_F(LectureProjet, Sequences2D) {
    Tableau<TypeSequence, 1> s;
    ASSERT_EQ(LireSequencesDecoupe2D(s, CheminDonneesTest("projet/deux_sequences.kvx")), 1);
    // Two sequences from the file, plus the merged copy at index 3.
    ASSERT_EQ(s.UBound(), 3);
    EXPECT_EQ(s[1].NombrePoints, 4);
    EXPECT_EQ(s[2].NombrePoints, 3);
    ASSERT_EQ(s[3].NombrePoints, 7);
    EXPECT_EQ(s[2].Points[3].X, 12.5);
    EXPECT_EQ(s[2].Points[3].Y, 7.25);
    EXPECT_EQ(s[2].Points[3].Drapeaux, 0);
    EXPECT_EQ(s[1].Xmax, 60);
    // The merged copy: the 4 points of the first, then the 3 of the second,
    // moved 1.1 x its width (100) to the right.
    EXPECT_EQ(s[3].Points[1].X, 110);
    EXPECT_EQ(s[3].Points[5].X, s[2].Points[1].X + 110);
    EXPECT_EQ(s[3].Points[7].Y, 7.25);
    EXPECT_EQ(s[3].Xmin, 110);
    EXPECT_EQ(s[3].Xmax, 210);
    EXPECT_EQ(s[3].Largeur, 100);

    // Coordinates keep the 64-bit value read, in the merged copy too.
    const std::string deux = DossierTemporaire::lire(CheminDonneesTest("projet/deux_sequences.kvx"));
    ASSERT_EQ(LireSequencesDecoupe2D(s, ecrire("doubles.kvx", remplacer(deux, "1=0.000000:0.000000:0", "1=1.1:2.2:0"))),
              1);
    EXPECT_EQ(s[1].Points[1].X, 1.1);
    EXPECT_EQ(s[1].Points[1].Y, 2.2);
    EXPECT_EQ(s[3].Points[1].Y, 2.2);
    // The expected value is grouped as (100 + 1.1) + 100 x 0.1 so that the double comparison is
    // exact; another grouping can differ in the last bit.
    EXPECT_EQ(s[3].Points[1].X, (100 + 1.1) + 100 * 0.1);
}

TEST_F(LectureProjet, Sequences2DVidesEtAbimees) {
    Tableau<TypeSequence, 1> s;
    // An empty 2D project (as the writer saves it) reads as an empty merged copy.
    ASSERT_EQ(LireSequencesDecoupe2D(s, ecrire("vide.kvx", "[Decoupe2D_ParametresSequences]\r\nNombreSequences=0\r\n")),
              1);
    // Even with no sequence the array gets one entry, the empty merged copy.
    ASSERT_EQ(s.UBound(), 1);
    EXPECT_EQ(s[1].NombrePoints, 0);

    const std::string deux = DossierTemporaire::lire(CheminDonneesTest("projet/deux_sequences.kvx"));
    // Each edit must fail the whole read. The edits give a missing or wrong sequence count, a
    // point with one field, a point count above the points present, and coordinates beyond a float
    // or a double.
    const std::vector<std::pair<std::string, std::string>> abimes = {
        {"NombreSequences=2", "NombreSequences="},
        {"NombreSequences=2", "NombreSequences=3"},
        {"NombreSequences=2", "NombreSequences=-2"},
        {"NombreSequences=2", "NombreSequences=5000000"},
        {"3=12.5:7.25:16", "3=12.5"},
        {"NombrePoints=3", "NombrePoints=4"},
        // A box is made of 32-bit floats: a coordinate beyond them has no box,
        // and one beyond a double does not read as 0.
        {"3=12.5:7.25:16", "3=" + std::string(40, '9') + ":7.25"},
        {"3=12.5:7.25:16", "3=12.5:-" + std::string(400, '9')},
        {"NombreSequences=2", "NombreSequences=" + std::string(400, '9')},
    };
    for (const auto& [avant, apres] : abimes) {
        s.ReDim(1);
        // The marker 99 shows that a failed read leaves the array as it was.
        s[1].NombrePoints = 99;
        OublierProfilsEnCache();
        EXPECT_EQ(LireSequencesDecoupe2D(s, ecrire("abime.kvx", remplacer(deux, avant, apres))), -101) << apres;
        EXPECT_EQ(s[1].NombrePoints, 99);
    }
    // A sequence without points is kept as an empty sequence.
    OublierProfilsEnCache();
    ASSERT_EQ(LireSequencesDecoupe2D(s, ecrire("z.kvx", remplacer(deux, "NombrePoints=3", "NombrePoints=0"))), 1);
    EXPECT_EQ(s[2].NombrePoints, 0);
    // The merged copy then holds only the first sequence's 4 points.
    EXPECT_EQ(s[3].NombrePoints, 4);
}

}  // namespace korvane
