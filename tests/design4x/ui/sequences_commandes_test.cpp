// The sequence editor's command buttons, reached as the program reaches
// them: the window installed behind the profile import as main installs it,
// opened by ImporterProfilCPX on a drawing, driven through its controls by
// name. The repeating buttons' wait and timers are cut from the wall clock
// (interval 0) and ticked by the test.

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/import_profil.h"
#include "design4x/ui/frmCPX_Sequences.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/clavier.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"
#include "environnement_sequences.h"

using namespace korvane;

namespace {

const std::string kTroisPolylignes = std::string(KORVANE_TEST_DATA) + "/design4x/trois_polylignes.dxf";
const std::string kCarreEtTriangles = std::string(KORVANE_TEST_DATA) + "/design4x/carre_et_triangles.dxf";

// Pixels of the colour c (0x00BBGGRR) in an image.
int Pixels(const QImage& image, int32_t c) {
    const QRgb cherche = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (cherche & 0xFFFFFF)) ++n;
    return n;
}

}  // namespace

class SequencesCommandesTest : public QObject {
    Q_OBJECT

    DialoguesDeTest* dialogues = nullptr;

    frmCPX_Sequences& f() { return frmCPX_Sequences::Instance(); }
    EtatSequencesCPX& e() { return f().etat; }
    template <typename T>
    T* C(const char* nom) {
        T* c = f().findChild<T*>(nom);
        if (!c) qFatal("control %s not found", nom);
        return c;
    }
    void Cliquer(const char* nom) {
        QVERIFY2(C<QWidget>(nom)->isEnabled(), nom);
        QTest::mouseClick(C<QWidget>(nom), Qt::LeftButton);
    }

    // Runs the steps once the window is up (its repetition cut from the wall
    // clock), then imports the drawing.
    int16_t Importer(const std::string& fichier, std::function<void()> etapes) {
        QTimer::singleShot(0, [this, etapes = std::move(etapes)] {
            if (!frmCPX_Sequences::EstChargee()) qFatal("the sequence window did not open");
            for (Minuterie* m : {f().Timer_Ecartement1, f().Timer_Renumerotation1, f().AttenteEcartement,
                                 f().AttenteRenumerotation})
                m->setInterval(0);
            etapes();
            if (frmCPX_Sequences::EstChargee() && frmCPX_Sequences::Instance().isVisible())
                frmCPX_Sequences::Instance().reject();
        });
        return ImporterProfilCPX("E", fichier);
    }

private slots:
    void init() {
        dialogues = new DialoguesDeTest;
        test::PreparerSequencesCPX();
    }
    void cleanup() {
        test::FermerSequencesCPX();
        delete dialogues;
    }

