// The wire panel of the 2D window on the software board: the options that
// stop and reset one another (a search or the heat chosen during a manual
// move), the heating countdown, the sliders that follow each other, the
// return to the origin, and the window that stays while the wire is driven.

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "banc_decoupe_2d.h"
#include "machine/lien_qtr5x.h"
#include "machine/manuel.h"
#include "machine/ouvreur_parametres.h"
#include "cut2d/ui/procedures_fenetre.h"
#include "platform/ui/qt/minuterie.h"
#include "support/coupure_chauffe_perdue.h"

using namespace korvane;

namespace {

// The button is drawn over its twin.
bool Devant(const QWidget* w, const QWidget* jumeau) {
    const QObjectList& c = w->parentWidget()->children();
    return c.indexOf(w) > c.indexOf(jumeau);
}

// 2 mm from the released switch, which closes within a back-off step.
bool AALOrigine(double mm) { return mm >= 2 && mm <= 2.25; }

}  // namespace

class FilTest : public QObject {
    Q_OBJECT

private slots:
    // An origin search chosen while the wire moves by hand: the move stops,
    // GO is locked while the search runs, and the move does not start again.
    void uneRechercheDOrigineArreteLeDeplacement() {
        test::Banc2D banc(true);
        frmKorvane2D& f = banc.OngletDecoupe();
        f.cmdDeplacementsManuels->click();
        QVERIFY(!f.pctFil->isHidden() && !f.frameFilManuel->isHidden());
        f.optManuel[4]->click();  // to the right
        bool goVerrouille = false;
        banc.surEvenements = [&] {
            if (banc.passes == 20) f.optNiduX->click();
            if (f.optNiduX->isChecked() && !f.optGoManuel[0]->isEnabled() && !f.optNiduY->isEnabled())
                goVerrouille = true;
        };
        f.optGoManuel[0]->click();
        QVERIFY(goVerrouille);
        QVERIFY(f.optGoManuel[1]->isChecked());
        QVERIFY(f.optGoManuel[0]->isEnabled() && f.optNiduY->isEnabled());
        QVERIFY(f.optAnnulerNidu->isChecked());
        QVERIFY(Devant(f.optGoManuel[0], f.optGoManuel[1]));
        QVERIFY(banc.Boites().empty());
        // X1 found its switch and stands at its origin; nothing runs.
        QVERIFY(banc.Nombre("O1") >= 1);
        QVERIFY(AALOrigine(banc.PositionMm(CarteLogicielle::X1)));
        QVERIFY(!banc.carte->carte.EnMarche());
        QVERIFY(!ProcedureMachineEnCours2D());
    }

    // Heat ON during a move stops it and locks GO until the countdown ends;
    // a heat change while heating reaches the board; OFF cuts it.
    void laChauffeArreteLeDeplacementEtVerrouilleGo() {
        test::Banc2D banc(true);
        frmKorvane2D& f = banc.OngletDecoupe();
        f.cmdDeplacementsManuels->click();
        banc.surEvenements = [&] {
            if (banc.passes == 20) f.optChauffe[0]->click();
        };
        f.optGoManuel[0]->click();
        banc.surEvenements = nullptr;
        QVERIFY(f.optGoManuel[1]->isChecked());
        QVERIFY(!f.optGoManuel[0]->isEnabled());
        QVERIFY(Devant(f.optChauffe[1], f.optChauffe[0]));  // OFF is the choice now
        QVERIFY(banc.carte->carte.ChauffeActive());
        QVERIFY(f.TimerTempoChauffeManu->Enabled());
        QVERIFY(!f.progrbarChauffeManu->isHidden());
        QCOMPARE(f.lblAvertissementFil->text().toStdString(), Textes2D[20]);

        // The manual heat slider: the new byte sent until the board confirms.
        f.hscChauffeFilManuel->setValue(91);
        QCOMPARE(ChauffeUtilisee, 45.5f);
        QCOMPARE(banc.carte->carte.OctetChauffe(), OctetChauffe(45.5));

        const int ticks = f.progrbarChauffeManu->maximum();
        for (int i = 0; i <= ticks; ++i) emit f.TimerTempoChauffeManu->Timer();
        QVERIFY(!f.TimerTempoChauffeManu->Enabled());
        QVERIFY(f.optGoManuel[0]->isEnabled());
        QVERIFY(f.progrbarChauffeManu->isHidden());
        QCOMPARE(f.lblAvertissementFil->text().toStdString(), Textes2D[19]);

        f.optChauffe[1]->click();
        QVERIFY(!banc.carte->carte.ChauffeActive());
        QVERIFY(f.lblAvertissementFil->isHidden());
        // Closing the panel stops nothing more and hides it.
        f.cmdAnnulerFil->click();
        QVERIFY(f.pctFil->isHidden());
        QVERIFY(f.optManuel[6]->isChecked());
    }

