/*
 * Tests for 2D project files, saving, DXF export, the vectorisation window and the board stop at
 * closing. The fixture resets the shared geometry and project state before each test, so that
 * globals such as SequencesTransf, NbSequencesTransf, BlocX and MachineCourante start the same
 * every time. The INI file is sent to a per-test folder. The scripted dialogs stand in for the
 * user: queued file paths answer file dialogs, queued replies answer questions, and every message
 * shown is recorded so a test can compare its text.
 */
#include "design2d/projet2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aide_sequences.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "core/projet.h"
#include "design2d/importation.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "machine/lien_qtr5x.h"
#include "platform/board/carte_logicielle.h"
#include "platform/toolslib/toolslib.h"
#include "platform/ui/dialogues.h"
#include "support/board_espionne.h"
#include "support/dossier_temporaire.h"

namespace korvane {
namespace {

using test::DossierTemporaire;
using test::Projet;
using test::Seq;

// Test data paths are built from the KORVANE_TEST_DATA macro, so the tests find their fixtures
// wherever the build puts them.
std::string Donnee(const std::string& nom) { return std::string(KORVANE_TEST_DATA) + "/" + nom; }

class Projet2D : public ::testing::Test {
protected:
    // Every reset comes before the test body because these tests share globals with one another.
    // The '.' separator makes number text come out the same whatever ran before. The INI path
    // points into this test's folder, so a later LireINI sees what the saves wrote.
    void SetUp() override {
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatProjet();
        DefinirSeparateurDecimal(".");
        CheminINI = dossier / "Korvane.ini";
        OngletActif = "KV2D";
    }
    // Clearing the INI path keeps code that runs after this test from writing into this test's
    // folder.
    void TearDown() override { CheminINI.clear(); }

    // A 2D project file of one triangle, with the given extra lines.
    std::string Fichier(const std::string& nom, const std::string& corps) { return dossier.ecrire(nom, corps); }