    void boutonsRepetes() {
        QCOMPARE(Importer(kTroisPolylignes,
                          [&] {
                              QVERIFY(!f().Timer_Ecartement1->Enabled());
                              QCOMPARE(f().Timer_Ecartement1->objectName(), "Timer_Ecartement1");
                              Cliquer("cmdSelectionSequence_0");
                              Cliquer("cmdQuelquesSequences");
                              QCOMPARE(e().NbUndoSequences, 1);  // the insertion's snapshot
                              QVERIFY(!C<QPushButton>("cmdUndoSequencesCPX")->isEnabled());
                              Cliquer("cmdSelectionSequenceFinal_0");
                              // Items at X 80..100, 40..60, 0..20: both gaps are 20.
                              QCOMPARE(e().SequencesFinales[1].Xmin, 80.f);

                              // A short click: one step (each gap + 2), one snapshot, no repetition.
                              Cliquer("cmdIntervale_0");
                              QCOMPARE(e().SequencesFinales[1].Xmin, 84.f);
                              QCOMPARE(e().SequencesFinales[2].Xmin, 42.f);
                              QCOMPARE(e().NbUndoSequences, 2);
                              QVERIFY(C<QPushButton>("cmdUndoSequencesCPX")->isEnabled());
                              QVERIFY(f().AttenteEcartement->Enabled());
                              emit f().AttenteEcartement->Timer();
                              QVERIFY(!f().AttenteEcartement->Enabled());
                              QVERIFY(!f().Timer_Ecartement1->Enabled());
                              QCOMPARE(e().NbUndoSequences, 2);

                              // Held with the right button: a step at the press, none at
                              // the end of the wait, then one per tick until the release.
                              QPushButton* fermer = C<QPushButton>("cmdIntervale_1");
                              QTest::mousePress(fermer, Qt::RightButton);
                              QVERIFY(fermer->isDown());
                              QCOMPARE(e().NbUndoSequences, 3);
                              const float apresAppui = e().SequencesFinales[1].Xmin;
                              QVERIFY(apresAppui < 84.f);
                              emit f().AttenteEcartement->Timer();
                              QVERIFY(f().Timer_Ecartement1->Enabled());
                              QCOMPARE(e().IndexBoutonIntervalle, 1);
                              QCOMPARE(e().SequencesFinales[1].Xmin, apresAppui);
                              emit f().Timer_Ecartement1->Timer();
                              emit f().Timer_Ecartement1->Timer();
                              QCOMPARE(e().NbUndoSequences, 5);
                              QVERIFY(e().SequencesFinales[1].Xmin < apresAppui);
                              QTest::mouseRelease(fermer, Qt::RightButton);
                              QVERIFY(!fermer->isDown());
                              QVERIFY(!f().Timer_Ecartement1->Enabled());
                              const float lache = e().SequencesFinales[1].Xmin;
                              emit f().Timer_Ecartement1->Timer();  // a tick already queued
                              QCOMPARE(e().SequencesFinales[1].Xmin, lache);
                              QCOMPARE(e().NbUndoSequences, 5);

                              // A long hold fills the stack and stops at ten entries.
                              QTest::mousePress(fermer, Qt::LeftButton);
                              emit f().AttenteEcartement->Timer();
                              for (int i = 0; i < 8; ++i) emit f().Timer_Ecartement1->Timer();
                              QTest::mouseRelease(fermer, Qt::LeftButton);
                              QCOMPARE(e().NbUndoSequences, 10);
                              QVERIFY(dialogues->fake.boites.empty());
                          }),
                 ImportProfilReussi);
    }

    void premierPointRefuseEtSens() {
        QCOMPARE(Importer(kTroisPolylignes,
                          [&] {
                              Cliquer("lblNumSequence_2");
                              Cliquer("cmdInsererSequence_0");
                              QVERIFY(!C<QCheckBox>("chkVisuSens")->isChecked());
                              const int hautAvant = Pixels(f().pctSequences->ImageAffichee(), RGB(255, 0, 0));
                              const int basAvant = Pixels(f().pctSequencesFinal->ImageAffichee(), RGB(255, 0, 0));
                              const auto avant = e().SequencesFinales;

                              // The inserted triangle is open: message 44, nothing moves,
                              // no snapshot, no repetition; the direction marks come on.
                              QTest::mousePress(C<QPushButton>("cmdPremierPointSequence_0"), Qt::LeftButton);
                              QCOMPARE(dialogues->fake.boites.size(), 1u);
                              QCOMPARE(dialogues->fake.boites[0].prompt, Messages[44]);
                              QCOMPARE(dialogues->fake.boites[0].titre, Titres[44]);
                              QCOMPARE(dialogues->fake.boites[0].boutons, vbOKOnly + vbCritical);
                              QVERIFY(C<QCheckBox>("chkVisuSens")->isChecked());
                              QVERIFY(!C<QPushButton>("cmdPremierPointSequence_0")->isDown());
                              QVERIFY(Pixels(f().pctSequences->ImageAffichee(), RGB(255, 0, 0)) > hautAvant);
                              // Both panes: a mark in the side colour on each first point,
                              // the selected item's included.
                              QVERIFY(Pixels(f().pctSequencesFinal->ImageAffichee(), RGB(255, 0, 0)) > basAvant);
                              QCOMPARE(e().SequencesFinales, avant);
                              QCOMPARE(e().NbUndoSequences, 1);
                              QVERIFY(!f().AttenteRenumerotation->Enabled());
                              emit f().AttenteRenumerotation->Timer();
                              QVERIFY(!f().Timer_Renumerotation1->Enabled());
                              QTest::mouseRelease(C<QPushButton>("cmdPremierPointSequence_0"), Qt::LeftButton);

                              // The order refusals: one item only.
                              Cliquer("cmdOrdreSequence_0");
                              Cliquer("cmdOrdreSequence_1");
                              QCOMPARE(dialogues->fake.boites.size(), 3u);
                              QCOMPARE(dialogues->fake.boites[1].prompt, Messages[42]);
                              QCOMPARE(dialogues->fake.boites[2].prompt, Messages[43]);
                              QCOMPARE(dialogues->fake.boites[2].boutons, vbOKOnly + vbCritical);
                              QCOMPARE(e().NbUndoSequences, 1);

                              // Delete everything, then undo brings it back.
                              Cliquer("cmdTaille_0");
                              Cliquer("cmdEffacer");
                              QCOMPARE(e().NbSequencesFinales, 0);
                              QVERIFY(!C<QScrollBar>("vscSequencesFinal")->isVisibleTo(&f()));
                              QCOMPARE(e().NbUndoSequences, 3);
                              Cliquer("cmdUndoSequencesCPX");
                              QCOMPARE(e().NbSequencesFinales, 1);
                              QVERIFY(C<QScrollBar>("vscSequencesFinal")->isVisibleTo(&f()));
                              QVERIFY(C<QPushButton>("cmdEffacer")->isEnabled());
                              Cliquer("cmdUndoSequencesCPX");
                              QCOMPARE(e().SequencesFinales, avant);
                              QVERIFY(!C<QPushButton>("cmdUndoSequencesCPX")->isEnabled());
                          }),
                 ImportProfilReussi);
    }

