// The pointer on the displayed picture and the image commands: a zone dragged
// out and cropped, the horizon drawn and the picture straightened, mirrors,
// quarter turns, scrolling, and the spline's points dragged.

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include <numbers>

#include "platform/ui/qt/formes.h"
#include "vectorisation/edition_image.h"
#include "vectorisation/outil_spline.h"
#include "vectorisation/ui/aide_vectorisation.h"

using namespace korvane;
using namespace korvane::test;

namespace {

QRgb Rouge() { return qRgb(255, 0, 0) & 0xFFFFFF; }

// A picture of four coloured quarters, w x h.
std::string Quartiers(BancVectorisation& b, int w, int h, const char* nom = "quartiers.bmp") {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, x < w / 2 ? (y < h / 2 ? qRgb(200, 30, 30) : qRgb(30, 200, 30))
                                           : (y < h / 2 ? qRgb(30, 30, 200) : qRgb(220, 220, 40)));
    const QString chemin = b.dossier.filePath(QString::fromLatin1(nom));
    image.save(chemin, "BMP");
    return chemin.toStdString();
}

}  // namespace

class EditionImageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BancVectorisation> b;
    frmVectorisation* f = nullptr;

    void Glisser(QPoint de, QPoint a) {
        QTest::mousePress(f->pctCouleurRedim, Qt::LeftButton, {}, de);
        QTest::mouseMove(f->pctCouleurRedim, (de + a) / 2);
        QTest::mouseMove(f->pctCouleurRedim, a);
        QTest::mouseRelease(f->pctCouleurRedim, Qt::LeftButton, {}, a);
    }
    QImage Affichee() const { return f->pctCouleurRedim->Image().convertToFormat(QImage::Format_RGB32); }

