// The pointer tools on the project view as the user drives them: presses,
// drags and releases placed through the view's scale, the keys, the point
// tools and the recentring, read from the project, the undo stack, the band
// and the view's pixels.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>
#include <functional>

#include "core/arrondi.h"
#include "core/etat.h"
#include "design2d/aides_2d.h"
#include "design2d/bloc_projet.h"
#include "design2d/etat.h"
#include "design2d/etat_edition.h"
#include "design2d/undo_2d.h"
#include "design2d/ui/aide_fenetre_2d.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design2d/ui/pointeurs_2d.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"

using namespace korvane;

namespace {

constexpr int32_t kBleu = RGB(0, 0, 255);
constexpr int32_t kNoir = RGB(0, 0, 0);
constexpr int32_t kRouge = RGB(255, 0, 0);
constexpr int32_t kRose = RGB(220, 114, 228);

// A closed 40 mm square from (100, 100), and a path further right.
TypeSequence Carre(bool selectionne) {
    return test::Seq({{100, 100}, {140, 100}, {140, 140}, {100, 140}, {100, 100}}, selectionne);
}
TypeSequence Chemin(bool selectionne = false) { return test::Seq({{300, 100}, {310, 105}}, selectionne); }

QImage ImageDe(const QCursor& c) { return c.pixmap().toImage(); }

}  // namespace

class PointeurTest : public QObject {
    Q_OBJECT

    test::EnvironnementFenetre2D* env = nullptr;
    DialoguesDeTest* dialogues = nullptr;
    frmKorvane2D* f = nullptr;

    // The view at `mm` millimetres per pixel, its bottom edge 25 pixels below y = 0.
    void Echelle(double mm = 1) {
        ZoneDessin* v = f->pctTransf;
        v->Scale(0, (v->height() - 25) * mm, v->width() * mm, -25 * mm);
        TaillePixelProjet2D = static_cast<float>(mm);
    }
    QPoint Px(double x, double y) const { return f->pctTransf->VersPixels(x, y).toPoint(); }
    // Pointer events as the view receives them (a drag keeps them on the view).
    void Souris(QEvent::Type type, double x, double y, Qt::MouseButton bouton, Qt::MouseButtons boutons,
                Qt::KeyboardModifiers m = {}) {
        ZoneDessin* v = f->pctTransf;
        const QPointF local = Px(x, y);
        QMouseEvent e(type, local, v->mapToGlobal(local), bouton, boutons, m);
        QApplication::sendEvent(v, &e);
    }
    void Appuyer(double x, double y, Qt::KeyboardModifiers m = {}, Qt::MouseButton b = Qt::LeftButton) {
        Souris(QEvent::MouseButtonPress, x, y, b, b, m);
    }
    void Glisser(double x, double y) { Souris(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton); }
    void Relacher(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        Souris(QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
    }
    void Survoler(double x, double y) { Souris(QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton); }
    // A click of the point tools, on what the pointer snaps to there.
    void Cliquer(double x, double y) {
        Survoler(x, y);
        Appuyer(x, y);
        Relacher(x, y);
    }
    // Released over the library tree: no surface takes the drop.
    void RelacherHorsDeLaVue() {
        const QPoint arbre = f->TreeBibliothequeKV2D->mapToGlobal(f->TreeBibliothequeKV2D->rect().center());
        const QPointF local = f->pctTransf->mapFromGlobal(QPointF(arbre));
        QMouseEvent e(QEvent::MouseButtonRelease, local, QPointF(arbre), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f->pctTransf, &e);
    }

    int32_t Affiche(double x, double y) const { return f->pctTransf->Point(x, y); }
    int32_t Persistant(double x, double y) const {
        return CouleurVB(QColor(f->pctTransf->Image().pixel(Px(x, y))));
    }
    // Pixels of a colour around (x, y), shown or in the persistent image only.
    int Autour(int32_t couleur, double x, double y, int r, bool persistant = false) const {
        int n = 0;
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy)
                n += (persistant ? Persistant(x + dx, y + dy) : Affiche(x + dx, y + dy)) == couleur;
        return n;
    }