    // The folder that holds every file a test writes. Fichier and the `/` operator build paths
    // inside it.
    DossierTemporaire dossier;
    // These dialogs record what was shown (boites) and what was asked for (demandes). They answer
    // from the queued file paths (fichiers) and replies (reponses). Effacer empties all of these
    // between steps.
    DialoguesDeTest dialogues;
};

// For .kvx files the content decides: a file whose TypeProjet tab is D4X, or one with no
// TypeProjet section, goes to Source. The '/x/...' paths do not exist, so those cases are settled
// by extension alone. '.WVO' in capitals still counts as a project.
TEST_F(Projet2D, DestinationDeChaqueTypeDeFichier) {
    struct Cas {
        std::string chemin;
        DestinationFichier2D destination;
    };
    const std::string kvx4x = Fichier("aile.kvx", "[TypeProjet]\r\nOnglet=D4X\r\n");
    const std::string sansType = Fichier("sans.kvx", "[Autre]\r\nx=1\r\n");
    const std::vector<Cas> cas = {
        {Donnee("projet/deux_sequences.kvx"), DestinationFichier2D::Projet},
        {"/x/a.WVO", DestinationFichier2D::Projet},
        {kvx4x, DestinationFichier2D::Source},
        {sansType, DestinationFichier2D::Source},
        {"/x/PLAN.DXF", DestinationFichier2D::Source},
        {"/x/a.dat", DestinationFichier2D::Source},  {"/x/a.plt", DestinationFichier2D::Source},
        {"/x/a.eps", DestinationFichier2D::Source},  {"/x/a.kv", DestinationFichier2D::Source},
        {"/x/a.cpx", DestinationFichier2D::Source},  {"/x/a.txt", DestinationFichier2D::Source},
        {"/x/a.doc", DestinationFichier2D::Inconnue}, {"/x/sans_extension", DestinationFichier2D::Inconnue},
    };
    // The path is first classified by TypeFichier2D, and that type is then mapped to a
    // destination.
    for (const Cas& c : cas) EXPECT_EQ(DestinationOuverture(TypeFichier2D(c.chemin)), c.destination) << c.chemin;
}

// Besides copying points and flags, the read computes each sequence's box: Xmax 100 comes from the
// points, not from the file.
TEST_F(Projet2D, LectureDUnProjet2D) {
    Projet2DLu lu;
    ASSERT_TRUE(LireProjet2D(Donnee("projet/deux_sequences.kvx"), lu));
    EXPECT_EQ(lu.BlocX, 600);
    EXPECT_EQ(lu.BlocY, 300);
    ASSERT_EQ(lu.Sequences.Count(), 2);
    EXPECT_EQ(lu.Sequences[1].NombrePoints, 4);
    EXPECT_EQ(lu.Sequences[1].Points[4].Drapeaux, 16);
    EXPECT_EQ(lu.Sequences[2].Points[3].X, 12.5);
    EXPECT_EQ(lu.Sequences[2].Points[3].Y, 7.25);
    EXPECT_EQ(lu.Sequences[2].Xmax, 100);  // boxes computed
    EXPECT_EQ(lu.TypeEntree, 0);
    EXPECT_EQ(lu.TypeSortie, 0);

    // A decimal comma, flags in the third field; sequences numbered from 1; the
    // options as the file gives them.
    const std::string f = Fichier(
        "virgule.kvx",
        "[TypeProjet]\r\nOnglet=KV2D\r\n[Decoupe2D_ParametresSequences]\r\nNombreSequences=1\r\n"
        "[Decoupe2D_Sequence0]\r\nNombrePoints=1\r\n1=99:99\r\n"
        "[Decoupe2D_Sequence1]\r\nNombrePoints=2\r\n1=12,5:-3.25:16\r\n2=0:0\r\n"
        "[Decoupe2D_Decoupe]\r\nTypeEntree=2\r\nTypeSortie=1\r\n");
    // The same lu is reused here, and BlocX falls from 600 to 0. A read therefore resets fields
    // that the file does not give, rather than keeping the previous values. Sequence0 is skipped
    // because numbering starts at 1.
    ASSERT_TRUE(LireProjet2D(f, lu));
    ASSERT_EQ(lu.Sequences.Count(), 1);
    EXPECT_EQ(lu.Sequences[1].Points[1].X, 12.5);
    EXPECT_EQ(lu.Sequences[1].Points[1].Y, -3.25);
    EXPECT_EQ(lu.Sequences[1].Points[1].Drapeaux, 16);
    EXPECT_EQ(lu.BlocX, 0);  // no block section
    EXPECT_EQ(lu.TypeEntree, 2);
    EXPECT_EQ(lu.TypeSortie, 1);

    // Without a sequence group: an empty project; without options: none to set.
    ASSERT_TRUE(LireProjet2D(Fichier("vide.kvx", "[TypeProjet]\r\nOnglet=KV2D\r\n"), lu));
    EXPECT_EQ(lu.Sequences.Count(), 0);
    EXPECT_EQ(lu.TypeEntree, -1);
    // A file that states no sequences is an empty project too.
    lu.Sequences.ReDim(1);
    // lu.Sequences was given one element first. A count of 0 must empty it even though a block
    // section follows.
    ASSERT_TRUE(LireProjet2D(Fichier("zero.kvx", "[TypeProjet]\r\nOnglet=KV2D\r\n[Decoupe2D_ParametresSequences]\r\n"
                                                 "NombreSequences=0\r\n[Decoupe2D_Bloc]\r\nBlocX=10\r\nBlocY=20\r\n"),
                             lu));
    EXPECT_EQ(lu.Sequences.Count(), 0);
}

// A .wvo point line may carry a third field, but the reader drops it: the flags stay 0. A comma in
// BlocY still reads as 200.5.
TEST_F(Projet2D, UnFichierWvoDonneXEtYSeulement) {
    const std::string f = Fichier("ancien.wvo",
                                  "[Bloc]\r\nBlocX=400\r\nBlocY=200,5\r\n[ParametresSequences]\r\nNombreSequences=1\r\n"
                                  "[Sequence1]\r\nNombrePoints=2\r\n1=1:2:16\r\n2=3:4\r\n");
    Projet2DLu lu;
    ASSERT_TRUE(LireProjet2D(f, lu));
    EXPECT_EQ(lu.BlocY, 200.5f);
    ASSERT_EQ(lu.Sequences.Count(), 1);
    EXPECT_EQ(lu.Sequences[1].Points[1].Drapeaux, 0);
    EXPECT_EQ(lu.Sequences[1].Points[2].Y, 4);
}

// Each broken file must be refused. The structure it was reading into must not be changed either,
// even when the fault lies after valid lines such as the block or earlier points.
TEST_F(Projet2D, UnProjetMalFormeNeChangeRien) {
    const std::string tete = "[TypeProjet]\r\nOnglet=KV2D\r\n[Decoupe2D_ParametresSequences]\r\n";
    const std::string seq1 = "[Decoupe2D_Sequence1]\r\n";
    struct Cas {
        const char* quoi;
        std::string texte;
        std::string extension = ".kvx";
    };
    const std::vector<Cas> cas = {
        {"nombre de sequences negatif", tete + "NombreSequences=-1\r\n"},
        {"trop de sequences", tete + "NombreSequences=5000000\r\n"},
        {"sequence absente", tete + "NombreSequences=2\r\n" + seq1 + "NombrePoints=1\r\n1=0:0\r\n"},
        {"nombre de points absent", tete + "NombreSequences=1\r\n" + seq1 + "1=0:0\r\n"},
        {"sequence sans point", tete + "NombreSequences=1\r\n" + seq1 + "NombrePoints=0\r\n"},
        {"nombre de points negatif", tete + "NombreSequences=1\r\n" + seq1 + "NombrePoints=-2\r\n"},
        {"point sans Y", tete + "NombreSequences=1\r\n" + seq1 + "NombrePoints=1\r\n1=5\r\n"},
        {"point absent", tete + "NombreSequences=1\r\n" + seq1 + "NombrePoints=2\r\n2=0:0\r\n"},
        {"drapeaux hors limites", tete + "NombreSequences=1\r\n" + seq1 + "NombrePoints=1\r\n1=0:0:99999\r\n"},
        {"coordonnee hors limites", tete + "NombreSequences=1\r\n" + seq1 + "NombrePoints=1\r\n1=1" +
                                        std::string(60, '0') + ":0\r\n"},
        {"option hors limites", tete + "NombreSequences=0\r\n[Decoupe2D_Decoupe]\r\nTypeEntree=3\r\n"},
        {"option pas un nombre", tete + "NombreSequences=0\r\n[Decoupe2D_Decoupe]\r\nTypeSortie=x\r\n"},
        // A damaged group header: the count is lost, the sequences are still there.
        {"en-tete du groupe altere", "[TypeProjet]\r\nOnglet=KV2D\r\n[Decoupe2D_ParametresSeqences]\r\n"
                                     "NombreSequences=1\r\n" + seq1 + "NombrePoints=1\r\n1=0:0\r\n"},
        {"crochet perdu", "[TypeProjet]\r\nOnglet=KV2D\r\nDecoupe2D_ParametresSequences]\r\nNombreSequences=1\r\n" +
                              seq1 + "NombrePoints=1\r\n1=0:0\r\n"},
        {"groupe sans nombre", tete + "[Decoupe2D_Bloc]\r\nBlocX=100\r\nBlocY=100\r\n"},
        {"nombre vide", tete + "NombreSequences=\r\n"},
        {"wvo altere", "[ParametresSequence]\r\nNombreSequences=1\r\n[Sequence1]\r\nNombrePoints=1\r\n1=0:0\r\n",
         ".wvo"},
    };
    // k gives each case its own file name. The case's extension chooses between the .kvx and .wvo
    // readers.
    int k = 0;
    for (const auto& [quoi, texte, extension] : cas) {
        Projet2DLu lu;
        // 123 is a sentinel: if a failed read wrote anything into lu before giving up, this value
        // would change.
        lu.BlocX = 123;
        EXPECT_FALSE(LireProjet2D(Fichier("mauvais" + std::to_string(++k) + extension, texte), lu)) << quoi;
        EXPECT_EQ(lu.BlocX, 123) << quoi;
    }
    Projet2DLu lu;
    EXPECT_FALSE(LireProjet2D(dossier / "absent.kvx", lu));
}

// In the cases, X is held at or below 1150 (1200 − 20 − 30) and Y at or below 580 (600 − 20).
// Values inside the bounds pass unchanged, 0 and −3 included.
TEST_F(Projet2D, LeBlocResteDansLaZoneUtile) {
    struct Cas {
        float blocX, blocY, attenduX, attenduY;
    };
    // CourseX 1200, CourseY 600, MargeFilBloc 20, MargeOrigineBloc 30.
    const std::vector<Cas> cas = {{1500, 580, 1150, 580}, {1150, 600, 1150, 580}, {0, 0, 0, 0}, {1149.5f, -3, 1149.5f, -3}};
    for (const Cas& c : cas) {
        float x = c.blocX, y = c.blocY;
        BornerBloc2D(x, y, 1200, 600, 20, 30);
        EXPECT_EQ(x, c.attenduX);
        EXPECT_EQ(y, c.attenduY);
    }
    // AppliquerProjet2D takes its bounds from MachineCourante, so the same figures are set there.
    // BlocX 1500 is then held to 1150, while BlocY 300 is already within bounds.
    MachineCourante.CourseX = 1200;
    MachineCourante.CourseY = 600;
    MachineCourante.MargeFilBloc = 20;
    MachineCourante.MargeOrigineBloc = 30;
    Projet2DLu lu;
    ASSERT_TRUE(LireProjet2D(Donnee("projet/deux_sequences.kvx"), lu));
    lu.BlocX = 1500;
    AppliquerProjet2D(std::move(lu));
    EXPECT_EQ(BlocX, 1150);
    EXPECT_EQ(BlocY, 300);
    EXPECT_EQ(NbSequencesTransf, 2);
    EXPECT_EQ(SequencesTransf.Count(), 2);
}

// The checks run in a fixed order: the empty-project message first, then the dialog, then the name
// and folder checks, and only then the writer.
TEST_F(Projet2D, EnregistrerSousVerifieDansLOrdre) {
    const std::string autre = dossier / "ailleurs";
    std::filesystem::create_directory(autre);
    const std::string projet4X = autre + "/aile.kvx";

    // Empty project: message 198 before any dialog.
    EXPECT_FALSE(SauverProjet2DSous(0, "/bib/", projet4X).Fait);
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt, Messages[198]);
    EXPECT_TRUE(dialogues->demandes.empty());

