// The insertion box and the intermediate profile through the real design
// window in its container: a scripted spar dialog, the mode's locked tabs,
// closing the container during the mode, the section shown and put in place
// of the tip.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "core/etat.h"
#include "core/etat_projet.h"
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
        OuvrirBanc();
        InstallerOuvreurDialogueLongeronsCPX(&dialogue);
    }
    void cleanupTestCase() {
        InstallerOuvreurDialogueLongeronsCPX(nullptr);
        FermerBanc();
    }
    void init() {
        RemettreBanc();
        test::PreparerEditionCPX();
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

    // During the mode the tabs cannot be switched but the design page works;
    // closing the container then asks about the real design, which is back.
    void leModeVerrouilleLesOngletsEtLaFermetureRendLaConception() {
        frmCPX_Principale& f = ChargerAile();
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        const Tableau<TypePoint, 1> racine = ConceptionCourante.PointsE;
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

        // Close, then Cancel at the save question: the real design is shown again.
        (*d)->reponses = {vbCancel};
        c.close();
        QVERIFY(c.isVisible());
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, Messages[5]);
        QVERIFY(!ModeInsertionProfils);
        QVERIFY(!f.chkInsertionProfils->isChecked());
        QVERIFY(c.SSTabModeSoft->isEnabled());
        QCOMPARE(c.SSTabModeSoft->tabText(0).toStdString(), Messages[90]);
        QVERIFY(ConceptionPresente);
        QCOMPARE(ConceptionCourante.PointsE, racine);
    }

    // Leaving the 4-axis mode during the mode: its questions are about the real design.
    void quitterPendantLeModeRendLaConception() {
        frmCPX_Principale& f = ChargerAile();
        const Tableau<TypePoint, 1> racine = ConceptionCourante.PointsE;
        dialogue.choix = {TrajetProfilQuelconque, 0, 0, 0};
        f.chkInsertionProfils->click();
        QVERIFY(ModeInsertionProfils);
        (*d)->reponses = {vbCancel};
        QTest::mouseClick(f.cmd4Xto2D_C4X, Qt::LeftButton);
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, Messages[170]);
        QVERIFY(!ModeInsertionProfils);
        QVERIFY(ConceptionPresente);
        QCOMPARE(ConceptionCourante.PointsE, racine);
        QVERIFY(ConteneurKRVN::Instance().SSTabModeSoft->isEnabled());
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
