// Building the project with the pointer, as the user does it: hovering over
// the source preview, the hints, a sequence dragged onto the project view and
// dropped at the end of the chain its junction chooses, the double click, a
// sequence moved inside the preview, and the add-point marker dragged to
// either end of the chain. The events go through the surfaces themselves.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>

#include "core/etat.h"
#include "design2d/aides_2d.h"
#include "design2d/bloc_projet.h"
#include "design2d/etat.h"
#include "design2d/etat_edition.h"
#include "design2d/ui/aide_fenetre_2d.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design2d/undo_2d.h"
#include "messages/messages.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"

using namespace korvane;

namespace {

constexpr int32_t kBleu = RGB(0, 0, 255);
constexpr int32_t kMagenta = RGB(255, 0, 255);
constexpr int32_t kCroixPoint = RGB(4, 0, 0);

TypeSequence Seq(std::initializer_list<std::pair<double, double>> points) { return test::Seq(points); }

// The pointer's marks of one colour on a surface: the pixels shown in that
// colour over a persistent drawing of another; how many, and their bounding
// box in pixels.
struct Marques {
    int nombre = 0;
    QRect boite;
};
Marques Chercher(const ZoneDessin& z, int32_t couleur) {
    const QImage vu = z.ImageAffichee();
    const QImage& dessous = z.Image();
    const QRgb c = CouleurQt(couleur).rgb() & 0xFFFFFF;
    Marques m;
    for (int y = 0; y < vu.height(); ++y)
        for (int x = 0; x < vu.width(); ++x)
            if ((vu.pixel(x, y) & 0xFFFFFF) == c && (dessous.pixel(x, y) & 0xFFFFFF) != c) {
                ++m.nombre;
                m.boite |= QRect(x, y, 1, 1);
            }
    return m;
}

QPointF Centre(const TypeSequence& s) { return {(s.Xmin + s.Xmax) / 2.0, (s.Ymin + s.Ymax) / 2.0}; }

}  // namespace

class AjoutProjetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FenetreOuverte2D> fenetre;
    frmKorvane2D* f = nullptr;

    // These sequences (mm) as the source list, fitted and drawn in the preview.
    void Source(std::initializer_list<TypeSequence> sequences) {
        SequencesSource.ReDim(static_cast<int>(sequences.size()));
        int i = 1;
        for (const TypeSequence& s : sequences) SequencesSource[i++] = s;
        NbSequencesSource = static_cast<int32_t>(sequences.size());
        f->CalculAffichageInitialKV2D();
        f->TraceSequKV2D();
    }
    // The centre of a source sequence's box in the preview (its pixels, y up).
    static QPointF CentreApercu(int i) { return Centre(SequencesApercu2D[i]); }

    // A point of a surface in its own units, on the screen: the pixel nearest to it.
    static QPointF Ecran(ZoneDessin* z, QPointF p) { return z->mapToGlobal(QPointF(z->VersPixels(p.x(), p.y()).toPoint())); }
    // Where the surface sees the pointer sent to p.
    static QPointF SurPixel(ZoneDessin* z, QPointF p) { return z->VersEchelle(z->VersPixels(p.x(), p.y()).toPoint()); }
    // The same point in the window's pixels.
    QPoint DansFenetre(ZoneDessin* z, QPointF p) const { return z->mapTo(f, z->VersPixels(p.x(), p.y()).toPoint()); }
    static void Envoyer(ZoneDessin* z, QEvent::Type type, QPointF ecran, Qt::MouseButton bouton,
                        Qt::MouseButtons boutons) {
        QMouseEvent e(type, z->mapFromGlobal(ecran), ecran, bouton, boutons, Qt::NoModifier);
        QApplication::sendEvent(z, &e);
    }
    // The pointer over the preview, no button down.
    void Survoler(QPointF p) { Envoyer(f->pctSequKV2D, QEvent::MouseMove, Ecran(f->pctSequKV2D, p), Qt::NoButton, {}); }
    void Appuyer(ZoneDessin* z, QPointF p, Qt::MouseButton b = Qt::LeftButton) {
        Envoyer(z, QEvent::MouseButtonPress, Ecran(z, p), b, b);
    }
    // While the button is held every event goes to the pressed surface.
    void Glisser(ZoneDessin* source, ZoneDessin* sur, QPointF p) {
        Envoyer(source, QEvent::MouseMove, Ecran(sur, p), Qt::NoButton, Qt::LeftButton);
    }
    void Relacher(ZoneDessin* source, ZoneDessin* sur, QPointF p) {
        Envoyer(source, QEvent::MouseButtonRelease, Ecran(sur, p), Qt::LeftButton, {});
    }
    // What the toolkit delivers for a double click: press, release, double click, release.
    void DoubleCliquer(QPointF p) {
        ZoneDessin* a = f->pctSequKV2D;
        const QPointF e = Ecran(a, p);
        Envoyer(a, QEvent::MouseButtonPress, e, Qt::LeftButton, Qt::LeftButton);
        Envoyer(a, QEvent::MouseButtonRelease, e, Qt::LeftButton, {});
        Envoyer(a, QEvent::MouseButtonDblClick, e, Qt::LeftButton, Qt::LeftButton);
        Envoyer(a, QEvent::MouseButtonRelease, e, Qt::LeftButton, {});
    }

    void Annuler() { f->cmdUndoKV2D[0]->click(); }

