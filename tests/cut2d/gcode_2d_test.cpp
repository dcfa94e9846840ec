// The 2D G-code: the whole file of the example cut, the merging of short
// segments, numbers and comments an interpreter accepts, and the file choice.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../machine/ini_de_test.h"
#include "aides_decoupe.h"
#include "core/chemins.h"
#include "core/nombres.h"
#include "cut2d/gcode_2d.h"
#include "cut2d/trajet_final.h"
#include "messages/adresses.h"
#include "messages/messages.h"
#include "platform/text/texte.h"

namespace korvane {
namespace {

using test::Sequence;
using Lignes = std::vector<std::string>;

TypeMachine MachineGcode() {
    TypeMachine m = test::MachineExemple();
    m.TempoChauffe = 20;
    m.NomAxeGcodeX1 = "X";
    m.NomAxeGcodeY1 = "Y";
    m.NomAxeGcodeX2 = "A";
    m.NomAxeGcodeY2 = "Z";
    return m;
}

DonneesGcode2D Donnees() { return {"Normal", 45.5f, 3, "", 50}; }

// The motion lines of a path (between the header and the four end lines).
Lignes Mouvements(const TypeSequence& t, const TypeMachine& m = MachineGcode(), DonneesGcode2D d = Donnees()) {
    const ResultatGcode2D r = LignesGcode2D(t, m, d);
    EXPECT_FALSE(r.Refuse);
    return Lignes(r.Lignes.begin() + 22, r.Lignes.end() - 4);
}

class Gcode2DTest : public test::IniDeTest {
protected:
    void TearDown() override {
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatDecoupe2D();
        test::IniDeTest::TearDown();
    }
};

// The example cut of the 2D path (the square offset to the left, rapid
// approach and return), from the project to the file, byte for byte.
TEST_F(Gcode2DTest, FichierDuCarreDecale) {
    MachineCourante = MachineGcode();
    SequencesTransf.push_back(Sequence({{40, 30}, {40, 80}, {90, 80}, {90, 30}, {40, 30}}));
    NbSequencesTransf = 1;
    OptionsDecoupe2D o;
    ASSERT_TRUE(PreparerTrajetAssemble2D(o));
    ASSERT_TRUE(CalculerTrajetFinal2D(o));

    d->fichiers = {dossier / "carre.gcode"};
    DonneesGcode2D donnees = Donnees();
    donnees.LargeurTrajet = TrajetAssemble2D.Largeur;
    ASSERT_TRUE(ExporterGcode2D(TrajetFinal2D, MachineCourante, donnees, dossier / ""));

    std::string attendu = test::DossierTemporaire::lire(test::CheminDonneesTest("cut2d/carre_decale.gcode"));
    attendu.replace(attendu.find("{version}"), 9, std::string(VersionProgramme()));
    EXPECT_EQ(test::DossierTemporaire::lire(dossier / "carre.gcode"), attendu);
    ASSERT_EQ(d->boites.size(), 1u);
    EXPECT_EQ(d->boites[0].prompt, Messages[168] + (dossier / "carre.gcode") +
                                       "\r\nDurée de la découpe : 1min 17s\r\nVitesse découpe max : 5.0 mm/s"
                                       "\r\nChauffe : 45.5 %");
}

TEST(LignesGcode2D, FusionDesSegmentsCourtsEtReste) {
    // Three segments of 0.004 s make one line to the third's end; the
    // remainder of the last, too short to reach 0.01 s, still gets its line.
    const TypeSequence t = Sequence({{0, 0}, {0.02, 0}, {0.04, 0}, {0.06, 0}, {10, 0}, {10.02, 0}});
    EXPECT_EQ(Mouvements(t), (Lignes{"G01 X0.0600 Y0.0000 A0.0600 Z0.0000 F4999.999763",
                                     "G01 X10.0000 Y0.0000 A10.0000 Z0.0000 F30.181086",
                                     "G01 X10.0200 Y0.0000 A10.0200 Z0.0000 F14999.999288"}));
    // A rapid first point moves at the rapid speed; the Y counts from the
    // wire's storage below the origin.
    TypeSequence r = Sequence({{0, 0}, {0, 20}, {5, 20}});
    r.Points[1].Rapide = true;
    TypeMachine m = MachineGcode();
    m.DistanceRangementFilSousOrigine = 12.5f;
    EXPECT_EQ(Mouvements(r, m), (Lignes{"G01 X0.0000 Y32.5000 A0.0000 Z32.5000 F60.000000",
                                        "G01 X5.0000 Y32.5000 A5.0000 Z32.5000 F60.000000"}));
    // Expert mode cuts at the speed in use.
    DonneesGcode2D expert = Donnees();
    expert.Mode = "Expert";
    EXPECT_EQ(Mouvements(Sequence({{0, 0}, {3, 0}}), m, expert),
              (Lignes{"G01 X3.0000 Y12.5000 A3.0000 Z12.5000 F60.000000"}));
}

TEST(LignesGcode2D, EnteteEtResumes) {
    struct Cas {
        int ligne;
        std::string attendu;
    } cas[] = {
        {2, "(Fichier Korvane du projet : inexistant, il n'y a pas eu de sauvegarde prealable a l'export du Gcode)"},
        {14, "M3 S455"},
        {16, "G4 P20.0"},
    };
    const ResultatGcode2D r = LignesGcode2D(Sequence({{0, 0}, {10, 0}}), MachineGcode(), Donnees());
    ASSERT_EQ(r.Lignes.size(), 22u + 1 + 4);
    for (const Cas& c : cas) EXPECT_EQ(r.Lignes[c.ligne], c.attendu);
    EXPECT_EQ(Lignes(r.Lignes.end() - 4, r.Lignes.end()),
              (Lignes{"(Arret de la chauffe)", "M5", "(Fin du programme)", "M2"}));

    const struct {
        double secondes;
        const char* texte;
    } durees[] = {{3930, " 1h 5min 30s"}, {59.5, " 1min 0s"}, {58.5, " 58s"}, {86400, " 1j 0h 0min 0s"},
                  {3600.5, " 1h 0min 0s"}};
    for (const auto& d : durees) EXPECT_EQ(TexteDureeGcode2D(d.secondes), d.texte) << d.secondes;
}

// The heat word is the percentage times ten in single precision, so it agrees
// with the "Chauffe : x %" the same file reports (0.45 % reads 0.5 % there).
TEST(LignesGcode2D, ChauffeEnSimplePrecision) {
    const struct {
        float chauffe;
        const char* ligne;
    } cas[] = {{0.45f, "M3 S5"}, {2.05f, "M3 S21"}, {45.5f, "M3 S455"}, {0.f, "M3 S0"}, {100.f, "M3 S1000"}};
    for (const auto& c : cas) {
        DonneesGcode2D d = Donnees();
        d.ChauffeUtilisee = c.chauffe;
        EXPECT_EQ(LignesGcode2D(Sequence({{0, 0}, {10, 0}}), MachineGcode(), d).Lignes[14], c.ligne) << c.chauffe;
    }
}

// What an interpreter reads: numbers with ".", whatever the user's
// separator; comments that end at their own ")" only.
TEST(LignesGcode2D, CeQuUnInterpreteurAccepte) {
    DefinirSeparateurDecimal(",");
    TypeMachine m = MachineGcode();
    m.Nom = "Table (atelier)";
    DonneesGcode2D d = Donnees();
    d.FichierProjet2D = "/projets/aile (copie)\r\nb.kvx";
    d.LargeurTrajet = 12.25f;
    const TypeSequence t = Sequence({{0, 0}, {0, 30}, {10.5, 30}});
    const ResultatGcode2D r = LignesGcode2D(t, m, d);
    DefinirSeparateurDecimal(".");
    EXPECT_EQ(Mouvements(t), Lignes(r.Lignes.begin() + 22, r.Lignes.end() - 4));
    EXPECT_EQ(r.Lignes[16], "G4 P20.0");
    EXPECT_EQ(r.Lignes[2], "(Fichier Korvane du projet : /projets/aile [copie]  b.kvx)");
    EXPECT_EQ(r.Lignes[3], "(Table de découpe : Table [atelier])");
    EXPECT_EQ(r.Lignes[4], "(Corde Cote 1 : 12,3mm)");
    for (const std::string& l : r.Lignes) {
        if (l.empty() || l[0] != '(') {
            EXPECT_EQ(l.find(','), std::string::npos) << l;
            continue;
        }
        EXPECT_EQ(l.find(')'), l.size() - 1) << l;
        EXPECT_EQ(l.find('(', 1), std::string::npos) << l;
    }
    // Every G93 move carries its F.
    for (const std::string& l : Mouvements(t)) EXPECT_NE(l.find(" F"), std::string::npos);
}

// The start is point 1 of the path: at the top of the travel when the origin is there.
TEST(LignesGcode2D, PointDeDepartEnHaut) {
    TypeMachine m = MachineGcode();
    m.OrigineEnHaut = true;
    m.DistanceRangementFilSousOrigine = 10;
    m.NomAxeGcodeX2 = "U";
    m.NomAxeGcodeY2 = "V";
    const ResultatGcode2D r = LignesGcode2D(Sequence({{0, 300}, {0, 40}}), m, Donnees());
    EXPECT_EQ(r.Lignes[21], "(Point de depart: X0.0000 Y310.0000 U0.0000 V310.0000 - Peut se situer sous le niveau "
                            "du plateau si le fil se range dans une saignee)");
}

TEST_F(Gcode2DTest, ChoixDuFichierEtRefus) {
    EcrireINI("Fichiers", "DernierRepertoire", "/avant");
    const TypeSequence t = Sequence({{0, 0}, {10, 0}});
    const auto exporter = [&] { return ExporterGcode2D(t, MachineGcode(), Donnees(), "/bibliotheque"); };

    // Cancelled: nothing written, no message, the folder kept.
    d->fichiers = {""};
    EXPECT_FALSE(exporter());
    EXPECT_EQ(d->demandes.at(0).dossierInitial, "/avant");
    EXPECT_EQ(d->demandes.at(0).titre, Messages[174]);
    // Another extension: message 175.
    d->fichiers = {dossier / "coupe.txt"};
    EXPECT_FALSE(exporter());
    EXPECT_EQ(d->boites.at(0).prompt, Messages[175]);
    EXPECT_EQ(LireINI("Fichiers", "DernierRepertoire", ""), "/avant");
    EXPECT_FALSE(std::filesystem::exists(dossier / "coupe.txt"));

    // A speed under 0.05 mm/s: no file.
    d->fichiers = {dossier / "lent.gcode"};
    TypeMachine lente = MachineGcode();
    lente.VitesseDecoupeParDefaut = 0.04f;
    EXPECT_FALSE(ExporterGcode2D(t, lente, Donnees(), ""));
    EXPECT_EQ(d->boites.back().prompt, "ATTENTION, vitesse < 0.05mm/s, découpe impossible");
    EXPECT_FALSE(std::filesystem::exists(dossier / "lent.gcode"));

    // The extension is compared in lower case.
    d->fichiers = {dossier / "COUPE.GCODE"};
    EXPECT_TRUE(exporter());
    EXPECT_TRUE(std::filesystem::exists(dossier / "COUPE.GCODE"));
    EXPECT_EQ(LireINI("Fichiers", "DernierRepertoire", ""), ExtraireDossier(dossier / "COUPE.GCODE"));

    // A failed save is a failure, not an export; it names the path and the
    // system's reason (a folder gone, a full disk).
    std::filesystem::create_symlink("/dev/full", dossier.chemin() / "plein.gcode");
    for (const auto& [chemin, raison] : {std::pair{dossier / "absent/coupe.gcode", "dossier introuvable"},
                                         std::pair{dossier / "plein.gcode", "disque plein"}}) {
        d->boites.clear();
        d->fichiers = {chemin};
        EXPECT_FALSE(exporter());
        ASSERT_EQ(d->boites.size(), 1u);
        EXPECT_EQ(d->boites[0].prompt,
                  TexteAjoute("fichier_non_enregistre") + "\r\n" + chemin + " (" + raison + ")");
    }
}

}  // namespace
}  // namespace korvane
