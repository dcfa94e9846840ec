// The insertion box and the intermediate profile through the real design
// window in its container: a scripted spar dialog, the mode's locked tabs,
// the ways out of the 4-axis mode during the mode, the project's comment,
// title and saves through the mode, New inside it, the whole-project opens it
// refuses, the crash handler's rescue during it, the section shown and put in
// place of the tip, and refused beside root and tip of different point counts.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest>

#include <filesystem>
#include <utility>
#include <vector>

#include "core/chemins.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/import_profil.h"
#include "shell/etat.h"
#include "design4x/commandes_cpx.h"
#include "design4x/exports_cpx.h"
#include "design4x/insertion_commandes_cpx.h"
#include "design4x/insertion_cpx.h"
#include "design4x/insertion_longeron.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "shell/ouvreurs.h"
#include "shell/plantage.h"
#include "shell/ui/ConteneurKRVN.h"
#include "environnement_cpx.h"

using namespace korvane;

namespace {

class DialogueScripte : public OuvreurDialogueLongeronsCPX {
public:
    bool AfficherModal() override {
        InsertionLongeron = choix;
        return true;
    }
    TypeInsertionLongeron choix;
};

// The sequence editor as a user who keeps the first polyline (a project's
// root) and validates it.
class PremierePolyligne : public InterfaceFenetreSequencesCPX {
public:
    void MontrerModal() override {
        std::vector<TypePointImport>& p = PointsBruts.donnees();
        const auto code = p.front().CodeSequence;
        std::erase_if(p, [&](const TypePointImport& q) { return q.CodeSequence != code; });
        SequencesCPXValidees = true;
    }
};

// A value of the project file as written.
std::string ValeurFichier(const std::string& fichier, const char* section, const char* cle) {
    return LireValeurFichierINI(section, cle, fichier, "");
}
std::string CommentaireFichier(const std::string& fichier) {
    return ValeurFichier(fichier, "Conception4axes_Affichage", "Commentaire");
}
std::string PointsEmplanture(const std::string& fichier) {
    return ValeurFichier(fichier, "Conception4axes_Emplanture", "NombrePoints");
}
QString Titre() { return ConteneurKRVN::Instance().windowTitle(); }

// The first n points of a and b in the same places (X and Y).
bool MemesPoints(const Tableau<TypePoint, 1>& a, const Tableau<TypePoint, 1>& b, int32_t n) {
    if (a.UBound() < n || b.UBound() < n) return false;
    for (int32_t i = 1; i <= n; ++i)
        if (a[i].X != b[i].X || a[i].Y != b[i].Y) return false;
    return true;
}

// The circle the program's start-up puts into the library.
constexpr const char* kCercle =
    "0\r\nSection\r\n2\r\nENTITIES\r\n0\r\nCIRCLE\r\n10\r\n0.0\r\n20\r\n0.0\r\n30\r\n0.0\r\n40\r\n50.0\r\n"
    "0\r\nENDSEC\r\n0\r\nEOF\r\n";

}  // namespace

class InsertionFenetreTest : public QObject, test::BancCPX {
    Q_OBJECT

    DialogueScripte dialogue;
    int choix = 0, fins = 0;  // the chooser shown, the program ended

    // The fixture in the shown container, point 2 of each side selected.
    frmCPX_Principale& ChargerAile() {
        return test::ChargerProjetCPX(test::kAile, true, [](frmCPX_Principale& f) {
            ConceptionCourante.PointsE[2].Drapeaux |= SelectionOutils;
            ConceptionCourante.PointsS[2].Drapeaux |= SelectionOutils;
            f.AfficheCompteurs();
        });
    }

    // A copy of the wing in the library opened as the user does, its comment
    // typed on two lines and saved, point 2 of each side selected; then the
    // profile-insertion mode entered. Its path.
    std::string AileCommenteeEnMode(frmCPX_Principale*& fenetre) {
        ViderBibliotheque();
        const std::string aile = Copier("design4x/aile_4x.kvx", "aile.kvx");
        frmCPX_Principale& f = test::Ouvrir4X();
        test::ActiverConteneur();
        test::OuvrirProjetCPX(f, aile);
        f.chkVoirCommentaires->setChecked(true);
        f.txtCommentaire->setFocus();
        QTest::keyClicks(f.txtCommentaire, "line one");
        QTest::keyClick(f.txtCommentaire, Qt::Key_Return);
        QTest::keyClicks(f.txtCommentaire, "line two");
        f.cmdSauverCPX->click();
        ConceptionCourante.PointsE[2].Drapeaux |= SelectionOutils;
        ConceptionCourante.PointsS[2].Drapeaux |= SelectionOutils;
        f.AfficheCompteurs();
        dialogue.choix = {TrajetProfilQuelconque, 0, 0, 0};
        f.chkInsertionProfils->click();
        f.cmdRafraichirCPX->click();
        (*d)->Effacer();
        fenetre = &f;
        return aile;
    }
    // The pixels of the view in the section's colour (that of the points
    // picked for the tools too).
    static int Verts(frmCPX_Principale& f) {
        return test::PixelsDeCouleur(f.pctProfils->Image(), qRgb(0, 176, 10));
    }
    // A file of the library imported into the root from the viewer.
    static void ImporterRacine(frmCPX_Principale& f, const std::string& fichier) {
        f.cmdRafraichirCPX->click();
        test::CliquerFichierBibliotheque(f, fichier);
        f.cmdImporterDepuisVisionneuseCPX[0]->click();
    }

private slots:
    void initTestCase() {
        OuvrirBanc([this] { ++fins; });
        InstallerOuvreurDialogueLongeronsCPX(&dialogue);
    }
    void cleanupTestCase() {
        InstallerOuvreurDialogueLongeronsCPX(nullptr);
        FermerBanc();
    }
    void init() {
        RemettreBanc();
        test::PreparerEditionCPX([this] { ++choix; });
        choix = fins = 0;
    }
    void cleanup() { test::FermerConceptionCPX(); }

