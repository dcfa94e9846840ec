#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/apercu.h"
#include "core/conception4x.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/import_profil.h"
#include "core/projet.h"
#include "platform/toolslib/toolslib.h"
#include "platform/ui/dialogues.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

using test::CheminDonneesTest;
using test::DossierTemporaire;
using Points = std::vector<std::pair<double, double>>;

// The sequence window: records what it was handed, then validates with the
// given profile, or closes without validating when there is none.
class FenetreSequencesEspion : public InterfaceFenetreSequencesCPX {
public:
    int ouvertures = 0;
    std::vector<TypePointImport> recus;
    std::string cote, extension;
    Points profil;  // empty: closed without validating

    void MontrerModal() override {
        ++ouvertures;
        recus = PointsBruts.donnees();
        cote = CoteImport;
        extension = ExtensionFichierImporte;
        if (profil.empty()) return;
        PointsBruts.ReDim(static_cast<int>(profil.size()) - 1);
        float xmax = 0, ymax = 0;
        for (std::size_t i = 0; i < profil.size(); ++i) {
            PointsBruts[static_cast<int>(i)].X = static_cast<float>(profil[i].first);
            PointsBruts[static_cast<int>(i)].Y = static_cast<float>(profil[i].second);
            xmax = std::max(xmax, PointsBruts[static_cast<int>(i)].X);
            ymax = std::max(ymax, PointsBruts[static_cast<int>(i)].Y);
        }
        XMinPointsBruts = YMinPointsBruts = 0;
        XMaxPointsBruts = xmax;
        YMaxPointsBruts = ymax;
        SequencesCPXValidees = true;
    }
};

class ImportProfil : public ::testing::Test {
protected:
    void SetUp() override {
        Reinitialiser();
        InstallerFenetreSequencesCPX(&fenetre);
    }
    void TearDown() override { Reinitialiser(); }
    static void Reinitialiser() {
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatProjet();
        ReinitialiserFenetresConception();
        ReinitialiserImportProfil();
        TypeProjetApercu.clear();
    }

    static Points XY(const Tableau<TypePoint, 1>& p) {
        Points r;
        for (const TypePoint& q : p) r.emplace_back(q.X, q.Y);
        return r;
    }
    // A text contour file: contours separated by a name line.
    std::string Texte(const std::vector<Points>& contours, const std::string& nom = "contours.txt") {
        std::string t;
        int k = 0;
        for (const Points& c : contours) {
            t += "Contour" + std::to_string(++k) + "\r\n";
            for (const auto& [x, y] : c) t += FormatPoint(x) + ":" + FormatPoint(y) + "\r\n";
        }
        return dossier.ecrire(nom, t);
    }
    static std::string FormatPoint(double v) {
        std::string s = std::to_string(v);
        return s;
    }
    // A design in the work area whose root chord is 250.
    static void ConceptionExistante() {
        TypeConception4X& c = ConceptionCourante;
        c.NombrePointsE = 2;
        c.PointsE.ReDim(2);
        c.PointsE[2].X = 250;
        c.NombrePointsS = 2;
        c.PointsS.ReDim(2);
        c.PointsS[2].X = 120;
        c.Ecartement = 700;
        CalculerDimensionsProfilsCPX(c);
        ConceptionPresente = true;
    }

    DossierTemporaire dossier;
    FenetreSequencesEspion fenetre;
    DialoguesDeTest dialogues;
};

