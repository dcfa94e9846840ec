// The vectorisation window from the preview to its files: the black-and-white
// preview, the vectorise command and its drawing, the DXF save into the
// library, the close request and the hand-over to the 2D window, the spline
// export; and a conversion that lets events through while it runs.

#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/ui/bibliotheque_arbre.h"
#include "design2d/etat.h"
#include "design2d/etat_edition.h"
#include "design2d/ui/aide_fenetre_2d.h"
#include "machine/etat.h"
#include "platform/toolslib/toolslib.h"
#include "platform/ui/evenements.h"
#include "platform/ui/qt/couleurs.h"
#include "vectorisation/contours_vectorises.h"
#include "vectorisation/ui/aide_vectorisation.h"
#include "vectorisation/ui/bibliotheques.h"

using namespace korvane;
using namespace korvane::test;
namespace fs = std::filesystem;

namespace {

// The colour shown at pixel p of the surface or at one of its eight
// neighbours: c when any of them shows it.
QRgb Autour(const ZoneDessin* z, QPointF p, QRgb c) {
    const QImage vue = z->ImageAffichee();
    const int px = static_cast<int>(std::floor(p.x())), py = static_cast<int>(std::floor(p.y()));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (vue.valid(px + dx, py + dy) && (vue.pixel(px + dx, py + dy) & 0xFFFFFF) == c) return c;
    return vue.pixel(px, py) & 0xFFFFFF;
}

QRgb Rvb(int r, int g, int b) { return (static_cast<QRgb>(r) << 16) | (static_cast<QRgb>(g) << 8) | b; }

// The polylines of a file read back by the tools library: runs of equal tags.
std::vector<std::vector<TypePointImport>> Polylignes(const std::string& chemin) {
    std::vector<TypePointImport> p;
    float a, b, c, d;
    std::string commentaire;
    std::vector<std::vector<TypePointImport>> r;
    if (LireFichier(p, chemin, a, b, c, d, commentaire) < 1) return r;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (i == 0 || p[i].CodeSequence != p[i - 1].CodeSequence) r.emplace_back();
        r.back().push_back(p[i]);
    }
    return r;
}

// A library tree that records what is done to it.
class BibliothequeEnregistree : public FenetreBibliotheque {
public:
    std::string NomFenetre() const override { return "frmCPX_Principale"; }
    QTreeWidget* ArbreBibliotheque() override { return &arbre; }
    void NodeClick(QTreeWidgetItem* n) override { chargees.push_back(CleNoeud(n)); }
    QTreeWidget arbre;
    std::vector<std::string> chargees;
};

std::string Lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

class ContoursVectorisesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BancVectorisation> b;
    frmVectorisation* f = nullptr;
    DossierTemporaire dossier;

    void Ouvrir() {
        // One bench at a time: each installs its dialogs over the previous ones.
        b.reset();
        b = std::make_unique<BancVectorisation>();
        f = b->Ouvrir();
        MachineCourante.CourseX = 1000;
        MachineCourante.CourseY = 500;
    }
    // The fixture opened, previewed and vectorised (points shown when asked).
    void Vectoriser(bool points = false) {
        b->OuvrirFichier(Donnees("formes.bmp").toStdString());
        f->optApercu[0]->setChecked(true);
        f->chkVoirPointsVecto->setChecked(points);
        f->cmdContoursLissageTransfert->click();
    }
    // The index of the sequence with that many points, 0 when none.
    static int32_t SequenceDe(int32_t points) {
        for (int32_t i = 1; i <= NbSequencesVecto; ++i)
            if (SequencesVecto[i].NombrePoints == points) return i;
        return 0;
    }
    void InstallerIni() {
        CheminINI = dossier / "Korvane.ini";
        OublierProfilsEnCache();
    }

