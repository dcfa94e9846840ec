// The sequence editor reached the way the program reaches it: the window
// installed behind the profile import as main installs it, opened by
// ImporterProfilCPX on a drawing of three polylines, driven through its
// controls by name and its panes by the pointer.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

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
#include "platform/ui/qt/zone_dessin.h"
#include "design4x/sequences_listes.h"
#include "environnement_sequences.h"
#include "support/dossier_temporaire.h"

using namespace korvane;

namespace {

const std::string kTroisPolylignes = std::string(KORVANE_TEST_DATA) + "/design4x/trois_polylignes.dxf";

// Pixels of the colour c (0x00BBGGRR) in an image.
int Pixels(const QImage& image, int32_t c) {
    const QRgb cherche = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (cherche & 0xFFFFFF)) ++n;
    return n;
}

// A drawing of n polylines: one block of one line, inserted as arrays of
// copies apart from each other (an array has 1000 columns at most).
std::string TraitsEnReseau(int n) {
    const auto inserer = [](int colonnes, int rangees, int y) {
        return "0\nINSERT\n2\nT\n10\n0\n20\n" + std::to_string(y) + "\n70\n" + std::to_string(colonnes) + "\n71\n" +
               std::to_string(rangees) + "\n44\n2\n45\n2\n";
    };
    std::string entites = inserer(1000, n / 1000, 0);
    if (n % 1000) entites += inserer(n % 1000, 1, -10);
    return "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nT\n70\n0\n10\n0\n20\n0\n"
           "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n0\nENDBLK\n0\nENDSEC\n"
           "0\nSECTION\n2\nENTITIES\n" + entites + "0\nENDSEC\n0\nEOF\n";
}

std::vector<std::pair<double, double>> Points(const Tableau<TypePoint, 1>& p, int n) {
    std::vector<std::pair<double, double>> r;
    for (int i = 1; i <= n; ++i) r.emplace_back(p[i].X, p[i].Y);
    return r;
}

}  // namespace

class SequencesFenetreTest : public QObject {
    Q_OBJECT

    DialoguesDeTest* dialogues = nullptr;

    frmCPX_Sequences& f() { return frmCPX_Sequences::Instance(); }
    template <typename T>
    T* C(const char* nom) {
        T* c = f().findChild<T*>(nom);
        if (!c) qFatal("control %s not found", nom);
        return c;
    }
    void Cliquer(const char* nom) { QTest::mouseClick(C<QWidget>(nom), Qt::LeftButton); }

    // Runs the steps once the window is up, then imports the drawing.
    int16_t Importer(const std::string& cote, std::function<void()> etapes) {
        QTimer::singleShot(0, [etapes = std::move(etapes)] {
            if (!frmCPX_Sequences::EstChargee()) qFatal("the sequence window did not open");
            etapes();
            // Every story closes the window; one cut short by a failed check is closed here.
            if (frmCPX_Sequences::EstChargee() && frmCPX_Sequences::Instance().isVisible())
                frmCPX_Sequences::Instance().reject();
        });
        return ImporterProfilCPX(cote, kTroisPolylignes);
    }

    // Pointer events on a pane, in its twips.
    void Souris(ZoneDessin* z, QEvent::Type type, double x, double y, Qt::MouseButton b, Qt::MouseButtons bs,
                Qt::KeyboardModifiers m = {}) {
        const QPointF local = z->VersPixels(x, y);
        QMouseEvent e(type, local, z->mapToGlobal(local), b, bs, m);
        QApplication::sendEvent(z, &e);
    }
    void Clic(ZoneDessin* z, double x, double y, Qt::KeyboardModifiers m = {}) {
        Souris(z, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton, m);
        Souris(z, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton, m);
    }
    void Glisser(ZoneDessin* z, double xa, double ya, double xb, double yb, Qt::KeyboardModifiers m = {}) {
        Souris(z, QEvent::MouseButtonPress, xa, ya, Qt::LeftButton, Qt::LeftButton, m);
        Souris(z, QEvent::MouseMove, (xa + xb) / 2, (ya + yb) / 2, Qt::NoButton, Qt::LeftButton, m);
        Souris(z, QEvent::MouseMove, xb, yb, Qt::NoButton, Qt::LeftButton, m);
        Souris(z, QEvent::MouseButtonRelease, xb, yb, Qt::LeftButton, Qt::NoButton, m);
    }
    // The centre of a pane sequence's box.
    static QPointF Centre(const TypeSequence& s) { return {(s.Xmin + s.Xmax) / 2.0, (s.Ymin + s.Ymax) / 2.0}; }