    void unLongeronCarreParLaBoite() {
        frmCPX_Principale& f = ChargerAile();
        QVERIFY(f.chkInsertionProfils->isEnabled());
        dialogue.choix = {TrajetLongeronCarreParLeBas, 20, 10, 2};
        f.chkInsertionProfils->click();
        QCOMPARE(ConceptionCourante.NombrePointsE, 5 + 7);
        QCOMPARE(ConceptionCourante.NombrePointsS, 5 + 7);
        QVERIFY(!f.chkInsertionProfils->isChecked());
        QVERIFY(f.lblInsertionProfils->isHidden());
        QVERIFY(f.chkFil->isChecked());
        QVERIFY((*d)->boites.empty());
    }

    // During the mode the tabs cannot be switched but the design page works.
    // A way out asks about the real design, and one that does not go ahead
    // leaves the mode exactly as it was: the profile being built (a profile
    // imported into the root), its undo history, the label, the locked tabs,
    // the insertion points and the view, which shows the same thing while the
    // question is asked. Answered "Non", the way out goes ahead and the mode
    // ends with it.
    void uneSortieNonAboutieGardeLeMode_data() {
        QTest::addColumn<bool>("fermeture");  // the container's close, else the way back
        QTest::addColumn<QList<int>>("reponses");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("sortie");
        QTest::newRow("retour, Annuler") << false << QList<int>{vbCancel} << QList<int>{170} << false;
        QTest::newRow("retour, OK puis Annuler") << false << QList<int>{vbOK, vbCancel} << QList<int>{170, 5}
                                                 << false;
        QTest::newRow("fermeture, Annuler") << true << QList<int>{vbCancel} << QList<int>{5} << false;
        QTest::newRow("retour, OK puis Non") << false << QList<int>{vbOK, vbNo} << QList<int>{170, 5} << true;
        QTest::newRow("fermeture, Non") << true << QList<int>{vbNo} << QList<int>{5} << true;
    }
    void uneSortieNonAboutieGardeLeMode() {
        QFETCH(bool, fermeture);
        QFETCH(QList<int>, reponses);
        QFETCH(QList<int>, messages);
        QFETCH(bool, sortie);
        ViderBibliotheque();
        const std::string profil = Copier("toolslib/selig.dat", "p.dat");
        frmCPX_Principale& f = ChargerAile();
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        const TypeConception4X reelle = ConceptionCourante;
        dialogue.choix = {TrajetProfilQuelconque, 0, 0, 0};
        f.chkInsertionProfils->click();
        QVERIFY(f.chkInsertionProfils->isChecked());
        QVERIFY(f.chkInsertionProfils->isEnabled());
        QVERIFY(!f.lblInsertionProfils->isHidden());
        QVERIFY(!c.SSTabModeSoft->isEnabled());
        QCOMPARE(c.SSTabModeSoft->tabText(0).toStdString(), Messages[89]);
        QVERIFY(f.isEnabled());
        QCOMPARE(ConceptionCourante.NombrePointsE, 0);
        QTest::mouseClick(c.SSTabModeSoft, Qt::LeftButton, {}, c.SSTabModeSoft->tabRect(1).center());
        QCOMPARE(c.OngletAffiche(), 0);
        // A profile imported as the user does from the library (into the
        // empty design: both sides).
        f.cmdRafraichirCPX->click();
        test::CliquerFichierBibliotheque(f, profil);
        f.cmdImporterDepuisVisionneuseCPX[0]->click();
        QVERIFY(ModeInsertionProfils);
        QCOMPARE(ConceptionCourante.NombrePointsE, 5);
        // Then worked on: its root chord typed.
        test::Saisir(f.txtCorde[0], "250");
        QCOMPARE(ConceptionCourante.CordeE, 250.0f);
        QVERIFY((*d)->boites.empty());

        const TypeConception4X enCours = ConceptionCourante;
        const auto historique = BufferUndoCPX;
        const float position = PositionUndoCPX;
        const auto historiqueReel = BufferUndoAvantInsertion;
        const std::pair<int32_t, int32_t> points = {IndexInsertionE, IndexInsertionS};
        const QImage vue = f.pctProfils->grab().toImage();
        std::vector<bool> vueInchangee;
        (*d)->surBoite = [&](const DialoguesScriptes::Boite&) {
            vueInchangee.push_back(f.pctProfils->grab().toImage() == vue);
        };
        (*d)->reponses.assign(reponses.begin(), reponses.end());
        if (fermeture)
            c.close();
        else
            QTest::mouseClick(f.cmd4Xto2D_C4X, Qt::LeftButton);
        (*d)->surBoite = {};

        QCOMPARE(int((*d)->boites.size()), int(messages.size()));
        for (int i = 0; i < messages.size(); ++i) {
            QCOMPARE((*d)->boites[i].prompt, Messages[messages[i]]);
            QVERIFY2(vueInchangee[i], "the view changed under the question");
        }
        if (sortie) {
            // Gone ahead: the mode ended with the way out.
            QVERIFY(!ModeInsertionProfils);
            QVERIFY(c.isHidden());
            QCOMPARE(choix + fins, 1);
            return;
        }
        QCOMPARE(choix + fins, 0);
        QVERIFY(c.isVisible());
        QVERIFY(ModeInsertionProfils);
        QVERIFY(ConceptionCourante == enCours);
        QVERIFY(BufferUndoCPX == historique);
        QCOMPARE(PositionUndoCPX, position);
        QVERIFY(ConceptionAvantInsertion == reelle);
        QVERIFY(BufferUndoAvantInsertion == historiqueReel);
        QCOMPARE((std::pair<int32_t, int32_t>{IndexInsertionE, IndexInsertionS}), points);
        QVERIFY(f.chkInsertionProfils->isChecked());
        QVERIFY(!f.lblInsertionProfils->isHidden());
        QVERIFY(!c.SSTabModeSoft->isEnabled());
        QCOMPARE(c.SSTabModeSoft->tabText(0).toStdString(), Messages[89]);
        QVERIFY(!f.cmdSauverCPX->isEnabled());
        QVERIFY(f.pctProfils->grab().toImage() == vue);
        // Undo still steps back in the profile being built.
        QVERIFY(f.cmdUndoCPX[0]->isEnabled());
        f.cmdUndoCPX[0]->click();
        QVERIFY(ConceptionCourante == historique[static_cast<int32_t>(position) - 1].Conception);
        // And unticking the box merges it into the real design.
        f.chkInsertionProfils->click();
        QVERIFY(!ModeInsertionProfils);
        QCOMPARE(ConceptionCourante.NombrePointsE, reelle.NombrePointsE + 5 + 1);
    }