    // A heat-off the board did not confirm: OFF stays in front with "LE FIL
    // CHAUFFE", OFF pressed again offers the stop (and says so when the board
    // still does not confirm it), and the timer offers it while the panel is
    // on screen; once the board answers, its next turn shows the heat off.
    void uneCoupurePerdueEstOfferteTantQueLePanneauEstAffiche() {
        test::Banc2D banc(true);
        CarteLogicielle& carte = banc.carte->carte;
        banc.carte->horloge.DefinirPasParEchange(test::kPasEchangeCoupureNs);
        frmKorvane2D& f = banc.OngletDecoupe();
        f.cmdDeplacementsManuels->click();
        f.optChauffe[0]->click();
        QVERIFY(carte.ChauffeActive());
        const auto coupureMontree = [&f] {
            return f.optChauffe[1]->isChecked() && Devant(f.optChauffe[1], f.optChauffe[0]) &&
                   !f.lblAvertissementFil->isHidden() && f.lblAvertissementFil->text().toStdString() == Textes2D[19];
        };
        carte.EchouerEnvois(test::kEchangesPerdusMaxi, QTR5X_ErreurEnvoi);
        f.optChauffe[1]->click();
        QVERIFY(CoupureChauffeManuelleDue());
        QVERIFY(coupureMontree());
        QVERIFY(f.TimerCoupureChauffe->Enabled());
        QCOMPARE(f.TimerCoupureChauffe->Interval(), 1000);
        // Closed, the panel offers the stop once more and its timer stops;
        // opened again, it shows the stop owed and runs its timer.
        const int offres = banc.Nombre("S0");
        f.cmdAnnulerFil->click();
        QVERIFY(f.pctFil->isHidden());
        QCOMPARE(banc.Nombre("S0"), offres + 1);
        QVERIFY(!f.TimerCoupureChauffe->Enabled());
        f.cmdDeplacementsManuels->click();
        QVERIFY(coupureMontree());
        QVERIFY(f.TimerCoupureChauffe->Enabled());

        // OFF again with the board still silent: said, and still owed.
        banc.d->boites.clear();
        carte.EchouerEnvois(test::kEchangesPerdusMaxi, QTR5X_ErreurEnvoi);
        f.optChauffe[1]->click();
        QCOMPARE(banc.Boites().size(), std::size_t(1));
        QVERIFY(banc.Boites()[0].starts_with(TexteErreurQTR5X(QTR5X_ErreurEnvoi)));
        QVERIFY(CoupureChauffeManuelleDue());
        QVERIFY(coupureMontree());

        // The board answers again; the panel left idle ten minutes.
        carte.EchouerEnvois(0, QTR5X_ErreurEnvoi);
        banc.d->boites.clear();
        banc.carte->horloge.Avancer(test::kReposNs);
        emit f.TimerCoupureChauffe->Timer();
        QVERIFY(!carte.ChauffeActive());
        QVERIFY(!CoupureChauffeManuelleDue());
        QVERIFY(f.optChauffe[1]->isChecked());
        QVERIFY(Devant(f.optChauffe[0], f.optChauffe[1]));
        QVERIFY(f.lblAvertissementFil->isHidden());
        QVERIFY(!f.TimerCoupureChauffe->Enabled());
        QVERIFY(banc.Boites().empty());
    }

