// The option arrays of the windows: each one an exclusive group of its own,
// whatever else its frame holds. A click or a Space on the chosen option keeps
// it chosen; choosing another unchooses only the one of its own array. The
// cutting window's entry frame holds the approach shapes, its return frame the
// return shapes, and the vectoriser's spline frame the line widths: a click on
// the chosen entry took the chosen shape for the array's choice and let itself
// be unchosen, and the cut then kept the approach of the earlier placement.

#include <QtTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "cut4x/etat.h"
#include "design4x/ui/frmCPX_Longerons.h"
#include "machine/ui/frmD4X_MouvementsManuels.h"
#include "machine/ui/frmParametresTables.h"
#include "materials/ui/frmD4X_matieres.h"
#include "run_d4x_aide.h"
#include "shell/ui/frmInformations.h"
#include "support/groupes_options.h"
#include "vectorisation/ui/frmVectorisation.h"

using namespace korvane;

namespace {

const std::string kAile300 = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_300.kvx";

}  // namespace

class GroupesOptionsTest : public QObject, test::BancRunD4X {
    Q_OBJECT

    struct Export {
        std::string gcode;
        Tableau<TypePoint, 1> approche;  // the root's
        double montee = 0;               // how far the shim moved the approach's end
    };

    // The G-code of the wing placed 15 mm higher, written through
    // "Export Gcode" and "Exporter"; avant runs first, on the window open.
    Export ExporterAvecCale15(const std::string& nom, const std::function<void(frmD4X_Principale&)>& avant) {
        frmD4X_Principale& f = Preparer(kAile300);
        const double y0 = TrajetApprocheD4X.PointsE[5].Y;
        avant(f);
        test::EnvironnementD4X::TaperEtValider(f.txtPositionBloc[1], "15");
        if (ParametresDecoupe4X.OffsetBlocY != 15.0) qFatal("shim not taken");
        QTest::mouseClick(f.chkExportGcode, Qt::LeftButton);
        const std::string fichier = e->dossier / nom;
        e->d->fichiers = {fichier};
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        if (!std::filesystem::exists(fichier)) qFatal("no G-code written");
        return {test::DossierTemporaire::lire(fichier), TrajetApprocheD4X.PointsE, TrajetApprocheD4X.PointsE[5].Y - y0};
    }

    // A window with option arrays, opened as the program opens it.
    struct Fenetre {
        QWidget* w = nullptr;
        std::unique_ptr<QWidget> propre;  // a window the test makes and deletes
        std::set<QString> sansAutre;      // arrays whose other option heats the wire or moves it
        std::set<QString> sansFleches;    // arrays whose choice acts: moves, heats or saves
    };
    Fenetre Ouvrir(const QString& nom) {
        frmD4X_Principale& d = Preparer(kAile300);
        Fenetre f;
        if (nom == "frmD4X_Principale") {
            f.w = &d;
        } else if (nom == "frmCPX_Principale") {
            f.w = frmCPX_Principale::InstanceChargee();
        } else if (nom == "frmD4X_MouvementsManuels") {
            QTest::mouseClick(d.cmdMvtManuels, Qt::LeftButton);
            f.w = &frmD4X_MouvementsManuels::Instance();
            f.sansAutre = f.sansFleches = {"optChauffeManu"};
        } else if (nom == "frmD4X_matieres") {
            QTest::mouseClick(d.cmdDefinirMatieres, Qt::LeftButton);
            f.w = &frmD4X_matieres::Instance();
            f.sansAutre = f.sansFleches = {"optChauffeMatieres"};
        } else if (nom == "frmCPX_Longerons") {
            f.propre = std::make_unique<frmCPX_Longerons>();
            f.w = f.propre.get();
        } else if (nom == "frmVectorisation") {
            f.propre = std::make_unique<frmVectorisation>();
            f.propre->setAttribute(Qt::WA_DeleteOnClose, false);
            f.w = f.propre.get();
        } else if (nom == "frmInformations") {
            f.w = &frmInformations::Instance();
        } else if (nom == "frmParametresTables") {
            f.w = &frmParametresTables::Instance();
            f.sansAutre = {"optChauffeParam"};
            f.sansFleches = {"optChauffeParam", "optReglagesVersManu"};
        }
        if (!f.w) qFatal("no window %s", qPrintable(nom));
        f.w->show();
        QCoreApplication::processEvents();
        return f;
    }
    static void Fenetres() {
        QTest::addColumn<QString>("fenetre");
        for (const char* f : {"frmD4X_Principale", "frmCPX_Principale", "frmD4X_MouvementsManuels", "frmD4X_matieres",
                              "frmCPX_Longerons", "frmVectorisation", "frmInformations", "frmParametresTables"})
            QTest::newRow(f) << QString(f);
    }

private slots:
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() { InstallerBanc(); }
    void cleanup() {
        DechargerFenetresDessus();
        if (frmParametresTables::EstChargee()) frmParametresTables::Decharger();
        if (frmInformations::EstChargee()) frmInformations::Instance().close();
        RetirerBanc();
    }

