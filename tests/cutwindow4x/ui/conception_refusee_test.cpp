// A design whose cut cannot be computed (no span between root and tip, or two
// of its points on one another), taken into the cutting tab after a wing whose
// cut was computed and exported: the refusal is said once, and nothing of the
// wing is left to draw, browse, check, cut or export under the new design's
// name; a click on a material bar's arrow says nothing more. The span typed
// back in the design tab makes the design computable again.

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <filesystem>
#include <utility>
#include <vector>

#include "cut4x/preparation_d4x.h"
#include "design4x/edition_cpx.h"
#include "design4x/ui/environnement_cpx.h"
#include "environnement_d4x.h"
#include "support/fleches_barres.h"

using namespace korvane;
namespace fs = std::filesystem;

namespace {

const std::string kAile = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_300.kvx";

}  // namespace

class ConceptionRefuseeTest : public QObject {
    Q_OBJECT

    test::EnvironnementD4X* e = nullptr;

    static frmCPX_Principale& Conception() { return *frmCPX_Principale::InstanceChargee(); }
    static frmD4X_Principale& Decoupe() { return *frmD4X_Principale::InstanceChargee(); }

    // A whole design taken in from the design tab, through the library or the
    // open dialog; the question about the design in place answered OK.
    void Ouvrir(bool bibliotheque, const std::string& fichier) {
        test::EnvironnementD4X::Onglet(0);
        test::LireConceptionCPX(Conception(), fichier, bibliotheque);
    }

    // "Exporter" with "Export Gcode" ticked, the file chosen.
    void Exporter(const std::string& fichier) {
        frmD4X_Principale& f = Decoupe();
        if (!f.chkExportGcode->isChecked()) QTest::mouseClick(f.chkExportGcode, Qt::LeftButton);
        e->d->fichiers = {fichier};
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        e->d->fichiers.clear();
    }

private slots:
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() {
        e->Preparer();
        InstallerEditionCPX();
    }
    void cleanup() {
        e->Fermer();
        InstallerCommandesEdition(nullptr);
    }

