#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/fichier_kv.h"
#include "core/nombres.h"

namespace korvane {

namespace {

DonneesKV analyser(const std::string& texte) {
    DonneesKV d;
    std::string erreur;
    EXPECT_TRUE(AnalyserTexteKV(texte, d, erreur)) << erreur;
    return d;
}

std::vector<std::pair<double, double>> xy(const Tableau<TypePoint, 1>& points) {
    std::vector<std::pair<double, double>> v;
    for (const auto& p : points) v.emplace_back(p.X, p.Y);
    return v;
}

using Points = std::vector<std::pair<double, double>>;

class KVSousSeparateur : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { DefinirSeparateurDecimal(GetParam()); }
    void TearDown() override { DefinirSeparateurDecimal("."); }
};

}  // namespace

TEST_P(KVSousSeparateur, PointsEtNombresQuelQueSoitLeSeparateur) {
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
    for (const auto& c : cas) {
        const DonneesKV d = analyser(c.texte);
        EXPECT_EQ(xy(d.E.Points), c.racine) << c.texte;
        EXPECT_EQ(xy(d.S.Points), c.saumon) << c.texte;
    }
}

TEST(FichierKV, ArticlesEtParametres) {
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
        // The last item is never interpreted, whatever it is.
        {"Commentaire=A\r\nEEpaisseur=3\r\n", "A", 0},
        {"Commentaire=A\r\nEEpaisseur=3\r\n\r\n\r\n", "A", 3},
        {"EEpaisseur=3\r\n\r\nFin=\r\n", "", 3},
        {"Commentaire=\r\nFin=\r\n", "\r\n", 0},
    };
    for (const auto& c : cas) {
        const DonneesKV d = analyser(c.texte);
        EXPECT_EQ(d.Commentaire, c.commentaire) << c.texte;
        EXPECT_EQ(d.Epaisseur.value_or(0), c.epaisseur) << c.texte;
    }
}

TEST(FichierKV, ArticlesIllisibles) {
    struct Cas { const char* texte; const char* erreur; };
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
    EXPECT_FALSE(AnalyserTexteKV("", d, erreur));
}

}  // namespace korvane
