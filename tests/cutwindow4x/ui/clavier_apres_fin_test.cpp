// The keys after something over the cutting window, or in its way, has ended:
// a window the container shows in front (the hand moves, the materials)
// closed each way it offers, or a run (the wire cleaning, a cut, the
// trimming) gone to its end. The cutting window is then the area's active
// window, in front, and a control of it holds the focus: Ctrl+S saves at
// once, and the first click into a box puts the keys there. The control the
// user pressed last wins over one the window kept while it was off.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <string>

#include "design4x/ui/environnement_cpx.h"
#include "environnement_d4x.h"
#include "machine/ui/frmD4X_MouvementsManuels.h"
#include "materials/ui/frmD4X_matieres.h"
#include "run_d4x_aide.h"
#include "support/touche_dans_une_boite.h"

using namespace korvane;
namespace fs = std::filesystem;

namespace {

QString Nom(const QWidget* w) { return w ? w->objectName() + " (" + w->metaObject()->className() + ")" : "none"; }

// A key typed, its press and its release each going where the focus is then.
void TaperOuEstLeFocus(Qt::Key touche, Qt::KeyboardModifiers m = {}) {
    const auto clavier = [] {
        QWidget* w = QApplication::focusWidget();
        return w ? w : QApplication::activeWindow();
    };
    QTest::keyPress(clavier(), touche, m);
    QTest::keyRelease(clavier(), touche, m);
}

// A click on a picture the window reads as a button on the release.
void CliquerImage(QLabel* image) { QTest::mouseClick(image, Qt::LeftButton, {}, image->rect().center()); }

}  // namespace

class ClavierApresFinTest : public QObject, test::BancRunD4X {
    Q_OBJECT

    std::string projet;

    // The breakpoint project, copied where its saves may go, opened in the
    // cutting tab; the container is the active window.
    frmD4X_Principale& Ouvrir() {
        projet = e->dossier.ecrire("aile.kvx", test::DossierTemporaire::lire(test::kAilePointArret));
        frmD4X_Principale& f = Preparer(projet);
        test::EnvironnementD4X::Activer();
        QCoreApplication::processEvents();
        return f;
    }

    // The keys reach the cutting window: active and in front, a control of it
    // with the focus; Ctrl+S there writes the project file when the save is
    // on; Tab moves on; a click into the X box, End and a digit put the digit
    // at the end of its text.
    void VerifierClavier(frmD4X_Principale& f) {
        QCoreApplication::processEvents();  // the activation queued by the area
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        QVERIFY(c.zoneEnfants->activeSubWindow() == c.fenetresOnglets[1]);
        QVERIFY(c.zoneEnfants->subWindowList(QMdiArea::StackingOrder).last() == c.fenetresOnglets[1]);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && focus != &f && f.isAncestorOf(focus) && focus->isVisible() && focus->isEnabled(),
                 qPrintable(Nom(focus)));

        // Ctrl+S saves as its button does (off while the trimming is ticked).
        fs::remove(projet);
        TaperOuEstLeFocus(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fs::exists(projet), f.cmdActualiserEnregistrementD4X->isEnabled());

        // Tab moves on through the window.
        TaperOuEstLeFocus(Qt::Key_Tab);
        QWidget* suivant = QApplication::focusWidget();
        QVERIFY2(suivant && suivant != focus && suivant != &f && f.isAncestorOf(suivant), qPrintable(Nom(suivant)));

        // The X box (the trimming leaves no box enabled).
        QLineEdit* x = f.txtPositionBloc[0];
        if (!x->isEnabled()) return;
        const QString avant = x->text();
        QTest::mouseClick(x, Qt::LeftButton);
        QVERIFY2(x->hasFocus(), qPrintable(Nom(QApplication::focusWidget())));
        TaperOuEstLeFocus(Qt::Key_End);
        TaperOuEstLeFocus(Qt::Key_3);
        QCOMPARE(x->text(), avant + "3");
        QVERIFY(e->d->boites.empty());
    }

