#include <QtTest>

#include <filesystem>

#include "core/apercu.h"
#include "core/etat.h"
#include "core/ui/bibliotheque_arbre.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"
#include "support/dossier_temporaire.h"

using namespace korvane;

namespace {

class FenetreFactice : public FenetreBibliotheque {
public:
    explicit FenetreFactice(std::string nom) : nom_(std::move(nom)) {}
    std::string NomFenetre() const override { return nom_; }
    QTreeWidget* ArbreBibliotheque() override { return &arbre; }
    void NodeClick(QTreeWidgetItem* noeud) override { clics.push_back(CleNoeud(noeud)); }
    void DefinirStatut(const std::string& texte) override { statut = texte; }
    QTreeWidget arbre;
    std::vector<std::string> clics;
    std::string statut;

private:
    std::string nom_;
};

QStringList lignes(QTreeWidgetItem* item, int niveau = 0) {
    QStringList l{QString(niveau * 2, ' ') + item->text(0)};
    for (int i = 0; i < item->childCount(); ++i) l += lignes(item->child(i), niveau + 1);
    return l;
}

TypeSequence sequence(std::initializer_list<std::pair<double, double>> points) {
    TypeSequence s;
    s.Points.ReDim(static_cast<int>(points.size()));
    int j = 1;
    for (auto [x, y] : points) {
        s.Points[j].X = x;
        s.Points[j].Y = y;
        ++j;
    }
    s.NombrePoints = s.Points.UBound();
    return s;
}


}  // namespace

class TestBibliothequeArbre : public QObject {
    Q_OBJECT
private slots:
    void arbreEtSelection() {
        test::DossierTemporaire d;
        const std::string racine = (d.chemin() / "Bibliotheque").string();
        d.ecrire("Bibliotheque/Mes Decoupes/aile.DXF", "");
        d.ecrire("Bibliotheque/Mes Decoupes/notes.doc", "");
        d.ecrire("Bibliotheque/cercle.dxf", "");

        FenetreFactice f("frmCPX_Principale");
        RemplirArbreBibliotheque(f, racine, racine + "/Mes Decoupes/aile.DXF");
        QCOMPARE(f.arbre.topLevelItemCount(), 1);
        QTreeWidgetItem* r = f.arbre.topLevelItem(0);
        QCOMPARE(lignes(r), (QStringList{"Bibliotheque", "  Mes Decoupes", "    aile.DXF", "  cercle.dxf"}));
        QVERIFY(r->isExpanded());
        QCOMPARE(f.clics.size(), size_t(1));
        QCOMPARE(f.clics[0], racine + "/Mes Decoupes/aile.DXF");
        QCOMPARE(CleNoeud(f.arbre.currentItem()), f.clics[0]);
        QVERIFY(f.statut.empty());

        // A file outside the library: the design window says so, nothing is loaded.
        RemplirArbreBibliotheque(f, racine, "/ailleurs/aile.dxf");
        QCOMPARE(f.clics.size(), size_t(1));
        QCOMPARE(f.statut, std::string("Fichier extérieur à la bibliothèque"));
        FenetreFactice f2d("frmKorvane2D");
        RemplirArbreBibliotheque(f2d, racine, "/ailleurs/aile.dxf");
        QVERIFY(f2d.statut.empty());
        QCOMPARE(f2d.arbre.topLevelItem(0)->childCount(), 2);

        // Another window is left alone; a missing library gives the root alone, folded.
        FenetreFactice autre("frmAutre");
        RemplirArbreBibliotheque(autre, racine, "");
        QCOMPARE(autre.arbre.topLevelItemCount(), 0);
        RemplirArbreBibliotheque(f, racine + "/absente", racine + "/absente/x.dxf");
        QCOMPARE(f.arbre.topLevelItemCount(), 1);
        QCOMPARE(f.arbre.topLevelItem(0)->childCount(), 0);
        QVERIFY(!f.arbre.topLevelItem(0)->isExpanded());
        QCOMPARE(f.clics.size(), size_t(1));
    }