private slots:
    void init() {
        OngletActif = "D4X";
        Ouvrir();
    }
    void cleanup() {
        b.reset();
        InstallerBibliothequeConception(nullptr);
        InstallerDoEvents(nullptr);
        CheminINI.clear();
        OngletActif.clear();
    }

    void apercuNoirEtBlancEtRetourALaCouleur() {
        b->OuvrirFichier(Donnees("formes.bmp").toStdString());
        QCOMPARE(f->pctCouleurRedim->size(), QSize(60, 40));
        // A mark over the picture is not part of what the preview reads.
        f->pctCouleurRedim->setAutoRedraw(false);
        f->pctCouleurRedim->Line(0, 30, 59, 30, RGB(0, 0, 0));
        f->optApercu[0]->setChecked(true);
        QCOMPARE(f->pctNoirBlancRedim->size(), QSize(62, 42));
        const QImage apercu = f->pctNoirBlancRedim->Image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(apercu.size(), QSize(62, 42));
        QCOMPARE(apercu.pixel(6, 7) & 0xFFFFFF, Rvb(0, 0, 0));         // the block's corner pixel (5, 6)
        QCOMPARE(apercu.pixel(43, 11) & 0xFFFFFF, Rvb(0, 0, 0));       // the lone pixel (42, 10)
        QCOMPARE(apercu.pixel(5, 7) & 0xFFFFFF, Rvb(255, 255, 255));   // beside the block
        QCOMPARE(apercu.pixel(10, 31) & 0xFFFFFF, Rvb(255, 255, 255));  // under the mark
        // The preview inside a border of one pixel.
        QCOMPARE(apercu.pixel(1, 1) & 0xFFFFFF, Rvb(255, 255, 255));
        QVERIFY((apercu.pixel(0, 0) & 0xFFFFFF) != Rvb(255, 255, 255));
        QVERIFY((apercu.pixel(61, 41) & 0xFFFFFF) != Rvb(255, 255, 255));
        QVERIFY(f->pctNoirBlancRedim->isVisible());
        QVERIFY(!f->pctCouleurRedim->isVisible());
        QCOMPARE(f->lblCouleur->text(), QStringLiteral("Image noir et blanc 60 x 40"));
        // Each control in the two states: after the preview, after the slider.
        struct Ligne {
            QWidget* w;
            bool apres0, apres1;
        };
        const Ligne lignes[] = {
            {f->optApercu[0], false, true},
            {f->hscSensibilite, false, true},
            {f->lblSensibilite, false, true},
            {f->optApercu[1], true, false},
            {f->cmdContoursLissageTransfert, true, false},
            {f->chkVoirPointsVecto, true, false},
            {f->hscLissageVecto, true, false},
            {f->optInterieur[0], true, false},
            {f->optInterieur[1], true, false},
            {f->cmdSauverVecto, false, false},
            {f->cmdFlip[0], false, true},
            {f->cmdRotation[1], false, true},
            {f->chkDefinirHorizontale, false, true},
            {f->chkModeSpline, false, true},
            {f->cmdRecadrer, false, false},
            {f->pctCouleurRedim, true, true},
        };
        for (const Ligne& l : lignes) QVERIFY2(l.w->isEnabled() == l.apres0, qPrintable(l.w->objectName()));
        f->hscSensibilite->setValue(120);
        QVERIFY(f->optApercu[1]->isChecked());
        for (const Ligne& l : lignes) QVERIFY2(l.w->isEnabled() == l.apres1, qPrintable(l.w->objectName()));
        QVERIFY(f->pctCouleurRedim->isVisible());
        QVERIFY(!f->pctNoirBlancRedim->isVisible());
        QCOMPARE(f->lblCouleur->text(), QStringLiteral("Image couleur ou niveaux de gris 60 x 40"));
        QCOMPARE(f->lblSensibilite->text(), QStringLiteral("120"));
        QCOMPARE(int(SeuilNoirBlanc), 120);
        // The threshold is the slider's: at 50 the grey shapes are background.
        f->hscSensibilite->setValue(50);
        f->optApercu[0]->setChecked(true);
        const QImage clair = f->pctNoirBlancRedim->Image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(clair.pixel(6, 7) & 0xFFFFFF, Rvb(255, 255, 255));
    }

    void vectoriserDessineLesContours() {
        Vectoriser(true);
        // The block, the lone pixel and the triangle.
        QCOMPARE(NbSequencesVecto, 3);
        QVERIFY(f->pctVisuVecto->isVisible());
        QVERIFY(!f->pctNoirBlancRedim->isVisible());
        QCOMPARE(f->lblCouleur->text(), QStringLiteral("Contours vectorisés"));
        QVERIFY(f->cmdSauverVecto->isEnabled());
        QVERIFY(!VectorisationSauvee);
        // Smaller than the visible zone: the surface fits it with the picture's proportions.
        QCOMPARE(f->pctVisuVecto->size(), QSize(560, 373));
        ZoneDessin* z = f->pctVisuVecto;
        // The lone pixel: a cross of 8 x 8 pixels, no circle.
        const int32_t seul = SequenceDe(1);
        QVERIFY(seul > 0);
        const TypePoint& p = SequencesVectoAffichage[seul].Points[1];
        const QPointF c = z->VersPixels(p.X, p.Y);
        QCOMPARE(Autour(z, c + QPointF(3, 3), Rvb(0, 0, 0)), Rvb(0, 0, 0));
        QCOMPARE(Autour(z, c + QPointF(-3, 3), Rvb(0, 0, 0)), Rvb(0, 0, 0));
        QCOMPARE(Autour(z, c + QPointF(0, 3), Rvb(255, 255, 255)), Rvb(255, 255, 255));
        QCOMPARE(Autour(z, c + QPointF(3, 0), Rvb(255, 0, 0)), Rvb(255, 255, 255));
        // The block: its first point has a red disc, every point a red
        // circle, and a start mark along the first side.
        const int32_t bloc = SequenceDe(5);
        QVERIFY(bloc > 0);
        const TypeSequence& s = SequencesVectoAffichage[bloc];
        const QPointF p1 = z->VersPixels(s.Points[1].X, s.Points[1].Y);
        const QPointF p2 = z->VersPixels(s.Points[2].X, s.Points[2].Y);
        const QPointF u = (p2 - p1) / std::hypot(p2.x() - p1.x(), p2.y() - p1.y());
        QCOMPARE(Autour(z, p1, Rvb(255, 0, 0)), Rvb(255, 0, 0));
        QCOMPARE(Autour(z, p1 + 6 * u, Rvb(230, 61, 61)), Rvb(230, 61, 61));
        QVERIFY(Autour(z, p1 + 20 * u, Rvb(230, 61, 61)) != Rvb(230, 61, 61));  // the mark is 10 long
        const QPointF p3 = z->VersPixels(s.Points[3].X, s.Points[3].Y);
        QCOMPARE(Autour(z, p3 + QPointF(3, 0), Rvb(255, 0, 0)), Rvb(255, 0, 0));
        // The box unticked: the same contours without points or marks.
        f->chkVoirPointsVecto->setChecked(false);
        QVERIFY(Autour(z, p3 + QPointF(3, 0), Rvb(255, 0, 0)) != Rvb(255, 0, 0));
        QVERIFY(Autour(z, p1 + 6 * u, Rvb(230, 61, 61)) != Rvb(230, 61, 61));
        QCOMPARE(Autour(z, p1 + 6 * u, Rvb(0, 0, 0)), Rvb(0, 0, 0));
    }

    void aucunContourGardeLesPrecedents() {
        InstallerIni();
        Vectoriser();
        // Saved: in millimetres now.
        b->d->fichiers = {dossier / "avant.dxf"};
        f->cmdSauverVecto->click();
        QVERIFY(f->EncombrementVectoCalcule);
        const auto avant = SequencesVecto;
        const int32_t nombre = NbSequencesVecto;
        // At 50 the grey shapes are all background.
        f->hscSensibilite->setValue(50);
        f->optApercu[0]->setChecked(true);
        f->cmdContoursLissageTransfert->click();
        QCOMPARE(b->Messages().back(), std::string("Aucun contour trouvé"));
        QCOMPARE(b->d->boites.back().boutons, int(vbOKOnly));
        QCOMPARE(b->d->boites.back().titre, std::string());
        for (QWidget* w : std::initializer_list<QWidget*>{f->cmdContoursLissageTransfert, f->chkVoirPointsVecto,
                                                          f->hscLissageVecto, f->optInterieur[0], f->optInterieur[1]})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(NbSequencesVecto, nombre);
        QCOMPARE(SequencesVecto, avant);
        // The former contours are still in millimetres: they are not to be
        // scaled again, whatever the preview options did meanwhile.
        QVERIFY(f->EncombrementVectoCalcule);
    }

    void sauverDansLaBibliotheque() {
        b.reset();
        FenetreOuverte2D deux;
        const fs::path bibliotheque = fs::path(DossierBibliotheque) / "Contours";
        fs::create_directories(bibliotheque);
        Ouvrir();
        // Cancel and no contours write nothing and say nothing.
        b->d->fichiers = {(bibliotheque / "vide.dxf").string()};
        f->cmdSauverVecto_Click();
        QVERIFY(!fs::exists(bibliotheque / "vide.dxf"));
        Vectoriser();
        f->cmdSauverVecto->click();
        QVERIFY(b->d->boites.empty());
        QCOMPARE(b->d->demandes.back().titre, std::string("Enregistrer"));
        QCOMPARE(b->d->demandes.back().filtre, std::string("Contours vectorisés (*.dxf)|*.dxf"));
        QCOMPARE(b->d->demandes.back().dossierInitial, DossierBibliotheque);
        QVERIFY(!VectorisationSauvee);
        QVERIFY(fs::is_empty(bibliotheque));

        const std::string chemin = (bibliotheque / "formes.dxf").string();
        b->d->fichiers = {chemin};
        f->cmdSauverVecto->click();
        QVERIFY(VectorisationSauvee);
        QVERIFY(f->EncombrementVectoCalcule);
        // Each contour in millimetres, one polyline each: the drawing is
        // 3 : 2 on a 1000 x 500 machine, so its height is 486 mm.
        // (The tools library reads no polyline of a single point: the lone
        // pixel's contour is written but does not come back.)
        const auto lues = Polylignes(chemin);
        QCOMPARE(int(lues.size()), NbSequencesVecto - 1);
        std::size_t k = 0;
        for (int32_t i = 1; i <= NbSequencesVecto; ++i) {
            if (SequencesVecto[i].NombrePoints < 2) continue;
            const auto& l = lues[k++];
            QCOMPARE(int(l.size()), SequencesVecto[i].NombrePoints);
            for (int32_t j = 1; j <= SequencesVecto[i].NombrePoints; ++j) {
                QCOMPARE(l[std::size_t(j - 1)].X, float(SequencesVecto[i].Points[j].X));
                QCOMPARE(l[std::size_t(j - 1)].Y, float(SequencesVecto[i].Points[j].Y));
            }
        }
        float haut = -1e9f, bas = 1e9f;
        for (const auto& l : lues)
            for (const auto& p : l) haut = std::max(haut, p.Y), bas = std::min(bas, p.Y);
        QVERIFY(std::abs(haut - bas - 486) < 1e-3);
        QCOMPARE(LireINI("Fichiers", "DernierRepertoire", ""), bibliotheque.string() + "/");
        // The 2D tree refilled, the file's node chosen, nothing read.
        QCOMPARE(CleNoeud(deux.f->TreeBibliothequeKV2D->currentItem()), chemin);
        QCOMPARE(NbSequencesSource, 0);
        // Saved again: the same millimetres.
        const std::string encore = (bibliotheque / "encore.dxf").string();
        b->d->fichiers = {encore};
        f->cmdSauverVecto->click();
        QCOMPARE(Lire(encore), Lire(chemin));
        // Outside the library: written, no node chosen.
        const std::string dehors = dossier / "dehors.dxf";
        b->d->fichiers = {dehors};
        f->cmdSauverVecto->click();
        QVERIFY(fs::exists(dehors));
        QVERIFY(!deux.f->TreeBibliothequeKV2D->currentItem());
        QCOMPARE(b->d->demandes.back().dossierInitial, bibliotheque.string() + "/");
        // A folder that cannot be written: entry 54, nothing else changes.
        VectorisationSauvee = false;
        b->d->fichiers = {dossier / "absent/x.dxf"};
        f->cmdSauverVecto->click();
        QCOMPARE(b->Messages().back(), MessagesEtTitres[1][54] + "\r\n" + dossier / "absent/x.dxf" + " (dossier introuvable)");
        QCOMPARE(b->d->boites.back().titre, MessagesEtTitres[2][54]);
        QCOMPARE(b->d->boites.back().boutons, int(vbOKOnly + vbCritical));
        QVERIFY(!VectorisationSauvee);
        QCOMPARE(LireINI("Fichiers", "DernierRepertoire", ""), dossier.chemin().string() + "/");
        b.reset();
    }

    void plusDeCentContours() {
        InstallerIni();
        // 11 x 10 separate squares.
        QImage image(111, 101, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int i = 0; i < 11; ++i)
            for (int j = 0; j < 10; ++j)
                for (int y = 0; y < 6; ++y)
                    for (int x = 0; x < 6; ++x) image.setPixel(2 + 10 * i + x, 2 + 10 * j + y, qRgb(0, 0, 0));
        const QString source = QString::fromStdString(dossier / "carres.bmp");
        image.save(source, "BMP");
        b->OuvrirFichier(source.toStdString());
        f->optApercu[0]->setChecked(true);
        f->cmdContoursLissageTransfert->click();
        QCOMPARE(NbSequencesVecto, 110);
        const std::string chemin = dossier / "carres.dxf";
        b->d->fichiers = {chemin};
        f->cmdSauverVecto->click();
        const auto lues = Polylignes(chemin);
        QCOMPARE(int(lues.size()), 110);
        for (const auto& l : lues) QCOMPARE(int(l.size()), 5);
    }

    void questionsAvantDeFermer() {
        // Nothing to keep: no question.
        f->close();
        QVERIFY(!f->isVisible());
        QVERIFY(b->d->boites.empty());
        Ouvrir();
        Vectoriser();
        const int32_t nombre = NbSequencesVecto;
        // Both ways of closing ask the same; No keeps everything.
        b->d->reponses = {vbNo, vbNo};
        f->cmdQuitterImpConv->click();
        f->close();
        QCOMPARE(b->d->boites.size(), std::size_t(2));
        for (const auto& boite : b->d->boites) {
            QCOMPARE(boite.prompt, std::string("La vectorisation n'a pas été sauvegardée. Quitter quand même?"));
            QCOMPARE(boite.titre, std::string("Attention"));
            QCOMPARE(boite.boutons, int(vbYesNo));
        }
        QVERIFY(f->isVisible());
        QCOMPARE(NbSequencesVecto, nombre);
        QVERIFY(!f->pctCouleurOriginale->Vide());
        // The English window asks in French too; spline mode asks about the curve.
        Langue = "English";
        f->optApercu[1]->setChecked(true);  // back to colour: the spline box is free again
        f->chkModeSpline->setChecked(true);
        b->d->reponses = {vbNo};
        f->close();
        QCOMPARE(b->Messages().back(), std::string("La courbe n'a pas été exportée. Quitter quand même?"));
        QVERIFY(f->isVisible());
        // An exported curve closes without a word; the data are released.
        f->CourbeExportee = true;
        const std::size_t boites = b->d->boites.size();
        f->close();
        QCOMPARE(b->d->boites.size(), boites);
        QVERIFY(!f->isVisible());
        QCOMPARE(NbSequencesVecto, 0);
        QVERIFY(SequencesVecto.empty());
        QVERIFY(PixelsCouleur.empty());
        QVERIFY(f->pctCouleurOriginale->Vide());
        // Saved contours: no question.
        Langue = "Francais";
        Ouvrir();
        Vectoriser();
        VectorisationSauvee = true;
        f->close();
        QVERIFY(!f->isVisible());
        QCOMPARE(b->d->boites.size(), std::size_t(0));
    }

    void remiseALaFenetre2D() {
        b.reset();
        FenetreOuverte2D deux;
        Ouvrir();
        // From the design window: nothing handed over.
        OngletActif = "D4X";
        Vectoriser();
        VectorisationSauvee = true;
        f->close();
        QCOMPARE(NbSequencesSource, 0);
        QCOMPARE(NbSequencesVecto, 0);
        // From the 2D window, not saved: the contours replace the source list.
        OngletActif = "KV2D";
        Ouvrir();
        Vectoriser();
        const int32_t nombre = NbSequencesVecto;
        auto attendues = SequencesVecto;
        bool fait = false;
        MettreAEchelleVectorisation(attendues, nombre, 1000, 500, fait);
        SequenceSourceChoisie = 2;
        SequenceSourceSurvolee = 3;
        EchelleProjet2D = 2.5f;
        b->d->reponses = {vbYes};
        f->cmdQuitterImpConv->click();
        QVERIFY(!f->isVisible());
        QCOMPARE(NbSequencesSource, nombre);
        for (int32_t i = 1; i <= nombre; ++i) QCOMPARE(SequencesSource[i], attendues[i]);
        QCOMPARE(SequenceSourceChoisie, 0);
        QCOMPARE(SequenceSourceSurvolee, 0);
        QCOMPARE(EchelleProjet2D, 1.0f);
        // The 2D window fitted and drew them.
        QCOMPARE(SequencesApercu2D.Count(), nombre);
        QVERIFY(NbSequencesVecto == 0 && PixelsCouleur.empty() && ImageNoirBlanc.empty() && PointsBruts.empty());

        // Saved, then the preview options changed: the hand-over does not
        // scale the millimetres a second time.
        Ouvrir();
        Vectoriser();
        b->d->fichiers = {dossier / "une_fois.dxf"};
        f->cmdSauverVecto->click();
        const auto sauvees = SequencesVecto;
        f->hscSensibilite->setValue(101);
        f->optApercu[0]->setChecked(true);
        f->close();
        QCOMPARE(NbSequencesSource, int32_t(sauvees.Count()));
        for (int32_t i = 1; i <= NbSequencesSource; ++i) QCOMPARE(SequencesSource[i], sauvees[i]);
        b.reset();
    }

    void duDessinALaListeDesSources() {
        // The user's road: a picture opened, previewed, vectorised, saved
        // into the library, the window closed from the 2D window.
        b.reset();
        FenetreOuverte2D deux;
        fs::create_directories(DossierBibliotheque);
        Ouvrir();
        Vectoriser();
        const std::string chemin = DossierBibliotheque + "scenario.dxf";
        b->d->fichiers = {chemin};
        f->cmdSauverVecto->click();
        f->cmdQuitterImpConv->click();
        QVERIFY(!f->isVisible());
        const auto remises = SequencesSource;
        const int32_t nombre = NbSequencesSource;
        QCOMPARE(nombre, 3);
        // The saved file picked in the 2D library gives the same drawing:
        // each contour from the same leftmost point over the same box, its
        // corners among the handed-over ones (the 2D window's import runs
        // each contour the other way and cleans out points in line; and the
        // reader drops the lone pixel's single point).
        QTreeWidget* arbre = deux.f->TreeBibliothequeKV2D;
        QCOMPARE(CleNoeud(arbre->currentItem()), chemin);
        NbSequencesSource = 0;
        SequencesSource.Erase();
        const QRect r = arbre->visualItemRect(arbre->currentItem());
        QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(NbSequencesSource, nombre - 1);
        auto proches = [](double a, double b) { return std::abs(a - b) < 1e-3; };
        int32_t k = 1;
        for (int32_t i = 1; i <= nombre; ++i) {
            const TypeSequence& remise = remises[i];
            if (remise.NombrePoints < 2) continue;
            const TypeSequence& lue = SequencesSource[k++];
            QVERIFY(proches(lue.Points[1].X, remise.Points[1].X) && proches(lue.Points[1].Y, remise.Points[1].Y));
            QVERIFY(proches(lue.Xmin, remise.Xmin) && proches(lue.Xmax, remise.Xmax));
            QVERIFY(proches(lue.Ymin, remise.Ymin) && proches(lue.Ymax, remise.Ymax));
            for (int32_t j = 1; j <= lue.NombrePoints; ++j) {
                bool trouve = false;
                for (int32_t m = 1; m <= remise.NombrePoints && !trouve; ++m)
                    trouve =
                        proches(lue.Points[j].X, remise.Points[m].X) && proches(lue.Points[j].Y, remise.Points[m].Y);
                QVERIFY(trouve);
            }
        }
        b.reset();
    }

    void exporterLaCourbe_data() {
        QTest::addColumn<QString>("separateur");
        QTest::newRow("point") << ".";
        QTest::newRow("virgule") << ",";
    }
    void exporterLaCourbe() {
        QFETCH(QString, separateur);
        DefinirSeparateurDecimal(separateur.toStdString());
        InstallerIni();
        BibliothequeEnregistree conception;
        InstallerBibliothequeConception([&] { return &conception; });
        DossierBibliotheque = dossier.chemin().string() + "/";
        b->OuvrirFichier(b->Image(300, 200));
        f->chkModeSpline->setChecked(true);
        // A small curve, in pixels of the display, Y down.
        f->PtsCourbe.Erase();
        for (auto [x, y] : {std::pair{40.0, 100.0}, {240.0, 100.0}, {140.0, 60.0}, {90.0, 130.0}})
            f->PtsCourbe.push_back({x, y});
        const std::string dat = dossier / "courbe.dat";
        b->d->fichiers = {dat};
        f->cmdExport[0]->click();
        QCOMPARE(b->d->demandes.back().titre, std::string("Exporter la courbe en profil DAT 4"));
        QCOMPARE(b->d->demandes.back().filtre, std::string("Fichier profil DAT (*.dat)|*.dat"));
        QCOMPARE(Lire(dat), Lire(Donnees("courbe.dat").toStdString()));
        QVERIFY(f->CourbeExportee);
        QCOMPARE(LireINI("Fichiers", "DernierRepertoire", ""), dossier.chemin().string() + "/");
        // The design window's tree shows the file, not read.
        QCOMPARE(CleNoeud(conception.arbre.currentItem()), dat);
        QVERIFY(conception.chargees.empty());
        // Read back through the tools library.
        const auto profil = Polylignes(dat);
        QCOMPARE(int(profil.size()), 1);
        QCOMPARE(int(profil[0].size()), 4);
        DefinirSeparateurDecimal(".");
    }

    void exporterEnDXFEtLesRefus() {
        InstallerIni();
        b->OuvrirFichier(b->Image(300, 200));
        f->chkModeSpline->setChecked(true);
        // Zoomed out, the zoom goes back to 1 first.
        f->cmdZoom[ZoomMoins]->click();
        QVERIFY(f->ZoomImage < 1.0f);
        const int32_t n = f->PtsCourbe.Count();
        const std::string dxf = dossier / "courbe.dxf";
        b->d->fichiers = {dxf};
        f->cmdExport[1]->click();
        QCOMPARE(f->ZoomImage, 1.0f);
        QCOMPARE(b->d->demandes.back().titre, std::string("Exporter la courbe en polyligne DXF"));
        const auto lues = Polylignes(dxf);
        QCOMPARE(int(lues.size()), 1);
        QCOMPARE(int(lues[0].size()), n);
        float xmin = 1e9f, xmax = -1e9f;
        for (const auto& p : lues[0]) xmin = std::min(xmin, p.X), xmax = std::max(xmax, p.X);
        QCOMPARE(xmin, 0.0f);
        QVERIFY(std::abs(xmax - 100) < 1e-4);
        QVERIFY(f->CourbeExportee);
        // A failed write: entry 54, the curve not counted as exported.
        f->CourbeExportee = false;
        b->d->fichiers = {dossier / "absent/c.dat"};
        f->cmdExport[0]->click();
        QCOMPARE(b->Messages().back(), MessagesEtTitres[1][54] + "\r\n" + dossier / "absent/c.dat" + " (dossier introuvable)");
        QVERIFY(!f->CourbeExportee);
        b->d->fichiers = {dossier / "absent/c.dxf"};
        f->cmdExport[1]->click();
        QCOMPARE(b->d->boites.size(), std::size_t(2));
        QVERIFY(!f->CourbeExportee);
        // No width: refused before the chooser.
        const std::size_t demandes = b->d->demandes.size();
        f->PtsCourbe.Erase();
        for (double y : {10.0, 50.0, 90.0}) f->PtsCourbe.push_back({70.0, y});
        f->cmdExport[0]->click();
        QCOMPARE(b->Messages().back(), std::string("La largeur de la courbe est égale à 0, export impossible."));
        QCOMPARE(b->d->boites.back().titre, std::string("Erreur"));
        QCOMPARE(b->d->boites.back().boutons, int(vbOKOnly + vbCritical));
        QCOMPARE(b->d->demandes.size(), demandes);
        // Closing still asks about the curve.
        b->d->reponses = {vbNo};
        f->close();
        QCOMPARE(b->Messages().back(), std::string("La courbe n'a pas été exportée. Quitter quand même?"));
    }

    void conversionSansReentree() {
        InstallerIni();
        b->OuvrirFichier(Donnees("formes.bmp").toStdString());
        // Every command the user could reach while the conversion yields.
        int appels = 0;
        int maximum = -1;
        bool visible = false;
        const std::string fichier = dossier / "pendant.dxf";
        InstallerDoEvents([&] {
            if (appels++ > 0) return;
            maximum = f->pbConvertir->maximum();
            visible = f->pbConvertir->isVisible();
            b->d->fichiers = {fichier, fichier};
            f->cmdOuvrirOuCollerImage[1]->click();
            f->optApercu[1]->setChecked(true);
            f->cmdContoursLissageTransfert_Click();
            f->cmdSauverVecto_Click();
            f->cmdExport_Click(0);
            f->close();
        });
        const std::size_t demandes = b->d->demandes.size();
        f->optApercu[0]->setChecked(true);
        QVERIFY(appels > 0);
        // 60 x 40: 2 H (W + 1) / 1000 is 4.88.
        QCOMPARE(maximum, 5);
        QVERIFY(visible);
        QVERIFY(!f->pbConvertir->isVisible());
        QCOMPARE(b->d->demandes.size(), demandes);
        QVERIFY(b->d->boites.empty());
        QVERIFY(f->optApercu[0]->isChecked());
        // The close asked for during the conversion came after it.
        QVERIFY(!f->isVisible());

        // A picture so small that the bar's maximum would be 0: at least 1.
        Ouvrir();
        InstallerDoEvents([&] { maximum = f->pbConvertir->maximum(); });
        b->OuvrirFichier(b->Image(10, 10, Qt::black));
        f->optApercu[0]->setChecked(true);
        QCOMPARE(maximum, 1);
        // The vectorise command is guarded the same way, and the close waits.
        appels = 0;
        InstallerDoEvents([&] {
            if (appels++ > 0) return;
            b->d->fichiers = {fichier};
            f->cmdOuvrirOuCollerImage[0]->click();
            f->optApercu[0]->setChecked(true);
            f->close();
            QVERIFY(f->isVisible());
        });
        f->cmdContoursLissageTransfert->click();
        QVERIFY(appels > 0);
        QCOMPARE(b->d->fichiers.size(), std::size_t(1));
        QVERIFY(!f->isVisible());
        QCOMPARE(NbSequencesVecto, 0);  // released by the close that followed
    }
};

QTEST_MAIN(ContoursVectorisesTest)
#include "contours_test.moc"
