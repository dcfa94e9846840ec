// Where the user left the keys, and the controls the user cannot see: a
// control under a panel or under its twin takes no key, and a window gives
// the keys back to the control they were left on.

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/focus_utilisateur.h"
#include "support/parcours_focus.h"

using namespace korvane;

namespace {

QString Focus() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString("none");
}

// A window: a button, a frame holding a button and a box, ON and OFF one
// over the other (OFF chosen, ON in front), a last button; and a panel that
// covers the frame when shown.
struct Fenetre {
    QWidget w;
    QPushButton* avant = Controle<QPushButton>(&w, "avant", 10, 10, 60, 24);
    QFrame* cadre = Controle<QFrame>(&w, "cadre", 100, 10, 120, 100);
    QPushButton* dessous = Controle<QPushButton>(cadre, "dessous", 10, 10, 60, 24);
    QLineEdit* boite = Controle<QLineEdit>(cadre, "boite", 10, 40, 60, 22);
    QPushButton* off = Controle<QPushButton>(&w, "off", 10, 40, 60, 24);
    QPushButton* on = Controle<QPushButton>(&w, "on", 10, 40, 60, 24);
    QPushButton* apres = Controle<QPushButton>(&w, "apres", 10, 70, 60, 24);
    QFrame* panneau = Controle<QFrame>(&w, "panneau", 90, 0, 150, 120);
    int clics = 0;

    Fenetre() {
        w.setObjectName("fenetre");
        w.resize(260, 130);
        for (QPushButton* b : {off, on}) {
            b->setCheckable(true);
            b->setAutoExclusive(true);
        }
        off->setChecked(true);
        on->raise();
        panneau->setAutoFillBackground(true);
        panneau->hide();
        QObject::connect(dessous, &QPushButton::clicked, [this] { ++clics; });
        QObject::connect(off, &QPushButton::clicked, [this] { ++clics; });
        w.show();
        w.activateWindow();
    }
};

}  // namespace

class FocusUtilisateurTest : public QObject {
    Q_OBJECT

private slots:
    void init() { InstallerSuiviFocusUtilisateur(); }

    // OFF under ON: Tab and Shift+Tab reach ON, in front, from either side,
    // and go on past it; OFF never has the focus, whatever Qt makes the
    // array's Tab stop.
    void leJumeauDevantPrendLeFocus_data() {
        QTest::addColumn<QString>("depart");
        QTest::addColumn<int>("touche");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("Tab from before") << "boite" << int(Qt::Key_Tab) << "on apres";
        QTest::newRow("Shift+Tab from after") << "apres" << int(Qt::Key_Backtab) << "on boite";
        QTest::newRow("Left from after") << "apres" << int(Qt::Key_Left) << "on on";
    }
    void leJumeauDevantPrendLeFocus() {
        QFETCH(QString, depart);
        QFETCH(int, touche);
        QFETCH(QString, attendu);
        Fenetre f;
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        QVERIFY(CouvertPar(f.off) == f.on);
        QVERIFY(!EstCouvert(f.on));
        const QList<QWidget*> vus =
            test::ParcoursFocus(f.w.findChild<QWidget*>(depart), static_cast<Qt::Key>(touche), 2);
        QCOMPARE(test::NomsWidgets(vus), attendu);
        QCOMPARE(f.clics, 0);
    }

    // A panel shown over the frame: the focus on a control under it goes to
    // the window, a key sent to one goes nowhere, and Tab passes over them;
    // once the panel has gone they take the keys again.
    void unPanneauPrendLesTouches() {
        Fenetre f;
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        f.dessous->setFocus(Qt::MouseFocusReason);
        f.panneau->show();
        QVERIFY(CouvertPar(f.boite) == f.panneau);
        QCoreApplication::processEvents();
        QCOMPARE(Focus(), "fenetre");
        // The program's focus, then the keys: none reach the button covered.
        f.dessous->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f.dessous, Qt::Key_Space);
        QCOMPARE(f.clics, 0);
        QCOMPARE(Focus(), "fenetre");
        for (Qt::Key touche : {Qt::Key_Tab, Qt::Key_Backtab}) {
            const QList<QWidget*> vus = test::ParcoursFocus(f.avant, touche, 6);
            QVERIFY2(!vus.contains(f.dessous) && !vus.contains(f.boite) && !vus.contains(f.off),
                     qPrintable(test::NomsWidgets(vus)));
        }
        f.panneau->hide();
        QCOMPARE(test::NomsWidgets(test::ParcoursFocus(f.avant, Qt::Key_Tab, 2)), "dessous boite");
    }

    // The user's last choice in a window: a control clicked or reached by
    // Tab, even while the keys stay in the window. The program's focus and
    // Qt's own walk of the chain (from a control switched off) are none.
    void leDernierChoixDeLUtilisateur() {
        Fenetre f;
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        QTest::mouseClick(f.avant, Qt::LeftButton);
        QCOMPARE(FocusLaisse(&f.w), f.avant);
        const uint64_t choix = ChoixDeLUtilisateur(&f.w);
        QTest::keyClick(f.avant, Qt::Key_Tab);
        QCOMPARE(Focus(), "dessous");
        QCOMPARE(FocusLaisse(&f.w), f.dessous);
        QCOMPARE(ChoixDeLUtilisateur(&f.w), choix + 1);

        f.boite->setFocus(Qt::OtherFocusReason);
        f.boite->setEnabled(false);  // Qt gives the focus to the next control, as a Tab
        QVERIFY(Focus() != "boite");
        QCOMPARE(FocusLaisse(&f.w), f.dessous);
        QCOMPARE(ChoixDeLUtilisateur(&f.w), choix + 1);
    }

    // The keys left on a control when they went to another window come back
    // there, whatever control the window gave them to meanwhile; left on the
    // window itself, they come back to the window.
    void lesTouchesRevinnentOuLUtilisateurLesALaissees() {
        Fenetre f;
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        QWidget autre;
        autre.setObjectName("autre");
        autre.setFocusPolicy(Qt::StrongFocus);
        autre.show();

        const auto quitterPuisRevenir = [&] {
            autre.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&autre));
            f.w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f.w));
        };
        f.boite->setFocus(Qt::MouseFocusReason);
        quitterPuisRevenir();
        QCOMPARE(FocusLaisse(&f.w), f.boite);
        f.avant->setFocus(Qt::OtherFocusReason);  // as an activation gives it
        QCOMPARE(DonnerLeFocusAUnControle(&f.w), f.boite);
        QCOMPARE(Focus(), "boite");

        f.w.setFocus(Qt::OtherFocusReason);
        quitterPuisRevenir();
        f.avant->setFocus(Qt::OtherFocusReason);
        QVERIFY(RendreLeFocusLaisse(&f.w));
        QCOMPARE(Focus(), "fenetre");
        // A control left then covered is not given back.
        f.boite->setFocus(Qt::MouseFocusReason);
        quitterPuisRevenir();
        f.panneau->show();
        f.avant->setFocus(Qt::OtherFocusReason);
        QVERIFY(!RendreLeFocusLaisse(&f.w));
        QCOMPARE(Focus(), "avant");
    }
};

QTEST_MAIN(FocusUtilisateurTest)
#include "focus_utilisateur_test.moc"
