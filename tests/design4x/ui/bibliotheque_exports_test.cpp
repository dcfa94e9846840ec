// The design window's library panel and save buttons, through the container
// as the program opens it: the viewer on each kind of library file, broken
// files, the panel's two sizes, the imports from the viewer, the copy into
// the library and the deletion of the viewed file, and the project save-as
// with its checks.

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>

#include "core/apercu.h"
#include "core/chemins.h"
#include "core/projet_lecture.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "core/import_profil.h"
#include "core/nombres.h"
#include "core/ui/bibliotheque_arbre.h"
#include "design2d/etat.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design4x/commandes_cpx.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/version_outils.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/dialogues_qt.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "support/copies_meme_nom.h"
#include "support/dossier_temporaire.h"
#include "environnement_cpx.h"

using namespace korvane;
using korvane::test::FermerConceptionCPX;
using korvane::test::Ouvrir4X;
using korvane::test::PreparerConceptionCPX;
namespace fs = std::filesystem;

namespace {

// Grabs the widget as it is currently painted and counts every pixel that is not pure white. A
// blank viewer therefore gives 0, and any stroke of another colour gives a positive count. The
// tests use this as their only check that something was drawn.
int PixelsColores(ZoneDessin* z) {
    const QImage image = z->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++n;
    return n;
}

}  // namespace

// Private slots run under QtTest. initTestCase and cleanupTestCase run once around the whole
// class, and init and cleanup run around each test function and each data row. The test::BancCPX
// base is inherited privately and supplies Copier, bib, dossier and the scripted answers the tests
// read and set.
class BibliothequeCPXTest : public QObject, test::BancCPX {
    Q_OBJECT

private slots:
    void initTestCase() { OuvrirBanc(); }
    void cleanupTestCase() { FermerBanc(); }
    // Clears the viewer's globals (path, extension, project type, validity) and the recorded edit
    // commands before each test. Assertions such as "TypeProjetApercu stays empty" and "exactly
    // one MemoPourUndo" would otherwise see values left by an earlier test or data row.
    void init() {
        RemettreBanc();
        ViderBibliotheque("dossier");
        PreparerConceptionCPX();
        ReinitialiserImportProfil();
        CheminApercuCPX.clear();
        ExtensionApercuCPX.clear();
        TypeProjetApercu.clear();
        ApercuCPXValide = false;
        FichierProjet2D.clear();
        CommandesEditionEnregistrees().appels.clear();
    }
    // Undoes PreparerConceptionCPX from init after each test function or data row.
    void cleanup() { FermerConceptionCPX(); }

    // ---- the viewer ----------------------------------------------------------

