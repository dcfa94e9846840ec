/*
 * Tests the project writer. EnregistrerProjet saves the global state to a .kvx file, and
 * TexteProjet turns an InstantaneProjet snapshot into INI-style text with CRLF line ends. Tests
 * either set globals such as OngletActif, SequencesTransf, BlocX and ConceptionCourante, or fill a
 * snapshot directly, then compare the lines produced. In these cases numbers are written with '.'
 * and six decimals whichever separator is set, and the text ends with the three version keys. A
 * failed write returns -101 and leaves any earlier file as it was.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "core/projet.h"
#include "platform/text/texte.h"
#include "geometrie_aides.h"
#include "support/dossier_temporaire.h"

namespace korvane {

using test::DossierTemporaire;
using test::PointXY;

namespace {

std::vector<std::string> lignes(const std::string& texte) { return DecouperLignes(texte); }

class Projet : public ::testing::Test {
protected:
    void TearDown() override {
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatProjet();
        ReinitialiserFenetresConception();
        DefinirSeparateurDecimal(".");
    }
    // A fresh temporary folder for each test; '/' on it yields a file path string.
    DossierTemporaire dossier;
};

}  // namespace

// The triangle on a 600 x 300 block, options of a fresh 2D window, in both locales.
TEST_F(Projet, Exemple2DOctetPourOctet) {
    const std::string attendu =
        "[TypeProjet]\r\nOnglet=KV2D\r\n[Decoupe2D_ParametresSequences]\r\nNombreSequences=1\r\n"
        "[Decoupe2D_Sequence1]\r\nNombrePoints=3\r\n1=10.000000:20.000000:0\r\n2=110.000000:20.000000:0\r\n"
        "3=10.000000:120.000000:16\r\n[Decoupe2D_Bloc]\r\nBlocX=600.000000\r\nBlocY=300.000000\r\n"
        "[Decoupe2D_Decoupe]\r\nTypeEntree=0\r\nTypeSortie=0\r\nVitesseApproche=1\r\nVitesseRetour=1\r\n"
        "[ParametresFichier]\r\nNumeroMajorVersionKRVN=5\r\nNumeroMinorVersionKRVN=6\r\n"
        "NumeroRevisionVersionKRVN=9\r\n";
    OngletActif = "KV2D";
    SequencesTransf.ReDim(1);
    SequencesTransf[1] = test::Sequence({{10, 20}, {110, 20}, {10, 120}});
    // The flag on point 3 is stored as the third field of its line, 16 in the expected text.
    SequencesTransf[1].Points[3].Drapeaux = JonctionSansDecalage;
    NbSequencesTransf = 1;
    BlocX = 600;
    BlocY = 300;
    // The same expected bytes under both separators show that the file format does not follow the
    // user's separator.
    for (const char* sep : {".", ","}) {
        DefinirSeparateurDecimal(sep);
        const std::string fichier = dossier / "triangle.kvx";
        ASSERT_EQ(EnregistrerProjet(fichier), 1);
        EXPECT_EQ(DossierTemporaire::lire(fichier), attendu) << sep;
        // 21 entries, each ending in CRLF; the final line break adds no empty line.
        EXPECT_EQ(lignes(attendu).size(), 21u);
    }
}

TEST_F(Projet, NombresEtPointsDuProjet4Axes) {
    DefinirSeparateurDecimal(",");
    TypeConception4X c;
    c.NomFichierE = "naca 2412.dat";
    c.NombrePointsE = 3;
    c.PointsE.ReDim(3);
    c.PointsE[1] = PointXY(12.5, -3, JonctionSansDecalage);
    // Flags add up, so PointCorde + PointAlignement is written as 34; -0.0000001 is written as
    // 0.000000 with no sign.
    c.PointsE[2] = PointXY(-0.0000001, 1234567.25, PointCorde + PointAlignement);
    // Half a millionth rounds away from zero at six decimals, to 0.000001 and -0.000001.
    c.PointsE[3] = PointXY(0.0000005, -0.0000005);
    c.Ecartement = 600.1f;      // a single: 600.100000, not 600.099976
    c.Bloc.Epaisseur = 40.3f;
    c.Bloc.DistProfilDessousE = -2.5f;
    InstantaneProjet p;
    p.Onglet = "C4X";
    p.Conception = &c;
    p.Omega = 120;
    p.Alpha = 217;
    p.Placement.OffsetBlocX = 600.1;  // a double keeps its exact value

    // In the 4-axis sections each point key starts with a space (' 1=...'), unlike the 2D sequence
    // keys.
    const auto l = lignes(TexteProjet(p));
    const std::vector<std::string> debut = {
        "[TypeProjet]", "Onglet=C4X", "[Conception4axes_Emplanture]", "NomFichier=naca 2412.dat", "NombrePoints=3",
        " 1=12.500000:-3.000000:16", " 2=0.000000:1234567.250000:34", " 3=0.000001:-0.000001:0",
        "[Conception4axes_Saumon]", "NomFichier=", "NombrePoints=0", "[Conception4axes_Position]",
        "Ecartement=600.100000", "[Conception4axes_Bloc]", "Epaisseur=40.300000", "MargeBaE=0.000000",
        "MargeBaS=0.000000", "MargeBfE=0.000000", "MargeBfS=0.000000", "DistProfilDessousE=-2.500000",
        "[Conception4axes_Affichage]", "Omega=120.000000", "Alpha=217.000000", "Commentaire=0", "[Decoupe4axes]"};
    ASSERT_GE(l.size(), debut.size());
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(debut.size())), debut);
    // No option set anywhere: only the cursors and the placement remain.
    const std::vector<std::string> fin = {"CurseurSortieIntermediaire=0", "CurseurSortieIntermediaire2=0",
                                          "EpaisseurLests=0.000000", "OffsetBlocX=600.100000",
                                          "OffsetBlocY=0.000000", "OffsetBlocZ=0.000000", "[ParametresFichier]",
                                          "NumeroMajorVersionKRVN=5", "NumeroMinorVersionKRVN=6",
                                          "NumeroRevisionVersionKRVN=9"};
    // With no button chosen, the cutting section holds only the cursor, ballast and offset lines
    // before the version keys.
    EXPECT_EQ(std::vector<std::string>(l.begin() + static_cast<long>(debut.size()), l.end()), fin);
}

TEST_F(Projet, ApprocheEtRetourSeulementApresLeBouton0) {
    struct Cas {
        int16_t entree, approche, sortie, retour;
        std::vector<std::string> attendu;
    };
    // Approach and return lines appear only when the matching entry or exit value is 0 (first
    // row). A negative value writes no line for its own key, and the return line then goes too
    // (third row).
    const std::vector<Cas> cas = {
        {0, 2, 0, 1, {"TypeEntree=0", "TypeApprocheBF=2", "TypeSortie=0", "TypeRetourBF=1"}},
        {1, 2, 2, 1, {"TypeEntree=1", "TypeSortie=2"}},
        {0, -1, -1, 1, {"TypeEntree=0"}},
    };
    for (const auto& k : cas) {
        InstantaneProjet p;
        p.Onglet = "D4X";
        p.TypeEntree = k.entree;
        p.TypeApprocheBF = k.approche;
        p.TypeSortie = k.sortie;
        p.TypeRetourBF = k.retour;
        std::vector<std::string> vues;
        for (const auto& ligne : lignes(TexteProjet(p))) {
            if (ligne.starts_with("TypeEntree") || ligne.starts_with("TypeApproche") ||
                ligne.starts_with("TypeSortie") || ligne.starts_with("TypeRetour")) {
                vues.push_back(ligne);
            }
        }
        EXPECT_EQ(vues, k.attendu) << k.entree << k.sortie;
    }
}

TEST_F(Projet, OngletInconnuDonneSixLignes) {
    // Tab names are matched with case; any other name writes only the type section and the version
    // section.
    for (const char* onglet : {"", "kv2d", "c4x", "Autre"}) {
        InstantaneProjet p;
        p.Onglet = onglet;
        const auto l = lignes(TexteProjet(p));
        ASSERT_EQ(l.size(), 6u) << onglet;
        EXPECT_EQ(l[1], std::string("Onglet=") + onglet);
        EXPECT_EQ(l[2], "[ParametresFichier]");
    }
}

TEST_F(Projet, ProjetsVides) {
    InstantaneProjet p;
    p.Onglet = "KV2D";
    const auto l = lignes(TexteProjet(p));
    // With no sequence, NombreSequences=0 is followed directly by the block section.
    EXPECT_EQ(l[3], "NombreSequences=0");
    EXPECT_EQ(l[4], "[Decoupe2D_Bloc]");
    // A 2D window with no button set in a group writes no line for it.
    EXPECT_EQ(l[8], "[ParametresFichier]");
}

TEST_F(Projet, CommentaireEncode) {
    // An empty comment is written as 0, and CRLF, LF and CR each become ';'. A ';' already in the
    // text is kept, so on reading it comes back as a line break like the others.
    const std::vector<std::pair<std::string, std::string>> cas = {
        {"", "0"},
        {"Ligne 1\r\nLigne 2", "Ligne 1;Ligne 2"},
        {"Qt\nsaisie\rautre\r\n", "Qt;saisie;autre;"},
        {"a;b", "a;b"},
    };
    for (const auto& [texte, valeur] : cas) EXPECT_EQ(EncoderCommentaire(texte), valeur);
}

// The two tabs write the same design, and the writer reads the windows' controls.
TEST_F(Projet, OngletsC4XEtD4XNeDifferentQueParOnglet) {
    ConceptionCourante.NombrePointsE = ConceptionCourante.NombrePointsS = 1;
    ConceptionCourante.PointsE.ReDim(1);
    ConceptionCourante.PointsS.ReDim(1);
    ConceptionCourante.PointsE[1] = PointXY(1, 2);
    ConceptionCourante.PointsS[1] = PointXY(3, 4);
    // The comment and the exit button are set on the windows rather than in globals, so the
    // expected lines show that the writer reads the controls.
    FenetreCPX().DefinirTexteCommentaire("Une\r\nDeux");
    FenetreD4X().ChoisirBouton(GroupeD4X::optSortieBA, 2);
    std::string textes[2];
    const char* onglets[2] = {"C4X", "D4X"};
    for (int i = 0; i < 2; ++i) {
        OngletActif = onglets[i];
        ASSERT_EQ(EnregistrerProjet(dossier / "p.kvx"), 1);
        textes[i] = DossierTemporaire::lire(dossier / "p.kvx");
    }
    EXPECT_NE(textes[0].find("Commentaire=Une;Deux\r\n"), std::string::npos);
    EXPECT_NE(textes[0].find("SortieIntermediaire=2\r\n"), std::string::npos);
    // Omega and Alpha come from a fresh window's scroll bars, 120 and 217.
    EXPECT_NE(textes[0].find("Omega=120.000000\r\nAlpha=217.000000\r\n"), std::string::npos);
    // Once the tab name is swapped, the two files must match byte for byte.
    textes[0].replace(textes[0].find("Onglet=C4X"), 10, "Onglet=D4X");
    EXPECT_EQ(textes[0], textes[1]);
}

// The rescue save runs on whatever state the program crashed in: a count that
// disagrees with its array writes the points that are there, and never throws.
TEST_F(Projet, ComptesFauxDuneConceptionEnCoursDeModification) {
    OngletActif = "C4X";
    ConceptionCourante.PointsE.ReDim(1);
    ConceptionCourante.PointsE[1] = PointXY(1, 2);
    // A negative count writes zero points. A huge count writes only the one point the array holds.
    for (int32_t n : {-5, 2'000'000'000}) {
        ConceptionCourante.NombrePointsE = n;
        ConceptionCourante.NombrePointsS = n;
        ASSERT_EQ(EnregistrerProjet(dossier / "Rescue_Korvane.kvx"), 1) << n;
        const auto l = lignes(DossierTemporaire::lire(dossier / "Rescue_Korvane.kvx"));
        EXPECT_EQ(l[4], n < 0 ? "NombrePoints=0" : "NombrePoints=1") << n;
        EXPECT_EQ(l[l.size() - 1], "NumeroRevisionVersionKRVN=9");
    }
}

// A save that fails part-way leaves the previous file as it was.
TEST_F(Projet, EchecDEcritureGardeLAncienFichier) {
    OngletActif = "KV2D";
    const std::string fichier = dossier / "projet.kvx";
    ASSERT_EQ(EnregistrerProjet(fichier), 1);
    const std::string ancien = DossierTemporaire::lire(fichier);

    SequencesTransf.ReDim(1);
    // 5000 points make the file far larger than the 4 KB limit set below.
    SequencesTransf[1].NombrePoints = 5000;
    SequencesTransf[1].Points.ReDim(5000);
    NbSequencesTransf = 1;
    rlimit avant{};
    getrlimit(RLIMIT_FSIZE, &avant);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the process by default. Ignoring
    // it turns the oversized write into an ordinary error. Both the limit and the handler are
    // restored before any assertion runs.
    const auto gestionnaire = signal(SIGXFSZ, SIG_IGN);
    rlimit petit = avant;
    petit.rlim_cur = 4096;  // the disk is "full" after 4 KB
    setrlimit(RLIMIT_FSIZE, &petit);
    const int16_t r = EnregistrerProjet(fichier);
    setrlimit(RLIMIT_FSIZE, &avant);
    signal(SIGXFSZ, gestionnaire);

    EXPECT_EQ(r, -101);
    EXPECT_EQ(DossierTemporaire::lire(fichier), ancien);
    int n = 0;
    // Counts the folder's entries: only projet.kvx may remain.
    for (auto& e : std::filesystem::directory_iterator(dossier.chemin())) (void)e, ++n;
    EXPECT_EQ(n, 1);  // no temporary file left behind
    // A missing parent folder fails with the same code.
    EXPECT_EQ(EnregistrerProjet(dossier / "absent/projet.kvx"), -101);
}

}  // namespace korvane
