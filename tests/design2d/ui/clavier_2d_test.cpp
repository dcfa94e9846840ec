// Where the keys of the 2D window's cut tab go once something has ended. A
// run that asks first (the return to the origin, the parking) gives the focus
// back to the button that started it; one that starts without a question
// (the cut, its resume, an origin search, a hand move ended by itself, the
// heat cut by the program) leaves it on the window, whatever control had it
// meanwhile, so that a key pressed after its end starts nothing. A button
// hidden with the focus (the folded save buttons, a panel's "Quitter") or
// covered by its twin (GO and STOP, ON and OFF) never keeps it nor hands it
// down the chain, so that the space bar presses only a button shown and the
// arrows choose no option the user did not reach.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

#include "banc_decoupe_2d.h"
#include "cut2d/fenetre_decoupe_2d.h"
#include "cut2d/ui/procedures_fenetre.h"
#include "platform/ui/qt/focus_utilisateur.h"
#include "platform/ui/qt/minuterie.h"
#include "support/parcours_focus.h"

using namespace korvane;
using test::EnCoupe;

namespace {

QString Nom(const QWidget* w) { return w ? w->objectName() : QString("none"); }

// A click on a button, as the user gives it: the focus with it.
void Cliquer(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

// A key typed where the focus is.
void Taper(QWidget* fenetre, Qt::Key touche) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : fenetre, touche);
}

// The buttons that start the machine without a question.
bool DemarreSansQuestion(const frmKorvane2D& f, const QWidget* w) {
    const QWidget* boutons[] = {f.cmdLancerLaDecoupeKV2D, f.cmdRepriseDecoupe, f.cmdLancerRetourApresStop,
                                f.optNiduX,               f.optNiduY,          f.optGoManuel[0],
                                f.optChauffe[0]};
    return std::find(std::begin(boutons), std::end(boutons), w) != std::end(boutons);
}

// The state of every checkable button of the window: options, twins.
QStringList Choix(const frmKorvane2D& f) {
    QStringList l;
    for (const QAbstractButton* b : f.findChildren<QAbstractButton*>())
        if (b->isCheckable() && b->isChecked()) l << b->objectName();
    return l;
}

// What went to the board besides its status polls.
int Ordres(const test::Banc2D& banc) {
    const auto c = banc.espion->Commandes();
    return static_cast<int>(std::count_if(c.begin(), c.end(), [](const std::string& o) { return o[0] != 'I'; }));
}

}  // namespace