// Every failure leaves the design, the comment and its box as they were.
TEST_F(ImportProfil, EchecsSansChangement) {
    ConceptionExistante();
    FenetreCPX().DefinirTexteCommentaire("A");
    CommentaireProjet = "A";
    const TypeConception4X avant = ConceptionCourante;
    struct Cas {
        std::string fichier;
        int16_t attendu;
    };
    const std::vector<Cas> cas{
        {"", -101},
        {dossier.ecrire("image.bmp", "BM"), -101},
        {dossier / "absent.txt", -101},
        {dossier / "absent.wvo", -101},
        {dossier / "absent.dxf", EchecOutils},
        {dossier.ecrire("vide.txt", "Rien\r\n"), -101},                          // no point at all
        {dossier.ecrire("plat.dat", "Plat\r\n0 0\r\n0 1\r\n0 2\r\n"), -101},   // no chord to scale
        {dossier.ecrire("fin.dat", "Fin\r\n0 0\r\n1e-40 1\r\n0 2\r\n"), -101},  // scaled past any float
        {Texte({{{0, 0}, {1, 1}}, {{5, 5}, {6, 6}}}), -201},                    // window closed
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        EXPECT_EQ(ImporterProfilCPX("E", c.fichier), c.attendu);
        EXPECT_EQ(ConceptionCourante, avant);
        EXPECT_EQ(CommentaireProjet, "A");
        EXPECT_EQ(FenetreCPX().TexteCommentaire(), "A");
    }
    EXPECT_TRUE(dialogues->boites.empty());
}

TEST_F(ImportProfil, DatDansUnePlaceVideCordeCentCopieEtEnvergure) {
    const std::string f = dossier.ecrire("PROFIL.DAT", "\r\n1 0\r\n0.5 0.06\r\n0 0\r\n0.5 -0.04\r\n1 0\r\n");
    ASSERT_EQ(ImporterProfilCPX("E", f), 1);
    const TypeConception4X& c = ConceptionCourante;
    EXPECT_EQ(c.CordeE, 100.0f);
    EXPECT_EQ(c.NomFichierE, "PROFIL.DAT");
    // Listed from the trailing edge: mirrored, so it starts at X = 0.
    EXPECT_EQ(c.PointsE[1].X, 0);
    EXPECT_EQ(c.PointsE[3].X, 100);
    // The tip is its copy and the span follows the chord.
    EXPECT_EQ(c.NombrePointsS, c.NombrePointsE);
    EXPECT_EQ(XY(c.PointsS), XY(c.PointsE));
    EXPECT_EQ(c.NomFichierS, "PROFIL.DAT");
    EXPECT_EQ(c.Ecartement, 100.0f);
    EXPECT_EQ(c.PointsE[2].Z, 50);
    EXPECT_EQ(c.PointsS[2].Z, -50);
}

TEST_F(ImportProfil, DatGardeLaCordeDeSonCote) {
    ConceptionExistante();
    const TypeConception4X avant = ConceptionCourante;
    const std::string f = dossier.ecrire("profil.dat", "Titre\r\n0 0\r\n0.5 0.1\r\n1 0\r\n");
    ASSERT_EQ(ImporterProfilCPX("E", f), 1);
    EXPECT_FLOAT_EQ(ConceptionCourante.CordeE, 250.0f);
    EXPECT_EQ(ConceptionCourante.NombrePointsE, 3);
    EXPECT_EQ(ConceptionCourante.PointsS, avant.PointsS);
    EXPECT_EQ(ConceptionCourante.Ecartement, 700.0f);
}

TEST_F(ImportProfil, TexteAvecDrapeauxEtOrigine) {
    const std::string f = dossier.ecrire("profil.txt", "Profil\r\n-2:4\r\n12.5:3:16\r\n20:7\r\n");
    ASSERT_EQ(ImporterProfilCPX("S", f), 1);
    EXPECT_EQ(fenetre.ouvertures, 0);
    const TypeConception4X& c = ConceptionCourante;
    ASSERT_EQ(c.NombrePointsS, 3);
    EXPECT_EQ(XY(c.PointsS), (Points{{0, 1}, {14.5, 0}, {22, 4}}));
    EXPECT_EQ(c.PointsS[2].Drapeaux, 16);
    EXPECT_EQ(c.PointsS[1].Drapeaux, 0);
    EXPECT_EQ(c.XminS, 0.0f);
    EXPECT_EQ(c.YminS, 0.0f);
}

