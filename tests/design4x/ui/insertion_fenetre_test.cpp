// The insertion box and the intermediate profile through the real design
// window in its container: a scripted spar dialog, the mode's locked tabs,
// the ways out of the 4-axis mode during the mode, the section shown and put
// in place of the tip.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include <utility>
#include <vector>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/import_profil.h"
#include "shell/etat.h"
#include "design4x/commandes_cpx.h"
#include "design4x/insertion_commandes_cpx.h"
#include "design4x/insertion_longeron.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "shell/ouvreurs.h"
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
