// The new-table dialog driven by its controls: the name typed one character
// per box, the keys that walk the boxes, the refusals and the cancel.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "machine/ui/frmNouvelleTable.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"

using namespace korvane;

// Drives a fresh frmNouvelleTable in each test only through focus, keys and clicks, then reads the
// outcome from the globals NomNouvelleTable and NouvelleTableValidee and from the boxes the
// scripted dialogs record; the dialog is built with "(Defaut)", "RB4X-m1" and "Essai" as names
// already taken.
class NouvelleTableTest : public QObject {
    Q_OBJECT

    std::unique_ptr<frmNouvelleTable> f;
    // Records every message box in fake.boites instead of showing it, so a test can require none
    // or exactly one.
    std::unique_ptr<DialoguesDeTest> d;

    // Looks a box up by its object name, txtNomTable_0 upwards; findChild gives null for a name
    // that does not exist, so i must stay below NombreCasesNomTable.
    QLineEdit* Case(int i) { return f->findChild<QLineEdit*>(QString("txtNomTable_%1").arg(i)); }
    // The application's focus, so each check follows where the dialog itself moved the focus after
    // a key, not where the test last put it.
    QWidget* Focus() { return QApplication::focusWidget(); }
    // Keys go to the widget with the focus, as the keyboard's do.
    void Taper(const QString& texte) {
        for (QChar c : texte) {
            // Characters below 128 go through QTest::keyClicks; any other is sent as a bare
            // KeyPress with Qt::Key_unknown and the character as its text, so the dialog has to
            // take the character from the event's text, as the "é" cases require.
            if (c.unicode() < 128) {
                QTest::keyClicks(Focus(), QString(c));
            } else {  // beyond what the test keyboard knows: the key event itself
                QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(Focus(), &e);
            }
        }
    }
    // All box texts in order, so a check compares the whole name at once.
    QStringList Cases() {
        QStringList l;
        for (int i = 0; i < NombreCasesNomTable; ++i) l << Case(i)->text();
        return l;
    }

private slots:
    // The globals are reset before the dialog is built because it takes its captions from Langue
    // at construction; "?" tells an unwritten name apart from any name a test expects.
    void init() {
        d = std::make_unique<DialoguesDeTest>();
        Langue = "Francais";
        NomNouvelleTable = "?";
        NouvelleTableValidee = false;
        f = std::make_unique<frmNouvelleTable>(nullptr, std::vector<std::string>{"(Defaut)", "RB4X-m1", "Essai"});
        f->show();
        f->activateWindow();
        // Keys sent by QTest reach the focus widget only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        // Entering the first box selects its text (checked in chargement), so the first character
        // typed replaces the blank.
        Case(0)->setFocus(Qt::TabFocusReason);
    }
    void cleanup() {
        f.reset();
        d.reset();
    }

    void chargement() {
        QCOMPARE(f->windowTitle(), QString("Gestion des machines"));
        QCOMPARE(f->findChild<QPushButton*>("cmdValider")->text(), QString("Sauver le nom"));
        QCOMPARE(f->findChild<QPushButton*>("cmdAnnuler")->text(), QString("Annuler"));
        QVERIFY(f->findChild<QLabel*>("lblNouvelleMachine")->text().startsWith("Création d'une nouvelle machine"));
        // Eight boxes, each starting with one space.
        QCOMPARE(Cases(), QStringList(8, " "));
        QCOMPARE(Case(0)->selectedText(), QString(" "));  // typing replaces it
        Langue = "English";
        // A second dialog built after Langue changes takes the English captions; Langue goes back
        // to French for the rest of the test.
        frmNouvelleTable anglais(nullptr, {});
        QCOMPARE(anglais.findChild<QPushButton*>("cmdValider")->text(), QString("Save the name"));
        Langue = "Francais";
    }

    // Three characters then Enter in the fourth box accept "ABC": the blank boxes after the name
    // are not part of it, and no box is shown.
    void troisLettresEtEntree() {
        Taper("A");
        QCOMPARE(Focus(), Case(1));
        Taper("BC");
        QCOMPARE(Focus(), Case(3));
        QTest::keyClick(Focus(), Qt::Key_Return);
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QVERIFY(NouvelleTableValidee);
        QCOMPARE(NomNouvelleTable, std::string("ABC"));
        QVERIFY(d->fake.boites.empty());
    }

