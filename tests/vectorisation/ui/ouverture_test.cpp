// Opening the vectorisation window the ways the program does: the 2D window's
// image import, as the program wires it, and the 4-axis design window's
// opener; each opening a new window, placed from its caller's frame and
// destroyed when it closes.

#include <QPointer>
#include <QRadioButton>
#include <QTreeWidget>

#include <filesystem>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "core/ui/bibliotheque_arbre.h"
#include "design2d/etat_edition.h"
#include "design2d/ui/aide_fenetre_2d.h"
#include "design2d/ui/ouvreur_vectorisation.h"
#include "core/arrondi.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "design4x/lanceurs_cpx.h"
#include "vectorisation/etat.h"
#include "vectorisation/ui/frmVectorisation.h"

using namespace korvane;
using namespace korvane::test;

namespace {

struct Vue {
    QRect cadre;
    QString titre;
    bool sauvee = false;
    int lissage = 0;
    QPointer<frmVectorisation> fenetre;
};

// Runs ouvrir, which shows the window modally; once shown, records it, lets
// agir act on it, and closes it.
Vue PendantOuverture(const std::function<void()>& ouvrir, const std::function<void(frmVectorisation*)>& agir = {}) {
    Vue v;
    QTimer::singleShot(0, [&] {
        frmVectorisation* f = frmVectorisation::Courante();
        if (!f) return;
        v.fenetre = f;
        v.cadre = f->frameGeometry();
        v.titre = f->windowTitle();
        v.sauvee = VectorisationSauvee;
        v.lissage = f->hscLissageVecto->value();
        if (agir) agir(f);
        f->cmdQuitterImpConv->click();
    });
    ouvrir();
    return v;
}

QRect EnPixels(const RectangleTwips& r) {
    return {TwipsEnPixels(r.Left), TwipsEnPixels(r.Top), TwipsEnPixels(r.Width), TwipsEnPixels(r.Height)};
}

}  // namespace

class OuvertureVectorisationTest : public QObject {
    Q_OBJECT

private slots:
    void depuisLImportDImageDeLaFenetre2D() {
        EnvironnementFenetre2D environnement;
        // As the program's main does it.
        InstallerFenetreVectorisation();
        FenetreOuverte2D deux;
        frmKorvane2D* f2d = deux.f;
        QVERIFY(f2d);
        QVERIFY(!f2d->cmdImporterImage->isHidden());
        f2d->setGeometry(40, 60, 1000, 700);
        const QRect g = f2d->frameGeometry();
        const RectangleTwips cadre2D{g.x() * 15, g.y() * 15, g.width() * 15, g.height() * 15};
        VectorisationSauvee = true;
        const Vue v = PendantOuverture([&] { f2d->cmdImporterImage->click(); });
        QVERIFY(!v.titre.isEmpty());
        QCOMPARE(v.cadre, EnPixels(PlacementFenetreVectorisation(cadre2D, AppelantVectorisation::Fenetre2D)));
        QCOMPARE(v.cadre.top(), CLng((g.y() * 15 + 0.2 * g.height() * 15) / 15.0));
        QCOMPARE(v.cadre.left(), g.x() + 40);
        QCOMPARE(v.cadre.width(), g.width() - 47);  // 700 twips
        QVERIFY(v.sauvee);
        QVERIFY(VectorisationSauvee);  // the 2D window's opening leaves it
        // Destroyed at its close.
        QVERIFY(!v.fenetre);
        QVERIFY(!frmVectorisation::Courante());
        InstallerOuvreurVectorisation(nullptr);
    }

    void vectoriserDepuisLaFenetre2DJusquALaListeDesSources() {
        // The user's road as the program wires it: the 2D window's image
        // import, an image, the preview, vectorise, save, close.
        FenetreOuverte2D deux;
        InstallerFenetreVectorisation();
        std::filesystem::create_directories(DossierBibliotheque);
        const std::string chemin = DossierBibliotheque + "piece.dxf";
        deux.dialogues->fichiers = {KORVANE_TEST_DATA "/vectorisation/formes.bmp", chemin};
        int32_t contours = 0;
        PendantOuverture([&] { deux.f->cmdImporterImage->click(); },
                         [&](frmVectorisation* f) {
                             f->cmdOuvrirOuCollerImage[0]->click();
                             f->optApercu[0]->click();
                             f->cmdContoursLissageTransfert->click();
                             contours = NbSequencesVecto;
                             f->cmdSauverVecto->click();
                         });
        QCOMPARE(contours, 3);
        QVERIFY(std::filesystem::exists(chemin));
        QCOMPARE(NbSequencesSource, 3);
        QCOMPARE(CleNoeud(deux.f->TreeBibliothequeKV2D->currentItem()), chemin);
        InstallerOuvreurVectorisation(nullptr);
        InstallerOuvreurVectorisationCPX(nullptr);
    }

    void depuisLaFenetreDeConception4Axes() {
        Langue = "Francais";
        VectorisationSauvee = true;
        bool sauveePendant = true;
        const Vue v = PendantOuverture(
            [] { OuvrirFenetreVectorisation({0, 0, 15000, 11000}, AppelantVectorisation::Conception4Axes); },
            [&](frmVectorisation* f) {
                sauveePendant = VectorisationSauvee;
                f->hscLissageVecto->setValue(50);
            });
        // 150, 1120, 14710 x 9760 twips.
        QCOMPARE(v.cadre, QRect(10, 75, 981, 651));
        QVERIFY(!sauveePendant);
        QVERIFY(!VectorisationSauvee);
        QVERIFY(!v.fenetre);
        // The next opening is a new window, with its values of start.
        const Vue w = PendantOuverture(
            [] { OuvrirFenetreVectorisation({3000, 1500, 15000, 11000}, AppelantVectorisation::Conception4Axes); });
        QCOMPARE(w.cadre, QRect(210, 175, 981, 651));
        QCOMPARE(w.lissage, 10);
    }

    void parLeBoutonDeLaFenetreDeConception4Axes() {
        // As the program's main does it: the design window's button runs the
        // launcher, which opens this window through its opener.
        Langue = "Francais";
        InstallerFenetreVectorisation();
        QVERIFY(OuvreurVectorisationCPXInstalle());
        VectorisationSauvee = true;
        bool sauveePendant = true;
        const Vue v = PendantOuverture([] { LancerVectorisationCPX({0, 0, 15000, 11000}); },
                                       [&](frmVectorisation*) { sauveePendant = VectorisationSauvee; });
        QCOMPARE(v.cadre, QRect(10, 75, 981, 651));
        QVERIFY(!sauveePendant);
        QVERIFY(!v.fenetre);
        InstallerOuvreurVectorisationCPX(nullptr);
        InstallerOuvreurVectorisation(nullptr);
    }
};

QTEST_MAIN(OuvertureVectorisationTest)
#include "ouverture_test.moc"
