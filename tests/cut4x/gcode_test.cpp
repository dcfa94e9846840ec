// The 4-axis cut written as G-code: the motion lines, the header, a whole
// file with a breakpoint against its golden copy, and what stops the export.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "chemin_machine_d4x.h"
#include "core/gestion_ini.h"
#include "cut4x/gcode_d4x.h"
#include "cut4x/preparation_d4x.h"
#include "messages/adresses.h"
#include "platform/ini/profil.h"
#include "platform/text/texte.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

using test::DefinirCheminMachine;
using test::DossierTemporaire;

struct GcodeD4X : test::PreparationD4X {
    GcodeD4X() {
        CheminINI = dossier / "Korvane.ini";
        OublierProfilsEnCache();
    }
    ~GcodeD4X() override {
        CheminINI.clear();
        OublierProfilsEnCache();
    }
    // The file written, as UTF-8 lines.
    std::vector<std::string> Lire(const std::string& chemin) {
        std::string texte;
        EXPECT_TRUE(LireFichierTexte1252(chemin, texte));
        return DecouperLignes(texte);
    }
    DossierTemporaire dossier;
};

// Runs of segments become one line at 60 / time; the parking distance raises
// every Y; coordinates keep "." and a sign.
TEST_F(GcodeD4X, LignesDeMouvement) {
    DefinirSeparateurDecimal(",");
    MachineCourante.NomAxeGcodeX2 = "U";
    MachineCourante.NomAxeGcodeY2 = "V";
    MachineCourante.DistanceRangementFilSousOrigine = 2;
    DefinirCheminMachine({{0, 0, 0, 0}, {10.5, 3, 12.25, 4.5}, {1, 1, 1, 1}, {2, 2, 2, 2}, {-3.25, 0, 3, 3},
                          {4, 4, 4, 4}, {5, 5, 5, 5}});
    std::vector<std::string> lignes;
    EcrivainGcodeD4X g(lignes, TrajetMachineD4X, MachineCourante);
    g.Segment(1, 0.5f);
    for (int p = 2; p <= 4; ++p) g.Segment(p, 0.004f);
    g.Segment(5, 0.5f);
    g.Segment(6, 0.003f);  // never passes 0.01 s: written at the end all the same
    g.Terminer(7);
    EXPECT_EQ(lignes, (std::vector<std::string>{
                          "G01 X10.5000 Y5.0000 U12.2500 V6.5000 F120.000000",
                          "G01 X-3.2500 Y2.0000 U3.0000 V5.0000 F5000.000000",
                          "G01 X4.0000 Y6.0000 U4.0000 V6.0000 F120.000000",
                          "G01 X5.0000 Y7.0000 U5.0000 V7.0000 F20000.000000",
                      }));
}

TEST_F(GcodeD4X, Entete) {
    DefinirSeparateurDecimal(",");
    ChauffeUtilisee = 42.5f;
    MachineCourante.TempoChauffe = 5;
    // The messages were filled with the start-up machine's letters; the export
    // takes the current machine's.
    MachineCourante.NomAxeGcodeX2 = "U";
    MachineCourante.NomAxeGcodeY2 = "V";
    MachineCourante.Nom = "Atelier (bas)";
    ConceptionCourante.CordeE = 150.5f;
    std::vector<std::string> l;
    EcrireEnteteGcodeD4X(l);
    ASSERT_EQ(l.size(), 22u);
    EXPECT_EQ(l[1], "(Fichier genere par Korvane v" + std::string(VersionProgramme()) + " : www.korvane.example.com)");
    EXPECT_EQ(l[2], "(" + Titres[177] + ")");  // never saved
    EXPECT_EQ(l[3], "(Table de découpe : Atelier [bas])");
    EXPECT_EQ(l[4], "(Corde Cote 1 : 150,5mm)");
    EXPECT_EQ(l[7], "");
    EXPECT_EQ(l[14], "M3 S425");
    EXPECT_EQ(l[16], "G4 P5.0");
    EXPECT_EQ(l[21], "(Point de depart: X0 Y0 U0 V0 - Peut se situer sous le niveau du plateau si le fil se range "
                     "dans une saignee)");

    ConceptionCourante.CheminFichier = "/home/u/ailes (v2)\r\nfin.kvx";
    EcrireEnteteGcodeD4X(l);
    EXPECT_EQ(l[2], "(Fichier Korvane du projet : /home/u/ailes [v2] fin.kvx)");
}

// Six points, a breakpoint on point 3 in the middle of two short segments.
void CheminAvecPointDArret() {
    MachineCourante.Nom = "Table d'essai (2)";
    MachineCourante.TempoChauffe = 5;
    MachineCourante.DistanceRangementFilSousOrigine = 2;
    ChauffeUtilisee = 42.5f;
    ConceptionCourante.CheminFichier = "/home/u/Mes (ailes)/aile.kvx";
    ConceptionCourante.CordeE = 150.5f;
    ConceptionCourante.CordeS = 100.25f;
    ConceptionCourante.Ecartement = 600;
    DefinirCheminMachine({{0, 5, 0, 5, 2},
                          {10, 5, 12, 5, 0.004f},
                          {10.02, 5, 12.02, 5, 0.004f, PointArret},
                          {10.04, 5, 12.04, 5, 8},
                          {20, 35, 24, 45, 0.003f},
                          {20.01, 35, 24.01, 45}});
}

