/*
 * Checks the reading of .cpx design files. These are sectioned text with [Emplanture] and [Saumon]
 * point lists written as index=X:Y:flags, a [Position] spacing and an [Affichage] section of view
 * angles and comment. LireDonneesCPX fills a DonneesCPX and returns false on refused content; its
 * last argument decides whether the display section is read and checked. LireFichierCPX replaces
 * the shared current design, angles and comment and updates the design window, returning 1 or
 * -101, while LireApercuFichierCPX fills only the design it is given.
 */
#include <gtest/gtest.h>

#include "core/fichier_cpx.h"
#include "core/fichier_outils.h"
#include "fichier_anciens_aides.h"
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
    // Points are 1-based. Each root point gets Z +150.25 and each tip point −150.25, half the
    // spacing 300.5, and the third field of a line becomes its flags.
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
    // The comment's lines come back joined by CR LF.
    EXPECT_EQ(d.Commentaire, "A\r\nB\r\nC");
}

TEST(FichierCPX, ApercuNeLitQueLaGeometrie) {
    DossierTemporaire dossier;
    // View angles out of range do not matter to the preview.
    const std::string chemin = dossier.ecrire(
        "a.cpx", "[Emplanture]\r\nNombrePoints=1\r\n1=1:2:0\r\n[Saumon]\r\nNombrePoints=1\r\n1=3:4:0\r\n"
                 "[Affichage]\r\nOmega=99999\r\nCommentaire=x\r\n");
    DonneesCPX d;
    // With false the [Affichage] section is skipped: Omega 99999 goes unchecked and the comment
    // stays empty, while the points are still read.
    ASSERT_TRUE(LireDonneesCPX(chemin, d, false));
    EXPECT_EQ(d.PointsS[1].X, 3);
    EXPECT_EQ(d.Commentaire, "");
    // Read in full, the same file is refused because 99999 is outside the angle range.
    EXPECT_FALSE(LireDonneesCPX(chemin, d, true));
}

TEST(FichierCPX, FichiersRefuses) {
    DossierTemporaire dossier;
    const std::string saumon = "[Saumon]\r\nNombrePoints=1\r\n1=0:0:0\r\n";
    struct Cas { const char* nom; std::string contenu; };
    // Counts must be positive and match the points listed, flags must fit int16_t, the spacing
    // must fit a float, X must fit a double, and angles must lie between 0 and 360.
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
        // The scroll bars run from 0 to 360: the window would refuse these after
        // the design had been replaced.
        {"angle au-dela de 360", "[Emplanture]\r\nNombrePoints=1\r\n1=0:0:0\r\n" + saumon +
                                     "[Affichage]\r\nOmega=361\r\n"},
        {"angle negatif", "[Emplanture]\r\nNombrePoints=1\r\n1=0:0:0\r\n" + saumon +
                              "[Affichage]\r\nAlpha=-1\r\n"},
    };
    for (const auto& c : cas) {
        DonneesCPX d;
        // Preset so that a refused file can be seen to leave the data as it was.
        d.Ecartement = 7;
        EXPECT_FALSE(LireDonneesCPX(dossier.ecrire(std::string(c.nom) + ".cpx", c.contenu), d, true)) << c.nom;
        EXPECT_EQ(d.Ecartement, 7) << c.nom;
    }
    DonneesCPX d;
    // A file that does not exist is refused like a bad one.
    EXPECT_FALSE(LireDonneesCPX(dossier / "absent.cpx", d, true));
}

}  // namespace korvane

