// The shared behaviour of the numeric entry boxes: select-all on entry, the
// key filter, Enter on its release only, leaving the box, and the paste and
// drop that pass the same filter as the keys.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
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

// Digits and "."; a "," is typed as ".", as the machine tables' boxes do.
void ChiffresEtVirgule(int16_t& code) {
    if (code == ',') code = '.';
    ChiffresEtPoint(code);
}

// The ways a user brings a text into a box without typing it.
enum class Voie { CtrlV, MajInser, Menu, Depot };

void Apporter(QLineEdit& t, Voie voie, const QString& texte) {
    QGuiApplication::clipboard()->setText(texte);
    switch (voie) {
        case Voie::CtrlV: QTest::keyClick(&t, Qt::Key_V, Qt::ControlModifier); break;
        case Voie::MajInser: QTest::keyClick(&t, Qt::Key_Insert, Qt::ShiftModifier); break;
        case Voie::Menu: {
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), t.mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(&t, &e);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* a : menu->actions())
                if (a->text().startsWith(QLineEdit::tr("&Paste"))) a->trigger();
            menu->close();
            break;
        }
        case Voie::Depot: {
            QMimeData donnees;
            donnees.setText(texte);
            // Brought over the box, then dropped after its text.
            const QPoint apres(t.width() - 2, t.height() / 2);
            QDragEnterEvent entree(apres, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&t, &entree);
            QDropEvent depot(apres, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&t, &depot);
            break;
        }
    }
    // The refusal of a drop comes once the drop is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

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

    // A paste or a drop brings only what the keys would have typed, as they
    // would have typed it (the blanks and line break of a copied cell left
    // out); any other text leaves the box as it was, with its input error once.
    void unCollageNePrendQueCeQueLesTouchesTaperaient_data() {
        QTest::addColumn<int>("voie");
        QTest::addColumn<QString>("apporte");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("refus");
        const std::pair<Voie, const char*> voies[] = {
            {Voie::CtrlV, "Ctrl+V"}, {Voie::MajInser, "Shift+Insert"}, {Voie::Menu, "menu"}, {Voie::Depot, "drop"}};
        for (const auto& [voie, nom] : voies) {
            const auto ligne = [&](const char* cas) -> QTestData& {
                return QTest::newRow(qPrintable(QString(nom) + ", " + cas)) << int(voie);
            };
            ligne("digits") << "2.5" << "12.5" << 0;
            ligne("a copied cell") << " 2.5\r\n" << "12.5" << 0;
            ligne("a comma typed as a point") << "2,5" << "12.5" << 0;
            ligne("a sign") << "-5" << "1" << 1;
            ligne("an exponent") << "3.5e38" << "1" << 1;
            ligne("two lines") << "2\n5" << "1" << 1;
            ligne("blanks") << "  " << "1" << 1;
        }
    }
    void unCollageNePrendQueCeQueLesTouchesTaperaient() {
        QFETCH(int, voie);
        QFETCH(QString, apporte);
        QFETCH(QString, texte);
        QFETCH(int, refus);
        QLineEdit t;
        t.resize(120, 24);
        int refusees = 0;
        RelierBoiteSaisie(&t, {.filtre = ChiffresEtVirgule, .refus = [&] { ++refusees; }});
        t.setText("1");
        t.setCursorPosition(1);
        Apporter(t, Voie(voie), apporte);
        QCOMPARE(t.text(), texte);
        QCOMPARE(refusees, refus);
    }

    // Without a filter anything may be pasted; a box without its input error
    // refuses without a word, as it drops a key.
    void sansFiltreToutSeColleSansRefusRienNeSeDit() {
        QLineEdit libre;
        RelierBoiteSaisie(&libre, {.entree = [] {}});
        Apporter(libre, Voie::CtrlV, "-3.5e38");
        QCOMPARE(libre.text(), QString("-3.5e38"));

        QLineEdit muette;
        RelierBoiteSaisie(&muette, {.filtre = ChiffresEtPoint});
        muette.setText("7");
        Apporter(muette, Voie::CtrlV, "-5");
        QCOMPARE(muette.text(), QString("7"));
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