    void Outil(int i) { f->optOutils[i]->setChecked(true); }
    // The project on the window's state, drawn once without a snapshot.
    void Projet(std::initializer_list<TypeSequence> sequences) {
        test::DefinirProjet(sequences);
        f->InitialiserOutils();
        MemoriserUndo2D = false;
        f->TracerProjet2D(false);
    }
    QString Boite(int i) const { return f->txtMesures[i]->text(); }
    const std::vector<DialoguesScriptes::Boite>& Boites() { return (*dialogues)->boites; }

private slots:
    void init() {
        env = new test::EnvironnementFenetre2D;
        dialogues = new DialoguesDeTest;
        ReinitialiserOuvreurs();
        InstallerFenetre2D();
        InstallerFinProgramme([] {});
        Ouvrir(FenetreMode::Fenetre2D);
        f = frmKorvane2D::InstanceChargee();
        QVERIFY(f);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        Echelle();
    }

    void cleanup() {
        test::FermerFenetre2D();
        QTRY_VERIFY(!frmKorvane2D::InstanceChargee());
        frmImages::Decharger();
        ReinitialiserOuvreurs();
        InstallerFinProgramme(nullptr);
        delete dialogues;
        delete env;
    }

    // Pressed inside the selection (on a handle for the stretch), dragged and
    // released on the view: the previews draw the selection where the drag
    // takes it and push nothing; the drop applies it once, with one snapshot.
    void glisserDeplaceTourneOuEtire() {
        struct Cas {
            const char* nom;
            int outil;
            QPointF appui, passage, lacher;
            std::function<QPointF(QPointF)> attendu;
            QString boite0, boite1;
            bool selectionMasquee;  // the preview redraws the project without the selection
        };
        const Cas cas[] = {
            {"deplacer", 0, {120, 120}, {130, 123}, {140, 127}, [](QPointF p) { return p + QPointF(20, 7); },
             "20.00", "7.00", true},
            // A quarter turn counter-clockwise about the middle of the box.
            {"tourner", 1, {140, 120}, {130, 135}, {120, 140},
             [](QPointF p) { return QPointF(120 - (p.y() - 120), 120 + (p.x() - 120)); }, "90.00", "", true},
            // The right side's handle, one width further: twice as wide about the left side.
            {"etirer", 2, {140, 120}, {160, 120}, {180, 120},
             [](QPointF p) { return QPointF(100 + 2 * (p.x() - 100), p.y()); }, "200.00", "100.00", false},
        };
        for (const Cas& c : cas) {
            Outil(c.outil);
            Projet({Carre(true), Chemin()});
            const TypeSequence chemin = SequencesTransf[2];
            const int32_t avant = PositionUndo2D;

            // Hovering the press point: the rotate tool's line from the centre,
            // the stretch tool's sizing pointer over the handle.
            Survoler(c.appui.x(), c.appui.y());
            if (c.outil == 1) QCOMPARE(Affiche(130, 120), kBleu);
            if (c.outil == 2) QCOMPARE(f->pctTransf->cursor().shape(), Qt::SizeHorCursor);
            Appuyer(c.appui.x(), c.appui.y());
            QVERIFY2(f->pctTransf->EnGlisser(), c.nom);
            Glisser(c.passage.x(), c.passage.y());
            Glisser(c.lacher.x(), c.lacher.y());
            QVERIFY2(PositionUndo2D == avant, c.nom);
            QCOMPARE(Boite(0), c.boite0);
            if (!c.boite1.isEmpty()) QCOMPARE(Boite(1), c.boite1);
            // The preview in blue on the temporary layer; the persistent image
            // without the selection, or with it where it was for the stretch.
            const QPointF bord = c.attendu({110, 140});
            QVERIFY2(Autour(kBleu, bord.x(), bord.y(), 1) > 0, c.nom);
            QVERIFY2((Persistant(110, 140) == kBleu) != c.selectionMasquee, c.nom);

            Relacher(c.lacher.x(), c.lacher.y());
            QVERIFY(!f->pctTransf->EnGlisser());
            QVERIFY2(PositionUndo2D == avant + 1, c.nom);
            const TypeSequence& s = SequencesTransf[1];
            for (int32_t j = 1; j <= 5; ++j) {
                const QPointF p = c.attendu({Carre(false).Points[j].X, Carre(false).Points[j].Y});
                QVERIFY2(std::abs(s.Points[j].X - p.x()) < 1e-4 && std::abs(s.Points[j].Y - p.y()) < 1e-4, c.nom);
            }
            const QPointF coin = c.attendu({100, 100}), oppose = c.attendu({140, 140});
            QVERIFY2(std::abs(s.Xmin - std::min(coin.x(), oppose.x())) < 1e-4, c.nom);
            QVERIFY2(std::abs(s.Ymax - std::max(coin.y(), oppose.y())) < 1e-4, c.nom);
            QCOMPARE(SequencesTransf[2].Points[1].X, chemin.Points[1].X);
            QCOMPARE(Boite(0), c.boite0);
            QCOMPARE(f->pctTransf->ImageAffichee(), f->pctTransf->Image());  // the layer went with the redraw
        }
    }

