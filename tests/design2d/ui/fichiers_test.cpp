// The files of the 2D window: new project, open by kind of file, reading a 2D
// project, save and save as, DXF export, the save-as panel, closing against the
// software board, the library's files, and the whole road from a library
// drawing to a project saved and opened again with the same cut.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/chemins.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "cut2d/etat.h"
#include "cut2d/trajet_final.h"
#include "design2d/aides_2d.h"
#include "aide_fenetre_2d.h"
#include "design2d/placement.h"
#include "design2d/projet2d.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design2d/ui/ouvreur_vectorisation.h"
#include "machine/lien_qtr5x.h"
#include "machine/memoires_qtr5x.h"
#include "shell/ouvreurs.h"
#include "messages/messages.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ini/profil.h"
#include "platform/shell/services_shell.h"
#include "platform/toolslib/toolslib.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/fin_programme.h"
#include "support/board_espionne.h"
#include "support/copies_meme_nom.h"
#include "support/dossier_temporaire.h"

using namespace korvane;

namespace {

namespace fs = std::filesystem;
using test::Seq;

// Joins the test data root given by KORVANE_TEST_DATA with a relative name, so
// Donnee("toolslib/rectangle.dxf") gives "<root>/toolslib/rectangle.dxf"; the file is used in
// place or copied, never written.
std::string Donnee(const std::string& nom) { return std::string(KORVANE_TEST_DATA) + "/" + nom; }

// The cut options the window's buttons show.
OptionsDecoupe2D OptionsDeLaFenetre(const frmKorvane2D& f) {
    // Starts from a default OptionsDecoupe2D and copies only the checked state of the three entry
    // and three exit buttons. Every other field keeps its default, so the cut computed before
    // saving and after reopening depends only on what the window shows.
    OptionsDecoupe2D o;
    for (int i = 0; i <= 2; ++i) {
        o.optEntrerBloc[i] = f.optEntrerBloc[i]->isChecked();
        o.optSortirBloc[i] = f.optSortirBloc[i]->isChecked();
    }
    return o;
}

// Builds a list that the tests index from 1: one sequence given means SequencesSource[1] is that
// sequence. The order of the initializer is kept.
Tableau<TypeSequence, 1> Liste(std::initializer_list<TypeSequence> sequences) {
    Tableau<TypeSequence, 1> t;
    for (const TypeSequence& s : sequences) t.push_back(s);
    return t;
}

// The two steps run in this order, and a failed preparation skips the final cut. On success it
// returns a copy of the global TrajetFinal2D, so a later computation cannot change a trajectory
// already kept by the test.
TypeSequence TrajetCalcule(const OptionsDecoupe2D& o) {
    if (!PreparerTrajetAssemble2D(o) || !CalculerTrajetFinal2D(o)) return {};
    return TrajetFinal2D;
}

}  // namespace

// Each test slot gets a fresh environment from init(), and cleanup() takes it down again. The raw
// pointers below point into env or into the window, so they are valid only between those two
// calls.
class FichiersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::EnvironnementFenetre2D> env;
    // Points at env->dossier, which holds the library and project files of one test; it is nulled
    // in cleanup before env is reset.
    test::DossierTemporaire* dossier = nullptr;
    // Points at env->carte, the software board with its test clock; the closing tests unplug it,
    // make it fail and read its heat state.
    CarteDeTest* carte = nullptr;
    // Records what is sent to the board, so a test can check the exact command list after clearing
    // envois.
    std::unique_ptr<test::BoardEspionne> espion;
    // Scripted dialogs: fichiers answers the file pickers in order, reponses answers the message
    // boxes, and boites and demandes record what was asked.
    std::unique_ptr<DialoguesDeTest> dialogues;
    frmKorvane2D* f = nullptr;
    // Counts calls to the program-end hook installed in init, so a close that ends the program can
    // be checked without quitting the test.
    int finsDuProgramme = 0;

    // Plain concatenation, with no separator added, so DossierBibliotheque must already end with
    // one. For that reason the tests strip its last character when they need the folder itself.
    std::string Bibliotheque(const std::string& nom = "") const { return DossierBibliotheque + nom; }
    // Walks every item of the library tree, nested ones included, and returns the first whose key
    // matches, or null; tests use the null to assert that a file is no longer listed.
    QTreeWidgetItem* Noeud(const std::string& cle) const {
        for (QTreeWidgetItemIterator it(f->TreeBibliothequeKV2D); *it; ++it)
            if (CleNoeud(*it) == cle) return *it;
        return nullptr;
    }
    // Opens this file with the open command; the answers are for the questions it asks.
    void Ouvrir(const std::string& chemin, std::vector<int> reponses = {}) {
        (*dialogues)->Effacer();
        (*dialogues)->fichiers = {chemin};
        (*dialogues)->reponses = std::move(reponses);
        f->cmdOuvrirFichierKV2D->click();
    }
    // The prompts of every message box since the last Effacer, in the order shown; an empty vector
    // means nothing was said.
    std::vector<std::string> Montres() const {
        std::vector<std::string> m;
        for (const auto& b : (*dialogues)->boites) m.push_back(b.prompt);
        return m;
    }
    // Two open paths, one of three points and one of two; marking the project modified makes the
    // new, open and close commands ask whether to save.
    static void Projet() {
        test::DefinirProjet({Seq({{0, 0}, {40, 0}, {40, 20}}), Seq({{50, 0}, {60, 10}})});
        Projet2DModifie = true;
    }
    // True when the view shows the travel with a 10 mm margin on each side and the Y axis pointing
    // down, and it touches at least one margin exactly. With CourseX 1200 and CourseY 600 that
    // means left <= -10, right >= 1210, top >= 610, bottom <= -10, with left at -10 or top at 610
    // to within 1e-3.
    static bool VueSurLaTable(const ZoneDessin& v) {
        const double e = 1e-3;
        return v.ScaleLeft() <= -10 + e && v.ScaleLeft() + v.ScaleWidth() >= MachineCourante.CourseX + 10 - e &&
               v.ScaleTop() >= MachineCourante.CourseY + 10 - e && v.ScaleTop() + v.ScaleHeight() <= -10 + e &&
               (std::abs(v.ScaleLeft() + 10) < e || std::abs(v.ScaleTop() - MachineCourante.CourseY - 10) < e);
    }

