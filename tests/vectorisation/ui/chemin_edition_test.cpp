// Editing the picture the way a user reaches it: the 2D window's image
// import, wired as the program wires it, an image opened, then with the
// pointer and the buttons of the window: a zone dragged out and cropped, the
// horizon drawn, a mirror, a quarter turn, a spline point dragged and one
// deleted from the menu at the pointer.

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "design2d/ui/aide_fenetre_2d.h"
#include "design2d/ui/ouvreur_vectorisation.h"
#include "design4x/lanceurs_cpx.h"
#include "platform/ui/qt/formes.h"
#include "platform/ui/qt/zone_dessin.h"
#include "vectorisation/edition_image.h"
#include "vectorisation/ui/frmVectorisation.h"
#include "vectorisation/ui/image_travail.h"

using namespace korvane;
using namespace korvane::test;

namespace {

void Glisser(QWidget* w, QPoint de, QPoint a) {
    QTest::mousePress(w, Qt::LeftButton, {}, de);
    QTest::mouseMove(w, (de + a) / 2);
    QTest::mouseMove(w, a);
    QTest::mouseRelease(w, Qt::LeftButton, {}, a);
}

}  // namespace

class CheminEditionTest : public QObject {
    Q_OBJECT

private slots:
    void depuisLImportDImageDeLaFenetre2D() {
        FenetreOuverte2D deux;
        InstallerFenetreVectorisation();
        // 400 x 300, left half white, right half black: it shows at its own size.
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 0; y < 300; ++y)
            for (int x = 200; x < 400; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
        const std::string chemin = (deux.env.dossier.chemin() / "photo.bmp").string();
        QVERIFY(image.save(QString::fromStdString(chemin), "BMP"));
        deux.dialogues->fichiers = {chemin};

        // The last step reached, for the message when one goes wrong.
        QString etape = QStringLiteral("ouverture");
        QPointer<frmVectorisation> fenetre;
        QTimer::singleShot(0, [&] {
            frmVectorisation* f = frmVectorisation::Courante();
            if (!f) return;
            fenetre = f;
            ZoneDessin* p = f->pctCouleurRedim;
            QTest::mouseClick(f->cmdOuvrirOuCollerImage[0], Qt::LeftButton);
            if (p->size() != QSize(400, 300)) return;

            // A zone dragged out, then cropped with the button.
            etape = QStringLiteral("zone");
            Glisser(p, {150, 100}, {250, 160});
            if (!f->ZoneSelectionnee || f->Shape1->geometry() != QRect(150, 100, 100, 60)) return;
            etape = QStringLiteral("recadrage");
            QTest::mouseClick(f->cmdRecadrer, Qt::LeftButton);
            const ImageBitmap recadree = f->pctCouleurOriginale->Image();
            if (recadree.Largeur != 100 || recadree.Hauteur != 60 || !f->ImageRecadree) return;
            if (f->cmdRecadrer->isEnabled() || f->Shape1->geometry() != QRect(1, 1, 1, 1)) return;

            // A left-right mirror: the white half goes to the right.
            etape = QStringLiteral("miroir");
            QTest::mouseClick(f->cmdFlip[0], Qt::LeftButton);
            ImageBitmap miroir = recadree;
            MiroirImageBitmap(miroir, 0);
            if (f->pctCouleurOriginale->Image() != miroir) return;

            // A quarter turn: 60 wide and 100 high.
            etape = QStringLiteral("quart de tour");
            QTest::mouseClick(f->cmdRotation[0], Qt::LeftButton);
            const ImageBitmap tournee = f->pctCouleurOriginale->Image();
            if (tournee != QuartDeTourImageBitmap(miroir, 0) || p->size() != QSize(60, 100)) return;

            // The horizon: a press released in place turns a quarter
            // counter-clockwise at the same size, and unticks the box.
            etape = QStringLiteral("horizon");
            QTest::mouseClick(f->chkDefinirHorizontale, Qt::LeftButton);
            if (!f->ModeHorizontale) return;
            QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(30, 50));
            if (f->pctCouleurOriginale->Image() != TournerImageBitmap(tournee, AngleRedressement(0, 0, 0, 1)))
                return;
            if (f->chkDefinirHorizontale->isChecked() || f->ModeHorizontale) return;

            // Spline mode: a point dragged under the pointer, the image left alone.
            etape = QStringLiteral("spline");
            // The box has no text: the click goes on its square.
            QTest::mouseClick(f->chkModeSpline, Qt::LeftButton, {}, QPoint(8, f->chkModeSpline->height() / 2));
            if (!f->ModeSplineActif || f->NbrePtsControle < 1) return;
            const ImageBitmap avant = f->pctCouleurOriginale->Image();
            Glisser(p, {5, 5}, {40, 70});
            const int32_t i = f->IndexPtControle;
            if (f->PtsControleImage[i].X != 40.0 || f->PtsControleImage[i].Y != 70.0) return;
            if (f->pctCouleurOriginale->Image() != avant) return;

            // A right press on that point: the menu at the pointer, and its
            // delete command takes the point under it.
            etape = QStringLiteral("menu");
            const int32_t n = f->NbrePtsControle;
            QTest::mousePress(p, Qt::RightButton, {}, QPoint(40, 70));
            if (!f->menuSpline->isVisible() || f->menuSpline->pos() != p->mapToGlobal(QPoint(40, 70))) return;
            f->menuSupprimerPtControle->trigger();
            f->menuSpline->close();
            if (f->NbrePtsControle != n - 1) return;
            for (int32_t k = 0; k < f->NbrePtsControle; ++k)
                if (f->PtsControleImage[k].X == 40.0 && f->PtsControleImage[k].Y == 70.0) return;
            etape = QStringLiteral("fin");
        });
        QTimer::singleShot(0, [&] {
            if (fenetre) fenetre->cmdQuitterImpConv->click();
        });
        QTest::mouseClick(deux.f->cmdImporterImage, Qt::LeftButton);
        QCOMPARE(etape, QStringLiteral("fin"));
        QVERIFY(!fenetre);
        InstallerOuvreurVectorisation(nullptr);
        InstallerOuvreurVectorisationCPX(nullptr);
    }
};

QTEST_MAIN(CheminEditionTest)
#include "chemin_edition_test.moc"