    SequencesTransf = Projet({Seq({{0, 0}, {10, 0}, {10, 5}})});
    NbSequencesTransf = 1;
    struct Cas {
        std::string chemin;
        int message;  // 0: written
        std::string raison = {};  // the path and the system's reason added to the message
    };
    const std::vector<Cas> cas = {
        {dossier / "aile.kvx", 199},       // the 4-axis project's name, in another folder
        {dossier / "aile.KVX", 0},         // case counts for the name, not for the extension
        {dossier / "plan", 148},           // no extension is added
        {dossier / "plan.kvx.txt", 148},
        {dossier / "absent/plan.kvx", 203, "\r\n" + dossier / "absent/plan.kvx" + " (dossier introuvable)"},
        {dossier / "PLAN.KVX", 0},
    };
    // Each case starts from cleared dialogs and queues exactly one path for the save dialog.
    for (const Cas& c : cas) {
        dialogues->Effacer();
        dialogues->fichiers = {c.chemin};
        const ResultatSauvegarde2D r = SauverProjet2DSous(1, "/bib/", projet4X);
        EXPECT_EQ(r.Fait, c.message == 0) << c.chemin;
        if (c.message == 0) {
            EXPECT_TRUE(dialogues->boites.empty()) << c.chemin;
        } else {
            ASSERT_EQ(dialogues->boites.size(), 1u) << c.chemin;
            EXPECT_EQ(dialogues->boites[0].prompt, Messages[c.message] + c.raison) << c.chemin;
        }
    }
    // The folder is remembered only once the checks passed (the writer's failure included).
    EXPECT_EQ(LireINI("Fichiers", "DernierRepertoire", ""), dossier.chemin().string() + "/");
    // The final dialog opened in the absent folder. That path had passed the name checks before
    // its write failed, and it became the next starting folder.
    EXPECT_EQ(dialogues->demandes.back().dossierInitial, dossier.chemin().string() + "/absent/");