    void commandesDesDeuxListes() {
        QCOMPARE(Importer(kTroisPolylignes,
                          [&] {
                              // The imported list: reversed with its pane copy, turned,
                              // mirrored; none of them takes a snapshot.
                              Cliquer("lblNumSequence_2");
                              const TypePoint dernierEcran = e().SequencesInitialesEcran[1].Points[3];
                              Cliquer("cmdSensSequence");
                              QCOMPARE(e().SequencesInitiales[1].Points[1].X, 80.0);
                              QCOMPARE(e().SequencesInitialesEcran[1].Points[1], dernierEcran);
                              Cliquer("cmdRotation90");
                              // (80, 0) about the centre (90, 5) of its box.
                              QVERIFY(std::abs(e().SequencesInitiales[1].Points[1].X - 95) < 1e-5);
                              QVERIFY(std::abs(e().SequencesInitiales[1].Points[1].Y + 5) < 1e-5);
                              const double x = e().SequencesInitiales[1].Points[1].X;
                              Cliquer("cmdSymetrieSequence");
                              const TypeSequence& s = e().SequencesInitiales[1];
                              QCOMPARE(s.Points[1].X, static_cast<double>(s.Xmin + s.Xmax) - x);
                              QCOMPARE(e().NbUndoSequences, 0);

                              // The final list: linking points in the two gaps of a run of
                              // three, then the points moved one place towards the start.
                              Cliquer("cmdSelectionSequence_0");
                              Cliquer("cmdQuelquesSequences");
                              Cliquer("cmdSelectionSequenceFinal_0");
                              Cliquer("cmdInsererPointSequence");
                              QCOMPARE(e().NbSequencesFinales, 5);
                              QCOMPARE(C<QScrollBar>("vscSequencesFinal")->maximum(), 5);
                              QCOMPARE(e().SequenceFinaleCourante, 3);
                              QCOMPARE(e().NbSequencesFinalesSelectionnees, 2);
                              QCOMPARE(e().SequencesFinales[2].NombrePoints, 1);
                              QCOMPARE(e().SequencesFinales[2].Selection, 1);
                              QCOMPARE(e().NbUndoSequences, 2);
                              Cliquer("cmdOrdreSequence_1");
                              std::vector<int> points;
                              for (int k = 1; k <= 5; ++k) points.push_back(e().SequencesFinales[k].NombrePoints);
                              QCOMPARE(points, (std::vector<int>{1, 3, 1, 3, 3}));
                              QCOMPARE(e().SequenceFinaleCourante, 3);
                              QCOMPARE(e().NbUndoSequences, 3);
                              // Turning and resizing a point leaves it; each takes a snapshot.
                              const TypePoint p = e().SequencesFinales[1].Points[1];
                              Cliquer("cmdRotationSequence_0");
                              Cliquer("cmdTaille_1");
                              QVERIFY(std::abs(e().SequencesFinales[1].Points[1].X - p.X) < 1e-5);
                              QCOMPARE(e().NbUndoSequences, 5);
                              QVERIFY(dialogues->fake.boites.empty());
                          }),
                 ImportProfilReussi);
    }