    QStringList Compteur(const char* nom) {
        QStringList r;
        for (int k = 0; k < 5; ++k) r << C<QLabel>(qPrintable(QString("%1_%2").arg(nom).arg(k)))->text();
        return r;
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

    void selectionInsertionsEtValidation() {
        bool visibleApres = false;
        const int16_t r = Importer("E", [&] {
            QVERIFY(f().isVisible());
            QCOMPARE(f().windowTitle(), "Choix de trajets");
            QCOMPARE(C<QPushButton>("cmdValiderSequence_1")->text(), "OK");
            QCOMPARE(C<QWidget>("cmdInsererSequence_0")->toolTip(), "Insérer avant la sélection du cadre inférieur");
            QCOMPARE(f().etat.NbSequencesInitiales, 3);
            // Root side: red outlines, nothing blue.
            const QImage haut = f().pctSequences->ImageAffichee();
            QVERIFY(Pixels(haut, RGB(255, 0, 0)) > 100);
            QCOMPARE(Pixels(haut, RGB(0, 0, 255)), 0);
            QCOMPARE(Compteur("lblNumSequence"), QStringList({"", "", "1", "2", "3"}));
            QVERIFY(!C<QPushButton>("cmdInsererSequence_0")->isEnabled());
            QVERIFY(C<QWidget>("pctSequencesFinal")->hasMouseTracking());

            // The counter label of number 2 selects it: green, the three white buttons on.
            Cliquer("lblNumSequence_3");
            QCOMPARE(f().etat.SequencesInitiales[2].Selection, 1);
            QCOMPARE(C<QLabel>("lblNumSequence_3")->palette().color(QPalette::Window), QColor(0, 176, 10));
            QVERIFY(Pixels(f().pctSequences->ImageAffichee(), RGB(0, 176, 10)) > 100);
            QVERIFY(C<QPushButton>("cmdQuelquesSequences")->isEnabled());
            QVERIFY(!C<QScrollBar>("vscSequencesFinal")->isVisibleTo(&f()));
            Cliquer("cmdInsererSequence_0");
            QCOMPARE(f().etat.NbSequencesFinales, 1);
            QVERIFY(C<QScrollBar>("vscSequencesFinal")->isVisibleTo(&f()));
            QCOMPARE(Compteur("lblNumSequenceFinal"), QStringList({"", "", "1", "", ""}));
            // The refresh of the imported list ran last: no imported selection, insert off.
            QVERIFY(!C<QPushButton>("cmdInsererSequence_0")->isEnabled());
            QVERIFY(C<QPushButton>("cmdEffacer")->isEnabled());

            // A click inside the first polyline's box selects it; then "before".
            const QPointF a = Centre(f().etat.SequencesInitialesEcran[1]);
            Clic(f().pctSequences, a.x(), a.y());
            QCOMPARE(f().etat.SequencesInitiales[1].Selection, 1);
            QCOMPARE(f().etat.SequenceInitialeCourante, 1);
            QCOMPARE(C<QScrollBar>("vscSequences")->value(), 1);
            QVERIFY(C<QPushButton>("cmdInsererSequence_0")->isEnabled());
            QVERIFY(!C<QPushButton>("cmdQuelquesSequences")->isEnabled());
            Cliquer("cmdInsererSequence_0");

            // A frame around the third polyline; then "after" the inserted one.
            const TypeSequence& c = f().etat.SequencesInitialesEcran[3];
            Glisser(f().pctSequences, c.Xmin - 100, c.Ymin - 100, c.Xmax + 100, c.Ymax + 100);
            QCOMPARE(f().etat.SequencesInitiales[3].Selection, 1);
            QCOMPARE(f().etat.SequenceInitialeCourante, 3);
            QCOMPARE(C<QScrollBar>("vscSequences")->value(), 3);
            Cliquer("cmdInsererSequence_1");
            QCOMPARE(f().etat.NbSequencesFinales, 3);
            QCOMPARE(f().etat.SequenceFinaleCourante, 2);
            QCOMPARE(C<QScrollBar>("vscSequencesFinal")->value(), 2);
            // The links between the items are drawn in magenta.
            QVERIFY(Pixels(f().pctSequencesFinal->ImageAffichee(), RGB(255, 0, 255)) > 0);

            // A frame in the lower pane around item 1 selects it too: two
            // selected items enable the spacing buttons.
            const TypeSequence& b = f().etat.SequencesFinalesEcran[1];
            Glisser(f().pctSequencesFinal, b.Xmin - 60, b.Ymin - 60, b.Xmax + 60, b.Ymax + 60);
            QCOMPARE(f().etat.SequencesFinales[1].Selection, 1);
            QCOMPARE(f().etat.SequenceFinaleCourante, 1);
            QCOMPARE(C<QScrollBar>("vscSequencesFinal")->value(), 1);
            QVERIFY(C<QPushButton>("cmdIntervale_0")->isEnabled());
            QVERIFY(C<QPushButton>("cmdInsererPointSequence")->isEnabled());

            Cliquer("cmdValiderSequence_1");
            visibleApres = f().isVisible();
        });
        QCOMPARE(r, ImportProfilReussi);
        QVERIFY(!visibleApres);
        QVERIFY(!frmCPX_Sequences::EstChargee());
        // B, then C right of A, then A: joined, shifted to 0, mirrored by the import.
        const std::vector<std::pair<double, double>> racine = {{0, 0},  {10, 5},  {20, 0},  {22, 0}, {32, 2},
                                                                {42, 0}, {44, 0}, {54, 10}, {64, 0}};
        QCOMPARE(ConceptionCourante.NombrePointsE, 9);
        QCOMPARE(Points(ConceptionCourante.PointsE, 9), racine);
        QVERIFY(dialogues->fake.boites.empty());
    }

    void coteSaumonEtFermetures() {
        // Tip side: blue outlines. Closed with an empty final list: -201, nothing changes.
        const TypeConception4X avant = ConceptionCourante;
        QCOMPARE(Importer("S",
                          [&] {
                              const QImage haut = f().pctSequences->ImageAffichee();
                              QVERIFY(Pixels(haut, RGB(0, 0, 255)) > 100);
                              QCOMPARE(Pixels(haut, RGB(255, 0, 0)), 0);
                              Cliquer("cmdSelectionSequence_0");
                              QCOMPARE(f().etat.NbSequencesInitialesSelectionnees, 3);
                              f().close();
                          }),
                 ImportProfilNonValide);
        QVERIFY(ConceptionCourante == avant);

        // Escape with an empty list: the same.
        QCOMPARE(Importer("E", [&] { QTest::keyClick(&f(), Qt::Key_Escape); }), ImportProfilNonValide);
        QVERIFY(ConceptionCourante == avant);

        // The close box with a non-empty final list hands it back, as OK does.
        QCOMPARE(Importer("E",
                          [&] {
                              Cliquer("lblNumSequence_2");
                              Cliquer("cmdQuelquesSequences");
                              QCOMPARE(f().etat.NbSequencesFinales, 1);
                              f().close();
                          }),
                 ImportProfilReussi);
        QCOMPARE(ConceptionCourante.NombrePointsE, 3);
        QCOMPARE(Points(ConceptionCourante.PointsE, 3),
                 (std::vector<std::pair<double, double>>{{0, 0}, {10, 10}, {20, 0}}));
    }

    void validationSansSelection() {
        // No selection: message 94; No keeps the window and its state, Yes closes.
        dialogues->fake.reponses = {vbNo, vbYes};
        bool ouverteApresNon = false;
        QCOMPARE(Importer("E",
                          [&] {
                              Cliquer("lblNumSequence_4");  // number 3, then back off
                              Cliquer("lblNumSequence_4");
                              const QPointF a = Centre(f().etat.SequencesInitialesEcran[1]);
                              Glisser(f().pctSequences, a.x(), a.y(), a.x() + 1, a.y() + 1);  // inside: selects 1
                              Cliquer("lblNumSequence_2");                                    // and off again
                              const EtatSequencesCPX etat = f().etat;
                              Cliquer("cmdValiderSequence_0");
                              ouverteApresNon = f().isVisible();
                              QCOMPARE(f().etat.SequencesInitiales, etat.SequencesInitiales);
                              QCOMPARE(f().etat.NbSequencesFinales, 0);
                              Cliquer("cmdValiderSequence_0");
                          }),
                 ImportProfilNonValide);
        QVERIFY(ouverteApresNon);
        QCOMPARE(dialogues->fake.boites.size(), 2u);
        QCOMPARE(dialogues->fake.boites[0].prompt, Messages[94]);
        QCOMPARE(dialogues->fake.boites[0].titre, Titres[94]);
        QCOMPARE(dialogues->fake.boites[0].boutons, vbYesNo + vbInformation);

        // Several selected and OK: appended unmoved in imported order.
        QCOMPARE(Importer("E",
                          [&] {
                              Cliquer("cmdSelectionSequence_0");
                              Cliquer("cmdSelectionSequence_1");
                              Cliquer("lblNumSequence_2");
                              Cliquer("lblNumSequence_4");
                              Cliquer("cmdValiderSequence_0");
                          }),
                 ImportProfilReussi);
        QCOMPARE(ConceptionCourante.NombrePointsE, 6);
        QCOMPARE(Points(ConceptionCourante.PointsE, 6),
                 (std::vector<std::pair<double, double>>{{0, 0}, {10, 10}, {20, 0}, {80, 0}, {90, 2}, {100, 0}}));
    }

    void glissersDuVoletDuBas() {
        QCOMPARE(Importer("E",
                          [&] {
                              ZoneDessin* bas = f().pctSequencesFinal;
                              Cliquer("cmdSelectionSequence_0");
                              Cliquer("cmdQuelquesSequences");
                              QCOMPARE(f().etat.NbSequencesFinales, 3);
                              EtatSequencesCPX& e = f().etat;

                              // Ctrl drag of the selected item 3 by 10 mm right and 5 mm up.
                              Cliquer("lblNumSequenceFinal_2");
                              QCOMPARE(e.SequencesFinales[3].Selection, 1);
                              const float s = e.EchelleFinale;
                              const QPointF c = Centre(e.SequencesFinalesEcran[3]);
                              Glisser(bas, c.x(), c.y(), c.x() + 10 * s, c.y() - 5 * s, Qt::ControlModifier);
                              QVERIFY(std::abs(e.SequencesFinales[3].Points[1].X - 30) < 0.01);
                              QVERIFY(std::abs(e.SequencesFinales[3].Points[1].Y - 5) < 0.01);
                              QCOMPARE(e.SequencesFinales[1].Points[1].X, 100.0);
                              QCOMPARE(e.ModeSourisFinal, ModeSourisAucun);

                              // AltGr held (the tracked key) while hovering finds the
                              // first point of item 1; an Alt drag moves it.
                              const double s2 = e.EchelleFinale;
                              const TypePoint p = e.SequencesFinalesEcran[1].Points[1];
                              // (the links are magenta too: count what the marks add)
                              const int magenta = Pixels(bas->ImageAffichee(), RGB(255, 0, 255));
                              QKeyEvent altgr(QEvent::KeyPress, Qt::Key_AltGr, Qt::NoModifier);
                              QApplication::sendEvent(&f(), &altgr);
                              Souris(bas, QEvent::MouseMove, p.X + 20, p.Y + 20, Qt::NoButton, Qt::NoButton);
                              QKeyEvent altgrLache(QEvent::KeyRelease, Qt::Key_AltGr, Qt::NoModifier);
                              QApplication::sendEvent(&f(), &altgrLache);
                              QCOMPARE(e.SequencePointSurvole, 1);
                              QCOMPARE(e.PointSurvole, 1);
                              QVERIFY(Pixels(bas->ImageAffichee(), RGB(255, 0, 255)) > magenta);
                              Glisser(bas, p.X, p.Y, p.X, p.Y + 4 * s2, Qt::AltModifier);
                              QVERIFY(std::abs(e.SequencesFinales[1].Points[1].Y - (-4)) < 0.01);
                              QVERIFY(dialogues->fake.boites.empty());

                              // Indices left from a list that changed since the search
                              // name no point: message 41 at each move, nothing moves.
                              e.SequencePointSurvole = 4;
                              e.PointSurvole = 1;
                              const Tableau<TypeSequence, 1> avant = e.SequencesFinales;
                              Glisser(bas, p.X, p.Y, p.X + 300, p.Y, Qt::AltModifier);
                              QCOMPARE(dialogues->fake.boites.size(), 2u);
                              QCOMPARE(dialogues->fake.boites[0].prompt, Messages[41]);
                              QCOMPARE(dialogues->fake.boites[0].boutons, vbOKOnly + vbCritical);
                              QCOMPARE(e.SequencesFinales, avant);
                              f().close();
                          }),
                 ImportProfilReussi);
    }

    void aideEtSens() {
        QCOMPARE(Importer("E",
                          [&] {
                              QTest::mouseClick(C<QWidget>("imgAideSequencesMultiples"), Qt::LeftButton);
                              QCOMPARE(dialogues->fake.boites.size(), 1u);
                              QCOMPARE(dialogues->fake.boites[0].prompt, Messages[93]);
                              QCOMPARE(dialogues->fake.boites[0].boutons, vbOKOnly + vbInformation);
                              // The direction marks add a circle on each polyline's first point.
                              const int avant = Pixels(f().pctSequences->ImageAffichee(), RGB(255, 0, 0));
                              C<QCheckBox>("chkVisuSens")->setChecked(true);
                              QVERIFY(Pixels(f().pctSequences->ImageAffichee(), RGB(255, 0, 0)) > avant);
                              f().close();
                          }),
                 ImportProfilNonValide);
    }

    void dessinAuDelaDeLaBorne() {
        // One polyline beyond the editor's bound: refused before the editor
        // opens, with the count and the bound, in either language; the design
        // is untouched. (Smaller drawings open it, as the stories above do.)
        test::DossierTemporaire d;
        const int polylignes = MaxSequencesEditeur + 1;
        const std::string fichier = d.ecrire("traits.dxf", TraitsEnReseau(polylignes));
        struct Cas {
            void (*traduire)(const NomsAxesGcode&);
            const char* debut;  // of the refusal
        };
        const Cas cas[] = {
            {TraduireMessages, "Ce dessin compte trop de polylignes"},
            {TraduireMessages_En, "This drawing has too many polylines"},
        };
        for (const Cas& c : cas) {
            c.traduire({});
            dialogues->fake.boites.clear();
            const TypeConception4X avant = ConceptionCourante;
            int ouverteAvec = -1;
            QTimer::singleShot(0, [&] {
                if (!frmCPX_Sequences::EstChargee()) return;
                ouverteAvec = f().etat.NbSequencesInitiales;
                f().close();
            });
            QCOMPARE(ImporterProfilCPX("E", fichier), ImportProfilNonValide);
            QCoreApplication::processEvents();
            QVERIFY(ConceptionCourante == avant);
            QCOMPARE(ouverteAvec, -1);
            QCOMPARE(dialogues->fake.boites.size(), 1u);
            const std::string& texte = dialogues->fake.boites[0].prompt;
            QVERIFY2(texte.starts_with(c.debut), texte.c_str());
            QVERIFY(texte.find(std::to_string(polylignes)) != std::string::npos);
            QVERIFY(texte.find(std::to_string(MaxSequencesEditeur)) != std::string::npos);
            QCOMPARE(dialogues->fake.boites[0].boutons, vbOKOnly + vbExclamation);
        }
    }

    void texteAnglais() {
        Langue = "English";
        QCOMPARE(Importer("E",
                          [&] {
                              QCOMPARE(f().windowTitle(), "Trips choice");
                              QCOMPARE(C<QWidget>("cmdSelectionSequence_0")->toolTip(), "Select all");
                              f().close();
                          }),
                 ImportProfilNonValide);
    }
};

QTEST_MAIN(SequencesFenetreTest)
#include "sequences_fenetre_test.moc"