    // The drop fits the whole project to the block by the ticked boxes.
    void chaqueDepotAjusteLeProjetAuBloc() {
        f->chkCentrer[1]->setChecked(true);  // centre across: on the block's middle, x = 10 + 300 / 2
        Projet({Carre(true), Chemin()});
        Appuyer(120, 120);
        Glisser(140, 145);
        Relacher(140, 145);
        CalculerEncombrementProjet();
        QCOMPARE((XminProjet + XmaxProjet) / 2, 160.0f);
        QCOMPARE(SequencesTransf[1].Ymin, 125.0f);  // not centred upwards: the drag's 25 mm
    }

    // Released off the view, a drag is taken back: a move is not applied, a
    // rotation that turned the points in place puts them back with their
    // boxes, and the band's totals are those of the press, with no snapshot.
    // Delete and Escape meanwhile leave the selection the drag works on.
    void unGlisserLacheHorsDeLaVueEstRepris() {
        const struct {
            int outil;
            QPointF appui, lacher;
            QString boite0;
        } cas[] = {{0, {120, 120}, {150, 130}, "0.00"}, {1, {140, 120}, {120, 140}, "0.00"}, {2, {140, 120}, {160, 120}, "100.00"}};
        for (const auto& c : cas) {
            Outil(c.outil);
            Projet({Carre(true), Chemin()});
            const TypeSequence carre = SequencesTransf[1];
            const int32_t avant = PositionUndo2D;
            Appuyer(c.appui.x(), c.appui.y());
            Glisser(c.lacher.x(), c.lacher.y());
            QVERIFY(Boite(0) != c.boite0);
            // The keys wait for the end of the drag: its selection stays.
            QTest::keyClick(f, Qt::Key_Delete);
            QTest::keyClick(f, Qt::Key_Escape);
            RelacherHorsDeLaVue();
            QCOMPARE(NbSequencesTransf, 2);
            QCOMPARE(NbSequencesSelectionnees, 1);
            QVERIFY(!f->pctTransf->EnGlisser());
            const TypeSequence& s = SequencesTransf[1];
            for (int32_t j = 1; j <= 5; ++j) {
                QCOMPARE(s.Points[j].X, carre.Points[j].X);
                QCOMPARE(s.Points[j].Y, carre.Points[j].Y);
            }
            QCOMPARE(s.Xmax, carre.Xmax);
            QCOMPARE(DeplacementOutilX, 0.0f);
            QCOMPARE(AngleOutil, 0.0f);
            QCOMPARE(EchelleOutilX, 1.0f);
            QCOMPARE(Boite(0), c.boite0);
            QCOMPARE(PositionUndo2D, avant);
            QCOMPARE(Persistant(110, 140), kBleu);  // the selection drawn again
            QCOMPARE(f->pctTransf->ImageAffichee(), f->pctTransf->Image());
        }
    }

