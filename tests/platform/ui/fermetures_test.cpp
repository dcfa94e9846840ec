// A close request that reaches a window while its own closing question is up
// changes nothing by itself: the answer decides. Closes asked without a
// question under way go through as before.

#include <QCloseEvent>
#include <QDialog>
#include <QtTest>

#include "platform/ui/dialogues.h"
#include "platform/ui/qt/controles.h"

using namespace korvane;

namespace {

// A dialog that asks before it closes, as the program's windows do.
class FenetreQuiDemande : public QDialog {
public:
    FenetreQuiDemande() { Controle<QWidget>(this, "controle", 0, 0, 10, 10); }
    bool demander = true;

protected:
    void closeEvent(QCloseEvent* e) override {
        if (demander && MsgBox("Quitter ?", vbYesNo, "Fermer") != vbYes)
            e->ignore();
        else
            e->accept();
    }
};

// The window manager's close (the title bar's cross, wmctrl -c).
bool FermerParLeGestionnaire(QWidget& w) {
    QCloseEvent e;
    QCoreApplication::sendEvent(w.windowHandle(), &e);
    return e.isAccepted();
}

}  // namespace

class FermeturesTest : public QObject {
    Q_OBJECT

private slots:
    // The window closed by the program (its button, Escape) or by the window
    // manager, and closed again by the window manager while it asks.
    void uneFermetureSousLaQuestionNeChangeRien_data() {
        QTest::addColumn<bool>("parLeProgramme");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("fermee");
        QTest::newRow("close(), no") << true << int(vbNo) << false;
        QTest::newRow("close(), yes") << true << int(vbYes) << true;
        QTest::newRow("window manager, no") << false << int(vbNo) << false;
        QTest::newRow("window manager, yes") << false << int(vbYes) << true;
    }
    void uneFermetureSousLaQuestionNeChangeRien() {
        QFETCH(bool, parLeProgramme);
        QFETCH(int, reponse);
        QFETCH(bool, fermee);
        DialoguesDeTest d;
        FenetreQuiDemande w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        bool refusee = false;
        d->surBoite = [&](const DialoguesScriptes::Boite&) { refusee = !FermerParLeGestionnaire(w); };
        d->reponses = {reponse};
        if (parLeProgramme)
            w.close();
        else
            FermerParLeGestionnaire(w);
        QVERIFY(refusee);
        QCOMPARE(d->boites.size(), std::size_t{1});  // one question
        QCOMPARE(w.isHidden(), fermee);
        // Not closed: shown for real, and closed at the next request.
        if (fermee) return;
        QVERIFY(w.windowHandle() && w.windowHandle()->isVisible());
        d->surBoite = {};
        d->reponses = {vbYes};
        QVERIFY(FermerParLeGestionnaire(w));
        QVERIFY(w.isHidden());
    }

    // Without a question, a request closes the window at once, whoever asks.
    void sansQuestionLaFermetureVaAuBout() {
        for (bool parLeProgramme : {true, false}) {
            FenetreQuiDemande w;
            w.demander = false;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            if (parLeProgramme)
                QVERIFY(w.close());
            else
                QVERIFY(FermerParLeGestionnaire(w));
            QVERIFY(w.isHidden());
        }
    }
};

QTEST_MAIN(FermeturesTest)
#include "fermetures_test.moc"
