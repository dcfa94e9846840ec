// A design replaced or changed while the cutting tab is not shown, after a
// wing whose cut was computed: reading a project never moves the focus nor
// brings the cutting window forward, whatever key the keyboard seems to hold,
// and the window only comes through its tab, computing the design on screen.
// "Découper" and "Exporter" never act on the wing's path: reached without the
// tab, they do nothing; under the tab, over a design changed beneath it, they
// compute it first and act on the next click; the browser shows nothing of
// the earlier path meanwhile. And the keys go only to the window shown: a
// box of the cutting window left by a change of tab takes nothing back.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <filesystem>
#include <string>

#include "core/conception4x.h"
#include "design4x/edition_cpx.h"
#include "design4x/ui/environnement_cpx.h"
#include "environnement_d4x.h"
#include "platform/ui/qt/clavier.h"
#include "run_d4x_aide.h"

using namespace korvane;
namespace fs = std::filesystem;

namespace {

const std::string kAile = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_300.kvx";

// The move lines of a G-code file.
QStringList Mouvements(const std::string& fichier) {
    QStringList l;
    for (const QString& ligne : QString::fromStdString(test::DossierTemporaire::lire(fichier)).split("\r\n"))
        if (ligne.startsWith("G01")) l << ligne;
    return l;
}

// What of a cut reached the board: motors, heat, batches and moves.
QStringList Decoupe(const QStringList& envois) {
    QStringList c;
    for (const QString& e : envois)
        if (QStringLiteral("MPBD").contains(e.front())) c << e;
    return c;
}

// Where the keyboard's keys go: the focused control, else the active window.
QWidget* Clavier() {
    QWidget* w = QApplication::focusWidget();
    return w ? w : QApplication::activeWindow();
}

// A key typed, its press and its release each going where the focus is then.
void TaperOuEstLeFocus(Qt::Key touche, Qt::KeyboardModifiers m = {}) {
    QTest::keyPress(Clavier(), touche, m);
    QTest::keyRelease(Clavier(), touche, m);
}

// Ctrl+Tab or Ctrl+Shift+Tab, key after key.
void CyclerOnglets(bool arriere) {
    const Qt::KeyboardModifiers m = arriere ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    QTest::keyPress(Clavier(), Qt::Key_Control, Qt::ControlModifier);
    if (arriere) QTest::keyPress(Clavier(), Qt::Key_Shift, m);
    TaperOuEstLeFocus(arriere ? Qt::Key_Backtab : Qt::Key_Tab, m);
    if (arriere) QTest::keyRelease(Clavier(), Qt::Key_Shift, Qt::ControlModifier);
    QTest::keyRelease(Clavier(), Qt::Key_Control, {});
}

}  // namespace

class ConceptionChangeeTest : public QObject, test::BancRunD4X {
    Q_OBJECT

    std::string a, gcodeA, gcode;

    static frmCPX_Principale& Conception() { return *frmCPX_Principale::InstanceChargee(); }
    static ConteneurKRVN& Conteneur() { return ConteneurKRVN::Instance(); }

    // A whole design read from the design tab by buttons that leave the focus
    // where it is; the question it asks forgotten.
    void Lire(const std::string& fichier, bool bibliotheque = true) {
        test::LireConceptionCPX(Conception(), fichier, bibliotheque);
        e->d->boites.clear();
    }

    // "Exporter" (the button with "Export Gcode" ticked), the file chosen.
    void Exporter(frmD4X_Principale& f, const std::string& fichier) {
        f.chkExportGcode->setChecked(true);
        e->d->fichiers = {fichier};
        f.cmdDecouperD4X->click();
        e->d->fichiers.clear();
        f.chkExportGcode->setChecked(false);
    }

