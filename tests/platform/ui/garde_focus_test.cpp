// The focus of controls switched off or hidden by the program: kept on the
// window and given back (GardeFocus) unless the user has chosen another
// control since, and never left on a hidden control nor given down the chain
// from it; the focus of two states of one button (BoutonsJumeaux).

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <initializer_list>

#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/garde_focus.h"

using namespace korvane;

namespace {

// A window with a button, a box and a second button.
struct Fenetre {
    QWidget w;
    QPushButton* a = Controle<QPushButton>(&w, "a", 10, 10, 60, 24);
    QLineEdit* boite = Controle<QLineEdit>(&w, "boite", 10, 40, 60, 22);
    QPushButton* b = Controle<QPushButton>(&w, "b", 10, 70, 60, 24);

    Fenetre() {
        w.resize(200, 120);
        w.show();
        w.activateWindow();
    }
};

QString Focus() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString("none");
}

}  // namespace

class GardeFocusTest : public QObject {
    Q_OBJECT

private slots:
    void init() { InstallerSuiviFocusCache(); }

    // A control switched off with the focus: the window keeps it meanwhile
    // (Qt would give it to the next control), and the control gets it back
    // once on again; a box gets it back only when asked for.
    void unControleEteintRetrouveLeFocus_data() {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<bool>("versBoites");
        QTest::addColumn<QString>("apres");
        QTest::newRow("button") << "a" << false << "a";
        QTest::newRow("box, given back") << "boite" << true << "boite";
        QTest::newRow("box, kept on the window") << "boite" << false << "fenetre";
    }
    void unControleEteintRetrouveLeFocus() {
        QFETCH(QString, controle);
        QFETCH(bool, versBoites);
        QFETCH(QString, apres);
        Fenetre f;
        f.w.setObjectName("fenetre");
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        auto* c = f.w.findChild<QWidget*>(controle);
        c->setFocus();
        GardeFocus garde(&f.w, versBoites);
        garde.Garder(f.b);  // not the control with the focus: nothing kept
        QCOMPARE(Focus(), controle);
        garde.Garder(c);
        c->setEnabled(false);
        QCOMPARE(Focus(), QString("fenetre"));
        c->setEnabled(true);
        garde.Rendre();
        QCOMPARE(Focus(), apres);
    }

    // The focus moved on meanwhile (a click): nothing is given back later.
    void unFocusDeplaceOublieLeControle() {
        Fenetre f;
        f.w.setObjectName("fenetre");
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        f.a->setFocus();
        GardeFocus garde(&f.w);
        garde.Garder();
        f.a->setEnabled(false);
        f.b->setFocus();
        f.a->setEnabled(true);
        garde.Rendre();
        QCOMPARE(Focus(), QString("b"));
        f.w.setFocus();
        garde.Rendre();
        QCOMPARE(Focus(), QString("fenetre"));
    }