    // Every window with option arrays.
    void chaqueTableauGardeSonChoix_data() { Fenetres(); }
    void chaqueTableauGardeSonChoix() {
        QFETCH(QString, fenetre);
        const Fenetre f = Ouvrir(fenetre);
        const QStringList fautes = test::FautesOptions(f.w, f.sansAutre, [this] { e->d->Effacer(); });
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join("\n")));
    }

    // The arrow keys choose nothing in an array whose choice heats the wire
    // or writes the machine's table, and still choose in the others (Qt
    // turned them into a click on the neighbour, a save or a heat included).
    void lesFlechesNeChoisissentQueSansEffet_data() { Fenetres(); }
    void lesFlechesNeChoisissentQueSansEffet() {
        QFETCH(QString, fenetre);
        const Fenetre f = Ouvrir(fenetre);
        QApplication::setActiveWindow(f.w->window());
        QVERIFY(QTest::qWaitForWindowActive(f.w->window()));
        const QStringList fautes = test::FautesFleches(f.w, f.sansFleches);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join("\n")));
        if (fenetre != "frmD4X_Principale") return;
        // The cutting window's arrows still choose: Down from "BF".
        auto& d = static_cast<frmD4X_Principale&>(*f.w);
        d.optEntrerBloc[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d.optEntrerBloc[0], Qt::Key_Down);
        QVERIFY(d.optEntrerBloc[1]->isChecked());
        QVERIFY(!d.optEntrerBloc[0]->isChecked());
    }

    // A click on the chosen "BF" of the entry, then the Y shim from 0 to 15:
    // "BF" stays chosen, the approach runs level into the profile where it now
    // stands, and the G-code is the one of the same steps without the click.
    void clicSurLEntreeChoisiePuisCale() {
        const Export temoin = ExporterAvecCale15("temoin.gcode", [](frmD4X_Principale&) {});
        QCOMPARE(temoin.montee, 15.0);
        // Level from the trailing edge's side into the profile's first point.
        const auto& a = temoin.approche;
        QCOMPARE(a[2].Y, a[5].Y);
        QCOMPARE(a[4].X, a[5].X);
        RetirerBanc();
        InstallerBanc();
        const Export apres = ExporterAvecCale15("apres_clic.gcode", [](frmD4X_Principale& f) {
            QTest::mouseClick(f.optEntrerBloc[0], Qt::LeftButton, {}, test::PointDeClic(f.optEntrerBloc[0]));
            QVERIFY(f.optEntrerBloc[0]->isChecked());
            f.optSortirBloc[0]->setFocus();
            QTest::keyClick(f.optSortirBloc[0], Qt::Key_Space);
            QVERIFY(f.optSortirBloc[0]->isChecked());
        });
        QCOMPARE(apres.montee, 15.0);
        QVERIFY(apres.approche == temoin.approche);
        QCOMPARE(QString::fromStdString(apres.gcode), QString::fromStdString(temoin.gcode));
    }
};

QTEST_MAIN(GroupesOptionsTest)
#include "groupes_options_test.moc"