    void rienDeLAileNeResteADecouper_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("bibliotheque");  // the whole design from the library, else the open dialog
        QTest::addColumn<bool>("envergure");     // refused for its span, which typed back makes it computable
        const auto donnees = [](const char* chemin) {
            return QByteArray::fromStdString(test::DossierTemporaire::lire(test::CheminDonneesTest(chemin)));
        };
        QTest::newRow("span 0, library")
            << "b.kvx" << QByteArray::fromStdString(test::Variante(kAile, {{"Ecartement=300", "Ecartement=0"}})) << true
            << true;
        QTest::newRow(".kv without a span, library") << "b.kv" << donnees("design2d/profils.kv") << true << true;
        // The second outline starts where the first ends: two points of the
        // design on one another, which no kerf offset can take.
        QTest::newRow("2D project with two points on one another, open dialog")
            << "b.kvx"
            << QByteArray::fromStdString(test::Variante(test::CheminDonneesTest("projet/deux_sequences.kvx"),
                                                  {{"1=100.000000:0.000000:0", "1=0.000000:30.000000:0"}}))
            << false << false;
    }
    void rienDeLAileNeResteADecouper() {
        QFETCH(QString, nom);
        QFETCH(QByteArray, contenu);
        QFETCH(bool, bibliotheque);
        QFETCH(bool, envergure);
        const std::string a = e->dossier.ecrire("a.kvx", test::DossierTemporaire::lire(kAile));
        const std::string b = e->dossier.ecrire(nom.toStdString(), contenu.toStdString());
        const std::string gcodeA = e->dossier / "a.gcode", gcodeB = e->dossier / "b.gcode";
        for (const std::string& g : {gcodeA, gcodeB}) fs::remove(g);
        test::EnvironnementD4X::OuvrirDecoupe();
        test::EnvironnementD4X::Activer();

        // The wing, computed and exported.
        Ouvrir(true, a);
        test::EnvironnementD4X::Onglet(1);
        frmD4X_Principale& f = Decoupe();
        QVERIFY(ProjetD4XCharge);
        QVERIFY(TrajetMachineD4X.NombrePointsE > 2);
        // Placed by "Auto" and cut at 2.5 mm/s, within the machine's travels and speeds.
        QTest::mouseClick(f.cmdPositionnementAutomatique, Qt::LeftButton);
        f.hscVitesseBDD->setValue(25);
        Exporter(gcodeA);
        QVERIFY(fs::exists(gcodeA));

        // The design the cut cannot use: "Calcul impossible", once.
        Ouvrir(bibliotheque, b);
        e->d->Effacer();
        test::EnvironnementD4X::Onglet(1);
        QCOMPARE(e->d->boites.size(), std::size_t{1});
        QCOMPARE(e->d->boites[0].titre, MessagesEtTitres[2][16]);
        if (envergure) QCOMPARE(e->d->boites[0].prompt, MessagesEtTitres[1][16]);

        // Nothing to cut, export or browse, and no path of the wing left.
        QVERIFY(!ProjetD4XCharge);
        for (QWidget* w : {static_cast<QWidget*>(f.cmdDecouperD4X), static_cast<QWidget*>(f.chkExportGcode),
                           static_cast<QWidget*>(f.hscParcourir), static_cast<QWidget*>(f.cmdParcourirAuto[0])})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(TrajetD4X.NombrePointsE, 0);
        QCOMPARE(TrajetD4X.NombrePointsS, 0);
        QCOMPARE(TrajetMachineD4X.NombrePointsE, 0);
        QCOMPARE(TrajetMachineD4X.NombrePointsS, 0);
        // What the export and the cut would prepare: nothing, not even the
        // speed check of a path.
        e->d->fichiers = {gcodeB};
        QCOMPARE(PreparerDecoupeD4X(f.Options(), true), PreparationSansObjet);
        QCOMPARE(PreparerDecoupeD4X(f.Options(), false), PreparationSansObjet);
        QVERIFY(!fs::exists(gcodeB));
        QCOMPARE(e->d->boites.size(), std::size_t{1});

        // A click on the speed bar's arrow moves the speed and computes
        // nothing: no box, no path.
        e->d->Effacer();
        QScrollBar* vitesse = f.hscVitesseBDD;
        QVERIFY(vitesse->isEnabled());
        const int avant = vitesse->value();
        test::CliquerFleche(vitesse, false, e->d.fake);
        QCOMPARE(vitesse->value(), avant - vitesse->singleStep());
        QVERIFY2(e->d->boites.empty(), e->d->boites.empty() ? "" : e->d->boites[0].prompt.c_str());
        QCOMPARE(TrajetMachineD4X.NombrePointsE, 0);

        // The span typed back: the cutting tab computes the design and offers its cut.
        if (!envergure) return;
        test::EnvironnementD4X::Onglet(0);
        test::EnvironnementD4X::TaperEtValider(Conception().txtEcartementZ, "300");
        QCOMPARE(ConceptionCourante.Ecartement, 300.0f);
        e->d->Effacer();
        test::EnvironnementD4X::Onglet(1);
        QVERIFY2(e->d->boites.empty(), e->d->boites.empty() ? "" : e->d->boites[0].prompt.c_str());
        QVERIFY(ProjetD4XCharge);
        QCOMPARE(ConceptionD4X.Ecartement, 300.0f);
        QVERIFY(TrajetMachineD4X.NombrePointsE > 2);
        QVERIFY(f.cmdDecouperD4X->isEnabled());
        QVERIFY(f.hscParcourir->isEnabled());
        QTest::mouseClick(f.cmdPositionnementAutomatique, Qt::LeftButton);
        Exporter(gcodeB);
        QVERIFY(fs::exists(gcodeB));
    }
};

QTEST_MAIN(ConceptionRefuseeTest)
#include "conception_refusee_test.moc"