    void choisirSansCharger() {
        test::DossierTemporaire d;
        const std::string racine = (d.chemin() / "Bibliotheque").string();
        d.ecrire("Bibliotheque/Contours/piece.dxf", "");
        d.ecrire("Bibliotheque/cercle.dxf", "");
        FenetreFactice f("frmKorvane2D");
        int signaux = 0;
        // The 2D window reads the node a change of the current node brings.
        QObject::connect(&f.arbre, &QTreeWidget::currentItemChanged, [&](QTreeWidgetItem* n) { signaux += n != nullptr; });
        const std::string cle = racine + "/Contours/piece.dxf";
        QVERIFY(RemplirArbreEtChoisirNoeud(f, racine, cle));
        QCOMPARE(CleNoeud(f.arbre.currentItem()), cle);
        QVERIFY(f.arbre.currentItem()->isSelected());
        QVERIFY(f.arbre.currentItem()->parent()->isExpanded());
        QVERIFY(f.clics.empty());
        QCOMPARE(signaux, 0);
        // Outside the library: the tree refilled, no node chosen.
        QVERIFY(!RemplirArbreEtChoisirNoeud(f, racine, "/ailleurs/piece.dxf"));
        QVERIFY(!f.arbre.currentItem());
        QVERIFY(f.arbre.selectedItems().isEmpty());
        QVERIFY(f.clics.empty());
        QCOMPARE(signaux, 0);
        QCOMPARE(f.arbre.topLevelItemCount(), 1);
    }

    void nomsQuiNeSontPasEnUtf8() {
        // A name written on another system (Windows-1252 bytes): the key keeps its bytes.
        test::DossierTemporaire d;
        const std::string racine = (d.chemin() / "Bibliotheque").string();
        const std::string fichier = racine + "/D\xe9" "coupe.dxf";
        d.ecrire("Bibliotheque/cercle.dxf", "");
        d.ecrire("Bibliotheque/D\xe9" "coupe.dxf", "");
        FenetreFactice f("frmCPX_Principale");
        RemplirArbreBibliotheque(f, racine, fichier);
        QCOMPARE(f.clics.size(), size_t(1));
        QVERIFY(f.clics[0] == fichier);
        QVERIFY(f.statut.empty());
    }

    void ajustement() {
        Tableau<TypeSequence, 1> seqs(1);
        ApercuAjuste a;
        // A single point: scale 1, at the centre shifted 18 twips towards -X.
        seqs[1] = sequence({{5, 7}});
        QVERIFY(AjusterApercu(seqs, 3000, 2000, 60, a));
        QCOMPARE(a.echelle, 1.0f);
        QCOMPARE(a.sequences[1].Points[1].X, 1500.0 - 18);
        QCOMPARE(a.sequences[1].Points[1].Y, 1000.0);
        // A horizontal line spans the width less the margins.
        seqs[1] = sequence({{0, 3}, {100, 3}});
        QVERIFY(AjusterApercu(seqs, 3000, 2000, 60, a));
        QCOMPARE(a.echelle, (3000.0f - 120) / 100);
        QVERIFY(qAbs(a.sequences[1].Points[2].X - a.sequences[1].Points[1].X - 2880.0) < 0.001);
        // Tall and narrow: the height decides; up is drawn up.
        seqs[1] = sequence({{0, 0}, {10, 100}});
        QVERIFY(AjusterApercu(seqs, 3000, 2000, 60, a));
        QCOMPARE(a.echelle, (2000.0f - 120) / 100);
        QVERIFY(a.sequences[1].Points[2].Y < a.sequences[1].Points[1].Y);
        // NombrePoints follows the array.
        seqs[1].NombrePoints = 7;
        QVERIFY(AjusterApercu(seqs, 3000, 2000, 60, a));
        QCOMPARE(seqs[1].NombrePoints, 2);
        // X is computed in the order (X - centre) * scale + W / 2 - 0.3 * M, to the bit:
        // around 2048 twips the sum crosses a power of two, where the order shows.
        seqs[1] = sequence({{0, 0}, {0.1, 1}, {0.3, 2}, {0.7, 3}, {1.1, 4}, {1.151, 5}, {1.153, 5}, {1.3, 5}, {1.9, 6}, {2.3, 9}});
        QVERIFY(AjusterApercu(seqs, 4096, 1000, 60, a));
        for (int j = 1; j <= seqs[1].NombrePoints; ++j) {
            const double attendu = (seqs[1].Points[j].X - a.centreX) * a.echelle + 4096 / 2.0 - 0.3 * 60;
            QVERIFY2(a.sequences[1].Points[j].X == attendu, qPrintable(QString::number(j)));
        }
        // Nothing to fit.
        Tableau<TypeSequence, 1> vide;
        QVERIFY(!AjusterApercu(vide, 3000, 2000, 60, a));
    }