    void lesCurseursSeSuiventDansLeSeparateurDeLUtilisateur() {
        test::Banc2D banc;
        DefinirSeparateurDecimal(",");
        frmKorvane2D& f = banc.OngletDecoupe();
        f.hscVitesseManuel->setValue(47);
        QCOMPARE(f.hscVitesseBDD->value(), 47);
        QCOMPARE(VitesseUtilisee, 4.7f);
        QCOMPARE(f.lblValeurVitesseManuel->text(), "4,7 mm/s");
        f.hscChauffeFilManuel->setValue(91);
        for (QScrollBar* b : {f.hscChauffeDecoupe, f.hscChauffeStop, f.hscChauffePendantDecoupe}) QCOMPARE(b->value(), 91);
        QCOMPARE(ChauffeUtilisee, 45.5f);
        QCOMPARE(f.lblChauffeManuel->text(), "45,5 %");
        // While dragging only the label follows.
        emit f.hscChauffeFilManuel->sliderMoved(60);
        QCOMPARE(f.lblChauffeManuel->text(), "30,0 %");
        QCOMPARE(ChauffeUtilisee, 45.5f);
        emit f.hscVitesseManuel->sliderMoved(12);
        QCOMPARE(f.lblValeurVitesseManuel->text(), "1,2 mm/s");
        QCOMPARE(VitesseUtilisee, 4.7f);
    }

    // The return to the origin, and the window that refuses to close meanwhile.
    // A board whose memories hold another table: the wire is not driven, and
    // the user is offered the parameter tables window.
    void uneTableAbsenteDeLaCarteOffreLesParametres() {
        test::Banc2D banc(true);
        int ouvertures = 0;
        InstallerOuvreurParametresTables([&] { ++ouvertures; });
        frmKorvane2D& f = banc.OngletDecoupe();
        const TypeMachine table = MachineCourante;
        ++MachineCourante.PenteAcceleration;
        EcrireTableDansQTR5XEtChargerEnRam(0);
        MachineCourante = table;
        f.cmdDeplacementsManuels->click();
        for (int reponse : {vbNo, vbYes}) {
            banc.d->boites.clear();
            banc.d->reponses = {reponse};
            f.optChauffe[0]->click();
            QCOMPARE(banc.Boites(), std::vector<std::string>{Messages[121]});
            QVERIFY(f.optChauffe[1]->isChecked());
            QVERIFY(!banc.carte->carte.ChauffeActive());
        }
        QCOMPARE(ouvertures, 1);
        InstallerOuvreurParametresTables(nullptr);
    }

    void leRetourALOrigineGardeLaFenetre() {
        test::Banc2D banc(true);
        frmKorvane2D& f = banc.OngletDecoupe();
        bool fermee = true;
        banc.surEvenements = [&] {
            if (banc.passes != 10) return;
            fermee = f.close();
        };
        f.cmdRetourOrigine->click();
        QVERIFY(!fermee);
        QCOMPARE(frmKorvane2D::InstanceChargee(), &f);
        const auto boites = banc.Boites();
        QCOMPARE(boites.size(), std::size_t(3));
        QCOMPARE(boites[0], MessagesEtTitres[1][23]);  // the confirmation
        QCOMPARE(boites[1], TexteAjoute("d2d_fermeture_en_cours"));
        QCOMPARE(boites[2], MessagesEtTitres[1][24]);
        for (int a : {CarteLogicielle::X1, CarteLogicielle::Y1, CarteLogicielle::Y2}) QVERIFY(AALOrigine(banc.PositionMm(a)));
        QVERIFY(f.pctFil->isHidden());
        QVERIFY(f.SSTab1->isEnabled());
    }
};

QTEST_MAIN(FilTest)
#include "fil_test.moc"
