// The editing through the real design window, as the program wires it: the
// dimension boxes typed into, the undo buttons and Ctrl+Z, the selection
// kinds, a refused number and a refused paste.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/etat.h"
#include "design4x/commandes_cpx.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "environnement_cpx.h"

using namespace korvane;
using korvane::test::ChargerProjetCPX;
using korvane::test::Entree;
using korvane::test::FermerConceptionCPX;
using korvane::test::PreparerEditionCPX;
using korvane::test::Taper;

class EditionFenetreTest : public QObject, test::BancCPX {
    Q_OBJECT

private slots:
    void initTestCase() { OuvrirBanc(); }
    void cleanupTestCase() { FermerBanc(); }
    void init() {
        RemettreBanc();
        PreparerEditionCPX();
    }
    void cleanup() { FermerConceptionCPX(); }

    // Typed, Enter, then Tab away: the chord changes once (a snapshot before
    // and after); leaving with the value now current applies nothing more.
    void cordeTapeeEntreePuisTab() {
        frmCPX_Principale& f = ChargerProjetCPX();
        QCOMPARE(ConceptionCourante.CordeE, 200.0f);
        QCOMPARE(f.txtCorde[0]->text(), "200.0");
        const float position = PositionUndoCPX;
        Taper(f.txtCorde[0], "250");
        Entree(f.txtCorde[0]);
        QCOMPARE(ConceptionCourante.CordeE, 250.0f);
        QCOMPARE(ConceptionCourante.PointsE[1].X, 250.0);
        QCOMPARE(PositionUndoCPX, position + 2);
        QTest::keyClick(f.txtCorde[0], Qt::Key_Tab);
        QVERIFY(!f.txtCorde[0]->hasFocus());
        QCOMPARE(PositionUndoCPX, position + 2);
        QCOMPARE(f.txtCorde[0]->text(), "250.0");
        // Typed and left with Tab alone: applied as if Enter had been pressed.
        Taper(f.txtCorde[1], "100");
        QTest::keyClick(f.txtCorde[1], Qt::Key_Tab);
        QCOMPARE(ConceptionCourante.CordeS, 100.0f);
        QVERIFY((*d)->boites.empty());
    }

