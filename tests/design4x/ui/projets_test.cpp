// The projects of the design window through the container as the program
// opens it: New and the reset in its three kinds, a profile opened into the
// root or the tip, the projects opened (4-axis, 2D converted, cpx, kv),
// Save, the comments panel, the way back to the chooser and the container's
// own close asking the window to save, and a whole road from the library
// viewer to a project saved, emptied and opened again.

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>
#include <filesystem>

#include "core/apercu.h"
#include "core/chemins.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "core/import_profil.h"
#include "core/nombres.h"
#include "core/projet_lecture.h"
#include "core/ui/bibliotheque_arbre.h"
#include "cut4x/etat.h"
#include "design2d/etat.h"
#include "design4x/commandes_cpx.h"
#include "design4x/etat.h"
#include "design4x/projets_cpx.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/minuterie.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "support/dossier_temporaire.h"
#include "support/non_fichiers.h"
#include "environnement_cpx.h"

using namespace korvane;
using korvane::test::FermerConceptionCPX;
using korvane::test::Ouvrir4X;
using korvane::test::PreparerConceptionCPX;
using korvane::test::Purger;
namespace fs = std::filesystem;

namespace {

// The colour a widget fills its background with (or of the role given).
QColor Fond(QWidget* w) { return w->palette().color(w->backgroundRole()); }
// Reads the colour of a chosen palette role rather than the background one, so a box can be
// compared with its own Button face or Base colour.
QColor Fond(QWidget* w, QPalette::ColorRole role) { return w->palette().color(role); }

// The reference form of dynamic_cast throws std::bad_cast when the installed cutting container is
// not a DecoupeConteneurMemoire, so a wrong setup fails the test at once instead of reading
// another object's fields.
DecoupeConteneurMemoire& Decoupe() { return dynamic_cast<DecoupeConteneurMemoire&>(DecoupeConteneur()); }
// Same checked cast for the 4-axis cutting window, whose recorded choices and texts the New test
// reads back through BoutonChoisi and TextePositionBloc.
FenetreD4XMemoire& D4X() { return dynamic_cast<FenetreD4XMemoire&>(FenetreD4X()); }

// What an opening asks of the undo history: a new one, from the design read.
const std::vector<std::string> kNouvelHistorique = {"ReinitialiserUndo", "MemoPourUndo"};

bool MemesPoints(const Tableau<TypePoint, 1>& a, const Tableau<TypePoint, 1>& b) {
    // Checking the counts first keeps the loop from indexing past the end of the shorter table;
    // two empty tables fall through the loop and count as equal.
    if (a.Count() != b.Count()) return false;
    // The loop runs from 1 to Count() inclusive, matching the 1 given as the table's second
    // template argument.
    for (int i = 1; i <= a.Count(); ++i)
        if (std::abs(a[i].X - b[i].X) > 5e-7 || std::abs(a[i].Y - b[i].Y) > 5e-7 || a[i].Drapeaux != b[i].Drapeaux)
            return false;
    // Reached only when every index passed all three checks.
    return true;
}

}  // namespace

// Test fixture over the design window as the container opens it. It inherits test::BancCPX
// privately (class default), and the d, dossier, bib and Copier used below are not declared in
// this class. Each test starts from init's reset and ends with FermerConceptionCPX.
class ProjetsCPXTest : public QObject, test::BancCPX {
    Q_OBJECT

    int choix = 0;
    // fins counts calls of the callback given to OuvrirBanc, and choix, just above, those of the
    // one given to PreparerConceptionCPX. The leaving tests expect choix to reach 1 when the user
    // goes back to the chooser, and fins to reach 1 only when the program itself ends.
    int fins = 0;

    // A release of the left button over the button, as the user makes it.
    static void Relacher(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }
    // A 4-axis project of the library as the current design, bound to its file.
    std::string ProjetOuvert(frmCPX_Principale& f) {
        // Copies the library fixture under the name aile.kvx, so the window title and labels the
        // tests compare read "aile.kvx".
        const std::string chemin = Copier("design4x/aile_4x.kvx", "aile.kvx");
        test::OuvrirProjetCPX(f, chemin);
        (*d)->Effacer();
        // The open itself records a reset of the undo history and a memo. Clearing the record here
        // means a test's checks on CommandesEditionEnregistrees see only what happens after the
        // project is loaded.
        CommandesEditionEnregistrees().appels.clear();
        return chemin;
    }

private slots:
    // OuvrirBanc runs once per test case. The callback only bumps fins, which init sets back to
    // zero before every test.
    void initTestCase() { OuvrirBanc([this] { ++fins; }); }
    // Closes what OuvrirBanc opened, once after the last test.
    void cleanupTestCase() { FermerBanc(); }
    // Resets the shared bench before anything else. The remaining steps reset the globals that a
    // previous test may have changed, so each test's results do not depend on which tests ran
    // before it.
    void init() {
        RemettreBanc();
        ViderBibliotheque();
        // The open dialog's initial folder is compared with DossierRacine in ouvrirUnProjet, so it
        // points into this run's temporary folder and ends with "/".
        DossierRacine = dossier->chemin().string() + "/";
        // The callback counts each return to the chooser. retourAuChoix expects 1 when the user
        // leaves and 0 when the user stays.
        PreparerConceptionCPX([this] { ++choix; });
        ReinitialiserImportProfil();
        FichierProjet2D.clear();
        ParametresDecoupe4X = {};
        CommandesEditionEnregistrees().appels.clear();
        // Assigning a default-built object through the reference empties its recorded appels and
        // sets cote back to zero. The opening tests count "ActiverActualiserEnregistrement" in
        // appels.
        Decoupe() = DecoupeConteneurMemoire{};
        // The counters are zeroed last, after the preparation steps above, which may call the
        // callbacks.
        choix = fins = 0;
    }
    // Closes the design window after each test, even after a failed check, because QtTest always
    // calls cleanup.
    void cleanup() { FermerConceptionCPX(); }

    // ---- New and the reset ---------------------------------------------------------

