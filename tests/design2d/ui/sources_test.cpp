// The library pick and the source preview of the 2D window: every kind of file
// picked in the tree, the label and its timer, a failed read, and the preview
// read by pixel (fit, marks, crosses) with its three buttons.

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <filesystem>
#include <string>

#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "core/sequences.h"
#include "design2d/aides_2d.h"
#include "aide_fenetre_2d.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/echantillons.h"
#include "support/dossier_temporaire.h"

using namespace korvane;

namespace {

namespace fs = std::filesystem;

constexpr int32_t kNoir = RGB(0, 0, 0);
constexpr int32_t kRouge = RGB(255, 0, 0);
constexpr int32_t kBlanc = RGB(255, 255, 255);

// The fixtures the tree shows, under the names the tests pick them by.
const std::pair<const char*, const char*> kFixtures[] = {
    {"design2d/trois_quatre.wvo", "trois_quatre.wvo"}, {"projet/deux_sequences.kvx", "plaque.kvx"},
    {"design2d/aile.kvx", "aile.kvx"},                 {"design2d/deux_contours.txt", "deux_contours.txt"},
    {"toolslib/rectangle.dxf", "rectangle.dxf"},       {"toolslib/selig.dat", "selig.dat"},
    {"design2d/carre.plt", "carre.plt"},               {"toolslib/dessin.eps", "dessin.eps"},
    {"design2d/profils.cpx", "profils.cpx"},           {"design2d/profils.kv", "profils.kv"},
    {"design2d/coupe.kv", "profils_coupe.kv"},
    {"design2d/point_sans_y.txt", "point_sans_y.txt"}, {"design2d/sans_largeur.dat", "sans_largeur.dat"},
    {"design2d/point_incomplet.cpx", "point_incomplet.cpx"},
    {"design2d/aile_sans_racine.kvx", "aile_sans_racine.kvx"},
    {"toolslib/carre_pouces.dxf", "carre_pouces.dxf"}, {"toolslib/arcs.eps", "arcs.eps"},
};

TypeSequence Seq(std::initializer_list<std::pair<double, double>> points) { return test::Seq(points); }

}  // namespace

class SourcesTest : public QObject {
    Q_OBJECT

    test::DossierTemporaire* dossier = nullptr;
    frmKorvane2D* f = nullptr;
    int W = 0, H = 0;

    QTreeWidgetItem* Noeud(const std::string& nom) const {
        const std::string cle = DossierBibliotheque + nom;
        for (QTreeWidgetItemIterator it(f->TreeBibliothequeKV2D); *it; ++it)
            if (CleNoeud(*it) == cle) return *it;
        return nullptr;
    }
    void Choisir(const std::string& nom) {
        QTreeWidgetItem* n = Noeud(nom);
        QVERIFY2(n, nom.c_str());
        f->TreeBibliothequeKV2D_NodeClick(n);
    }

    // Puts this list into the source list and fits and draws it.
    void Source(std::initializer_list<TypeSequence> sequences) {
        SequencesSource.ReDim(static_cast<int>(sequences.size()));
        int i = 1;
        for (const TypeSequence& s : sequences) SequencesSource[i++] = s;
        NbSequencesSource = static_cast<int32_t>(sequences.size());
        f->CalculAffichageInitialKV2D();
        f->TraceSequKV2D();
    }

    int32_t Pixel(double x, double y) const { return f->pctSequKV2D->Point(x, y); }
    // How many pixels of the colour in the rectangle (preview pixels, ends included).
    int Compter(int32_t couleur, int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y) n += Pixel(x, y) == couleur;
        return n;
    }
    // The box of every pixel that is not the background.
    QRect Dessin() const {
        const QImage& im = f->pctSequKV2D->Image();
        const QRgb fond = im.pixel(0, 0);
        QRect r;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (im.pixel(x, y) != fond) r |= QRect(x, y, 1, 1);
        return r;
    }

