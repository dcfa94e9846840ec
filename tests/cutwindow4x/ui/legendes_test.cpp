// The captions of the cutting window and of its materials window, in French
// and in English: each one seen whole in its control, and the breakpoint
// frame, when it shows, over nothing else of the window.

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include "environnement_d4x.h"
#include "materials/ui/frmD4X_matieres.h"
#include "support/legendes_coupees.h"

using namespace korvane;

namespace {

const std::string kAile = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_300.kvx";

// The visible controls beside w (same parent) that w overlaps.
QStringList Recouverts(QWidget* w) {
    QStringList r;
    for (QObject* o : w->parentWidget()->children())
        if (auto* autre = qobject_cast<QWidget*>(o);
            autre && autre != w && autre->isVisible() && autre->geometry().intersects(w->geometry()))
            r << autre->objectName();
    return r;
}

}  // namespace

class LegendesD4XTest : public QObject {
    Q_OBJECT

    test::EnvironnementD4X* e = nullptr;
    QFont policeDeBase;

private slots:
    void initTestCase() {
        e = new test::EnvironnementD4X;
        policeDeBase = QApplication::font();
    }
    void cleanupTestCase() { delete e; }
    void init() { e->Preparer(); }
    void cleanup() {
        frmD4X_matieres::Decharger();
        e->Fermer();
        Langue = "Francais";
        QApplication::setFont(policeDeBase);
    }

    void lesLegendesTiennentDansLeursControles_data() {
        QTest::addColumn<QString>("langue");
        QTest::newRow("French") << "Francais";
        QTest::newRow("English") << "English";
    }
    void lesLegendesTiennentDansLeursControles() {
        QFETCH(QString, langue);
        Langue = langue.toStdString();
        TraduireMessages({});
        // The font as a 100 dpi desktop draws it (the tests' screen has 96).
        QFont police = policeDeBase;
        police.setPointSizeF(police.pointSizeF() * 100 / 96);
        QApplication::setFont(police);
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        QStringList coupees = test::LegendesCoupees(&f);

        // The breakpoint frame, as a cut waiting at a breakpoint shows it.
        f.AfficherCadreArretD4X(true);
        QVERIFY(f.frameArretD4X->isVisible());
        for (const QString& r : Recouverts(f.frameArretD4X)) coupees << "frameArretD4X over " + r;
        f.AfficherCadreArretD4X(false);
        QVERIFY(f.frameDecalageD4X->isVisible());

        // "Calibrer Matières": the materials window.
        QTest::mouseClick(f.cmdDefinirMatieres, Qt::LeftButton);
        QVERIFY(frmD4X_matieres::EstChargee() && frmD4X_matieres::Instance().isVisible());
        for (const QString& c : test::LegendesCoupees(&frmD4X_matieres::Instance())) coupees << "matieres " + c;
        QVERIFY2(coupees.isEmpty(), qPrintable(coupees.join("\n")));
    }
};

QTEST_MAIN(LegendesD4XTest)
#include "legendes_test.moc"