    // The wing computed in the cutting tab, placed by "Auto" and cut at
    // 2.5 mm/s, within the machine's travels and speeds, and exported; then
    // the design tab again, with the container active and nothing said yet.
    frmD4X_Principale& AileCalculee() {
        a = e->dossier.ecrire("a.kvx", test::DossierTemporaire::lire(kAile));
        gcodeA = e->dossier / "a.gcode";
        gcode = e->dossier / "b.gcode";
        for (const std::string& g : {gcodeA, gcode}) fs::remove(g);
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        test::EnvironnementD4X::Activer();
        test::EnvironnementD4X::Onglet(0);
        Lire(a);
        test::EnvironnementD4X::Onglet(1);
        if (!ProjetD4XCharge || !InterfaceQTR5XPresente) qFatal("wing not computed");
        QTest::mouseClick(f.cmdPositionnementAutomatique, Qt::LeftButton);
        f.hscVitesseBDD->setValue(25);
        Exporter(f, gcodeA);
        if (Mouvements(gcodeA).size() < 10) qFatal("wing not exported");
        test::EnvironnementD4X::Onglet(0);
        e->d->Effacer();
        espion->envois.clear();
        return f;
    }

private slots:
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() {
        InstallerBanc();
        InstallerEditionCPX();
    }
    void cleanup() {
        // A Tab a failed check left pressed.
        if (QWidget* w = QApplication::focusWidget()) QTest::keyRelease(w, Qt::Key_Tab);
        InstallerCommandesEdition(nullptr);
        RetirerBanc();
    }

    // A Tab pressed in the design tab whose release a box took: the whole
    // project read after it enters the cutting window's boxes without taking
    // the focus, and the design window stays in front under its tab. The
    // cutting tab then computes the design read.
    void laLectureNeDeplaceNiFocusNiFenetre_data() {
        QTest::addColumn<bool>("bibliotheque");
        QTest::newRow("library, whole design") << true;
        QTest::newRow("open dialog") << false;
    }
    void laLectureNeDeplaceNiFocusNiFenetre() {
        QFETCH(bool, bibliotheque);
        frmD4X_Principale& f = AileCalculee();
        const std::string b =
            e->dossier.ecrire("b_zero.kvx", test::Variante(kAile, {{"Ecartement=300", "Ecartement=0"}}));
        ConteneurKRVN& c = Conteneur();
        QLineEdit* boite = Conception().txtEcartementZ;
        boite->setFocus(Qt::MouseFocusReason);
        QTest::keyPress(boite, Qt::Key_Tab);
        QVERIFY(EstToucheTabEnfoncee());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && c.fenetresOnglets[0]->isAncestorOf(focus));
        const int activations = f.NombreActivations;

        Lire(b, bibliotheque);
        QCOMPARE(ConceptionCourante.Ecartement, 0.0f);
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(c.OngletAffiche(), 0);
        QVERIFY(c.zoneEnfants->activeSubWindow() == c.fenetresOnglets[0]);
        QVERIFY(c.zoneEnfants->subWindowList(QMdiArea::StackingOrder).last() == c.fenetresOnglets[0]);
        QCOMPARE(f.NombreActivations, activations);
        QVERIFY(e->d->boites.empty());