TEST_F(ImportProfil, OrientationSelonLaMoyenne) {
    struct Cas {
        Points points;
        Points attendu;
    };
    const std::vector<Cas> cas{
        {{{10, 0}, {0, 0}, {1, 1}}, {{0, 0}, {10, 0}, {9, 1}}},  // mean 3.67 below the first X: mirrored
        {{{5, 0}, {0, 0}, {10, 1}}, {{5, 0}, {0, 0}, {10, 1}}},  // mean equal to the first X: kept
    };
    for (const Cas& c : cas) {
        ReinitialiserEtatGeometrie();
        ConceptionPresente = false;
        ASSERT_EQ(ImporterProfilCPX("E", Texte({c.points})), 1);
        EXPECT_EQ(XY(ConceptionCourante.PointsE), c.attendu);
    }
}

TEST_F(ImportProfil, EnvergureDuPremierProfil) {
    for (const auto& [corde, envergure] : std::vector<std::pair<double, float>>{
             {5.5, 5}, {6, 10}, {50.9, 50}, {51, 100}}) {
        SCOPED_TRACE(corde);
        ReinitialiserEtatGeometrie();
        ASSERT_EQ(ImporterProfilCPX("E", Texte({{{0, 0}, {corde / 2, 1}, {corde, 0}}})), 1);
        EXPECT_EQ(ConceptionCourante.Ecartement, envergure);
    }
    // While a profile is being inserted, the span is the one the design had.
    ReinitialiserEtatGeometrie();
    ConceptionAvantInsertion.Ecartement = 321;
    FenetreCPX().DefinirValeur(ControleCPX::chkInsertionProfils, 0, 1);
    ASSERT_EQ(ImporterProfilCPX("S", Texte({{{0, 0}, {1, 1}, {30, 0}}})), 1);
    EXPECT_EQ(ConceptionCourante.Ecartement, 321.0f);
    EXPECT_EQ(ConceptionCourante.PointsE[1].Z, 160.5);
}

TEST_F(ImportProfil, CommentaireDuFichier) {
    const std::string b = dossier.ecrire("b.dat", "B\r\n0 0\r\n0.5 0.1\r\n1 0\r\n");
    FenetreCPX().DefinirTexteCommentaire("A");
    ASSERT_EQ(ImporterProfilCPX("E", b), 1);
    EXPECT_EQ(CommentaireProjet, "A\r\nB");
    EXPECT_EQ(FenetreCPX().TexteCommentaire(), "A\r\nB");
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].boutons, vbOKOnly + vbInformation);
    EXPECT_EQ(dialogues->boites[0].titre, "Pr\xC3\xA9sence d'un commentaire dans le fichier profil");

    // An empty project comment takes the file's without a message.
    dialogues->boites.clear();
    FenetreCPX().DefinirTexteCommentaire("");
    ASSERT_EQ(ImporterProfilCPX("S", b), 1);
    EXPECT_EQ(CommentaireProjet, "B");
    EXPECT_TRUE(dialogues->boites.empty());

    // The merged comment is cut to the 256 characters the project file gives
    // back, counted as the comment box counts them: a line break and a ";"
    // are read back as CR LF, two characters; a line break is never cut in half.
    struct Cas {
        const char* nom;
        std::string projet, fichier, joint;
    };
    std::string points;
    for (int i = 0; i < 30; ++i) points += "x;";
    for (const Cas& c : std::vector<Cas>{
             {"long", std::string(297, 'x'), "B", std::string(256, 'x')},
             {"\";\" in the project's", points + points, std::string(100, 'p'),
              points + points + "\r\n" + std::string(74, 'p')},
             {"\";\" in the file's", std::string(200, 'a'), points, std::string(200, 'a') + "\r\n" + points.substr(0, 36)},
             {"lines", "a\r\n" + std::string(251, 'b'), "B", "a\r\n" + std::string(251, 'b') + "\r\n"},
             {"the limit inside the line break", std::string(255, 'a'), "B", std::string(255, 'a')},
         }) {
        const std::string f = dossier.ecrire("c.dat", c.fichier + "\r\n0 0\r\n0.5 0.1\r\n1 0\r\n");
        FenetreCPX().DefinirTexteCommentaire(c.projet);
        ASSERT_EQ(ImporterProfilCPX("S", f), 1) << c.nom;
        EXPECT_EQ(CommentaireProjet, c.joint) << c.nom;
        EXPECT_EQ(FenetreCPX().TexteCommentaire(), c.joint) << c.nom;
        EXPECT_LE(LongueurCommentaireRelue(c.joint), LongueurMaxiCommentaire) << c.nom;
    }
    EXPECT_EQ(LongueurCommentaireRelue("a\r\nb\rc\nd;\xC3\xA9"), 13);
}