    // The comment belongs to the project: the mode shows it and keeps it, a
    // profile imported meanwhile adds its own as it does outside the mode, and
    // whatever ends the mode, the file saved holds it.
    void leCommentaireTraverseLeMode_data() {
        QTest::addColumn<QString>("profil");  // imported into the root, "" none
        QTest::addColumn<int>("fin");         // 0 the box unticked then Save, 1 the way back OK, Oui, 2 the close, Oui
        QTest::addColumn<QString>("commentaire");
        QTest::addColumn<QString>("pointsRacine");
        QTest::newRow("fusion d'un cercle") << "cercle.dxf" << 0 << "line one;line two" << "";
        QTest::newRow("fusion d'un profil commenté")
            << "p.dat" << 0 << "line one;line two;Profil essai E-notation" << "";
        QTest::newRow("rien de construit") << "" << 0 << "line one;line two" << "5";
        QTest::newRow("retour, OK puis Oui") << "cercle.dxf" << 1 << "line one;line two" << "5";
        QTest::newRow("fermeture, Oui") << "cercle.dxf" << 2 << "line one;line two" << "5";
    }
    void leCommentaireTraverseLeMode() {
        QFETCH(QString, profil);
        QFETCH(int, fin);
        QFETCH(QString, commentaire);
        QFETCH(QString, pointsRacine);
        frmCPX_Principale* pf = nullptr;
        const std::string aile = AileCommenteeEnMode(pf);
        frmCPX_Principale& f = *pf;
        QCOMPARE(CommentaireFichier(aile), "line one;line two");
        QVERIFY(ModeInsertionProfils);
        QCOMPARE(f.txtCommentaire->toPlainText(), "line one\nline two");
        if (!profil.isEmpty()) {
            dossier->ecrire("bib/cercle.dxf", kCercle);
            Copier("toolslib/selig.dat", "p.dat");
            ImporterRacine(f, bib + "/" + profil.toStdString());
            QVERIFY(ConceptionPresente);
        }
        // The profile's own comment is said to join the project's.
        QCOMPARE(int((*d)->boites.size()), profil == "p.dat" ? 1 : 0);
        (*d)->Effacer();
        switch (fin) {
            case 0:
                f.chkInsertionProfils->click();
                QVERIFY(!ModeInsertionProfils);
                QCOMPARE(Titre(), "aile.kvx");
                QTest::mouseClick(f.cmdSauverCPX, Qt::LeftButton);
                QVERIFY((*d)->boites.empty());
                break;
            case 1:
                (*d)->reponses = {vbOK, vbYes};
                QTest::mouseClick(f.cmd4Xto2D_C4X, Qt::LeftButton);
                QCOMPARE(choix, 1);
                break;
            default:
                (*d)->reponses = {vbYes};
                ConteneurKRVN::Instance().close();
                QCOMPARE(fins, 1);
        }
        QCOMPARE(CommentaireFichier(aile), commentaire.toStdString());
        const std::string points = PointsEmplanture(aile);
        if (pointsRacine.isEmpty())
            QVERIFY2(std::stoi(points) > 5, points.c_str());  // merged
        else
            QCOMPARE(points, pointsRacine.toStdString());
    }