    void nouveauProjet() {
        frmCPX_Principale& f = Ouvrir4X();
        // The container's design interface must be this very window, or the container's own close
        // and save paths used later would reach another object.
        QCOMPARE(&ConceptionConteneur(), static_cast<InterfaceConceptionConteneur*>(&f));
        // No design: nothing shown, nothing done.
        f.cmdNouveauProjetCPX->click();
        // With no design loaded, New asks nothing, so no message box is recorded.
        QVERIFY((*d)->boites.empty());

        ProjetOuvert(f);
        // Selection kind, wire view, point display, angle and comment are set away from their
        // defaults. The checks below can then tell which of them New keeps and which it empties.
        f.optSelection[2]->setChecked(true);
        f.chkFil->setChecked(true);
        f.chkAfficherPoints[1]->setChecked(false);
        f.hscOmega->setValue(100);
        f.DefinirTexteCommentaire("un commentaire");
        // Remembered so the test can show that New leaves the library tree's current item where it
        // was.
        const QTreeWidgetItem* noeud = f.TreeBibliothequeCPX->currentItem();
        // Cleared again because the setters above may record edit calls, and New must add none.
        CommandesEditionEnregistrees().appels.clear();
        // Cancel keeps everything.
        (*d)->reponses = {vbCancel};
        // The first answer queued in reponses goes to message 58. Cancel leaves the bound design
        // and its five root points untouched.
        f.cmdNouveauProjetCPX->click();
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, Messages[58]);
        QCOMPARE((*d)->boites[0].titre, Titres[58]);
        QCOMPARE((*d)->boites[0].boutons, vbOKCancel + vbExclamation);
        QVERIFY(ConceptionPresente && ConceptionAvecFichier);
        QCOMPARE(ConceptionCourante.NombrePointsE, 5);
        // OK: the design and the window emptied.
        f.cmdNouveauProjetCPX->click();
        QVERIFY(!ConceptionPresente && !ConceptionAvecFichier);
        QVERIFY(ConceptionCourante.CheminFichier.empty());
        QCOMPARE(ConceptionCourante.NombrePointsE + ConceptionCourante.NombrePointsS, 0);
        // A fresh block gets thickness 40 and bottom margin 10, not zero like the points.
        QCOMPARE(ConceptionCourante.Bloc.Epaisseur, 40.0f);
        QCOMPARE(ConceptionCourante.Bloc.MargeBfS, 10.0f);
        // Both the perspective view and the screen view data are gone, so nothing is left to draw.
        QVERIFY(PerspectiveE.empty() && EcranS.empty());
        QVERIFY(!f.cmdSauverCPX->isEnabled());
        // Each tool of JeuOutils must be disabled. The widget's object name goes into the failure
        // message, so a failing run names the tool.
        for (QWidget* w : f.JeuOutils()) QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(f.lblNomFichier[0]->text().isEmpty() && f.lblNomFichier[1]->text().isEmpty());
        for (QLabel* l : {f.lblNumPtE[2], f.lblNumPtS[0], f.lblCoordPtE[9], f.lblCoordPtS[4], f.lblHauteur[0],
                          f.lblDiedre, f.lblStatusBarCPX, f.lblFleche})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        // The point counter falls back to its own Button role colour, the face a box shows when
        // nothing is selected.
        QCOMPARE(Fond(f.lblNumPtE[2]), Fond(f.lblNumPtE[2], QPalette::Button));
        for (QLineEdit* b : {f.txtCorde[0], f.txtCorde[1], f.txtEcartementZ, f.txtFleche, f.txtDiedreMm, f.txtDiedreDeg})
            QCOMPARE(b->text(), "0.0");
        QVERIFY(f.txtCommentaire->toPlainText().isEmpty() && CommentaireProjet.empty());
        // Light grey marks the comments switch when there is no comment; commentaires shows 192,
        // 255, 192 once the box holds text.
        QCOMPARE(Fond(f.chkVoirCommentaires), QColor(224, 224, 224));
        QCOMPARE(f.frmPoints[0]->title(), "Emplanture");
        QCOMPARE(f.frmPoints[1]->title(), "Saumon");
        // With no file, the caption shows the mode name in French.
        QCOMPARE(ConteneurKRVN::Instance().windowTitle(), "Korvane - 4 axes");
        // Kept: the undo buffer, the selection kind, the display boxes, the angles, the tree.
        QVERIFY(CommandesEditionEnregistrees().appels.empty());
        QVERIFY(f.optSelection[2]->isChecked());
        QVERIFY(f.chkFil->isChecked() && !f.chkAfficherPoints[1]->isChecked());
        QCOMPARE(f.hscOmega->value(), 100);
        QCOMPARE(f.TreeBibliothequeCPX->currentItem(), noeud);