namespace korvane {

namespace {

class LectureCPX : public test::LectureFichierConception {
protected:
    // Builds a file of nE root points at X 1 to nE with Y 0, and nS tip points at Y 1, all with
    // flags 0.
    std::string profils(int nE, int nS) {
        std::string t = "[Emplanture]\r\nNombrePoints=" + std::to_string(nE) + "\r\n";
        for (int i = 1; i <= nE; ++i) t += std::to_string(i) + "=" + std::to_string(i) + ":0:0\r\n";
        t += "[Saumon]\r\nNombrePoints=" + std::to_string(nS) + "\r\n";
        for (int i = 1; i <= nS; ++i) t += std::to_string(i) + "=" + std::to_string(i) + ":1:0\r\n";
        return t;
    }
};

}  // namespace

// No design was present, so the block takes its defaults (thickness 40, margins and bottom
// distance 10), and the file's angles and comment reach the shared project state and the window.
TEST_F(LectureCPX, OuvreLaConceptionSansConceptionPresente) {
    ConceptionAvecFichier = true;  // as a project saved before left it
    ASSERT_EQ(LireFichierCPX(CheminDonneesTest("anciens/complet.cpx")), 1);
    const TypeConception4X& c = ConceptionCourante;
    EXPECT_TRUE(ConceptionPresente);
    // No project file: its save asks for a name.
    EXPECT_EQ(c.CheminFichier, "");
    EXPECT_FALSE(ConceptionAvecFichier);
    EXPECT_EQ(c.NomFichierE, "naca2412.dat");
    EXPECT_EQ(c.NombrePointsE, 3);
    EXPECT_EQ(c.NombrePointsS, 2);
    EXPECT_EQ(c.PointsE[3].X, 100.5);
    EXPECT_EQ(c.XmaxE, 100.5f);  // dimensions computed
    EXPECT_EQ(c.Ecartement, 300.5f);
    EXPECT_EQ(c.Bloc.Epaisseur, 40);
    for (float m : {c.Bloc.MargeBaE, c.Bloc.MargeBaS, c.Bloc.MargeBfE, c.Bloc.MargeBfS, c.Bloc.DistProfilDessousE})
        EXPECT_EQ(m, 10);
    EXPECT_EQ(OmegaProjet, 30);
    EXPECT_EQ(fenetre.ValeurBarre(BarreCPX::vscAlpha), 202);
    EXPECT_EQ(CommentaireProjet, "A\r\nB\r\nC");
    EXPECT_EQ(fenetre.TexteCommentaire(), "A\r\nB\r\nC");
    // A non-empty comment turns the comment button light green; an empty one leaves it grey, as
    // the next test checks.
    EXPECT_EQ(fenetre.CouleurVoirCommentaires(), CouleurRGB(192, 255, 192));
    // 3 root and 2 tip points: no wire, surface or breakpoint selection.
    EXPECT_FALSE(fenetre.Actif(ControleCPX::chkFil));
    EXPECT_FALSE(fenetre.Actif(ControleCPX::chkSurface));
    EXPECT_FALSE(fenetre.Actif(ControleCPX::optSelection, 3));
    EXPECT_EQ(fenetre.Valeur(ControleCPX::chkFil), 0);
    EXPECT_EQ(fenetre.Valeur(ControleCPX::chkAfficherProfil, 1), 1);
    EXPECT_TRUE(dialogues->boites.empty());
}

// With a design already present, the block the user set stays as it was, margins included, rather
// than taking the defaults.
TEST_F(LectureCPX, GardeLeBlocEtRemplaceLeCommentaire) {
    ConceptionPresente = true;
    ConceptionCourante.Bloc.Epaisseur = 33;
    ConceptionCourante.Bloc.DistProfilDessousE = 4;
    CommentaireProjet = "ancien";
    fenetre.DefinirTexteCommentaire("ancien");
    ASSERT_EQ(LireFichierCPX(dossier.ecrire("a.cpx", profils(4, 4))), 1);
    EXPECT_EQ(ConceptionCourante.Bloc.Epaisseur, 33);
    EXPECT_EQ(ConceptionCourante.Bloc.DistProfilDessousE, 4);
    EXPECT_EQ(ConceptionCourante.Bloc.MargeBaE, 0);
    // No comment in the file: the previous design's comment does not stay.
    EXPECT_EQ(CommentaireProjet, "");
    EXPECT_EQ(fenetre.TexteCommentaire(), "");
    EXPECT_EQ(fenetre.CouleurVoirCommentaires(), CouleurRGB(224, 224, 224));
    // Four points on each side enable the surface option, checked, and the third selection choice.
    EXPECT_TRUE(fenetre.Actif(ControleCPX::chkSurface));
    EXPECT_EQ(fenetre.Valeur(ControleCPX::chkSurface), 1);
    EXPECT_TRUE(fenetre.Actif(ControleCPX::optSelection, 3));
}

TEST_F(LectureCPX, CommentaireLimiteA256Caracteres) {
    // 150 letters and 100 ";" give 350 characters once decoded.
    const std::string valeur = std::string(150, 'x') + std::string(100, ';');
    ASSERT_EQ(LireFichierCPX(dossier.ecrire("a.cpx", profils(1, 1) + "[Affichage]\r\nCommentaire=" + valeur + "\r\n")), 1);
    // A single warning box comes before the cut.
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt, "Commentaire trop long, il sera limité à 256 caractères.");
    EXPECT_EQ(dialogues->boites[0].titre, "Taiile du commentaire");
    // After the cut, the 150 letters fill positions 0 to 149, so positions 148 to 151 hold two
    // letters and then the CR LF decoded from the first ';'.
    EXPECT_EQ(CommentaireProjet.size(), 256u);
    EXPECT_EQ(CommentaireProjet.substr(148, 4), "xx\r\n");
    EXPECT_EQ(fenetre.TexteCommentaire(), CommentaireProjet);
}