    void dessin() {
        ZoneDessin v;
        v.resize(200, 100);
        SequencesImportees.ReDim(1);
        // A horizontal profile line, left to right.
        SequencesImportees[1] = sequence({{0, 0}, {50, 0}, {100, 0}});
        TypeProjetApercu = "2D";
        QVERIFY(DessinerVisionneuseCPX(v, "dxf", true));
        const QImage& img = v.Image();
        const int y = 50;
        // The line in purple, the start dot in red at the left end (pixel 4 - 1.2 = 2.8 -> x 2..3).
        QCOMPARE(static_cast<int32_t>(v.Point(100 * 15, y * 15)), RGB(128, 0, 128));
        const QRgb debut = img.pixel(3, y);
        QCOMPARE(qRed(debut), 255);
        QCOMPARE(qGreen(debut), 0);
        // The tick along the first segment: red on purple under mask pen gives (128, 0, 0).
        const QRgb tic = img.pixel(9, y);
        QCOMPARE(qRed(tic), 128);
        QCOMPARE(qBlue(tic), 0);
        // Without the enlarged viewer: no start mark.
        QVERIFY(DessinerVisionneuseCPX(v, "dxf", false));
        QCOMPARE(static_cast<int32_t>(v.Point(9 * 15, y * 15)), RGB(128, 0, 128));

        // Block outlines of a 4-axis file in light blue, without start marks.
        SequencesImportees.ReDim(3);
        SequencesImportees[1] = sequence({{0, 0}, {100, 0}});
        SequencesImportees[2] = sequence({{0, 10}, {100, 10}});
        SequencesImportees[3] = sequence({{0, -20}, {100, -20}});
        QVERIFY(DessinerVisionneuseCPX(v, "kv", true));
        const QPointF bas = v.VersPixels(1500, 0);
        (void)bas;
        int bleu = 0;
        for (int yy = 0; yy < 100; ++yy)
            if (v.Image().pixel(100, yy) == qRgb(27, 178, 239)) ++bleu;
        QVERIFY(bleu > 0);
        // The start of sequence 3 (pixel 2.8, 78.8): blue, without a red dot.
        QCOMPARE(v.Image().pixel(3, 79), qRgb(27, 178, 239));
        // The same sequences from the 2D part of a project: purple, with a red dot.
        TypeProjetApercu = "2D";
        QVERIFY(DessinerVisionneuseCPX(v, "kvx", true));
        QCOMPARE(v.Image().pixel(3, 79), qRgb(255, 0, 0));
        QCOMPARE(v.Image().pixel(100, 79), qRgb(128, 0, 128));
        TypeProjetApercu = "4X";
        QVERIFY(DessinerVisionneuseCPX(v, "kvx", true));
        QCOMPARE(v.Image().pixel(100, 79), qRgb(27, 178, 239));

        // A single point is a cross at the centre shifted 18 twips (1.2 pixels) towards -X.
        SequencesImportees.ReDim(1);
        SequencesImportees[1] = sequence({{5, 7}});
        QVERIFY(DessinerVisionneuseCPX(v, "dxf", true));
        int violet = 0, autres = 0;
        for (int yy = 0; yy < 100; ++yy)
            for (int xx = 0; xx < 200; ++xx) {
                const QRgb c = v.Image().pixel(xx, yy);
                if (c == qRgb(128, 0, 128) && qAbs(xx - 98.8) < 1.5 && qAbs(yy - 50) < 1.5) ++violet;
                else if (c != qRgb(255, 255, 255)) ++autres;
            }
        QVERIFY(violet > 0);
        QCOMPARE(autres, 0);

        // A profile is drawn the right way up: its top (Y 50) above its base (Y 0).
        SequencesImportees[1] = sequence({{0, 0}, {100, 0}, {50, 50}, {0, 0}});
        QVERIFY(DessinerVisionneuseCPX(v, "dat", false));
        QCOMPARE(v.Image().pixel(20, 96), qRgb(128, 0, 128));
        for (int yy = 0; yy < 50; ++yy) QVERIFY(v.Image().pixel(20, yy) == qRgb(255, 255, 255));
        SequencesImportees.Erase();
    }
};

QTEST_MAIN(TestBibliothequeArbre)
#include "bibliotheque_arbre_test.moc"