        // The caption without a file is the one the opens give, in the user's language.
        TraduireMessages_En({});
        ProjetOuvert(f);
        f.cmdNouveauProjetCPX->click();
        QVERIFY(!ConceptionPresente);
        QCOMPARE(ConteneurKRVN::Instance().windowTitle(), "Korvane - 4 axis");
        TraduireMessages({});
    }

    // Sets a machine margin of 20 and a plate spacing of 50, a ballast thickness of 25, a
    // leading-edge exit choice and cutting side 1. It then shows the cutting tab, so a New coming
    // from the cutting window can be seen to reset some of these and use others.
    void nouveauProjetDepuisLaFenetreDeDecoupe() {
        frmCPX_Principale& f = Ouvrir4X();
        ProjetOuvert(f);
        MachineCourante.MargeOrigineBloc = 20;
        MachineCourante.EcartementY1Plateau = 50;
        D4X().DefinirTexteEpaisseurLest("25");
        D4X().ChoisirBouton(GroupeD4X::optSortieBA, 1);
        Decoupe().cote = 1;
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        c.AfficherOnglet(1);
        // The spy records every current-tab change of the container's mode bar, in order.
        QSignalSpy onglets(c.SSTabModeSoft, &QTabBar::currentChanged);
        // As the cutting window's New reaches it.
        FenetreCPX().NouveauProjet4X(NouveauProjetD4X);
        QCOMPARE(onglets.size(), 2);
        QCOMPARE(onglets[0][0].toInt(), 0);
        QCOMPARE(onglets[1][0].toInt(), 1);
        QVERIFY(!ConceptionPresente);
        // The exit choice and the cutting side return to 0, while the block alignment is set to 1.
        QCOMPARE(D4X().BoutonChoisi(GroupeD4X::optSortieBA), int16_t{0});
        QCOMPARE(Decoupe().cote, int16_t{0});
        QCOMPARE(D4X().BoutonChoisi(GroupeD4X::optAlignementBlocZ), int16_t{1});
        // The first block position takes the machine's MargeOrigineBloc of 20 set above. The
        // others come back as 0, 0 and 600.
        QCOMPARE(D4X().TextePositionBloc(0), std::string("20.0"));
        QCOMPARE(D4X().TextePositionBloc(1), std::string("0.0"));
        QCOMPARE(D4X().TextePositionBloc(2), std::string("0.0"));
        QCOMPARE(D4X().TextePositionBloc(3), std::string("600.0"));
        QCOMPARE(D4X().MaxPositionSortieIntermediaire(1), 7);
        QCOMPARE(D4X().MaxPositionSortieIntermediaire(2), 10);
        QCOMPARE(D4X().LegendeNumPtSortieIntermediaire(1), std::string("N\xC2\xB0   "));
        // The stored cutting parameters gather the typed ballast thickness 25, the margin 20 and
        // the reset positions.
        QVERIFY((ParametresDecoupe4X == TypePlacementBlocD4X{25, 20, 0, 600, 0, 1}));
        QCOMPARE(ZFaceSaumonD4X, 650.0f);
        QCOMPARE(ZFaceEmplantureD4X, 650.0f);
    }

    // A New for inserting a profile keeps the whole block and the spacing, but empties the points.
    void insertionDeProfilGardeBlocEtEcartement() {
        frmCPX_Principale& f = Ouvrir4X();
        ProjetOuvert(f);
        const TypeBloc4X bloc = ConceptionCourante.Bloc;
        const float ecartement = ConceptionCourante.Ecartement;
        // Only a spacing above zero shows it was really kept, rather than reset to the zero a
        // plain New gives.
        QVERIFY(ecartement > 0);
        FenetreCPX().NouveauProjet4X(NouveauProjetInsertion);
        QVERIFY(ConceptionCourante.Bloc == bloc);
        QCOMPARE(ConceptionCourante.Ecartement, ecartement);
        QCOMPARE(ConceptionCourante.NombrePointsE, 0);
        // The expected text is built with the same Format pattern and VirguleEnPoint the window
        // would use for the kept spacing. A locale that writes a decimal comma therefore still
        // compares equal.
        QCOMPARE(f.txtEcartementZ->text(), QString::fromStdString(VirguleEnPoint(Format(ecartement, "#####0.0##"))));
        // The insertion stays on the design tab.
        QCOMPARE(ConteneurKRVN::Instance().OngletAffiche(), int16_t{0});
    }

    // ---- open a profile ----------------------------------------------------------

    void ouvrirUnProfil() {
        // The fixture is copied into the library before the window opens, so the dialog's answer
        // names a real file.
        const std::string dxf = Copier("toolslib/rectangle.dxf", "rect.dxf");
        frmCPX_Principale& f = Ouvrir4X();
        CommandesEditionEnregistrees().appels.clear();
        // Opening the file flyout is what shows the profile and project buttons that the clicks
        // below need.
        f.chkOuvrirFichierCPX->click();
        QVERIFY(f.cmdOuvrirProfil[0]->isVisible() && f.cmdOuvrirProjet->isVisible());
        (*d)->fichiers = {dxf};
        // Relacher clicks at the button's centre, as a user would, rather than calling click()
        // directly.
        Relacher(f.cmdOuvrirProfil[0]);
        QCOMPARE((*d)->demandes.size(), std::size_t{1});
        const DemandeFichier& q = (*d)->demandes[0];
        QCOMPARE(q.titre, std::string("Importation d'un fichier profil (.dxf, .dat, .plt, .eps, .txt)"));
        QCOMPARE(q.filtreInitial, 6);
        QCOMPARE(q.dossierInitial, bib);
        // Each filter entry is a caption and a pattern joined by "|", and entries are joined by
        // "|" too. Six entries make 12 fields and so 11 separators.
        QCOMPARE(std::count(q.filtre.begin(), q.filtre.end(), '|'), 11);  // six entries
        QVERIFY(q.filtre.starts_with("DAO (*.dxf)|*.dxf|Profil (*.dat)|*.dat|"));
        QVERIFY(q.filtre.ends_with("|Tous les fichiers profil connus|*.dxf;*.dat;*.plt;*.eps;*.txt"));
        // Choosing a file stores its folder with a trailing "/". The tip's request below starts
        // from that stored folder, not from bib.
        QCOMPARE(LireINI("Fichiers", "DernierRepertoire", ""), bib + "/");
        QVERIFY((*d)->boites.empty());
        QVERIFY(ConceptionPresente);
        // Into an empty design a profile goes to both sides.
        QVERIFY(ConceptionCourante.NombrePointsE > 0);
        QCOMPARE(ConceptionCourante.NombrePointsS, ConceptionCourante.NombrePointsE);
        QCOMPARE(f.lblNomFichier[0]->text(), "rect.dxf");
        // Exactly one undo memo is recorded for the import.
        QCOMPARE(CommandesEditionEnregistrees().appels, std::vector<std::string>{"MemoPourUndo"});
        // The counters follow the new points.
        QCOMPARE(IndexPointE, 1);
        QCOMPARE(f.lblNumPtE[2]->text(), "1");
        // The tip, from the folder used last.
        (*d)->fichiers = {dxf};
        Relacher(f.cmdOuvrirProfil[1]);
        QCOMPARE((*d)->demandes[1].dossierInitial, bib + "/");
        QCOMPARE(ConceptionCourante.NombrePointsS, ConceptionCourante.NombrePointsE);
        // The tip import adds a second memo, making two in all. Later failed imports must leave
        // this count at two.
        QCOMPARE(CommandesEditionEnregistrees().appels.size(), std::size_t{2});
        QCOMPARE(f.lblNumPtS[2]->text(), "1");
        // Snapshot of the design, for checking that each failed import below changes nothing.
        const TypeConception4X avant = ConceptionCourante;
        (*d)->Effacer();  // the file's comment joined the project's

        // A file that cannot be read: message 71, nothing changes.
        const std::string casse = dossier->ecrire("bib/casse.dxf", "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
        (*d)->fichiers = {casse};
        Relacher(f.cmdOuvrirProfil[0]);
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, Messages[71]);
        QCOMPARE((*d)->boites[0].titre, Titres[71]);
        QCOMPARE((*d)->boites[0].boutons, vbOKOnly + vbCritical);
        QVERIFY(ConceptionCourante == avant);
        // Several polylines and the sequence window closed without validating: nothing at all.
        (*d)->Effacer();
        (*d)->fichiers = {Copier("design4x/trois_polylignes.dxf", "trois.dxf")};
        // The sequence window that several polylines bring up closes here without validating, so
        // no message and no change follow.
        Relacher(f.cmdOuvrirProfil[1]);
        QVERIFY((*d)->boites.empty());
        QVERIFY(ConceptionCourante == avant);
        // The dialog cancelled: nothing, not even the folder.
        EcrireINI("Fichiers", "DernierRepertoire", "/ailleurs/");
        (*d)->fichiers = {""};
        Relacher(f.cmdOuvrirProfil[0]);
        QCOMPARE(LireINI("Fichiers", "DernierRepertoire", ""), std::string("/ailleurs/"));
        QCOMPARE(CommandesEditionEnregistrees().appels.size(), std::size_t{2});
        QVERIFY((*d)->boites.empty());
    }

    // ---- open a project ------------------------------------------------------------

    void ouvrirUnProjet() {
        frmCPX_Principale& f = Ouvrir4X();
        CommandesEditionEnregistrees().appels.clear();
        // A 4-axis project, its extension in capitals.
        const std::string kvx = Copier("design4x/aile_4x.kvx", "AILE.KVX");
        f.chkOuvrirFichierCPX->click();
        (*d)->fichiers = {kvx};
        Relacher(f.cmdOuvrirProjet);
        const DemandeFichier& q = (*d)->demandes[0];
        // The project request uses message 73 as its title, two filter entries with the first one
        // chosen, and the root folder as its start.
        QCOMPARE(q.titre, Messages[73]);
        QCOMPARE(q.filtre, std::string("Projet Korvane et autres (*.kvx;*.cpx;*.kv)|*.kvx;*.cpx;*.kv|Tous les fichiers "
                                       "(*.*)|*.*"));
        QCOMPARE(q.filtreInitial, 1);
        QCOMPARE(q.dossierInitial, DossierRacine);
        QVERIFY((*d)->boites.empty());
        QVERIFY(ConceptionPresente && ConceptionAvecFichier);
        QCOMPARE(ConceptionCourante.CheminFichier, kvx);
        // A bound project shows its file name as the window caption.
        QCOMPARE(ConteneurKRVN::Instance().windowTitle(), "AILE.KVX");
        QVERIFY(f.cmdSauverCPX->isEnabled());
        // Opening a 4-axis project tells the cutting container once to enable its refreshed save.
        // projet2DConverti expects zero for a converted 2D project.
        QCOMPARE(std::count(Decoupe().appels.begin(), Decoupe().appels.end(), "ActiverActualiserEnregistrement"), 1);
        // The history is reset and then memorised from the design that was read.
        QCOMPARE(CommandesEditionEnregistrees().appels, kNouvelHistorique);
        // A successful open closes the flyout and hides its buttons.
        QVERIFY(!f.chkOuvrirFichierCPX->isChecked());
        QVERIFY(f.cmdOuvrirProjet->isHidden());

        // Over a design: message 72, Cancel stops before the dialog.
        (*d)->Effacer();
        (*d)->reponses = {vbCancel};
        f.chkOuvrirFichierCPX->click();
        Relacher(f.cmdOuvrirProjet);
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, Messages[72]);
        QCOMPARE((*d)->boites[0].boutons, vbOKCancel + vbExclamation);
        QVERIFY((*d)->demandes.empty());
        QCOMPARE(ConceptionCourante.CheminFichier, kvx);

        // Another extension: message 74, nothing changes, the flyout stays open.
        (*d)->Effacer();
        (*d)->fichiers = {Copier("toolslib/selig.dat", "p.dat")};
        // No answer is queued for message 72 this time, so the open goes on to the dialog. A .dat
        // is then refused with message 74 as the second box.
        Relacher(f.cmdOuvrirProjet);
        QCOMPARE((*d)->boites.size(), std::size_t{2});
        QCOMPARE((*d)->boites[1].prompt, Messages[74]);
        QCOMPARE((*d)->boites[1].boutons, vbOKOnly + vbCritical);
        // The folder of the refused file is still stored.
        QCOMPARE(LireINI("Fichiers", "DernierRepertoire", ""), bib + "/");
        QCOMPARE(ConceptionCourante.CheminFichier, kvx);
        // After a refusal the flyout stays open, so the user can pick again.
        QVERIFY(f.chkOuvrirFichierCPX->isChecked());

        // A .kvx of no known kind, a broken 4-axis project: message 75 and the
        // reason on the next line, nothing changes.
        std::string raison;
        Projet4AxesLu lu;
        // A 4-axis project that announces three root points but lists only one. The parser itself
        // refuses it and gives a reason, which the window is expected to append.
        const std::string casse =
            "[TypeProjet]\r\nOnglet=C4X\r\n[Conception4axes_Emplanture]\r\nNombrePoints=3\r\n1=1:2:0\r\n";
        QVERIFY(!AnalyserProjet4Axes(dossier->ecrire("bib/autre.kvx", casse), lu, raison));
        QVERIFY(!raison.empty());
        // Two bad contents at the same path: a project type the window does not take, with the
        // window's own added text as the reason, and the broken 4-axis file, with the parser's
        // reason. Each gives message 75, CRLF, then that reason.
        for (const auto& [contenu, pourquoi] :
             {std::pair{std::string("[TypeProjet]\r\nOnglet=X9\r\n"), TexteAjoute("projet_pas_4_axes")},
              std::pair{casse, raison}}) {
            (*d)->Effacer();
            (*d)->fichiers = {dossier->ecrire("bib/autre.kvx", contenu)};
            // The same path is written with new content on each pass, so the profiles held in
            // cache are dropped before the open.
            OublierProfilsEnCache();
            Relacher(f.cmdOuvrirProjet);
            QCOMPARE((*d)->boites.size(), std::size_t{2});
            QCOMPARE((*d)->boites[1].prompt, Messages[75] + "\r\n" + pourquoi);
            QCOMPARE((*d)->boites[1].titre, Titres[75]);
            QCOMPARE(ConceptionCourante.CheminFichier, kvx);
            QVERIFY(f.chkOuvrirFichierCPX->isChecked());
        }

        // A cpx, then a kv file: read and fitted, the flyout closed; no
        // project file of ours, and the caption says so.
        for (auto [source, nom] : {std::pair{"anciens/complet.cpx", "b.cpx"}, {"design2d/profils.kv", "c.kv"}}) {
            (*d)->Effacer();
            CommandesEditionEnregistrees().appels.clear();
            // Snapshot of the refresh count, to show the open redraws the window.
            const int rafraichissements = f.NombreRafraichissements;
            // The previous pass may have closed the flyout, and a click toggles it, so it is
            // opened only when closed.
            if (!f.chkOuvrirFichierCPX->isChecked()) f.chkOuvrirFichierCPX->click();
            (*d)->fichiers = {Copier(source, nom)};
            Relacher(f.cmdOuvrirProjet);
            // Only message 72 appears, answered by default since no answer is queued, and no error
            // follows.
            QCOMPARE((*d)->boites.size(), std::size_t{1});  // message 72 only
            QVERIFY(ConceptionCourante.CheminFichier.empty() && !ConceptionAvecFichier);
            QCOMPARE(ConteneurKRVN::Instance().windowTitle(), QString::fromStdString(Messages[50]));
            QVERIFY(f.NombreRafraichissements > rafraichissements);
            QCOMPARE(CommandesEditionEnregistrees().appels, kNouvelHistorique);
            QVERIFY(!f.chkOuvrirFichierCPX->isChecked());
        }
    }

    // What is not a file, its name typed into the open dialog (which lists no
    // such thing but takes a typed name): a pipe with no writer, a link to a
    // device that never runs dry, a folder. Refused at once with the open's
    // message; the design, its file and the flyout stay.
    void unNomQuiNeDesignePasUnFichierEstRefuse() {
        frmCPX_Principale& f = Ouvrir4X();
        const std::string kvx = ProjetOuvert(f);
        const TypeConception4X avant = ConceptionCourante;
        // Each kind of non-file is tried with each of the three project extensions, at the same
        // path bib/piege.<ext>.
        for (const test::NonFichier n : test::kNonFichiers) {
            for (const char* extension : {"kvx", "cpx", "kv"}) {
                // Names the case in every failure message, so a failing run shows which kind and
                // extension it was.
                const std::string quoi = std::string("ouvrir .") + extension + " sur un " + test::NomNonFichier(n);
                const std::string chemin = bib + "/piege." + extension;
                QVERIFY2(test::CreerNonFichier(n, chemin), quoi.c_str());
                (*d)->Effacer();
                {
                    // The open runs inside the scope of a GardeBlocage labelled with the case, so
                    // the guard ends as soon as the open returns.
                    test::GardeBlocage garde(quoi);
                    test::OuvrirProjetCPX(f, chemin);
                }
                // Message 72 first, then the refusal. rfind with a start of 0 checks only that the
                // refusal begins with message 75, since a reason may follow.
                QVERIFY2((*d)->boites.size() == 2, quoi.c_str());  // message 72, then the refusal
                QVERIFY2((*d)->boites[1].prompt.rfind(Messages[75], 0) == 0, quoi.c_str());
                QCOMPARE((*d)->boites[1].titre, Titres[75]);
                QVERIFY2(ConceptionCourante == avant, quoi.c_str());
                QVERIFY(ConceptionPresente && ConceptionAvecFichier);
                QCOMPARE(ConteneurKRVN::Instance().windowTitle(), QString("aile.kvx"));
                QVERIFY(f.chkOuvrirFichierCPX->isChecked());
                // The non-file must be left as it was. It is then removed so the next case can be
                // created at the same path.
                QVERIFY2(test::NonFichierIntact(n, chemin), quoi.c_str());
                fs::remove(chemin);
            }
        }
        QCOMPARE(ConceptionCourante.CheminFichier, kvx);
    }

    // A bound 4-axis project with a comment, a wire view off, a root profile hidden and an angle
    // of 90. The checks then show what converting a 2D project resets.
    void projet2DConverti() {
        frmCPX_Principale& f = Ouvrir4X();
        const std::string kvx = ProjetOuvert(f);
        const TypeConception4X avant = ConceptionCourante;
        f.DefinirTexteCommentaire("ancien");
        f.chkFil->setChecked(false);
        f.chkAfficherProfil[0]->setChecked(false);
        f.hscOmega->setValue(90);

        // A point line without ":": message 75, the design in place.
        const std::string casse =
            dossier->ecrire("bib/casse.kvx", "[TypeProjet]\r\nOnglet=KV2D\r\n[Decoupe2D_ParametresSequences]\r\n"
                                             "NombreSequences=1\r\n[Decoupe2D_Sequence1]\r\nNombrePoints=2\r\n"
                                             "1=0:0\r\n2=15\r\n");
        test::OuvrirProjetCPX(f, casse);
        QCOMPARE((*d)->boites.size(), std::size_t{2});
        QCOMPARE((*d)->boites[1].prompt, Messages[75]);
        QVERIFY(ConceptionCourante == avant);
        QCOMPARE(f.txtCommentaire->toPlainText(), "ancien");

        (*d)->Effacer();
        // The cutting tab is shown first, so the test can see the open bring the design tab back.
        ConteneurKRVN::Instance().AfficherOnglet(1);
        const std::string deuxD = Copier("design4x/aile_2d.kvx", "aile.kvx.2d.kvx");
        CommandesEditionEnregistrees().appels.clear();
        Decoupe().appels.clear();
        test::OuvrirProjetCPX(f, deuxD);
        QCOMPARE((*d)->boites.size(), std::size_t{1});  // message 72 only
        const TypeConception4X& c = ConceptionCourante;
        // Nine points on each side. The root lies at Z 30 and the tip at Z -30, and the spacing of
        // 60 equals the gap between those two values.
        QCOMPARE(c.NombrePointsE, 9);
        QCOMPARE(c.NombrePointsS, 9);
        QCOMPARE(c.PointsE[9].Z, 30.0);
        QCOMPARE(c.PointsS[9].Z, -30.0);
        QCOMPARE(c.PointsS[6].X, 140.5);
        QCOMPARE(c.Ecartement, 60.0f);
        // The root's file name is the 2D project's name followed by " - 2D", and the tip's label
        // shows the same name.
        QCOMPARE(c.NomFichierE, std::string("aile.kvx.2d.kvx - 2D"));
        QCOMPARE(f.lblNomFichier[1]->text(), "aile.kvx.2d.kvx - 2D");
        // No project file of ours: the 2D project is never written over.
        QVERIFY(c.CheminFichier.empty());
        QVERIFY(ConceptionPresente && !ConceptionAvecFichier);
        // Both view angles come from the 2D file, and the scrollbars follow them.
        QCOMPARE(OmegaProjet, int16_t{120});
        QCOMPARE(AlphaProjet, int16_t{217});
        QCOMPARE(f.hscOmega->value(), 120);
        QCOMPARE(f.vscAlpha->value(), 217);
        // Every display box comes back checked and enabled, including the two unchecked before the
        // open.
        for (QCheckBox* b : {f.chkFil, f.chkSurface, f.chkVoirBlocCPX, f.chkAfficherPoints[0], f.chkAfficherProfil[0],
                             f.chkAfficherPoints[1], f.chkAfficherProfil[1]})
            QVERIFY2(b->isChecked() && b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(f.optSelection[3]->isEnabled());
        // The old comment is dropped, and the switch turns grey to show there is none.
        QVERIFY(f.txtCommentaire->toPlainText().isEmpty() && CommentaireProjet.empty());
        QCOMPARE(Fond(f.chkVoirCommentaires), QColor(224, 224, 224));
        QCOMPARE(ConteneurKRVN::Instance().OngletAffiche(), int16_t{0});
        QCOMPARE(ConteneurKRVN::Instance().windowTitle(), QString::fromStdString(Messages[50]));
        QVERIFY(f.cmdSauverCPX->isEnabled());
        // Unlike a 4-axis open, the cutting container is not told to enable its save.
        QCOMPARE(std::count(Decoupe().appels.begin(), Decoupe().appels.end(), "ActiverActualiserEnregistrement"), 0);
        QCOMPARE(CommandesEditionEnregistrees().appels, kNouvelHistorique);
        QVERIFY(f.NombreDessins > 0);
        QVERIFY(!f.chkOuvrirFichierCPX->isChecked());
        // The previously bound project file is left on disk.
        QVERIFY(fs::exists(kvx));

        // Save does not write the 4-axis design over the 2D project: it asks for a name.
        const std::string octets = test::DossierTemporaire::lire(deuxD);
        (*d)->Effacer();
        (*d)->fichiers = {""};
        f.cmdSauverCPX->click();
        QCOMPARE((*d)->demandes.size(), std::size_t{1});
        QCOMPARE(test::DossierTemporaire::lire(deuxD), octets);
    }

    // ---- save --------------------------------------------------------------------------

    void sauver() {
        frmCPX_Principale& f = Ouvrir4X();
        const std::string kvx = ProjetOuvert(f);
        f.DefinirTexteCommentaire("nouveau commentaire");
        f.cmdSauverCPX->click();
        QVERIFY((*d)->boites.empty());
        // The new comment is written to the bound file under section Conception4axes_Affichage,
        // key Commentaire.
        QCOMPARE(LireValeurFichierINI("Conception4axes_Affichage", "Commentaire", kvx, ""),
                 std::string("nouveau commentaire"));
        QVERIFY(f.TreeBibliothequeCPX->currentItem());
        // After saving, the library tree selects the saved file, and the preview points at it.
        QCOMPARE(CleNoeud(f.TreeBibliothequeCPX->currentItem()), kvx);
        QCOMPARE(CheminApercuCPX, kvx);
        // The save leaves no file whose name starts with "." in the library folder.
        for (const auto& e : fs::directory_iterator(bib)) QVERIFY(!e.path().filename().string().starts_with("."));

        // A file that cannot be replaced: message 60, the old file whole, still bound.
        const std::string octets = test::DossierTemporaire::lire(kvx);
        f.DefinirTexteCommentaire("perdu");
        // The file is made read-only so the replacement fails. Write permission is restored right
        // after the click, before any check can end the test.
        fs::permissions(kvx, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        f.cmdSauverCPX->click();
        fs::permissions(kvx, fs::perms::owner_read | fs::perms::owner_write);
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        // Message 60 is followed by CRLF, the path and the reason, with no title and only OK.
        QCOMPARE((*d)->boites[0].prompt, Messages[60] + "\r\n" + kvx + " (permission refusée)");
        QCOMPARE((*d)->boites[0].titre, std::string());
        QCOMPARE((*d)->boites[0].boutons, vbOKOnly);
        // The failed save leaves the old bytes whole and the design still bound to the file.
        QCOMPARE(test::DossierTemporaire::lire(kvx), octets);
        QVERIFY(ConceptionAvecFichier);

        // No project name: message 59, nothing written.
        (*d)->Effacer();
        // With the path emptied but the design still bound, Save refuses with message 59 and opens
        // no dialog.
        ConceptionCourante.CheminFichier.clear();
        f.cmdSauverCPX->click();
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, Messages[59]);
        QVERIFY((*d)->demandes.empty());

        // Without a file: the design's save-as only.
        (*d)->Effacer();
        ConceptionAvecFichier = false;
        (*d)->fichiers = {""};
        // The container's own save on an unbound design goes only to the save-as request, titled
        // message 80. The empty answer makes it return false without a box.
        QVERIFY(!ConceptionConteneur().SauverConception());
        QCOMPARE((*d)->demandes.size(), std::size_t{1});
        QCOMPARE((*d)->demandes[0].titre, Messages[80]);
        QVERIFY((*d)->boites.empty());
    }

    // ---- comments ----------------------------------------------------------------------

    void commentaires() {
        frmCPX_Principale& f = Ouvrir4X();
        // The comments switch is off without a design, so a project is opened first.
        ProjetOuvert(f);  // the box is off without a design
        f.txtCommentaire->clear();
        f.chkVoirCommentaires->setChecked(true);
        QVERIFY(f.txtCommentaire->isVisible() && f.txtTitreCommentaire->isVisible());
        QCOMPARE(f.txtTitreCommentaire->text(), "Commentaires - Explications (256 caractères maxi)");
        // A click whitens the box, leaving it gives it the button face again.
        QTest::mouseClick(f.txtCommentaire->viewport(), Qt::LeftButton);
        QCOMPARE(Fond(f.txtCommentaire, QPalette::Base), QColor(Qt::white));
        QFocusEvent sortie(QEvent::FocusOut);
        QApplication::sendEvent(f.txtCommentaire, &sortie);
        QCOMPARE(Fond(f.txtCommentaire, QPalette::Base), Fond(f.txtCommentaire, QPalette::Button));

        // 300 characters pasted: 256 kept, the caret after them.
        f.txtCommentaire->setFocus();
        // 300 non-ASCII characters pasted at once are cut to 256. The caret ends after the last
        // kept one, and the switch turns green because a comment is now present.
        f.txtCommentaire->insertPlainText(QString(300, QChar(0xE9)));
        QCOMPARE(f.txtCommentaire->toPlainText(), QString(256, QChar(0xE9)));
        QCOMPARE(f.txtCommentaire->textCursor().position(), 256);
        QCOMPARE(Fond(f.chkVoirCommentaires), QColor(192, 255, 192));
        // Full: a character is refused, Backspace is not.
        QTest::keyClick(f.txtCommentaire, Qt::Key_A);
        QTest::keyClick(f.txtCommentaire, Qt::Key_Return);
        QCOMPARE(f.txtCommentaire->toPlainText().size(), 256);
        QTest::keyClick(f.txtCommentaire, Qt::Key_Backspace);
        QCOMPARE(f.txtCommentaire->toPlainText().size(), 255);
        QTest::keyClick(f.txtCommentaire, Qt::Key_B);
        QCOMPARE(f.txtCommentaire->toPlainText().size(), 256);
        QVERIFY(f.txtCommentaire->toPlainText().endsWith('b'));

        // Closed: the box's colour tells whether there is a comment.
        f.chkVoirCommentaires->setChecked(false);
        QVERIFY(f.txtCommentaire->isHidden() && f.txtTitreCommentaire->isHidden());
        // The switch keeps its green while the box is hidden. Clearing the text turns it grey even
        // though the box is not shown.
        QCOMPARE(Fond(f.chkVoirCommentaires), QColor(192, 255, 192));
        f.txtCommentaire->clear();
        QCOMPARE(Fond(f.chkVoirCommentaires), QColor(224, 224, 224));
        // A colour set from outside does not survive a toggle of the switch: the colour is worked
        // out again from the empty comment, giving grey.
        f.DefinirCouleurVoirCommentaires(CouleurRGB(1, 2, 3));
        f.chkVoirCommentaires->setChecked(true);
        f.chkVoirCommentaires->setChecked(false);
        QCOMPARE(Fond(f.chkVoirCommentaires), QColor(224, 224, 224));
    }

    // Whatever the box accepts, typed or pasted, fills at most the 256
    // characters the file gives back (a line break is read as two), and is
    // read back whole.
    void unCommentaireQueLaBoiteAccepteEstReluEntier_data() {
        // colle picks between typing and pasting.
        QTest::addColumn<bool>("colle");
        QTest::newRow("tapé sur quatre lignes") << false;
        QTest::newRow("collé, trop long") << true;
    }
    void unCommentaireQueLaBoiteAccepteEstReluEntier() {
        // Typed case: three lines of 62 letters make 186 characters plus three breaks counted as
        // two each, 192 in all. The 100 b's stop at 64. Backspace leaves 63, 255 in all, and
        // Enter, which would add two, is refused.
        QFETCH(bool, colle);
        frmCPX_Principale& f = Ouvrir4X();
        const std::string projet = ProjetOuvert(f);
        f.chkVoirCommentaires->setChecked(true);
        f.txtCommentaire->clear();
        f.txtCommentaire->setFocus();
        if (colle) {
            // Pasted case: 60 lines of "ligne" and a break, 7 places each as read back. 36 whole
            // lines make 252, and four more letters fill the 256.
            f.txtCommentaire->insertPlainText(QString("ligne\n").repeated(60));
        } else {
            for (int i = 0; i < 3; ++i) {
                QTest::keyClicks(f.txtCommentaire, QString(62, 'a'));
                QTest::keyClick(f.txtCommentaire, Qt::Key_Return);
            }
            QTest::keyClicks(f.txtCommentaire, QString(100, 'b'));
            // Full: Enter is refused as well.
            QTest::keyClick(f.txtCommentaire, Qt::Key_Backspace);
            QTest::keyClick(f.txtCommentaire, Qt::Key_Return);
        }
        const QString texte = f.txtCommentaire->toPlainText();
        // Length plus the number of breaks is the size as the file gives it back, since each break
        // counts as two.
        QCOMPARE(texte.size() + texte.count('\n'), colle ? 256 : 255);
        // Saved, emptied by New, then opened again. The box must show exactly the text it held.
        f.cmdSauverCPX->click();
        f.cmdNouveauProjetCPX->click();
        QVERIFY(f.txtCommentaire->toPlainText().isEmpty());
        (*d)->Effacer();
        test::OuvrirProjetCPX(f, projet);
        // A failure shows the first box's prompt.
        QVERIFY2((*d)->boites.empty(), (*d)->boites.empty() ? "" : (*d)->boites[0].prompt.c_str());
        QCOMPARE(f.txtCommentaire->toPlainText(), texte);
    }

    // A three-line paste into a nearly full box (200 characters typed and
    // saved) keeps of the paste what fits, wherever the caret stands, and the
    // user's text whole; the box's Ctrl+Z takes the whole paste back, and the
    // save writes what the box shows.
    void unCollageTropLongGardeLeTexteDeLUtilisateur_data() {
        QTest::addColumn<int>("position");  // the caret in the user's text
        QTest::newRow("au début") << 0;
        QTest::newRow("au milieu") << 100;
        QTest::newRow("à la fin") << 200;
    }
    void unCollageTropLongGardeLeTexteDeLUtilisateur() {
        QFETCH(int, position);
        frmCPX_Principale& f = Ouvrir4X();
        const std::string projet = ProjetOuvert(f);
        f.chkVoirCommentaires->setChecked(true);
        f.txtCommentaire->clear();
        f.txtCommentaire->setFocus();
        // 200 letters, typed and then saved, leave 56 places for the paste.
        const QString utilisateur = QString("abcdefghij").repeated(20);
        QTest::keyClicks(f.txtCommentaire, utilisateur);
        f.cmdSauverCPX->click();
        QTextCursor curseur = f.txtCommentaire->textCursor();
        curseur.setPosition(position);
        f.txtCommentaire->setTextCursor(curseur);

        // 86 characters, 88 as read back; 56 fit.
        const QString x(30, 'x'), y(30, 'y'), z(24, 'z');
        QApplication::clipboard()->setText(x + "\n" + y + "\n" + z);
        QTest::keyClick(f.txtCommentaire, Qt::Key_V, Qt::ControlModifier);
        const QString garde = x + "\n" + y.left(24);
        const QString attendu = utilisateur.left(position) + garde + utilisateur.mid(position);
        // The kept part goes in at the caret, and the user's text on both sides stays whole.
        QCOMPARE(f.txtCommentaire->toPlainText(), attendu);
        QCOMPARE(f.txtCommentaire->textCursor().position(), position + garde.size());
        f.cmdSauverCPX->click();
        // The file writes each break of the comment as ";", on its own CRLF-bounded line.
        const std::string ligne = "\r\nCommentaire=" + QString(attendu).replace('\n', ';').toStdString() + "\r\n";
        QVERIFY(test::DossierTemporaire::lire(projet).find(ligne) != std::string::npos);

        // Ctrl+Z as the system gives it, its control character (the box is full).
        QTest::sendKeyEvent(QTest::Click, f.txtCommentaire, Qt::Key_Z, QString(QChar(26)), Qt::ControlModifier);
        QCOMPARE(f.txtCommentaire->toPlainText(), utilisateur);
    }

    // A paste that does not fit is cut from what it brought, whatever it looks
    // like: one that begins like the text at the caret, ends like the text
    // before it, or is the text itself, at the start, in the middle, at the
    // end and over a selection. The comment (200 characters, in the project
    // imported whole from the library) stays whole and in place, in the box
    // and in the saved file; Ctrl+Z takes the paste back.
    void unCollageQuiRessembleAuCommentaireNeLeCoupePas_data() {
        // "Debut du commentaire " (21), 166 x's and " FIN-DU-TEXTE" (13) make the 200 characters,
        // so a paste keeps 56 places plus whatever the selection frees.
        const QString texte = "Debut du commentaire " + QString(166, 'x') + " FIN-DU-TEXTE";
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("selection");  // characters selected from position
        QTest::addColumn<QString>("collage");
        QTest::newRow("début, commence comme le texte")
            << 0 << 0 << "Debut du collage " + QString(171, 'y') + " FIN-COLLAGE";
        QTest::newRow("début, le texte lui-même") << 0 << 0 << texte;
        QTest::newRow("milieu, commence comme le texte") << 100 << 0 << QString(80, 'x') + QString(20, 'y');
        QTest::newRow("milieu, finit comme le texte avant") << 100 << 0 << QString(20, 'y') + texte.left(100);
        QTest::newRow("milieu, le texte lui-même") << 100 << 0 << texte;
        QTest::newRow("fin, finit comme le texte") << 200 << 0 << QString(100, 'y') + "FIN-DU-TEXTE";
        QTest::newRow("fin, le texte lui-même") << 200 << 0 << texte;
        // 20 of the x's are selected from position 21, so the 150 x's pasted keep 56 + 20 = 76.
        QTest::newRow("sélection, commence comme la suite") << 21 << 20 << QString(150, 'x');
        // The first 21 characters are selected and the text itself is pasted, keeping 77 of it.
        QTest::newRow("sélection, le texte lui-même") << 0 << 21 << texte;
    }
    void unCollageQuiRessembleAuCommentaireNeLeCoupePas() {
        QFETCH(int, position);
        QFETCH(int, selection);
        QFETCH(QString, collage);
        const QString texte = "Debut du commentaire " + QString(166, 'x') + " FIN-DU-TEXTE";
        std::string projet = test::DossierTemporaire::lire(test::kAile);
        // "Commentaire=0" is 13 characters, all replaced, giving the fixture project the
        // 200-character comment.
        projet.replace(projet.find("Commentaire=0"), 13, "Commentaire=" + texte.toStdString());
        const std::string chemin = dossier->ecrire("bib/commente.kvx", projet);
        frmCPX_Principale& f = Ouvrir4X();
        // The project is imported through the library viewer, so the comment arrives from the file
        // rather than being typed.
        test::ActiverConteneur();
        f.cmdRafraichirCPX->click();
        test::CliquerFichierBibliotheque(f, chemin);
        f.cmdImporterDepuisVisionneuseCPX[2]->click();
        f.chkVoirCommentaires->setChecked(true);
        QCOMPARE(f.txtCommentaire->toPlainText(), texte);
        f.txtCommentaire->setFocus();
        QTextCursor curseur = f.txtCommentaire->textCursor();
        curseur.setPosition(position);
        curseur.setPosition(position + selection, QTextCursor::KeepAnchor);
        f.txtCommentaire->setTextCursor(curseur);

        QApplication::clipboard()->setText(collage);
        QTest::keyClick(f.txtCommentaire, Qt::Key_V, Qt::ControlModifier);
        // The kept part is the paste's first 56 + selection characters. In the middle row ending
        // like the earlier text, that is the 20 y's and then the first 36 characters of the text.
        const QString garde = collage.left(256 - 200 + selection);
        const QString attendu = texte.left(position) + garde + texte.mid(position + selection);
        QCOMPARE(f.txtCommentaire->toPlainText(), attendu);
        QCOMPARE(f.txtCommentaire->textCursor().position(), position + garde.size());
        f.cmdSauverCPX->click();
        // None of these texts holds a break, so the saved line is the text as it stands.
        const std::string ligne = "\r\nCommentaire=" + attendu.toStdString() + "\r\n";
        QVERIFY(test::DossierTemporaire::lire(chemin).find(ligne) != std::string::npos);

        // Undo brings back the 200-character comment exactly, whatever the paste looked like.
        QTest::sendKeyEvent(QTest::Click, f.txtCommentaire, Qt::Key_Z, QString(QChar(26)), Qt::ControlModifier);
        QCOMPARE(f.txtCommentaire->toPlainText(), texte);
    }

    // ---- flyouts --------------------------------------------------------------------

    void voletsEtMinuterie() {
        frmCPX_Principale& f = Ouvrir4X();
        // Opening a flyout starts the close timer, and closing it stops the timer. The save-as
        // flyout also shows and hides the project save button.
        f.chkEnregistrerSousCPX->click();
        QVERIFY(f.TimerFermetureOutils->Enabled());
        QVERIFY(f.cmdSauveProfil[2]->isVisible());
        f.chkEnregistrerSousCPX->click();
        QVERIFY(!f.TimerFermetureOutils->Enabled());
        QVERIFY(f.cmdSauveProfil[2]->isHidden());
        f.chkOuvrirFichierCPX->click();
        QVERIFY(f.TimerFermetureOutils->Enabled());
        f.chkOuvrirFichierCPX->click();
        QVERIFY(!f.TimerFermetureOutils->Enabled());
        QVERIFY(f.cmdOuvrirProfil[0]->isHidden() && f.cmdOuvrirProjet->isHidden());
    }

    // ---- leaving the 4-axis mode ----------------------------------------------------

    void retourAuChoix_data() {
        // reponses are the answers queued in order: the first to message 170, and the second, when
        // present, to message 5.
        QTest::addColumn<QList<int>>("reponses");
        // lectureSeule makes the file read-only, so a Yes to the save fails.
        QTest::addColumn<bool>("lectureSeule");  // the project file cannot be replaced
        QTest::addColumn<bool>("quitte");
        QTest::addColumn<bool>("ecrit");
        QTest::newRow("170 Cancel") << QList<int>{vbCancel} << false << false << false;
        // Yes saves the file and leaves; a failed save stays in the mode; No leaves without
        // writing.
        QTest::newRow("Yes saves then leaves") << QList<int>{vbOK, vbYes} << false << true << true;
        QTest::newRow("a failed save stays") << QList<int>{vbOK, vbYes} << true << false << false;
        QTest::newRow("No leaves") << QList<int>{vbOK, vbNo} << false << true << false;
        QTest::newRow("Cancel stays") << QList<int>{vbOK, vbCancel} << false << false << false;
    }
    void retourAuChoix() {
        QFETCH(QList<int>, reponses);
        QFETCH(bool, lectureSeule);
        QFETCH(bool, quitte);
        QFETCH(bool, ecrit);
        frmCPX_Principale& f = Ouvrir4X();
        const std::string kvx = ProjetOuvert(f);
        f.DefinirTexteCommentaire("avant de partir");
        const std::string octets = test::DossierTemporaire::lire(kvx);
        // Only the owner may read, so the save's replacement is refused.
        if (lectureSeule) fs::permissions(kvx, fs::perms::owner_read);
        (*d)->reponses = std::vector<int>(reponses.begin(), reponses.end());
        // Set by hand so that leaving can be seen to clear it.
        ProjetD4XCharge = true;
        QTest::mouseClick(f.cmd4Xto2D_C4X, Qt::LeftButton);
        // Write permission is restored before any check can end the test.
        fs::permissions(kvx, fs::perms::owner_read | fs::perms::owner_write);
        QCOMPARE((*d)->boites[0].prompt, Messages[170]);
        QCOMPARE((*d)->boites[0].titre, Titres[170]);
        // Message 5 is asked only after OK to message 170, with Yes, No and Cancel and the
        // exclamation icon.
        if (reponses.size() > 1) {
            QCOMPARE((*d)->boites[1].prompt, Messages[5]);
            QCOMPARE((*d)->boites[1].titre, Titres[5]);
            QCOMPARE((*d)->boites[1].boutons, vbYesNoCancel + vbExclamation);
        }
        // The file changes exactly when the save went through.
        QCOMPARE(test::DossierTemporaire::lire(kvx) != octets, ecrit);
        Purger();
        // Leaving calls the chooser callback once. The program's end callback is never called on
        // this road.
        QCOMPARE(choix, quitte ? 1 : 0);
        QCOMPARE(fins, 0);
        if (quitte) {
            // Leaving unloads the container and the window and empties the design and its views
            // back to ConceptionVide.
            QVERIFY(!ConteneurKRVN::EstCharge());
            QVERIFY(!frmCPX_Principale::InstanceChargee());
            QVERIFY(!ConceptionPresente && !ConceptionAvecFichier && !ProjetD4XCharge);
            QVERIFY(ConceptionCourante == ConceptionVide);
            QVERIFY(PerspectiveE.empty() && EcranE.empty());
            QVERIFY(!RetourVers2D);
        } else {
            QVERIFY(ConteneurKRVN::EstCharge() && ConteneurKRVN::Instance().isVisible());
            QVERIFY(ConceptionPresente);
            QCOMPARE(ConceptionCourante.CheminFichier, kvx);
        }
    }

    // The container's own close asks message 5. A Yes whose save fails adds message 60 and keeps
    // the container open, with the end callback not called.
    void laCroixDuConteneurDemandeLaSauvegarde() {
        frmCPX_Principale& f = Ouvrir4X();
        const std::string kvx = ProjetOuvert(f);
        f.DefinirTexteCommentaire("à la fermeture");
        // A save that fails keeps the container open.
        fs::permissions(kvx, fs::perms::owner_read);
        (*d)->reponses = {vbYes};
        ConteneurKRVN::Instance().close();
        fs::permissions(kvx, fs::perms::owner_read | fs::perms::owner_write);
        QCOMPARE((*d)->boites.size(), std::size_t{2});
        QCOMPARE((*d)->boites[0].prompt, Messages[5]);
        QCOMPARE((*d)->boites[1].prompt, Messages[60] + "\r\n" + kvx + " (permission refusée)");
        QVERIFY(ConteneurKRVN::Instance().isVisible());
        QCOMPARE(fins, 0);
        // Yes: written through the window's Save, then the program ends.
        (*d)->Effacer();
        (*d)->reponses = {vbYes};
        // The second close, with the file writable, saves through the window and then ends the
        // program once.
        ConteneurKRVN::Instance().close();
        QCOMPARE(LireValeurFichierINI("Conception4axes_Affichage", "Commentaire", kvx, ""),
                 std::string("à la fermeture"));
        QCOMPARE(fins, 1);
        Purger();
    }

    // ---- a whole road --------------------------------------------------------------------

    void duVisionneurAuProjetEtRetour() {
        // A .dat profile is taken from the library viewer into root and tip. The test then changes
        // flags, spacing, thickness and comment so the saved project can be compared field by
        // field.
        const std::string dat = Copier("toolslib/selig.dat", "p.dat");
        frmCPX_Principale& f = Ouvrir4X();
        f.cmdRafraichirCPX->click();
        test::CliquerFichierBibliotheque(f, dat);
        f.cmdImporterDepuisVisionneuseCPX[0]->click();
        f.cmdImporterDepuisVisionneuseCPX[1]->click();
        QVERIFY(ConceptionPresente);
        // Flags on a few points must survive the save and the new open. MemesPoints compares them
        // exactly.
        ConceptionCourante.PointsE[2].Drapeaux = PointArret;
        ConceptionCourante.PointsS[2].Drapeaux = PointArret;
        ConceptionCourante.PointsE[3].Drapeaux = PointCorde;
        ConceptionCourante.Ecartement = 250;
        ConceptionCourante.Bloc.Epaisseur = 33;
        (*d)->Effacer();  // the profile's own comment joined the project's
        f.chkVoirCommentaires->setChecked(true);
        f.txtCommentaire->clear();
        f.txtCommentaire->setFocus();
        QTest::keyClicks(f.txtCommentaire, "Aile");
        QTest::keyClick(f.txtCommentaire, Qt::Key_Return);
        // Typed as "Aile", a break and "droite", so the comment carries one line break.
        QTest::keyClicks(f.txtCommentaire, "droite");
        const TypeConception4X avant = ConceptionCourante;

        // Saved as a project.
        const std::string projet = bib + "/projet.kvx";
        // The save-as flyout's project button is given the file name and filter index 1 by the
        // dialog double.
        f.chkEnregistrerSousCPX->click();
        (*d)->fichiers = {projet};
        (*d)->filtres = {1};
        QTest::mouseClick(f.cmdSauveProfil[2], Qt::LeftButton);
        QVERIFY2((*d)->boites.empty(), (*d)->boites.empty() ? "" : (*d)->boites[0].prompt.c_str());
        // After the save-as, the design is bound to the new file.
        QVERIFY(ConceptionAvecFichier);
        const std::string octets = test::DossierTemporaire::lire(projet);

        // New, then the project opened again.
        f.cmdNouveauProjetCPX->click();
        QVERIFY(!ConceptionPresente);
        (*d)->Effacer();
        test::OuvrirProjetCPX(f, projet);
        QVERIFY2((*d)->boites.empty(), (*d)->boites.empty() ? "" : (*d)->boites[0].prompt.c_str());
        const TypeConception4X& c = ConceptionCourante;
        // Points are compared with MemesPoints' tolerance on X and Y rather than for exact
        // equality.
        QVERIFY(MemesPoints(c.PointsE, avant.PointsE));
        QVERIFY(MemesPoints(c.PointsS, avant.PointsS));
        QCOMPARE(c.NombrePointsE, avant.NombrePointsE);
        QCOMPARE(c.Ecartement, 250.0f);
        QCOMPARE(c.Bloc.Epaisseur, 33.0f);
        QCOMPARE(c.Bloc.MargeBaS, avant.Bloc.MargeBaS);
        QCOMPARE(f.txtCommentaire->toPlainText(), "Aile\ndroite");
        // Green shows a comment was read back.
        QCOMPARE(Fond(f.chkVoirCommentaires), QColor(192, 255, 192));
        // Saved again: the same bytes.
        f.cmdSauverCPX->click();
        QVERIFY((*d)->boites.empty());
        QCOMPARE(test::DossierTemporaire::lire(projet), octets);
    }
};

QTEST_MAIN(ProjetsCPXTest)
#include "projets_test.moc"
