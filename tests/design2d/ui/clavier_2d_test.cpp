// Where the keys of the 2D window's cut tab go once something has ended: a
// wire procedure or a cut run to its end gives the focus back to the button
// that started it; a button hidden with the focus (the folded save buttons)
// or covered by its twin (GO and STOP, ON and OFF) never keeps it, so that
// the space bar presses only a button shown.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "banc_decoupe_2d.h"
#include "cut2d/ui/procedures_fenetre.h"
#include "platform/ui/qt/minuterie.h"

using namespace korvane;

namespace {

QString Nom(const QWidget* w) { return w ? w->objectName() : QString("none"); }

// A click on a button, as the user gives it: the focus with it.
void Cliquer(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

}  // namespace

class Clavier2DTest : public QObject {
    Q_OBJECT

private slots:
    // The return to the origin accepted, the parking refused, a cut run to its end.
    void apresUnRun_data() {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("attendu");  // the control with the focus after
        QTest::newRow("return to the origin") << "return" << "cmdRetourOrigine";
        QTest::newRow("parking, answered Non") << "parking" << "cmdPlierLePortique";
        QTest::newRow("cut") << "cut" << "cmdLancerLaDecoupeKV2D";
    }
    void apresUnRun() {
        QFETCH(QString, run);
        QFETCH(QString, attendu);
        test::Banc2D banc(true);
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(30, 10, 50, 20)});
        if (run == "cut") {
            Cliquer(f.cmdDecouper);
            Cliquer(f.cmdLancerLaDecoupeKV2D);
            QVERIFY(!f.cmdLancerLaDecoupeKV2D->isHidden());
        } else {
            banc.d->reponses = {run == "return" ? vbYes : vbNo};
            Cliquer(run == "return" ? f.cmdRetourOrigine : f.cmdPlierLePortique);
        }
        QVERIFY(!ProcedureMachineEnCours2D());
        QCOMPARE(Nom(QApplication::focusWidget()), attendu);
    }

    // The save buttons folded away while one of them has the focus (its
    // dialog just closed): the space bar opens no dialog.
    void lesBoutonsReplisNeGardentPasLeFocus() {
        test::Banc2D banc;
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(30, 10, 50, 20)});
        Cliquer(f.chkEnregistrerSousKV2D);
        QVERIFY(!f.cmdSauverKV2D[0]->isHidden());
        banc.d->fichiers = {""};  // the save dialog cancelled
        Cliquer(f.cmdSauverKV2D[0]);
        QCOMPARE(banc.d->demandes.size(), std::size_t{1});
        QCursor::setPos(f.mapToGlobal(QPoint(-50, -50)));
        emit f.TimerFermetureOutils->Timer();
        QVERIFY(f.cmdSauverKV2D[0]->isHidden());
        QCoreApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && focus->isVisible(), qPrintable(Nom(focus)));
        QTest::keyClick(focus, Qt::Key_Space);
        QCOMPARE(banc.d->demandes.size(), std::size_t{1});
    }

    // The heat switched ON by a click: the focus goes to OFF, shown over it,
    // and the space bar switches the heat off.
    void lEtatMontreALeFocus() {
        test::Banc2D banc(true);
        frmKorvane2D& f = banc.OngletDecoupe();
        f.cmdDeplacementsManuels->click();
        Cliquer(f.optChauffe[0]);
        QVERIFY(banc.carte->carte.ChauffeActive());
        QCOMPARE(Nom(QApplication::focusWidget()), "optChauffe_1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(f.optChauffe[1]->isChecked());
        QVERIFY(!banc.carte->carte.ChauffeActive());
        QCOMPARE(Nom(QApplication::focusWidget()), "optChauffe_0");
    }
};

QTEST_MAIN(Clavier2DTest)
#include "clavier_2d_test.moc"