TEST_F(LectureCPX, UnFichierRefuseNeChangeRien) {
    ConceptionPresente = true;
    ConceptionCourante.NombrePointsE = 7;
    OmegaProjet = 11;
    CommentaireProjet = "garde";
    const std::string mauvais = profils(1, 1) + "[Affichage]\r\nOmega=45\r\nAlpha=99999\r\nCommentaire=autre\r\n";
    // Three refusals: a display angle out of range, a file that does not exist, and points at X
    // ±3e38, each within float range on its own.
    for (const std::string& chemin : {dossier.ecrire("a.cpx", mauvais), dossier / "absent.cpx",
                                      dossier.ecrire("b.cpx", "[Emplanture]\r\nNombrePoints=1\r\n1=3e38:0:0\r\n"
                                                              "[Saumon]\r\nNombrePoints=1\r\n1=-3e38:0:0\r\n")}) {
        EXPECT_EQ(LireFichierCPX(chemin), -101) << chemin;
        EXPECT_EQ(ConceptionCourante.NombrePointsE, 7);
        EXPECT_EQ(OmegaProjet, 11);
        EXPECT_EQ(CommentaireProjet, "garde");
        // The window's Omega bar keeps 120 through each refusal, so nothing was pushed to it.
        EXPECT_EQ(fenetre.ValeurBarre(BarreCPX::hscOmega), 120);
    }
}

// The preview fills only the points and dimensions of the given design. Fields the file does not
// carry, such as the root file name, keep their values, and the shared design, comment and
// presence flag stay untouched.
TEST_F(LectureCPX, ApercuNeChangeQueLaConceptionDonnee) {
    TypeConception4X apercu;
    apercu.NomFichierE = "garde";
    ASSERT_EQ(LireApercuFichierCPX(CheminDonneesTest("anciens/complet.cpx"), apercu), 1);
    EXPECT_EQ(apercu.NombrePointsS, 2);
    EXPECT_EQ(apercu.PointsS[2].Z, -150.25);
    EXPECT_EQ(apercu.XminS, -4.25f);
    EXPECT_EQ(apercu.NomFichierE, "garde");
    EXPECT_EQ(apercu.CheminFichier, "");
    EXPECT_FALSE(ConceptionPresente);
    EXPECT_EQ(CommentaireProjet, "");
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 0);

    const TypeConception4X avant = apercu;
    // A refused preview leaves the given design equal to its copy.
    EXPECT_EQ(LireApercuFichierCPX(dossier.ecrire("a.cpx", "[Emplanture]\r\nNombrePoints=0\r\n"), apercu), -101);
    EXPECT_EQ(apercu, avant);
}

}  // namespace korvane