    void apercuParGenreDeFichier_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("nom");
        // When true, the two profile-import buttons (indexes 0 and 1) must be enabled after the
        // click.
        QTest::addColumn<bool>("profils");      // buttons 0 and 1 enabled
        // Button 2 imports a whole design; the test checks both that it is enabled and that it is
        // visible against this flag.
        QTest::addColumn<bool>("conception");   // button 2 shown and enabled
        // Whether lbl2Dou4x is visible; the 2D-project row also checks its text.
        QTest::addColumn<bool>("libelle");      // lbl2Dou4x shown
        // An empty string means the click must leave TypeProjetApercu empty, as init set it.
        QTest::addColumn<QString>("type");      // TypeProjetApercu after the click
        QTest::addColumn<int>("polylignes");
        // Each row copies a fixture into the library under a short name, so the extension the
        // viewer sees comes from nom, not from the fixture's name.
        QTest::newRow("dxf") << "design4x/trois_polylignes.dxf" << "a.dxf" << true << false << false << "" << 3;
        QTest::newRow("dat") << "toolslib/selig.dat" << "a.dat" << true << false << false << "" << 1;
        QTest::newRow("plt") << "toolslib/dessin.plt" << "a.plt" << true << false << false << "" << -1;
        QTest::newRow("eps") << "toolslib/dessin.eps" << "a.eps" << true << false << false << "" << -1;
        // Only the cpx, 4-axis kvx and kv rows enable the whole-design button; the 2D kvx and wvo
        // rows instead show the label.
        QTest::newRow("cpx") << "anciens/complet.cpx" << "a.cpx" << true << true << false << "" << 2;
        QTest::newRow("kvx 4 axes") << "design4x/aile_4x.kvx" << "a.kvx" << true << true << false << "4X" << 4;
        QTest::newRow("kvx 2D") << "projet/deux_sequences.kvx" << "a.kvx" << true << false << true << "2D" << 3;
        QTest::newRow("txt") << "design2d/deux_contours.txt" << "a.txt" << true << false << false << "" << -1;
        QTest::newRow("wvo") << "design2d/trois_quatre.wvo" << "a.wvo" << true << false << true << "" << -1;
        QTest::newRow("kv") << "design2d/profils.kv" << "a.kv" << true << true << false << "" << 4;
    }
    // Clicks one library file of each kind and checks the viewer's globals, the three import
    // buttons, the label, the number of imported sequences and that something was drawn.
    void apercuParGenreDeFichier() {
        QFETCH(QString, source);
        QFETCH(QString, nom);
        QFETCH(bool, profils);
        QFETCH(bool, conception);
        QFETCH(bool, libelle);
        QFETCH(QString, type);
        QFETCH(int, polylignes);
        // Set before the window opens, so the label starts as "File type"; the 2D row then expects
        // "Fichier 2D" after the click.
        Langue = "English";
        // Copier returns the path inside the library, which is what the tree node and
        // CheminApercuCPX are compared against.
        const std::string chemin = Copier(source.toStdString(), nom.toStdString());
        frmCPX_Principale& f = Ouvrir4X();
        QCOMPARE(f.lbl2Dou4x->text(), "File type");
        test::CliquerFichierBibliotheque(f, chemin);
        // On failure the message shows the first recorded prompt, so an unexpected message box
        // names itself.
        QVERIFY2((*d)->boites.empty(), (*d)->boites.empty() ? "" : (*d)->boites[0].prompt.c_str());
        QCOMPARE(CheminApercuCPX, chemin);
        // The stored extension must be the one derived from the clicked path by ExtraireExtension.
        QCOMPARE(ExtensionApercuCPX, ExtraireExtension(chemin));
        QVERIFY(ApercuCPXValide);
        QCOMPARE(f.cmdImporterDepuisVisionneuseCPX[0]->isEnabled(), profils);
        QCOMPARE(f.cmdImporterDepuisVisionneuseCPX[1]->isEnabled(), profils);
        QCOMPARE(f.cmdImporterDepuisVisionneuseCPX[2]->isEnabled(), conception);
        QCOMPARE(!f.cmdImporterDepuisVisionneuseCPX[2]->isHidden(), conception);
        QCOMPARE(!f.lbl2Dou4x->isHidden(), libelle);
        if (type == "2D") QCOMPARE(f.lbl2Dou4x->text(), "Fichier 2D");
        QCOMPARE(QString::fromStdString(TypeProjetApercu), type);
        // SequencesImportees holds what the viewer read. For example, the dxf row expects 3 from
        // trois_polylignes.dxf and the kv row expects 4.
        if (polylignes > 0) QCOMPARE(SequencesImportees.Count(), polylignes);
        QVERIFY(PixelsColores(f.pctVisionneuseCPX) > 0);
        // The viewer reading a file must not touch ConceptionCourante; only the import buttons do.
        QVERIFY(ConceptionCourante.NombrePointsE == 0);  // a click reads into the viewer only
        // The same file again: the same buttons and preview.
        test::CliquerFichierBibliotheque(f, chemin);
        // A second click on the same file must give the same button state and a still-valid
        // preview.
        QCOMPARE(f.cmdImporterDepuisVisionneuseCPX[2]->isEnabled(), conception);
        QVERIFY(ApercuCPXValide);
    }

    // A kvx without its [TypeProjet] section is still previewed as a 4-axis design. A folder click
    // then clears the preview but keeps the last project type.
    void projetSansOngletEtDossier() {
        const std::string aile = test::DossierTemporaire::lire(test::kAile);
        // Keeps the fixture text from the [Conception4axes_Emplanture] header onward, dropping
        // every line before it. The fixture must contain that header, or substr throws
        // std::out_of_range on npos.
        dossier->ecrire("bib/sans.kvx", aile.substr(aile.find("[Conception4axes_Emplanture]")));
        frmCPX_Principale& f = Ouvrir4X();
        test::CliquerFichierBibliotheque(f, bib + "/sans.kvx");
        QVERIFY((*d)->boites.empty());
        QCOMPARE(TypeProjetApercu, std::string("4X"));
        QVERIFY(f.cmdImporterDepuisVisionneuseCPX[2]->isEnabled());
        // A folder: the viewer cleared, no import, button 2 left shown but off.
        test::CliquerFichierBibliotheque(f, bib + "/dossier");
        // The folder's path is still recorded even though nothing valid is shown.
        QCOMPARE(CheminApercuCPX, bib + "/dossier");
        QVERIFY(!ApercuCPXValide);
        for (QPushButton* b : f.cmdImporterDepuisVisionneuseCPX) QVERIFY(!b->isEnabled());
        // Button 2 stays visible but disabled, so the panel layout does not change on a folder.
        QVERIFY(!f.cmdImporterDepuisVisionneuseCPX[2]->isHidden());
        QCOMPARE(PixelsColores(f.pctVisionneuseCPX), 0);
        // The folder leaves the 4X type from the previous file in place.
        QCOMPARE(TypeProjetApercu, std::string("4X"));
    }

    // Each row is a file the reader must reject: a kvx declaring 3 points but giving one, an empty
    // kv, a dxf with an empty ENTITIES section, and a one-line cpx.
    void fichierCasseDonneLeMessage10_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("contenu");
        QTest::newRow("kvx 4 axes") << "casse.kvx" << "[TypeProjet]\r\nOnglet=C4X\r\n[Conception4axes_Emplanture]\r\n"
                                                      "NombrePoints=3\r\n1=1:2:0\r\n";
        QTest::newRow("kv") << "casse.kv" << "";
        QTest::newRow("dxf without polyline") << "vide.dxf" << "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";
        QTest::newRow("cpx") << "casse.cpx" << "rien\r\n";
    }
    // Any rejected file gives one critical, OK-only box with message 10's text and title, and
    // leaves the viewer blank and every import button disabled.
    void fichierCasseDonneLeMessage10() {
        QFETCH(QString, nom);
        QFETCH(QString, contenu);
        const std::string chemin = dossier->ecrire("bib/" + nom.toStdString(), contenu.toStdString());
        frmCPX_Principale& f = Ouvrir4X();
        test::CliquerFichierBibliotheque(f, chemin);
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        // Row 1 of MessagesEtTitres holds prompts and row 2 holds titles, both indexed by message
        // number.
        QCOMPARE((*d)->boites[0].prompt, MessagesEtTitres[1][10]);
        QCOMPARE((*d)->boites[0].titre, MessagesEtTitres[2][10]);
        QCOMPARE((*d)->boites[0].boutons, vbOKOnly + vbCritical);
        for (QPushButton* b : f.cmdImporterDepuisVisionneuseCPX) QVERIFY(!b->isEnabled());
        QVERIFY(!ApercuCPXValide);
        // The path of the rejected file is still kept as the viewed path.
        QCOMPARE(CheminApercuCPX, chemin);
        QCOMPARE(PixelsColores(f.pctVisionneuseCPX), 0);
    }

    // Toggles chkTailleVisuCPX and checks the panel's large and small geometries, which are given
    // in twips and converted to pixels.
    void lesDeuxTaillesDuPanneau() {
        const std::string chemin = Copier("anciens/complet.cpx", "a.cpx");
        frmCPX_Principale& f = Ouvrir4X();
        // Captured before any toggle so the shrink back can be compared to the exact starting
        // rectangle.
        const QRect petit = f.frameProfilsCPX->geometry();
        QCOMPARE(petit.size(), QSize(TwipsEnPixels(5085), TwipsEnPixels(1995)));
        // Nothing valid: the controls move, nothing is drawn.
        f.chkTailleVisuCPX->setChecked(true);
        QCOMPARE(f.frameProfilsCPX->size(), QSize(TwipsEnPixels(13900), TwipsEnPixels(6000)));
        QCOMPARE(f.TreeBibliothequeCPX->size(), QSize(TwipsEnPixels(4500), TwipsEnPixels(5700)));
        QCOMPARE(f.pctVisionneuseCPX->size(), QSize(TwipsEnPixels(9325), TwipsEnPixels(5370)));
        // Button 1's horizontal offset from the viewer's left edge in the large layout.
        QCOMPARE(f.cmdImporterDepuisVisionneuseCPX[1]->x() - f.pctVisionneuseCPX->x(), TwipsEnPixels(525));
        // Enlarging with no file viewed only moves controls; the viewer stays white.
        QCOMPARE(PixelsColores(f.pctVisionneuseCPX), 0);
        // Viewed while large, so the check after shrinking shows the preview is redrawn at the
        // small size, not just kept.
        test::CliquerFichierBibliotheque(f, chemin);
        f.chkTailleVisuCPX->setChecked(false);
        QCOMPARE(f.frameProfilsCPX->geometry(), petit);
        QCOMPARE(f.pctVisionneuseCPX->geometry(),
                 QRect(TwipsEnPixels(3540), TwipsEnPixels(150), TwipsEnPixels(1515), TwipsEnPixels(1365)));
        QVERIFY(PixelsColores(f.pctVisionneuseCPX) > 0);  // the valid preview drawn again
    }

    // ---- imports -------------------------------------------------------------

    void importDeProfils() {
        const std::string dxf = Copier("design4x/trois_polylignes.dxf", "a.dxf");
        const std::string dat = Copier("toolslib/selig.dat", "p.dat");
        frmCPX_Principale& f = Ouvrir4X();
        // Cleared after opening so that only the imports' recorded commands are counted below.
        CommandesEditionEnregistrees().appels.clear();
        // Several polylines: the sequence window closed without choosing changes nothing.
        test::CliquerFichierBibliotheque(f, dxf);
        // The trois_polylignes file has several polylines, so importing asks which one. Closing
        // without a choice must leave the design, the undo record and the boxes untouched.
        f.cmdImporterDepuisVisionneuseCPX[0]->click();
        QVERIFY(!ConceptionPresente);
        QCOMPARE(ConceptionCourante.NombrePointsE, 0);
        QVERIFY(CommandesEditionEnregistrees().appels.empty());
        QVERIFY((*d)->boites.empty());
        // A profile: imported on both sides of an empty design, an enlarged panel shrinks.
        test::CliquerFichierBibliotheque(f, dat);
        // Enlarged on purpose: a successful import is expected to uncheck it and so return the
        // panel to its small size.
        f.chkTailleVisuCPX->setChecked(true);
        f.cmdImporterDepuisVisionneuseCPX[0]->click();
        QVERIFY(ConceptionPresente);
        // Importing into an empty design fills it, taking selig.dat's 5 points and the file's
        // name, and records exactly one MemoPourUndo before the change.
        QCOMPARE(ConceptionCourante.NombrePointsE, 5);
        QCOMPARE(ConceptionCourante.NomFichierE, std::string("p.dat"));
        QCOMPARE(CommandesEditionEnregistrees().appels, std::vector<std::string>{"MemoPourUndo"});
        QVERIFY(!f.chkTailleVisuCPX->isChecked());
        QCOMPARE(f.lblNomFichier[0]->text(), "p.dat");
        // The viewed file gone: the import fails, said, and changes nothing.
        const TypeConception4X avant = ConceptionCourante;
        fs::remove(dat);
        // Button 1 is the other side's import. With its file gone, only Messages[65] appears, and
        // no second undo memo is recorded, so the count stays 1.
        f.cmdImporterDepuisVisionneuseCPX[1]->click();
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, Messages[65]);
        QVERIFY(ConceptionCourante == avant);
        QCOMPARE(CommandesEditionEnregistrees().appels.size(), std::size_t{1});
    }

    // Whole-design imports: a kv file, then a cpx file over it, and neither binds a file. A kvx is
    // then declined, then accepted, and only the accepted kvx binds its path and title.
    void importDUneConceptionEntiere() {
        const std::string kvx = Copier("design4x/aile_4x.kvx", "aile.kvx");
        const std::string cpx = Copier("anciens/complet.cpx", "b.cpx");
        const std::string kv = Copier("design2d/profils.kv", "c.kv");
        frmCPX_Principale& f = Ouvrir4X();
        // A kv file, then a cpx file over it (message 64 answered OK): neither binds a file.
        test::CliquerFichierBibliotheque(f, kv);
        // The design is empty here, so the import asks nothing.
        f.cmdImporterDepuisVisionneuseCPX[2]->click();
        QVERIFY(ConceptionPresente);
        QVERIFY((*d)->boites.empty());
        test::CliquerFichierBibliotheque(f, cpx);
        // The design now exists, so message 64 is asked and, with no scripted answer, taken as OK.
        f.cmdImporterDepuisVisionneuseCPX[2]->click();
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        // The root profile name comes from the cpx's content.
        QCOMPARE(ConceptionCourante.NomFichierE, std::string("naca2412.dat"));
        QVERIFY(!ConceptionAvecFichier);
        // With no bound file the plain Save button stays disabled.
        QVERIFY(!f.cmdSauverCPX->isEnabled());
        (*d)->Effacer();
        // Over a design: Cancel keeps it.
        const TypeConception4X avant = ConceptionCourante;
        test::CliquerFichierBibliotheque(f, kvx);
        (*d)->reponses = {vbCancel};
        // The scripted vbCancel answers message 64, so the design must stay equal to the snapshot.
        f.cmdImporterDepuisVisionneuseCPX[2]->click();
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, Messages[64]);
        QVERIFY(ConceptionCourante == avant);
        // OK: the project binds its file.
        f.cmdImporterDepuisVisionneuseCPX[2]->click();
        QVERIFY(ConceptionAvecFichier);
        // A kvx import binds that path, enables Save and sets the container's title to the file
        // name.
        QCOMPARE(ConceptionCourante.CheminFichier, kvx);
        QVERIFY(f.cmdSauverCPX->isEnabled());
        QCOMPARE(ConteneurKRVN::Instance().windowTitle(), "aile.kvx");
        QCOMPARE(ConceptionCourante.NombrePointsE, 5);
    }

    // The viewed project no longer there as it was viewed (trashed, deleted,
    // a folder in its place, a 2D project now): the whole-design import says
    // it could not open it and binds nothing, and Save still writes the
    // design's own file.
    void importDUnProjetQuiNEstPlusLa_data() {
        // Each row names what became of the viewed file between the preview and the import.
        QTest::addColumn<QString>("devenu");
        QTest::newRow("sent to the trash") << "corbeille";
        QTest::newRow("deleted") << "efface";
        QTest::newRow("a folder") << "dossier";
        QTest::newRow("a 2D project") << "2D";
    }
    // Binds propre.kvx first, then views vu.kvx and changes it on disk. The import must then fail
    // without rebinding, and Save must still write propre.kvx.
    void importDUnProjetQuiNEstPlusLa() {
        QFETCH(QString, devenu);
        const std::string propre = Copier("design4x/aile_4x.kvx", "propre.kvx");
        const std::string vu = Copier("design4x/aile_4x.kvx", "vu.kvx");
        frmCPX_Principale& f = Ouvrir4X();
        test::CliquerFichierBibliotheque(f, propre);
        f.cmdImporterDepuisVisionneuseCPX[2]->click();
        QCOMPARE(ConceptionCourante.CheminFichier, propre);
        test::CliquerFichierBibliotheque(f, vu);
        QVERIFY(f.cmdImporterDepuisVisionneuseCPX[2]->isEnabled());
        if (devenu == "corbeille") {
            // No answer is scripted, so the trash question goes through as Yes.
            f.cmdEffacerFichierCPX->click();  // the trash's question answered Yes
            QCOMPARE((*d)->boites.back().prompt, Messages[69]);
        } else {
            fs::remove(vu);
            // A folder now sits at the file's path.
            if (devenu == "dossier") fs::create_directories(vu);
            // A 2D project now sits under the same name the 4-axis one had.
            if (devenu == "2D") Copier("projet/deux_sequences.kvx", "vu.kvx");
        }
        // The button state still reflects the earlier preview; the file is only read again on
        // import.
        QVERIFY(f.cmdImporterDepuisVisionneuseCPX[2]->isEnabled());  // the viewer keeps the file
        // Read only in the 2D row, so Save can later be shown not to overwrite it.
        const std::string contenuVu = devenu == "2D" ? test::DossierTemporaire::lire(vu) : "";
        const TypeConception4X avant = ConceptionCourante;
        const QString titre = ConteneurKRVN::Instance().windowTitle();
        (*d)->Effacer();
        // Two boxes are expected: message 64, then a failure box. The failure box's prompt starts
        // with Messages[65] and a line break; rfind with position 0 is a starts-with test, since
        // more text follows.
        f.cmdImporterDepuisVisionneuseCPX[2]->click();  // message 64 answered OK
        QCOMPARE((*d)->boites.size(), std::size_t{2});
        QCOMPARE((*d)->boites[0].prompt, Messages[64]);
        QVERIFY2((*d)->boites[1].prompt.rfind(Messages[65] + "\r\n", 0) == 0, (*d)->boites[1].prompt.c_str());
        QCOMPARE((*d)->boites[1].titre, Titres[65]);
        QVERIFY(ConceptionCourante == avant);
        QCOMPARE(ConceptionCourante.CheminFichier, propre);
        // The failed import keeps the binding, the title and the design exactly as before.
        QCOMPARE(ConteneurKRVN::Instance().windowTitle(), titre);
        QVERIFY(ConceptionAvecFichier);
        QVERIFY(f.cmdSauverCPX->isEnabled());
        // Save writes the design's own file, and leaves the viewed path as it is.
        fs::remove(propre);
        (*d)->Effacer();
        f.cmdSauverCPX->click();
        QVERIFY2((*d)->boites.empty(), (*d)->boites.empty() ? "" : (*d)->boites[0].prompt.c_str());
        QVERIFY(fs::is_regular_file(propre));
        // The viewed path is left as each row made it: the folder remains, the 2D content is
        // unchanged, and otherwise nothing is there.
        if (devenu == "dossier") QVERIFY(fs::is_directory(vu));
        else if (devenu == "2D") QCOMPARE(test::DossierTemporaire::lire(vu), contenuVu);
        else QVERIFY(!fs::exists(vu));
    }

    // ---- files of the library --------------------------------------------------

    void copieDansLaBibliotheque() {
        const std::string source = (*dossier) / "source";
        fs::create_directories(source);
        fs::copy_file(test::CheminDonneesTest("toolslib/selig.dat"), source + "/a.dat");
        fs::copy_file(test::CheminDonneesTest("anciens/complet.cpx"), source + "/b.cpx");
        frmCPX_Principale& f = Ouvrir4X();
        // Several files, one of them gone meanwhile: named, no message 51.
        (*d)->fichiers = {source + std::string(1, '\0') + "a.dat" + '\0' + "absent.dxf" + '\0' + "b.cpx",
                          bib + "/dossier"};
        // The first scripted answer packs a folder and three names separated by NUL characters,
        // one of them absent; the second picks the target folder.
        f.cmdImporterProfilDansBibliothequeCPX->click();
        QVERIFY(fs::exists(bib + "/dossier/a.dat") && fs::exists(bib + "/dossier/b.cpx"));
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        // The report lists copied names, then a blank line, then the failed names, with CRLF
        // breaks.
        QCOMPARE((*d)->boites[0].prompt, TexteAjoute("copie_faite") + "\r\na.dat\r\nb.cpx\r\n\r\n" +
                                             TexteAjoute("copie_echouee") + "\r\nabsent.dxf");
        QVERIFY(test::NoeudBibliotheque(f.TreeBibliothequeCPX, bib + "/dossier/a.dat"));
        // The file request carries Messages[66] as its title and allows several files.
        QCOMPARE((*d)->demandes[0].titre, Messages[66]);
        QVERIFY((*d)->demandes[0].plusieurs);
        // One file, replacing its copy: message 51.
        (*d)->Effacer();
        (*d)->fichiers = {source + "/a.dat", bib};
        // A single file copied into bib gives only message 51.
        f.cmdImporterProfilDansBibliothequeCPX->click();
        QVERIFY(fs::exists(bib + "/a.dat"));
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, MessagesEtTitres[1][51]);
        // A library folder closed to writes: the copy names its target and the reason.
        (*d)->Effacer();
        fs::create_directories(bib + "/fige");
        // Read and execute only, so listing works but creating a file inside fails.
        fs::permissions(bib + "/fige", fs::perms::owner_read | fs::perms::owner_exec);
        (*d)->fichiers = {source + "/a.dat", bib + "/fige"};
        f.cmdImporterProfilDansBibliothequeCPX->click();
        // Restored before the checks, because a failed QCOMPARE returns at once and would leave
        // the folder unwritable for cleanup.
        fs::permissions(bib + "/fige", fs::perms::owner_all);
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt,
                 TexteAjoute("copie_echouee") + "\r\n" + bib + "/fige/a.dat (permission refusée)");
        // No folder chosen: message 50.
        (*d)->Effacer();
        (*d)->fichiers = {source + "/b.cpx", ""};
        // An empty folder answer gives message 50 and copies nothing.
        f.cmdImporterProfilDansBibliothequeCPX->click();
        QCOMPARE((*d)->boites[0].prompt, MessagesEtTitres[1][50]);
        QVERIFY(!fs::exists(bib + "/b.cpx"));
    }

    // Copies into the library folder over files of the same name. The shared helper returns an
    // empty string when every step matched, and otherwise a text describing the mismatch.
    void copieSurDesFichiersDuMemeNom() {
        // Into the library folder itself, over its own files: asked first, "Non" leaves them.
        frmCPX_Principale& f = Ouvrir4X();
        const auto cliquer = [&] { f.cmdImporterProfilDansBibliothequeCPX->click(); };
        const std::string ecart = test::CopiesSurDesFichiersDuMemeNom(bib, d->fake, cliquer);
        QVERIFY2(ecart.empty(), ecart.c_str());
        // The tree still holds the same-named file afterwards.
        QVERIFY(test::NoeudBibliotheque(f.TreeBibliothequeCPX, bib + "/carre.dat"));
    }

    // Deletes the viewed file through the trash. It checks the case with nothing viewed, the No
    // answer, the Yes answer, and a folder being refused.
    void suppressionDuFichierVu() {
        const std::string chemin = Copier("anciens/complet.cpx", "a.cpx");
        frmCPX_Principale& f = Ouvrir4X();
        // Nothing has been clicked yet, so the button answers with Messages[68].
        f.cmdEffacerFichierCPX->click();
        QCOMPARE((*d)->boites[0].prompt, Messages[68]);
        // Declined at the trash's question: the file stays, and no failure is said.
        (*d)->Effacer();
        test::CliquerFichierBibliotheque(f, chemin);
        (*d)->reponses = {vbNo};
        // vbNo answers the trash question. The file stays, and the one box is that question, which
        // names a.cpx; no failure message follows.
        f.cmdEffacerFichierCPX->click();
        QVERIFY(fs::exists(chemin));
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QVERIFY((*d)->boites[0].prompt.find("a.cpx") != std::string::npos);
        (*d)->Effacer();
        f.cmdEffacerFichierCPX->click();  // the trash's question answered Yes
        QVERIFY(!fs::exists(chemin));
        QCOMPARE((*d)->boites.back().prompt, Messages[69]);
        // The deleted file's node leaves the tree.
        QVERIFY(!test::NoeudBibliotheque(f.TreeBibliothequeCPX, chemin));
        // The preview state is kept even though its file is gone.
        QVERIFY(ApercuCPXValide);  // the viewer keeps the deleted file
        // A folder is refused.
        (*d)->Effacer();
        test::CliquerFichierBibliotheque(f, bib + "/dossier");
        f.cmdEffacerFichierCPX->click();
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        // A viewed folder is refused with Messages[70] and left on disk.
        QCOMPARE((*d)->boites[0].prompt, Messages[70]);
        QVERIFY(fs::exists(bib + "/dossier"));
    }

    // ---- the save buttons ------------------------------------------------------

    void nomEtFiltreInitiauxDesProfils() {
        // Checks the name and filter each profile-save button proposes from its label.
        frmCPX_Principale& f = Ouvrir4X();
        // LireProjet4Axes must return 1 here; the later steps need a loaded design.
        QCOMPARE(LireProjet4Axes(test::kAile), int16_t{1});
        // "profil.DAT" in capitals proposes "profil" with filter 2, while "aile.dxf" proposes
        // filter 1. The extension is dropped from the name in both cases.
        f.lblNomFichier[0]->setText("profil.DAT");
        f.lblNomFichier[1]->setText("aile.dxf");
        f.cmdSauveProfil_MouseUp(0);
        f.cmdSauveProfil_MouseUp(1);
        QCOMPARE((*d)->demandes.size(), std::size_t{2});
        QCOMPARE((*d)->demandes[0].nomFichier, std::string("profil"));
        QCOMPARE((*d)->demandes[0].filtreInitial, 2);
        QCOMPARE((*d)->demandes[0].titre, Messages[84]);
        QCOMPARE((*d)->demandes[1].nomFichier, std::string("aile"));
        QCOMPARE((*d)->demandes[1].filtreInitial, 1);
        // The proposed folder is the library folder.
        QCOMPARE((*d)->demandes[1].dossierInitial, bib);
        QVERIFY((*d)->boites.empty());
    }

    // Project save-as through cmdSauveProfil[2]. It checks cancel, a name already used by the 2D
    // project, a missing extension, and declining to replace a 2D project. It then checks a
    // successful save to a capitalised .KVX path, and the container's SauverConceptionSous.
    void sauvegardeDuProjet() {
        frmCPX_Principale& f = Ouvrir4X();
        QCOMPARE(LireProjet4Axes(test::kAile), int16_t{1});
        // Unbinds the loaded project so the save has to bind a new path.
        ConceptionAvecFichier = false;
        ConceptionCourante.CheminFichier.clear();
        // Snapshot of the INI file; the refused saves must leave it byte for byte unchanged.
        const std::string ini = test::DossierTemporaire::lire(CheminINI);
        FichierProjet2D = (*dossier) / "ailleurs/deux.kvx";
        dossier->ecrire("bib/projet2d.kvx", "[TypeProjet]\r\nOnglet=KV2D\r\n");
        auto sauver = [&](const std::string& chemin, int filtre = 1) {
            (*d)->Effacer();
            (*d)->fichiers = {chemin};
            (*d)->filtres = {filtre};
            f.chkEnregistrerSousCPX->setChecked(true);
            // A real mouse click, so the button's mouse-up path runs as it does for the user.
            QTest::mouseClick(f.cmdSauveProfil[2], Qt::LeftButton);
        };
        // Cancel, the 2D project's name elsewhere, no extension, No over a 2D project.
        sauver("");
        // Same file name as the open 2D project, in another folder: refused with Messages[81].
        sauver(bib + "/deux.kvx");
        QCOMPARE((*d)->boites[0].prompt, Messages[81]);
        // Filter 4 with no extension gives Messages[82].
        sauver(bib + "/nom", 4);
        QCOMPARE((*d)->boites[0].prompt, Messages[82]);
        (*d)->Effacer();
        (*d)->fichiers = {bib + "/projet2d.kvx"};
        (*d)->reponses = {vbNo};
        // The target holds a 2D project. Message 83 is answered vbNo, so the file keeps its two
        // lines.
        f.cmdSauveProfil_MouseUp(2);
        QCOMPARE((*d)->boites[0].prompt, Messages[83]);
        QCOMPARE(test::DossierTemporaire::lire(bib + "/projet2d.kvx"), std::string("[TypeProjet]\r\nOnglet=KV2D\r\n"));
        // None of the refused attempts leaves a file behind or binds the design.
        QVERIFY(!fs::exists(bib + "/deux.kvx") && !fs::exists(bib + "/nom"));
        QVERIFY(!ConceptionAvecFichier);
        QVERIFY(!f.cmdSauverCPX->isEnabled());
        QCOMPARE(test::DossierTemporaire::lire(CheminINI), ini);
        // ".KVX" in capitals: written and bound, the tree shows it previewed.
        const std::string chemin = bib + "/Aile.KVX";
        // The capital ".KVX" is accepted as a project extension, and the file is written under the
        // exact name typed.
        sauver(chemin);
        QVERIFY((*d)->boites.empty());
        QVERIFY(fs::exists(chemin));
        QVERIFY(ConceptionAvecFichier);
        QCOMPARE(ConceptionCourante.CheminFichier, chemin);
        QVERIFY(f.cmdSauverCPX->isEnabled());
        QCOMPARE(ConteneurKRVN::Instance().windowTitle(), "Aile.KVX");
        QVERIFY(!f.chkEnregistrerSousCPX->isChecked());
        // After saving, the tree selects the new file's node and previews it.
        QCOMPARE(CleNoeud(f.TreeBibliothequeCPX->currentItem()), chemin);
        QCOMPARE(CheminApercuCPX, chemin);
        QVERIFY(ApercuCPXValide);
        // The last folder is stored with a trailing slash.
        QCOMPARE(LireINI("Fichiers", "DernierRepertoire", ""), bib + "/");
        // The container's save-as is the same action.
        (*d)->Effacer();
        // Returns false when the scripted file answer is empty.
        QVERIFY(!f.SauverConceptionSous());  // cancelled
        (*d)->fichiers = {bib + "/autre.kvx"};
        // Same path as the button: returns true and rebinds the design.
        QVERIFY(f.SauverConceptionSous());
        QCOMPARE(ConceptionCourante.CheminFichier, bib + "/autre.kvx");
    }

    // The desktop's save chooser itself: a name typed without an extension
    // takes the one of the filter chosen, for the project and the profiles.
    void unNomSansExtensionPrendCelleDuFiltre_data() {
        // Only buttons 0 and 2 are used; only 2 binds the project path.
        QTest::addColumn<int>("bouton");  // cmdSauveProfil: 0 root, 2 the design
        QTest::addColumn<int>("filtre");  // 1-based in the chooser
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("ecrit");
        QTest::newRow("project") << 2 << 1 << "aile_test" << "aile_test.kvx";
        QTest::newRow("profile as DXF") << 0 << 1 << "inter300" << "inter300.dxf";
        QTest::newRow("profile as DAT") << 0 << 2 << "inter300" << "inter300.dat";
        // A typed extension that is already valid is kept as is rather than replaced by the
        // filter's.
        QTest::newRow("its own extension kept") << 0 << 1 << "inter300.dat" << "inter300.dat";
    }
    // Drives Qt's file chooser itself: a timer fills in and accepts the modal dialog while the
    // click is blocked inside it.
    void unNomSansExtensionPrendCelleDuFiltre() {
        QFETCH(int, bouton);
        QFETCH(int, filtre);
        QFETCH(QString, tape);
        QFETCH(QString, ecrit);
        frmCPX_Principale& f = Ouvrir4X();
        QCOMPARE(LireProjet4Axes(test::kAile), int16_t{1});
        ConceptionAvecFichier = false;
        ConceptionCourante.CheminFichier.clear();
        // The chooser opens in bib, so the expected path is bib plus the written name.
        EcrireINI("Fichiers", "DernierRepertoire", bib);
        // The desktop's file chooser; the message boxes still scripted.
        struct ChoixDuBureau : DialoguesQt {
            Dialogues* scriptes = nullptr;
            int MsgBox(const std::string& p, int b, const std::string& t) override { return scriptes->MsgBox(p, b, t); }
        } qt;
        qt.scriptes = &dialogues();
        Dialogues* avant = InstallerDialogues(&qt);
        bool vu = false;
        // Polls every 10 ms because the chooser runs its own event loop, and the timer fires
        // inside that loop.
        QTimer minuteur;
        minuteur.setInterval(10);
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            auto* boite = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Ticks before the chooser appears, or while some other modal widget is active, do
            // nothing.
            if (!boite) return;
            // Stopped first so the dialog is filled and accepted only once.
            minuteur.stop();
            vu = true;
            // "fileTypeCombo" and "fileNameEdit" are the object names of the combo and line edit
            // inside the widget-based QFileDialog.
            auto* types = boite->findChild<QComboBox*>("fileTypeCombo");
            // filtre counts from 1 and the combo from 0, so filter 2 selects index 1.
            types->setCurrentIndex(filtre - 1);
            // setCurrentIndex alone does not emit activated or textActivated, so both are emitted
            // by hand for anything listening to a user's choice.
            emit types->activated(filtre - 1);
            emit types->textActivated(types->currentText());
            boite->findChild<QLineEdit*>("fileNameEdit")->setText(tape);
            // Accepting the dialog ends its loop and lets the click continue.
            static_cast<QDialog*>(boite)->accept();
        });
        minuteur.start();
        f.chkEnregistrerSousCPX->setChecked(true);
        QTest::mouseClick(f.cmdSauveProfil[bouton], Qt::LeftButton);
        // Stops the timer in case the chooser never opened.
        minuteur.stop();
        InstallerDialogues(avant);
        // Proves the real chooser opened and was driven, not skipped.
        QVERIFY(vu);
        QVERIFY2((*d)->boites.empty(), (*d)->boites.empty() ? "" : (*d)->boites[0].prompt.c_str());
        const std::string chemin = bib + "/" + ecrit.toStdString();
        QVERIFY2(fs::exists(chemin), chemin.c_str());
        // The bare typed name must not exist unless it already was the expected name.
        QVERIFY(!fs::exists(bib + "/" + tape.toStdString()) || tape == ecrit);
        // Only the project button binds the written path.
        if (bouton == 2) QCOMPARE(ConceptionCourante.CheminFichier, chemin);
    }
};

// Creates the application object and runs every private slot of the class in order.
QTEST_MAIN(BibliothequeCPXTest)
#include "bibliotheque_exports_test.moc"