private slots:
    void init() {
        fenetre = std::make_unique<test::FenetreOuverte2D>();
        f = fenetre->f;
        QVERIFY(f);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }

    void cleanup() {
        fenetre.reset();
        QVERIFY(!frmKorvane2D::InstanceChargee());
    }

    // Overlapping boxes: both counted, the higher index highlighted in blue
    // over the persistent drawing, drawn again only when the index changes.
    // A flat line is found within 3 pixels across it.
    void leSurvolSurligneLaSequenceSousLePointeur() {
        Source({Seq({{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}}), Seq({{30, 30}, {70, 30}, {70, 70}, {30, 70}}),
                Seq({{100, 10}, {140, 10}})});
        ZoneDessin& a = *f->pctSequKV2D;
        const QImage dessin = a.Image();
        const TypeSequence& s1 = SequencesApercu2D[1];
        const TypeSequence& s2 = SequencesApercu2D[2];
        const TypeSequence& s3 = SequencesApercu2D[3];
        const QPointF commun((s2.Xmin + s1.Xmax) / 2, (s2.Ymin + s1.Ymax) / 2);

        Survoler(commun);
        QCOMPARE(SequenceSourceSurvolee, 2);
        QCOMPARE(SequenceSourceChoisie, 2);
        const QPointF hautDe2((s2.Xmin + s2.Xmax) / 2, s2.Ymax);
        QCOMPARE(a.Point(hautDe2.x(), hautDe2.y()), kBleu);
        QCOMPARE(a.Image(), dessin);  // the highlight lies over the drawing

        // A mark left on the layer stays while the same sequence stays highlighted.
        a.setAutoRedraw(false);
        a.PSet(5, 5, vbGreen);
        a.setAutoRedraw(true);
        Survoler(commun + QPointF(1, 1));
        QCOMPARE(a.Point(5, 5), vbGreen);
        Survoler(QPointF(s1.Xmin + 2, s1.Ymin + 2));
        QCOMPARE(SequenceSourceSurvolee, 1);
        QCOMPARE(SequenceSourceChoisie, 1);
        QVERIFY(a.Point(5, 5) != vbGreen);
        QCOMPARE(a.Point((s1.Xmin + s1.Xmax) / 2, s1.Ymin), kBleu);
        QCOMPARE(a.Point(hautDe2.x(), hautDe2.y()), vbBlack);

        const double auBord = std::floor(s3.Ymin + 3.0);  // the last pixel row within 3 of the line
        Survoler(QPointF((s3.Xmin + s3.Xmax) / 2, auBord));
        QCOMPARE(SequenceSourceChoisie, 3);
        Survoler(QPointF((s3.Xmin + s3.Xmax) / 2, auBord + 1));
        QCOMPARE(SequenceSourceSurvolee, 0);
        QCOMPARE(SequenceSourceChoisie, 0);
        QCOMPARE(Chercher(a, kBleu).nombre, 0);
    }

    // A left press on an empty preview or on an empty spot shows its hint
    // above the pointer; a move along y keeps it, along x hides it. A press
    // over two sequences neither drags nor hints; a right press only records x.
    void lesAppuisSansSequenceMontrentUnAvertissement() {
        ZoneDessin* a = f->pctSequKV2D;
        QLabel* l = f->lblAvertissementSequ;
        const QString ligne6 = QString::fromStdString(Textes2D[6]);
        Appuyer(a, {100, 100});
        QVERIFY(l->isVisible());
        QCOMPARE(l->text(), ligne6);
        QVERIFY((l->pos() - DansFenetre(a, {103, 120})).manhattanLength() <= 1);

        Source({Seq({{0, 0}, {40, 0}, {40, 40}, {0, 40}}), Seq({{30, 30}, {70, 30}, {70, 70}, {30, 70}})});
        const TypeSequence& s1 = SequencesApercu2D[1];
        const TypeSequence& s2 = SequencesApercu2D[2];
        const QPointF vide(s1.Xmin + 3, s1.Ymax + 5);
        Survoler(vide);
        Appuyer(a, vide);
        QVERIFY(l->isVisible());
        QVERIFY(l->text().contains('\n'));
        QCOMPARE(l->text().replace('\n', "\r\n"), QString::fromStdString(Textes2D[7]));
        QVERIFY((l->pos() - DansFenetre(a, vide + QPointF(3, 36))).manhattanLength() <= 1);
        QVERIFY(!a->EnGlisser());
        Survoler(vide + QPointF(0, -5));
        QVERIFY(l->isVisible());
        Survoler(vide + QPointF(1, -5));
        QVERIFY(!l->isVisible());

        const QPointF commun((s2.Xmin + s1.Xmax) / 2, (s2.Ymin + s1.Ymax) / 2);
        Survoler(commun);
        Appuyer(a, commun);
        QVERIFY(!a->EnGlisser());
        QVERIFY(!l->isVisible());

        Appuyer(a, vide, Qt::RightButton);
        QCOMPARE(XAppuiApercu2D, static_cast<float>(vide.x()));
        QVERIFY(!l->isVisible());
    }

    // A segment dragged from the preview: the outline follows the pointer with
    // a magenta line to the chain's end it will meet, and the drop adds it
    // there, as dragged or reversed, centred on the pointer and unselected,
    // with one undo snapshot.
    void leGlisserDeposeAuBoutChoisi_data() {
        QTest::addColumn<QPointF>("pointeur");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("inversee");
        QTest::addColumn<QPointF>("boutChaine");
        QTest::newRow("après, son début au bout") << QPointF(215, 55) << "AD" << 2 << false << QPointF(200, 50);
        QTest::newRow("après, sa fin au bout") << QPointF(185, 55) << "AC" << 2 << true << QPointF(200, 50);
        QTest::newRow("avant, sa fin au début") << QPointF(85, 55) << "BC" << 1 << false << QPointF(100, 50);
        QTest::newRow("avant, son début au début") << QPointF(115, 55) << "BD" << 1 << true << QPointF(100, 50);
    }
    void leGlisserDeposeAuBoutChoisi() {
        QFETCH(QPointF, pointeur);
        pointeur = SurPixel(f->pctTransf, pointeur);
        QFETCH(QString, code);
        QFETCH(int, place);
        QFETCH(bool, inversee);
        QFETCH(QPointF, boutChaine);
        test::DefinirProjet({test::Seq({{100, 50}, {150, 30}, {200, 50}}, true)});
        f->TracerProjet2D(false);
        Source({Seq({{0, 0}, {20, 0}})});
        ZoneDessin* a = f->pctSequKV2D;
        ZoneDessin* v = f->pctTransf;
        const int16_t position = PositionUndo2D;

        Survoler(CentreApercu(1));
        Appuyer(a, CentreApercu(1));
        QVERIFY(a->EnGlisser());
        Glisser(a, v, {500, 300});
        Glisser(a, v, pointeur);
        QCOMPARE(QString::fromStdString(CodeJonction2D), code);
        QCOMPARE(Chercher(*a, kBleu).nombre, 0);  // the preview's marks went
        // The segment in blue, its box centred on the pointer, and the
        // junction from the chain's end to the nearer end of the segment.
        const Marques bleu = Chercher(*v, kBleu);
        QVERIFY(bleu.nombre > 0);
        QVERIFY(bleu.boite.contains(v->VersPixels(pointeur.x(), pointeur.y()).toPoint()));
        const Marques magenta = Chercher(*v, kMagenta);
        QVERIFY(magenta.nombre > 0);
        QVERIFY(magenta.boite.adjusted(-1, -1, 1, 1).contains(v->VersPixels(boutChaine.x(), boutChaine.y()).toPoint()));

        Relacher(a, v, pointeur);
        QVERIFY(!a->EnGlisser());
        QCOMPARE(NbSequencesTransf, 2);
        const TypeSequence& ajoutee = SequencesTransf[place];
        const TypeSequence& chaine = SequencesTransf[3 - place];
        QCOMPARE(ajoutee.Selection, int16_t(0));
        QCOMPARE(chaine.Selection, int16_t(1));
        QCOMPARE(NbSequencesSelectionnees, 1);
        QCOMPARE(ajoutee.Points[1].X > ajoutee.Points[2].X, inversee);
        const QPointF ecart = Centre(ajoutee) - pointeur;
        QVERIFY(std::abs(ecart.x()) < 1e-3 && std::abs(ecart.y()) < 1e-3);
        QCOMPARE(chaine.Points[1].X, 100.0);  // nothing joined by moving points
        QCOMPARE(Chercher(*v, kMagenta).nombre, 0);
        QCOMPARE(PositionUndo2D, int16_t(position + 1));

        Annuler();
        QCOMPARE(NbSequencesTransf, 1);
        QCOMPARE(SequencesTransf[1].Points[3].X, 200.0);
    }

    // With no junction chosen yet (every drag-over a tie), a drop on a
    // non-empty project adds nothing; into an empty project it always adds.
    void unDepotSansJonctionNAjouteRien() {
        test::DefinirProjet({test::Seq({{100, 50}, {200, 50}})});
        f->TracerProjet2D(false);
        const int16_t position = PositionUndo2D;
        SequenceGlissee = test::Seq({{0, 0}, {20, 0}});
        CodeJonction2D.clear();
        f->pctTransf_DragDrop(f->pctSequKV2D, 300, 100);
        QCOMPARE(NbSequencesTransf, 1);
        QCOMPARE(PositionUndo2D, position);

        test::DefinirProjet({});
        f->pctTransf_DragDrop(f->pctSequKV2D, 300, 100);
        QCOMPARE(NbSequencesTransf, 1);
        QCOMPARE(Centre(SequencesTransf[1]), QPointF(300, 100));
    }

    // The double click adds the one sequence under the pointer although its
    // first click started a drag that the release ended on the preview; the
    // addition is fitted to the block by the ticked boxes, pushes one
    // snapshot, and undo takes it back. On nothing it adds nothing but still
    // makes the next junction "BC"; over two sequences it adds the highlighted one.
    void leDoubleClicAjouteLaSequenceSousLePointeur() {
        Source({Seq({{0.1, 0}, {40, 0.3}, {40.7, 40}, {0, 40.2}}), Seq({{30, 30}, {70, 30}, {70, 70}, {30, 70}}),
                Seq({{100, 0}, {120, 20}})});
        const TypeSequence source1 = SequencesSource[1];
        const int16_t position = PositionUndo2D;
        const TypeMachine& m = MachineCourante;

        CodeJonction2D = "AD";
        DoubleCliquer(QPointF(SequencesApercu2D[1].Xmin + 3, SequencesApercu2D[1].Ymin + 3));
        QCOMPARE(NbSequencesTransf, 1);
        QCOMPARE(CodeJonction2D, std::string("BC"));
        QCOMPARE(PositionUndo2D, int16_t(position + 1));
        // Into the empty project: its box's corner at the block's inner corner.
        QCOMPARE(SequencesTransf[1].Xmin, m.MargeOrigineBloc + MargesInterieuresBlocX);
        QCOMPARE(SequencesTransf[1].Ymin, m.MargeFilPlateau + MargesInterieuresBlocY);

        // The click's drop on the preview left the source as it was.
        for (int j = 1; j <= 4; ++j) {
            QVERIFY(SequencesSource[1].Points[j].X == source1.Points[j].X);
            QVERIFY(SequencesSource[1].Points[j].Y == source1.Points[j].Y);
        }

        // Centred across the block by its box, after the chain.
        f->chkCentrer[1]->setChecked(true);
        const int16_t avant = PositionUndo2D;
        const QPointF commun((SequencesApercu2D[2].Xmin + SequencesApercu2D[1].Xmax) / 2,
                             (SequencesApercu2D[2].Ymin + SequencesApercu2D[1].Ymax) / 2);
        DoubleCliquer(commun);
        QCOMPARE(NbSequencesTransf, 2);
        QCOMPARE(SequencesTransf[2].Xmax - SequencesTransf[2].Xmin, 40.0f);
        QVERIFY(std::abs(SequencesTransf[2].Points[1].Y - SequencesTransf[1].Points[4].Y) < 1e-5);  // level with the chain's end
        CalculerEncombrementProjet();
        QVERIFY(std::abs((XminProjet + XmaxProjet) / 2 - (BlocX / 2 + m.MargeOrigineBloc)) < 1e-3);
        QCOMPARE(PositionUndo2D, int16_t(avant + 1));

        CodeJonction2D = "AD";
        DoubleCliquer(QPointF(SequencesApercu2D[1].Xmin + 3, SequencesApercu2D[1].Ymax + 5));
        QCOMPARE(NbSequencesTransf, 2);
        QCOMPARE(CodeJonction2D, std::string("BC"));
        QCOMPARE(PositionUndo2D, int16_t(avant + 1));

        Annuler();
        QCOMPARE(NbSequencesTransf, 1);
    }

    // Released inside the preview, a sequence moves in the source drawing by
    // the drag (back in mm), the drawing is fitted again and nothing stays
    // highlighted; released where it was pressed, its points stay exact.
    void unGlisserDansLApercuDeplaceLaSequenceSource() {
        Source({Seq({{0, 0}, {40, 0}, {40, 40}, {0, 40}}), Seq({{100, 0}, {140, 0}, {140, 40}, {100, 40}})});
        ZoneDessin* a = f->pctSequKV2D;
        const TypeSequence autre = SequencesSource[2];
        const float echelle = EchelleApercu2D;
        const QPointF prise = SurPixel(a, CentreApercu(1));

        Survoler(prise);
        Appuyer(a, prise);
        Glisser(a, a, prise + QPointF(-30, 20));
        QVERIFY(Chercher(*a, kBleu).nombre > 0);  // the outline, shifted
        Relacher(a, a, prise + QPointF(-30, 20));
        QCOMPARE(SequenceSourceChoisie, 0);
        QCOMPARE(SequenceSourceSurvolee, 0);
        QVERIFY(std::abs(SequencesSource[1].Points[1].X + 30 / echelle) < 1e-3);
        QVERIFY(std::abs(SequencesSource[1].Points[1].Y - 20 / echelle) < 1e-3);
        QCOMPARE(SequencesSource[2].Points[3].X, autre.Points[3].X);
        QCOMPARE(Chercher(*a, kBleu).nombre, 0);
        QVERIFY(EchelleApercu2D < echelle);  // the drawing grew wider: fitted again

        const TypeSequence avant = SequencesSource[1];
        Survoler(CentreApercu(1));
        Appuyer(a, CentreApercu(1));
        Relacher(a, a, CentreApercu(1));
        for (int j = 1; j <= 4; ++j) {  // bit for bit
            QVERIFY(SequencesSource[1].Points[j].X == avant.Points[j].X);
            QVERIFY(SequencesSource[1].Points[j].Y == avant.Points[j].Y);
        }
    }

    // The add-point marker dragged near the end of the chain appends a point,
    // near its start puts it first; its cross follows the pointer over the
    // view, and the fit by the ticked boxes follows the drop.
    void lePointAAjouterRejointLUnDesBouts_data() {
        QTest::addColumn<QPointF>("pointeur");
        QTest::addColumn<int>("place");
        QTest::newRow("près de la fin") << QPointF(230, 60) << 2;
        QTest::newRow("près du début") << QPointF(70, 60) << 1;
    }
    void lePointAAjouterRejointLUnDesBouts() {
        QFETCH(QPointF, pointeur);
        pointeur = SurPixel(f->pctTransf, pointeur);
        QFETCH(int, place);
        f->chkCentrer[2]->setChecked(true);
        test::DefinirProjet({test::Seq({{100, 50}, {200, 50}})});
        f->TracerProjet2D(false);
        ZoneDessin* marqueur = f->pctAjoutPoint;
        ZoneDessin* v = f->pctTransf;
        const QImage image = marqueur->Image();

        Appuyer(marqueur, {10, 10});
        QVERIFY(marqueur->EnGlisser());
        Glisser(marqueur, marqueur, {12, 12});
        QVERIFY(Chercher(*marqueur, vbBlue).nombre > 0);
        Glisser(marqueur, v, pointeur);
        QCOMPARE(Chercher(*marqueur, vbBlue).nombre, 0);
        QCOMPARE(marqueur->Image(), image);
        QVERIFY(Chercher(*v, kCroixPoint).boite.contains(v->VersPixels(pointeur.x(), pointeur.y()).toPoint()));
        QVERIFY(Chercher(*v, kMagenta).nombre > 0);

        Relacher(marqueur, v, pointeur);
        QCOMPARE(NbSequencesTransf, 2);
        QCOMPARE(SequencesTransf[place].NombrePoints, 1);
        const double dy = BlocY / 2.0 - (pointeur.y() + 50) / 2;  // centred up in the block
        QVERIFY(std::abs(SequencesTransf[place].Points[1].X - pointeur.x()) < 1e-3);
        QVERIFY(std::abs(SequencesTransf[place].Points[1].Y - (pointeur.y() + dy)) < 1e-3);
    }
};

QTEST_MAIN(AjoutProjetTest)
#include "ajout_projet_test.moc"