class Clavier2DTest : public QObject {
    Q_OBJECT

private slots:
    // A run that its button starts without a question, ended, then the space
    // bar and Enter: nothing more reaches the board, and the focus is on no
    // button that would start the machine.
    void rienNeRepartSansQuestion_data() {
        QTest::addColumn<QString>("run");
        QTest::newRow("cut to its end") << "cut";
        QTest::newRow("cut to its end, its heat switched during it") << "heat during cut";
        QTest::newRow("cut stopped, abandoned") << "abandoned";
        QTest::newRow("cut stopped, resumed to its end") << "resumed";
        QTest::newRow("cut stopped, wire sent back") << "back";
        QTest::newRow("origin search X") << "X";
        QTest::newRow("origin search Y") << "Y";
        QTest::newRow("hand move to the end of its travel") << "move";
        QTest::newRow("hand heat cut by the program") << "heat";
    }
    void rienNeRepartSansQuestion() {
        QFETCH(QString, run);
        test::Banc2D banc(true);
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(30, 10, 50, 20)});
        const bool jusquAuBout = run == "cut" || run == "heat during cut";
        if (jusquAuBout || run == "abandoned" || run == "resumed" || run == "back") {
            Cliquer(f.cmdDecouper);
            bool chauffeChangee = false;
            banc.surEvenements = [&] {
                if (!EnCoupe(f)) return;
                if (!jusquAuBout && !f.cmdSTOP->isHidden()) Cliquer(f.cmdSTOP);
                // ON clicked: OFF comes in front, with the focus.
                if (run == "heat during cut" && !chauffeChangee && f.optChauffePendantDecoupe[0]->isEnabled()) {
                    chauffeChangee = true;
                    Cliquer(f.optChauffePendantDecoupe[0]);
                    QCOMPARE(Nom(QApplication::focusWidget()), "optChauffePendantDecoupe_1");
                }
            };
            Cliquer(f.cmdLancerLaDecoupeKV2D);
            banc.surEvenements = nullptr;
            QCOMPARE(chauffeChangee, run == "heat during cut");
            if (jusquAuBout) {
                // The panel stays, reading the end of the cut.
                QVERIFY(!f.pctValidationDecoupe->isHidden() && !f.cmdLancerLaDecoupeKV2D->isHidden());
                QCOMPARE(banc.Boites().back(), MessagesEtTitres[1][39]);
            } else {
                QVERIFY(!f.pctRepriseDecoupe->isHidden());
                Cliquer(run == "abandoned" ? f.cmdAnnulerReprise
                        : run == "resumed" ? f.cmdRepriseDecoupe
                                           : f.cmdLancerRetourApresStop);
            }
        } else {
            Cliquer(f.cmdDeplacementsManuels);
            if (run == "X" || run == "Y") {
                Cliquer(run == "X" ? f.optNiduX : f.optNiduY);
                QVERIFY(banc.Nombre("B128") >= 1);
                QVERIFY(f.optAnnulerNidu->isChecked());
            } else if (run == "move") {
                Cliquer(f.optManuel[4]);  // to the right, up to the end of the travel
                Cliquer(f.optGoManuel[0]);
                QCOMPARE(banc.Boites().back(), MessagesEtTitres[1][27]);
                QVERIFY(f.optGoManuel[1]->isChecked());
            } else {
                Cliquer(f.optChauffe[0]);
                QVERIFY(banc.carte->carte.ChauffeActive());
                // What a move's end or the heat countdown does.
                FenetreDecoupe2D().Selectionner(GroupeFil2D::optChauffe, 1);
                QVERIFY(!banc.carte->carte.ChauffeActive());
            }
        }
        QVERIFY(!ProcedureMachineEnCours2D());
        QVERIFY(!banc.carte->carte.EnMarche() && !banc.carte->carte.ChauffeActive());
        QCoreApplication::processEvents();  // as before the user's next key
        QVERIFY2(!DemarreSansQuestion(f, QApplication::focusWidget()), qPrintable(Nom(QApplication::focusWidget())));
        // Whatever control had the keys while it ran, the window has them.
        QCOMPARE(Nom(QApplication::focusWidget()), Nom(FenetreDuControle(f.cmdDecouper)));

        banc.espion->envois.clear();
        const std::size_t boites = banc.Boites().size();
        const QStringList choix = Choix(f);
        for (Qt::Key touche : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Space}) Taper(&f, touche);
        QCOMPARE(Ordres(banc), 0);
        QCOMPARE(banc.Boites().size(), boites);
        QCOMPARE(Choix(f), choix);
        QVERIFY(!banc.carte->carte.EnMarche() && !banc.carte->carte.ChauffeActive());
        if (run == "cut") {
            // A click still starts the next cut.
            Cliquer(f.cmdLancerLaDecoupeKV2D);
            QCOMPARE(banc.Boites().back(), MessagesEtTitres[1][39]);
            QVERIFY(banc.Nombre("B128") >= 1);
        }
    }

    // The origin frame's arrows, from the chosen ■: they move the focus and
    // start nothing, nor bring the refusal of a table that cannot search. A
    // Space on the search option starts it, and so does a key that the
    // program turns into a click, the focus given once the click has
    // returned (as Qt's own arrows did); the search ended, the keys start
    // nothing more.
    void uneFlecheNeLancePasDeRecherche_data() {
        QTest::addColumn<bool>("recherche");  // the table can search
        QTest::addColumn<QString>("depart");
        QTest::newRow("Space after the arrows") << true << "space";
        QTest::newRow("click, then the focus") << true << "click";
        QTest::newRow("table that cannot search") << false << "space";
    }
    void uneFlecheNeLancePasDeRecherche() {
        QFETCH(bool, recherche);
        QFETCH(QString, depart);
        test::Banc2D banc(true);
        if (!recherche) banc.Machine([](TypeMachine& m) { m.OrigineAutomatique = false; });
        frmKorvane2D& f = banc.OngletDecoupe();
        Cliquer(f.cmdDeplacementsManuels);
        Cliquer(f.optAnnulerNidu);
        QCOMPARE(Nom(QApplication::focusWidget()), "optAnnulerNidu");
        banc.espion->envois.clear();
        const std::size_t boites = banc.Boites().size();
        for (const auto& [touche, focus] : {std::pair{Qt::Key_Left, "optNiduY"},
                                            {Qt::Key_Left, "optNiduX"},
                                            {Qt::Key_Left, "optNiduX"},
                                            {Qt::Key_Up, "optNiduX"},
                                            {Qt::Key_Right, "optNiduY"}}) {
            Taper(&f, touche);
            QCOMPARE(Nom(QApplication::focusWidget()), QString(focus));
            QVERIFY(f.optAnnulerNidu->isChecked());
        }
        QCOMPARE(Ordres(banc), 0);
        QCOMPARE(banc.Boites().size(), boites);

        if (depart == "space") {
            Taper(&f, Qt::Key_Space);
        } else {
            f.optNiduY->click();
            f.optNiduY->setFocus();
        }
        if (!recherche) {
            QCOMPARE(banc.Boites().size(), boites + 1);
            QCOMPARE(banc.Boites().back(), Messages[197]);
            QCOMPARE(Ordres(banc), 0);
            return;
        }
        QVERIFY(banc.Nombre("B128") >= 1);
        QVERIFY(f.optAnnulerNidu->isChecked());
        QVERIFY(!ProcedureMachineEnCours2D());
        QCoreApplication::processEvents();  // as before the user's next key
        QVERIFY2(!DemarreSansQuestion(f, QApplication::focusWidget()), qPrintable(Nom(QApplication::focusWidget())));
        banc.espion->envois.clear();
        for (Qt::Key touche : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Space}) Taper(&f, touche);
        QCOMPARE(Ordres(banc), 0);
        QVERIFY(!banc.carte->carte.EnMarche());
    }

    // The return to the origin accepted, the parking refused: their question
    // stands between a key and the machine, so the focus goes back to their
    // button.
    void apresUnRunQuiDemande_data() {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("attendu");  // the control with the focus after
        QTest::newRow("return to the origin") << "return" << "cmdRetourOrigine";
        QTest::newRow("parking, answered Non") << "parking" << "cmdPlierLePortique";
    }
    void apresUnRunQuiDemande() {
        QFETCH(QString, run);
        QFETCH(QString, attendu);
        test::Banc2D banc(true);
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(30, 10, 50, 20)});
        banc.d->reponses = {run == "return" ? vbYes : vbNo};
        Cliquer(run == "return" ? f.cmdRetourOrigine : f.cmdPlierLePortique);
        QVERIFY(!ProcedureMachineEnCours2D());
        QCOMPARE(Nom(QApplication::focusWidget()), attendu);
    }

    // The save buttons folded away while one of them has the focus (its
    // dialog just closed): the space bar opens no dialog.
    void lesBoutonsReplisNeGardentPasLeFocus() {
        test::Banc2D banc;
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(30, 10, 50, 20)});
        Cliquer(f.chkEnregistrerSousKV2D);
        QVERIFY(!f.cmdSauverKV2D[0]->isHidden());
        banc.d->fichiers = {""};  // the save dialog cancelled
        Cliquer(f.cmdSauverKV2D[0]);
        QCOMPARE(banc.d->demandes.size(), std::size_t{1});
        QCursor::setPos(f.mapToGlobal(QPoint(-50, -50)));
        emit f.TimerFermetureOutils->Timer();
        QVERIFY(f.cmdSauverKV2D[0]->isHidden());
        QCoreApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && focus->isVisible(), qPrintable(Nom(focus)));
        QTest::keyClick(focus, Qt::Key_Space);
        QCOMPARE(banc.d->demandes.size(), std::size_t{1});
    }

    // A panel shown over the cut tab takes the keys from the controls it
    // covers ("rapide" of the return speed clicked first, which makes it its
    // array's Tab stop): the arrows and the space bar change no option under
    // it, press no button there and send nothing; Tab and Shift+Tab pass
    // over them; the panel gone, the cut's options are as they were.
    void unPanneauPrendLesTouches_data() {
        QTest::addColumn<QString>("panneau");
        QTest::newRow("cut panel") << "cut";
        QTest::newRow("wire panel") << "wire";
        QTest::newRow("resume panel, after STOP") << "resume";
    }
    void unPanneauPrendLesTouches() {
        QFETCH(QString, panneau);
        test::Banc2D banc(true);
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(30, 10, 50, 20)});
        Cliquer(f.optRetour[1]);
        QVERIFY(f.optRetour[1]->isChecked());
        if (panneau == "wire") {
            Cliquer(f.cmdDeplacementsManuels);
        } else {
            Cliquer(f.cmdDecouper);
            if (panneau == "resume") {
                banc.surEvenements = [&] {
                    if (EnCoupe(f) && !f.cmdSTOP->isHidden()) Cliquer(f.cmdSTOP);
                };
                Cliquer(f.cmdLancerLaDecoupeKV2D);
                banc.surEvenements = nullptr;
                QVERIFY(!f.pctRepriseDecoupe->isHidden());
            }
        }
        QCoreApplication::processEvents();  // as before the user's next key
        const QString duree = f.lblInformationDecoupe->text();
        const auto couvert = [] { return EstCouvert(QApplication::focusWidget()); };
        QVERIFY2(!couvert(), qPrintable(Nom(QApplication::focusWidget())));
        banc.espion->envois.clear();
        const std::size_t boites = banc.Boites().size();
        for (Qt::Key touche : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Space, Qt::Key_Right}) {
            Taper(&f, touche);
            QVERIFY2(!couvert(), qPrintable(Nom(QApplication::focusWidget())));
        }
        QVERIFY(f.optRetour[1]->isChecked());
        QCOMPARE(f.lblInformationDecoupe->text(), duree);
        QCOMPARE(Ordres(banc), 0);
        QCOMPARE(banc.Boites().size(), boites);
        QWidget* depart = QApplication::focusWidget();
        for (Qt::Key touche : {Qt::Key_Tab, Qt::Key_Backtab})
            for (QWidget* w : test::ParcoursFocus(depart, touche, 40))
                QVERIFY2(!EstCouvert(w), qPrintable(Nom(w)));
        if (panneau == "wire") Cliquer(f.cmdAnnulerFil);
        if (panneau == "resume") Cliquer(f.cmdAnnulerReprise);
        QVERIFY(f.optRetour[1]->isChecked());
    }

    // A panel over the cut tab left by its "Quitter" while that button has
    // the focus: the window takes the keys, never the next control of the
    // chain, an option of the tab, which the arrows would then choose (the
    // return at cutting speed, another entry).
    void unPanneauQuitteLaisseLesTouchesALaFenetre_data() {
        QTest::addColumn<QString>("panneau");
        QTest::newRow("cut panel") << "cut";
        QTest::newRow("wire panel") << "wire";
    }
    void unPanneauQuitteLaisseLesTouchesALaFenetre() {
        QFETCH(QString, panneau);
        test::Banc2D banc(true);
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(30, 10, 50, 20)});
        Cliquer(f.optRetour[1]);
        const bool coupe = panneau == "cut";
        Cliquer(coupe ? f.cmdDecouper : f.cmdDeplacementsManuels);
        QWidget* volet = coupe ? f.pctValidationDecoupe : f.pctFil;
        QVERIFY(!volet->isHidden());
        Cliquer(coupe ? f.cmdAnnulerDecoupe : f.cmdAnnulerFil);
        QVERIFY(volet->isHidden());
        QCoreApplication::processEvents();  // as before the user's next key
        QCOMPARE(Nom(QApplication::focusWidget()), Nom(FenetreDuControle(f.cmdDecouper)));
        const QStringList choix = Choix(f);
        for (Qt::Key touche : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            Taper(&f, touche);
        QCOMPARE(Choix(f), choix);
        QVERIFY(f.optRetour[1]->isChecked());
    }

    // The heat during the cut, ON and OFF one over the other: the state the
    // user chooses has the focus, so that the space bar pressed again acts
    // on the button shown, never on the one under it.
    void laChauffePendantLaDecoupeSuitLEtatChoisi() {
        test::Banc2D banc(true);
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(30, 10, 50, 20)});
        Cliquer(f.cmdDecouper);
        const auto& boutons = f.optChauffePendantDecoupe;
        int presses = 0;
        QStringList fautes;
        banc.surEvenements = [&] {
            if (presses >= 3 || !EnCoupe(f) || !boutons[0]->isEnabled()) return;
            QPushButton* devant = boutons[0]->isChecked() ? boutons[1] : boutons[0];
            QPushButton* autre = devant == boutons[0] ? boutons[1] : boutons[0];
            if (presses++ == 0) devant->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            if (!devant->isChecked() || CouvertPar(devant) != autre || QApplication::focusWidget() != autre)
                fautes << QString("Space %1 on %2: %3 chosen, focus on %4")
                              .arg(presses)
                              .arg(Nom(devant), QString(boutons[0]->isChecked() ? "0" : "1"), Nom(QApplication::focusWidget()));
        };
        Cliquer(f.cmdLancerLaDecoupeKV2D);
        banc.surEvenements = nullptr;
        QCOMPARE(presses, 3);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join("; ")));
    }

    // The state the user chooses takes the focus: ON clicked, OFF shown over
    // it has the focus and the space bar switches the heat off, then on;
    // GO clicked, STOP has it during the move, and once the user's STOP has
    // ended the move GO has it again.
    void lEtatChoisiALeFocus() {
        test::Banc2D banc(true);
        frmKorvane2D& f = banc.OngletDecoupe();
        Cliquer(f.cmdDeplacementsManuels);
        Cliquer(f.optChauffe[0]);
        QVERIFY(banc.carte->carte.ChauffeActive());
        QCOMPARE(Nom(QApplication::focusWidget()), "optChauffe_1");
        Taper(&f, Qt::Key_Space);
        QVERIFY(f.optChauffe[1]->isChecked());
        QVERIFY(!banc.carte->carte.ChauffeActive());
        QCOMPARE(Nom(QApplication::focusWidget()), "optChauffe_0");
        Taper(&f, Qt::Key_Space);
        QVERIFY(banc.carte->carte.ChauffeActive());
        Cliquer(f.optChauffe[1]);

        QString pendant;
        banc.surEvenements = [&] {
            if (banc.passes < 20 || !pendant.isEmpty()) return;
            pendant = Nom(QApplication::focusWidget());
            Cliquer(f.optGoManuel[1]);
        };
        Cliquer(f.optGoManuel[0]);
        banc.surEvenements = nullptr;
        QCOMPARE(pendant, "optGoManuel_1");
        QVERIFY(f.optGoManuel[1]->isChecked());
        QVERIFY(!banc.carte->carte.EnMarche());
        QCOMPARE(Nom(QApplication::focusWidget()), "optGoManuel_0");
    }
};

QTEST_MAIN(Clavier2DTest)
#include "clavier_2d_test.moc"
