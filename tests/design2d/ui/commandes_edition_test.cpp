// The edit commands of the 2D window's toolbox as the user clicks them: each
// changes the project as its button says, redraws it once (one undo
// snapshot, none when it does nothing at all), never fits the project to the
// block, and undo brings the project back. Then what each does beside:
// the view and the band after a delete, the tool after a duplicate, the
// accumulators after an insertion.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "core/etat.h"
#include "design2d/aides_2d.h"
#include "design2d/etat.h"
#include "design2d/ui/aide_fenetre_2d.h"
#include "design2d/ui/frmKorvane2D.h"
#include "platform/ui/qt/zone_dessin.h"

using namespace korvane;

namespace {

// Three paths a, b, c, told apart by their height (0, 100, 200); the
// selected ones among them as their letters.
void Projet(const QString& selection) {
    test::DefinirProjet({test::Seq({{0, 0}, {10, 0}}, selection.contains('a')),
                         test::Seq({{20, 100}, {30, 110}}, selection.contains('b')),
                         test::Seq({{40, 200}, {50, 200}}, selection.contains('c'))});
}

// The project in list order: a, b, c by their height, A, B, C for copies
// 30 mm higher, "." for a single point; "*" when selected.
QString Signature() {
    QStringList s;
    for (int32_t i = 1; i <= NbSequencesTransf; ++i) {
        const TypeSequence& q = SequencesTransf[i];
        QString nom = ".";
        if (q.NombrePoints > 1) {
            const int y = static_cast<int>(q.Ymin);
            nom = QString(QChar(y % 100 == 30 ? 'A' + y / 100 : 'a' + y / 100));
        }
        s << nom + ((q.Selection & 1) ? "*" : "");
    }
    return s.join(',');
}

}  // namespace

class CommandesEditionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FenetreOuverte2D> fenetre;
    frmKorvane2D* f = nullptr;

    QPushButton* Bouton(const QString& nom) const { return f->findChild<QPushButton*>(nom); }