TEST_F(ImportProfil, PlusieursPolylignesPassentParLaFenetreDesSequences) {
    // Two contours: the window gets them tagged apart, for the side asked.
    fenetre.profil = {{3, 3}, {4, 4}, {8, 3}};
    ASSERT_EQ(ImporterProfilCPX("S", Texte({{{0, 0}, {1, 1}}, {{5, 5}, {6, 6}}})), 1);
    EXPECT_EQ(fenetre.ouvertures, 1);
    EXPECT_EQ(fenetre.cote, "S");
    EXPECT_EQ(fenetre.extension, "txt");
    ASSERT_EQ(fenetre.recus.size(), 4u);
    EXPECT_NE(fenetre.recus[1].CodeSequence, fenetre.recus[2].CodeSequence);
    EXPECT_EQ(XY(ConceptionCourante.PointsS), (Points{{3, 3}, {4, 4}, {8, 3}}));

    // More than 99 contours: each keeps a tag apart from its neighbours, so
    // none merges with the next.
    std::vector<Points> contours;
    for (int i = 0; i < 110; ++i) contours.push_back({{i * 10.0, 0}, {i * 10.0 + 1, 1}});
    fenetre.profil.clear();
    EXPECT_EQ(ImporterProfilCPX("E", Texte(contours)), -201);
    int changements = 0;
    for (std::size_t i = 1; i < fenetre.recus.size(); ++i)
        changements += fenetre.recus[i].CodeSequence != fenetre.recus[i - 1].CodeSequence;
    EXPECT_EQ(changements, 109);

    // A design shown in the viewer: its root and tip are always two polylines.
    SequencesImportees.ReDim(4);
    for (int s = 1; s <= 4; ++s) {
        SequencesImportees[s].NombrePoints = 2;
        SequencesImportees[s].Points.ReDim(2);
        SequencesImportees[s].Points[2].X = s;
    }
    TypeProjetApercu = "4X";
    const int avant = fenetre.ouvertures;
    EXPECT_EQ(ImporterProfilCPX("E", dossier / "aile.cpx"), -201);
    EXPECT_EQ(fenetre.ouvertures, avant + 1);
    EXPECT_EQ(fenetre.recus.size(), 4u);
}

TEST_F(ImportProfil, ProjetDeuxDOuCopieDeLApercu) {
    // The 2D part of a project: its two sequences and their merged copy.
    TypeProjetApercu = "2D";
    EXPECT_EQ(ImporterProfilCPX("E", CheminDonneesTest("projet/deux_sequences.kvx")), -201);
    EXPECT_EQ(fenetre.ouvertures, 1);
    EXPECT_EQ(fenetre.extension, "kvx");
    int changements = 0;
    for (std::size_t i = 1; i < fenetre.recus.size(); ++i)
        changements += fenetre.recus[i].CodeSequence != fenetre.recus[i - 1].CodeSequence;
    EXPECT_EQ(changements, 2);
    EXPECT_EQ(ImporterProfilCPX("E", dossier / "absent.kvx"), -101);
}

TEST_F(ImportProfil, DessinDxfMiroiteEtAmenageALOrigine) {
    ASSERT_EQ(ImporterProfilCPX("E", CheminDonneesTest("toolslib/rectangle.dxf")), 1);
    EXPECT_EQ(XY(ConceptionCourante.PointsE), (Points{{0, 5}, {10, 5}, {10, 0}, {0, 0}, {0, 5}}));
    // The comment of the DXF reaches the project.
    EXPECT_EQ(CommentaireProjet, "Rectangle 10 x 5");
}

}  // namespace
}  // namespace korvane
