// A project read in the design tab, turned into two wings in one block by the
// reversed copy (cmdDupliquer_1), then cut in the cutting tab: the landed
// 4-axis cut runs one continuous path around both wings.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

#include "design4x/commandes_cpx.h"
#include "design4x/edition_cpx.h"
#include "environnement_d4x.h"

using namespace korvane;

namespace {

const std::string kAile = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_300.kvx";

double Distance(const TypePoint& a, const TypePoint& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

}  // namespace

class DeuxAilesDecoupeTest : public QObject {
    Q_OBJECT

    test::EnvironnementD4X* e = nullptr;

private slots:
    void initTestCase() {
        e = new test::EnvironnementD4X;
        ReinitialiserEtatGeometrie();
        e->Preparer();
        InstallerEditionCPX();
    }
    void cleanupTestCase() {
        e->Fermer();
        InstallerCommandesEdition(nullptr);
        delete e;
    }

    void copieInverseePuisDecoupeContinue() {
        Ouvrir(FenetreMode::Conteneur4X);
        frmCPX_Principale* f = frmCPX_Principale::InstanceChargee();
        QVERIFY(f);
        QCOMPARE(LireProjet4Axes(kAile), int16_t{1});
        const int32_t n = ConceptionCourante.NombrePointsE, m = ConceptionCourante.NombrePointsS;
        f->txtEcartementAiles->setText("5");
        QTest::mouseClick(f->findChild<QPushButton*>("cmdDupliquer_1"), Qt::LeftButton);
        QCOMPARE(ConceptionCourante.NombrePointsE, n + m + 4);
        QCOMPARE(ConceptionCourante.NombrePointsS, n + m + 4);
        const TypeConception4X deuxAiles = ConceptionCourante;

        // The cutting tab computes the cut of the two-wing design.
        test::EnvironnementD4X::Onglet(1);
        QVERIFY(frmD4X_Principale::InstanceChargee());
        QVERIFY(ProjetD4XCharge);
        QVERIFY(e->d->boites.empty());

        // The placed design is the two-wing one, point for point.
        const int32_t k = n + m + 4;
        QCOMPARE(ConceptionD4X.NombrePointsE, k);
        const double dx = ConceptionD4X.PointsE[2].X - deuxAiles.PointsE[2].X;
        const double dy = ConceptionD4X.PointsE[2].Y - deuxAiles.PointsE[2].Y;
        for (int i = 1; i <= k; ++i) {
            QVERIFY(std::abs(ConceptionD4X.PointsE[i].X - deuxAiles.PointsE[i].X - dx) < 1e-6);
            QVERIFY(std::abs(ConceptionD4X.PointsE[i].Y - deuxAiles.PointsE[i].Y - dy) < 1e-6);
        }

        // One path, root and tip paired: the approach, the cut around both
        // wings with no rapid move, the return. The cut passes by every point
        // of the placed design in its order (the kerf offset moves the points
        // and adds joints), from the first wing down to the second.
        const int32_t total = TrajetD4X.NombrePointsE;
        QCOMPARE(TrajetD4X.NombrePointsS, total);
        const int32_t debut = TrajetApprocheD4X.NombrePoints;       // the cut's first point
        const int32_t fin = total - TrajetRetourD4X.NombrePoints + 1;  // its last
        QVERIFY(fin - debut + 1 >= k);
        for (int i = debut + 1; i <= fin; ++i) QVERIFY2(!TrajetD4X.PointsE[i].Rapide, qPrintable(QString::number(i)));
        int j = debut;
        for (int i = 1; i <= k; ++i) {
            while (j <= fin && Distance(TrajetD4X.PointsE[j], ConceptionD4X.PointsE[i]) > 10) ++j;
            QVERIFY2(j <= fin, qPrintable(QString("design point %1 not on the cut").arg(i)));
        }
        // The second wing lies under the first: the cut goes down between them.
        QVERIFY(ConceptionD4X.PointsE[n + 3].Y < ConceptionD4X.PointsE[n + 2].Y - (12 - (-6)));
    }
};

QTEST_MAIN(DeuxAilesDecoupeTest)
#include "deux_ailes_decoupe_test.moc"