private slots:
    void init() {
        fenetre = std::make_unique<test::FenetreOuverte2D>();
        f = fenetre->f;
        QVERIFY(f);
        // Every fitting box ticked (on an empty project): the commands must not fit.
        for (QPushButton* c : f->chkCentrer) c->setChecked(true);
    }

    void cleanup() {
        fenetre.reset();
        QVERIFY(!frmKorvane2D::InstanceChargee());
    }

    void chaqueCommandeUnSeulEtatSansAjuster_data() {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<int>("instantanes");
        QTest::newRow("insérer entre a et b") << "cmdInsererPoint" << "ab" << "a,.*,b,c" << 1;
        QTest::newRow("insérer, a et c pas voisines") << "cmdInsererPoint" << "ac" << "a,b,c" << 1;
        QTest::newRow("dupliquer a et c") << "cmdDupliquer" << "ac" << "a,b,c,A*,C*" << 1;
        QTest::newRow("dupliquer rien") << "cmdDupliquer" << "" << "a,b,c" << 0;
        QTest::newRow("inverser b et c") << "cmdInverser" << "bc" << "a,c*,b*" << 1;
        QTest::newRow("inverser rien") << "cmdInverser" << "" << "a,b,c" << 1;
        QTest::newRow("supprimer b") << "cmdPoubelle" << "b" << "a,c" << 1;
        QTest::newRow("supprimer rien") << "cmdPoubelle" << "" << "a,b,c" << 1;
        QTest::newRow("supprimer tout") << "cmdPoubelle" << "abc" << "" << 1;
        QTest::newRow("miroir de b") << "cmdMiroir" << "b" << "a,b*,c" << 1;
        QTest::newRow("miroir de rien") << "cmdMiroir" << "" << "a,b,c" << 0;
    }
    void chaqueCommandeUnSeulEtatSansAjuster() {
        QFETCH(QString, bouton);
        QFETCH(QString, selection);
        QFETCH(QString, apres);
        QFETCH(int, instantanes);
        Projet(selection);
        f->TracerProjet2D(false);
        const QString avant = Signature();
        const int16_t position = PositionUndo2D;

        Bouton(bouton)->click();
        QCOMPARE(Signature(), apres);
        QCOMPARE(NbSequencesSelectionnees, static_cast<int32_t>(apres.count('*')));
        QCOMPARE(PositionUndo2D, int16_t(position + instantanes));
        // Unselected paths stay where they were: nothing was fitted to the block.
        for (int32_t i = 1; i <= NbSequencesTransf; ++i) {
            const TypeSequence& q = SequencesTransf[i];
            if (q.Selection & 1 || q.NombrePoints < 2) continue;
            const double x0 = 20 * static_cast<int>(q.Ymin / 100);
            QCOMPARE(q.Points[1].X, x0);
        }
        if (bouton == "cmdMiroir" && !selection.isEmpty()) {
            // Flipped in its own box, its points in the same order.
            QCOMPARE(SequencesTransf[2].Points[1].X, 30.0);
            QCOMPARE(SequencesTransf[2].Points[2].Y, 110.0);
        }

        if (instantanes == 0) return;
        f->cmdUndoKV2D[0]->click();
        QCOMPARE(Signature(), avant);
    }

    // Deleting everything empties the project, fits the view on the machine's
    // travel and greys the band; deleting part keeps the view as it was.
    void supprimerToutOuUnePartie() {
        Projet("b");
        f->ZoomerVueProjet2D(0, 50, 0, 50);
        f->TracerProjet2D(false);
        const double largeur = f->pctTransf->ScaleWidth();
        f->cmdPoubelle->click();
        QCOMPARE(f->pctTransf->ScaleWidth(), largeur);

        Projet("abc");
        f->TracerProjet2D(false);
        f->InitialiserOutils();
        QVERIFY(f->txtMesures[0]->isEnabled());
        QVERIFY(f->lblDimensionSelection->isVisible());
        f->cmdPoubelle->click();
        QCOMPARE(NbSequencesTransf, 0);
        QVERIFY(f->pctTransf->ScaleLeft() <= 0);
        QVERIFY(f->pctTransf->ScaleLeft() + f->pctTransf->ScaleWidth() >= MachineCourante.CourseX);
        QVERIFY(f->pctTransf->ScaleTop() >= MachineCourante.CourseY);
        QVERIFY(!f->txtMesures[0]->isEnabled());
        QVERIFY(!f->lblDimensionSelection->isVisible());
    }

    // The copies can be moved at once: the move tool is chosen, and chosen
    // again (its band refilled) when it already was.
    void dupliquerChoisitLOutilDeplacer() {
        f->optOutils[2]->click();
        Projet("a");
        f->TracerProjet2D(false);
        f->cmdDupliquer->click();
        QCOMPARE(OutilCourant2D, int16_t(0));
        QVERIFY(f->optOutils[0]->isChecked());
        QVERIFY(f->txtMesures[0]->isEnabled());
        QCOMPARE(f->lblMesures[0]->text(), "X (mm) :");

        f->txtMesures[0]->setText("12.00");
        f->cmdDupliquer->click();
        QCOMPARE(NbSequencesTransf, 5);
        QCOMPARE(f->txtMesures[0]->text(), "0.00");
    }

    // Inserting points changes the selection: the tools start again from it.
    void insererRepartDeLaNouvelleSelection() {
        Projet("bc");
        f->TracerProjet2D(false);
        DeplacementOutilX = 5;
        f->cmdInsererPoint->click();
        QCOMPARE(Signature(), "a,b,.*,c");
        QCOMPARE(DeplacementOutilX, 0.0f);
        QVERIFY(f->txtMesures[0]->isEnabled());
    }
};

QTEST_MAIN(CommandesEditionTest)
#include "commandes_edition_test.moc"