private slots:
    void initTestCase() {
        // The trash lives in the data folder: the tests have their own.
        static test::DossierTemporaire donnees;
        // The folder is static so it outlives every test, and it is set before any window exists,
        // so each deletion to the trash goes there.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(donnees.chemin().string()));
    }

    void init() {
        // The environment comes first: everything below writes into its folder, its machine and
        // its board.
        env = std::make_unique<test::EnvironnementFenetre2D>();
        ReinitialiserEtatDecoupe2D();
        dossier = &env->dossier;
        // Clears the 4-axis design, so a 4-axis file opened by one test cannot carry over into the
        // next.
        ConceptionCourante = TypeConception4X{};
        const fs::path bibliotheque = dossier->chemin() / "Bibliotheque";
        fs::create_directories(bibliotheque / "Mes Decoupes");
        // Both files land at the library root, which is where the tree, the open tests and the
        // delete test look for rectangle.dxf and trois_quatre.wvo.
        for (const char* nom : {"toolslib/rectangle.dxf", "design2d/trois_quatre.wvo"})
            fs::copy_file(Donnee(nom), bibliotheque / fs::path(nom).filename());
        // The useful width on reading a block is 1200 - 20 - 30 = 1150, which is what
        // lireUnProjet2D expects after reading BlocX=1500.
        env->Machine([](TypeMachine& m) {
            m.CourseX = 1200;
            m.CourseY = 600;
            m.MargeFilBloc = 20;
            m.MargeOrigineBloc = 30;
            m.MargeFilPlateau = 5;
            m.SaigneeVDParDefaut = 2;
            m.VitesseDecoupeParDefaut = 5;
            m.VitesseRapide = 20;
            m.VmaxSansAccXY = 10;
        });
        MatiereUtilisee = MatieresMachine[0];
        VitesseUtilisee = 3;
        SaigneeUtilisee = 0.5f;

        carte = &env->carte;
        // The test clock moves by this step on each exchange with the board, so a retry bound in
        // the closing test is a bound on exchanges rather than on wall time.
        carte->horloge.DefinirPasParEchange(1'000'000);
        espion = std::make_unique<test::BoardEspionne>(carte->carte);
        dialogues = std::make_unique<DialoguesDeTest>();
        finsDuProgramme = 0;
        // Replaces the real end of the program with a counter, so closing the window in a test
        // leaves the test process running.
        InstallerFinProgramme([this] { ++finsDuProgramme; });
        // Must run before Instance(): the window has to be installed before it is created and
        // shown.
        InstallerFenetre2D();  // the project writer reads the window's options
        f = &frmKorvane2D::Instance();
        f->show();
        // Clicks and cursor positions below assume a mapped window; without this wait, hover and
        // geometry checks would read an unexposed widget.
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup() {
        // The window is closed and its unload awaited before any global is reset, so its closing
        // handlers still see the state of the test.
        test::FermerFenetre2D();
        QTRY_VERIFY(!frmKorvane2D::InstanceChargee());
        frmImages::Decharger();
        InstallerFinProgramme(nullptr);
        ReinitialiserOuvreurs();
        ReinitialiserFenetresConception();
        dialogues.reset();
        espion.reset();
        carte = nullptr;
        dossier = nullptr;
        // The environment goes last, because dossier, carte and the spy all pointed into it.
        env.reset();
        ReinitialiserEtatDecoupe2D();
    }

    // ---- new project ----------------------------------------------------------

    void unNouveauProjetProposeDEnregistrer() {
        // Outside the library, so writing it does not touch the library tree.
        const std::string fichier = *dossier / "plaque.kvx";
        struct Cas {
            const char* quoi;
            bool avecFichier;
            std::vector<int> reponses;
            std::vector<std::string> choix;  // the save-as dialog's answers
            bool vide;                       // the project was emptied
            bool ecrit;                      // the file was written
        };
        // One case per answer to the new-project question: Cancel keeps all; Yes with an empty
        // save-as answer keeps all; Yes saves through the dialog or straight into the existing
        // file, then empties; No empties without writing.
        const Cas cas[] = {
            {"Annuler garde tout", false, {vbCancel}, {}, false, false},
            {"Oui puis enregistrement annule", false, {vbYes}, {""}, false, false},
            {"Oui sans fichier demande lequel", false, {vbYes}, {fichier}, true, true},
            {"Oui avec fichier enregistre sans demander", true, {vbYes}, {}, true, true},
            {"Non vide le projet", false, {vbNo}, {}, true, false},
        };
        for (const Cas& c : cas) {
            // Removed first, so fs::exists afterwards shows only what this case wrote.
            fs::remove(fichier);
            Projet();
            Projet2DAvecFichier = c.avecFichier;
            FichierProjet2D = c.avecFichier ? fichier : "";
            // Button and title are set to match the file state, as an open or a save would have
            // left them.
            f->cmdActualiserSauvegarde->setEnabled(c.avecFichier);
            f->setWindowTitle(c.avecFichier ? "plaque.kvx" : "Korvane - 2D");
            (*dialogues)->Effacer();
            (*dialogues)->reponses = c.reponses;
            (*dialogues)->fichiers = c.choix;
            f->cmdNouveauProjetKV2D->click();

            QCOMPARE((*dialogues)->boites.at(0).prompt, MessagesEtTitres[1][11]);
            QCOMPARE((*dialogues)->boites.at(0).titre, MessagesEtTitres[2][11]);
            QCOMPARE((*dialogues)->boites.at(0).boutons, int(vbYesNoCancel + vbExclamation));
            // The save-as dialog is asked once exactly when the case scripted a choice, so "Oui
            // avec fichier" proves the known file was used without asking.
            QVERIFY2((*dialogues)->demandes.size() == c.choix.size(), c.quoi);
            QVERIFY2(fs::exists(fichier) == c.ecrit, c.quoi);
            QVERIFY2((NbSequencesTransf == 0) == c.vide, c.quoi);
            // A kept project must still count as modified, or the next close would not ask.
            if (!c.vide) QVERIFY2(Projet2DModifie, c.quoi);
        }

        // After No: the table in view, tab 0, no file; the source list stays.
        Projet();
        // A source list that the new project must leave alone: NbSequencesSource stays 1 below.
        SequencesSource = Liste({Seq({{1, 1}, {2, 2}})});
        NbSequencesSource = 1;
        f->chkZoomProjet->setChecked(true);
        f->SSTab1->setCurrentIndex(1);
        // Set to 2 so the reset to 1.0 can be seen.
        EchelleProjet2D = 2;
        f->lblDimensionSelection->show();
        (*dialogues)->reponses = {vbNo};
        f->cmdNouveauProjetKV2D->click();
        QVERIFY(f->lblDimensionSelection->isHidden());
        QCOMPARE(NbSequencesTransf, 0);
        QVERIFY(SequencesTransf.empty());
        QCOMPARE(NbSequencesSelectionnees, 0);
        QCOMPARE(EchelleProjet2D, 1.0f);
        QVERIFY(!Projet2DModifie);
        QVERIFY(!Projet2DAvecFichier);
        QCOMPARE(FichierProjet2D, std::string());
        QCOMPARE(f->windowTitle(), "Korvane - 2D");
        QVERIFY(!f->cmdActualiserSauvegarde->isEnabled());
        QVERIFY(!f->chkZoomProjet->isChecked());
        QCOMPARE(f->SSTab1->currentIndex(), 0);
        // The new project shows the whole machine table, whatever view came before.
        QVERIFY(VueSurLaTable(*f->pctTransf));
        QCOMPARE(NbSequencesSource, 1);

        // An empty project asks nothing.
        (*dialogues)->Effacer();
        f->cmdNouveauProjetKV2D->click();
        QVERIFY((*dialogues)->boites.empty());
    }

    // ---- open -------------------------------------------------------------------

    void chaqueSorteDeFichierVaASaPlace_data() {
        // projet says whether the file replaces the project (after the new-project question) or
        // only fills the source list; legende is the exact text shown for its kind.
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<bool>("projet");
        QTest::addColumn<QString>("legende");
        QTest::newRow("kvx 2D") << "projet/deux_sequences.kvx" << true << "Projet 2D";
        QTest::newRow("wvo") << "design2d/trois_quatre.wvo" << true << "Projet 2D";
        QTest::newRow("kvx 4 axes") << "design2d/aile.kvx" << false << "Projet 4 axes";
        QTest::newRow("kv") << "design2d/profils.kv" << false << "Projet 4 axes";
        QTest::newRow("cpx") << "design2d/profils.cpx" << false << "Projet 4 axes";
        QTest::newRow("txt") << "design2d/deux_contours.txt" << false << "Profil(s) .txt";
        QTest::newRow("dxf") << "toolslib/rectangle.dxf" << false << "Profil(s) .dxf";
        QTest::newRow("dat") << "toolslib/selig.dat" << false << "Profil .datsans dimension";
        QTest::newRow("plt") << "design2d/carre.plt" << false << "Profil(s) .plt";
        QTest::newRow("eps") << "toolslib/dessin.eps" << false << "Profil(s) .eps";
    }

    void chaqueSorteDeFichierVaASaPlace() {
        QFETCH(QString, fichier);
        QFETCH(bool, projet);
        QFETCH(QString, legende);
        // A project, a source and a chosen and hovered source index of 1, so that every one of
        // them can be seen to change or to stay.
        Projet();
        SequencesSource = Liste({Seq({{1, 1}, {2, 2}})});
        NbSequencesSource = 1;
        SequenceSourceChoisie = SequenceSourceSurvolee = 1;
        const Tableau<TypeSequence, 1> avant = SequencesTransf;

        const std::string chemin = Donnee(fichier.toStdString());
        // vbNo answers the new-project question, which only project files ask; for the other kinds
        // the answer stays unused.
        Ouvrir(chemin, {vbNo});
        QCOMPARE((*dialogues)->demandes.at(0).dossierInitial, DossierBibliotheque);
        if (projet) {
            // The new-project question came first, then the file replaced the project.
            QCOMPARE(Montres(), std::vector<std::string>{MessagesEtTitres[1][11]});
            QVERIFY(NbSequencesTransf >= 2);
            // Written as !(a == b) because only == is relied on for these arrays.
            QVERIFY(!(SequencesTransf == avant));
            QCOMPARE(NbSequencesSource, 1);
        } else {
            QVERIFY((*dialogues)->boites.empty());
            QVERIFY(SequencesTransf == avant);
            QVERIFY(NbSequencesSource >= 1);
            // The source list was replaced: its first point is no longer the X of 1 put there
            // above.
            QVERIFY(SequencesSource[1].Points[1].X != 1);
        }
        QCOMPARE(SequenceSourceChoisie, 0);
        QCOMPARE(SequenceSourceSurvolee, 0);
        QCOMPARE(SequencesApercu2D.Count(), NbSequencesSource);
        QCOMPARE(f->lblTypeFichierKV2D->text(), legende);
        QVERIFY(!f->lblTypeFichierKV2D->isHidden());
        // Both the folder and the file are remembered in the INI after a successful open.
        QCOMPARE(LireINI("Fichiers", "DernierRepertoire", ""), ExtraireDossier(chemin));
        QCOMPARE(LireINI("Fichiers", "DernierProjet", ""), chemin);
    }

    void lOuvertureReconnaitLeTypeEtNeChangeRienSansRaison() {
        SequencesSource = Liste({Seq({{1, 1}, {2, 2}})});
        NbSequencesSource = 1;
        // Upper-case extension; a .kvx that says nothing of its kind is a 4-axis project.
        fs::copy_file(Donnee("toolslib/rectangle.dxf"), *dossier / "PLAN.DXF");
        Ouvrir(*dossier / "PLAN.DXF");
        QCOMPARE(f->lblTypeFichierKV2D->text(), "Profil(s) .dxf");
        const std::string aile = test::DossierTemporaire::lire(Donnee("design2d/aile.kvx"));
        // The substring starts at the 4-axis root section, so the file has no [TypeProjet] header
        // at all; it is still read as a 4-axis project, with its two sources.
        Ouvrir(dossier->ecrire("sans_type.kvx", aile.substr(aile.find("[Conception4axes_Emplanture]"))));
        QCOMPARE(f->lblTypeFichierKV2D->text(), "Projet 4 axes");
        QCOMPARE(NbSequencesSource, 2);

        // Cancelled, unknown, unreadable, or the project kept at the question:
        // nothing changes and nothing is remembered.
        Projet();
        // A marker value: after each failed or cancelled open, DernierProjet must still read
        // "avant".
        EcrireINI("Fichiers", "DernierProjet", "avant");
        const Tableau<TypeSequence, 1> projet = SequencesTransf;
        const Tableau<TypeSequence, 1> source = SequencesSource;
        // A well-formed project that declares a negative number of sequences, which must be
        // refused with the read error.
        const std::string negatif = dossier->ecrire(
            "negatif.kvx", "[TypeProjet]\r\nOnglet=KV2D\r\n[Decoupe2D_ParametresSequences]\r\nNombreSequences=-1\r\n");
        const std::string option = test::DossierTemporaire::lire(Donnee("projet/deux_sequences.kvx"));
        // Everything up to TypeEntree=0 is kept and the entry option is given 3 instead; the test
        // expects the read error for it.
        const std::string mauvaiseOption = dossier->ecrire(
            "option.kvx", option.substr(0, option.find("TypeEntree=0")) + "TypeEntree=3\r\n");
        struct Cas {
            std::string chemin;
            std::vector<int> reponses;
            std::vector<std::string> messages;
        };
        // A project whose sequence group lost its header: the read error, as the library tree gives it.
        std::string altere = option;
        // The 31 characters are exactly "[Decoupe2D_ParametresSequences]"; the replacement drops
        // the closing bracket and changes one letter, so the header is no longer found.
        altere.replace(altere.find("[Decoupe2D_ParametresSequences]"), 31, "[Decoupe2D_ParametresSequ#nces");
        const std::string enTeteAltere = dossier->ecrire("altere.kvx", altere);
        // An empty path stands for a cancelled file dialog and shows nothing; an unknown extension
        // shows message 12; each unreadable file shows message 10; the last is a good project
        // refused at the new-project question.
        const std::vector<Cas> cas = {
            {"", {}, {}},
            {dossier->ecrire("notes.doc", "x"), {}, {MessagesEtTitres[1][12]}},
            {enTeteAltere, {}, {MessagesEtTitres[1][10]}},
            {Donnee("design2d/sans_largeur.dat"), {}, {MessagesEtTitres[1][10]}},
            {Donnee("design2d/coupe.kv"), {}, {MessagesEtTitres[1][10]}},  // cut short before its Fin= line
            {negatif, {}, {MessagesEtTitres[1][10]}},
            {mauvaiseOption, {}, {MessagesEtTitres[1][10]}},
            {Donnee("projet/deux_sequences.kvx"), {vbCancel}, {MessagesEtTitres[1][11]}},
        };
        for (const Cas& c : cas) {
            Ouvrir(c.chemin, c.reponses);
            QCOMPARE(Montres(), c.messages);
            QVERIFY(SequencesTransf == projet);
            QVERIFY(SequencesSource == source);
            // The block width from before, 300, is kept: a failed read must not half-apply its
            // block.
            QCOMPARE(BlocX, 300.0f);
            QVERIFY(Projet2DModifie);
            QCOMPARE(LireINI("Fichiers", "DernierProjet", ""), std::string("avant"));
        }
        // After the loop, boites holds only the last case, whose single box is the new-project
        // question with its Yes/No/Cancel buttons.
        QCOMPARE((*dialogues)->boites.at(0).boutons, int(vbYesNoCancel + vbExclamation));
    }

    void lireUnProjet2D() {
        // Sequence0 lies outside the declared count of one and must be ignored. "12,5" has a
        // decimal comma and is read as 12.5, and the third field of a point is its flags, here 16.
        const std::string kvx = dossier->ecrire(
            "plaque.kvx",
            "[TypeProjet]\r\nOnglet=KV2D\r\n[Decoupe2D_ParametresSequences]\r\nNombreSequences=1\r\n"
            "[Decoupe2D_Sequence0]\r\nNombrePoints=1\r\n1=99:99\r\n"
            "[Decoupe2D_Sequence1]\r\nNombrePoints=2\r\n1=12,5:-3.25:16\r\n2=40:0\r\n"
            "[Decoupe2D_Bloc]\r\nBlocX=1500\r\nBlocY=580\r\n"
            "[Decoupe2D_Decoupe]\r\nTypeEntree=2\r\nTypeSortie=1\r\n");
        // Adding the bool counts only the toggles to checked, so each count of 1 shows that the
        // option's handler ran once when the file set it.
        int entreesChoisies = 0, sortiesChoisies = 0;
        connect(f->optEntrerBloc[2], &QPushButton::toggled, this, [&](bool c) { entreesChoisies += c; });
        connect(f->optSortirBloc[1], &QPushButton::toggled, this, [&](bool c) { sortiesChoisies += c; });
        // Tab 1 and an unmodified project are set here so the open can be seen to switch to tab 0
        // and to mark the project modified.
        f->SSTab1->setCurrentIndex(1);
        Projet2DModifie = false;

        Ouvrir(kvx);
        // The block kept in the useful zone: 1200 - 20 - 30 wide, 580 high as it fits.
        QCOMPARE(BlocX, 1150.0f);
        QCOMPARE(BlocY, 580.0f);
        // txtBloc[1] shows the width and txtBloc[0] the height.
        QCOMPARE(f->txtBloc[1]->text(), "1150");
        QCOMPARE(f->txtBloc[0]->text(), "580");
        QCOMPARE(NbSequencesTransf, 1);
        const TypePoint& p = SequencesTransf[1].Points[1];
        QCOMPARE(p.X, 12.5);
        QCOMPARE(p.Y, -3.25);
        QCOMPARE(p.Drapeaux, int16_t(16));
        // The options chosen (their handlers ran); the new project showed the
        // design tab, where the project was drawn.
        QCOMPARE(entreesChoisies, 1);
        QCOMPARE(sortiesChoisies, 1);
        QVERIFY(f->optEntrerBloc[2]->isChecked());
        QVERIFY(f->optSortirBloc[1]->isChecked());
        QCOMPARE(f->SSTab1->currentIndex(), 0);
        QCOMPARE(f->windowTitle(), "plaque.kvx");
        QCOMPARE(FichierProjet2D, kvx);
        QVERIFY(Projet2DAvecFichier);
        QVERIFY(Projet2DModifie);
        QVERIFY(f->cmdActualiserSauvegarde->isEnabled());

        // A .wvo becomes the project but leaves it without a file of its own;
        // drawn in the project view, it counts as modified.
        Ouvrir(Donnee("design2d/trois_quatre.wvo"), {vbNo});
        QCOMPARE(NbSequencesTransf, 2);
        QVERIFY(Projet2DModifie);
        // A .wvo point carries no flags, so they read as 0.
        QCOMPARE(SequencesTransf[1].Points[2].Drapeaux, int16_t(0));
        QCOMPARE(f->windowTitle(), "Korvane - 2D");
        QCOMPARE(FichierProjet2D, std::string());
        QVERIFY(!Projet2DAvecFichier);
        QVERIFY(!f->cmdActualiserSauvegarde->isEnabled());
        QCOMPARE(LireINI("Fichiers", "DernierProjet", ""), Donnee("design2d/trois_quatre.wvo"));
    }

    // ---- save -------------------------------------------------------------------

    void enregistrerSousPuisEnregistrer() {
        // An empty project is refused before any dialog.
        f->cmdSauverKV2D[0]->click();
        // The empty project is refused with message 198 before any file dialog, so demandes stays
        // empty.
        QCOMPARE(Montres(), std::vector<std::string>{Messages[198]});
        QVERIFY((*dialogues)->demandes.empty());

        Projet();
        const std::string fichier = Bibliotheque("Mes Decoupes/plaque.kvx");
        (*dialogues)->Effacer();
        (*dialogues)->fichiers = {fichier};
        f->cmdSauverKV2D[0]->click();
        QVERIFY((*dialogues)->boites.empty());
        // Save-as starts in the library folder, whatever was last used.
        QCOMPARE((*dialogues)->demandes.at(0).dossierInitial, DossierBibliotheque);
        QCOMPARE(FichierProjet2D, fichier);
        QVERIFY(Projet2DAvecFichier);
        QVERIFY(Projet2DModifie);
        QCOMPARE(f->windowTitle(), "plaque.kvx");
        QVERIFY(f->cmdActualiserSauvegarde->isEnabled());
        QVERIFY(Noeud(fichier));  // the tree lists the new file
        // The remembered folder keeps its trailing separator.
        QCOMPARE(LireINI("Fichiers", "DernierRepertoire", ""), Bibliotheque("Mes Decoupes/"));

        // The save command writes the same bytes again, into the same file.
        const std::string octets = test::DossierTemporaire::lire(fichier);
        // Removing the file first proves that the save command writes it again, and the byte
        // comparison proves it writes the same content.
        fs::remove(fichier);
        f->cmdActualiserSauvegarde->click();
        QCOMPARE(test::DossierTemporaire::lire(fichier), octets);
        QVERIFY(Projet2DModifie);

        // A file that cannot be written is said so; without a file, message 192.
        (*dialogues)->Effacer();
        FichierProjet2D = *dossier / "absent/plaque.kvx";
        // Called directly to read its result: false when the folder does not exist, and false
        // again when the project has no file.
        QVERIFY(!f->cmdActualiserSauvegarde_Click());
        Projet2DAvecFichier = false;
        QVERIFY(!f->cmdActualiserSauvegarde_Click());
        QCOMPARE(Montres(), (std::vector<std::string>{
                                Messages[203] + "\r\n" + FichierProjet2D + " (dossier introuvable)", Messages[192]}));
        QVERIFY(Messages[192].find("@") != std::string::npos);
        // boites[1] is the second of the two boxes, the no-file one, shown with OK only and the
        // critical icon.
        QCOMPARE((*dialogues)->boites[1].boutons, int(vbOKOnly + vbCritical));
    }

    void unProjetVideNEcrasePasSonFichier() {
        // Opened, then every sequence deleted: the save refuses, and the file
        // keeps its drawing.
        Projet();
        const std::string fichier = Bibliotheque("Mes Decoupes/plaque.kvx");
        (*dialogues)->fichiers = {fichier};
        f->cmdSauverKV2D[0]->click();
        const std::string octets = test::DossierTemporaire::lire(fichier);
        Ouvrir(fichier, {vbNo});
        QVERIFY(Projet2DAvecFichier);
        QCOMPARE(NbSequencesTransf, 2);
        // Selecting every path and setting the count by hand, so the delete command empties the
        // project.
        for (int32_t i = 1; i <= NbSequencesTransf; ++i) SequencesTransf[i].Selection = 1;
        NbSequencesSelectionnees = NbSequencesTransf;
        f->cmdPoubelle->click();
        QCOMPARE(NbSequencesTransf, 0);
        // The button stays enabled on an empty project; the refusal must come from the save
        // itself.
        QVERIFY(f->cmdActualiserSauvegarde->isEnabled());

        (*dialogues)->Effacer();
        f->cmdActualiserSauvegarde->click();
        QCOMPARE(Montres(), std::vector<std::string>{Messages[198]});
        QCOMPARE(test::DossierTemporaire::lire(fichier), octets);

        // The closing's Yes saves through the same command: the window stays.
        (*dialogues)->Effacer();
        (*dialogues)->reponses = {vbYes};
        bool annuler = false;
        // Yes tries the same save, which refuses the empty project, so annuler comes back true and
        // the closing stops.
        f->Form_QueryUnload(annuler);
        QVERIFY(annuler);
        QCOMPARE(test::DossierTemporaire::lire(fichier), octets);
    }

    // Each open and each new project starts its own undo history: undo never
    // brings back the project of before, and a save writes only the project
    // on screen, into its own file.
    void lAnnulationResteDansLeProjetOuvert() {
        // A: two outlines in a block 600 x 300; B: one triangle in 500 x 250.
        const std::string octetsA = test::DossierTemporaire::lire(Donnee("projet/deux_sequences.kvx"));
        const std::string a = dossier->ecrire("A.kvx", octetsA);
        const std::string b = dossier->ecrire(
            "B.kvx",
            "[TypeProjet]\r\nOnglet=KV2D\r\n[Decoupe2D_ParametresSequences]\r\nNombreSequences=1\r\n"
            "[Decoupe2D_Sequence1]\r\nNombrePoints=4\r\n1=0:0\r\n2=80:0\r\n3=40:60\r\n4=0:0\r\n"
            "[Decoupe2D_Bloc]\r\nBlocX=500\r\nBlocY=250\r\n[Decoupe2D_Decoupe]\r\nTypeEntree=0\r\nTypeSortie=0\r\n");
        // Emitting clicked directly reaches the slot even while the button is disabled, so this
        // proves undo is refused by the history itself and not only by the button.
        const auto annulerTantQuOnPeut = [&] {
            // Pressed more often than it is enabled: nothing older comes back either way.
            for (int i = 0; i < 4; ++i) emit f->cmdUndoKV2D[0]->clicked(false);
        };
        // Assumes nothing else is selected: the count is set to 1 to match the one sequence
        // marked.
        const auto choisir = [](int32_t i) {
            SequencesTransf[i].Selection = 1;
            NbSequencesSelectionnees = 1;
        };

        Ouvrir(a);
        choisir(2);
        // This gives A's history a state to undo to; opening B must make it unreachable.
        f->cmdPoubelle->click();  // one outline of A deleted: a state of A's history
        QCOMPARE(NbSequencesTransf, 1);
        // vbNo answers the question that the modified A asks before B replaces it.
        Ouvrir(b, {vbNo});
        QCOMPARE(NbSequencesTransf, 1);
        const Tableau<TypeSequence, 1> ouvert = SequencesTransf;
        // Opening starts with neither undo nor redo available.
        QVERIFY(!f->cmdUndoKV2D[0]->isEnabled());
        QVERIFY(!f->cmdUndoKV2D[1]->isEnabled());
        annulerTantQuOnPeut();
        QVERIFY(SequencesTransf == ouvert);
        QCOMPARE(BlocX, 500.0f);
        QCOMPARE(BlocY, 250.0f);
        QCOMPARE(f->txtBloc[1]->text(), "500");
        QCOMPARE(f->windowTitle(), "B.kvx");

        (*dialogues)->Effacer();
        f->cmdActualiserSauvegarde->click();
        QVERIFY((*dialogues)->boites.empty());
        // B is read back through the project reader: one sequence of four points, the apex at Y 60
        // and its 500 x 250 block, while A's bytes are untouched.
        Projet2DLu relu;
        QVERIFY(LireProjet2D(b, relu));
        QCOMPARE(relu.Sequences.Count(), 1);
        QCOMPARE(relu.Sequences[1].NombrePoints, 4);
        QCOMPARE(relu.Sequences[1].Points[3].Y, 60.0);
        QCOMPARE(relu.BlocX, 500.0f);
        QCOMPARE(relu.BlocY, 250.0f);
        QCOMPARE(test::DossierTemporaire::lire(a), octetsA);

        // Within B, undo and redo go between its own states.
        choisir(1);
        // A mirror gives B a state of its own, so one undo returns to the opened state and one
        // redo returns to the mirrored one.
        f->cmdMiroir->click();
        QVERIFY(!(SequencesTransf == ouvert));
        const Tableau<TypeSequence, 1> retourne = SequencesTransf;
        f->cmdUndoKV2D[0]->click();
        QVERIFY(SequencesTransf == ouvert);
        QVERIFY(!f->cmdUndoKV2D[0]->isEnabled());
        f->cmdUndoKV2D[1]->click();
        QVERIFY(SequencesTransf == retourne);

        // "Nouveau": an empty project with nothing behind it.
        const std::string octetsB = test::DossierTemporaire::lire(b);
        (*dialogues)->Effacer();
        (*dialogues)->reponses = {vbNo};
        // vbNo answers the save question that the mirrored B asks.
        f->cmdNouveauProjetKV2D->click();
        QVERIFY(!f->cmdUndoKV2D[0]->isEnabled());
        annulerTantQuOnPeut();
        QCOMPARE(NbSequencesTransf, 0);
        QCOMPARE(f->windowTitle(), "Korvane - 2D");
        QVERIFY(!f->cmdActualiserSauvegarde->isEnabled());
        QCOMPARE(test::DossierTemporaire::lire(b), octetsB);
        QCOMPARE(test::DossierTemporaire::lire(a), octetsA);
    }

    void exporterEnDXF() {
        Projet();
        const std::string dxf = Bibliotheque("plaque.dxf");
        (*dialogues)->fichiers = {dxf};
        // Index 1 of the save buttons is the DXF export.
        f->cmdSauverKV2D[1]->click();
        QVERIFY((*dialogues)->boites.empty());
        QVERIFY(Noeud(dxf));
        // The export is not the project's file.
        QVERIFY(!Projet2DAvecFichier);
        QCOMPARE(f->windowTitle(), "Korvane - 2D");
        // Read back: the project's points in order.
        std::vector<TypePointImport> relus(2);
        float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        // A 260-character buffer for the reader's message.
        std::string message(260, ' ');
        QVERIFY(LireFichier(relus, dxf, xmin, xmax, ymin, ymax, message) > 0);
        std::vector<std::pair<float, float>> lus;
        // Consecutive repeated points are collapsed, so the check sees the five vertices of the
        // two paths in order whether or not the reader repeats a point between entities.
        for (const TypePointImport& p : relus)
            if (lus.empty() || lus.back() != std::make_pair(p.X, p.Y)) lus.emplace_back(p.X, p.Y);
        QCOMPARE(lus, (std::vector<std::pair<float, float>>{{0, 0}, {40, 0}, {40, 20}, {50, 0}, {60, 10}}));
    }

    void lePanneauEnregistrerSousSeReplie() {
        QVERIFY(f->cmdSauverKV2D[0]->isHidden());
        QVERIFY(!f->TimerFermetureOutils->Enabled());
        f->chkEnregistrerSousKV2D->click();
        QVERIFY(f->chkEnregistrerSousKV2D->isChecked());
        QVERIFY(!f->cmdSauverKV2D[0]->isHidden() && !f->cmdSauverKV2D[1]->isHidden());
        QVERIFY(f->TimerFermetureOutils->Enabled());
        // Emitting the signal stands in for a real timer tick, so the fold happens at once and
        // deterministically.
        emit f->TimerFermetureOutils->Timer();
        QVERIFY(!f->chkEnregistrerSousKV2D->isChecked());
        QVERIFY(f->cmdSauverKV2D[0]->isHidden() && f->cmdSauverKV2D[1]->isHidden());
        QVERIFY(!f->TimerFermetureOutils->Enabled());
        // Folded by hand before its time.
        f->chkEnregistrerSousKV2D->click();
        f->chkEnregistrerSousKV2D->click();
        QVERIFY(f->cmdSauverKV2D[1]->isHidden());
        QVERIFY(!f->TimerFermetureOutils->Enabled());

        // Not while the pointer is over it: it folds at a tick after the pointer left.
        const QPoint loin = f->mapToGlobal(QPoint(2, f->height() - 2));
        for (QWidget* w : {static_cast<QWidget*>(f->cmdSauverKV2D[1]), static_cast<QWidget*>(f->chkEnregistrerSousKV2D)}) {
            f->chkEnregistrerSousKV2D->click();
            QCursor::setPos(w->mapToGlobal(w->rect().center()));
            // Checks that the cursor really moved; otherwise the hover case would not be tested at
            // all.
            QCOMPARE(QCursor::pos(), w->mapToGlobal(w->rect().center()));
            emit f->TimerFermetureOutils->Timer();
            QVERIFY2(f->chkEnregistrerSousKV2D->isChecked() && !f->cmdSauverKV2D[1]->isHidden(),
                     qPrintable(w->objectName()));
            // While hovered, the tick leaves the timer running, so a later tick can still fold the
            // panel.
            QVERIFY(f->TimerFermetureOutils->Enabled());
            QCursor::setPos(loin);
            emit f->TimerFermetureOutils->Timer();
            QVERIFY(!f->chkEnregistrerSousKV2D->isChecked());
            QVERIFY(f->cmdSauverKV2D[1]->isHidden());
        }
    }

    void lArbreGardeSesDossiersOuvertsEtSonChoix() {
        const std::string dossierOuvert = Bibliotheque("Mes Decoupes");
        const std::string rectangle = Bibliotheque("rectangle.dxf");
        fs::create_directories(dossierOuvert + "/Ailes");
        fs::create_directories(Bibliotheque("Autres"));
        dossier->ecrire("Bibliotheque/Mes Decoupes/Ailes/a.txt", "0:0\r\n1:1\r\n");
        dossier->ecrire("Bibliotheque/Autres/b.txt", "0:0\r\n1:1\r\n");
        f->cmdRafraichir->click();
        // Two nested folders opened and a third left closed, so the refresh can be seen to keep
        // exactly this set.
        Noeud(dossierOuvert)->setExpanded(true);
        Noeud(dossierOuvert + "/Ailes")->setExpanded(true);
        QVERIFY(!Noeud(Bibliotheque("Autres"))->isExpanded());
        QTreeWidget* arbre = f->TreeBibliothequeKV2D;
        arbre->scrollToItem(Noeud(rectangle));
        // Scrolled first so the item's rectangle is on screen, then a real mouse click at its
        // centre, as a user would choose it.
        QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, arbre->visualItemRect(Noeud(rectangle)).center());
        QCOMPARE(CleNoeud(arbre->currentItem()), rectangle);
        // Choosing a file node reads it into the source list.
        QVERIFY(NbSequencesSource > 0);

        // A refresh, then a save into the library: the same folders open, the same node chosen, not read again.
        const auto verifier = [&](const char* quand) {
            QVERIFY2(Noeud(dossierOuvert)->isExpanded(), quand);
            QVERIFY2(Noeud(dossierOuvert + "/Ailes")->isExpanded(), quand);
            QVERIFY2(!Noeud(Bibliotheque("Autres"))->isExpanded(), quand);
            QVERIFY2(arbre->currentItem() && CleNoeud(arbre->currentItem()) == rectangle, quand);
            QVERIFY2(arbre->currentItem()->isSelected(), quand);
            QVERIFY2(NbSequencesSource == 0, quand);
        };
        // Cleared here so the check after each step shows that the chosen node was kept without
        // being read again.
        NbSequencesSource = 0;
        f->cmdRafraichir->click();
        verifier("rafraichir");
        Projet();
        (*dialogues)->fichiers = {dossierOuvert + "/plaque.kvx"};
        f->cmdSauverKV2D[0]->click();
        QVERIFY(Noeud(dossierOuvert + "/plaque.kvx"));
        verifier("enregistrer");
    }

    // ---- closing ------------------------------------------------------------------

    void laFermetureArreteLaCarteEtProposeDEnregistrer() {
        // The wire heating by hand from the wire panel, heat changes allowed
        // during a cut; the close box ends the program once its question lets
        // it go, and stops the board then.
        EcrireTableDansQTR5XEtChargerEnRam(0);
        // Shows the wire panel, whose heat buttons drive the board directly.
        f->cmdDeplacementsManuels->click();
        QVERIFY(!f->pctFil->isHidden());
        f->optChauffe[0]->click();
        QVERIFY(f->optChauffe[0]->isChecked());
        QVERIFY(carte->carte.ChauffeActive());
        f->optChauffePendantDecoupe[0]->setChecked(true);
        // The material chosen here is the one written to the INI when the window closes, checked
        // below as "Polystyrène".
        f->comboMatieres->setCurrentIndex(1);
        // A modified project, its question answered "Annuler": everything as
        // it was, the wire still heating, nothing sent.
        Projet2DModifie = true;
        // Sends are cleared so that the Cancel case can be checked to send nothing at all.
        espion->envois.clear();
        (*dialogues)->reponses = {vbCancel};
        QVERIFY(!f->close());
        QCOMPARE((*dialogues)->boites.size(), std::size_t{1});
        QCOMPARE((*dialogues)->boites[0].prompt, Messages[5]);
        QVERIFY(f->isVisible());
        QVERIFY(carte->carte.ChauffeActive());
        QVERIFY(f->optChauffe[0]->isChecked());
        QVERIFY(f->optChauffePendantDecoupe[0]->isChecked());
        QCOMPARE(espion->Commandes(), std::vector<std::string>{});
        (*dialogues)->Effacer();

        Projet2DModifie = false;
        espion->envois.clear();
        bool chauffeALaFin = true;
        // The hook samples the board at the moment the program ends, so chauffeALaFin shows that
        // heat and motion were already off by then.
        InstallerFinProgramme([&] {
            ++finsDuProgramme;
            chauffeALaFin = carte->carte.ChauffeActive() || carte->carte.EnMarche();
        });
        QVERIFY(f->close());
        // The heat was off and the wire still before the program ended: the
        // panel's OFF ran, then S and P 0 until the board said so.
        QCOMPARE(finsDuProgramme, 1);
        QVERIFY(!chauffeALaFin);
        // The exact commands sent on the way out, in order.
        QCOMPARE(espion->Commandes(), (std::vector<std::string>{"P0", "S0", "P0"}));
        QVERIFY((*dialogues)->boites.empty());
        QCOMPARE(LireINI("Parametres", "MatiereUtilisee", ""), std::string("Polystyrène"));
        QTRY_VERIFY(!frmKorvane2D::InstanceChargee());

        // Unplugged: nothing is sent, the cut's heat option still goes back.
        InstallerFinProgramme([this] { ++finsDuProgramme; });
        f = &frmKorvane2D::Instance();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        carte->carte.Debrancher();
        espion->envois.clear();
        f->optChauffePendantDecoupe[0]->setChecked(true);
        // Started true so the handler can be seen to clear it.
        bool annuler = true;
        f->Form_QueryUnload(annuler);
        QVERIFY(!annuler);
        QVERIFY(espion->envois.empty());
        // The heat-during-cut option goes back to its second button even with the board unplugged.
        QVERIFY(f->optChauffePendantDecoupe[1]->isChecked());
        QCOMPARE(finsDuProgramme, 2);

        // A silent board: the repeats give up with the failure report, and the
        // closing goes on.
        carte->carte.Rebrancher();
        const int64_t debut = carte->horloge.MaintenantNs();
        // The next 100 sends fail, more than the closing retries, so the closing has to give up.
        carte->carte.EchouerEnvois(100, QTR5X_ErreurEnvoi);
        f->Form_QueryUnload(annuler);
        QVERIFY(!annuler);
        QVERIFY(!(*dialogues)->boites.empty());
        // The stop is offered again up to the link's bound.
        QVERIFY(carte->horloge.MaintenantNs() - debut <= 2 * DelaiEchoQTR5XNs);
        QCOMPARE(finsDuProgramme, 3);
    }

    void laFermetureDUnProjetModifie() {
        carte->carte.Debrancher();
        const std::string fichier = *dossier / "plaque.kvx";
        struct Cas {
            const char* quoi;
            // An empty name makes the case a project without file; the last case names a file
            // inside a folder that does not exist.
            std::string fichierProjet;  // "" for a project without file
            std::vector<int> reponses;
            std::vector<std::string> choix;
            bool fermee;
            bool ecrit;
        };
        const Cas cas[] = {
            {"Annuler", "", {vbCancel}, {}, false, false},
            {"Non", "", {vbNo}, {}, true, false},
            {"Oui sans fichier puis annule", "", {vbYes}, {""}, false, false},
            {"Oui sans fichier", "", {vbYes}, {fichier}, true, true},
            {"Oui avec fichier", fichier, {vbYes}, {}, true, true},
            {"Oui avec un fichier impossible", *dossier / "absent/plaque.kvx", {vbYes}, {}, false, false},
        };
        for (const Cas& c : cas) {
            fs::remove(fichier);
            Projet();
            Projet2DAvecFichier = !c.fichierProjet.empty();
            FichierProjet2D = c.fichierProjet;
            // Cleared before each case, so reading "Par defaut" afterwards shows that the closing
            // saved the settings, which happens only when the window actually closed.
            EcrireINI("Parametres", "MatiereUtilisee", "");
            finsDuProgramme = 0;
            (*dialogues)->Effacer();
            (*dialogues)->reponses = c.reponses;
            (*dialogues)->fichiers = c.choix;
            bool annuler = false;
            // Each case calls the query handler, not close(), so the window stays for the next
            // case even when it would have closed.
            f->Form_QueryUnload(annuler);
            QCOMPARE((*dialogues)->boites.at(0).prompt, Messages[5]);
            QCOMPARE((*dialogues)->boites.at(0).titre, Titres[5]);
            QCOMPARE((*dialogues)->boites.at(0).boutons, int(vbYesNoCancel + vbExclamation));
            QVERIFY2(annuler == !c.fermee, c.quoi);
            QVERIFY2(finsDuProgramme == (c.fermee ? 1 : 0), c.quoi);
            QVERIFY2(fs::exists(fichier) == c.ecrit, c.quoi);
            QVERIFY2((LireINI("Parametres", "MatiereUtilisee", "") == "Par defaut") == c.fermee, c.quoi);
        }

        // The close box itself: kept open on Cancel, closed (and the program
        // ended) on No.
        (*dialogues)->reponses = {vbCancel};
        // The close box goes through the same question: Cancel keeps the instance loaded.
        f->close();
        QVERIFY(frmKorvane2D::InstanceChargee());
        (*dialogues)->reponses = {vbNo};
        finsDuProgramme = 0;
        f->close();
        QCOMPARE(finsDuProgramme, 1);
        QTRY_VERIFY(!frmKorvane2D::InstanceChargee());
    }

    // ---- library files ------------------------------------------------------------

    void copierDesFichiersDansLaBibliotheque() {
        test::DossierTemporaire ailleurs;
        const std::string a = ailleurs.ecrire("a.dxf", test::DossierTemporaire::lire(Donnee("toolslib/rectangle.dxf")));
        ailleurs.ecrire("b.txt", "0:0\r\n1:1\r\n");
        const std::string destination = Bibliotheque("Mes Decoupes");

        // One file, then two from one folder, into a folder of the library.
        (*dialogues)->fichiers = {a, destination};
        f->cmdImporterProfil->click();
        // The file picker starts in the user's documents folder and allows several files.
        QCOMPARE((*dialogues)->demandes.at(0).dossierInitial, RepertoireSpecial(CSIDL_PERSONAL));
        QVERIFY((*dialogues)->demandes.at(0).plusieurs);
        // The folder picker starts at the library root, given without its trailing separator.
        QCOMPARE((*dialogues)->demandes.at(1).dossierInitial, Bibliotheque().substr(0, Bibliotheque().size() - 1));
        QCOMPARE(Montres(), std::vector<std::string>{MessagesEtTitres[1][51]});
        QVERIFY(Noeud(destination + "/a.dxf"));

        fs::remove(destination + "/a.dxf");
        f->cmdRafraichir->click();
        (*dialogues)->Effacer();
        (*dialogues)->fichiers = {ailleurs.chemin().string() + std::string("\0a.dxf\0b.txt", 12), destination};
        f->cmdImporterProfil->click();
        QCOMPARE(Montres(), std::vector<std::string>{MessagesEtTitres[1][51]});
        QVERIFY(Noeud(destination + "/a.dxf"));
        QVERIFY(Noeud(destination + "/b.txt"));

        // No folder chosen: nothing copied.
        (*dialogues)->Effacer();
        (*dialogues)->fichiers = {ailleurs.ecrire("c.dat", "c\r\n1 0\r\n0 0\r\n"), ""};
        f->cmdImporterProfil->click();
        QCOMPARE(Montres(), std::vector<std::string>{MessagesEtTitres[1][50]});
        QVERIFY(!fs::exists(destination + "/c.dat"));
    }

    void copierSurDesFichiersDuMemeNom() {
        const std::string racine = Bibliotheque().substr(0, Bibliotheque().size() - 1);
        // The helper drives the import through the scripted dialogs and returns a description of
        // any mismatch, empty when all went as expected.
        const std::string ecart =
            test::CopiesSurDesFichiersDuMemeNom(racine, dialogues->fake, [this] { f->cmdImporterProfil->click(); });
        QVERIFY2(ecart.empty(), ecart.c_str());
        QVERIFY(Noeud(Bibliotheque("carre.dat")));
    }

    void effacerUnFichierDeLaBibliotheque() {
        const std::string cercle = Bibliotheque("rectangle.dxf");
        // Nothing selected.
        f->TreeBibliothequeKV2D->clearSelection();
        // With nothing chosen in the tree, only message 205 is shown.
        f->cmdEffacerFichier->click();
        QCOMPARE(Montres(), std::vector<std::string>{Messages[205]});

        // Declined at the question: nothing moves, and no failure is said.
        f->TreeBibliothequeKV2D->setCurrentItem(Noeud(cercle));
        (*dialogues)->Effacer();
        (*dialogues)->reponses = {vbNo};
        f->cmdEffacerFichier->click();
        QVERIFY(fs::exists(cercle));
        // Exactly one box, the question naming the file: a No adds no failure message.
        QCOMPARE((*dialogues)->boites.size(), std::size_t{1});
        QVERIFY((*dialogues)->boites[0].prompt.find("rectangle.dxf") != std::string::npos);

        // Agreed: to the trash, said so, and the tree no longer lists it.
        (*dialogues)->Effacer();
        (*dialogues)->reponses = {vbYes};
        f->cmdEffacerFichier->click();
        QVERIFY(!fs::exists(cercle));
        QCOMPARE((*dialogues)->boites.at(0).prompt.find("rectangle.dxf") != std::string::npos, true);
        QCOMPARE((*dialogues)->boites.back().prompt, Messages[206]);
        QVERIFY(!Noeud(cercle));

        // The library folder itself is never offered.
        f->TreeBibliothequeKV2D->setCurrentItem(f->TreeBibliothequeKV2D->topLevelItem(0));
        (*dialogues)->Effacer();
        f->cmdEffacerFichier->click();
        QCOMPARE(Montres(), std::vector<std::string>{TexteAjoute("e2d_dossier_bibliotheque")});
        // Refused outright: a file at the library root is still there.
        QVERIFY(fs::exists(Bibliotheque("trois_quatre.wvo")));
    }

    void lImportDImageAttendSaFenetre() {
        // Hidden until an opener for the vectorisation window is installed.
        QVERIFY(f->cmdImporterImage->isHidden());
        // Once the program has a vectorisation window, the button opens it over
        // the 2D window.
        std::vector<RectangleTwips> ouvertures;
        // The opener only records the rectangle it is given, so no real window is opened.
        InstallerOuvreurVectorisation([&](const RectangleTwips& r) { ouvertures.push_back(r); });
        f->RetourAuChoixDuMode = true;
        // The window is unloaded and made again, so the new instance sees the installed opener.
        frmKorvane2D::Decharger();
        QTRY_VERIFY(!frmKorvane2D::InstanceChargee());
        f = &frmKorvane2D::Instance();
        f->show();
        QVERIFY(!f->cmdImporterImage->isHidden());
        f->cmdImporterImage->click();
        InstallerOuvreurVectorisation(nullptr);
        QCOMPARE(ouvertures.size(), std::size_t(1));
        const QRect g = f->frameGeometry();
        // The rectangle is in twips, 15 per pixel here, inset from the frame: a frame at x 100 and
        // 800 wide gives Left 100*15+600 = 2100 and Width 800*15-700 = 11300.
        QCOMPARE(ouvertures[0].Left, g.x() * 15 + 600);
        QCOMPARE(ouvertures[0].Width, g.width() * 15 - 700);
    }

    // ---- the whole road -------------------------------------------------------------

    void duDessinDeLaBibliothequeAuProjetRelu() {
        // The library's rectangle picked in the tree, added twice at scale 3,
        // a junction kept without offset, the block and the options chosen.
        f->TreeBibliothequeKV2D_NodeClick(Noeud(Bibliotheque("rectangle.dxf")));
        QCOMPARE(NbSequencesSource, 1);
        const ParametresPlacement placement{MachineCourante.CourseX, MachineCourante.MargeOrigineBloc,
                                            MachineCourante.MargeFilPlateau, 10, 10};
        // The same source placed twice at scale 3, each copy taken from SequencesSource[1] afresh.
        for (int k = 0; k < 2; ++k)
            PlacerCopieDansProjet(SequencesTransf, NbSequencesTransf, CopieGlissee(SequencesSource[1], 3.0f),
                                  NbSequencesSelectionnees, placement);
        QCOMPARE(NbSequencesTransf, 2);
        // Marks point 3 of the second copy as a junction without offset, so the flag has to
        // survive the save and reread.
        SequencesTransf[2].Points[3].Drapeaux = JonctionSansDecalage;
        BlocX = 120;
        BlocY = 60;
        f->AfficherDimensionsBloc();
        f->TracerProjet2D(false);
        f->optEntrerBloc[1]->setChecked(true);
        f->optSortirBloc[2]->setChecked(true);
        // A copy of the project and the cut taken from it, to compare against after reopening.
        const Tableau<TypeSequence, 1> projet = SequencesTransf;
        const TypeSequence trajet = TrajetCalcule(OptionsDeLaFenetre(*f));
        QVERIFY(trajet.NombrePoints > 10);

        const std::string fichier = Bibliotheque("Mes Decoupes/plaque.kvx");
        (*dialogues)->fichiers = {fichier};
        // Opens the save-as panel first, as a user has to, then saves into the library.
        f->chkEnregistrerSousKV2D->click();
        f->cmdSauverKV2D[0]->click();
        QVERIFY(fs::exists(fichier));

        // Another project: empty, another block, other options.
        f->lblDimensionSelection->show();
        (*dialogues)->reponses = {vbNo};
        f->cmdNouveauProjetKV2D->click();
        QVERIFY(f->lblDimensionSelection->isHidden());
        QCOMPARE(NbSequencesTransf, 0);
        // A different block and different options, so reopening has to restore the saved ones
        // rather than keep these.
        BlocX = BlocY = 300;
        f->optEntrerBloc[0]->setChecked(true);
        f->optSortirBloc[0]->setChecked(true);
        // Clears the cut state, so the cut after reopening is computed only from what was read.
        ReinitialiserEtatDecoupe2D();

        // Opened again: the same project, block and options, and the same cut.
        Ouvrir(fichier);
        QVERIFY((*dialogues)->boites.empty());
        QCOMPARE(BlocX, 120.0f);
        QCOMPARE(BlocY, 60.0f);
        QVERIFY(f->optEntrerBloc[1]->isChecked());
        QVERIFY(f->optSortirBloc[2]->isChecked());
        QCOMPARE(NbSequencesTransf, 2);
        for (int i = 1; i <= 2; ++i) {
            QCOMPARE(SequencesTransf[i].NombrePoints, projet[i].NombrePoints);
            for (int j = 1; j <= projet[i].NombrePoints; ++j) {
                // A tolerance of 1e-6 on the coordinates, which go through text and back.
                QVERIFY(std::abs(SequencesTransf[i].Points[j].X - projet[i].Points[j].X) <= 1e-6);
                QVERIFY(std::abs(SequencesTransf[i].Points[j].Y - projet[i].Points[j].Y) <= 1e-6);
                QCOMPARE(SequencesTransf[i].Points[j].Drapeaux, projet[i].Points[j].Drapeaux);
            }
        }
        // The same options read from the window, now restored from the file, must give the same
        // cut point for point, including fast moves and speeds.
        const TypeSequence relu = TrajetCalcule(OptionsDeLaFenetre(*f));
        QCOMPARE(relu.NombrePoints, trajet.NombrePoints);
        for (int j = 1; j <= trajet.NombrePoints; ++j) {
            QVERIFY(std::abs(relu.Points[j].X - trajet.Points[j].X) <= 1e-6);
            QVERIFY(std::abs(relu.Points[j].Y - trajet.Points[j].Y) <= 1e-6);
            QCOMPARE(relu.Points[j].Drapeaux, trajet.Points[j].Drapeaux);
            QCOMPARE(relu.Points[j].Rapide, trajet.Points[j].Rapide);
            QCOMPARE(relu.Points[j].Vitesse, trajet.Points[j].Vitesse);
        }
        QCOMPARE(f->windowTitle(), "plaque.kvx");
    }
};

// Qt Test's main runs initTestCase once, then init, each test and cleanup in turn for every slot.
QTEST_MAIN(FichiersTest)
#include "fichiers_test.moc"