    // The project's saves during the mode write the wing set aside, with its
    // comment; the design's save-as binds the wing to its new file. Whatever
    // the title names is the file the next Save writes, in the mode and after
    // the merge; the original stays as it was saved.
    void lesSauvegardesDuModeEcriventLAile_data() {
        QTest::addColumn<bool>("sous");
        QTest::newRow("Enregistrer après la fusion") << false;
        QTest::newRow("enregistrée sous un autre nom pendant le mode") << true;
    }
    void lesSauvegardesDuModeEcriventLAile() {
        QFETCH(bool, sous);
        frmCPX_Principale* pf = nullptr;
        const std::string aile = AileCommenteeEnMode(pf);
        frmCPX_Principale& f = *pf;
        const std::string original = test::DossierTemporaire::lire(aile);
        dossier->ecrire("bib/cercle.dxf", kCercle);
        ImporterRacine(f, bib + "/cercle.dxf");
        const TypeConception4X enCours = ConceptionCourante;
        QVERIFY(enCours.NombrePointsE > 5);
        QCOMPARE(Titre(), "aile.kvx");

        std::string cible = aile;
        if (sous) {
            cible = bib + "/aile_copie.kvx";
            f.chkEnregistrerSousCPX->click();
            (*d)->fichiers = {cible};
            (*d)->filtres = {1};
            QTest::mouseClick(f.cmdSauveProfil[2], Qt::LeftButton);
            QVERIFY((*d)->boites.empty());
            QCOMPARE(PointsEmplanture(cible), "5");
            QCOMPARE(CommentaireFichier(cible), "line one;line two");
            QCOMPARE(Titre(), "aile_copie.kvx");
            QVERIFY(ModeInsertionProfils);
            QVERIFY(ConceptionCourante == enCours);
            // Save, offered now, writes the wing there too.
            std::filesystem::remove(cible);
            QVERIFY(f.cmdSauverCPX->isEnabled());
            QTest::mouseClick(f.cmdSauverCPX, Qt::LeftButton);
            QCOMPARE(PointsEmplanture(cible), "5");
            QVERIFY(ConceptionCourante == enCours);
        }
        f.chkInsertionProfils->click();
        QVERIFY(!ModeInsertionProfils);
        QCOMPARE(Titre().toStdString(), ExtraireNomFichier(cible));
        const int32_t fusionnes = ConceptionCourante.NombrePointsE;
        QVERIFY(fusionnes > 5);
        QTest::mouseClick(f.cmdSauverCPX, Qt::LeftButton);
        QVERIFY((*d)->boites.empty());
        QCOMPARE(PointsEmplanture(cible), std::to_string(fusionnes));
        QCOMPARE(CommentaireFichier(cible), "line one;line two");
        if (sous) QCOMPARE(test::DossierTemporaire::lire(aile), original);
    }

    // New inside the mode starts the profile being built over: the mode goes
    // on, its box can still be unticked (whatever the selection kind), and
    // the project keeps its comment, its title and its file.
    void nouveauDansLeModeGardeLaSortie() {
        frmCPX_Principale* pf = nullptr;
        const std::string aile = AileCommenteeEnMode(pf);
        frmCPX_Principale& f = *pf;
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        const TypeConception4X reelle = ConceptionAvantInsertion;
        dossier->ecrire("bib/cercle.dxf", kCercle);
        const std::string profil = bib + "/cercle.dxf";
        ImporterRacine(f, profil);
        QVERIFY(ConceptionPresente);

        (*d)->Effacer();
        (*d)->reponses = {vbOK};
        f.cmdNouveauProjetCPX->click();
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, Messages[58]);
        QVERIFY(!ConceptionPresente);
        QVERIFY(ModeInsertionProfils);
        QVERIFY(f.chkInsertionProfils->isChecked());
        QVERIFY(f.chkInsertionProfils->isEnabled());
        QVERIFY(!f.lblInsertionProfils->isHidden());
        QVERIFY(!c.SSTabModeSoft->isEnabled());
        QCOMPARE(f.txtCommentaire->toPlainText(), "line one\nline two");
        QCOMPARE(Titre(), "aile.kvx");
        ImporterRacine(f, profil);
        QVERIFY(f.chkInsertionProfils->isEnabled());
        // Another selection kind leaves it too.
        QTest::mouseClick(f.optSelection[1], Qt::LeftButton);
        QVERIFY(f.optSelection[1]->isChecked());
        QVERIFY(f.chkInsertionProfils->isEnabled());
        QTest::mouseClick(f.optSelection[0], Qt::LeftButton);

