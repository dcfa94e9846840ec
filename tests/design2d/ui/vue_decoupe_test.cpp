// The cut view of the 2D window on its tab: the machine frame, the block and
// the cut paths in pctDecoupe, "Zoom Bloc", the entry choices and the film of
// the wire, read back pixel by pixel.

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

#include "banc_decoupe_2d.h"
#include "cut2d/dessin_table.h"
#include "cut2d/trace_decoupe.h"
#include "cut2d/trajet_final.h"
#include "design2d/ui/vue_decoupe_2d.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/minuterie.h"

using namespace korvane;

namespace {

// Millimetres per pixel of the view.
double U(const ZoneDessin* z) { return z->ScaleWidth() / z->width(); }

// The longest run of pixels of the colour along a straight segment of the
// view (its ends left out).
int PlusLongueSuite(const QImage& im, QPointF a, QPointF b, int32_t couleur) {
    const QRgb c = CouleurQt(couleur).rgb();
    const int n = int(std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
    int suite = 0, meilleure = 0;
    for (int i = 3; i <= n - 3; ++i) {
        const QPoint p = (a + (b - a) * (double(i) / n)).toPoint();
        suite = (im.pixel(p) | 0xFF000000) == c ? suite + 1 : 0;
        meilleure = std::max(meilleure, suite);
    }
    return meilleure;
}

}  // namespace

class VueDecoupeTest : public QObject {
    Q_OBJECT

private slots:
    void unProjetVideMontreLeCadreLeBlocEtLaZone() {
        test::Banc2D banc;
        frmKorvane2D& f = banc.OngletDecoupe();
        ZoneDessin* z = f.pctDecoupe;
        QVERIFY(!z->isHidden());
        QVERIFY(banc.Boites().empty());
        const TypeMachine& m = MachineCourante;
        // The generic frame: the table under the travel, the post left of the origin.
        QCOMPARE(z->Point(300, -8), CouleurRGB(0xB3, 0x8E, 0x6C));
        QCOMPARE(z->Point(-20, 100), CouleurRGB(0xB2, 0xB2, 0xB2));
        // The block, and the rest mark of the wire at the origin.
        QCOMPARE(z->Point(m.MargeOrigineBloc + BlocX / 2, BlocY / 2), couleurs2d::Bloc);
        QCOMPARE(z->Point(0, 0), couleurs2d::Noir);
        // The useful zone is dotted on the temporary layer only: its top edge
        // shows, the persistent image has nothing there.
        const int haut = int(z->VersPixels(0, m.CourseY).y());
        const QImage montre = z->ImageAffichee().copy(int(z->VersPixels(10, 0).x()), haut, 400, 1);
        const QImage persistant = z->Image().copy(int(z->VersPixels(10, 0).x()), haut, 400, 1);
        QVERIFY(test::CompterCouleur(montre, couleurs2d::Noir) > 50);
        QCOMPARE(test::CompterCouleur(persistant, couleurs2d::Noir), 0);
    }