    // A cancelled dialog: nothing.
    dialogues->Effacer();
    // After Effacer no path is queued, so the dialog is cancelled: the save fails and no message
    // is shown.
    EXPECT_FALSE(SauverProjet2DSous(1, "/bib/", projet4X).Fait);
    EXPECT_TRUE(dialogues->boites.empty());
}

// A file whose tab is D4X may be overwritten only after message 200 gets a yes. After a no, its
// bytes are unchanged.
TEST_F(Projet2D, RemplacerUnProjet4AxesDemandeConfirmation) {
    SequencesTransf = Projet({Seq({{0, 0}, {10, 0}})});
    NbSequencesTransf = 1;
    const std::string quatreAxes = Fichier("d4x.kvx", "[TypeProjet]\r\nOnglet=D4X\r\n");
    const std::string deuxD = Fichier("deux.kvx", "[TypeProjet]\r\nOnglet=KV2D\r\n");

    dialogues->fichiers = {quatreAxes};
    dialogues->reponses = {vbNo};
    EXPECT_FALSE(SauverProjet2DSous(1, "", "").Fait);
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt, Messages[200]);
    EXPECT_EQ(DossierTemporaire::lire(quatreAxes), "[TypeProjet]\r\nOnglet=D4X\r\n");

    dialogues->Effacer();
    dialogues->fichiers = {quatreAxes};
    dialogues->reponses = {vbYes};
    EXPECT_TRUE(SauverProjet2DSous(1, "", "").Fait);