private slots:
    void init() {
        test::ReinitialiserEtat2D();
        dossier = new test::DossierTemporaire;
        CheminINI = *dossier / "Korvane.ini";
        OublierProfilsEnCache();
        const fs::path bibliotheque = dossier->chemin() / "Bibliotheque";
        fs::create_directories(bibliotheque / "Mes Decoupes");
        fs::create_directories(bibliotheque / "profils.dxf");  // a folder named like a drawing
        for (const auto& [source, nom] : kFixtures)
            fs::copy_file(std::string(KORVANE_TEST_DATA) + "/" + source, bibliotheque / nom);
        QVERIFY(CreerFichierDXFCercle((bibliotheque / "cercle.dxf").string()));
        QVERIFY(CreerFichierTXTRectangleCarre((bibliotheque / "rectangles.txt").string()));
        DossierBibliotheque = bibliotheque.string() + "/";
        MachineCourante.CourseX = 1000;
        MachineCourante.CourseY = 500;
        DistNettoyage = 0.1f;
        Langue = "Francais";
        TraduireTextes2D();
        f = &frmKorvane2D::Instance();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        W = f->pctSequKV2D->width();
        H = f->pctSequKV2D->height();
    }

    void cleanup() {
        test::FermerFenetre2D();
        QTRY_VERIFY(!frmKorvane2D::InstanceChargee());
        frmImages::Decharger();
        CheminINI.clear();
        delete dossier;
        test::ReinitialiserEtat2D();
    }

    void chaqueSorteDeFichierRemplitLaListe_data() {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<int>("sequences");
        QTest::addColumn<QString>("legende");
        QTest::addColumn<bool>("nettoyage");
        QTest::newRow("wvo") << "trois_quatre.wvo" << 3 << "Projet 2D" << false;
        QTest::newRow("kvx 2D") << "plaque.kvx" << 3 << "Projet 2D" << false;
        QTest::newRow("kvx 4 axes") << "aile.kvx" << 2 << "Projet 4 axes" << false;
        QTest::newRow("txt") << "deux_contours.txt" << 2 << "Profil(s) .txt" << false;
        QTest::newRow("dxf") << "rectangle.dxf" << 1 << "Profil(s) .dxf" << true;
        QTest::newRow("dat") << "selig.dat" << 1 << "Profil .datsans dimension" << false;
        QTest::newRow("plt") << "carre.plt" << 1 << "Profil(s) .plt" << false;
        QTest::newRow("eps") << "dessin.eps" << -1 << "Profil(s) .eps" << false;
        QTest::newRow("cpx") << "profils.cpx" << 2 << "Projet 4 axes" << false;
        QTest::newRow("kv") << "profils.kv" << 2 << "Projet 4 axes" << false;
        QTest::newRow("cercle de la bibliotheque") << "cercle.dxf" << 1 << "Profil(s) .dxf" << true;
        QTest::newRow("rectangles de la bibliotheque") << "rectangles.txt" << 2 << "Profil(s) .txt" << false;
    }

    void chaqueSorteDeFichierRemplitLaListe() {
        QFETCH(QString, fichier);
        QFETCH(int, sequences);
        QFETCH(QString, legende);
        QFETCH(bool, nettoyage);
        SequenceSourceChoisie = 2;
        SequenceSourceSurvolee = 1;
        EchelleProjet2D = 3;
        test::DefinirProjet({Seq({{0, 0}, {5, 5}})});
        const QImage avant = f->pctSequKV2D->Image();

        Choisir(fichier.toStdString());
        if (sequences < 0)
            QVERIFY(NbSequencesSource > 0);
        else
            QCOMPARE(NbSequencesSource, sequences);
        QCOMPARE(SequencesSource.Count(), NbSequencesSource);
        // Fitted and drawn; nothing picked, hovered or scaled; the project untouched.
        QCOMPARE(SequencesApercu2D.Count(), NbSequencesSource);
        QVERIFY(f->pctSequKV2D->Image() != avant);
        QCOMPARE(SequenceSourceChoisie, 0);
        QCOMPARE(SequenceSourceSurvolee, 0);
        QCOMPARE(EchelleProjet2D, 1.0f);
        QCOMPARE(NbSequencesTransf, 1);
        QVERIFY(!f->lblTypeFichierKV2D->isHidden());
        QCOMPARE(f->lblTypeFichierKV2D->text(), legende);
        QCOMPARE(!f->lblCoeffNettoyage->isHidden(), nettoyage);
        QVERIFY(f->TimerAffichageTypeFichier->Enabled());

        // The timer's first tick folds the labels and stops it.
        emit f->TimerAffichageTypeFichier->Timer();
        QVERIFY(f->lblTypeFichierKV2D->isHidden());
        QVERIFY(f->lblCoeffNettoyage->isHidden());
        QVERIFY(!f->TimerAffichageTypeFichier->Enabled());
    }

    void unClicDansLArbreLitLeFichier() {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // The library's samples are there from the start, and a mouse click reads one.
        QTreeWidgetItem* n = Noeud("cercle.dxf");
        QVERIFY(n);
        QCOMPARE(CleNoeud(f->TreeBibliothequeKV2D->itemBelow(n)), DossierBibliotheque + "dessin.eps");
        f->TreeBibliothequeKV2D->scrollToItem(n);
        const QRect r = f->TreeBibliothequeKV2D->visualItemRect(n);
        QTest::mouseClick(f->TreeBibliothequeKV2D->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(NbSequencesSource, 1);
        QCOMPARE(f->lblTypeFichierKV2D->text(), "Profil(s) .dxf");
        // The arrow keys read the nodes they reach.
        QTest::keyClick(f->TreeBibliothequeKV2D, Qt::Key_Down);
        QCOMPARE(CleNoeud(f->TreeBibliothequeKV2D->currentItem()), DossierBibliotheque + "dessin.eps");
        QCOMPARE(f->lblTypeFichierKV2D->text(), "Profil(s) .eps");
    }

    // A DXF whose header declares inches is read as millimetres and the
    // caption says so below the kind, until the next file; an EPS that
    // paints with a procedure of its own says that part of it is missing.
    // The open command shows the same caption.
    void laLegendeDitLUniteDeclareeEtLesPartiesOmises() {
        const QString pouces = "Profil(s) .dxf\nLe dessin déclare ses coordonnées en pouces ; "
                               "elles sont lues en millimètres.";
        Choisir("carre_pouces.dxf");
        QCOMPARE(NbSequencesSource, 1);
        QCOMPARE(SequencesSource[1].Largeur, 2.0f);
        QCOMPARE(SequencesSource[1].Hauteur, 2.0f);
        QCOMPARE(f->lblTypeFichierKV2D->text(), pouces);
        QVERIFY(!f->lblTypeFichierKV2D->isHidden());
        QVERIFY(f->lblTypeFichierKV2D->height() > 18);  // room for the lines below the kind
        QVERIFY(!f->lblCoeffNettoyage->isHidden());
        QCOMPARE(f->lblCoeffNettoyage->y(), f->lblTypeFichierKV2D->y() + f->lblTypeFichierKV2D->height());
        QVERIFY(!f->TimerAffichageTypeFichier->Enabled());

        // A file with nothing to tell: the kind alone, on one line, for its time.
        Choisir("rectangle.dxf");
        QCOMPARE(f->lblTypeFichierKV2D->text(), "Profil(s) .dxf");
        QCOMPARE(f->lblTypeFichierKV2D->height(), 18);
        QCOMPARE(f->lblCoeffNettoyage->y(), f->lblTypeFichierKV2D->y() + 18);
        QVERIFY(f->TimerAffichageTypeFichier->Enabled());

        // The arcs come in: the rectangle, the circle, the half circle, the corner.
        Choisir("arcs.eps");
        QCOMPARE(NbSequencesSource, 4);
        QCOMPARE(f->lblTypeFichierKV2D->text(), "Profil(s) .eps");

        dossier->ecrire("Bibliotheque/procedure.eps",
                        "%!PS\n/ci {0 360 arc} bind def\n0 0 moveto 10 0 lineto stroke\n50 50 10 ci stroke\n");
        RemplirArbreBibliotheque(*f, DossierBibliotheque, "");
        Choisir("procedure.eps");
        QCOMPARE(NbSequencesSource, 1);
        QVERIFY(f->lblTypeFichierKV2D->text().startsWith("Profil(s) .eps\nUne partie du dessin"));

        DialoguesDeTest dialogues;
        dialogues->fichiers = {DossierBibliotheque + "carre_pouces.dxf"};
        f->cmdOuvrirFichierKV2D->click();
        QCOMPARE(NbSequencesSource, 1);
        QCOMPARE(f->lblTypeFichierKV2D->text(), pouces);
    }

    void unDossierNeLitRienEtRedessineLaListe() {
        Choisir("carre.plt");
        SequenceSourceSurvolee = 1;
        EchelleProjet2D = 2;
        f->pctSequKV2D->Cls();
        for (const char* dossierNoeud : {"Mes Decoupes", "profils.dxf"}) {
            Choisir(dossierNoeud);
            QCOMPARE(NbSequencesSource, 1);
            QCOMPARE(SequenceSourceSurvolee, 0);
            QCOMPARE(EchelleProjet2D, 1.0f);
            QVERIFY(f->lblTypeFichierKV2D->isHidden());
            QVERIFY(f->lblCoeffNettoyage->isHidden());
            QVERIFY(Compter(kNoir, 0, 0, W, H) > 100);  // the previous list drawn again
        }
        // The root node too.
        f->TreeBibliothequeKV2D_NodeClick(f->TreeBibliothequeKV2D->topLevelItem(0));
        QCOMPARE(NbSequencesSource, 1);
    }

    void unTexteSansPointVideLaListeEtLApercu() {
        Choisir("carre.plt");
        QVERIFY(Compter(kNoir, 0, 0, W, H) > 0);
        dossier->ecrire("Bibliotheque/noms.txt", "Premier\r\n\r\nSecond\r\n");
        RemplirArbreBibliotheque(*f, DossierBibliotheque, "");
        Choisir("noms.txt");
        QCOMPARE(NbSequencesSource, 0);
        QCOMPARE(Dessin(), QRect());
        QCOMPARE(f->lblTypeFichierKV2D->text(), "Profil(s) .txt");
    }

    void uneLectureRateeNeChangeRien_data() {
        QTest::addColumn<QString>("fichier");
        QTest::newRow("point sans Y") << "point_sans_y.txt";
        QTest::newRow("profil sans largeur") << "sans_largeur.dat";
        QTest::newRow("point incomplet") << "point_incomplet.cpx";
        QTest::newRow("4 axes sans emplanture") << "aile_sans_racine.kvx";
        QTest::newRow("kv coupé avant Fin=") << "profils_coupe.kv";
        QTest::newRow("fichier disparu") << "disparu.dxf";
    }

    void uneLectureRateeNeChangeRien() {
        QFETCH(QString, fichier);
        DialoguesDeTest dialogues;
        dossier->ecrire("Bibliotheque/disparu.dxf", "");
        RemplirArbreBibliotheque(*f, DossierBibliotheque, "");
        fs::remove(dossier->chemin() / "Bibliotheque" / "disparu.dxf");
        Choisir("rectangle.dxf");
        const Tableau<TypeSequence, 1> liste = SequencesSource;
        const QImage apercu = f->pctSequKV2D->Image();
        SequenceSourceSurvolee = 1;
        EchelleProjet2D = 2;

        Choisir(fichier.toStdString());
        QCOMPARE(dialogues->boites.size(), std::size_t(1));
        QCOMPARE(dialogues->boites[0].prompt, MessagesEtTitres[1][10]);
        QCOMPARE(dialogues->boites[0].titre, MessagesEtTitres[2][10]);
        QCOMPARE(dialogues->boites[0].boutons, int(vbOKOnly + vbCritical));
        QCOMPARE(NbSequencesSource, 1);
        QVERIFY(SequencesSource == liste);
        QVERIFY(f->pctSequKV2D->Image() == apercu);
        QCOMPARE(SequenceSourceSurvolee, 1);
        QCOMPARE(EchelleProjet2D, 2.0f);
        // The label of the file shown stays until its own time is up.
        QCOMPARE(f->lblTypeFichierKV2D->text(), "Profil(s) .dxf");
        QVERIFY(!f->lblTypeFichierKV2D->isHidden());
        QVERIFY(f->TimerAffichageTypeFichier->Enabled());
    }

    void lApercuSAjusteSurLeDessin() {
        AfficherSensSequences = false;  // the start marks would widen the drawing
        // One point: scale 1, at the middle, as a cross without mark.
        Source({Seq({{123.5, -5}})});
        QCOMPARE(EchelleApercu2D, 1.0f);
        QCOMPARE(SequencesApercu2D[1].Points[1].X, W / 2.0);
        QCOMPARE(SequencesApercu2D[1].Points[1].Y, H / 2.0);
        const QRect croix = Dessin();
        QVERIFY2(croix.width() >= 7 && croix.width() <= 9 && croix.height() >= 7 && croix.height() <= 9,
                 qPrintable(QString("%1 x %2").arg(croix.width()).arg(croix.height())));
        QCOMPARE(Compter(kRouge, 0, 0, W, H), 0);
        QCOMPARE(Compter(kNoir, 0, 0, W, H), croix.width() * 2 - 1);

        // Upright: the height decides; flat: the width. Both centred.
        Source({Seq({{50, 0}, {50, 80}})});
        QCOMPARE(EchelleApercu2D, float((H - 16) / 80.0));
        // 8 pixels free above and below (a line leaves out its last pixel).
        QVERIFY(std::abs(Dessin().top() - 8) <= 1);
        QVERIFY(std::abs(Dessin().bottom() - (H - 8)) <= 1);
        Source({Seq({{0, 20}, {300, 20}}), Seq({{0, 20}})});
        QCOMPARE(EchelleApercu2D, float((W - 16) / 300.0));
        QCOMPARE(Dessin().left(), 8 - 4);  // the cross of the second sequence reaches 4 pixels out

        // A wide flat drawing spans the width less the margins, centred upright.
        Source({Seq({{0, 0}, {1000, 0}, {1000, 10}, {0, 10}, {0, 0}})});
        const QRect d = Dessin();
        QVERIFY(EchelleApercu2D < (H - 16) / 10.0);
        QCOMPARE(d.left(), 8);
        QVERIFY(d.right() >= W - 9 && d.right() <= W - 8);
        QVERIFY(std::abs((d.top() + d.bottom()) / 2 - H / 2) <= 1);
    }

    void lesMarquesDeSensInversentLeTraitSousElles() {
        // A line left to right through the middle: the stub along its first
        // 10 pixels shows white over the black line, then the line is black.
        Source({Seq({{0, 0}, {100, 0}})});
        const int y = H / 2;
        QCOMPARE(Pixel(8, y), kRouge);  // the dot on the first point
        QCOMPARE(Compter(kBlanc, 12, y, 16, y), 5);
        QCOMPARE(Compter(kNoir, 20, y, 60, y), 41);
        // Beside the line the stub, two pixels wide, inverts the background instead.
        const int32_t inverseFond = ~(RGB(230, 61, 61) & f->pctSequKV2D->BackColor()) & 0xFFFFFF;
        QCOMPARE(Compter(inverseFond, 12, y - 1, 16, y + 1), 5);

        // A sequence whose two first points coincide gets the dot without stub;
        // a one-point sequence gets neither.
        Source({Seq({{0, 0}, {0, 0}, {100, 0}}), Seq({{50, 10}})});
        QCOMPARE(Pixel(8, H / 2.0 - 5 * EchelleApercu2D), kRouge);
        QCOMPARE(Compter(kBlanc, 0, 0, W, H), 0);
        QCOMPARE(Compter(kRouge, 0, 0, W, H), Compter(kRouge, 5, 0, 11, H));
    }

    void sansMarquesLeDessinNEstPasAjuste() {
        Source({Seq({{0, 0}, {100, 0}, {100, 50}})});
        QVERIFY(Compter(kRouge, 0, 0, W, H) > 0);
        const QRect avant = Dessin();
        // The source moves; with the marks off only the drawing is redone, from
        // the fit of before.
        for (TypePoint& p : SequencesSource[1].Points) p.X *= 2;
        CalculerEncombrementSequence(SequencesSource[1]);
        f->cmdAfficherSensSequ->click();
        QVERIFY(!AfficherSensSequences);
        QCOMPARE(Compter(kRouge, 0, 0, W, H), 0);
        QVERIFY(std::abs(Dessin().width() - avant.width()) <= 4);
        QVERIFY(std::abs(Dessin().height() - avant.height()) <= 4);
        // With the marks on again the new source is fitted.
        f->cmdAfficherSensSequ->click();
        QVERIFY(AfficherSensSequences);
        QVERIFY(Compter(kRouge, 0, 0, W, H) > 0);
        QVERIFY(Dessin().height() < avant.height() - 10);
    }

    void miroirEtInversionDeuxFoisRendentLaSource() {
        Choisir("rectangles.txt");
        const Tableau<TypeSequence, 1> origine = SequencesSource;
        const QImage apercu = f->pctSequKV2D->Image();
        for (QPushButton* b : {f->cmdMiroirFichierSource, f->cmdInverserSensSequ}) {
            SequenceSourceChoisie = SequenceSourceSurvolee = 2;
            b->click();
            QCOMPARE(SequenceSourceChoisie, 0);
            QCOMPARE(SequenceSourceSurvolee, 0);
            QVERIFY(!(SequencesSource == origine));
            b->click();
            QVERIFY(SequencesSource == origine);
            QVERIFY(f->pctSequKV2D->Image() == apercu);
        }
        // The mirror flips each contour in its own place: the boxes stay.
        f->cmdMiroirFichierSource->click();
        for (int i = 1; i <= 2; ++i) {
            QCOMPARE(SequencesSource[i].Xmin, origine[i].Xmin);
            QCOMPARE(SequencesSource[i].Xmax, origine[i].Xmax);
        }

        // An empty list: nothing happens, the pointer state is kept.
        NbSequencesSource = 0;
        SequenceSourceSurvolee = 2;
        f->cmdInverserSensSequ->click();
        f->cmdMiroirFichierSource->click();
        QCOMPARE(SequenceSourceSurvolee, 2);
    }
};

QTEST_MAIN(SourcesTest)
#include "sources_test.moc"