private slots:
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() { InstallerBanc(); }
    void cleanup() { RetirerBanc(); }

    // "Manuel" or "Calibrer Matières", then the window left by its button,
    // its red cross or a close.
    void apresUneFenetreDevant_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("facon");
        for (const char* facon : {"button", "red cross", "close"}) {
            QTest::addRow("hand moves, %s", facon) << "hand moves" << facon;
            QTest::addRow("materials, %s", facon) << "materials" << facon;
        }
    }
    void apresUneFenetreDevant() {
        QFETCH(QString, fenetre);
        QFETCH(QString, facon);
        frmD4X_Principale& f = Ouvrir();
        const bool manuel = fenetre == "hand moves";
        QTest::mouseClick(manuel ? f.cmdMvtManuels : f.cmdDefinirMatieres, Qt::LeftButton);
        QWidget* devant = manuel ? static_cast<QWidget*>(&frmD4X_MouvementsManuels::Instance())
                                 : static_cast<QWidget*>(&frmD4X_matieres::Instance());
        QVERIFY(devant->isVisible());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && devant->isAncestorOf(focus), qPrintable(Nom(focus)));

        if (facon == "button")
            QTest::mouseClick(manuel ? frmD4X_MouvementsManuels::Instance().cmdQuitter
                                     : frmD4X_matieres::Instance().cmdValiderMatieres,
                              Qt::LeftButton);
        else if (facon == "red cross")
            CliquerImage(manuel ? frmD4X_MouvementsManuels::Instance().imgCroixRougeMouvementsManuels
                                : frmD4X_matieres::Instance().imgCroixRougeMatieres);
        else
            devant->close();
        QVERIFY(!devant->isVisible());
        QVERIFY(f.cmdActualiserEnregistrementD4X->isEnabled());
        VerifierClavier(f);
    }

    // The keys come back where the user left them, even after the focus
    // passed over the wire cleaning button on the way: the X box clicked
    // before the tab round trip, "Manuel" or "Calibrer Matières" pressed
    // before their window closed. A Space then opens no cleaning question.
    void leFocusRevientOuLUtilisateurLaLaisse_data() {
        QTest::addColumn<QString>("retour");
        QTest::newRow("design tab and back") << "tabs";
        QTest::newRow("hand moves left by Quitter") << "hand moves";
        QTest::newRow("materials left by Valider") << "materials";
    }
    void leFocusRevientOuLUtilisateurLaLaisse() {
        QFETCH(QString, retour);
        frmD4X_Principale& f = Ouvrir();
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(f.width() - 4, f.height() - 4));
        bool nettoyagePasse = false;
        for (int i = 0; i < 3; ++i) {
            TaperOuEstLeFocus(Qt::Key_Backtab, Qt::ShiftModifier);
            nettoyagePasse = nettoyagePasse || QApplication::focusWidget() == f.cmdNettoyageFil;
        }
        QVERIFY2(nettoyagePasse, qPrintable(Nom(QApplication::focusWidget())));

        QWidget* attendu = nullptr;
        if (retour == "tabs") {
            attendu = f.txtPositionBloc[0];
            QTest::mouseClick(attendu, Qt::LeftButton);
            QTest::mouseClick(c.SSTabModeSoft, Qt::LeftButton, {}, c.SSTabModeSoft->tabRect(0).center());
            QCoreApplication::processEvents();
            QCOMPARE(c.OngletAffiche(), 0);
            QTest::mouseClick(c.SSTabModeSoft, Qt::LeftButton, {}, c.SSTabModeSoft->tabRect(1).center());
        } else {
            const bool manuel = retour == "hand moves";
            attendu = manuel ? f.cmdMvtManuels : f.cmdDefinirMatieres;
            QTest::mouseClick(attendu, Qt::LeftButton);
            QTest::mouseClick(manuel ? frmD4X_MouvementsManuels::Instance().cmdQuitter
                                     : frmD4X_matieres::Instance().cmdValiderMatieres,
                              Qt::LeftButton);
        }
        QCoreApplication::processEvents();  // the activation queued by the area
        QCOMPARE(c.OngletAffiche(), 1);
        QCOMPARE(Nom(QApplication::focusWidget()), Nom(attendu));
        if (retour != "tabs") return;
        TaperOuEstLeFocus(Qt::Key_Space);
        QVERIFY(e->d->boites.empty());
    }

    // "Découper" pressed and its box answered, then switched off by a new
    // design (the design tab's "Nouveau projet"): the window keeps the keys
    // meanwhile. The control the user presses afterwards wins over it:
    // "Ouvrir" opening a project, "Manuel" whose window is left by
    // "Quitter". A whole design put in from the design tab's library, which
    // shows the cutting tab, brings the keys back where the user left them,
    // the window itself. A Space then shows no box of the cut.
    void leDernierChoixGagneSurUnControleEteint_data() {
        QTest::addColumn<QString>("ensuite");
        QTest::newRow("Ouvrir") << "ouvrir";
        QTest::newRow("Manuel, then Quitter") << "manuel";
        QTest::newRow("library, whole design") << "bibliotheque";
    }
    void leDernierChoixGagneSurUnControleEteint() {
        QFETCH(QString, ensuite);
        frmD4X_Principale& f = Ouvrir();
        // The cut's box, a window that takes the keys, cancelled.
        e->d->surBoite = [](const DialoguesScriptes::Boite&) { test::RepondreALaBoite(test::ReponseBoite::Clic); };
        e->d->reponses = {vbCancel};
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        e->d->surBoite = {};
        test::EnvironnementD4X::Activer();  // as the window manager does once the box has gone
        QCOMPARE(e->d->boites.size(), 1u);
        QCOMPARE(Nom(QApplication::focusWidget()), Nom(f.cmdDecouperD4X));

        test::EnvironnementD4X::Onglet(0);
        frmCPX_Principale& cpx = *frmCPX_Principale::InstanceChargee();
        QTest::mouseClick(cpx.cmdNouveauProjetCPX, Qt::LeftButton);
        test::EnvironnementD4X::Onglet(1);
        QVERIFY(!f.cmdDecouperD4X->isEnabled());

        QWidget* attendu = nullptr;
        if (ensuite == "ouvrir") {
            attendu = f.cmdOuvrirFichierD4X;
            e->d->fichiers = {projet};
            QTest::mouseClick(attendu, Qt::LeftButton);
        } else if (ensuite == "manuel") {
            attendu = f.cmdMvtManuels;
            QTest::mouseClick(attendu, Qt::LeftButton);
            QTest::mouseClick(frmD4X_MouvementsManuels::Instance().cmdQuitter, Qt::LeftButton);
        } else {
            // A project saved from the cutting tab: its import shows that tab.
            attendu = &f;
            const std::string d4x = e->dossier.ecrire(
                "aile_d4x.kvx", test::Variante(test::kAilePointArret, {{"Onglet=C4X", "Onglet=D4X"}}));
            test::EnvironnementD4X::Onglet(0);
            test::ImporterConceptionCPX(cpx, d4x);
        }
        QCoreApplication::processEvents();  // the activation queued by the area
        QCOMPARE(ConteneurKRVN::Instance().OngletAffiche(), 1);
        QCOMPARE(f.cmdDecouperD4X->isEnabled(), ensuite != "manuel");
        QCOMPARE(Nom(QApplication::focusWidget()), Nom(attendu));
        if (ensuite == "ouvrir") return;  // a Space there asks for a project
        e->d->boites.clear();
        TaperOuEstLeFocus(Qt::Key_Space);
        QVERIFY(e->d->boites.empty());
    }

    // The cleaning, a cut through its breakpoint and a trimming cut, each run
    // to its end, their questions answered in a box of their own.
    void apresUnRun_data() {
        QTest::addColumn<QString>("run");
        QTest::newRow("wire cleaning") << "cleaning";
        QTest::newRow("cut") << "cut";
        QTest::newRow("trimming") << "trimming";
    }
    void apresUnRun() {
        QFETCH(QString, run);
        frmD4X_Principale& f = Ouvrir();
        if (run == "trimming") {
            QTest::mouseClick(f.chkDresser, Qt::LeftButton, {}, QPoint(6, f.chkDresser->height() / 2));
            QVERIFY(f.chkDresser->isChecked());
        }
        bool parti = false;
        pendant = [&] {
            // The box gone, the window manager makes the container active
            // again while the run goes on.
            if (DecoupeD4XEnCours && !QApplication::activeWindow())
                QApplication::setActiveWindow(&ConteneurKRVN::Instance());
            parti = parti || DecoupeD4XEnCours;
            if (EtapeRunD4X == EtapeDecoupeD4X::AttentePointArret && f.frameArretD4X->isVisible())
                QTest::mouseClick(f.cmdPoursuivreD4X, Qt::LeftButton);
        };
        e->d->surBoite = [](const DialoguesScriptes::Boite&) { test::RepondreALaBoite(test::ReponseBoite::Clic); };
        QTest::mouseClick(run == "cleaning" ? f.cmdNettoyageFil : f.cmdDecouperD4X, Qt::LeftButton);
        e->d->surBoite = {};
        pendant = {};
        QVERIFY(parti);
        QVERIFY(!DecoupeD4XEnCours);
        QVERIFY(!carte->carte.ChauffeActive());
        QVERIFY(f.cmdDecouperD4X->isEnabled());
        QCOMPARE(f.cmdActualiserEnregistrementD4X->isEnabled(), run != "trimming");
        e->d->boites.clear();
        VerifierClavier(f);
    }
};

QTEST_MAIN(ClavierApresFinTest)
#include "clavier_apres_fin_test.moc"