    // Another 2D project is replaced without a question; the save command then
    // rewrites the very same bytes.
    dialogues->Effacer();
    dialogues->fichiers = {deuxD};
    EXPECT_TRUE(SauverProjet2DSous(1, "", "").Fait);
    EXPECT_TRUE(dialogues->boites.empty());
    const std::string octets = DossierTemporaire::lire(deuxD);
    // EnregistrerProjet returns 1 on success. The equal bytes show that the save command writes
    // exactly what the save-as wrote.
    ASSERT_EQ(EnregistrerProjet(deuxD), 1);
    EXPECT_EQ(DossierTemporaire::lire(deuxD), octets);
    // Both files were written from the same SequencesTransf, so the overwritten 4-axis file now
    // matches the 2D one byte for byte.
    EXPECT_EQ(DossierTemporaire::lire(deuxD), DossierTemporaire::lire(quatreAxes));
}

TEST_F(Projet2D, ExportDXFRelu) {
    const Tableau<TypeSequence, 1> projet =
        Projet({Seq({{0, 0}, {10.5, 0}, {10.5, 5}}), Seq({{20, 20}}), Seq({{30, 0}, {40, 2.25}})});
    // The points are flattened in sequence order, 3 + 1 + 2 = 6. Index 3 is the lone point (20,
    // 20), and index 5 is the last point of the third sequence.
    const std::vector<TypePointImport> points = PointsExportDXF(projet, 3);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[3].X, 20);
    EXPECT_EQ(points[5].Y, 2.25f);

    dialogues->fichiers = {dossier / "plan.kvx"};
    // A .kvx name is refused for a DXF export with message 202, before anything is written.
    EXPECT_FALSE(ExporterProjet2DDXF(projet, 3, "").Fait);
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt, Messages[202]);

    dialogues->Effacer();
    dialogues->fichiers = {dossier / "absent/plan.dxf"};
    // A missing folder gets message 54 of table 1, followed by the path and the reason, as in the
    // project save.
    EXPECT_FALSE(ExporterProjet2DDXF(projet, 3, "").Fait);
    ASSERT_EQ(dialogues->boites.size(), 1u);
    EXPECT_EQ(dialogues->boites[0].prompt,
              MessagesEtTitres[1][54] + "\r\n" + dossier / "absent/plan.dxf" + " (dossier introuvable)");

    dialogues->Effacer();
    const std::string dxf = dossier / "plan.dxf";
    dialogues->fichiers = {dxf};
    ASSERT_TRUE(ExporterProjet2DDXF(projet, 3, "").Fait);
    std::vector<TypePointImport> relus(2);
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    std::string message(260, ' ');
    // A positive return means the DXF was read. The same min/max box fields used by importation
    // are filled as well.
    ASSERT_GT(LireFichier(relus, dxf, xmin, xmax, ymin, ymax, message), 0);
    // Read back in order; the reader may join or split where the list carries no mark.
    std::vector<std::pair<float, float>> attendus, lus;
    for (const TypePointImport& p : points) attendus.emplace_back(p.X, p.Y);
    // Only consecutive repeats are dropped, so points doubled at joins by the reader still compare
    // equal to the exported list.
    for (const TypePointImport& p : relus) {
        if (lus.empty() || lus.back() != std::make_pair(p.X, p.Y)) lus.emplace_back(p.X, p.Y);
    }
    EXPECT_EQ(lus, attendus);
}

