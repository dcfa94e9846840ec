// A 2D cut owns the board from its start to its end. The window's band above
// the tabs stays usable while the wire moves: its machine tables button and
// its link refresh are refused in the run's box that does not wait, nothing
// reaches the board from them, and the cut sends what the same cut
// undisturbed sends.

#include <QPushButton>
#include <QtTest>

#include <string>
#include <vector>

#include "banc_decoupe_2d.h"
#include "machine/carte_tenue.h"
#include "machine/ouvreur_parametres.h"

using namespace korvane;

namespace {

// The run shows the segment the wire cuts.
bool EnCoupe(const frmKorvane2D& f) {
    return f.lblAvertissementDecoupe->text().startsWith(QString::fromStdString(Textes2D[29]));
}

}  // namespace

class CarteTenue2DTest : public QObject {
    Q_OBJECT

private slots:
    void rienNAtteintLaCartePendantLaDecoupe_data() {
        QTest::addColumn<QString>("commande");
        QTest::newRow("machine tables") << "cmdSettings";
        QTest::newRow("link refresh") << "cmdRafraichirUsb";
    }
    void rienNAtteintLaCartePendantLaDecoupe() {
        QFETCH(QString, commande);
        int ouvertures = 0;
        InstallerOuvreurParametresTables([&ouvertures] { ++ouvertures; });
        // The board commands of a cut, undisturbed or with the command tried
        // once the wire cuts; the boxes shown.
        const auto lancer = [&](bool essayer, std::vector<std::string>& commandes, std::vector<std::string>& boites,
                                std::size_t& envoisPendantLEssai) {
            test::Banc2D banc(true);
            frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(30, 10, 50, 20)});
            f.cmdDecouper->click();
            bool tente = false;
            banc.surEvenements = [&] {
                if (!essayer || tente || !EnCoupe(f) || IndexMouvementAtteint < 2) return;
                tente = true;
                auto* bouton = f.findChild<QPushButton*>(commande);
                QVERIFY(bouton && bouton->isEnabled());
                const std::size_t avant = banc.espion->envois.size();
                QTest::mouseClick(bouton, Qt::LeftButton);
                envoisPendantLEssai = banc.espion->envois.size() - avant;
            };
            f.cmdLancerLaDecoupeKV2D->click();
            banc.surEvenements = nullptr;
            QCOMPARE(tente, essayer);
            QVERIFY(!DecoupeEnCours2D && !DecoupeTientLaCarte());
            QVERIFY(!banc.carte->carte.ChauffeActive());
            QVERIFY(!banc.carte->carte.EnMarche());
            for (const std::string& c : banc.espion->Commandes())
                if (c != "I0") commandes.push_back(c);
            for (const auto& b : banc.d.fake.boites) boites.push_back(b.prompt + (b.sansAttendre ? " (sans attendre)" : ""));
        };
        std::vector<std::string> seule, essai, boitesSeule, boitesEssai;
        std::size_t envois = 0, envoisSeule = 0;
        lancer(false, seule, boitesSeule, envoisSeule);
        if (QTest::currentTestFailed()) return;
        lancer(true, essai, boitesEssai, envois);
        InstallerOuvreurParametresTables({});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(ouvertures, 0);
        QCOMPARE(envois, std::size_t{0});
        QCOMPARE(essai, seule);
        // The refusal, in the box that does not wait, and nothing else.
        const std::string refus = TexteAjoute("decoupe_en_cours") + " (sans attendre)";
        boitesSeule.insert(boitesSeule.begin(), refus);
        std::vector<std::string> tries = boitesEssai;
        const auto r = std::find(tries.begin(), tries.end(), refus);
        QVERIFY(r != tries.end());
        tries.erase(r);
        tries.insert(tries.begin(), refus);
        QCOMPARE(tries, boitesSeule);
    }
};

QTEST_MAIN(CarteTenue2DTest)
#include "carte_tenue_2d_test.moc"