    // A button hidden with the focus, or a frame hidden around it: the window
    // has the focus, whether another control would take it or not, so that
    // the space bar presses nothing hidden and the arrows choose nothing the
    // user did not reach.
    void unControleCacheDonneLeFocusALaFenetre_data() {
        QTest::addColumn<bool>("cadre");
        QTest::addColumn<bool>("suivant");  // another control takes the focus
        QTest::newRow("button, none after it") << false << false;
        QTest::newRow("button, one after it") << false << true;
        QTest::newRow("frame around it, one after it") << true << true;
    }
    void unControleCacheDonneLeFocusALaFenetre() {
        QFETCH(bool, cadre);
        QFETCH(bool, suivant);
        Fenetre f;
        f.w.setObjectName("fenetre");
        auto* volet = Controle<QWidget>(&f.w, "volet", 100, 10, 80, 40);
        auto* dedans = Controle<QPushButton>(volet, "dedans", 4, 4, 60, 24);
        volet->show();
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        if (!suivant)
            for (QWidget* c : std::initializer_list<QWidget*>{f.a, f.boite, dedans}) c->setFocusPolicy(Qt::ClickFocus);
        QPushButton* cache = cadre ? dedans : f.b;
        int clics = 0;
        connect(cache, &QPushButton::clicked, this, [&] { ++clics; });
        cache->setFocus();
        (cadre ? volet : static_cast<QWidget*>(f.b))->hide();
        QCoreApplication::processEvents();
        QCOMPARE(Focus(), QString("fenetre"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(clics, 0);
    }

    // A control kept while off gets the focus back only if the user has
    // chosen nothing since: a control pressed meanwhile is kept instead, and
    // the keys left on the window for another window stay there; a modal
    // box answered is no choice. A run's end gives its button back whatever
    // the user pressed while it ran.
    void leChoixDeLUtilisateurGagne_data() {
        QTest::addColumn<QString>("entre");
        QTest::addColumn<QString>("apres");
        QTest::newRow("b clicked, then kept") << "click" << "b";
        QTest::newRow("keys left for another window") << "other window" << "fenetre";
        QTest::newRow("a modal box answered") << "box" << "a";
        QTest::newRow("b clicked, end of a run") << "run" << "a";
    }
    void leChoixDeLUtilisateurGagne() {
        QFETCH(QString, entre);
        QFETCH(QString, apres);
        InstallerSuiviFocusUtilisateur();
        Fenetre f;
        f.w.setObjectName("fenetre");
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        QTest::mouseClick(f.a, Qt::LeftButton);
        QCOMPARE(Focus(), QString("a"));
        GardeFocus garde(&f.w);
        garde.Garder();
        f.a->setEnabled(false);
        QCOMPARE(Focus(), QString("fenetre"));
        if (entre == "click") {
            QTest::mouseClick(f.b, Qt::LeftButton);
            garde.Garder();  // b switched off in its turn, for a moment
        } else if (entre == "run") {
            QTest::mouseClick(f.b, Qt::LeftButton);  // its STOP, say
            f.w.setFocus();                          // which the end hides
        } else {
            QWidget autre(nullptr, Qt::Dialog);
            autre.setFocusPolicy(Qt::StrongFocus);
            autre.resize(80, 40);
            if (entre == "box") autre.setWindowModality(Qt::ApplicationModal);
            autre.show();
            autre.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&autre));
            autre.setFocus();
            autre.hide();
            f.w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f.w));
        }
        QCOMPARE(Focus(), QString("fenetre"));
        f.a->setEnabled(true);
        if (entre == "run")
            garde.RendreApresRun();
        else
            garde.Rendre();
        QCOMPARE(Focus(), apres);
    }

    // GO and STOP over each other: the user's press of the one shown (a
    // click, the space bar) gives the focus to its twin; the program's change
    // of state (a run ended by itself) gives it to the window, where the
    // space bar presses nothing.
    void deuxEtatsDUnBouton_data() {
        QTest::addColumn<QString>("arret");
        QTest::addColumn<QString>("apres");
        QTest::newRow("STOP clicked") << "click" << "go";
        QTest::newRow("STOP by the space bar") << "space" << "go";
        QTest::newRow("STOP chosen by the program") << "program" << "fenetre";
    }
    void deuxEtatsDUnBouton() {
        QFETCH(QString, arret);
        QFETCH(QString, apres);
        QWidget w;
        w.setObjectName("fenetre");
        w.resize(200, 120);
        auto* go = Controle<QPushButton>(&w, "go", 10, 10, 60, 24);
        auto* stop = Controle<QPushButton>(&w, "stop", 10, 10, 60, 24);
        auto* autre = Controle<QPushButton>(&w, "autre", 10, 40, 60, 24);
        for (QPushButton* b : {go, stop}) {
            b->setCheckable(true);
            b->setAutoExclusive(true);
        }
        stop->setChecked(true);
        go->raise();
        auto* jumeaux = new BoutonsJumeaux(go, stop);
        int departs = 0;
        connect(go, &QPushButton::toggled, this, [&](bool choisi) {
            if (!choisi) return;
            ++departs;
            jumeaux->Montrer(stop);
        });
        connect(stop, &QPushButton::toggled, this, [&](bool choisi) {
            if (choisi) jumeaux->Montrer(go);
        });
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QTest::mouseClick(go, Qt::LeftButton);
        QCOMPARE(departs, 1);
        QCOMPARE(Focus(), QString("stop"));
        if (arret == "click")
            QTest::mouseClick(stop, Qt::LeftButton);
        else if (arret == "space")
            QTest::keyClick(stop, Qt::Key_Space);
        else
            stop->setChecked(true);
        QVERIFY(stop->isChecked());
        QCOMPARE(Focus(), apres);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(departs, apres == "go" ? 2 : 1);
        // Nothing else: the focus elsewhere stays where it is.
        autre->setFocus();
        stop->setChecked(true);
        QCOMPARE(Focus(), QString("autre"));
    }
};

QTEST_MAIN(GardeFocusTest)
#include "garde_focus_test.moc"