    void undoParLesBoutonsEtCtrlZ() {
        frmCPX_Principale& f = ChargerProjetCPX();
        QVERIFY(!f.cmdUndoCPX[0]->isEnabled());
        Taper(f.txtEcartementZ, "700");
        Entree(f.txtEcartementZ);
        QCOMPARE(ConceptionCourante.Ecartement, 700.0f);
        QVERIFY(f.cmdUndoCPX[0]->isEnabled());
        QVERIFY(!f.cmdUndoCPX[1]->isEnabled());
        // The opening, the state before the change, the change: back to the first.
        QCOMPARE(PositionUndoCPX, 3.0f);
        QTest::mouseClick(f.cmdUndoCPX[0], Qt::LeftButton);
        QCOMPARE(ConceptionCourante.Ecartement, 600.0f);
        QTest::mouseClick(f.cmdUndoCPX[0], Qt::LeftButton);
        QCOMPARE(PositionUndoCPX, 1.0f);
        QCOMPARE(f.txtEcartementZ->text(), "600.0");
        QVERIFY(!f.cmdUndoCPX[0]->isEnabled());
        QVERIFY(f.cmdUndoCPX[1]->isEnabled());
        QTest::mouseClick(f.cmdUndoCPX[1], Qt::LeftButton);
        QTest::mouseClick(f.cmdUndoCPX[1], Qt::LeftButton);
        QCOMPARE(ConceptionCourante.Ecartement, 700.0f);
        QVERIFY(!f.cmdUndoCPX[1]->isEnabled());
        // Ctrl+Z from the view steps back.
        QTest::keyClick(f.pctProfils, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(PositionUndoCPX, 2.0f);
        QCOMPARE(ConceptionCourante.Ecartement, 600.0f);
        QTest::keyClick(f.pctProfils, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(PositionUndoCPX, 1.0f);
        QVERIFY(!f.cmdUndoCPX[0]->isEnabled());
    }

    void lesPointsDArretCoupentLesNeufBoutons() {
        frmCPX_Principale& f = ChargerProjetCPX();
        const std::vector<QWidget*> neuf = {f.cmdSelectAll[0],     f.cmdSelectAll[1],     f.cmdSelectionAuto[0],
                                            f.cmdSelectionAuto[1], f.cmdSelectionAuto[2], f.cmdSelectionAuto[3],
                                            f.cmdSelectionAngle[0], f.cmdSelectionAngle[1], f.cmdNettoyage};
        QTest::mouseClick(f.optSelection[3], Qt::LeftButton);
        QVERIFY(f.optSelection[3]->isChecked());
        QCOMPARE(MasqueSelection, PointArret);
        for (QWidget* w : neuf) QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(!f.cmdAligner->isEnabled());
        // Ctrl+A does not mark the root alone in this kind.
        QTest::keyClick(f.pctProfils, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(ConceptionCourante.PointsE[1].Drapeaux & PointArret, 0);
        QTest::mouseClick(f.optSelection[1], Qt::LeftButton);
        for (QWidget* w : neuf) QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(f.cmdAligner->isEnabled());
        QCOMPARE(MasqueSelection, PointAlignement);
        // The chord box: no option left ticked; unticked by hand, back to the tools kind.
        f.chkSelectionPointsCordes->click();
        QCOMPARE(MasqueSelection, PointCorde);
        for (QRadioButton* o : f.optSelection) QVERIFY(!o->isChecked());
        QVERIFY(f.cmdAligner->isEnabled());
        f.chkSelectionPointsCordes->click();
        QVERIFY(f.optSelection[0]->isChecked());
        QCOMPARE(MasqueSelection, SelectionOutils);
    }

    // A refused number: message 10 once, the text selected again. The Enter
    // that closes the message box is released over the box: it does nothing.
    void unNombreRefuseMontreLeMessage10UneFois() {
        frmCPX_Principale& f = ChargerProjetCPX();
        QLineEdit* t = f.txtCorde[0];
        (*d)->surBoite = [t](const DialoguesScriptes::Boite&) {
            // The message box takes the focus, and gives it back when it closes.
            QFocusEvent sortie(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(t, &sortie);
            QFocusEvent retour(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(t, &retour);
        };
        const float position = PositionUndoCPX;
        Taper(t, "1..2");
        Entree(t);
        QTest::keyRelease(t, Qt::Key_Return);
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].prompt, Messages[10]);
        QCOMPARE((*d)->boites[0].titre, Titres[10]);
        QCOMPARE(t->selectedText(), "1..2");
        QCOMPARE(ConceptionCourante.CordeE, 200.0f);
        QCOMPARE(PositionUndoCPX, position);
        (*d)->surBoite = {};
    }

    // A number no single holds, or one that moves a point of the design beyond
    // what a single holds: the input error of text, once, and the design and its
    // undo history as they were. Leaving the box with Tab refuses it the same way.
    void unNombreQueLaConceptionNeTientPasEstRefuse() {
        frmCPX_Principale& f = ChargerProjetCPX();
        const QString neufs(40, '9');
        const QString maxi = "340282346638528859811704183484516925440";  // the largest single
        const struct {
            QLineEdit* boite;
            QString texte;
            bool tab;
        } cas[] = {
            {f.txtCorde[0], neufs, false},
            {f.txtCorde[1], neufs, true},
            {f.txtCorde[1], QString(400, '9'), false},  // not even a double
            {f.txtEcartementZ, neufs, false},
            {f.txtEcartementZ, neufs, true},
            {f.txtFleche, neufs, false},
            {f.txtFleche, "-" + maxi, false},  // the tip's trailing end 200 mm beyond it
            {f.txtDiedreMm, "-" + neufs, false},
            {f.txtDiedreMm, maxi, true},  // the tip's upper side above it
            {f.txtDiedreDeg, neufs, false},
        };
        const TypeConception4X avant = ConceptionCourante;
        const float position = PositionUndoCPX;
        const int32_t entrees = BufferUndoCPX.Count();
        for (const auto& c : cas) {
            const QByteArray nom = c.boite->objectName().toUtf8() + " " + c.texte.left(12).toUtf8();
            (*d)->Effacer();
            const QString montre = c.boite->text();
            Taper(c.boite, c.texte);
            QTest::keyClick(c.boite, c.tab ? Qt::Key_Tab : Qt::Key_Return);
            QVERIFY2((*d)->boites.size() == 1, nom);
            QCOMPARE((*d)->boites[0].prompt, Messages[10]);
            QCOMPARE((*d)->boites[0].titre, Titres[10]);
            // Enter selects the text again; Tab leaves it in the box.
            QVERIFY2((c.tab ? c.boite->text() : c.boite->selectedText()) == c.texte, nom);
            QVERIFY2(ConceptionCourante == avant, nom);
            QVERIFY2(PositionUndoCPX == position && BufferUndoCPX.Count() == entrees, nom);
            // Left with its text, the box would refuse it again.
            c.boite->setText(montre);
        }
    }

    // A paste the box's keys could not have typed (a sign in a chord or the
    // span, an exponent anywhere) is refused with the input error of text, the
    // box keeping its value: Enter and leaving the box then change nothing (a
    // pasted -50 root chord would turn the profile over).
    void unCollageQueLesTouchesRefusentNeChangeRien() {
        frmCPX_Principale& f = ChargerProjetCPX();
        const struct {
            QLineEdit* boite;
            QString colle;
        } cas[] = {
            {f.txtCorde[0], "-50"}, {f.txtCorde[1], "3.5e38"}, {f.txtEcartementZ, "-600"},
            {f.txtFleche, "1e2"},   {f.txtDiedreMm, "5E1"},    {f.txtDiedreDeg, "-1e1"},
        };
        const TypeConception4X avant = ConceptionCourante;
        for (const auto& c : cas) {
            const QByteArray nom = c.boite->objectName().toUtf8() + " " + c.colle.toUtf8();
            (*d)->Effacer();
            const QString montre = c.boite->text();
            Taper(c.boite, {});
            QGuiApplication::clipboard()->setText(c.colle);
            QTest::keyClick(c.boite, Qt::Key_V, Qt::ControlModifier);
            QVERIFY2((*d)->boites.size() == 1, nom);
            QCOMPARE((*d)->boites[0].prompt, Messages[10]);
            QCOMPARE((*d)->boites[0].titre, Titres[10]);
            QVERIFY2(c.boite->selectedText() == montre, nom);
            Entree(c.boite);
            QTest::keyClick(c.boite, Qt::Key_Tab);
            QVERIFY2((*d)->boites.size() == 1, nom);
            QVERIFY2(ConceptionCourante == avant, nom);
        }
    }
};

QTEST_MAIN(EditionFenetreTest)
#include "edition_fenetre_test.moc"