private slots:
    void init() {
        b = std::make_unique<BancVectorisation>();
        f = b->Ouvrir();
    }
    void cleanup() { b.reset(); }

    void zoneTireeEtRecadree() {
        b->OuvrirFichier(Quartiers(*b, 600, 400));
        QCOMPARE(f->pctCouleurRedim->size(), QSize(560, 373));
        // Hovering: the cross and two red guide lines over the picture, not in it.
        QTest::mouseMove(f->pctCouleurRedim, QPoint(100, 80));
        QCOMPARE(f->pctCouleurRedim->cursor().shape(), Qt::CrossCursor);
        QCOMPARE(f->pctCouleurRedim->ImageAffichee().pixel(300, 80) & 0xFFFFFF, Rouge());
        QCOMPARE(f->pctCouleurRedim->ImageAffichee().pixel(100, 300) & 0xFFFFFF, Rouge());
        QVERIFY((Affichee().pixel(300, 80) & 0xFFFFFF) != Rouge());
        Glisser({200, 150}, {50, 40});
        QVERIFY(f->ZoneSelectionnee);
        QCOMPARE(f->Shape1->geometry(), QRect(50, 40, 150, 110));
        QVERIFY(f->cmdRecadrer->isEnabled());
        // The edges: 4 pixels above the top, far to the left, is the top.
        QTest::mouseMove(f->pctCouleurRedim, QPoint(5, 36));
        QCOMPARE(f->pctCouleurRedim->cursor().shape(), Qt::SizeVerCursor);
        QCOMPARE(f->BordZoneSurvole, BordHaut);
        QTest::mouseMove(f->pctCouleurRedim, QPoint(48, 100));
        QCOMPARE(f->pctCouleurRedim->cursor().shape(), Qt::SizeHorCursor);
        QTest::mouseMove(f->pctCouleurRedim, QPoint(120, 100));
        QCOMPARE(f->pctCouleurRedim->cursor().shape(), Qt::CrossCursor);
        // Dragging the right edge.
        QTest::mouseMove(f->pctCouleurRedim, QPoint(201, 100));
        Glisser({201, 100}, {250, 60});
        QCOMPARE(f->Shape1->geometry(), QRect(50, 40, 200, 110));

        // The crop: E = 600 / 560.
        const float e = 600.0f / 560.0f;
        const auto attendue = RecadrerImageBitmap(f->pctCouleurOriginale->Image(), 50, 40, 250, 150, e);
        QVERIFY(attendue);
        f->cmdRecadrer->click();
        QCOMPARE(f->pctCouleurOriginale->Image(), *attendue);
        QCOMPARE(f->pctCouleurOriginale->Image().Largeur, 214);  // 200 x 1.0714 = 214.3
        QCOMPARE(f->EchelleAffichageImage, e);
        QCOMPARE(f->ZoomImage, 1.0f);
        QCOMPARE(f->pctCouleurRedim->size(), QSize(214, 118));  // smaller than the zone: its own size
        QCOMPARE(f->Shape1->geometry(), QRect(1, 1, 1, 1));
        QVERIFY(f->ImageRecadree);
        QVERIFY(!f->ZoneSelectionnee);
        QVERIFY(!f->cmdRecadrer->isEnabled());
        QCOMPARE(f->ZoneGauche + f->ZoneHaut + f->ZoneDroite + f->ZoneBas, 0);
        // A press anywhere starts a new zone.
        Glisser({20, 20}, {22, 60});
        QVERIFY(!f->ZoneSelectionnee);  // 2 pixels wide
    }

    void horizonRedresseLImage() {
        b->OuvrirFichier(Quartiers(*b, 300, 200));
        const ImageBitmap avant = f->pctCouleurOriginale->Image();
        f->chkDefinirHorizontale->setChecked(true);
        QVERIFY(f->ModeHorizontale);
        QTest::mousePress(f->pctCouleurRedim, Qt::LeftButton, {}, QPoint(10, 20));
        QTest::mouseMove(f->pctCouleurRedim, QPoint(110, 120));
        // The line over the picture, red.
        QCOMPARE(f->pctCouleurRedim->ImageAffichee().pixel(60, 70) & 0xFFFFFF, Rouge());
        QTest::mouseRelease(f->pctCouleurRedim, Qt::LeftButton, {}, QPoint(110, 120));
        QCOMPARE(f->pctCouleurOriginale->Image(), TournerImageBitmap(avant, -std::numbers::pi_v<float> / 4));
        QVERIFY(!f->chkDefinirHorizontale->isChecked());
        QVERIFY(!f->ModeHorizontale);
        QCOMPARE(f->ZoomImage, 1.0f);
        // A press released in place: a quarter turn counter-clockwise, the size kept.
        b->OuvrirFichier(Quartiers(*b, 120, 120, "carre.bmp"));
        const ImageBitmap carre = f->pctCouleurOriginale->Image();
        f->chkDefinirHorizontale->setChecked(true);
        QTest::mouseClick(f->pctCouleurRedim, Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(f->pctCouleurOriginale->Image(), QuartDeTourImageBitmap(carre, 0));
    }

    void miroirsEtQuartsDeTour() {
        b->OuvrirFichier(Quartiers(*b, 300, 200));
        Glisser({10, 10}, {60, 50});
        const QRect zone = f->Shape1->geometry();
        const ImageBitmap avant = f->pctCouleurOriginale->Image();
        const QImage vue = Affichee();
        for (int i : {0, 1}) {
            f->cmdFlip[std::size_t(i)]->click();
            ImageBitmap attendue = avant;
            MiroirImageBitmap(attendue, static_cast<int16_t>(i));
            QCOMPARE(f->pctCouleurOriginale->Image(), attendue);
            QCOMPARE(Affichee(), vue.mirrored(i == 0, i == 1));
            // No redraw: the zone and the size stay.
            QCOMPARE(f->Shape1->geometry(), zone);
            QVERIFY(f->ZoneSelectionnee);
            f->cmdFlip[std::size_t(i)]->click();
            QCOMPARE(f->pctCouleurOriginale->Image(), avant);
        }
        f->cmdRotation[0]->click();
        QCOMPARE(f->pctCouleurOriginale->Image(), QuartDeTourImageBitmap(avant, 0));
        QCOMPARE(f->pctCouleurRedim->size(), QSize(200, 300));
        f->cmdRotation[1]->click();
        QCOMPARE(f->pctCouleurOriginale->Image(), avant);
    }

    void pointsDeLaSplineAuPointeur() {
        b->OuvrirFichier(Quartiers(*b, 300, 200));
        // With both boxes ticked the pointer works in spline mode.
        f->chkDefinirHorizontale->setChecked(true);
        f->chkModeSpline->setChecked(true);
        QVERIFY(f->ModeHorizontale && f->ModeSplineActif);
        const ImageBitmap avant = f->pctCouleurOriginale->Image();
        // A press far from every marker picks the nearest point and brings it
        // under the pointer.
        const auto centres = f->CentresReperes();
        const int32_t proche = TrouverPointControleProche(centres, 295, 5);
        QTest::mousePress(f->pctCouleurRedim, Qt::LeftButton, {}, QPoint(295, 5));
        QCOMPARE(f->IndexPtControle, proche);
        QCOMPARE(f->PtsControle[proche].X, 295.0);
        QCOMPARE(f->PtsControle[proche].Y, 5.0);
        QCOMPARE(f->shapePtGuide[std::size_t(proche)]->pos(), QPoint(292, 2));
        QTest::mouseRelease(f->pctCouleurRedim, Qt::LeftButton, {}, QPoint(295, 5));
        QCOMPARE(f->pctCouleurOriginale->Image(), avant);  // no straightening
        // At another zoom the point's place at zoom 1 is kept.
        f->cmdZoom[ZoomPlus]->click();
        const float zoom = f->ZoomImage;
        QVERIFY(zoom > 1.0f);
        QTest::mousePress(f->pctCouleurRedim, Qt::LeftButton, {}, QPoint(100, 60));
        QTest::mouseMove(f->pctCouleurRedim, QPoint(120, 70));
        QTest::mouseRelease(f->pctCouleurRedim, Qt::LeftButton, {}, QPoint(120, 70));
        const int32_t i = f->IndexPtControle;
        QCOMPARE(f->PtsControleImage[i].X, double(120.0f / zoom));
        QCOMPARE(f->PtsControleImage[i].Y, double(70.0f / zoom));
        // A right press opens the menu at the pointer; its command acts there.
        const int32_t n = f->NbrePtsControle;
        QTest::mousePress(f->pctCouleurRedim, Qt::RightButton, {}, QPoint(150, 90));
        QCOMPARE(f->PositionMenuSplineX, 150.0f);
        QCOMPARE(f->PositionMenuSplineY, 90.0f);
        QVERIFY(f->menuSpline->isVisible());
        QCOMPARE(f->menuSpline->pos(), f->pctCouleurRedim->mapToGlobal(QPoint(150, 90)));
        f->menuAjouterPtControle->trigger();
        f->menuSpline->close();
        QCOMPARE(f->NbrePtsControle, n + 1);
        QTest::mouseRelease(f->pctCouleurRedim, Qt::RightButton, {}, QPoint(150, 90));
    }

    void defilementDeLAffichage() {
        b->OuvrirFichier(Quartiers(*b, 300, 200));
        f->chkModeSpline->setChecked(true);
        for (int k = 0; k < 30 && (f->hscBougerImage->maximum() < 40 || f->vscBougerImage->isHidden()); ++k)
            f->cmdZoom[ZoomPlus]->click();
        QVERIFY(!f->hscBougerImage->isHidden());
        QVERIFY(f->hscBougerImage->maximum() >= 40);
        f->hscBougerImage->setValue(25);
        QCOMPARE(f->pctCouleurRedim->x(), -25);
        QVERIFY(!f->vscBougerImage->isHidden());
        f->vscBougerImage->setValue(7);
        QCOMPARE(f->pctCouleurRedim->y(), -7);
        QCOMPARE(f->pctCouleurRedim->x(), -25);
        // While the thumb is dragged.
        f->hscBougerImage->setSliderDown(true);
        f->hscBougerImage->setSliderPosition(40);
        QCOMPARE(f->pctCouleurRedim->x(), -40);
        f->hscBougerImage->setSliderDown(false);
        // The curve is drawn again over the picture.
        f->EffacerMarquesTemporaires();
        QCOMPARE(f->pctCouleurRedim->ImageAffichee(), f->pctCouleurRedim->Image());
        f->hscBougerImage->setValue(30);
        QVERIFY(f->pctCouleurRedim->ImageAffichee() != f->pctCouleurRedim->Image());
    }

    void apercuEtVectorisationApresRecadrage() {
        // The preview with a selected zone crops first and shows the crop.
        b->OuvrirFichier(Quartiers(*b, 300, 200));
        Glisser({20, 30}, {120, 90});
        f->optApercu[0]->setChecked(true);
        QVERIFY(f->ImageRecadree);
        QCOMPARE(f->pctCouleurOriginale->Image().Largeur, 100);
        QCOMPARE(f->pctNoirBlancRedim->size(), QSize(102, 62));
        // After the crop, a newly opened image is what the vectorise command converts.
        b->OuvrirFichier(Donnees("formes.bmp").toStdString());
        f->optApercu[0]->setChecked(true);
        f->cmdContoursLissageTransfert->click();
        QCOMPARE(NbSequencesVecto, 3);
        QCOMPARE(f->lblCouleur->text(), QStringLiteral("Contours vectorisés"));
    }
};

QTEST_MAIN(EditionImageTest)
#include "edition_test.moc"
