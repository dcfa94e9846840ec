// A 4-axis cut owns the board from its start to its end, its breakpoint wait
// included. At the wait the tab strip, the view and the link refresh are
// usable again: every board command the user can reach from there (the
// design tab's parameter tables window, with its table choice, "Valider et
// tester", test area and "Valider et quitter"; the cutting tab's link
// refresh), and the information window of the design tab (modal, it would
// hold the cut's loop), is tried. Nothing reaches the board until Continue,
// each is refused in a box that does not wait, and the rest of the cut runs
// where it was prepared, with the cut's heat.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

#include "core/conception4x.h"
#include "cut4x/preparation_d4x.h"
#include "design4x/ui/CPX_DessinVue3D.h"
#include "environnement_d4x.h"
#include "run_d4x_aide.h"
#include "machine/carte_tenue.h"
#include "machine/deplacement.h"
#include "machine/lien_qtr5x.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ui/evenements.h"
#include "support/carte_espionne_qt.h"

using namespace korvane;

namespace {


using test::PasPrevus;

template <typename T = QWidget>
T* Controle(QWidget* fenetre, const QString& nom) {
    T* c = fenetre->findChild<T*>(nom);
    if (!c) qFatal("no control %s", qPrintable(nom));
    return c;
}

// The commands other than moves, polls and the link's table checks.
QStringList Commandes(const QStringList& envois) {
    QStringList c;
    for (const QString& e : envois)
        if (!e.startsWith('D') && e != "I0" && !e.startsWith('T')) c << e;
    return c;
}

void Cocher(QAbstractButton* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2)); }

// What the user does in a window that opens modally over the design tab: in
// the parameter tables window another table chosen, "Valider et tester", the
// test heat on and off, then "Valider et quitter"; in the information window, OK.
void AgirDansLaFenetreModale(QWidget* m) {
    if (m->objectName() == "frmParametresTables") {
        auto* liste = Controle<QComboBox>(m, "comboMachines");
        const int i = liste->findText("RB4X-m1");
        if (i >= 0) {
            liste->setCurrentIndex(i);
            emit liste->activated(i);
        }
        Cocher(Controle<QRadioButton>(m, "optReglagesVersManu_0"));
        Cocher(Controle<QRadioButton>(m, "optChauffeParam_0"));
        Cocher(Controle<QRadioButton>(m, "optChauffeParam_1"));
        QTest::mouseClick(Controle<QPushButton>(m, "cmdValiderParam"), Qt::LeftButton);
    } else if (m->objectName() == "frmInformations") {
        QTest::mouseClick(Controle<QPushButton>(m, "cmdOK"), Qt::LeftButton);
    }
    // Whatever is left open is closed, so that the run is never held.
    if (QWidget* reste = QApplication::activeModalWidget()) reste->close();
}

}  // namespace

class CarteTenuePendantDecoupeTest : public QObject, test::BancRunD4X {
    Q_OBJECT



private slots:
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() { InstallerBanc(); }
    void cleanup() { RetirerBanc(); }

