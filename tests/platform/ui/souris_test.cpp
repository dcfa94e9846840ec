// Presses of the mouse and keys held down that a modal box interrupts: a real
// message box comes up during the press, answered each way a user answers
// it. One press is one action: the control pressed gets one release, after
// the box; nothing repeats under the box or after it.

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/dialogues_qt.h"
#include "support/fleches_barres.h"

using namespace korvane;

namespace {

// How the user answers the box.
enum class Reponse { Clic, Entree, Echap, Fermee };

// A button that counts its presses and releases, as the hand moves' arrows
// hear them; its press may show a box.
class Fleche : public QPushButton {
public:
    using QPushButton::QPushButton;
    int appuis = 0, relaches = 0;
    int relachesSousBoite = 0;  // releases heard while a box was up
    std::function<void()> surAppui;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        QPushButton::mousePressEvent(e);
        ++appuis;
        if (surAppui) surAppui();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QPushButton::mouseReleaseEvent(e);
        ++relaches;
        if (QApplication::activeModalWidget()) ++relachesSousBoite;
    }
};

// A window with a text box that may refuse to be left, a bar, a push button
// and an arrow.
struct Fenetre {
    QWidget w;
    QLineEdit* champ = Controle<QLineEdit>(&w, "champ", 10, 10, 100, 22);
    QScrollBar* barre = BarreDefilement(&w, "barre", Qt::Horizontal, 10, 40, 200, 18, 0, 100, 1, 10, 50);
    QPushButton* bouton = Controle<QPushButton>(&w, "bouton", 10, 70, 80, 24);
    Fleche* fleche = Controle<Fleche>(&w, "fleche", 100, 70, 36, 36);
    int clics = 0;
    int boites = 0;
    bool refuserSortie = false;
    Reponse reponse = Reponse::Clic;
    // Run under the box before it is answered.
    std::function<void(QWidget* boite)> sousLaBoite;
    DialoguesQt dialogues;

    Fenetre() {
        w.resize(240, 120);
        barre->setFocusPolicy(Qt::ClickFocus);  // a click on it leaves the text box
        QObject::connect(bouton, &QPushButton::clicked, [this] { ++clics; });
        champ->installEventFilter(&filtre);
        filtre.f = [this](QEvent* e) {
            if (e->type() == QEvent::FocusOut && std::exchange(refuserSortie, false)) Boite();
        };
        w.show();
        champ->setFocus();
    }

    // A real box, answered as the user answers it; the bar's repeat fires
    // under it as it would while the box is up.
    void Boite() {
        ++boites;
        QTimer::singleShot(0, [this] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(b);
            test::DeclencherMinuteries(barre);
            if (sousLaBoite) sousLaBoite(b);
            QVERIFY(b->isVisible());
            switch (reponse) {
                case Reponse::Clic: {
                    QAbstractButton* ok = b->buttons().value(0);
                    QTest::mouseClick(b->windowHandle(), Qt::LeftButton, {}, ok->mapTo(b, ok->rect().center()));
                    break;
                }
                case Reponse::Entree: QTest::keyPress(b->windowHandle(), Qt::Key_Return); break;
                case Reponse::Echap: QTest::keyPress(b->windowHandle(), Qt::Key_Escape); break;
                case Reponse::Fermee: b->close(); break;
            }
        });
        dialogues.MsgBox("Erreur", vbOKOnly, "");
    }

    struct Filtre : QObject {
        std::function<void(QEvent*)> f;
        bool eventFilter(QObject*, QEvent* e) override {
            f(e);
            return false;
        }
    } filtre;
};

QPoint Centre(QWidget* c) { return c->mapTo(c->window(), c->rect().center()); }

}  // namespace

class SourisTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallerSuiviSouris();
        InstallerSuiviClavier();
    }

    // Each control, the box raised by leaving the text box (before the
    // control has the press) or by the control's own press, answered each
    // way: one step, one click, one release, given after the box; the
    // release the user may still make goes nowhere.
    void unAppuiSousUneBoite_data() {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<bool>("parLAppui");
        QTest::addColumn<int>("reponse");
        for (const char* c : {"barre", "bouton", "fleche"})
            for (bool parLAppui : {false, true})
                for (auto [r, nom] : {std::pair{Reponse::Clic, "click"}, {Reponse::Entree, "Enter"},
                                      {Reponse::Echap, "Escape"}, {Reponse::Fermee, "closed"}})
                    QTest::addRow("%s, %s, %s", c, parLAppui ? "raised by the press" : "raised by leaving a box", nom)
                        << c << parLAppui << int(r);
    }
    void unAppuiSousUneBoite() {
        QFETCH(QString, controle);
        QFETCH(bool, parLAppui);
        QFETCH(int, reponse);
        Fenetre f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.w));
        f.reponse = static_cast<Reponse>(reponse);
        QWidget* c = f.w.findChild<QWidget*>(controle);
        QPoint p = Centre(c);
        if (c == f.barre) p = f.barre->mapTo(&f.w, test::Fleche(f.barre, true));
        if (!parLAppui) {
            f.refuserSortie = true;
        } else if (c == f.barre) {
            QObject::connect(f.barre, &QScrollBar::valueChanged, [&f] {
                if (f.boites == 0) f.Boite();
            });
        } else if (c == f.bouton) {
            QObject::connect(f.bouton, &QPushButton::pressed, [&f] { f.Boite(); });
        } else {
            f.fleche->surAppui = [&f] { f.Boite(); };
        }

        QTest::mousePress(f.w.windowHandle(), Qt::LeftButton, {}, p);
        QCOMPARE(f.boites, 1);
        QCoreApplication::processEvents();
        // Time goes by: a repeat would step now.
        test::DeclencherMinuteries(f.barre);
        test::DeclencherMinuteries(f.barre);
        QCOMPARE(test::Repetition(f.barre), QAbstractSlider::SliderNoAction);
        QVERIFY(!f.bouton->isDown());
        QVERIFY(!f.fleche->isDown());
        // A push button's press that raised a box was its action: Qt draws
        // it up as the box takes the focus, and it clicks no more.
        const int clics = c == f.bouton && !parLAppui ? 1 : 0;
        QCOMPARE(f.barre->value(), c == f.barre ? 51 : 50);
        QCOMPARE(f.clics, clics);
        QCOMPARE(f.fleche->relaches, f.fleche->appuis);
        QCOMPARE(f.fleche->relachesSousBoite, 0);

        // The button still held after the box, then released: nothing more.
        QTest::mouseRelease(f.w.windowHandle(), Qt::LeftButton, {}, p);
        QCOMPARE(f.barre->value(), c == f.barre ? 51 : 50);
        QCOMPARE(f.clics, clics);
        QCOMPARE(f.fleche->relaches, f.fleche->appuis);
        QCOMPARE(f.boites, 1);

        // The next click is a click of its own.
        QTest::mouseClick(f.w.windowHandle(), Qt::LeftButton, {}, p);
        QCOMPARE(f.barre->value(), c == f.barre ? 52 : 50);
        QCOMPARE(f.clics, clics + (c == f.bouton ? 1 : 0));
        QCOMPARE(f.fleche->relaches, f.fleche->appuis);
    }

    // A key held down acts by its repeats in the window it was pressed in,
    // until a box comes: then neither the box nor, once it has gone, any
    // window hears its repeats. The Enter that answered a box, held down,
    // repeats nowhere. A shortcut held down is the same.
    void uneToucheTenueSurUneBoite_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<QString>("quand");
        QTest::newRow("Enter, its release raises the box") << int(Qt::Key_Return) << "relache";
        QTest::newRow("Enter, its press raises the box") << int(Qt::Key_Return) << "appui";
        QTest::newRow("a shortcut raises the box") << int(Qt::Key_F5) << "raccourci";
    }
    void uneToucheTenueSurUneBoite() {
        QFETCH(int, touche);
        QFETCH(QString, quand);
        Fenetre f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.w));
        f.reponse = Reponse::Entree;
        QWindow* w = f.w.windowHandle();
        const auto k = static_cast<Qt::Key>(touche);
        int actions = 0;
        // Every key press and release the window hears raises the box (as a
        // key handler that does not tell repeats apart).
        f.filtre.f = [&](QEvent* e) {
            const bool ok = (quand == "appui" && e->type() == QEvent::KeyPress) ||
                            (quand == "relache" && e->type() == QEvent::KeyRelease);
            if (ok && static_cast<QKeyEvent*>(e)->key() == k) {
                ++actions;
                f.Boite();
            }
        };
        QShortcut raccourci(QKeySequence(Qt::Key_F5), &f.w);
        QObject::connect(&raccourci, &QShortcut::activated, [&] {
            ++actions;
            f.Boite();
        });
        const auto repeter = [&](QWindow* fenetre, int fois) {
            for (int i = 0; i < fois; ++i) {
                qt_handleKeyEvent(fenetre, QEvent::KeyRelease, k, {}, {}, true);
                qt_handleKeyEvent(fenetre, QEvent::KeyPress, k, {}, {}, true);
            }
        };

        // Repeats over the box do not answer it.
        f.sousLaBoite = [&](QWidget* boite) { repeter(boite->windowHandle(), 3); };
        // Before any box the repeats act where the key was pressed.
        QTest::keyPress(w, k);
        if (quand == "relache") {
            QCOMPARE(actions, 0);
            repeter(w, 1);  // its first repeat's release raises the box
        }
        QCOMPARE(actions, 1);
        QCOMPARE(f.boites, 1);
        // The window active again, as the box leaves it (shortcuts work only there).
        f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        // The repeats that reach the window once the box has gone, then its release.
        repeter(w, 5);
        QTest::keyRelease(w, k);
        QCoreApplication::processEvents();
        QCOMPARE(actions, 1);
        QCOMPARE(f.boites, 1);

        // The next press is one of its own.
        f.sousLaBoite = {};
        f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.w));
        QTest::keyPress(w, k);
        QTest::keyRelease(w, k);
        QCOMPARE(actions, 2);
    }
};

QTEST_MAIN(SourisTest)
#include "souris_test.moc"
