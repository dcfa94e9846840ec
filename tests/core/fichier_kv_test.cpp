/*
 * Checks the .kv design-file reader. A .kv file is a run of key=value items split by commas or
 * line breaks and closed by a Fin= item. E and S prefixes address the root and the tip: E1, S1 and
 * so on are points written X;Y, and other keys carry file names, mirrors, height factors, twist,
 * sweep, offsets, margins, thickness and comment lines. AnalyserTexteKV parses text into
 * DonneesKV; on refusal it returns false with a message naming the line and item, leaving the data
 * as it was. LireApercuFichierKV applies the transformations to a given design, and LireFichierKV
 * also replaces the shared current design, comment and window state.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/fichier_kv.h"
#include "core/nombres.h"
#include "fichier_anciens_aides.h"

using korvane::test::CheminDonneesTest;

namespace korvane {

namespace {

// Parses text that must be accepted, printing the parser's message if it is not.
DonneesKV analyser(const std::string& texte) {
    DonneesKV d;
    std::string erreur;
    EXPECT_TRUE(AnalyserTexteKV(texte, d, erreur)) << erreur;
    return d;
}

// Reduces points to X,Y pairs so that whole lists compare in one expectation.
std::vector<std::pair<double, double>> xy(const Tableau<TypePoint, 1>& points) {
    std::vector<std::pair<double, double>> v;
    for (const auto& p : points) v.emplace_back(p.X, p.Y);
    return v;
}

using Points = std::vector<std::pair<double, double>>;

// Runs a test under each decimal separator, restoring the dot afterwards.
class KVSousSeparateur : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { DefinirSeparateurDecimal(GetParam()); }
    void TearDown() override { DefinirSeparateurDecimal("."); }
};

}  // namespace

TEST_P(KVSousSeparateur, PointsEtNombresQuelQueSoitLeSeparateur) {
    // Numbers in the file keep a dot under both separators, since a comma already splits items.
    // Each side with one point still comes back with a second, zero point.
    const DonneesKV d = analyser(
        "EFichier=naca.dat,E1=12.5;3\r\nS1=10;2\r\nCommentaire=v1.2\r\nEEnvergure=600.5\r\nFin=\r\n");
    EXPECT_EQ(xy(d.E.Points), (Points{{12.5, 3}, {0, 0}}));
    EXPECT_EQ(xy(d.S.Points), (Points{{10, 2}, {0, 0}}));
    EXPECT_EQ(d.Envergure, 600.5f);
    // Only numbers take the user's separator: names and comments keep their dots.
    EXPECT_EQ(d.E.Fichier, "naca.dat");
    EXPECT_EQ(d.Commentaire, "v1.2");
}
INSTANTIATE_TEST_SUITE_P(Separateurs, KVSousSeparateur, ::testing::Values(".", ","));

// The digits after E or S are not used as an index: E3 in the second case lands in slot 2.
TEST(FichierKV, UnSeulCompteurPourLesDeuxCotes) {
    struct Cas { const char* texte; Points racine; Points saumon; };
    const Cas cas[] = {
        {"E1=1;1\r\nE2=2;2\r\nE3=3;3\r\nS1=4;4\r\nS2=5;5\r\nFin=\r\n", {{1, 1}, {2, 2}, {3, 3}}, {{4, 4}, {5, 5}}},
        // S1 restarts the counter: E3 replaces E2.
        {"E1=1;1\r\nE2=2;2\r\nS1=4;4\r\nE3=3;3\r\nFin=\r\n", {{1, 1}, {3, 3}}, {{4, 4}, {0, 0}}},
        // Restarted, a longer run is cut to the counter.
        {"E1=1;1,E2=2;2,E3=3;3,S1=4;4,E4=5;5,Fin=\r\n", {{1, 1}, {5, 5}}, {{4, 4}, {0, 0}}},
        {"EEpaisseur=5\r\nFin=\r\n", {{0, 0}}, {{0, 0}}},
    };
    // The last case has no points, yet each side still holds one zero point.
    for (const auto& c : cas) {
        const DonneesKV d = analyser(c.texte);
        EXPECT_EQ(xy(d.E.Points), c.racine) << c.texte;
        EXPECT_EQ(xy(d.S.Points), c.saumon) << c.texte;
    }
}

TEST(FichierKV, ArticlesEtParametres) {
    // Items are trimmed of blanks and empty ones between commas are skipped. Only lowercase true
    // sets a mirror, and EFlecheBA and the unknown item are ignored. The thickness key is read
    // whatever its first letter, here X, and a bare line feed also ends a line.
    const DonneesKV d = analyser(
        "  EMiroirVertical=true  ,SMiroirVertical=True,EMiroirHorizontal=true\r\n"
        ",,\r\n"
        "ExHauteur=2,EVrillage=-3.5,EFlecheBA=9,SFlecheBA=20,EMDessous=5,SMDessous=8\r\n"
        "EMargeBA=11,SMargeBF=12,XEpaisseur=45,EDecalage=abc,EInconnu=?\n"
        "Fin=\r\n");
    EXPECT_TRUE(d.E.MiroirVertical);
    EXPECT_FALSE(d.S.MiroirVertical);
    EXPECT_TRUE(d.E.MiroirHorizontal);
    EXPECT_EQ(d.E.xHauteur, 2);
    EXPECT_EQ(d.S.xHauteur, 1);  // no item: heights kept
    EXPECT_EQ(d.E.Vrillage, -3.5f);
    EXPECT_EQ(d.E.FlecheBA, 0);  // root item ignored
    EXPECT_EQ(d.S.FlecheBA, 20);
    EXPECT_EQ(d.E.MDessous, 5);
    EXPECT_EQ(d.S.MDessous, 8);
    EXPECT_EQ(d.E.MargeBA, 11);
    // Margins are optional: only the tip's back margin was given.
    EXPECT_EQ(d.E.MargeBF, std::nullopt);
    EXPECT_EQ(d.S.MargeBF, 12);
    EXPECT_EQ(d.Epaisseur, 45);
    // A root Decalage marks the offset as given without a value of its own.
    EXPECT_TRUE(d.DecalageDonne);
    EXPECT_EQ(d.Decalage, 0);
}

TEST(FichierKV, FinDeLecture) {
    struct Cas { const char* texte; const char* commentaire; float epaisseur; };
    const Cas cas[] = {
        // Fin= is the last item: never interpreted, the reading runs to the end
        // of the file and the comment loses its final line break.
        {"Commentaire=A\r\nCommentaire=B\r\nFin=\r\n", "A\r\nB", 0},
        {"Commentaire=A\r\nCommentaire=B\r\nFin=", "A\r\nB", 0},
        // One more item: the reading stops at Fin= and keeps the line break.
        {"Commentaire=A\r\nFin=\r\nEEpaisseur=3\r\nX=\r\n", "A\r\n", 0},
        // Blank lines before Fin= are skipped.
        {"EEpaisseur=3\r\n\r\nFin=\r\n", "", 3},
        {"Commentaire=\r\nFin=\r\n", "\r\n", 0},
    };
    for (const auto& c : cas) {
        const DonneesKV d = analyser(c.texte);
        EXPECT_EQ(d.Commentaire, c.commentaire) << c.texte;
        // Most cases have no thickness item, so an absent one is compared as 0.
        EXPECT_EQ(d.Epaisseur.value_or(0), c.epaisseur) << c.texte;
    }
}

// The file carries no counts: a file without its closing Fin= line was cut
// short (a copy or a disk that stopped midway) and is refused, wherever the
// cut fell; the whole file, with or without its last line break, reads.
TEST(FichierKV, UnFichierSansSaLigneFinEstRefuse) {
    const std::string complet =
        "Commentaire=NACA 2412\r\nEEpaisseur=30\r\nE1=100;0\r\nE2=50.25;6.5\r\nE3=0;0\r\n"
        "S1=80;0\r\nS2=0;0\r\nFin=\r\n";
    // Any prefix that holds the four characters of the end item is the whole file, with or without
    // its closing CR LF.
    const std::size_t fin = complet.find("Fin=");
    // Tries every cut length short of the full file, which is read at the end.
    for (std::size_t n = 1; n < complet.size(); ++n) {
        const std::string texte = complet.substr(0, n);
        DonneesKV d;
        d.Epaisseur = 99;
        std::string erreur;
        const bool lu = AnalyserTexteKV(texte, d, erreur);
        if (n >= fin + 4) {
            EXPECT_TRUE(lu) << n << ": " << erreur;
            EXPECT_EQ(d.E.Points.Count(), 3);
            EXPECT_EQ(d.S.Points.Count(), 2);
        } else {
            EXPECT_FALSE(lu) << "cut after " << n << " bytes";
            EXPECT_NE(erreur.find("Fin="), std::string::npos) << n << ": " << erreur;
            // A refused text leaves the thickness preset to 99.
            EXPECT_EQ(d.Epaisseur, 99);
        }
    }
    // Items that are not the end: a comment about it, a key that only starts so.
    for (const char* texte : {"E1=1;2\r\nCommentaire=Fin=\r\n", "E1=1;2\r\nSFinale=1\r\n", "E1=1;2\r\nFin\r\n",
                              "E1=1;2\r\n\r\n\r\n"}) {
        DonneesKV d;
        std::string erreur;
        EXPECT_FALSE(AnalyserTexteKV(texte, d, erreur)) << texte;
    }
    // The whole file reads, and its comment keeps no line break because Fin= is the last item.
    EXPECT_EQ(analyser(complet).Commentaire, "NACA 2412");
}

TEST(FichierKV, ArticlesIllisibles) {
    struct Cas { const char* texte; const char* erreur; };
    // Each message names the line and the item between « ». A comma inside a comment splits it,
    // leaving the item Beta with no =, and 1,5 leaves the item 5.
    const Cas cas[] = {
        {"Commentaire=Alpha, Beta\r\nFin=\r\n", "ligne 1, article « Beta »"},
        {"\r\nE1=1;2\r\nFin=\r\n", "ligne 1, article «  »"},
        {"E1=1;2\r\nE2=3\r\nFin=\r\n", "ligne 2, article « E2=3 » : le point n'a pas de séparateur"},
        {"E1=1;x\r\nFin=\r\n", "article « E1=1;x »"},
        {"E1=1;2;3\r\nFin=\r\n", "article « E1=1;2;3 »"},
        {"ExHauteur=\r\nFin=\r\n", "ExHauteur="},
        {"SDecalage=1,5\r\nFin=\r\n", "article « 5 »"},
        {"SEpaisseur=1e39\r\nFin=\r\n", "SEpaisseur=1e39"},
    };
    for (const auto& c : cas) {
        DonneesKV d;
        d.Epaisseur = 99;
        std::string erreur;
        EXPECT_FALSE(AnalyserTexteKV(c.texte, d, erreur)) << c.texte;
        EXPECT_NE(erreur.find(c.erreur), std::string::npos) << erreur;
        EXPECT_EQ(d.Epaisseur, 99);
    }
    DonneesKV d;
    std::string erreur;
    // An empty text is refused too.
    EXPECT_FALSE(AnalyserTexteKV("", d, erreur));
}

}  // namespace korvane

namespace korvane {

namespace {

// Gives .kv reading the design-file fixture's window, scripted dialogs and folder.
class LectureKV : public test::LectureFichierConception {
protected:
    // The preview of a file made of these items.
    TypeConception4X apercu(const std::string& articles) {
        TypeConception4X c;
        std::string erreur;
        // Appends the end item so that each test lists only what it changes.
        EXPECT_EQ(LireApercuFichierKV(dossier.ecrire("a.kv", articles + "Fin=\r\n"), c, &erreur), 1) << erreur;
        return c;
    }
};

// Root box (0, 0)-(100, 10), tip box (0, 0)-(50, 4).
const std::string kProfils = "E1=0;0\r\nE2=100;10\r\nE3=100;5\r\nS1=0;0\r\nS2=50;4\r\n";

}  // namespace

TEST_F(LectureKV, Transformations) {
    struct Cas { const char* nom; std::string articles; Points racine; Points saumon; };
    // Worked with the root box Y 0 to 10 and the tip box X 0 to 50. Height 2 doubles Y, so
    // (100,10) becomes (100,20). A vertical mirror maps Y to 10 − Y, leaving (100,5) in place, and
    // a horizontal one maps X to 50 − X. A capitalised True does nothing. A sweep of 20 moves the
    // tip by 20 in X. Bottoms of 5 and 8 raise the tip by their difference, 3, and a tip offset of
    // −2 moves it down by 2 instead.
    const Cas cas[] = {
        // Without height factors the heights stay (a missing factor counts as 1).
        {"aucune", kProfils, {{0, 0}, {100, 10}, {100, 5}}, {{0, 0}, {50, 4}}},
        {"hauteur 1", kProfils + "ExHauteur=1,SxHauteur=1\r\n", {{0, 0}, {100, 10}, {100, 5}}, {{0, 0}, {50, 4}}},
        {"hauteur 2", kProfils + "ExHauteur=2\r\n", {{0, 0}, {100, 20}, {100, 10}}, {{0, 0}, {50, 4}}},
        {"miroir", kProfils + "EMiroirVertical=true,SMiroirHorizontal=true\r\n",
         {{0, 10}, {100, 0}, {100, 5}}, {{50, 0}, {0, 4}}},
        {"miroir True", kProfils + "EMiroirVertical=True\r\n", {{0, 0}, {100, 10}, {100, 5}}, {{0, 0}, {50, 4}}},
        {"fleche", kProfils + "SFlecheBA=20\r\n", {{0, 0}, {100, 10}, {100, 5}}, {{20, 0}, {70, 4}}},
        {"dessous", kProfils + "EMDessous=5\r\nSMDessous=8\r\n", {{0, 0}, {100, 10}, {100, 5}}, {{0, 3}, {50, 7}}},
        {"decalage", kProfils + "EMDessous=5\r\nSMDessous=8\r\nSDecalage=-2\r\n",
         {{0, 0}, {100, 10}, {100, 5}}, {{0, -2}, {50, 2}}},
    };
    for (const auto& c : cas) {
        const TypeConception4X r = apercu(c.articles);
        EXPECT_EQ(xy(r.PointsE), c.racine) << c.nom;
        EXPECT_EQ(xy(r.PointsS), c.saumon) << c.nom;
    }
}

TEST_F(LectureKV, VrillageAutourDuCentreDeLaBoite) {
    // A twist of 90 turns the root clockwise about its box centre (50, 5). The point (100, 5) goes
    // to (50, −45), and (0, 0), at offset (−50, −5), goes to offset (−5, 50).
    const TypeConception4X r = apercu(kProfils + "EVrillage=90\r\n");
    EXPECT_NEAR(r.PointsE[3].X, 50, 1e-9);
    EXPECT_NEAR(r.PointsE[3].Y, -45, 1e-9);
    EXPECT_NEAR(r.PointsE[1].X, 45, 1e-9);  // (0, 0) turns to (45, 55)
    EXPECT_NEAR(r.PointsE[1].Y, 55, 1e-9);
    EXPECT_EQ(r.YminE, static_cast<float>(r.PointsE[3].Y));  // dimensions follow
}

TEST_F(LectureKV, OuvreLaConception) {
    // The comma separator stays set during the read, showing that the file's dotted numbers are
    // unaffected.
    DefinirSeparateurDecimal(",");
    CommentaireProjet = "ancien";
    TypeConception4X c;
    c.CheminFichier = "/p/avant.kvx";
    c.Bloc.MargeBfE = 99;  // no such item: the caller's value stays
    c.Bloc.DistProfilDessousE = 1;
    ConceptionAvecFichier = true;  // as a project saved before left it
    // The caller's design is filled and becomes the current design, as the next check shows.
    ASSERT_EQ(LireFichierKV(CheminDonneesTest("anciens/aile.kv"), c), 1);
    DefinirSeparateurDecimal(".");
    EXPECT_EQ(ConceptionCourante, c);
    EXPECT_TRUE(ConceptionPresente);
    // No project file: its save asks for a name.
    EXPECT_EQ(c.CheminFichier, "");
    EXPECT_FALSE(ConceptionAvecFichier);
    EXPECT_EQ(c.NomFichierE, "naca.dat");
    EXPECT_EQ(c.NomFichierS, "clark-y.dat");
    EXPECT_EQ(c.Ecartement, 600);
    // Root and tip sit at Z ±300, half the spacing 600.
    EXPECT_EQ(c.PointsE[1].Z, 300);
    EXPECT_EQ(c.PointsS[1].Z, -300);
    EXPECT_EQ(c.Bloc.Epaisseur, 50);
    EXPECT_EQ(c.Bloc.MargeBaE, 5);
    EXPECT_EQ(c.Bloc.MargeBaS, 6);
    EXPECT_EQ(c.Bloc.MargeBfE, 99);
    EXPECT_EQ(c.Bloc.MargeBfS, 8);
    EXPECT_EQ(c.Bloc.DistProfilDessousE, 12);
    EXPECT_EQ(xy(c.PointsE), (Points{{100, 5}, {50, 10}, {0, 0}, {50, -2}, {100, 5}}));
    // Sweep 20 beyond the root's smallest X; tip bottom 12 below the root's.
    EXPECT_EQ(xy(c.PointsS), (Points{{100, -9}, {60, -5}, {20, -13}, {60, -14}, {100, -9}}));
    EXPECT_EQ(CommentaireProjet, "Aile d'essai v1.2\r\nprofils naca.dat");
    EXPECT_EQ(fenetre.TexteCommentaire(), CommentaireProjet);
    // The read presses the side-view reset once.
    EXPECT_EQ(fenetre.remisesVueCote, 1);
    EXPECT_TRUE(fenetre.Actif(ControleCPX::chkFil));
    // With five points on each side, the wire option is enabled and checked.
    EXPECT_EQ(fenetre.Valeur(ControleCPX::chkFil), 1);
    EXPECT_EQ(fenetre.Valeur(ControleCPX::chkVoirBlocCPX), 1);
    EXPECT_TRUE(dialogues->boites.empty());
}

TEST_F(LectureKV, CommentaireVideEtCommentaireTropLong) {
    TypeConception4X c;
    CommentaireProjet = "ancien";
    fenetre.DefinirTexteCommentaire("ancien");
    ASSERT_EQ(LireFichierKV(dossier.ecrire("a.kv", kProfils + "Fin=\r\n"), c), 1);
    // A file without comment items clears the previous comment in both the shared state and the
    // window.
    EXPECT_EQ(CommentaireProjet, "");
    EXPECT_EQ(fenetre.TexteCommentaire(), "");
    // 2 and 3 points: no wire or surface.
    EXPECT_FALSE(fenetre.Actif(ControleCPX::chkSurface));
    EXPECT_FALSE(fenetre.Actif(ControleCPX::optSelection, 3));

    std::string longs;
    for (int i = 0; i < 3; ++i) longs += "Commentaire=" + std::string(100, 'a' + i) + "\r\n";
    // Three comment lines of 100 letters with two CR LF make 304 characters. Cut to 256, positions
    // 200 to 204 hold the last two b, the CR LF and the first c.
    ASSERT_EQ(LireFichierKV(dossier.ecrire("b.kv", longs + "Fin=\r\n"), c), 1);
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].titre, "Taiile du commentaire");
    EXPECT_EQ(CommentaireProjet.size(), 256u);
    EXPECT_EQ(CommentaireProjet.substr(200, 5), "bb\r\nc");
}

TEST_F(LectureKV, UnFichierRefuseNeChangeRien) {
    ConceptionCourante.NombrePointsE = 7;
    CommentaireProjet = "garde";
    TypeConception4X c;
    c.NomFichierE = "garde";
    const TypeConception4X avant = c;
    struct Cas { std::string chemin; const char* raison; };
    // Refusals: a comma splitting a comment, a point without ;, an empty file, a file cut before
    // Fin=, a file that does not exist, and a height factor of 3e38 that lifts Y 10 to 3e39, past
    // float range.
    const Cas cas[] = {
        {dossier.ecrire("virgule.kv", "Commentaire=Alpha, Beta\r\nFin=\r\n"), "article « Beta »"},
        {dossier.ecrire("point.kv", "E1=1\r\nFin=\r\n"), "séparateur « ; »"},
        {dossier.ecrire("vide.kv", ""), "vide"},
        {dossier.ecrire("coupe.kv", "E1=0;0\r\nE2=100;10\r\nE3=100;5\r\nS1=0;0\r\nS2=50"), "Fin="},
        {dossier / "absent.kv", "absent.kv"},
        {dossier.ecrire("immense.kv", kProfils + "ExHauteur=3e38\r\nFin=\r\n"), "limites"},
    };
    for (const auto& k : cas) {
        std::string erreur;
        EXPECT_EQ(LireFichierKV(k.chemin, c, &erreur), -101) << k.chemin;
        // The message names both the path and the reason.
        EXPECT_NE(erreur.find(k.chemin), std::string::npos) << erreur;
        EXPECT_NE(erreur.find(k.raison), std::string::npos) << erreur;
        // The preview refuses the same files.
        EXPECT_EQ(LireApercuFichierKV(k.chemin, c), -101) << k.chemin;
        // The caller's design, the shared design and comment, the presence flag and the side-view
        // reset all stay as before.
        EXPECT_EQ(c, avant);
        EXPECT_EQ(ConceptionCourante.NombrePointsE, 7);
        EXPECT_EQ(CommentaireProjet, "garde");
        EXPECT_FALSE(ConceptionPresente);
        EXPECT_EQ(fenetre.remisesVueCote, 0);
    }
}

}  // namespace korvane