        // Through the tab: the design read, refused once, and nothing of the wing offered.
        QTest::keyRelease(focus, Qt::Key_Tab);
        test::EnvironnementD4X::Onglet(1);
        QCOMPARE(f.NombreActivations, activations + 1);
        QCOMPARE(e->d->boites.size(), std::size_t{1});
        QCOMPARE(e->d->boites[0].titre, MessagesEtTitres[2][16]);
        QVERIFY(!ProjetD4XCharge);
        QVERIFY(!f.cmdDecouperD4X->isEnabled());
        QCOMPARE(TrajetMachineD4X.NombrePointsE, 0);
    }

    // The design changed from the design tab, the cutting tab never entered:
    // "Découper" and "Exporter", reached all the same, send nothing to the
    // board, write no file and say nothing.
    void horsDeSonOngletLaDecoupeNAgitPas_data() {
        QTest::addColumn<QString>("changement");
        QTest::newRow("project without span read whole") << "b_zero";
        QTest::newRow("span typed") << "envergure";
    }
    void horsDeSonOngletLaDecoupeNAgitPas() {
        QFETCH(QString, changement);
        frmD4X_Principale& f = AileCalculee();
        if (changement == "b_zero")
            Lire(e->dossier.ecrire("b_zero.kvx", test::Variante(kAile, {{"Ecartement=300", "Ecartement=0"}})));
        else
            test::EnvironnementD4X::TaperEtValider(Conception().txtEcartementZ, "350");
        QCOMPARE(ConceptionD4X.Ecartement, 300.0f);  // the wing's path stands
        QVERIFY(ConceptionCourante.Ecartement != 300.0f);
        e->d->Effacer();
        espion->envois.clear();

        f.cmdDecouperD4X->click();
        Exporter(f, gcode);
        QCOMPARE(Decoupe(espion->envois), QStringList{});
        QVERIFY(!fs::exists(gcode));
        QVERIFY2(e->d->boites.empty(), e->d->boites.empty() ? "" : e->d->boites[0].prompt.c_str());
        QCOMPARE(Conteneur().OngletAffiche(), 0);
    }

    // Under its tab, the design changed beneath the cutting window by a way
    // that skips the tab's entry: the browser shows nothing of the earlier
    // path; "Exporter" and "Découper" take the design in first (an impossible
    // one said once, and nothing left to act on), and act on the next click
    // on the new design's path alone.
    void sousSonOngletLaDecoupeCalculeDAbord_data() {
        QTest::addColumn<float>("envergure");
        QTest::addColumn<bool>("exporter");  // the first click exports, else cuts
        QTest::newRow("span 0, export") << 0.0f << true;
        QTest::newRow("span 0, cut") << 0.0f << false;
        QTest::newRow("span 350, export") << 350.0f << true;
        QTest::newRow("span 350, cut") << 350.0f << false;
    }
    void sousSonOngletLaDecoupeCalculeDAbord() {
        QFETCH(float, envergure);
        QFETCH(bool, exporter);
        frmD4X_Principale& f = AileCalculee();
        test::EnvironnementD4X::Onglet(1);
        QCOMPARE(ConceptionD4X.Ecartement, 300.0f);
        f.hscParcourir->setValue(1);
        ConceptionCourante.Ecartement = envergure;
        e->d->Effacer();
        espion->envois.clear();

        const QString ligne = f.lblStatusBarD4X->text();
        f.hscParcourir->setValue(5);
        QCOMPARE(f.lblStatusBarD4X->text(), ligne);

        f.chkExportGcode->setChecked(exporter);
        e->d->fichiers = {gcode};
        f.cmdDecouperD4X->click();
        QVERIFY(!fs::exists(gcode));
        QCOMPARE(Decoupe(espion->envois), QStringList{});
        if (envergure == 0) {
            QCOMPARE(e->d->boites.size(), std::size_t{1});
            QCOMPARE(e->d->boites[0].titre, MessagesEtTitres[2][16]);
            QVERIFY(!f.cmdDecouperD4X->isEnabled());
            QCOMPARE(TrajetMachineD4X.NombrePointsE, 0);
            return;
        }
        QVERIFY2(e->d->boites.empty(), e->d->boites.empty() ? "" : e->d->boites[0].prompt.c_str());
        QCOMPARE(ConceptionD4X.Ecartement, envergure);
        QCOMPARE(f.lblStatusBarD4X->text().toStdString(), TexteAjoute("d4x_conception_changee"));

        // The next click: the new design's cut.
        e->d->reponses = {vbCancel};
        f.cmdDecouperD4X->click();
        if (exporter) {
            QVERIFY(fs::exists(gcode));
            const QStringList lignes = Mouvements(gcode);
            QVERIFY(lignes.size() >= 10);
            QVERIFY(lignes != Mouvements(gcodeA));
        } else {
            QCOMPARE(e->d->boites.size(), std::size_t{1});
            QCOMPARE(e->d->boites[0].titre, Titres[166]);
        }
    }

    // The keys reach only the window shown. A box of the cutting window left
    // by a change of tab (Ctrl+Tab, Ctrl+Shift+Tab, a click on the tab, the
    // program's own change), its value changed where its leave would hop to
    // another box: no control of the cutting window takes the focus, the
    // design window comes forward with it, the next keys act there (Delete
    // deletes the selected root point), and no box of the hidden cutting
    // window changes or is refused afterwards.
    void lesTouchesVontALaConceptionMontree_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisie");  // typed into the box before leaving it, if any
        QTest::addColumn<QString>("facon");
        const struct {
            const char* boite;
            const char* saisie;
        } boites[] = {{"txtGuillotine_0", ""},
                      {"txtGuillotine_1", ""},
                      {"txtPositionBloc_0", "12"},
                      {"txtPositionBloc_1", "7"},
                      {"txtPositionBloc_1", ""},
                      {"txtEpaisseurLest", "30"}};
        for (const auto& b : boites)
            for (const char* facon : {"Ctrl+Tab", "Ctrl+Shift+Tab", "tab click", "program"})
                QTest::addRow("%s%s%s, %s", b.boite, *b.saisie ? " = " : "", b.saisie, facon)
                    << b.boite << b.saisie << facon;
    }
    void lesTouchesVontALaConceptionMontree() {
        QFETCH(QString, boite);
        QFETCH(QString, saisie);
        QFETCH(QString, facon);
        frmD4X_Principale& f = AileCalculee();
        ConteneurKRVN& c = Conteneur();
        // Root point 2 selected, the drawing given the focus, then the cutting tab.
        QTest::mouseClick(Conception().lblCoordPtE[8], Qt::LeftButton);
        QCOMPARE(NbPointsSelectionnesE, 1);
        Conception().pctProfils->setFocus(Qt::MouseFocusReason);
        test::EnvironnementD4X::Onglet(1);
        e->d->Effacer();
        QCOMPARE(f.txtGuillotine[0]->text(), "45.0");
        const int32_t points = ConceptionCourante.NombrePointsE;

        auto* b = f.findChild<QLineEdit*>(boite);
        QVERIFY(b && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();  // the whole text selected
        QVERIFY(b->hasFocus());
        if (!saisie.isEmpty()) QTest::keyClicks(b, saisie);

        // No control of the window left takes the focus, even for a moment.
        QStringList repris;
        const QMetaObject::Connection suivi =
            connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* w) {
                if (w && c.fenetresOnglets[1]->isAncestorOf(w)) repris << w->objectName();
            });
        if (facon == "Ctrl+Tab" || facon == "Ctrl+Shift+Tab")
            CyclerOnglets(facon != "Ctrl+Tab");
        else if (facon == "tab click")
            test::EnvironnementD4X::Onglet(0);
        else
            c.AfficherOnglet(0);
        QCoreApplication::processEvents();
        disconnect(suivi);
        QCOMPARE(repris, QStringList{});
        QCOMPARE(c.OngletAffiche(), 0);
        QVERIFY(c.zoneEnfants->activeSubWindow() == c.fenetresOnglets[0]);
        QVERIFY(c.zoneEnfants->subWindowList(QMdiArea::StackingOrder).last() == c.fenetresOnglets[0]);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && c.fenetresOnglets[0]->isAncestorOf(focus),
                 focus ? qPrintable(focus->objectName()) : "no focus");

        // The cutting window's boxes as the leave left them.
        const QList<QLineEdit*> decoupe = f.findChildren<QLineEdit*>();
        QStringList textes;
        for (QLineEdit* t : decoupe) textes << t->text();
        TaperOuEstLeFocus(Qt::Key_9);
        QVERIFY(NbPointsSelectionnesE == 1);
        TaperOuEstLeFocus(Qt::Key_Delete);
        QCOMPARE(ConceptionCourante.NombrePointsE, points - 1);
        QCoreApplication::processEvents();
        for (int i = 0; i < decoupe.size(); ++i) QCOMPARE(decoupe[i]->text(), textes[i]);
        QVERIFY(e->d->boites.empty());

        // Back under its tab, the guillotine as it was, and nothing refused.
        test::EnvironnementD4X::Onglet(1);
        QCOMPARE(f.txtGuillotine[0]->text(), "45.0");
        QCOMPARE(f.txtGuillotine[1]->text(), "90.0");
        QVERIFY2(e->d->boites.empty(), e->d->boites.empty() ? "" : e->d->boites[0].prompt.c_str());
    }
};

QTEST_MAIN(ConceptionChangeeTest)
#include "conception_changee_test.moc"
