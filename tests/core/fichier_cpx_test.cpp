#include <gtest/gtest.h>

#include "core/fichier_cpx.h"
#include "core/fichier_outils.h"
#include "support/dossier_temporaire.h"

namespace korvane {

using test::CheminDonneesTest;
using test::DossierTemporaire;

TEST(FichierCPX, DonneesDUnFichierComplet) {
    DonneesCPX d;
    ASSERT_TRUE(LireDonneesCPX(CheminDonneesTest("anciens/complet.cpx"), d, true));
    EXPECT_EQ(d.NomFichierE, "naca2412.dat");
    EXPECT_EQ(d.NomFichierS, "naca0012.dat");
    EXPECT_EQ(d.Ecartement, 300.5f);
    ASSERT_EQ(d.PointsE.Count(), 3);
    ASSERT_EQ(d.PointsS.Count(), 2);
    struct Cas { const TypePoint& p; double x, y, z; int16_t f; };
    for (const auto& c : {Cas{d.PointsE[1], 12.5, -3, 150.25, 16}, Cas{d.PointsE[2], 12, 3, 150.25, 0},
                          Cas{d.PointsE[3], 100.5, 20, 150.25, 32}, Cas{d.PointsS[2], -4.25, 1.5, -150.25, 2}}) {
        EXPECT_EQ(c.p.X, c.x);
        EXPECT_EQ(c.p.Y, c.y);
        EXPECT_EQ(c.p.Z, c.z);
        EXPECT_EQ(c.p.Drapeaux, c.f);
        EXPECT_EQ(c.p.Vitesse, 0);
    }
    // Angles rounded half to even.
    EXPECT_EQ(d.Omega, 30);
    EXPECT_EQ(d.Alpha, 202);
    EXPECT_EQ(d.Commentaire, "A\r\nB\r\nC");
}

TEST(FichierCPX, ApercuNeLitQueLaGeometrie) {
    DossierTemporaire dossier;
    // View angles out of range do not matter to the preview.
    const std::string chemin = dossier.ecrire(
        "a.cpx", "[Emplanture]\r\nNombrePoints=1\r\n1=1:2:0\r\n[Saumon]\r\nNombrePoints=1\r\n1=3:4:0\r\n"
                 "[Affichage]\r\nOmega=99999\r\nCommentaire=x\r\n");
    DonneesCPX d;
    ASSERT_TRUE(LireDonneesCPX(chemin, d, false));
    EXPECT_EQ(d.PointsS[1].X, 3);
    EXPECT_EQ(d.Commentaire, "");
    EXPECT_FALSE(LireDonneesCPX(chemin, d, true));
}

TEST(FichierCPX, FichiersRefuses) {
    DossierTemporaire dossier;
    const std::string saumon = "[Saumon]\r\nNombrePoints=1\r\n1=0:0:0\r\n";
    struct Cas { const char* nom; std::string contenu; };
    const Cas cas[] = {
        {"deux champs", "[Emplanture]\r\nNombrePoints=1\r\n1=1:2\r\n" + saumon},
        {"aucun point", "[Emplanture]\r\nNombrePoints=0\r\n" + saumon},
        {"compte negatif", "[Emplanture]\r\nNombrePoints=-2\r\n" + saumon},
        {"compte demesure", "[Emplanture]\r\nNombrePoints=2000000\r\n1=0:0:0\r\n" + saumon},
        {"point manquant", "[Emplanture]\r\nNombrePoints=2\r\n1=0:0:0\r\n" + saumon},
        {"sans saumon", "[Emplanture]\r\nNombrePoints=1\r\n1=0:0:0\r\n"},
        {"drapeaux trop grands", "[Emplanture]\r\nNombrePoints=1\r\n1=0:0:40000\r\n" + saumon},
        {"ecartement trop grand", "[Emplanture]\r\nNombrePoints=1\r\n1=0:0:0\r\n" + saumon +
                                      "[Position]\r\nEcartement=1e39\r\n"},
        {"X trop grand", "[Emplanture]\r\nNombrePoints=1\r\n1=1e999:0:0\r\n" + saumon},
        {"angle trop grand", "[Emplanture]\r\nNombrePoints=1\r\n1=0:0:0\r\n" + saumon +
                                 "[Affichage]\r\nAlpha=32768\r\n"},
    };
    for (const auto& c : cas) {
        DonneesCPX d;
        d.Ecartement = 7;
        EXPECT_FALSE(LireDonneesCPX(dossier.ecrire(std::string(c.nom) + ".cpx", c.contenu), d, true)) << c.nom;
        EXPECT_EQ(d.Ecartement, 7) << c.nom;
    }
    DonneesCPX d;
    EXPECT_FALSE(LireDonneesCPX(dossier / "absent.cpx", d, true));
}

}  // namespace korvane