    void touchesDeDeplacement() {
        // Left in the first box wraps to the last one, and Right in the last goes on to the save
        // button.
        QTest::keyClick(Case(0), Qt::Key_Left);
        QCOMPARE(Focus(), Case(7));
        QTest::keyClick(Case(7), Qt::Key_Right);
        QCOMPARE(Focus(), f->findChild<QPushButton*>("cmdValider"));
        Case(0)->setFocus(Qt::TabFocusReason);
        // Backspace in the first box has no box before it and keeps the focus there.
        QTest::keyClick(Case(0), Qt::Key_Backspace);
        QCOMPARE(Focus(), Case(0));
        // Backspace goes back to the previous box, its character ready to be typed over.
        Taper("XYZ");
        QCOMPARE(Focus(), Case(3));
        QTest::keyClick(Case(3), Qt::Key_Backspace);
        QCOMPARE(Focus(), Case(2));
        QCOMPARE(Case(2)->selectedText(), QString("Z"));
        Taper("W");
        // "W" replaced the "Z" of box 2, and box 3 kept its blank.
        QCOMPARE(Cases().mid(0, 4), (QStringList{"X", "Y", "W", " "}));
        // A character the keyboard gives beyond plain ASCII takes its box and
        // moves on like any other.
        Taper("é");
        QCOMPARE(Focus(), Case(4));
        QCOMPARE(Case(3)->text(), QString("é"));
    }

    // Eight characters move the focus to "Sauver le nom"; Enter there
    // validates, and a character beyond ASCII does not swallow the next one.
    void huitCaracteresEtEntreeSurLeBouton_data() {
        // Each row types exactly eight characters; the "accent" row puts "é" fifth so three
        // characters still follow it.
        QTest::addColumn<QString>("frappe");
        QTest::newRow("ascii") << "Atelier1";
        QTest::newRow("accent") << "MaCNé-01";
    }
    void huitCaracteresEtEntreeSurLeBouton() {
        QFETCH(QString, frappe);
        Taper(frappe);
        QCOMPARE(Focus(), f->findChild<QPushButton*>("cmdValider"));
        QTest::keyClick(Focus(), Qt::Key_Return);
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QVERIFY(NouvelleTableValidee);
        // fromStdString reads UTF-8, so equality means NomNouvelleTable holds the name's UTF-8
        // bytes, "é" included.
        QCOMPARE(QString::fromStdString(NomNouvelleTable), frappe);
    }

    // Text put in with setText bypasses the key handling; only leaving the box applies its rule:
    // "KLM" keeps its first character and an empty box gets its space back.
    void uneCaseQuitteeGardeUnCaractere() {
        Case(4)->setText("KLM");
        Case(5)->setText("");
        Case(4)->setFocus(Qt::TabFocusReason);
        Case(5)->setFocus(Qt::TabFocusReason);
        Case(6)->setFocus(Qt::TabFocusReason);
        QCOMPARE(Case(4)->text(), QString("K"));
        QCOMPARE(Case(5)->text(), QString(" "));
    }

    // message indexes both Messages and Titres; apres is the box texts once the refusal box is
    // answered.
    void refus_data() {
        QTest::addColumn<QString>("frappe");
        QTest::addColumn<int>("message");
        QTest::addColumn<QStringList>("apres");
        QTest::newRow("cases blanches") << "" << 218 << QStringList(8, "");
        QTest::newRow("nom réservé") << "(Defaut)" << 219 << QStringList{"(", "D", "e", "f", "a", "u", "t", ")"};
        // "essai" is refused against the list's "Essai", so the comparison with taken names
        // ignores case at least here.
        QTest::newRow("nom de la liste") << "essai" << 220 << QStringList{"e", "s", "s", "a", "i", "", "", ""};
    }

    // A refused validation keeps the dialog shown, validates nothing and gives exactly one
    // critical box with the row's message and title.
    void refus() {
        QFETCH(QString, frappe);
        QFETCH(int, message);
        QFETCH(QStringList, apres);
        Taper(frappe);
        QTest::mouseClick(f->findChild<QPushButton*>("cmdValider"), Qt::LeftButton);
        QVERIFY(f->isVisible());
        QVERIFY(!NouvelleTableValidee);
        QCOMPARE(int(d->fake.boites.size()), 1);
        QCOMPARE(d->fake.boites[0].prompt, Messages[message]);
        QCOMPARE(d->fake.boites[0].titre, Titres[message]);
        QCOMPARE(d->fake.boites[0].boutons, vbCritical);
        // After a refusal the boxes that held blanks show empty strings rather than spaces, while
        // the typed characters stay.
        QCOMPARE(Cases(), apres);
    }

    // Cancel after typing: rejected result, dialog hidden, the typed name never validated.
    void annuler() {
        Taper("ABC");
        QTest::mouseClick(f->findChild<QPushButton*>("cmdAnnuler"), Qt::LeftButton);
        QCOMPARE(f->result(), int(QDialog::Rejected));
        QVERIFY(f->isHidden());
        QVERIFY(!NouvelleTableValidee);
    }
};

QTEST_MAIN(NouvelleTableTest)
#include "frmNouvelleTable_test.moc"