    void rienNAtteintLaCarteAuPointDArret_data() {
        QTest::addColumn<QString>("commande");  // the button tried at the wait
        QTest::newRow("design tab, parameter tables") << "cmdSettingsCPX";
        QTest::newRow("cutting tab, link refresh") << "cmdRafraichirUsbD4X";
        QTest::newRow("design tab, information window") << "cmdInformationCPX";
    }
    void rienNAtteintLaCarteAuPointDArret() {
        QFETCH(QString, commande);
        frmD4X_Principale& f = Preparer();
        const auto depart = Positions();
        const uint8_t chauffeDecoupe = OctetChauffe(ChauffeUtilisee);
        const std::string table = MachineCourante.Nom;
        const int memoire = carte->carte.MemoireActive();
        // Whatever opens modally meanwhile is acted on, then closed.
        QTimer modale;
        modale.setInterval(0);
        connect(&modale, &QTimer::timeout, &modale, [&modale] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                modale.stop();
                AgirDansLaFenetreModale(m);
            }
        });
        bool tente = false, essaiFini = false;
        qsizetype envoisAuPointDArret = -1, envoisApresEssai = -2;
        std::size_t boitesAvant = 0;
        QStringList envoyesPendantLaVisite;
        QList<int> chauffesLot2;
        pendant = [&] {
            if (EtapeRunD4X == EtapeDecoupeD4X::Lot && LotEnCoursD4X == 2 && carte->carte.ChauffeActive())
                chauffesLot2 << carte->carte.OctetChauffe();
            if (tente || EtapeRunD4X != EtapeDecoupeD4X::AttentePointArret || !f.frameArretD4X->isVisible()) return;
            tente = true;
            envoisAuPointDArret = espion->envois.size();
            boitesAvant = e->d->boites.size();
            QWidget* fenetre = &f;
            if (commande != "cmdRafraichirUsbD4X") {
                test::EnvironnementD4X::Onglet(0);
                fenetre = frmCPX_Principale::InstanceChargee();
            }
            auto* bouton = Controle<QPushButton>(fenetre, commande);
            essaiFini = bouton->isEnabled();
            modale.start();
            QTest::mouseClick(bouton, Qt::LeftButton);
            modale.stop();
            if (commande != "cmdRafraichirUsbD4X") test::EnvironnementD4X::Onglet(1);
            envoisApresEssai = espion->envois.size();
            envoyesPendantLaVisite = espion->envois.mid(envoisAuPointDArret);
            QTest::mouseClick(f.cmdPoursuivreD4X, Qt::LeftButton);
        };
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        pendant = {};
        QVERIFY(tente);
        QVERIFY2(essaiFini, "the button is usable at the wait");
        // Not one exchange with the board between the breakpoint and Continue.
        QCOMPARE(envoyesPendantLaVisite, QStringList{});
        QCOMPARE(envoisApresEssai, envoisAuPointDArret);
        // Refused at once in the run's box, which does not wait.
        QCOMPARE(e->d->boites.size(), boitesAvant + 1);
        QCOMPARE(e->d->boites[boitesAvant].prompt, TexteAjoute("decoupe_en_cours"));
        QCOMPARE(e->d->boites[boitesAvant].titre, TitreAjoute("decoupe_en_cours"));
        QVERIFY(e->d->boites[boitesAvant].sansAttendre);
        // The table the cut was prepared for is still the one in use.
        QCOMPARE(MachineCourante.Nom, table);
        // The rest of the cut ran where it was prepared, with its own heat, and
        // ended as an undisturbed cut ends.
        const auto fin = Positions();
        const auto pas = PasPrevus();
        for (int a = 0; a < 4; ++a) QCOMPARE(int64_t(fin[a] - depart[a]), pas[a]);
        QVERIFY(!chauffesLot2.isEmpty());
        for (int c : chauffesLot2) QCOMPARE(c, int(chauffeDecoupe));
        QStringList commandes;
        for (const QString& c : espion->envois)
            if (!c.startsWith('D') && c != "I0" && !c.startsWith('T')) commandes << c;
        QCOMPARE(commandes, (QStringList{"M3", "M1", "B0", "B1", "B128", "B0", "B1", "B128", "P0",
                                         "M3 " + QString::number(MachineCourante.DelaiAutoMoteursOff)}));
        QVERIFY(!DecoupeD4XEnCours && !DecoupeTientLaCarte() && !carte->carte.ChauffeActive());
        QCOMPARE(carte->carte.MemoireActive(), memoire);
    }

    // The 3D preview, whose loop would run above the breakpoint's wait and
    // hold Continue, Cancel and STOP until it is closed, is refused there in
    // the run's box, before the display is even looked at; Continue then acts
    // at once and the cut runs to its end. After the cut it opens again.
    void apercu3DRefuseAuPointDArret() {
        frmD4X_Principale& f = Preparer();
        int regards = 0;  // the display looked at: the preview was on its way
        InstallerSondeAffichage3D([&regards] {
            ++regards;
            return EtatAffichage3D::SansAffichage;
        });
        bool tente = false;
        std::size_t boitesAvant = 0;
        int regardsAuPoint = -1;
        pendant = [&] {
            if (tente || EtapeRunD4X != EtapeDecoupeD4X::AttentePointArret || !f.frameArretD4X->isVisible()) return;
            tente = true;
            boitesAvant = e->d->boites.size();
            test::EnvironnementD4X::Onglet(0);
            auto* bouton = Controle<QPushButton>(frmCPX_Principale::InstanceChargee(), "cmdVisu3DOpenGL");
            QVERIFY(bouton->isEnabled());
            QTest::mouseClick(bouton, Qt::LeftButton);
            regardsAuPoint = regards;
            test::EnvironnementD4X::Onglet(1);
            QTest::mouseClick(f.cmdPoursuivreD4X, Qt::LeftButton);
        };
        QTest::mouseClick(f.cmdDecouperD4X, Qt::LeftButton);
        pendant = {};
        QVERIFY(tente);
        QCOMPARE(regardsAuPoint, 0);
        QCOMPARE(e->d->boites.size(), boitesAvant + 1);
        QCOMPARE(e->d->boites[boitesAvant].prompt, TexteAjoute("decoupe_en_cours"));
        QVERIFY(e->d->boites[boitesAvant].sansAttendre);
        QCOMPARE(Commandes(espion->envois).count("B128"), 2);
        QVERIFY(!DecoupeD4XEnCours && !carte->carte.ChauffeActive());

        // The cut over: the preview is on its way again (no display here).
        test::EnvironnementD4X::Onglet(0);
        QTest::mouseClick(Controle<QPushButton>(frmCPX_Principale::InstanceChargee(), "cmdVisu3DOpenGL"),
                          Qt::LeftButton);
        QCOMPARE(regards, 1);
        InstallerSondeAffichage3D({});
    }
};

QTEST_MAIN(CarteTenuePendantDecoupeTest)
#include "carte_tenue_pendant_decoupe_test.moc"