    // Ctrl is read at every drag-over and again at the drop: released between
    // the two, the last factors apply about the opposite side.
    void etirerAvecCtrlLuAuDepot() {
        Outil(2);
        Projet({Carre(true)});
        Appuyer(140, 120);
        QTest::keyPress(f, Qt::Key_Control);
        Glisser(160, 120);  // about the middle, x = 120: twice as wide
        QCOMPARE(Boite(0), "200.00");
        QVERIFY(Autour(kBleu, 80, 110, 1) > 0);
        QCOMPARE(f->lblDimensionSelection->text(), "Sélection : 80.00 mm x 40.00 mm");
        QTest::keyRelease(f, Qt::Key_Control);
        Relacher(160, 120);
        QCOMPARE(SequencesTransf[1].Xmin, 100.0f);
        QCOMPARE(SequencesTransf[1].Xmax, 180.0f);
    }

    // Without a modifier a press selects (with the move tool it drags at
    // once); Ctrl toggles; Shift does nothing; a press on empty space starts
    // a rubber band that toggles what lies inside it. Each change is one
    // snapshot; an empty project only shows its hint beside the pointer.
    void selectionParAppuiEtParCadre() {
        Appuyer(200, 200);
        QVERIFY(f->lblAvertissementTransf->isVisible());
        QCOMPARE(f->lblAvertissementTransf->text(), QString::fromStdString(Textes2D[8]).replace("\r\n", "\n"));
        QCOMPARE(f->lblAvertissementTransf->pos(), f->pctTransf->mapTo(f, Px(203, 234)));
        const QLabel* l = f->lblAvertissementTransf;
        QCOMPARE(QApplication::widgetAt(l->mapToGlobal(l->rect().center())), f->pctTransf);  // the pointer stays the view's
        Relacher(200, 200);
        Survoler(200, 180);
        QVERIFY(f->lblAvertissementTransf->isVisible());
        Survoler(201, 180);
        QVERIFY(!f->lblAvertissementTransf->isVisible());

        Projet({Carre(false), Chemin()});
        int32_t avant = PositionUndo2D;
        Appuyer(120, 120);
        QCOMPARE(NbSequencesSelectionnees, 1);
        QCOMPARE(SequencesTransf[1].Selection, int16_t(1));
        QVERIFY(f->pctTransf->EnGlisser());
        QCOMPARE(PositionUndo2D, avant + 1);
        f->pctTransf->Drag(vbCancelDrag);

        Outil(1);  // no drag from a selecting press
        avant = PositionUndo2D;
        Appuyer(305, 102, Qt::ControlModifier);
        Relacher(305, 102);
        QCOMPARE(NbSequencesSelectionnees, 2);
        Appuyer(120, 120, Qt::ShiftModifier);
        Appuyer(120, 120, Qt::AltModifier);
        Appuyer(120, 120, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(NbSequencesSelectionnees, 2);
        QCOMPARE(PositionUndo2D, avant + 1);
        QVERIFY(!SelectionParCadre);

        // Outside the selection on nothing: everything deselected, a band
        // drawn dashed on the layer, the square inside it toggled at the release.
        Appuyer(90, 90);
        QCOMPARE(NbSequencesSelectionnees, 0);
        QVERIFY(SelectionParCadre);
        Glisser(200, 150);
        QVERIFY(Autour(kNoir, 170, 150, 3) > 0);
        QCOMPARE(Autour(kNoir, 170, 150, 3, true), 0);
        Relacher(200, 150);
        QVERIFY(!SelectionParCadre);
        QCOMPARE(NbSequencesSelectionnees, 1);
        QCOMPARE(SequencesTransf[1].Selection, int16_t(1));
        QCOMPARE(PositionUndo2D, avant + 3);
        QCOMPARE(Autour(kNoir, 170, 150, 3), 0);
    }

    // A right or middle press recentres the view on the pressed point rounded
    // half to even, puts the pointer in the middle and gives the zoom slider
    // the focus, whose wheel then zooms about that point; no snapshot.
    void recentrerPuisZoomerALaMolette() {
        Echelle(0.5);
        Projet({Carre(false)});
        const int32_t avant = PositionUndo2D;
        ZoneDessin* v = f->pctTransf;
        const double largeur = v->ScaleWidth();
        const struct {
            Qt::MouseButton bouton;
            double x, y;
            int32_t cx, cy;
        } cas[] = {{Qt::RightButton, 123.5, 56.5, 124, 56}, {Qt::MiddleButton, 80.5, 101.5, 80, 102}};
        for (const auto& c : cas) {
            Echelle(0.5);
            f->txtBloc[0]->setFocus();
            Appuyer(c.x, c.y, {}, c.bouton);
            Relacher(c.x, c.y, c.bouton);
            QCOMPARE(CentreZoomX, c.cx);
            QCOMPARE(CentreZoomY, c.cy);
            QCOMPARE(v->ScaleLeft() + v->ScaleWidth() / 2, double(c.cx));
            QCOMPARE(v->ScaleTop() + v->ScaleHeight() / 2, double(c.cy));
            QCOMPARE(v->ScaleWidth(), largeur);
            QCOMPARE(QCursor::pos(), v->mapToGlobal(QPoint(CLng(v->width() / 2.0 - 2), CLng(v->height() / 2.0 - 2))));
            QVERIFY(f->sliderZoom->hasFocus());
            QCOMPARE(PositionUndo2D, avant);
        }
        QWheelEvent molette(QPointF(10, 10), v->mapToGlobal(QPointF(10, 10)), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
        QApplication::sendEvent(v, &molette);
        QVERIFY(std::abs(v->ScaleWidth() - largeur * 0.9) < 1e-3);
        QVERIFY(std::abs(v->ScaleLeft() + v->ScaleWidth() / 2 - 80) < 1e-3);
        QCOMPARE(f->sliderZoom->value(), 0);
        QCOMPARE(PositionUndo2D, avant);
    }

    // Escape abandons a measure under way and keeps the selection, then
    // deselects with a snapshot (the band keeps its state); Ctrl shows its
    // pointer with the tools that select only.
    void echapEtCtrl() {
        Outil(4);
        Projet({Carre(true), Chemin()});
        Cliquer(101, 101);
        QVERIFY(PremierPointMesure);
        int32_t avant = PositionUndo2D;
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(!PremierPointMesure);
        QCOMPARE(NbSequencesSelectionnees, 1);
        QCOMPARE(PositionUndo2D, avant + 1);
        QTest::keyClick(f, Qt::Key_Escape);
        QCOMPARE(NbSequencesSelectionnees, 0);
        QCOMPARE(SequencesTransf[1].Selection, int16_t(0));
        QCOMPARE(PositionUndo2D, avant + 2);

        Outil(0);
        Projet({Carre(true), Chemin()});
        QVERIFY(f->txtMesures[0]->isEnabled());
        QTest::keyClick(f, Qt::Key_Escape);
        QCOMPARE(NbSequencesSelectionnees, 0);
        QVERIFY(f->txtMesures[0]->isEnabled());

        for (int outil : {0, 1, 2, 4, 5, 6}) {
            Outil(outil);
            const QImage propre = ImageDe(PointeurOutil2D(static_cast<int16_t>(outil)));
            QTest::keyPress(f, Qt::Key_Control);
            QCOMPARE(ImageDe(f->pctTransf->cursor()), outil <= 2 ? ImageDe(PointeurCtrl2D()) : propre);
            QTest::keyRelease(f, Qt::Key_Control);
            QCOMPARE(ImageDe(f->pctTransf->cursor()), propre);
        }
    }

    // The Delete key and the delete command (KeyUp 46) leave the same project;
    // typed into a box of the band, Delete edits the box and deletes nothing.
    void supprimerAuClavierCommeLaCommande() {
        for (bool tout : {false, true}) {
            struct Etat {
                std::vector<std::pair<double, double>> debuts;
                int32_t selection;
                bool bandeau;
                double largeurVue;
            };
            auto lire = [&] {
                Etat e{{}, NbSequencesSelectionnees, f->txtMesures[0]->isEnabled(), f->pctTransf->ScaleWidth()};
                for (int32_t i = 1; i <= NbSequencesTransf; ++i)
                    e.debuts.emplace_back(SequencesTransf[i].Points[1].X, SequencesTransf[i].Points[1].Y);
                return e;
            };
            Projet({Carre(true), Chemin(tout)});
            const int32_t avant = PositionUndo2D;
            QTest::keyClick(f, Qt::Key_Delete);
            const Etat clavier = lire();
            QCOMPARE(PositionUndo2D, avant + 1);
            Echelle();
            Projet({Carre(true), Chemin(tout)});
            f->Form_KeyUp(46, 0);
            const Etat commande = lire();
            QCOMPARE(clavier.debuts, commande.debuts);
            QCOMPARE(clavier.selection, commande.selection);
            QCOMPARE(clavier.bandeau, commande.bandeau);
            QCOMPARE(clavier.largeurVue, commande.largeurVue);
            QCOMPARE(commande.debuts.size(), tout ? 0u : 1u);
            QCOMPARE(commande.selection, 0);
            // Everything deleted: the view on the whole travel, the band greyed.
            QCOMPARE(commande.bandeau, !tout);
            QCOMPARE(commande.largeurVue == 1 * f->pctTransf->width(), !tout);
            Echelle();
        }

        Projet({Carre(true), Chemin()});
        f->txtMesures[0]->setFocus();
        f->txtMesures[0]->setText("12");
        f->txtMesures[0]->setCursorPosition(0);
        QTest::keyClick(f->txtMesures[0], Qt::Key_Delete);
        QCOMPARE(f->txtMesures[0]->text(), "2");
        QCOMPARE(NbSequencesTransf, 2);
        QTest::keyClick(f->txtMesures[0], Qt::Key_Escape);
        QCOMPARE(NbSequencesSelectionnees, 1);
    }

    // The measure snaps to project points, then block corners; its first
    // click takes a point, the second draws the measure until the next
    // redraw, with no snapshot.
    void mesurer() {
        Outil(4);
        Projet({Chemin(), Carre(false), test::Seq({{106, 108}})});
        Survoler(101, 101);
        QVERIFY(PointAccrocheTrouve);
        QCOMPARE(PointAccrocheX, 100.0f);
        QVERIFY(Autour(kRose, 100, 100, 4) > 0);
        QCOMPARE(Autour(kRose, 100, 100, 4, true), 0);
        // Moving onto the window's background takes the highlight away.
        const QPointF fond = f->lblBoiteOutils->mapTo(f, QPointF(2, 2));
        QMouseEvent ailleurs(QEvent::MouseMove, fond, f->mapToGlobal(fond), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f, &ailleurs);
        QCOMPARE(Autour(kRose, 100, 100, 4), 0);
        // A block corner (10, 150) when no project point is near.
        Survoler(12, 148);
        QVERIFY(PointAccrocheTrouve);
        QCOMPARE(PointAccrocheX, 10.0f);
        QCOMPARE(PointAccrocheY, 150.0f);
        Survoler(50, 50);
        QVERIFY(!PointAccrocheTrouve);
        QCOMPARE(Autour(kRose, 10, 150, 4), 0);

        const int32_t avant = PositionUndo2D;
        Cliquer(101, 101);
        QVERIFY(PremierPointMesure);
        Survoler(106, 110);
        QVERIFY(f->lblMesure->isVisible());
        QCOMPARE(f->lblMesure->text(), "10.00");
        Survoler(60, 60);  // nothing there: the label goes, the line follows the pointer
        QVERIFY(!f->lblMesure->isVisible());
        QVERIFY(Autour(kNoir, 62, 62, 2) > 0);
        Cliquer(106, 109);
        QVERIFY(!PremierPointMesure);
        QCOMPARE(DistanceMesuree, 10.0f);
        QCOMPARE(f->lblMetre->text(), "Suivant X : 6.00 mm - Suivant Y : 8.00 mm");
        QVERIFY(f->lblMesure->isVisible());
        const QRect l = f->lblMesure->geometry();
        const QPoint milieu = f->pctTransf->mapTo(f, Px(103, 104));
        QVERIFY(std::abs(l.center().x() - milieu.x()) <= 1);
        QCOMPARE(l.bottom() + 1, milieu.y());
        QCOMPARE(PositionUndo2D, avant);
        QVERIFY(Autour(kRouge, 106, 108, 5, true) > 0);  // in the persistent image
        MemoriserUndo2D = false;
        f->TracerProjet2D(false);
        QCOMPARE(Autour(kRouge, 106, 108, 5), 0);
    }

    // A split keeps the point in both parts (refused at the ends with
    // messages 13 and 14), ticks the colours box and is one undo step; the
    // entry point makes a closed path start and end on the chosen point.
    void couperEtPointDEntree() {
        Outil(5);
        Projet({test::Seq({{200, 100}, {210, 100}, {220, 100}, {230, 100}, {240, 100}}, true), Carre(false)});
        f->chkCouleurProfils->setChecked(false);
        int32_t avant = PositionUndo2D;
        Cliquer(200, 101);
        Cliquer(240, 101);
        QCOMPARE(Boites().size(), 2u);
        QCOMPARE(Boites()[0].prompt, MessagesEtTitres[1][13]);
        QCOMPARE(Boites()[0].titre, MessagesEtTitres[2][13]);
        QCOMPARE(Boites()[0].boutons, int(vbInformation));
        QCOMPARE(Boites()[1].prompt, MessagesEtTitres[1][14]);
        QCOMPARE(NbSequencesTransf, 2);
        QCOMPARE(PositionUndo2D, avant);

        Cliquer(221, 101);
        QCOMPARE(NbSequencesTransf, 3);
        QCOMPARE(SequencesTransf[1].NombrePoints, 3);
        QCOMPARE(SequencesTransf[2].NombrePoints, 3);
        QCOMPARE(SequencesTransf[1].Points[3].X, 220.0);
        QCOMPARE(SequencesTransf[2].Points[1].X, 220.0);
        QCOMPARE(SequencesTransf[3].Points[1].X, 100.0);
        QCOMPARE(NbSequencesSelectionnees, 0);
        QVERIFY(f->chkCouleurProfils->isChecked());
        QCOMPARE(PositionUndo2D, avant + 1);

        Outil(6);
        avant = PositionUndo2D;
        Cliquer(221, 101);  // the first point of the second part (it wins over the end of the first): nothing
        QCOMPARE(SequencesTransf[2].NombrePoints, 3);
        QCOMPARE(SequencesTransf[2].Points[1].X, 220.0);
        QCOMPARE(PositionUndo2D, avant);
        Cliquer(141, 141);
        const TypeSequence& s = SequencesTransf[3];
        QCOMPARE(s.NombrePoints, 5);
        const double attendus[5][2] = {{140, 140}, {100, 140}, {100, 100}, {140, 100}, {140, 140}};
        for (int j = 0; j < 5; ++j) {
            QCOMPARE(s.Points[j + 1].X, attendus[j][0]);
            QCOMPARE(s.Points[j + 1].Y, attendus[j][1]);
        }
        QCOMPARE(PositionUndo2D, avant + 1);
    }
};

QTEST_MAIN(PointeurTest)
#include "pointeur_test.moc"