    // The whole road: a drawing with a closed square and two triangles, three
    // insertions, a reversal, a turn, a start point moved, a spacing undone,
    // OK: the root of the design holds the result.
    void routeComplete() {
        using Pts = std::vector<std::pair<double, double>>;
        const int16_t r = Importer(kCarreEtTriangles, [&] {
            QCOMPARE(e().NbSequencesInitiales, 3);
            Cliquer("lblNumSequence_2");  // the square
            Cliquer("cmdInsererSequence_0");
            Cliquer("lblNumSequence_3");  // first triangle, put left of the square
            Cliquer("cmdInsererSequence_0");
            Cliquer("lblNumSequence_4");  // second triangle, left of the first
            Cliquer("cmdInsererSequence_0");
            QCOMPARE(e().NbSequencesFinales, 3);
            QCOMPARE(e().NbUndoSequences, 3);
            QCOMPARE(e().SequencesFinales[3].Selection, 1);

            Cliquer("cmdInverserFinal");
            Cliquer("cmdRotationSequence_1");
            // Only the square now, then its start point one step forward.
            QCOMPARE(e().SequenceFinaleCourante, 3);
            Cliquer("lblNumSequenceFinal_2");
            Cliquer("lblNumSequenceFinal_0");
            Cliquer("cmdPremierPointSequence_0");
            emit f().AttenteRenumerotation->Timer();
            QVERIFY(!f().Timer_Renumerotation1->Enabled());

            // The imported counter moves on before the spacing; undo brings back
            // the current sequence of the snapshot and the counter with it.
            C<QScrollBar>("vscSequences")->setValue(3);
            QCOMPARE(e().SequenceInitialeCourante, 3);
            Cliquer("lblNumSequenceFinal_1");  // the first triangle too
            const float avant = e().SequencesFinales[1].Xmin;
            Cliquer("cmdIntervale_0");
            QCOMPARE(e().SequencesFinales[1].Xmin, avant + 0.2f);
            QCOMPARE(e().NbUndoSequences, 7);
            Cliquer("cmdUndoSequencesCPX");
            QCOMPARE(e().NbUndoSequences, 6);
            QCOMPARE(e().SequencesFinales[1].Xmin, avant);
            QCOMPARE(e().SequenceInitialeCourante, 1);
            QCOMPARE(C<QScrollBar>("vscSequences")->value(), 1);
            QCOMPARE(C<QLabel>("lblNumSequence_2")->text(), "1");
            // A click on the label showing 2 toggles sequence 2.
            Cliquer("lblNumSequence_3");
            QCOMPARE(C<QLabel>("lblNumSequence_3")->text(), "2");
            QCOMPARE(e().SequencesInitiales[2].Selection, 1);
            QCOMPARE(e().SequencesInitiales[3].Selection, 0);

            Cliquer("cmdValiderSequence_1");
        });
        QCOMPARE(r, ImportProfilReussi);

        // In millimetres before the hand-back: the square from its second
        // corner; the first triangle 10 % of its width left of the square; the
        // second likewise left of the first, reversed, then turned +10 degrees
        // about the centre (66, 2) of its box.
        Pts chemin = {{120, 0}, {120, 20}, {100, 20}, {100, 0}, {120, 0}, {78, 0}, {88, 10}, {98, 0}};
        const double a = 31.4159265358979 / 180;
        for (const auto& [x, y] : Pts{{76, 0}, {66, 4}, {56, 0}})
            chemin.emplace_back((x - 66) * std::cos(a) - (y - 2) * std::sin(a) + 66,
                                (x - 66) * std::sin(a) + (y - 2) * std::cos(a) + 2);
        // Handed back from the smallest X and Y, then turned to run left to
        // right by the import.
        double xmin = 1e9, xmax = -1e9, ymin = 1e9;
        for (const auto& [x, y] : chemin) {
            xmin = std::min(xmin, x);
            xmax = std::max(xmax, x);
            ymin = std::min(ymin, y);
        }
        QCOMPARE(ConceptionCourante.NombrePointsE, static_cast<int32_t>(chemin.size()));
        for (int i = 1; i <= ConceptionCourante.NombrePointsE; ++i) {
            const auto& [x, y] = chemin[static_cast<std::size_t>(i - 1)];
            QVERIFY2(std::abs(ConceptionCourante.PointsE[i].X - (xmax - x)) < 1e-3, qPrintable(QString::number(i)));
            QVERIFY2(std::abs(ConceptionCourante.PointsE[i].Y - (y - ymin)) < 1e-3, qPrintable(QString::number(i)));
        }
        QVERIFY(dialogues->fake.boites.empty());
    }
};

QTEST_MAIN(SequencesCommandesTest)
#include "sequences_commandes_test.moc"
