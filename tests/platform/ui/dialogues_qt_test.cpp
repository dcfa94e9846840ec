// The Qt side of the dialogs and events seams.

#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "platform/ui/dialogues.h"
#include "platform/ui/evenements.h"
#include "platform/ui/qt/dialogues_qt.h"

using namespace korvane;

namespace {

// Runs f on the next modal dialog once it is shown.
template <typename F>
void QuandModal(F f) {
    auto* minuteur = new QTimer;
    minuteur->setInterval(10);
    QObject::connect(minuteur, &QTimer::timeout, [minuteur, f] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            minuteur->stop();
            minuteur->deleteLater();
            f(w);
        }
    });
    minuteur->start();
}

}  // namespace

class DialoguesQtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setApplicationName("Korvane");
        InstallerServicesQt();
    }

    void boitesPrepareesCommeDemande_data() {
        QTest::addColumn<int>("boutons");
        QTest::addColumn<QList<int>>("attendus");  // StandardButton values, default first
        QTest::addColumn<int>("icone");
        QTest::addColumn<int>("echap");  // answer of Escape, 0 = none
        using B = QMessageBox;
        QTest::newRow("OK") << int(vbOKOnly) << QList<int>{B::Ok} << int(B::NoIcon) << int(vbOK);
        QTest::newRow("OK/Annuler !") << int(vbOKCancel + vbExclamation) << QList<int>{B::Ok, B::Cancel}
                                      << int(B::Warning) << int(vbCancel);
        QTest::newRow("Oui/Non ? 2e") << int(vbYesNo + vbQuestion + vbDefaultButton2) << QList<int>{B::No, B::Yes}
                                      << int(B::Question) << 0;
        QTest::newRow("Oui/Non/Annuler i 3e") << int(vbYesNoCancel + vbInformation + vbDefaultButton3)
                                              << QList<int>{B::Cancel, B::Yes, B::No} << int(B::Information)
                                              << int(vbCancel);
        QTest::newRow("critique") << int(vbOKOnly + vbCritical) << QList<int>{B::Ok} << int(B::Critical) << int(vbOK);
    }

    void boitesPrepareesCommeDemande() {
        QFETCH(int, boutons);
        QFETCH(QList<int>, attendus);
        QFETCH(int, icone);
        QFETCH(int, echap);
        QMessageBox b;
        PreparerBoiteMessage(b, "Texte", boutons, "");
        QCOMPARE(b.text(), "Texte");
        QCOMPARE(b.windowTitle(), "Korvane");  // no title: the program's name
        QCOMPARE(int(b.icon()), icone);
        QCOMPARE(int(b.standardButton(b.defaultButton())), attendus[0]);
        int tous = 0;
        for (int a : attendus) tous |= a;
        QCOMPARE(int(b.standardButtons()), tous);
        QCOMPARE(b.escapeButton() ? ReponseBoiteMessage(b) : 0, echap);
    }

    void msgBoxRendLeBoutonClique() {
        QuandModal([](QWidget* w) {
            auto* b = qobject_cast<QMessageBox*>(w);
            QVERIFY(b);
            QCOMPARE(b->windowTitle(), "Titre");
            b->button(QMessageBox::No)->click();
        });
        QCOMPARE(MsgBox("Continuer ?", vbYesNoCancel + vbQuestion, "Titre"), vbNo);

        QuandModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QCOMPARE(MsgBox("Enregistrer ?", vbOKCancel), vbCancel);
    }

    void inputBox() {
        QuandModal([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            QVERIFY(d);
            QCOMPARE(d->textValue(), "défaut");
            d->setTextValue("saisi");
            d->accept();
        });
        QCOMPARE(InputBox("Nom ?", "Nom", "défaut"), "saisi");
        QuandModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        QCOMPARE(InputBox("Nom ?", "Nom", "défaut"), "");
    }

    void filtres() {
        QCOMPARE(FiltreQt("DXF (*.dxf)|*.dxf|Tous (*.*)|*.*"), "DXF (*.dxf);;Tous (*.*)");
        QCOMPARE(FiltreQt("Profils|*.dat;*.cor"), "Profils (*.dat *.cor)");
        QCOMPARE(FiltreQt(""), "");
    }

    void modeScripteParDessusQt() {
        Dialogues* qt = &dialogues();
        QVERIFY(dynamic_cast<DialoguesQt*>(qt));
        {
            DialoguesDeTest d;
            d->reponses = {vbNo};
            QCOMPARE(MsgBox("Supprimer ?", vbYesNo + vbQuestion, "T"), vbNo);
            QCOMPARE(MsgBox("Encore ?", vbYesNo), vbYes);  // empty script: the first button
            QCOMPARE(d->boites.size(), 2u);
            QCOMPARE(d->boites[0].prompt, "Supprimer ?");
            QCOMPARE(d->boites[0].boutons, vbYesNo + vbQuestion);
        }
        QCOMPARE(&dialogues(), qt);
    }

    void doEventsTraiteLesEvenements() {
        bool fait = false;
        QTimer::singleShot(0, [&] { fait = true; });
        DoEvents();
        QVERIFY(fait);
    }
};

QTEST_MAIN(DialoguesQtTest)
#include "dialogues_qt_test.moc"