// The whole file, byte for byte: the moves up to the breakpoint reach it,
// the stop follows, the move that leaves it counts its time once, the last
// short segment is written; motion lines keep "." under ",".
TEST_F(GcodeD4X, FichierDeReference) {
    DefinirSeparateurDecimal(",");
    CheminAvecPointDArret();
    const std::string chemin = dossier / "aile.gcode";
    d->fichiers = {chemin};
    EXPECT_EQ(PreparerDecoupeD4X(options, true), PreparationGcode);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[168] + chemin +
                                       "\r\nDurée de la découpe :20s\r\nVitesse découpe max : 5,0 mm/s\r\n" +
                                       "Chauffe : 42,5 %");
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbInformation);

    std::string attendu = test::DossierTemporaire::lire(test::CheminDonneesTest("cut4x/decoupe_point_arret.gcode"));
    attendu = std::regex_replace(attendu, std::regex("\\{version\\}"), std::string(VersionProgramme()));
    EXPECT_EQ(test::DossierTemporaire::lire(chemin), attendu);

    // Every line is a comment or one of the few words a standard interpreter
    // takes; under inverse time every G01 carries its feed.
    const std::regex mot(R"(\([^()]*\)|G21|G93|G90|M3 S\d+|G4 P\d+\.\d|M0|M5|M2|)"
                         R"(G01 X-?\d+\.\d{4} Y-?\d+\.\d{4} A-?\d+\.\d{4} Z-?\d+\.\d{4} F\d+\.\d{6})");
    for (const std::string& l : Lire(chemin)) EXPECT_TRUE(std::regex_match(l, mot)) << l;

    // Under "." only the comments change.
    DefinirSeparateurDecimal(".");
    d->fichiers = {dossier / "aile2.gcode"};
    EXPECT_EQ(PreparerDecoupeD4X(options, true), PreparationGcode);
    const auto virgule = Lire(chemin), point = Lire(dossier / "aile2.gcode");
    ASSERT_EQ(point.size(), virgule.size());
    for (std::size_t i = 0; i < point.size(); ++i) {
        if (virgule[i].rfind("G01", 0) == 0) {
            EXPECT_EQ(point[i], virgule[i]);
        }
    }
    EXPECT_EQ(point[4], "(Corde Cote 1 : 150.5mm)");
}

TEST_F(GcodeD4X, ExportAbandonneOuRefuse) {
    CheminAvecPointDArret();
    const std::string chemin = dossier / "aile.gcode";

    // Cancelled: nothing said, nothing written.
    d->fichiers = {""};
    EXPECT_EQ(PreparerDecoupeD4X(options, true), PreparationGcode);
    EXPECT_TRUE(d->boites.empty());
    ASSERT_EQ(d->demandes.size(), 1u);
    EXPECT_EQ(d->demandes[0].titre, Messages[174]);
    EXPECT_EQ(d->demandes[0].filtre, "Fichier Gcode(*.gcode)|*.gcode|Tous les fichiers (*.*)|*.*");

    // Another extension is refused.
    d->fichiers = {dossier / "aile.GCODE.txt"};
    EXPECT_EQ(PreparerDecoupeD4X(options, true), PreparationGcode);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[175]);
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);

    // A machine table whose records fail: the record's box, no file.
    MachineCourante.PenteAcceleration = 16;
    d->boites.clear();
    d->fichiers = {chemin};
    EXPECT_EQ(PreparerDecoupeD4X(options, true), PreparationAnnulee);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt.rfind("Erreur101 de calcul de la salve1", 0), 0u);
    MachineCourante.PenteAcceleration = 3;

    // The file could not be written: said so with the path and the system's
    // reason, no success box.
    std::filesystem::create_symlink("/dev/full", dossier.chemin() / "plein.gcode");
    d->boites.clear();
    d->fichiers = {dossier / "plein.gcode"};
    EXPECT_EQ(PreparerDecoupeD4X(options, true), PreparationGcode);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt,
              TexteAjoute("fichier_non_enregistre") + "\r\n" + dossier / "plein.gcode" + " (disque plein)");
    d->boites.clear();
    d->fichiers = {dossier / "absent/aile.gcode"};
    EXPECT_EQ(PreparerDecoupeD4X(options, true), PreparationGcode);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].titre, TitreAjoute("fichier_non_enregistre"));
    EXPECT_EQ(d->boites[0].boutons, vbOKOnly + vbCritical);
    EXPECT_FALSE(std::filesystem::exists(chemin));

    // Written: the next choice starts in its folder. A failed rewrite keeps it.
    d->fichiers = {chemin};
    EXPECT_EQ(PreparerDecoupeD4X(options, true), PreparationGcode);
    const std::string ecrit = DossierTemporaire::lire(chemin);
    EXPECT_FALSE(ecrit.empty());
    d->fichiers = {""};
    PreparerDecoupeD4X(options, true);
    EXPECT_EQ(d->demandes.back().dossierInitial, dossier.chemin().string() + "/");
    if (geteuid() != 0) {
        std::filesystem::permissions(dossier.chemin(), std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
        d->fichiers = {chemin};
        ChauffeUtilisee = 50;
        EXPECT_EQ(PreparerDecoupeD4X(options, true), PreparationGcode);
        std::filesystem::permissions(dossier.chemin(), std::filesystem::perms::owner_all);
        EXPECT_EQ(DossierTemporaire::lire(chemin), ecrit);
    }
}

}  // namespace
}  // namespace korvane
