// The change log: French history in both languages, opened at the top.

#include <QScrollBar>
#include <QtTest>

#include "messages/messages.h"
#include "shell/liste_modifications.h"
#include "shell/ouvreurs.h"
#include "shell/ui/frmListeModifications.h"

using namespace korvane;

class FrmListeModificationsTest : public QObject {
    Q_OBJECT

private slots:
    // Switching to English translates the window title but not the history. The title label's
    // CRLFs are compared as "\n", as a label shows them.
    void enAnglaisLHistoireResteEnFrancais() {
        Langue = "English";
        frmListeModifications& f = frmListeModifications::Instance();
        f.show();
        QCOMPARE(f.windowTitle(), "List of changes");
        QCOMPARE(f.lblTitreModifs->text(), QString::fromStdString(TitreModifications()).replace("\r\n", "\n"));
        const QString texte = f.txtModificationsKRVN->toPlainText();
        QVERIFY(texte.startsWith("\nVersion "));
        QVERIFY(f.txtModificationsKRVN->isReadOnly());
        // The text opens scrolled to the top, with the OK button holding the focus.
        QCOMPARE(f.txtModificationsKRVN->verticalScrollBar()->value(), 0);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.focusWidget(), f.cmdOKLu);
        QTest::mouseClick(f.cmdOKLu, Qt::LeftButton);
        QTRY_VERIFY(!frmListeModifications::EstChargee());
        Langue = "Francais";
        // Reloaded after closing, the window takes its title from the current language.
        QCOMPARE(frmListeModifications::Instance().windowTitle(), "Liste des modifications");
        frmListeModifications::Instance().close();
    }

    void leChoixLOuvre() {
        InstallerListeModifications();
        QVERIFY(OuvreurInstalle(FenetreMode::ListeModifications));
        // Ouvrir does not return until the modal window closes, so the close is queued to run once
        // its event loop starts.
        QTimer::singleShot(0, [] { frmListeModifications::Instance().close(); });
        QVERIFY(Ouvrir(FenetreMode::ListeModifications));  // modal: returns once closed
        QTRY_VERIFY(!frmListeModifications::EstChargee());
    }
};

QTEST_MAIN(FrmListeModificationsTest)
#include "frmListeModifications_test.moc"
