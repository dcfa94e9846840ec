// The windows opened over the cutting window (the hand moves, the materials)
// clicked from a box that refuses to be left: the refusal comes during the
// press, before the control pressed has it, and takes its release. However
// the box is answered, one click is one action: a bar takes one step, and a
// continuous hand move stops at once, with nothing left moving.

#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include "machine/manuel.h"
#include "machine/ui/frmD4X_MouvementsManuels.h"
#include "materials/ui/frmD4X_matieres.h"
#include "run_d4x_aide.h"
#include "support/fleches_barres.h"
#include "support/touche_dans_une_boite.h"

using namespace korvane;

namespace {

const QString kNeufs(400, '9');

void Reponses() {
    QTest::addColumn<int>("reponse");
    for (test::ReponseBoite r : test::kReponsesBoite) QTest::newRow(test::NomReponse(r)) << int(r);
}

}  // namespace

class AppuisSousUneBoiteTest : public QObject, test::BancRunD4X {
    Q_OBJECT

    // The hand moves window over the cutting window, "Continu" chosen, the
    // container active.
    frmD4X_MouvementsManuels& OuvrirMouvements() {
        frmD4X_Principale& f = Preparer();
        QTest::mouseClick(f.cmdMvtManuels, Qt::LeftButton);
        frmD4X_MouvementsManuels& m = frmD4X_MouvementsManuels::Instance();
        if (!m.isVisible() || !m.optIncrement[0]->isChecked()) qFatal("no hand moves window");
        test::EnvironnementD4X::Activer();
        e->d->Effacer();
        espion->envois.clear();
        return m;
    }

private slots:
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() { InstallerBanc(); }
    void cleanup() {
        DechargerFenetresDessus();
        RetirerBanc();
    }

    // The heat bar of the hand moves clicked from the distance box holding
    // 400 nines: one box, one step (it ran to 100 %).
    void chauffeDesMouvementsDepuisLaDistance_data() { Reponses(); }
    void chauffeDesMouvementsDepuisLaDistance() {
        QFETCH(int, reponse);
        frmD4X_MouvementsManuels& m = OuvrirMouvements();
        QScrollBar* b = m.hscChauffeManu;
        b->setValue(130);
        test::EnvironnementD4X::Taper(m.txtDistanceManu, kNeufs);
        test::CliquerFleche(b, true, e->d.fake, static_cast<test::ReponseBoite>(reponse));
        QCOMPARE(e->d->boites.size(), 1u);
        QCOMPARE(e->d->boites[0].prompt, Messages[10]);
        QCOMPARE(b->value(), 130 + b->singleStep());
    }

    // A side 1 arrow clicked from the distance box holding 400 nines, the
    // move continuous: one box, and the move its press starts stops at once
    // (it ran to the end of the travel, its arrow drawn down).
    void flecheContinueDepuisLaDistance_data() { Reponses(); }
    void flecheContinueDepuisLaDistance() {
        QFETCH(int, reponse);
        frmD4X_MouvementsManuels& m = OuvrirMouvements();
        test::EnvironnementD4X::Taper(m.txtDistanceManu, kNeufs);
        BoutonFleche* fleche = m.cmdManu1[5];  // side 1, to the right
        const auto depart = Positions();
        e->d->surBoite = [r = static_cast<test::ReponseBoite>(reponse)](const auto&) { test::RepondreALaBoite(r); };
        const QPoint centre = fleche->rect().center();
        test::Bouton(fleche, true, centre);
        e->d->surBoite = {};
        QCOMPARE(e->d->boites.size(), 1u);
        QCOMPARE(e->d->boites[0].prompt, Messages[10]);
        QCoreApplication::processEvents();
        QVERIFY(!MouvementManuelEnCours());
        QVERIFY(!fleche->isDown());
        QVERIFY(m.cmdMoteursOff->isEnabled());
        const auto fin = Positions();
        QVERIFY2(fin[0] - depart[0] < 320, "the carriage went on moving");
        QCOMPARE(fin[1], depart[1]);
        // The user's release after the box: nothing more.
        const auto envois = espion->envois;
        test::Bouton(fleche, false, centre);
        QCoreApplication::processEvents();
        QCOMPARE(espion->envois, envois);
        QCOMPARE(Positions(), fin);
    }

    // The materials window's speed bar clicked from the slices' pass box
    // holding 400 nines: one box, one step (it ran to 6.0 mm/s).
    void vitesseDesMatieresDepuisLesTranches_data() { Reponses(); }
    void vitesseDesMatieresDepuisLesTranches() {
        QFETCH(int, reponse);
        frmD4X_Principale& f = Preparer();
        f.hscVitesseBDD->setValue(25);
        QTest::mouseClick(f.cmdDefinirMatieres, Qt::LeftButton);
        frmD4X_matieres& m = frmD4X_matieres::Instance();
        QVERIFY(m.isVisible());
        test::EnvironnementD4X::Activer();
        e->d->Effacer();
        QScrollBar* b = m.hscVitesseBDD;
        QCOMPARE(b->value(), 25);
        test::EnvironnementD4X::Taper(m.txtDimensionsTranches[0], kNeufs);
        test::CliquerFleche(b, true, e->d.fake, static_cast<test::ReponseBoite>(reponse));
        QCOMPARE(e->d->boites.size(), 1u);
        QCOMPARE(e->d->boites[0].prompt, Messages[10]);
        QCOMPARE(b->value(), 26);
    }
};

QTEST_MAIN(AppuisSousUneBoiteTest)
#include "appuis_sous_une_boite_test.moc"