        // Unticked: the mode ends on the wing merged, saved to its file.
        f.chkInsertionProfils->click();
        QVERIFY(!ModeInsertionProfils);
        QVERIFY(c.SSTabModeSoft->isEnabled());
        QVERIFY(ConceptionCourante.NombrePointsE > reelle.NombrePointsE);
        QCOMPARE(Titre(), "aile.kvx");
        QTest::mouseClick(f.cmdSauverCPX, Qt::LeftButton);
        QCOMPARE(PointsEmplanture(aile), std::to_string(ConceptionCourante.NombrePointsE));
        QCOMPARE(CommentaireFichier(aile), "line one;line two");
    }

    // During the mode a whole project (the design window's open, the
    // library's whole-design import) would take the profile being built's
    // place while the project's saves write the wing set aside: refused, with
    // a message that says how to end the mode; nothing changes, and the mode's
    // end merges and saves the wing as before. The library's import of one
    // side of the same file stays the mode's own work.
    void uneOuvertureDeProjetEstRefuseePendantLeMode_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("bibliotheque");  // the library's whole-design import, else the open dialog
        QTest::newRow("open, 4-axis project") << "design4x/aile_4x.kvx" << false;
        QTest::newRow("open, 2D project") << "design4x/aile_2d.kvx" << false;
        QTest::newRow("open, .cpx") << "anciens/complet.cpx" << false;
        QTest::newRow("open, .kv") << "anciens/aile.kv" << false;
        QTest::newRow("library, 4-axis project") << "design4x/aile_4x.kvx" << true;
        QTest::newRow("library, .cpx") << "anciens/complet.cpx" << true;
        QTest::newRow("library, .kv") << "anciens/aile.kv" << true;
    }
    void uneOuvertureDeProjetEstRefuseePendantLeMode() {
        QFETCH(QString, source);
        QFETCH(bool, bibliotheque);
        frmCPX_Principale* pf = nullptr;
        const std::string aile = AileCommenteeEnMode(pf);
        frmCPX_Principale& f = *pf;
        const std::string projet =
            Copier(source.toStdString(), "autre" + std::filesystem::path(source.toStdString()).extension().string());
        dossier->ecrire("bib/cercle.dxf", kCercle);
        ImporterRacine(f, bib + "/cercle.dxf");
        const TypeConception4X enCours = ConceptionCourante;
        const TypeConception4X reelle = ConceptionAvantInsertion;
        const auto historique = BufferUndoCPX;
        (*d)->Effacer();

        (*d)->reponses = {vbOK};
        if (bibliotheque) {
            f.cmdRafraichirCPX->click();
            test::CliquerFichierBibliotheque(f, projet);
            QVERIFY(f.cmdImporterDepuisVisionneuseCPX[2]->isEnabled());
            f.cmdImporterDepuisVisionneuseCPX[2]->click();
        } else {
            test::OuvrirProjetCPX(f, projet);
        }
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, TexteAjoute("insertion_ouverture_projet"));
        QCOMPARE((*d)->boites[0].titre, TitreAjoute("insertion_ouverture_projet"));
        QVERIFY((*d)->demandes.empty());
        QVERIFY(ModeInsertionProfils);
        QVERIFY(ConceptionCourante == enCours);
        QVERIFY(ConceptionAvantInsertion == reelle);
        QVERIFY(BufferUndoCPX == historique);
        QCOMPARE(Titre(), "aile.kvx");
        QCOMPARE(f.txtCommentaire->toPlainText(), "line one\nline two");
        QVERIFY(f.chkInsertionProfils->isChecked() && f.chkInsertionProfils->isEnabled());

        if (bibliotheque) {
            // The root of the same file goes into the profile being built.
            PremierePolyligne editeur;
            InstallerFenetreSequencesCPX(&editeur);
            (*d)->Effacer();
            f.cmdImporterDepuisVisionneuseCPX[0]->click();
            InstallerFenetreSequencesCPX(nullptr);
            QVERIFY((*d)->boites.empty());
            QVERIFY(ModeInsertionProfils);
            QCOMPARE(ConceptionCourante.NomFichierE, ExtraireNomFichier(projet));
            QCOMPARE(ConceptionCourante.NombrePointsS, enCours.NombrePointsS);
            QCOMPARE(Titre(), "aile.kvx");
        }
        const std::string autre = test::DossierTemporaire::lire(projet);
        f.chkInsertionProfils->click();
        QVERIFY(!ModeInsertionProfils);
        QCOMPARE(Titre(), "aile.kvx");
        QTest::mouseClick(f.cmdSauverCPX, Qt::LeftButton);
        QVERIFY(std::stoi(PointsEmplanture(aile)) > 5);  // merged
        QCOMPARE(CommentaireFichier(aile), "line one;line two");
        QCOMPARE(test::DossierTemporaire::lire(projet), autre);
    }

    // Root and tip of different point counts (a circle imported into the
    // wing's root, or into the profile being built beside a 5-point tip): the
    // section cannot be built. Enter or leaving the box keeps the distance
    // typed, shows no section and says why, once (leaving the box after does
    // not say it again); the crash handler never runs, and the design, its
    // history and the mode stay as they were.
    void uneSectionEntreNombresDePointsDifferentsEstRefusee_data() {
        QTest::addColumn<bool>("mode");    // in the profile-insertion mode
        QTest::addColumn<bool>("sortie");  // the box left with Tab, else Enter
        QTest::newRow("Entrée") << false << false;
        QTest::newRow("Tab") << false << true;
        QTest::newRow("Entrée, insertion") << true << false;
        QTest::newRow("Tab, insertion") << true << true;
    }
    void uneSectionEntreNombresDePointsDifferentsEstRefusee() {
        QFETCH(bool, mode);
        QFETCH(bool, sortie);
        frmCPX_Principale* pf = nullptr;
        if (mode) {
            AileCommenteeEnMode(pf);
        } else {
            ViderBibliotheque();
            pf = &ChargerAile();
        }
        frmCPX_Principale& f = *pf;
        dossier->ecrire("bib/cercle.dxf", kCercle);
        ImporterRacine(f, bib + "/cercle.dxf");
        if (mode) {
            // Into the empty design the circle went to both sides: a 5-point tip.
            const std::string profil = Copier("toolslib/selig.dat", "p.dat");
            f.cmdRafraichirCPX->click();
            test::CliquerFichierBibliotheque(f, profil);
            f.cmdImporterDepuisVisionneuseCPX[1]->click();
        }
        QCOMPARE(ConceptionCourante.NombrePointsS, 5);
        QVERIFY(ConceptionCourante.NombrePointsE > 5);
        QCOMPARE(ModeInsertionProfils, mode);
        f.chkPlusCPX->click();
        QVERIFY(!f.chkProfilIntermediaire->isEnabled());
        QVERIFY(f.txtEcartementIntermediaire->isEnabled());
        const TypeConception4X avant = ConceptionCourante;
        const TypeConception4X reelle = ConceptionAvantInsertion;
        const auto historique = BufferUndoCPX;
        const float position = PositionUndoCPX;
        (*d)->Effacer();

        test::Taper(f.txtEcartementIntermediaire, "100");
        QTest::keyClick(f.txtEcartementIntermediaire, sortie ? Qt::Key_Tab : Qt::Key_Return);
        QCOMPARE(fins, 0);
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        // Left (again) with the same distance: not said twice.
        f.txtEcartementIntermediaire->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.txtEcartementIntermediaire, Qt::Key_Tab);
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, TexteAjoute("section_nombres_points"));
        QCOMPARE((*d)->boites[0].titre, TitreAjoute("section_nombres_points"));
        QCOMPARE(f.txtEcartementIntermediaire->text(), "100");
        QVERIFY(f.txtEcartementIntermediaire->isEnabled());
        QVERIFY(!f.chkProfilIntermediaire->isChecked());
        QVERIFY(ConceptionCourante == avant);
        QVERIFY(BufferUndoCPX == historique);
        QCOMPARE(PositionUndoCPX, position);
        QCOMPARE(ModeInsertionProfils, mode);
        QVERIFY(ConceptionAvantInsertion == reelle);
    }

    // The crash handler's rescue during the mode writes the wing set aside,
    // with the project's comment, as the project's saves do; not the profile
    // being built, which stays in place with the mode.
    void leSecoursPendantLeModeEcritLAile() {
        frmCPX_Principale* pf = nullptr;
        AileCommenteeEnMode(pf);
        dossier->ecrire("bib/cercle.dxf", kCercle);
        ImporterRacine(*pf, bib + "/cercle.dxf");
        const TypeConception4X enCours = ConceptionCourante;
        QVERIFY(enCours.NombrePointsE > 5);
        (*d)->reponses = {vbYes};
        GererPlantage(9, "Subscript out of range", "chkProfilIntermediaire_Click");
        QCOMPARE(fins, 1);
        const std::string secours = bib + "/" + NomFichierSecours;
        QCOMPARE(PointsEmplanture(secours), "5");
        QCOMPARE(CommentaireFichier(secours), "line one;line two");
        QVERIFY(ModeInsertionProfils);
        QVERIFY(ConceptionCourante == enCours);
    }

    // A section is only ever that of the design on screen. Shown for
    // aile_300.kvx at 100 mm, then the design replaced in each way the user
    // has (every box answered OK): the mode ends as unticking ends it, "→E",
    // "→S" and the export put in nothing, and the section taken again at
    // 100 mm, put in by "→E" (or "→S" beside a span of 100 mm or less), is the
    // new design's own.
    void uneSectionNeSurvitPasASaConception_data() {
        QTest::addColumn<QString>("facon");
        QTest::addColumn<QString>("fichier");  // of the test data, copied into the library
        QTest::newRow("import entier") << "entier" << "design4x/aile_4x.kvx";
        QTest::newRow("import emplanture") << "emplanture" << "toolslib/selig.dat";
        QTest::newRow("import saumon") << "saumon" << "toolslib/selig.dat";
        QTest::newRow("ouvrir") << "ouvrir" << "design4x/aile_4x.kvx";
        QTest::newRow("ouvrir .kv") << "ouvrir" << "anciens/aile.kv";
        QTest::newRow("ouvrir .cpx") << "ouvrir" << "anciens/complet.cpx";
        QTest::newRow("ouvrir 2D") << "ouvrir" << "design4x/aile_2d.kvx";
        QTest::newRow("nouveau") << "nouveau" << "";
    }
    void uneSectionNeSurvitPasASaConception() {
        QFETCH(QString, facon);
        QFETCH(QString, fichier);
        ViderBibliotheque();
        const std::string a = Copier("cutwindow4x/aile_300.kvx", "a.kvx");
        const std::string b =
            fichier.isEmpty() ? "" : Copier(fichier.toStdString(), std::filesystem::path(fichier.toStdString()).filename().string());
        frmCPX_Principale& f = test::Ouvrir4X();
        test::ActiverConteneur();
        test::OuvrirProjetCPX(f, a);
        test::Saisir(f.txtEcartementIntermediaire, "100");
        QVERIFY(f.chkProfilIntermediaire->isChecked());
        const TypeConception4X ancienne = ProfilIntermediaire;
        (*d)->Effacer();

        if (facon == "entier" || facon == "emplanture" || facon == "saumon") {
            f.cmdRafraichirCPX->click();
            test::CliquerFichierBibliotheque(f, b);
            f.cmdImporterDepuisVisionneuseCPX[facon == "entier" ? 2 : facon == "emplanture" ? 0 : 1]->click();
        } else if (facon == "ouvrir") {
            test::OuvrirProjetCPX(f, b);
        } else {
            f.cmdNouveauProjetCPX->click();
        }
        for (const auto& boite : (*d)->boites) QVERIFY2(boite.boutons & vbOKCancel, boite.prompt.c_str());
        QCOMPARE(ConceptionPresente, facon != "nouveau");
        QVERIFY(!f.chkProfilIntermediaire->isChecked());
        QVERIFY(!f.cmdSauveProfil[3]->isEnabled());
        QVERIFY(f.chkPlusCPX->isEnabled());
        QCOMPARE(f.txtEcartementIntermediaire->isEnabled(), ConceptionPresente);
        const TypeConception4X lue = ConceptionCourante;
        QTest::mouseClick(f.cmdIntermediaireToEmplanture, Qt::LeftButton);
        QTest::mouseClick(f.cmdIntermediaireToSaumon, Qt::LeftButton);
        QVERIFY(MemesPoints(ConceptionCourante.PointsE, lue.PointsE, lue.NombrePointsE));
        QVERIFY(MemesPoints(ConceptionCourante.PointsS, lue.PointsS, lue.NombrePointsS));
        QCOMPARE(ConceptionCourante.NombrePointsE, lue.NombrePointsE);
        QCOMPARE(ConceptionCourante.NombrePointsS, lue.NombrePointsS);
        QCOMPARE(ConceptionCourante.Ecartement, lue.Ecartement);
        if (facon == "nouveau" || lue.NombrePointsE != lue.NombrePointsS) return;

        // The section at 100 mm again: the new design's, and that is what goes in.
        test::Saisir(f.txtEcartementIntermediaire, "100");
        QVERIFY(f.chkProfilIntermediaire->isChecked());
        const TypeConception4X propre = SectionIntermediaireCPX(lue, 100);
        QVERIFY(!(ProfilIntermediaire.PointsE == ancienne.PointsE));
        const bool racine = lue.Ecartement > 100;
        QTest::mouseClick(racine ? f.cmdIntermediaireToEmplanture : f.cmdIntermediaireToSaumon, Qt::LeftButton);
        QVERIFY(!f.chkProfilIntermediaire->isChecked());
        QCOMPARE(racine ? ConceptionCourante.NombrePointsE : ConceptionCourante.NombrePointsS, propre.NombrePointsE);
        QVERIFY(MemesPoints(racine ? ConceptionCourante.PointsE : ConceptionCourante.PointsS, propre.PointsE,
                            propre.NombrePointsE));
    }

    // An edit the section mode lets through changes the design under the
    // section shown (aile_300.kvx imported whole, root point 2 picked by its
    // row, "Plus...", the section at 100 mm): Delete, which works while its
    // button is off; Escape, whose refresh and snapshot turn on a tool
    // (symmetry) and the step back, which goes back to a design of before
    // the section. The edit is made, and the mode ends at once as unticking
    // ends it: nothing of the section drawn, "→E", "→S" and the section's
    // export put nothing in; Ctrl+Z takes the deletion back.
    void uneModificationSousLaSectionTermineLaSection_data() {
        QTest::addColumn<QString>("edition");
        QTest::newRow("Suppr") << "suppr";
        QTest::newRow("Échap, symétrie") << "symetrie";
        QTest::newRow("Échap, Ctrl+Z") << "annuler";
    }
    void uneModificationSousLaSectionTermineLaSection() {
        QFETCH(QString, edition);
        ViderBibliotheque();
        const std::string a = Copier("cutwindow4x/aile_300.kvx", "a.kvx");
        frmCPX_Principale& f = test::Ouvrir4X();
        test::ActiverConteneur();
        test::LireConceptionCPX(f, a, true);
        const TypeConception4X lue = ConceptionCourante;
        QCOMPARE(lue.NombrePointsE, 5);
        QTest::mouseClick(f.lblCoordPtE[8], Qt::LeftButton);  // row 3: point 2
        QCOMPARE(ConceptionCourante.PointsE[2].Drapeaux & SelectionOutils, SelectionOutils);
        if (edition == "annuler") {
            // A design of before the section: the root's point 2 deleted, and
            // the tip's, which pairs the points again.
            QTest::mouseClick(f.lblCoordPtS[8], Qt::LeftButton);
            QTest::keyClick(f.pctProfils, Qt::Key_Delete);
            QCOMPARE(ConceptionCourante.NombrePointsE, 4);
            QCOMPARE(ConceptionCourante.NombrePointsS, 4);
        }
        const TypeConception4X avant = ConceptionCourante;
        f.chkPlusCPX->click();
        test::Saisir(f.txtEcartementIntermediaire, "100");
        QVERIFY(f.chkProfilIntermediaire->isChecked());
        QVERIFY(Verts(f) > 0);
        QVERIFY(!f.cmdSupprimer->isEnabled());
        (*d)->Effacer();

        QWidget* clavier = QApplication::focusWidget();
        if (!clavier || !f.isAncestorOf(clavier)) clavier = &f;
        if (edition == "suppr") {
            QTest::keyClick(clavier, Qt::Key_Delete);
            QCOMPARE(ConceptionCourante.NombrePointsE, 4);
            QVERIFY(MemesPoints(ConceptionCourante.PointsE, lue.PointsE, 1));
            QCOMPARE(ConceptionCourante.PointsE[2].X, lue.PointsE[3].X);
        } else {
            QTest::keyClick(clavier, Qt::Key_Escape);
            // Escape changes the selection only: the section stays.
            QVERIFY(f.chkProfilIntermediaire->isChecked());
            if (edition == "symetrie") {
                QVERIFY(f.cmdSymetrie[0]->isEnabled());
                QTest::mouseClick(f.cmdSymetrie[0], Qt::LeftButton);
                QVERIFY(!MemesPoints(ConceptionCourante.PointsE, avant.PointsE, avant.NombrePointsE));
            } else {
                for (int i = 0; i < 10 && ConceptionCourante.NombrePointsE == 4; ++i) {
                    QVERIFY(f.cmdUndoCPX[0]->isEnabled());
                    QTest::keyClick(clavier, Qt::Key_Z, Qt::ControlModifier);
                }
                QCOMPARE(ConceptionCourante.NombrePointsE, 5);
                QVERIFY(MemesPoints(ConceptionCourante.PointsE, lue.PointsE, 5));
            }
        }
        QVERIFY((*d)->boites.empty());
        QVERIFY(!f.chkProfilIntermediaire->isChecked());
        QVERIFY(!f.cmdSauveProfil[3]->isEnabled());
        QVERIFY(f.txtEcartementIntermediaire->isEnabled());
        QVERIFY(f.cmdVectorisation->isEnabled());
        // The view is the design's without a section: as drawn again, and
        // nothing in the section's colour beside no point picked.
        const QImage vue = f.pctProfils->Image();
        f.AfficheCompteurs();
        QVERIFY(f.pctProfils->Image() == vue);
        if (edition != "annuler") QCOMPARE(Verts(f), 0);
        if (edition == "suppr") {
            // Ctrl+Z takes the deletion back, and the section stays ended.
            QVERIFY(f.cmdUndoCPX[0]->isEnabled());
            QTest::keyClick(clavier, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(ConceptionCourante.NombrePointsE, avant.NombrePointsE);
            QVERIFY(MemesPoints(ConceptionCourante.PointsE, avant.PointsE, avant.NombrePointsE));
            QVERIFY(!f.chkProfilIntermediaire->isChecked());
        }
        const TypeConception4X courante = ConceptionCourante;
        QTest::mouseClick(f.cmdIntermediaireToEmplanture, Qt::LeftButton);
        QTest::mouseClick(f.cmdIntermediaireToSaumon, Qt::LeftButton);
        QVERIFY(ConceptionCourante == courante);
        // Its export, reached by no button now, writes nothing either.
        QVERIFY(!ExecuterExportCPX(3, bib + "/section.dat", 2, "").ecrit);
        QVERIFY(!std::filesystem::exists(bib + "/section.dat"));
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, TexteAjoute("c4x_export_intermediaire_absent"));
    }

    // The controls the section or the insertion switches off hand the focus
    // to the window, never down the focus chain to whatever comes next (the
    // "New" button that the space bar would press, a box that would take the
    // point shortcuts); the control that had it gets it back once it is on
    // again.
    void leClavierResteALaFenetre_data() {
        QTest::addColumn<QString>("geste");
        QTest::addColumn<QString>("attendu");  // the control with the focus after, or "window"
        QTest::newRow("section, Enter in its distance box") << "section Enter" << "window";
        QTest::newRow("section, its box ticked") << "section click" << "chkProfilIntermediaire";
        QTest::newRow("insertion of a profile") << "profile" << "chkInsertionProfils";
        QTest::newRow("insertion of a spar") << "spar" << "window";
        QTest::newRow("insertion of a profile, ended") << "profile ended" << "chkInsertionProfils";
    }
    void leClavierResteALaFenetre() {
        QFETCH(QString, geste);
        QFETCH(QString, attendu);
        frmCPX_Principale& f = ChargerAile();
        test::ActiverConteneur();
        const auto cocher = [](QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); };
        if (geste.startsWith("section")) {
            f.chkPlusCPX->click();
            if (geste == "section Enter") {
                QTest::mouseClick(f.txtEcartementIntermediaire, Qt::LeftButton);
                f.txtEcartementIntermediaire->selectAll();
                QTest::keyClicks(f.txtEcartementIntermediaire, "150");
                QTest::keyClick(f.txtEcartementIntermediaire, Qt::Key_Return);
            } else {
                f.txtEcartementIntermediaire->setText("150");
                cocher(f.chkProfilIntermediaire);
            }
            QVERIFY(f.chkProfilIntermediaire->isChecked());
        } else {
            dialogue.choix = geste == "spar" ? TypeInsertionLongeron{TrajetLongeronCarreParLeBas, 20, 10, 2}
                                             : TypeInsertionLongeron{TrajetProfilQuelconque, 0, 0, 0};
            cocher(f.chkInsertionProfils);
            QCOMPARE(CommandesEdition().ModeInsertionProfils(), geste != "spar");
            if (geste == "profile ended") {
                cocher(f.chkInsertionProfils);
                QVERIFY(!CommandesEdition().ModeInsertionProfils());
            }
        }
        QWidget* focus = QApplication::focusWidget();
        const QString nom = focus == &f ? QString("window") : focus ? focus->objectName() : QString("none");
        QCOMPARE(nom, attendu);
        QVERIFY((*d)->boites.empty());
    }

    void laSectionRemplaceLeSaumon() {
        frmCPX_Principale& f = ChargerAile();
        QVERIFY(f.chkProfilIntermediaire->isEnabled());
        f.txtEcartementIntermediaire->setFocus(Qt::TabFocusReason);
        f.txtEcartementIntermediaire->selectAll();
        QTest::keyClicks(f.txtEcartementIntermediaire, "150");
        QTest::keyClick(f.txtEcartementIntermediaire, Qt::Key_Return);
        QVERIFY(f.chkProfilIntermediaire->isChecked());
        QVERIFY(!f.txtEcartementIntermediaire->isEnabled());
        QCOMPARE(f.txtEcartementIntermediaire->text(), "150.0");
        QVERIFY(f.cmdIntermediaireToSaumon->isEnabled());
        QVERIFY(!f.cmdVectorisation->isEnabled());
        const TypeConception4X avant = ConceptionCourante;
        QTest::mouseClick(f.cmdIntermediaireToSaumon, Qt::LeftButton);
        QCOMPARE(ConceptionCourante.Ecartement, 150.0f);
        QCOMPARE(f.txtEcartementZ->text(), "150.0");
        QVERIFY(!f.chkProfilIntermediaire->isChecked());
        QVERIFY(f.txtEcartementIntermediaire->isEnabled());
        QVERIFY(f.cmdVectorisation->isEnabled());
        for (int i = 1; i <= avant.NombrePointsE; ++i)
            QCOMPARE(ConceptionCourante.PointsS[i].X,
                     avant.PointsE[i].X + (avant.PointsS[i].X - avant.PointsE[i].X) * 150.0f / 600.0f);
    }
};

QTEST_MAIN(InsertionFenetreTest)
#include "insertion_fenetre_test.moc"
