// The point clipboard, the second wing and the closing of a profile through
// the real design window, as the program wires them: Ctrl+C, Ctrl+V and
// Ctrl+X from the view, cmdDupliquer_1 with the spacing typed, cmdFermerProfil_0.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "design4x/commandes_cpx.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/etat.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "environnement_cpx.h"

using namespace korvane;
using korvane::test::ChargerProjetCPX;
using korvane::test::Choisir;
using korvane::test::FermerConceptionCPX;
using korvane::test::PreparerEditionCPX;

namespace {

int Selectionnes(const Tableau<TypePoint, 1>& p, int32_t n) {
    int s = 0;
    for (int i = 1; i <= n; ++i) s += (p[i].Drapeaux & SelectionOutils) != 0;
    return s;
}

}  // namespace

class PressePapierFenetreTest : public QObject, test::BancCPX {
    Q_OBJECT

private slots:
    void initTestCase() { OuvrirBanc(); }
    void cleanupTestCase() { FermerBanc(); }
    void init() {
        RemettreBanc();
        PreparerEditionCPX();
    }
    void cleanup() { FermerConceptionCPX(); }

    void copierCollerCouperAuClavier() {
        frmCPX_Principale& f = ChargerProjetCPX();
        QVERIFY(!f.cmdCopier->isEnabled());
        // Root points 2 and 3 copied: deselected, the clipboard holds them.
        Choisir(f, 0, {2, 3});
        QVERIFY(f.cmdCopier->isEnabled());
        QTest::keyClick(f.pctProfils, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(PressePapierPointsCPX.NombrePointsE, 2);
        QCOMPARE(Selectionnes(ConceptionCourante.PointsE, 5), 0);
        QVERIFY(!f.cmdColler->isEnabled());

        // Pasted after root point 4 and tip point 4: both grow by 3, the pasted points selected.
        Choisir(f, 0, {4});
        Choisir(f, 1, {4});
        const float position = PositionUndoCPX;
        QTest::keyClick(f.pctProfils, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ConceptionCourante.NombrePointsE, 8);
        QCOMPARE(ConceptionCourante.NombrePointsS, 8);
        QCOMPARE(ConceptionCourante.PointsE[5].X, 100.0);  // the run's first point on the target (100, -6)
        QCOMPARE(ConceptionCourante.PointsE[5].Y, -6.0);
        QCOMPARE(ConceptionCourante.PointsE[6].X, 0.0);
        QCOMPARE(ConceptionCourante.PointsE[6].Y, -18.0);
        QCOMPARE(ConceptionCourante.PointsE[7].X, 100.0);
        QCOMPARE(Selectionnes(ConceptionCourante.PointsE, 8), 2);
        QCOMPARE(PositionUndoCPX, position + 2);

        // The pasted points cut away again.
        QTest::keyClick(f.pctProfils, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(ConceptionCourante.NombrePointsE, 6);
        QCOMPARE(ConceptionCourante.NombrePointsS, 6);
        QCOMPARE(PressePapierPointsCPX.NombrePointsE, 2);
        QCOMPARE(PressePapierPointsCPX.NombrePointsS, 2);
        QVERIFY((*d)->boites.empty());
    }

    void deuxiemeAileEtFermeture() {
        frmCPX_Principale& f = ChargerProjetCPX();
        const double dessous = ConceptionCourante.Bloc.DistProfilDessousE;
        const float diedre = ConceptionCourante.DiedreMm;
        f.txtEcartementAiles->setFocus(Qt::TabFocusReason);
        f.txtEcartementAiles->selectAll();
        QTest::keyClicks(f.txtEcartementAiles, "5");
        QTest::keyClick(f.txtEcartementAiles, Qt::Key_Return);  // nothing of its own
        QCOMPARE(ConceptionCourante.NombrePointsE, 5);
        auto* dupliquer = f.findChild<QPushButton*>("cmdDupliquer_1");
        QVERIFY(dupliquer && dupliquer->isEnabled());
        QTest::mouseClick(dupliquer, Qt::LeftButton);
        QCOMPARE(f.txtEcartementAiles->text(), "5.0");
        QCOMPARE(ConceptionCourante.NombrePointsE, 14);
        QCOMPARE(ConceptionCourante.NombrePointsS, 14);
        QCOMPARE(ConceptionCourante.Bloc.DistProfilDessousE, static_cast<float>(dessous - diedre));
        // The copies are the selection.
        QCOMPARE(Selectionnes(ConceptionCourante.PointsE, 14), 7);

        // The root of the two wings is open: closed once, then refused with message 33.
        auto* fermer = f.findChild<QPushButton*>("cmdFermerProfil_0");
        QVERIFY(fermer);
        QTest::mouseClick(fermer, Qt::LeftButton);
        QCOMPARE(ConceptionCourante.NombrePointsE, 15);
        QVERIFY(!f.chkFil->isEnabled());
        QVERIFY(!f.chkSurface->isEnabled());
        QTest::mouseClick(fermer, Qt::LeftButton);
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString((*d)->boites[0].prompt), QString::fromStdString(Messages[33]));
        QCOMPARE(ConceptionCourante.NombrePointsE, 15);
    }
};

QTEST_MAIN(PressePapierFenetreTest)
#include "presse_papier_fenetre_test.moc"
