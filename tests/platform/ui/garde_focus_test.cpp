// The focus of controls switched off or hidden by the program: kept on the
// window and given back (GardeFocus), and never left on a hidden control.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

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

    // A button hidden with the focus when no other control takes it: the
    // window has it, and the space bar presses nothing hidden. Where another
    // control takes it, Qt's choice stands.
    void unBoutonCacheNeGardePasLeFocus() {
        Fenetre f;
        f.w.setObjectName("fenetre");
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        for (QWidget* c : {static_cast<QWidget*>(f.a), static_cast<QWidget*>(f.boite)}) c->setFocusPolicy(Qt::ClickFocus);
        int clics = 0;
        connect(f.b, &QPushButton::clicked, this, [&] { ++clics; });
        f.b->setFocus();
        f.b->hide();
        QCoreApplication::processEvents();
        QCOMPARE(Focus(), QString("fenetre"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(clics, 0);

        f.b->show();
        f.a->setFocusPolicy(Qt::StrongFocus);
        f.b->setFocus();
        f.b->hide();
        QCoreApplication::processEvents();
        QCOMPARE(Focus(), QString("a"));
    }
};

QTEST_MAIN(GardeFocusTest)
#include "garde_focus_test.moc"