TEST_F(Projet2D, FenetreDeVectorisation) {
    // From the rectangle {1000, 500, 12000, 9000}, the window moves by +600 and +1800 and shrinks
    // by 700 and 1910.
    const RectangleTwips v = PlacementVectorisation({1000, 500, 12000, 9000});
    EXPECT_EQ(v.Left, 1600);
    EXPECT_EQ(v.Top, 2300);
    EXPECT_EQ(v.Width, 11300);
    EXPECT_EQ(v.Height, 7090);
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// This test builds its own dialogs and board, not the fixture, and so does not use the 2D project
// state.
TEST(Fermeture2D, ArretEtChauffeCoupeeJusquALaConfirmation) {
    DialoguesDeTest dialogues;
    CarteDeTest carte;
    // Each exchange with the board advances the test clock by 1,000,000 ns. That lets the time
    // spent in the repeats be measured below.
    carte.horloge.DefinirPasParEchange(1'000'000);
    test::BoardEspionne espion(carte.carte);
    // Sending P with 120 turns the heat on, so the closing has something to switch off.
    EnvoiBytes('P', 1, 120);
    ASSERT_TRUE(carte->ChauffeActive());
    // The spy is cleared so that only the closing's own commands are compared.
    espion.envois.clear();
    EXPECT_TRUE(ArreterCarteALaFermeture());
    // The stop is S0, then the heat off, P0, in that order.
    EXPECT_EQ(espion.Commandes(), (std::vector<std::string>{"S0", "P0"}));
    EXPECT_FALSE(carte->ChauffeActive());
    EXPECT_TRUE(dialogues->boites.empty());

    // A silent board: the bounded repeats give up with the failure report, the
    // stop is offered again up to the link's bound, and the closing goes on.
    espion.envois.clear();
    EnvoiBytes('P', 1, 120);
    const int64_t debut = carte.horloge.MaintenantNs();
    // The next 100 sends fail with code −202, more than the bounded repeats will try.
    carte->EchouerEnvois(100, -202);
    EXPECT_TRUE(ArreterCarteALaFermeture());
    EXPECT_FALSE(dialogues->boites.empty());
    // However many sends fail, the closing stays within twice the echo delay of the link.
    EXPECT_LE(carte.horloge.MaintenantNs() - debut, 2 * DelaiEchoQTR5XNs);
    EXPECT_FALSE(carte->ChauffeActive());  // back within the bound: the heat is off

    // Unplugged: nothing is sent.
    espion.envois.clear();
    // Once the board is unplugged, the closing reports false and sends no command.
    carte->Debrancher();
    EXPECT_FALSE(ArreterCarteALaFermeture());
    EXPECT_TRUE(espion.envois.empty());
}

}  // namespace
}  // namespace korvane
