// The 2D cut run from the window on the software board: the launch, STOP,
// the heat changed during the cut, the resume panel, and what a run refuses
// meanwhile.

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "banc_decoupe_2d.h"
#include "cut2d/ui/procedures_fenetre.h"
#include "machine/lien_qtr5x.h"
#include "platform/ui/qt/minuterie.h"
#include "support/refus_pendant_run.h"

using namespace korvane;
using test::EnCoupe;

namespace {

// Every 'P 1' sent with this heat byte.
int Chauffes(const test::Banc2D& banc, uint8_t octet) {
    int n = 0;
    for (const auto& t : banc.espion->envois) n += t[1] == 'P' && t[2] == 1 && t[3] == octet;
    return n;
}

// A closed polygon of n sides on a circle: n short records, many times the
// board's queue.
TypeSequence Cercle(double cx, double cy, double r, int n) {
    TypeSequence s;
    s.NombrePoints = n + 1;
    s.Points.ReDim(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * std::numbers::pi * (i % n) / n;
        s.Points[i + 1].X = cx + r * std::cos(a);
        s.Points[i + 1].Y = cy + r * std::sin(a);
    }
    CalculerEncombrementSequence(s);
    return s;
}

}  // namespace

class LancementTest : public QObject {
    Q_OBJECT

private slots:
    // Launched with the origin search, stopped in the cut, finished from the
    // stop position: back at rest, heat off, the panels closed.
    void arreteePuisTerminee() {
        test::Banc2D banc(true);
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(30, 10, 50, 20)});
        f.cmdDecouper->click();
        QVERIFY(f.cmdLancerLaDecoupeKV2D->isEnabled());
        bool arrete = false, refus = false, ongletsFermes = false, fermee = true;
        banc.surEvenements = [&] {
            if (arrete || !EnCoupe(f)) return;
            // What a run refuses: the film, the tab change, the close request.
            f.cmdSimulation->click();
            refus = !f.TimerFilm->Enabled();
            ongletsFermes = !f.SSTab1->isEnabled();
            fermee = f.close();
            QVERIFY(f.cmdAnnulerDecoupe->isHidden() && !f.cmdSTOP->isHidden());
            f.cmdSTOP->click();
            arrete = true;
        };
        f.cmdLancerLaDecoupeKV2D->click();
        QVERIFY(arrete && refus && ongletsFermes && !fermee);
        QCOMPARE(banc.Boites(), std::vector<std::string>{TexteAjoute("d2d_fermeture_en_cours")});
        // The resume panel over the running display, the heat off.
        QVERIFY(!f.pctRepriseDecoupe->isHidden());
        QVERIFY(!f.cmdSTOP->isHidden());
        QVERIFY(!banc.carte->carte.ChauffeActive());
        QVERIFY(f.SSTab1->isEnabled());
        QVERIFY(!ProcedureMachineEnCours2D());
        QCOMPARE(f.lblNumSegmentStop->text(), QString("Arrêt sur le segment n° : %1").arg(IndexMouvementAtteint - 1));

        banc.surEvenements = nullptr;
        f.cmdRepriseDecoupe->click();
        QCOMPARE(banc.Boites().back(), MessagesEtTitres[1][39]);
        // A resumed run has no origin search: its end closes the panel and erases the path.
        QVERIFY(f.pctValidationDecoupe->isHidden() && f.pctRepriseDecoupe->isHidden());
        QCOMPARE(TrajetFinal2D.NombrePoints, 0);
        QVERIFY(!banc.carte->carte.ChauffeActive());
        QVERIFY(!banc.carte->carte.EnMarche());
        QVERIFY(std::abs(banc.PositionMm(CarteLogicielle::X1) - 2) < 0.3);
        QVERIFY(std::abs(banc.PositionMm(CarteLogicielle::Y1) - 2) < 0.3);
    }

    // The heat changed during the cut reaches the board; "Annuler tout"
    // after a stop leaves no path.
    void laChauffePendantLaDecoupePuisAnnulerTout() {
        test::Banc2D banc(true);
        banc.Machine([](TypeMachine& m) { m.OrigineAutomatique = false; });
        frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(30, 10, 50, 20)});
        f.cmdDecouper->click();
        QVERIFY(!f.hscChauffePendantDecoupe->isEnabled() && !f.optChauffePendantDecoupe[0]->isEnabled());
        int etape = 0;
        banc.surEvenements = [&] {
            if (!EnCoupe(f)) return;
            if (etape == 0 && f.optChauffePendantDecoupe[0]->isEnabled()) {
                f.optChauffePendantDecoupe[0]->click();
                QVERIFY(f.hscChauffePendantDecoupe->isEnabled());
                QCOMPARE(f.hscChauffePendantDecoupe->value(), 91);  // the material's 45.5 %
                f.hscChauffePendantDecoupe->setValue(120);
                etape = 1;
            } else if (etape == 1 && banc.carte->carte.OctetChauffe() == OctetChauffe(60)) {
                f.cmdSTOP->click();
                etape = 2;
            }
        };
        f.cmdLancerLaDecoupeKV2D->click();
        QCOMPARE(etape, 2);
        QVERIFY(Chauffes(banc, OctetChauffe(60)) >= 1);
        QVERIFY(!f.pctRepriseDecoupe->isHidden());

        banc.surEvenements = nullptr;
        f.cmdAnnulerReprise->click();
        QCOMPARE(banc.Boites().back(), MessagesEtTitres[1][43]);
        QVERIFY(f.pctValidationDecoupe->isHidden() && f.pctRepriseDecoupe->isHidden());
        QCOMPARE(TrajetFinal2D.NombrePoints, 0);
        QVERIFY(MouvementsDecoupe2D.empty());
        QVERIFY(!banc.carte->carte.ChauffeActive());
    }

    // The refusal leaves the wire alone: the window's close box clicked
    // while the wire moves, its box left up a minute. The run ends when the
    // same run undisturbed ends; during a cut the board's queue never runs
    // dry meanwhile.
    void leRefusNArretePasLeFil_data() {
        QTest::addColumn<bool>("decoupe");  // else the return to the origin
        QTest::newRow("cut") << true;
        QTest::newRow("return to the origin") << false;
    }
    void leRefusNArretePasLeFil() {
        QFETCH(bool, decoupe);
        const auto lancer = [decoupe](bool refuser, int64_t& duree, std::vector<std::string>& boites) {
            test::Banc2D banc(true);
            banc.carte->horloge.DefinirPasParEchange(20'000'000);
            frmKorvane2D& f = banc.OngletDecoupe({Cercle(150, 75, 60, 800)});
            if (decoupe) f.cmdDecouper->click();
            if (refuser) test::RefusLaisseAffiche(banc.d.fake, banc.carte->horloge);
            test::SondeFileCarte sonde;
            bool tente = false, fermee = true;
            banc.surEvenements = [&] {
                if (!refuser || tente) return;
                if (decoupe ? !EnCoupe(f) || IndexMouvementAtteint < 10 : banc.passes < 10) return;
                tente = true;
                if (decoupe) sonde.Programmer(banc.carte->carte, banc.carte->horloge.MaintenantNs());
                fermee = f.close();
            };
            const int64_t debut = banc.carte->horloge.MaintenantNs();
            (decoupe ? f.cmdLancerLaDecoupeKV2D : f.cmdRetourOrigine)->click();
            duree = banc.carte->horloge.MaintenantNs() - debut;
            banc.surEvenements = nullptr;
            boites = banc.Boites();
            QCOMPARE(tente, refuser);
            QVERIFY(!fermee || !refuser);
            QCOMPARE(sonde.pris(), sonde.prevus());
            QCOMPARE(sonde.vides(), 0);
            QVERIFY(!banc.carte->carte.ChauffeActive());
            QVERIFY(!banc.carte->carte.EnMarche());
        };
        int64_t seul = 0, refuse = 0;
        std::vector<std::string> boitesSeul, boitesRefus;
        lancer(false, seul, boitesSeul);
        if (QTest::currentTestFailed()) return;
        lancer(true, refuse, boitesRefus);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(refuse, seul);
        // The same messages, and the refusal.
        const auto refus = std::find(boitesRefus.begin(), boitesRefus.end(), TexteAjoute("d2d_fermeture_en_cours"));
        QVERIFY(refus != boitesRefus.end());
        boitesRefus.erase(refus);
        QCOMPARE(boitesRefus, boitesSeul);
    }
};

QTEST_MAIN(LancementTest)
#include "lancement_test.moc"
