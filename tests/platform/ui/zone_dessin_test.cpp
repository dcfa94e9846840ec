// The drawing surface drawn offscreen and read back pixel by pixel.

#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"

using namespace korvane;

class ZoneDessinTest : public QObject {
    Q_OBJECT

    // Counts the pixels of one colour.
    static int Compter(const QImage& im, int32_t couleur) {
        int n = 0;
        const QRgb c = CouleurQt(couleur).rgb();
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) n += (im.pixel(x, y) | 0xFF000000) == c;
        return n;
    }

    // The pixels whose colours differ, all of them when the sizes do.
    static int Differents(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return a.width() * a.height();
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
        return n;
    }

private slots:
    void echelleEtAxeMontant() {
        ZoneDessin z;
        z.resize(200, 100);
        QCOMPARE(z.ScaleWidth(), 200.0);  // pixels until a scale is set
        QCOMPARE(z.ScaleHeight(), 100.0);

        // Upward axis: (0, 0) at the bottom-left corner.
        z.Scale(0, 50, 400, -50);
        QCOMPARE(z.ScaleLeft(), 0.0);
        QCOMPARE(z.ScaleTop(), 50.0);
        QCOMPARE(z.ScaleWidth(), 400.0);
        QCOMPARE(z.ScaleHeight(), -100.0);
        QCOMPARE(z.VersPixels(0, 50), QPointF(0, 0));
        QCOMPARE(z.VersPixels(400, -50), QPointF(200, 100));
        QCOMPARE(z.VersPixels(100, 0), QPointF(50, 50));
        QCOMPARE(z.VersEchelle(QPointF(50, 25)), QPointF(100, 25));

        z.PSet(100, 25, vbRed);  // above the axis: upper half
        QCOMPARE(z.Image().pixel(50, 25) | 0xFF000000, QColor(Qt::red).rgb());
        QCOMPARE(z.Point(100, 25), vbRed);
        QCOMPARE(z.Point(1000, 0), -1);

        // The properties one by one give the same mapping; a resize keeps a user scale.
        z.setScaleLeft(-100);
        QCOMPARE(z.VersPixels(-100, 50), QPointF(0, 0));
        z.resize(400, 100);
        QCOMPARE(z.ScaleWidth(), 400.0);
        QCOMPARE(z.VersPixels(0, 0), QPointF(100, 50));
        QCOMPARE(z.Image().pixel(50, 25) | 0xFF000000, QColor(Qt::red).rgb());  // the drawing stays
        z.ScalePixels();
        QCOMPARE(z.ScaleWidth(), 400.0);
        QCOMPARE(z.ScaleHeight(), 100.0);
    }

    void primitives() {
        ZoneDessin z;
        z.resize(100, 100);
        z.Scale(0, 0, 100, 100);

        z.Line(10, 10, 20, 10, vbBlue);
        QCOMPARE(z.Point(10, 10), vbBlue);
        QCOMPARE(z.Point(19, 10), vbBlue);
        QCOMPARE(z.Point(20, 10), vbWhite);  // its last pixel is left out
        QCOMPARE(z.CurrentX, 20.0);
        QCOMPARE(Compter(z.Image(), vbBlue), 10);
        z.LineVers(20, 30, vbBlue);  // from the current point
        QCOMPARE(z.Point(20, 25), vbBlue);

        z.Cls();
        QCOMPARE(Compter(z.Image(), vbWhite), 100 * 100);
        QCOMPARE(z.CurrentX, 0.0);

        // A box outline runs through both corners; a filled box covers them.
        z.LineB(10, 10, 20, 15, vbRed);
        QCOMPARE(z.Point(10, 10), vbRed);
        QCOMPARE(z.Point(20, 15), vbRed);
        QCOMPARE(z.Point(15, 12), vbWhite);
        QCOMPARE(Compter(z.Image(), vbRed), 2 * 11 + 2 * 4);
        z.LineBF(30, 30, 39, 34, vbGreen);
        QCOMPARE(Compter(z.Image(), vbGreen), 10 * 5);
        // Corners in any order, on an upward axis, give the same pixels.
        z.Cls();
        z.Scale(0, 100, 100, 0);
        z.LineB(20, 15, 10, 10, vbRed);
        QCOMPARE(Compter(z.Image(), vbRed), 2 * 11 + 2 * 4);
        QCOMPARE(z.Point(10, 10), vbRed);
        QCOMPARE(z.Point(20, 15), vbRed);
        z.LineBF(39, 30, 30, 34, vbGreen);
        QCOMPARE(Compter(z.Image(), vbGreen), 10 * 5);
        QCOMPARE(z.Point(30, 30), vbGreen);
        QCOMPARE(z.Point(39, 34), vbGreen);
        z.Scale(0, 0, 100, 100);
        z.Cls();
        z.LineB(10, 10, 20, 15, vbRed);
        // The outline's interior takes FillColor when FillStyle is solid.
        z.FillStyle = vbFSSolid;
        z.FillColor = vbYellow;
        z.LineB(50, 50, 60, 60, vbBlack);
        QCOMPARE(z.Point(55, 55), vbYellow);
        QCOMPARE(z.Point(50, 55), vbBlack);

        // Circle: radius in horizontal units, centre untouched, filled when asked.
        z.Cls();
        z.FillStyle = vbFSTransparent;
        z.Circle(50, 50, 10, vbBlue);
        QCOMPARE(z.Point(50, 50), vbWhite);
        QCOMPARE(z.Point(60, 50), vbBlue);
        QCOMPARE(z.Point(40, 50), vbBlue);
        QCOMPARE(z.Point(50, 40), vbBlue);
        z.FillStyle = vbFSSolid;
        z.FillColor = vbRed;
        z.Circle(50, 50, 5, vbBlue);
        QCOMPARE(z.Point(50, 50), vbRed);

        // A wide pen, an invisible style.
        z.Cls();
        z.setDrawWidth(5);
        z.Line(10, 50, 90, 50, vbBlack);
        QCOMPARE(z.Point(50, 48), vbBlack);
        QCOMPARE(z.Point(50, 52), vbBlack);
        z.setDrawWidth(1);
        z.DrawStyle = vbInvisible;
        z.Line(10, 20, 90, 20, vbBlack);
        QCOMPARE(z.Point(50, 20), vbWhite);
        z.DrawStyle = vbDot;
        z.Line(10, 30, 90, 30, vbBlack);
        const int points = Compter(z.Image().copy(0, 30, 100, 1), vbBlack);
        QVERIFY(points > 10 && points < 80);
    }

    void texteAuPointCourant() {
        ZoneDessin z;
        z.resize(200, 100);
        z.Scale(0, 100, 200, 0);  // upward
        z.ForeColor = vbBlack;
        z.CurrentX = 20;
        z.CurrentY = 80;  // 20 pixels from the top
        const double h = z.TextHeight("Ag");
        QVERIFY(h > 0);
        z.Print("MMM");
        // The text lies right and below of the point, inside the first line.
        const QImage ligne = z.Image().copy(20, 20, 60, int(h));
        QVERIFY(Compter(ligne, vbBlack) > 0);
        QCOMPARE(Compter(z.Image().copy(0, 0, 200, 20), vbBlack), 0);
        QCOMPARE(Compter(z.Image().copy(0, 0, 20, 100), vbBlack), 0);
        // The current point is at the start of the next line (downwards on screen).
        QCOMPARE(z.CurrentX, 0.0);
        QCOMPARE(z.CurrentY, 80 - h);
        z.CurrentX = 20;
        z.CurrentY = 50;
        z.Print("MM", false);
        QCOMPARE(z.CurrentX, 20 + z.TextWidth("MM"));
        QCOMPARE(z.CurrentY, 50.0);
        z.Print("a\r\nb");  // two lines
        QCOMPARE(z.CurrentX, 0.0);
        QCOMPARE(z.CurrentY, 50 - 2 * h);
    }

    void leTexteIgnoreLeModeDeTrace() {
        // The raster mode acts on lines, boxes, circles and points; text is
        // always written in its colour.
        ZoneDessin z;
        z.resize(100, 40);
        z.LineBF(0, 0, 99, 39, RGB(10, 200, 30));
        z.ForeColor = vbRed;
        z.DrawMode = vbXorPen;
        z.CurrentX = 0;
        z.CurrentY = 0;
        z.Print("MMM");
        QVERIFY(Compter(z.Image(), vbRed) > 0);
        QCOMPARE(Compter(z.Image(), RGB(10 ^ 255, 200, 30)), 0);
    }

    void xorDeuxFoisRestaure() {
        ZoneDessin z;
        z.resize(120, 80);
        z.Scale(0, 80, 120, 0);
        z.LineBF(0, 80, 60, 0, RGB(10, 200, 30));  // two backgrounds under the figures
        const QImage avant = z.Image().copy();
        z.DrawMode = vbXorPen;
        auto dessiner = [&] {
            z.Line(5, 5, 115, 75, vbRed);
            z.LineB(20, 20, 100, 60, vbBlue);
            z.Circle(60, 40, 25, vbWhite);
            z.Line(10, 70, 50, 70, vbRed);  // a joined path
            z.LineVers(50, 10, vbRed);
            z.LineVers(10, 70, vbRed);
        };
        dessiner();
        QVERIFY(z.Image() != avant);
        // The line's first pixel: red XOR the green background.
        QCOMPARE(z.Point(5, 5), RGB(10 ^ 255, 200, 30));
        dessiner();
        QCOMPARE(z.Image(), avant);
    }

    void stylosMasqueEtCopie() {
        ZoneDessin z;
        z.resize(20, 20);
        z.LineBF(0, 0, 19, 19, RGB(0xF0, 0x0F, 0xFF));
        z.DrawMode = vbMaskPen;
        z.PSet(5, 5, RGB(0x3C, 0xFF, 0x0F));
        QCOMPARE(z.Point(5, 5), RGB(0x30, 0x0F, 0x0F));
        z.DrawMode = vbCopyPen;
        z.PSet(6, 6, RGB(1, 2, 3));
        QCOMPARE(z.Point(6, 6), RGB(1, 2, 3));
        z.DrawMode = vbXorPen;
        z.PSet(7, 7, RGB(0xFF, 0xFF, 0xFF));
        QCOMPARE(z.Point(7, 7), RGB(0x0F, 0xF0, 0x00));
        // Not-mask pen: NOT(pen AND pixel), for thin and wide pens alike.
        z.DrawMode = vbNotMaskPen;
        z.PSet(8, 8, RGB(0x3C, 0xFF, 0x0F));
        QCOMPARE(z.Point(8, 8), RGB(0xCF, 0xF0, 0xF0));
        z.setDrawWidth(3);
        z.Line(2, 14, 17, 14, RGB(0x3C, 0xFF, 0x0F));
        QCOMPARE(z.Point(10, 14), RGB(0xCF, 0xF0, 0xF0));
    }

    void pointeurEnCoordonneesUtilisateur() {
        ZoneDessin z;
        z.resize(200, 100);
        z.Scale(-100, 50, 100, -50);
        z.show();
        QVERIFY(QTest::qWaitForWindowExposed(&z));
        QSignalSpy bas(&z, &ZoneDessin::MouseDown);
        QSignalSpy deplace(&z, &ZoneDessin::MouseMove);
        QSignalSpy haut(&z, &ZoneDessin::MouseUp);

        QTest::mousePress(&z, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(150, 25));
        QCOMPARE(bas.count(), 1);
        QCOMPARE(bas[0][0].toInt(), vbRightButton);
        QCOMPARE(bas[0][1].toInt(), 3);  // Shift + Ctrl
        QCOMPARE(bas[0][2].toDouble(), 50.0);
        QCOMPARE(bas[0][3].toDouble(), 25.0);

        QMouseEvent move(QEvent::MouseMove, QPointF(20, 90), z.mapToGlobal(QPointF(20, 90)), Qt::NoButton,
                         Qt::LeftButton | Qt::RightButton, Qt::AltModifier);
        QApplication::sendEvent(&z, &move);
        QCOMPARE(deplace.count(), 1);
        QCOMPARE(deplace[0][0].toInt(), vbLeftButton | vbRightButton);
        QCOMPARE(deplace[0][1].toInt(), 4);
        QCOMPARE(deplace[0][2].toDouble(), -80.0);
        QCOMPARE(deplace[0][3].toDouble(), -40.0);

        QTest::mouseRelease(&z, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
        QCOMPARE(haut.count(), 1);
        QCOMPARE(haut[0][0].toInt(), vbLeftButton);
        QCOMPARE(haut[0][2].toDouble(), 0.0);
        QCOMPARE(haut[0][3].toDouble(), 0.0);
    }

    // The second press of a double click: a press, unless the surface handles
    // double clicks (left button only).
    void doubleClic() {
        ZoneDessin z;
        z.resize(100, 100);
        z.Scale(0, 100, 100, 0);
        QSignalSpy bas(&z, &ZoneDessin::MouseDown);
        auto doubleClic = [&z](Qt::MouseButton b) {
            QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(30, 20), z.mapToGlobal(QPointF(30, 20)), b, b,
                          Qt::ControlModifier);
            QApplication::sendEvent(&z, &e);
        };
        doubleClic(Qt::LeftButton);
        QCOMPARE(bas.count(), 1);

        QSignalSpy double_(&z, &ZoneDessin::DblClick);
        doubleClic(Qt::LeftButton);
        QCOMPARE(bas.count(), 1);
        QCOMPARE(double_.count(), 1);
        QCOMPARE(double_[0][0].toInt(), 2);  // Ctrl
        QCOMPARE(double_[0][1].toDouble(), 30.0);
        QCOMPARE(double_[0][2].toDouble(), 80.0);
        doubleClic(Qt::RightButton);
        QCOMPARE(bas.count(), 2);
        QCOMPARE(double_.count(), 1);
    }

    void glisserDeposerEntreSurfaces() {
        QWidget fenetre;
        fenetre.resize(420, 120);
        auto* source = new ZoneDessin(&fenetre);
        auto* cible = new ZoneDessin(&fenetre);
        source->setGeometry(0, 0, 200, 100);
        cible->setGeometry(210, 0, 200, 100);
        cible->Scale(0, 10, 20, 0);  // 10 pixels per unit, upward
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

        connect(source, &ZoneDessin::MouseDown, source, [&](int, int, double, double) { source->Drag(vbBeginDrag); });
        QSignalSpy survol(cible, &ZoneDessin::DragOver);
        QSignalSpy depot(cible, &ZoneDessin::DragDrop);
        QSignalSpy hautSource(source, &ZoneDessin::MouseUp);
        QSignalSpy fin(source, &ZoneDessin::GlisserTermine);

        QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QVERIFY(source->EnGlisser());
        QCOMPARE(ZoneDessin::SourceGlisser(), source);
        auto bouger = [&](QPoint local) {
            QMouseEvent e(QEvent::MouseMove, QPointF(local), source->mapToGlobal(QPointF(local)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(source, &e);
        };
        bouger(QPoint(260, 40));  // over the target: x 50 px, y 40 px
        bouger(QPoint(270, 40));
        QCOMPARE(survol.count(), 2);
        QCOMPARE(survol[0][3].toInt(), vbEnter);
        QCOMPARE(survol[1][3].toInt(), vbOver);
        QCOMPARE(survol[0][1].toDouble(), 5.0);
        QCOMPARE(survol[0][2].toDouble(), 6.0);
        bouger(QPoint(100, 40));  // back over the source
        QCOMPARE(survol.count(), 3);
        QCOMPARE(survol[2][3].toInt(), vbLeave);

        QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(290, 20), source->mapToGlobal(QPointF(290, 20)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(source, &relache);
        QCOMPARE(depot.count(), 1);
        QCOMPARE(depot[0][0].value<ZoneDessin*>(), source);
        QCOMPARE(depot[0][1].toDouble(), 8.0);
        QCOMPARE(depot[0][2].toDouble(), 8.0);
        QCOMPARE(hautSource.count(), 0);  // a drag takes the release
        QVERIFY(!source->EnGlisser());
        QCOMPARE(ZoneDessin::SourceGlisser(), nullptr);
        QCOMPARE(fin.count(), 1);
        QCOMPARE(fin[0][0].value<ZoneDessin*>(), cible);

        // Released off every surface, or cancelled: the end names no target.
        QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QMouseEvent dehors(QEvent::MouseButtonRelease, QPointF(205, 110), source->mapToGlobal(QPointF(205, 110)),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(source, &dehors);
        QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        source->Drag(vbCancelDrag);
        QCOMPARE(depot.count(), 1);
        QCOMPARE(fin.count(), 3);
        QCOMPARE(fin[1][0].value<ZoneDessin*>(), nullptr);
        QCOMPARE(fin[2][0].value<ZoneDessin*>(), nullptr);
    }

    // AutoRedraw off draws on a temporary layer over the persistent image:
    // Cls clears that layer only, until AutoRedraw is on again.
    void calqueTemporaire() {
        ZoneDessin z;
        z.resize(100, 100);
        z.Scale(0, 0, 100, 100);
        z.LineBF(10, 10, 30, 30, vbBlue);
        z.setAutoRedraw(false);
        z.Line(0, 50, 100, 50, vbRed);
        z.Line(20, 0, 20, 100, vbGreen);  // over the persistent box
        QCOMPARE(z.Point(50, 50), vbRed);
        QCOMPARE(z.Point(20, 20), vbGreen);
        QCOMPARE(z.Point(15, 15), vbBlue);
        QCOMPARE(Compter(z.Image(), vbRed), 0);  // nothing in the persistent image
        QCOMPARE(Compter(z.Image(), vbBlue), 21 * 21);
        // It shows on the widget, and stays there through repaints.
        for (int i = 0; i < 2; ++i) QCOMPARE(z.grab().toImage().pixelColor(50, 50), QColor(Qt::red));
        // Persistent drawing shows under the layer.
        z.setAutoRedraw(true);
        z.Line(0, 60, 100, 60, vbBlack);
        QCOMPARE(z.Point(50, 60), vbBlack);
        QCOMPARE(z.Point(50, 50), vbRed);
        z.setAutoRedraw(false);
        z.Cls();
        QCOMPARE(z.Point(50, 50), vbWhite);
        QCOMPARE(z.Point(20, 20), vbBlue);
        QCOMPARE(z.Point(50, 60), vbBlack);
        QCOMPARE(z.grab().toImage().pixelColor(50, 50), QColor(Qt::white));
        // With AutoRedraw on, Cls erases both.
        z.Line(0, 70, 100, 70, vbRed);
        z.setAutoRedraw(true);
        z.Cls();
        QCOMPARE(Compter(z.ImageAffichee(), vbWhite), 100 * 100);
        // A resize keeps both layers.
        z.setAutoRedraw(false);
        z.Line(0, 50, 100, 50, vbRed);
        z.resize(120, 100);
        QCOMPARE(z.Point(50, 50), vbRed);
    }

    // The raster modes work on the temporary layer too, on what is shown:
    // a mask disc over a black line keeps the line, an XOR line inverts both
    // the background and the disc; the persistent image is left alone.
    void modesDeTraceSurLeCalque() {
        ZoneDessin z;
        z.resize(100, 100);
        z.Scale(0, 0, 100, 100);
        z.Line(50, 0, 50, 100, vbBlack);
        const QImage persistante = z.Image().copy();
        z.setAutoRedraw(false);
        const int32_t rose = RGB(220, 114, 228), bord = RGB(156, 86, 228);
        z.DrawMode = vbMaskPen;
        z.FillStyle = vbFSSolid;
        z.FillColor = rose;
        z.setDrawWidth(2);
        z.Circle(50, 50, 6, bord);
        QCOMPARE(z.Point(47, 50), rose);
        QCOMPARE(z.Point(50, 47), vbBlack);  // the line shows through
        QCOMPARE(z.Point(30, 50), vbWhite);
        QVERIFY(Compter(z.ImageAffichee(), bord) > 20);
        z.setDrawWidth(1);
        z.DrawMode = vbXorPen;
        z.Line(0, 48, 100, 48, vbWhite);
        QCOMPARE(z.Point(30, 48), vbBlack);
        QCOMPARE(z.Point(50, 48), vbWhite);
        QCOMPARE(z.Point(47, 48), RGB(255 - 220, 255 - 114, 255 - 228));
        QCOMPARE(z.Image(), persistante);
        z.DrawMode = vbCopyPen;
        z.Cls();
        QCOMPARE(z.ImageAffichee(), persistante);
    }

    // A wide polyline in XOR on the temporary layer acts on what is shown,
    // as the other shapes do: over a black line it draws white, elsewhere
    // black, and the persistent image is left alone.
    void polyligneLargeSurLeCalque() {
        for (int largeur : {2, 4}) {
            ZoneDessin z;
            z.resize(100, 100);
            z.Line(50, 0, 50, 100, vbBlack);
            const QImage persistante = z.Image().copy();
            z.setAutoRedraw(false);
            z.DrawMode = vbXorPen;
            z.setDrawWidth(largeur);
            z.Polyline(QPolygonF{{10, 40}, {90, 40}, {90, 80}}, vbWhite);
            QCOMPARE(z.Point(30, 40), vbBlack);
            QCOMPARE(z.Point(50, 40), vbWhite);
            QCOMPARE(z.Point(90, 60), vbBlack);
            QCOMPARE(z.Point(30, 60), vbWhite);
            QCOMPARE(z.Image(), persistante);
        }
    }

    // A polyline draws what the lines one by one draw, at any width.
    void polyligne() {
        const QPolygonF chemin{{5, 5}, {60, 12}, {40, 70}, {90, 90}};
        for (int largeur : {1, 2}) {
            ZoneDessin a, b;
            for (ZoneDessin* z : {&a, &b}) {
                z->resize(100, 100);
                z->setDrawWidth(largeur);
            }
            a.Polyline(chemin, vbBlue);
            for (int i = 1; i < chemin.size(); ++i)
                b.Line(chemin[i - 1].x(), chemin[i - 1].y(), chemin[i].x(), chemin[i].y(), vbBlue);
            const int na = Compter(a.Image(), vbBlue), nb = Compter(b.Image(), vbBlue);
            if (largeur == 1) QCOMPARE(na, nb);
            else QVERIFY2(std::abs(na - nb) <= 8, qPrintable(QString("%1 %2").arg(na).arg(nb)));
            QCOMPARE(a.CurrentX, 90.0);
            QCOMPARE(a.Point(30, 8.5), vbBlue);
            QCOMPARE(a.Point(60, 40), vbWhite);
        }
    }

    // A scene with every primitive in every draw mode, on the persistent
    // image and on the temporary layer, in cells of 110 x 90 pixels: rows
    // are the draw modes, columns the persistent image and the layer.
    // Items overlap so that the raster modes act on one another, and a few
    // run off the surface.
    static void DessinerScene(ZoneDessin& z, const std::function<void()>& entreDeux) {
        z.resize(2 * 110, 4 * 90 + 10);
        z.Scale(0, 0, 2 * 110, 4 * 90 + 10);
        // A background under the figures: two colours in bands.
        for (int i = 0; i < 22; ++i) z.LineBF(i * 10, 0, i * 10 + 4, 4 * 90 + 9, RGB(10 * i, 200 - 5 * i, 90));
        z.LineBF(0, 4 * 90, 2 * 110, 4 * 90 + 9, vbRed);  // a band the layer's XOR runs into
        const int modes[] = {vbCopyPen, vbXorPen, vbNotMaskPen, vbMaskPen};
        for (int colonne = 0; colonne < 2; ++colonne) {
            z.setAutoRedraw(colonne == 0);
            for (int rang = 0; rang < 4; ++rang) {
                const double x = colonne * 110, y = rang * 90;
                z.DrawMode = modes[rang];
                const auto etape = [&] {
                    if (entreDeux) entreDeux();
                };
                const int styles[] = {vbSolid, vbDash, vbDot, vbDashDot, vbDashDotDot, vbInvisible, vbInsideSolid};
                for (int s = 0; s < 7; ++s) {
                    z.DrawStyle = styles[s];
                    z.Line(x + 2, y + 2 + 3 * s, x + 100, y + 8 + 3 * s, RGB(255, 40 * s, 0));
                    etape();
                }
                z.DrawStyle = vbSolid;
                for (int largeur : {2, 3, 5}) {
                    z.setDrawWidth(largeur);
                    z.Line(x + 5, y + 25 + 2 * largeur, x + 60, y + 45, RGB(0, 0, 80 * largeur));
                    etape();
                    z.DrawStyle = vbDot;  // ignored by wide pens
                    z.LineVers(x + 100, y + 30, vbBlue);
                    z.DrawStyle = vbSolid;
                    etape();
                }
                for (int largeur : {1, 2, 4}) {
                    if (largeur > 1 && colonne == 1 && rang > 0) continue;  // see polyligneLargeSurLeCalque
                    z.setDrawWidth(largeur);
                    z.Polyline(QPolygonF{{x + 5, y + 50}, {x + 30, y + 70 - 4 * largeur}, {x + 50, y + 52},
                                         {x + 70 + largeur, y + 85}},
                               RGB(40 * largeur, 160, 200));
                    etape();
                }
                z.setDrawWidth(1);
                z.FillStyle = vbFSTransparent;
                z.LineB(x + 60, y + 40, x + 80, y + 60, vbBlack);
                z.FillStyle = vbFSSolid;
                z.FillColor = RGB(230, 120, 30);
                z.LineB(x + 70, y + 50, x + 95, y + 70, RGB(20, 20, 160));
                z.LineB(x + 100, y + 40, x + 100, y + 60, vbGreen);  // one pixel wide
                etape();
                z.setDrawWidth(3);
                z.LineB(x + 62, y + 62, x + 90, y + 86, RGB(90, 0, 90));
                z.setDrawWidth(1);
                z.LineBF(x + 85, y + 5, x + 105, y + 20, RGB(0, 150, 150));
                etape();
                z.FillStyle = vbFSTransparent;
                z.Circle(x + 20, y + 60, 12, vbRed);
                z.FillStyle = vbFSSolid;
                z.FillColor = RGB(250, 250, 0);
                z.Circle(x + 30, y + 65, 8, RGB(0, 90, 0));
                etape();
                z.setDrawWidth(2);
                z.Circle(x + 45, y + 75, 9, RGB(120, 0, 200));
                z.FillStyle = vbFSTransparent;
                z.Circle(x + 100, y + 85, 14, vbBlue);  // runs off the cell and, at the bottom, the surface
                etape();
                z.setDrawWidth(1);
                z.PSet(x + 50, y + 30, vbBlack);
                z.setDrawWidth(4);
                z.PSet(x + 55, y + 30, RGB(200, 0, 100));
                z.setDrawWidth(1);
                etape();
            }
        }
        z.DrawMode = vbCopyPen;
        z.setAutoRedraw(true);
    }

    // The scene looks as it always has: its picture is kept in the test data.
    // KORVANE_ECRIRE_ATTENDU=1 writes it anew (after a change meant to alter it).
    void sceneDeReference() {
        ZoneDessin z;
        DessinerScene(z, {});
        const QImage image = z.ImageAffichee().convertToFormat(QImage::Format_RGB32);
        const QString chemin = QStringLiteral(KORVANE_TEST_DATA "/platform/zone_dessin_scene.png");
        if (qEnvironmentVariableIsSet("KORVANE_ECRIRE_ATTENDU")) QVERIFY(image.save(chemin));
        const QImage attendue = QImage(chemin).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(Differents(image, attendue), 0);
    }

    // The painter kept open across items keeps no state from one item that
    // another would not have set itself: the scene with text between the
    // items, drawn in one go, is the scene drawn with a repaint (which ends
    // the painter) after every step.
    void unPeintreParRedessin() {
        ZoneDessin enUneFois, pasAPas;
        const auto texte = [](ZoneDessin& z) {
            const int32_t couleur = z.ForeColor;
            z.ForeColor = RGB(0, 100, 250);
            z.Print("Ag", false);
            z.ForeColor = couleur;
        };
        DessinerScene(enUneFois, [&] { texte(enUneFois); });
        DessinerScene(pasAPas, [&] {
            texte(pasAPas);
            pasAPas.grab();
        });
        QCOMPARE(Differents(enUneFois.ImageAffichee(), pasAPas.ImageAffichee()), 0);
    }

    // Each item repaints its own box only, and what the screen shows is still
    // what the surface holds, pixel for pixel: the scene drawn on a shown
    // surface, the screen read back after every step. Then a wire moved on
    // the temporary layer as a cut moves it (Cls, the wire drawn again): the
    // screen follows, and each move repaints the wire's last and new places,
    // not the surface.
    void lEcranNeRepeintQueCeQuiChange() {
        QWidget fenetre;
        auto* z = new ZoneDessin(&fenetre);
        z->resize(2 * 110, 4 * 90 + 10);
        fenetre.resize(z->size());
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        struct Peintures : QObject {
            double pixels = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint)
                    for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixels += double(r.width()) * r.height();
                return false;
            }
        } peintures;
        z->installEventFilter(&peintures);
        const auto ecran = [&] {
            QCoreApplication::processEvents();
            return fenetre.screen()->grabWindow(fenetre.winId(), 0, 0, z->width(), z->height()).toImage();
        };
        int etapes = 0, ecarts = 0;
        DessinerScene(*z, [&] {
            ++etapes;
            ecarts += Differents(ecran(), z->ImageAffichee());
        });
        QVERIFY(etapes > 50);
        QCOMPARE(ecarts, 0);
        QCOMPARE(Differents(ecran(), z->ImageAffichee()), 0);

        // The scene's layer cleared, it shows as drawn.
        z->setAutoRedraw(false);
        z->Cls();
        z->setAutoRedraw(true);
        QCOMPARE(Differents(ecran(), z->ImageAffichee()), 0);
        const double surface = double(z->width()) * z->height();
        for (int i = 0; i < 20; ++i) {
            peintures.pixels = 0;
            z->setAutoRedraw(false);
            z->Cls();
            z->setDrawWidth(2);
            z->Line(20 + i, 100, 40 + 2 * i, 130, vbRed);
            z->FillStyle = vbFSSolid;
            z->FillColor = vbYellow;
            z->Circle(40 + 2 * i, 130, 3, vbRed);
            z->setDrawWidth(1);
            z->setAutoRedraw(true);
            QCOMPARE(Differents(ecran(), z->ImageAffichee()), 0);
            QVERIFY2(peintures.pixels < surface / 10, qPrintable(QString::number(peintures.pixels / surface)));
        }
    }
};

QTEST_MAIN(ZoneDessinTest)
#include "zone_dessin_test.moc"
