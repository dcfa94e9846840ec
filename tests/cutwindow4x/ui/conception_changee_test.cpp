// A design replaced while the cutting tab is not shown, after a wing whose
// cut was computed: reading a project never moves the focus nor brings the
// cutting window forward, whatever key the keyboard seems to hold, and the
// cutting tab then computes the design read.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <filesystem>
#include <string>

#include "core/conception4x.h"
#include "design4x/edition_cpx.h"
#include "design4x/ui/environnement_cpx.h"
#include "environnement_d4x.h"
#include "platform/ui/qt/clavier.h"
#include "run_d4x_aide.h"

using namespace korvane;
namespace fs = std::filesystem;

namespace {

const std::string kAile = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_300.kvx";

// The move lines of a G-code file.
QStringList Mouvements(const std::string& fichier) {
    QStringList l;
    for (const QString& ligne : QString::fromStdString(test::DossierTemporaire::lire(fichier)).split("\r\n"))
        if (ligne.startsWith("G01")) l << ligne;
    return l;
}

}  // namespace

class ConceptionChangeeTest : public QObject, test::BancRunD4X {
    Q_OBJECT

    std::string a, gcodeA, gcode;

    static frmCPX_Principale& Conception() { return *frmCPX_Principale::InstanceChargee(); }
    static ConteneurKRVN& Conteneur() { return ConteneurKRVN::Instance(); }

    // A whole design read from the design tab by buttons that leave the focus
    // where it is; the question it asks forgotten.
    void Lire(const std::string& fichier, bool bibliotheque = true) {
        test::LireConceptionCPX(Conception(), fichier, bibliotheque);
        e->d->boites.clear();
    }

    // "Exporter" (the button with "Export Gcode" ticked), the file chosen.
    void Exporter(frmD4X_Principale& f, const std::string& fichier) {
        f.chkExportGcode->setChecked(true);
        e->d->fichiers = {fichier};
        f.cmdDecouperD4X->click();
        e->d->fichiers.clear();
        f.chkExportGcode->setChecked(false);
    }

    // The wing computed in the cutting tab, placed by "Auto" and cut at
    // 2.5 mm/s, within the machine's travels and speeds, and exported; then
    // the design tab again, with the container active and nothing said yet.
    frmD4X_Principale& AileCalculee() {
        a = e->dossier.ecrire("a.kvx", test::DossierTemporaire::lire(kAile));
        gcodeA = e->dossier / "a.gcode";
        gcode = e->dossier / "b.gcode";
        for (const std::string& g : {gcodeA, gcode}) fs::remove(g);
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        test::EnvironnementD4X::Activer();
        test::EnvironnementD4X::Onglet(0);
        Lire(a);
        test::EnvironnementD4X::Onglet(1);
        if (!ProjetD4XCharge || !InterfaceQTR5XPresente) qFatal("wing not computed");
        QTest::mouseClick(f.cmdPositionnementAutomatique, Qt::LeftButton);
        f.hscVitesseBDD->setValue(25);
        Exporter(f, gcodeA);
        if (Mouvements(gcodeA).size() < 10) qFatal("wing not exported");
        test::EnvironnementD4X::Onglet(0);
        e->d->Effacer();
        espion->envois.clear();
        return f;
    }

private slots:
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() {
        InstallerBanc();
        InstallerEditionCPX();
    }
    void cleanup() {
        // A Tab a failed check left pressed.
        if (QWidget* w = QApplication::focusWidget()) QTest::keyRelease(w, Qt::Key_Tab);
        InstallerCommandesEdition(nullptr);
        RetirerBanc();
    }

    // A Tab pressed in the design tab whose release a box took: the whole
    // project read after it enters the cutting window's boxes without taking
    // the focus, and the design window stays in front under its tab. The
    // cutting tab then computes the design read.
    void laLectureNeDeplaceNiFocusNiFenetre_data() {
        QTest::addColumn<bool>("bibliotheque");
        QTest::newRow("library, whole design") << true;
        QTest::newRow("open dialog") << false;
    }
    void laLectureNeDeplaceNiFocusNiFenetre() {
        QFETCH(bool, bibliotheque);
        frmD4X_Principale& f = AileCalculee();
        const std::string b =
            e->dossier.ecrire("b_zero.kvx", test::Variante(kAile, {{"Ecartement=300", "Ecartement=0"}}));
        ConteneurKRVN& c = Conteneur();
        QLineEdit* boite = Conception().txtEcartementZ;
        boite->setFocus(Qt::MouseFocusReason);
        QTest::keyPress(boite, Qt::Key_Tab);
        QVERIFY(EstToucheTabEnfoncee());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && c.fenetresOnglets[0]->isAncestorOf(focus));
        const int activations = f.NombreActivations;

        Lire(b, bibliotheque);
        QCOMPARE(ConceptionCourante.Ecartement, 0.0f);
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(c.OngletAffiche(), 0);
        QVERIFY(c.zoneEnfants->activeSubWindow() == c.fenetresOnglets[0]);
        QVERIFY(c.zoneEnfants->subWindowList(QMdiArea::StackingOrder).last() == c.fenetresOnglets[0]);
        QCOMPARE(f.NombreActivations, activations);
        QVERIFY(e->d->boites.empty());

        // Through the tab: the design read, refused once, and nothing of the wing offered.
        QTest::keyRelease(focus, Qt::Key_Tab);
        test::EnvironnementD4X::Onglet(1);
        QCOMPARE(f.NombreActivations, activations + 1);
        QCOMPARE(e->d->boites.size(), std::size_t{1});
        QCOMPARE(e->d->boites[0].titre, MessagesEtTitres[2][16]);
        QVERIFY(!ProjetD4XCharge);
        QVERIFY(!f.cmdDecouperD4X->isEnabled());
        QCOMPARE(TrajetMachineD4X.NombrePointsE, 0);
    }
};

QTEST_MAIN(ConceptionChangeeTest)
#include "conception_changee_test.moc"