    void unDepassementEstSignaleUneFoisParPreparation() {
        test::Banc2D banc;
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(500, 50, 700, 100)});
        QCOMPARE(banc.Boites(), std::vector<std::string>{MessagesEtTitres[1][17]});
        // "Zoom Bloc" prepares the view again: the block fills it, and the
        // overrun is told again.
        const double largeur = f.pctDecoupe->ScaleWidth();
        f.chkZoomDecoupe->click();
        QCOMPARE(banc.Boites().size(), std::size_t(2));
        QVERIFY(f.pctDecoupe->ScaleWidth() < largeur / 1.5);
        QVERIFY(f.pctDecoupe->ScaleWidth() >= BlocX + MachineCourante.MargeFilBloc);
        QCOMPARE(f.pctDecoupe->Point(MachineCourante.MargeOrigineBloc + 5, 5), couleurs2d::Bloc);
        f.chkZoomDecoupe->click();
        QCOMPARE(f.pctDecoupe->ScaleWidth(), largeur);
    }

    void lEntreeEtLaSortieSontDecaleesDUnPixel() {
        test::Banc2D banc;
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(100, 50, 200, 100)});
        ZoneDessin* z = f.pctDecoupe;
        const double u = U(z);
        // Entry and exit share the left edge: the entry right of it in red,
        // the exit left of it in green; the project in blue; the start mark red.
        QCOMPARE(z->Point(u, 25), couleurs2d::Rouge);
        QCOMPARE(z->Point(-u, 25), couleurs2d::Vert);
        QCOMPARE(z->Point(150, 50), couleurs2d::Bleu);
        QCOMPARE(z->Point(100, 50), couleurs2d::Rouge);
        // Another entry shape redraws at once: over the block, down onto the start.
        const double h = BlocY + MachineCourante.MargeFilBloc;
        QCOMPARE(z->Point(50, h + u), vbWhite);
        f.optEntrerBloc[1]->click();
        QCOMPARE(TrajetEntree2D.NombrePoints, 4);
        QCOMPARE(z->Point(50, h + u), couleurs2d::Rouge);
        QCOMPARE(z->Point(100 + u, 130), couleurs2d::Rouge);
        QVERIFY(banc.Boites().empty());
    }

    void lePanneauMontreLeTrajetCoupe() {
        test::Banc2D banc;
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(100, 50, 200, 100)});
        ZoneDessin* z = f.pctDecoupe;
        // The path that is cut, drawn while the cut panel is shown.
        const auto tracer = [&f] {
            QVERIFY(CalculerTrajetFinal2D(f.OptionsDecoupe()));
            f.VueDecoupe().TraceDecoupe();
        };
        f.pctValidationDecoupe->show();
        tracer();
        const QImage im = z->ImageAffichee();
        const double u = U(z);
        // Each segment of the entry part by the speed of its start: dashed
        // when rapid, dotted at cutting speed.
        bool rapide = false, coupe = false;
        for (int i = 2; i <= PartieEntree2D.NombrePoints; ++i) {
            const TypePoint& a = PartieEntree2D.Points[i - 1];
            const TypePoint& b = PartieEntree2D.Points[i];
            const QPointF pa = z->VersPixels(a.X + u, a.Y + u), pb = z->VersPixels(b.X + u, b.Y + u);
            if (QLineF(pa, pb).length() < 12) continue;
            const int suite = PlusLongueSuite(im, pa, pb, couleurs2d::Rouge);
            if (a.Rapide) {
                rapide = true;
                QVERIFY2(suite >= 3, "dashed");
            } else {
                coupe = true;
                QCOMPARE(suite, 1);
            }
        }
        QVERIFY(rapide && coupe);
        // The offset path, orange and two pixels wide, across the top edge.
        const int x = int(z->VersPixels(150, 0).x());
        const QImage colonne = im.copy(x, 0, 1, im.height());
        QCOMPARE(test::CompterCouleur(colonne, couleurs2d::Orange), 2 * 2);  // top and bottom edges
        // "Sans décalage": no offset path drawn.
        f.optDecalage[2]->setChecked(true);
        tracer();
        QCOMPARE(test::CompterCouleur(z->ImageAffichee(), couleurs2d::Orange), 0);
    }

    // A path of 9 mm from the rest position: the wire shows at 0, 2, 4, 6 and
    // 8 mm, one tick each, and the film ends on the fifth.
    void leFilmDuFil() {
        test::Banc2D banc(true);
        banc.Machine([](TypeMachine& m) {
            m.MargeFilPlateau = 1;  // the zone from the origin
            m.MargeOrigineBloc = 0;
            m.OrigineAutomatique = false;  // cmdRetourOrigine stays disabled
        });
        frmKorvane2D& f = banc.OngletDecoupe({test::Seq({{0, 2}, {0, 4.5}})});
        ZoneDessin* z = f.pctDecoupe;
        QVERIFY(!f.cmdRetourOrigine->isEnabled());
        QVERIFY(!f.cmdGestionMatiere[1]->isEnabled());  // "Par defaut" cannot be updated
        banc.espion->envois.clear();  // the activation looked for the table in the board
        f.cmdSimulation->click();
        QVERIFY(!f.pctMasquage->isHidden());
        QVERIFY(f.TimerFilm->Enabled());
        QCOMPARE(f.TimerFilm->Interval(), 20);
        const QWidget* verrouilles[] = {f.chkZoomDecoupe, f.SSTab1,           f.cmdDecouper,
                                        f.comboMatieres,  f.hscChauffeDecoupe, f.optEntrerBloc[2]};
        for (const QWidget* w : verrouilles)
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(f.cmdSimulation->isEnabled() && !f.cmdSimulation->isHidden());
        QVERIFY(!f.cmdGestionMatiere[3]->testAttribute(Qt::WA_ForceDisabled));  // the import stays

        const double positions[] = {0, 2, 4, 3, 1};  // y along x = 0: up 4.5 then down
        for (int i = 0; i < 5; ++i) {
            QVERIFY(f.TimerFilm->Enabled());
            if (i == 2) f.resize(f.width() + 40, f.height());  // a relayout: the film goes on
            emit f.TimerFilm->Timer();
            if (i < 4) QCOMPARE(z->Point(0, positions[i]), couleurs2d::Orange);
        }
        // Ended: the paths back on the temporary layer, the controls as they were.
        QVERIFY(!f.TimerFilm->Enabled());
        QVERIFY(f.pctMasquage->isHidden());
        QCOMPARE(test::CompterCouleur(z->ImageAffichee(), couleurs2d::Orange), 0);
        QCOMPARE(z->Point(0, 2), couleurs2d::Rouge);  // the start mark, back
        for (const QWidget* w : verrouilles)
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(!f.cmdRetourOrigine->isEnabled());
        QVERIFY(!f.cmdGestionMatiere[1]->isEnabled());
        // The warning label blinked twice, 500 ms apart, and is as it was.
        QVERIFY(f.TimerClignotement->Enabled());
        emit f.TimerClignotement->Timer();
        QVERIFY(!f.lblAvertissementDecoupe->isHidden());
        emit f.TimerClignotement->Timer();
        QVERIFY(f.lblAvertissementDecoupe->isHidden());
        QVERIFY(!f.TimerClignotement->Enabled());
        // Nothing was sent to the board.
        QVERIFY(banc.espion->envois.empty());
    }

    void unSecondClicArreteLeFilm() {
        test::Banc2D banc;
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(100, 50, 200, 100)});
        f.cmdSimulation->click();
        emit f.TimerFilm->Timer();
        emit f.TimerClignotement->Timer();
        QVERIFY(!f.lblAvertissementDecoupe->isHidden());
        f.cmdSimulation->click();
        QVERIFY(!f.TimerFilm->Enabled());
        QVERIFY(f.pctMasquage->isHidden());
        QVERIFY(f.SSTab1->isEnabled() && f.cmdDecouper->isEnabled() && f.chkZoomDecoupe->isEnabled());
        QVERIFY(f.lblAvertissementDecoupe->isHidden());
        QVERIFY(f.lblAvertissementDecoupe->text().isEmpty());
        QCOMPARE(test::CompterCouleur(f.pctDecoupe->ImageAffichee(), couleurs2d::Orange), 0);
        QCOMPARE(f.pctDecoupe->Point(150, 50), couleurs2d::Bleu);

        // An empty project plays nothing.
        test::DefinirProjet({});
        f.cmdSimulation->click();
        QVERIFY(!f.TimerFilm->Enabled());
        QVERIFY(f.pctMasquage->isHidden());
    }

    // A redraw of the cut view during a cut (the block zoom and back, a
    // resize and back, the window minimised and restored) draws what the
    // wire has cut as cut: the picture is the one it replaced.
    void unRedessinPendantLaDecoupeGardeLaPartieCoupee_data() {
        QTest::addColumn<QString>("redessin");
        QTest::newRow("zoom") << "zoom";
        QTest::newRow("resize") << "resize";
        QTest::newRow("minimise and restore") << "minimise";
    }
    void unRedessinPendantLaDecoupeGardeLaPartieCoupee() {
        QFETCH(QString, redessin);
        test::Banc2D banc(true);
        banc.Machine([](TypeMachine& m) { m.OrigineAutomatique = false; });
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(30, 10, 250, 120)});
        f.cmdDecouper->click();
        ZoneDessin* z = f.pctDecoupe;
        QImage avant, apres;
        QPoint coupe;
        banc.surEvenements = [&] {
            if (!avant.isNull() || IndexMouvementAtteint < 8 || !f.lblAvertissementDecoupe->text().startsWith(
                                                                     QString::fromStdString(Textes2D[29])))
                return;
            // The longest of the first segments, cut by now.
            double longueur = -1;
            for (int c = 3; c <= 5; ++c) {
                const TypePoint& a = TrajetFinal2D.Points[c - 2];
                const TypePoint& b = TrajetFinal2D.Points[c - 1];
                if (std::hypot(b.X - a.X, b.Y - a.Y) <= longueur) continue;
                longueur = std::hypot(b.X - a.X, b.Y - a.Y);
                coupe = z->VersPixels((a.X + b.X) / 2, (a.Y + b.Y) / 2).toPoint();
            }
            avant = z->ImageAffichee();
            if (redessin == "zoom") {
                f.chkZoomDecoupe->click();
                f.chkZoomDecoupe->click();
            } else if (redessin == "resize") {
                f.resize(f.width() + 40, f.height());
                f.resize(f.width() - 40, f.height());
            } else {
                f.setWindowState(Qt::WindowMinimized);
                f.setWindowState(Qt::WindowNoState);
            }
            apres = z->ImageAffichee();
        };
        f.cmdLancerLaDecoupeKV2D->click();
        banc.surEvenements = nullptr;
        QVERIFY(!avant.isNull());
        QCOMPARE(QColor(avant.pixel(coupe)), CouleurQt(couleurs2d::Noir));
        QCOMPARE(apres.size(), avant.size());
        int differents = 0;
        for (int y = 0; y < avant.height(); ++y)
            for (int x = 0; x < avant.width(); ++x) differents += avant.pixel(x, y) != apres.pixel(x, y);
        QCOMPARE(differents, 0);
    }
};

QTEST_MAIN(VueDecoupeTest)
#include "vue_decoupe_test.moc"
