// The shared behaviour of the numeric entry boxes: select-all on entry, the
// key filter, Enter on its release only, and leaving the box.

#include <QFocusEvent>
#include <QLineEdit>
#include <QtTest>

#include "platform/ui/qt/boite_saisie.h"

using namespace korvane;

namespace {

// Digits and "." pass, every other character is dropped.
void ChiffresEtPoint(int16_t& code) {
    if (!((code >= '0' && code <= '9') || code == '.' || code == 8 || code == 13)) code = 0;
}

void Focus(QLineEdit& t, QEvent::Type type, Qt::FocusReason raison) {
    QFocusEvent e(type, raison);
    QCoreApplication::sendEvent(&t, &e);
}

struct Boite {
    QLineEdit t;
    int entrees = 0;
    bool appliquer = true;
    BoiteSaisie* b = RelierBoiteSaisie(
        &t, {.filtre = ChiffresEtPoint, .entree = [this] { ++entrees; }, .sortie = [this] { return appliquer; }});
};

}  // namespace

class BoiteSaisieTest : public QObject {
    Q_OBJECT

private slots:
    void entreeSelectionneToutSaufRetourDUneAutreFenetre_data() {
        QTest::addColumn<int>("raison");
        QTest::addColumn<bool>("selectionne");
        QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("click") << int(Qt::MouseFocusReason) << true;
        QTest::newRow("other") << int(Qt::OtherFocusReason) << true;
        QTest::newRow("message box closed") << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("popup closed") << int(Qt::PopupFocusReason) << false;
    }
    void entreeSelectionneToutSaufRetourDUneAutreFenetre() {
        QFETCH(int, raison);
        QFETCH(bool, selectionne);
        Boite b;
        b.t.setText("123.5");
        b.t.setCursorPosition(2);
        Focus(b.t, QEvent::FocusIn, Qt::FocusReason(raison));
        // The selection comes after the click that gave the focus.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(b.t.selectedText() == "123.5", selectionne);
    }

    void leFiltreRetireLesTouchesRefusees() {
        Boite b;
        QTest::keyClicks(&b.t, "1a2-,.5");
        QCOMPARE(b.t.text(), QString("12.5"));
        // Backspace and the arrows keep their use.
        QTest::keyClick(&b.t, Qt::Key_Left);
        QTest::keyClick(&b.t, Qt::Key_Backspace);
        QCOMPARE(b.t.text(), QString("125"));
        QCOMPARE(b.entrees, 0);
    }

    void enterAgitASonRelachementSeulement() {
        Boite b;
        QTest::keyPress(&b.t, Qt::Key_Return);
        QCOMPARE(b.entrees, 0);
        QTest::keyRelease(&b.t, Qt::Key_Return);
        QCOMPARE(b.entrees, 1);
        QTest::keyClick(&b.t, Qt::Key_Enter);  // the keypad's
        QCOMPARE(b.entrees, 2);
        // A repeat of a key held down releases nothing.
        QTest::keyPress(&b.t, Qt::Key_Return);
        QKeyEvent repetition(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&b.t, &repetition);
        QCOMPARE(b.entrees, 2);
    }

    // The Enter that closed the message box of a refused value is released
    // over the box: its press never reached the box, so it does nothing
    // (else the message would come back for ever).
    void unRelachementSansAppuiDansLaBoiteNeFaitRien() {
        Boite b;
        QTest::keyRelease(&b.t, Qt::Key_Return);
        QCOMPARE(b.entrees, 0);
        QTest::keyClick(&b.t, Qt::Key_Return);
        QTest::keyRelease(&b.t, Qt::Key_Return);
        QCOMPARE(b.entrees, 1);
        // A press whose release the box will not see (the focus went away) is forgotten.
        QTest::keyPress(&b.t, Qt::Key_Return);
        Focus(b.t, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        Focus(b.t, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QTest::keyRelease(&b.t, Qt::Key_Return);
        QCOMPARE(b.entrees, 1);
    }

    void sortieSelonLaConditionEtLaRaison_data() {
        QTest::addColumn<int>("raison");
        QTest::addColumn<bool>("condition");
        QTest::addColumn<int>("entrees");
        QTest::newRow("tab, condition holds") << int(Qt::TabFocusReason) << true << 1;
        QTest::newRow("click elsewhere") << int(Qt::MouseFocusReason) << true << 1;
        QTest::newRow("condition fails") << int(Qt::TabFocusReason) << false << 0;
        QTest::newRow("message box") << int(Qt::ActiveWindowFocusReason) << true << 0;
        QTest::newRow("popup menu") << int(Qt::PopupFocusReason) << true << 0;
    }
    void sortieSelonLaConditionEtLaRaison() {
        QFETCH(int, raison);
        QFETCH(bool, condition);
        QFETCH(int, entrees);
        Boite b;
        b.appliquer = condition;
        Focus(b.t, QEvent::FocusOut, Qt::FocusReason(raison));
        QCOMPARE(b.entrees, entrees);
    }

    void uneSortiePendantLaSortieNAppliquePasDeuxFois() {
        QLineEdit t;
        int entrees = 0;
        RelierBoiteSaisie(&t, {.entree =
                                   [&] {
                                       ++entrees;
                                       // The operation moves the focus on its way.
                                       Focus(t, QEvent::FocusOut, Qt::OtherFocusReason);
                                   },
                               .sortie = [] { return true; }});
        Focus(t, QEvent::FocusOut, Qt::TabFocusReason);
        QCOMPARE(entrees, 1);
    }

    void sansConditionSortirNeFaitRien() {
        QLineEdit t;
        int entrees = 0;
        RelierBoiteSaisie(&t, {.entree = [&] { ++entrees; }});
        Focus(t, QEvent::FocusOut, Qt::TabFocusReason);
        QCOMPARE(entrees, 0);
        QTest::keyClicks(&t, "a-1");
        QCOMPARE(t.text(), QString("a-1"));
    }
};

QTEST_MAIN(BoiteSaisieTest)
#include "boite_saisie_test.moc"
