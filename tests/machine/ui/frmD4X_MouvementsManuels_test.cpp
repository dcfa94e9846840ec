// The manual moves window driven by its controls against the software board:
// held and fixed moves, the stop buttons, the ends the machine gives, the heat
// test, the motors, the activation and the leaving of the window.

#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QMessageBox>
#include <QtTest>

#include <functional>
#include <memory>

#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "machine/chauffe_decoupe_d4x.h"
#include "machine/etat.h"
#include "machine/lien_qtr5x.h"
#include "machine/manuel.h"
#include "machine/memoires_qtr5x.h"
#include "machine/ouvreur_parametres.h"
#include "machine/tables_predefinies.h"
#include "machine/ui/frmD4X_MouvementsManuels.h"
#include "messages/messages.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/evenements.h"
#include "platform/ui/qt/minuterie.h"
#include "support/carte_espionne_qt.h"
#include "support/coupure_chauffe_perdue.h"
#include "support/parcours_focus.h"

using namespace korvane;

namespace {

using Carte = CarteLogicielle;

// The cutting window's place and size in the container.
const QRect kPlaceDecoupe(20, 30, 900, 640);

// True when w is drawn over its sibling (raised after it).
bool Devant(QWidget* w, QWidget* autre) {
    const auto& enfants = w->parentWidget()->children();
    return enfants.indexOf(w) > enfants.indexOf(autre);
}

}  // namespace

class MouvementsManuelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CarteDeTest> carte;
    std::unique_ptr<test::CarteEspionneQt> espion;
    std::unique_ptr<DialoguesDeTest> d;
    ConteneurKRVNMemoire conteneur;
    // Run at each turn of a wait, after Qt's events.
    std::function<void()> pendantAttente;

    frmD4X_MouvementsManuels& f() { return frmD4X_MouvementsManuels::Instance(); }

    // The default table (320 steps per mm, VmaxSansAccXY 6, VmaxAvecAccXY 10)
    // in board memory 0, matching.
    void Table(bool switchsActifs = false) {
        ReinitialiserEtatMachine();
        MachineCourante.Nom = "(Defaut)";
        QVERIFY(AppliquerTablePredefinie(MachineCourante, "(Defaut)"));
        MachineCourante.SwitchsActifs = switchsActifs;
        EcrireTableDansQTR5XEtChargerEnRam(0);
        InterfaceQTR5XPresente = TableTrouveeDansQTR5X = true;
        espion->envois.clear();
    }
    void Ouvrir() {
        const int avant = frmD4X_MouvementsManuels::EstChargee() ? f().activations : 0;
        OuvrirMouvementsManuels(kPlaceDecoupe, 45);
        QCOMPARE(f().activations, avant + 1);
    }
    std::array<int32_t, 4> Positions() {
        carte->carte.Synchroniser();
        return {carte->carte.Position(Carte::X1), carte->carte.Position(Carte::Y1), carte->carte.Position(Carte::X2),
                carte->carte.Position(Carte::Y2)};
    }
    void Allumer() {
        QTest::mouseClick(f().optChauffeManu[0], Qt::LeftButton);
        QVERIFY(ChauffeManuelleActive);
        espion->envois.clear();
    }
    // The window shows the heat off: OFF selected, ON offered, no warning.
    void VerifierChauffeCoupee() {
        QVERIFY(!ChauffeManuelleActive);
        QVERIFY(f().optChauffeManu[1]->isChecked());
        QVERIFY(Devant(f().optChauffeManu[0], f().optChauffeManu[1]));
        QVERIFY(f().lblWarningManu->isHidden());
        QVERIFY(!carte->carte.ChauffeActive());
    }
    // The only box shown.
    void VerifierBoite(const std::string& texte, int boutons, const std::string& titre) {
        QCOMPARE(int(d->fake.boites.size()), 1);
        QCOMPARE(d->fake.boites[0].prompt, texte);
        QCOMPARE(d->fake.boites[0].boutons, boutons);
        QCOMPARE(d->fake.boites[0].titre, titre);
    }

private slots:
    void init() {
        carte = std::make_unique<CarteDeTest>();
        espion = std::make_unique<test::CarteEspionneQt>(carte->carte);
        d = std::make_unique<DialoguesDeTest>();
        InstallerConteneurKRVN(&conteneur);
        conteneur.DefinirLegendeOnglet(1, Messages[98]);
        conteneur.ActiverOnglets(true);
        InstallerDoEvents([this] {
            QCoreApplication::processEvents();
            if (pendantAttente) pendantAttente();
        });
        Table();
    }
    void cleanup() {
        frmD4X_MouvementsManuels::Decharger();
        pendantAttente = {};
        InstallerDoEvents({});
        InstallerConteneurKRVN(nullptr);
        InstallerLecteurChauffeDecoupe4X({});
        InstallerOuvreurParametresTables({});
        ChauffeManuelleActive = false;
        InterfaceQTR5XPresente = TableTrouveeDansQTR5X = false;
        ReinitialiserEtatMachine();
        d.reset();
        espion.reset();
        carte.reset();
    }

    void ouvertureEtDepart() {
        Ouvrir();
        QCOMPARE(conteneur.LegendeOnglet(1), Messages[140]);
        QVERIFY(!conteneur.OngletsActifs());
        QCOMPARE(f().geometry(), kPlaceDecoupe);  // over the whole cutting window
        QCOMPARE(f().txtVitesseChoisieManu->text(), "4.5");  // the cutting speed slider / 10
        QCOMPARE(f().lblWarningRangementFil->text(),
                 QString::fromStdString(Messages[99] + "0.0mm.").replace("\r\n", "\n"));
        QVERIFY(f().optIncrement[0]->isChecked());
        QVERIFY(f().optVitesseManu[0]->isChecked());
        QCOMPARE(f().lblChauffeManu->text(), "1.0 %");
        QCOMPARE(f().optChauffeManu[0]->toolTip(), "Faire chauffer");
        QCOMPARE(f().cmdStopMoteursEtChauffe->text(), "STOP\nMouvements\n+\nChauffe");
        QCOMPARE(f().optChauffeManu[0]->geometry(), f().optChauffeManu[1]->geometry());
        QVERIFY(Devant(f().optChauffeManu[0], f().optChauffeManu[1]));
        QVERIFY(f().cmdManu2[8]->isEnabled());
        QVERIFY(d->fake.boites.empty());
        QVERIFY(espion->envois.isEmpty());
    }

    void retourDUneAutreFenetre() {
        Ouvrir();
        f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        // Back from another window of the program: an activation.
        const int avant = f().activations;
        {
            QDialog autre;
            autre.show();
            autre.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&autre));
        }
        f().activateWindow();
        QTRY_COMPARE(f().activations, avant + 1);
        // Back from a message box: none.
        {
            QMessageBox boite;
            boite.show();
            boite.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&boite));
        }
        f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        // Whatever the activation queued has run.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(f().activations, avant + 1);
    }

    void quitterCoupeLaChauffeEtRendLesOnglets() {
        // By the quit button, then by the red cross.
        for (int voie = 0; voie < 2; ++voie) {
            Ouvrir();
            Allumer();
            QVERIFY(!f().lblWarningManu->isHidden());
            QVERIFY(Devant(f().optChauffeManu[1], f().optChauffeManu[0]));
            if (voie == 0)
                QTest::mouseClick(f().cmdQuitter, Qt::LeftButton);
            else
                QTest::mouseClick(f().imgCroixRougeMouvementsManuels, Qt::LeftButton);
            QCOMPARE(espion->envois, QStringList{"P0"});
            VerifierChauffeCoupee();
            QCOMPARE(conteneur.LegendeOnglet(1), Messages[98]);
            QVERIFY(conteneur.OngletsActifs());
            QVERIFY(f().isHidden());
            QVERIFY(frmD4X_MouvementsManuels::EstChargee());
        }
        // The container's closing.
        Ouvrir();
        Allumer();
        CouperChauffeMouvementsManuels();
        QCOMPARE(espion->envois, QStringList{"P0"});
        VerifierChauffeCoupee();
    }

    // The heat-off loses its exchanges: the board is owed a stop, and until it
    // confirms it the window says the wire may heat and offers the stop again.
    void coupurePerdue_data() { test::LignesCoupurePerdue(); }
    void coupurePerdue() {
        QFETCH(int, perdus);
        QFETCH(int, suite);
        using S = test::SuiteCoupure;
        carte->horloge.DefinirPasParEchange(test::kPasEchangeCoupureNs);
        Ouvrir();
        Allumer();
        QVERIFY(carte->carte.ChauffeActive());
        auto* timer = f().findChild<Minuterie*>("TimerCoupureChauffe");
        QVERIFY(timer);
        // The report waits for the user: the stop was offered before it.
        bool chaudeAuRapport = true;
        d->fake.surBoite = [&](const DialoguesScriptes::Boite&) { chaudeAuRapport = carte->carte.ChauffeActive(); };
        carte->carte.EchouerEnvois(perdus, QTR5X_ErreurEnvoi);
        QTest::mouseClick(f().optChauffeManu[1], Qt::LeftButton);
        d->fake.surBoite = {};
        if (perdus < test::kPerdusArretDu) QVERIFY(!chaudeAuRapport);
        QVERIFY(!d->fake.boites.empty());
        QVERIFY(d->fake.boites[0].prompt.starts_with(TexteErreurQTR5X(QTR5X_ErreurEnvoi)));
        QVERIFY(!ChauffeManuelleActive);
        QVERIFY(f().optChauffeManu[1]->isChecked());
        if (perdus >= test::kPerdusArretDu) {
            QVERIFY(CoupureChauffeManuelleDue());
            QVERIFY(Devant(f().optChauffeManu[1], f().optChauffeManu[0]));
            QVERIFY(!f().lblWarningManu->isHidden());
            QVERIFY(timer->Enabled());
        } else {
            VerifierChauffeCoupee();
            QVERIFY(!timer->Enabled());
        }

        // The link answers again.
        carte->carte.EchouerEnvois(0, QTR5X_ErreurEnvoi);
        d->fake.boites.clear();
        switch (S(suite)) {
            case S::OffDeNouveau: QTest::mouseClick(f().optChauffeManu[1], Qt::LeftButton); break;
            case S::RafraichissementLien: QCOMPARE(DetecterTableDansQTR5X(), QTR5X_OK); break;
            case S::MouvementManuel:
                f().optIncrement[3]->setChecked(true);  // 1 mm
                QTest::mouseClick(f().cmdManu1[5], Qt::LeftButton);
                break;
            case S::FenetreAuRepos:
                carte->horloge.Avancer(test::kReposNs);
                emit timer->Timer();
                break;
        }
        QVERIFY(!carte->carte.ChauffeActive());
        QVERIFY(!CoupureChauffeManuelleDue());
        QVERIFY(d->fake.boites.empty());
        // The window shows the heat off at its timer's next turn at the latest.
        emit timer->Timer();
        VerifierChauffeCoupee();
        QVERIFY(!timer->Enabled());
    }

    void activation() {
        // A typed speed above the top speed with acceleration goes back to 4.0;
        // the heat level follows the cutting window's slider.
        Ouvrir();
        Allumer();
        f().txtVitesseChoisieManu->setText("10.5");
        InstallerLecteurChauffeDecoupe4X([] { return 100; });
        f().Form_Activate();
        QCOMPARE(f().txtVitesseChoisieManu->text(), "4.0");
        QCOMPARE(f().hscChauffeManu->value(), 100);
        QCOMPARE(f().lblChauffeManu->text(), "50.0 %");
        QCOMPARE(espion->envois, QStringList{"P1 127"});  // the heat on follows it
        QCOMPARE(carte->carte.OctetChauffe(), 127);
        f().txtVitesseChoisieManu->setText("10");
        espion->envois.clear();
        f().Form_Activate();
        QCOMPARE(f().txtVitesseChoisieManu->text(), "10");
        QVERIFY(espion->envois.isEmpty());  // same level: nothing sent
    }

    void sansCarteOuSansTable() {
        struct Cas {
            bool carte, table;
            int reponse;  // to message 121
            bool fleches, chauffe;
            int message;
            int ouvertures;
        };
        const Cas cas[] = {
            {false, false, vbYes, false, false, 108, 0},
            {true, false, vbNo, false, true, 121, 0},
            {true, false, vbYes, false, true, 121, 1},
            {true, true, vbYes, true, true, 0, 0},
        };
        Ouvrir();
        for (const auto& c : cas) {
            InterfaceQTR5XPresente = c.carte;
            TableTrouveeDansQTR5X = c.table;
            int ouvertures = 0;
            InstallerOuvreurParametresTables([&] { ++ouvertures; });
            d->fake.boites.clear();
            d->fake.reponses = {c.reponse};
            f().Form_Activate();
            for (int i = 1; i <= 8; ++i) {
                QCOMPARE(f().cmdManu1[i]->isEnabled(), c.fleches);
                QCOMPARE(f().cmdManu2[i]->isEnabled(), c.fleches);
            }
            QCOMPARE(f().optChauffeManu[0]->isEnabled(), c.chauffe);
            QCOMPARE(f().optChauffeManu[1]->isEnabled(), c.chauffe);
            QCOMPARE(f().cmdMoteursOff->isEnabled(), c.chauffe);
            QCOMPARE(f().chkDesactiverTimeOutMoteurs->isEnabled(), c.chauffe);
            if (c.message == 108)
                VerifierBoite(Messages[108], vbOKOnly + vbInformation, Titres[108]);
            else if (c.message == 121)
                VerifierBoite(Messages[121], vbYesNo + vbQuestion, Titres[121]);
            else
                QVERIFY(d->fake.boites.empty());
            QCOMPARE(ouvertures, c.ouvertures);
        }
        QVERIFY(espion->envois.isEmpty());
    }

    void mouvementContinuTenuPuisRelache() {
        for (bool chauffe : {true, false}) {
            Table();
            Ouvrir();
            if (chauffe) Allumer();
            const auto depart = Positions();
            int tours = 0;
            BoutonFleche* fleche = f().cmdManu1[5];  // side 1, to the right
            pendantAttente = [&] {
                if (++tours == 50) QTest::mouseRelease(fleche, Qt::LeftButton);
            };
            QTest::mousePress(fleche, Qt::LeftButton);
            pendantAttente = {};
            QVERIFY(tours >= 50);
            QStringList attendu{"B0", "B1", "D", "D128", "B128", "S0"};
            if (chauffe) attendu << "P1 3";  // the board's stop switched its heat off
            QCOMPARE(espion->SansPolls(), attendu);
            const auto fin = Positions();
            QVERIFY(fin[0] > depart[0]);
            QVERIFY(fin[0] < depart[0] + 320 * 10);
            QCOMPARE(fin[1], depart[1]);
            QCOMPARE(fin[2], depart[2]);
            QCOMPARE(carte->carte.ChauffeActive(), chauffe);
            QVERIFY(!MouvementManuelEnCours());
            f().CouperChauffe();
        }
    }

    void distancesFixes() {
        const std::pair<int, int32_t> cas[] = {{1, 32000}, {2, 3200}, {3, 320}, {4, 32}, {5, 3}, {6, 816}};
        Ouvrir();
        f().optVitesseManu[2]->setChecked(true);
        f().chkMvtValeurs1egal2->setChecked(true);
        f().txtDistanceManu->setText("2,55");
        for (const auto& [option, pas] : cas) {
            f().optIncrement[option]->setChecked(true);
            espion->envois.clear();
            const auto depart = Positions();
            QTest::mouseClick(f().cmdManu2[4], Qt::LeftButton);  // top right, both sides coupled
            const auto fin = Positions();
            for (int a = 0; a < 4; ++a) QCOMPARE(fin[a] - depart[a], pas);
            QCOMPARE(espion->SansPolls(), (QStringList{"B0", "B1", "D", "D128", "B128"}));
            QVERIFY(f().chkMvtValeurs1egal2->isEnabled());
        }
        // The side pressed alone, uncoupled: arrow 7 of side 2 moves Y2 down.
        f().chkMvtValeurs1egal2->setChecked(false);
        f().optIncrement[2]->setChecked(true);
        const auto depart = Positions();
        QTest::mouseClick(f().cmdManu2[7], Qt::LeftButton);
        const auto fin = Positions();
        QCOMPARE(fin[0] - depart[0], 0);
        QCOMPARE(fin[1] - depart[1], 0);
        QCOMPARE(fin[2] - depart[2], 0);
        QCOMPARE(fin[3] - depart[3], -3200);
        QVERIFY(d->fake.boites.empty());
    }

    void boutonsStopPendantUnMouvementFixe() {
        struct Cas {
            QPushButton* frmD4X_MouvementsManuels::*bouton;
            QString fin;
            bool chauffeApres;
        };
        const Cas cas[] = {
            {&frmD4X_MouvementsManuels::cmdStopMoteurs, "P1 3", true},
            {&frmD4X_MouvementsManuels::cmdStopMoteursEtChauffe, "P0", false},
        };
        for (const auto& c : cas) {
            Table();
            Ouvrir();
            Allumer();
            f().optIncrement[1]->setChecked(true);
            const auto depart = Positions();
            int tours = 0;
            QPushButton* stop = f().*c.bouton;
            pendantAttente = [&] {
                if (++tours == 20) QTest::mouseClick(stop, Qt::LeftButton);
            };
            QTest::mouseClick(f().cmdManu1[3], Qt::LeftButton);
            pendantAttente = {};
            const QStringList l = espion->SansPolls();
            QCOMPARE(l.mid(l.size() - 2), (QStringList{"S0", c.fin}));
            QVERIFY(Positions()[1] > depart[1]);
            QVERIFY(Positions()[1] < depart[1] + 32000);
            if (c.chauffeApres) {
                QVERIFY(ChauffeManuelleActive);
                QVERIFY(carte->carte.ChauffeActive());
                QVERIFY(Devant(f().optChauffeManu[1], f().optChauffeManu[0]));
            } else {
                VerifierChauffeCoupee();
            }
            QVERIFY(d->fake.boites.empty());
        }
    }

    void finsParLaMachine() {
        using I = Carte::Interrupteur;
        using F = Carte::Forcage;
        struct Cas {
            const char* nom;
            bool continu;
            std::function<void(Carte&)> evenement;
            int entree;
        };
        const Cas cas[] = {
            {"bouton STOP", false, [](Carte& c) { c.BoutonStop(true); }, 35},
            {"origine", false, [](Carte& c) { c.ForcerInterrupteur(Carte::X2, I::Origine, F::Ouvert); }, 26},
            {"fin de course", false, [](Carte& c) { c.ForcerInterrupteur(Carte::Y1, I::FinDeCourse, F::Ouvert); }, 27},
            {"origine en continu", true, [](Carte& c) { c.ForcerInterrupteur(Carte::X2, I::Origine, F::Ouvert); }, 26},
            {"fin de course en continu", true,
             [](Carte& c) { c.ForcerInterrupteur(Carte::Y1, I::FinDeCourse, F::Ouvert); }, 27},
        };
        for (const auto& c : cas) {
            qInfo("%s", c.nom);
            Table(true);
            Ouvrir();
            Allumer();
            d->fake.boites.clear();
            f().optIncrement[c.continu ? 0 : 1]->setChecked(true);
            carte->carte.Programmer(carte->horloge.MaintenantNs() + 30'000'000, c.evenement);
            // Held or clicked: the machine ends the move first.
            QTest::mousePress(f().cmdManu1[4], Qt::LeftButton);
            QTest::mouseRelease(f().cmdManu1[4], Qt::LeftButton);
            VerifierBoite(MessagesEtTitres[1][c.entree], vbOKOnly + vbCritical, MessagesEtTitres[2][c.entree]);
            QCOMPARE(espion->SansPolls().last(), "P0");
            VerifierChauffeCoupee();
            // ON, in front again, keeps no focus (the arrows take none, so a
            // held move leaves it where the click on ON put it): a key pressed
            // then heats nothing.
            QWidget* focus = f().focusWidget();
            QVERIFY(focus != f().optChauffeManu[0]);
            QTest::keyClick(focus ? focus : &f(), Qt::Key_Space);
            VerifierChauffeCoupee();
            carte->carte.BoutonStop(false);
            for (int a = 0; a < 4; ++a)
                for (auto i : {I::Origine, I::FinDeCourse}) carte->carte.ForcerInterrupteur(a, i, F::Aucun);
        }
    }

    // ON pressed, OFF brought over it takes the focus, and OFF pressed gives
    // it to ON: the space bar switches the heat off, then on, as the user
    // asks, and never presses the button covered.
    void onEtOffDonnentLeFocusAuJumeau() {
        Ouvrir();
        QTest::mouseClick(f().optChauffeManu[0], Qt::LeftButton);
        QVERIFY(carte->carte.ChauffeActive());
        QCOMPARE(f().focusWidget(), f().optChauffeManu[1]);
        QTest::keyClick(f().focusWidget(), Qt::Key_Space);
        VerifierChauffeCoupee();
        QCOMPARE(f().focusWidget(), f().optChauffeManu[0]);
        QTest::keyClick(f().focusWidget(), Qt::Key_Space);
        QVERIFY(carte->carte.ChauffeActive());
        QVERIFY(Devant(f().optChauffeManu[1], f().optChauffeManu[0]));
        QCOMPARE(f().focusWidget(), f().optChauffeManu[1]);
    }

    // The heat cut by the program, then the window opened again: ON, in front, takes the keys by Tab, and by
    // Shift+Tab or Left from "STOP Mouvements"; OFF under it never does.
    void onDevantPrendLesTouches() {
        Ouvrir();
        QAbstractButton* on = f().optChauffeManu[0];
        QAbstractButton* off = f().optChauffeManu[1];
        for (int fois = 0; fois < 2; ++fois) {
            Allumer();
            if (fois == 0) {
                f().CouperChauffe();
            } else {
                f().close();
                Ouvrir();
            }
            VerifierChauffeCoupee();
            const QList<QWidget*> tour = test::ParcoursFocus(f().cmdStopMoteurs, Qt::Key_Tab, 40);
            QVERIFY2(tour.contains(on) && !tour.contains(off), qPrintable(test::NomsWidgets(tour)));
            for (Qt::Key touche : {Qt::Key_Backtab, Qt::Key_Left})
                QCOMPARE(test::ParcoursFocus(f().cmdStopMoteurs, touche, 1).value(0), on);
        }
    }

    void chauffeRefuseeParLesInterrupteurs() {
        struct Cas {
            bool interrupteurOn, selecteurManu;
            int message;
        };
        const Cas cas[] = {{false, false, 106}, {true, true, 107}};
        Ouvrir();
        for (const auto& c : cas) {
            carte->carte.InterrupteurChauffeOn(c.interrupteurOn);
            carte->carte.SelecteurChauffeManu(c.selecteurManu);
            d->fake.boites.clear();
            espion->envois.clear();
            QTest::mouseClick(f().optChauffeManu[0], Qt::LeftButton);
            VerifierBoite(Messages[c.message], vbOKOnly + vbInformation, Titres[c.message]);
            QCOMPARE(espion->envois, QStringList{"I0"});
            VerifierChauffeCoupee();
        }
    }

    void vitesseRefusee() {
        Ouvrir();
        f().optIncrement[3]->setChecked(true);
        for (const char* saisie : {"0", "10.5"}) {
            f().txtVitesseChoisieManu->setText(saisie);
            d->fake.boites.clear();
            QTest::mouseClick(f().cmdManu1[1], Qt::LeftButton);
            VerifierBoite(Messages[109], vbOKOnly, "");
            QCOMPARE(f().txtVitesseChoisieManu->text(), "4.0");
            QVERIFY(espion->envois.isEmpty());  // neither at the press nor at the release
        }
    }

    void unePressionPendantUnMouvementEstIgnoree() {
        Ouvrir();
        f().optIncrement[1]->setChecked(true);
        const auto depart = Positions();
        int tours = 0;
        pendantAttente = [&] {
            if (++tours == 10) QTest::mouseClick(f().cmdManu2[1], Qt::LeftButton);
            if (tours == 30) QTest::mouseClick(f().cmdStopMoteurs, Qt::LeftButton);
        };
        QTest::mouseClick(f().cmdManu1[5], Qt::LeftButton);
        pendantAttente = {};
        QCOMPARE(espion->SansPolls(), (QStringList{"B0", "B1", "D", "D128", "B128", "S0"}));
        QCOMPARE(Positions()[2], depart[2]);  // side 2's arrow did not move it
        QVERIFY(d->fake.boites.empty());
    }

    // Under the window's own move, held or of a fixed distance, the motors
    // stay powered (their buttons wait for the end: a click sends nothing) and
    // the window is not left: Quitter, the red cross and the close box say why
    // in a box that leaves the move going. The move runs as it runs alone.
    void rienNeSEnvoieNiNeSortSousSonMouvement_data() {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<bool>("continu");
        QTest::addColumn<bool>("sortie");  // a way out, refused with its box
        for (bool continu : {false, true}) {
            const char* m = continu ? "held" : "fixed";
            QTest::addRow("motors off, %s", m) << "cmdMoteursOff" << continu << false;
            QTest::addRow("permanent power, %s", m) << "chkDesactiverTimeOutMoteurs" << continu << false;
            QTest::addRow("Quitter, %s", m) << "cmdQuitter" << continu << true;
            QTest::addRow("red cross, %s", m) << "imgCroixRougeMouvementsManuels" << continu << true;
            QTest::addRow("close box, %s", m) << "close" << continu << true;
        }
    }
    void rienNeSEnvoieNiNeSortSousSonMouvement() {
        QFETCH(QString, commande);
        QFETCH(bool, continu);
        QFETCH(bool, sortie);
        Ouvrir();
        Allumer();
        QVERIFY(!conteneur.OngletsActifs());
        f().optIncrement[continu ? 0 : 2]->setChecked(true);  // held, or 10 mm
        const auto depart = Positions();
        BoutonFleche* fleche = f().cmdManu1[5];
        int tours = 0;
        bool actif = true;
        pendantAttente = [&] {
            ++tours;
            if (tours == 10) {
                if (commande == "close") {
                    f().close();
                } else {
                    auto* w = f().findChild<QWidget*>(commande);
                    actif = w->isEnabled();
                    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
                }
            }
            if (continu && tours == 30) QTest::mouseRelease(fleche, Qt::LeftButton);
        };
        QTest::mousePress(fleche, Qt::LeftButton);
        if (!continu) QTest::mouseRelease(fleche, Qt::LeftButton);
        pendantAttente = {};
        QVERIFY(tours >= 10);
        // Only the move, and the heat sent again once it has ended.
        QStringList attendu{"B0", "B1", "D", "D128", "B128"};
        if (continu) attendu << "S0";
        attendu << "P1 3";
        QCOMPARE(espion->SansPolls(), attendu);
        if (!continu) QCOMPARE(Positions()[0] - depart[0], 3200);
        QVERIFY(carte->carte.MoteursSousTension());
        QVERIFY(carte->carte.ChauffeActive());
        if (sortie) {
            QCOMPARE(int(d->fake.boites.size()), 1);
            QCOMPARE(d->fake.boites[0].prompt, TexteAjoute("d2d_fermeture_en_cours"));
            QVERIFY(d->fake.boites[0].sansAttendre);
        } else {
            QVERIFY(!actif);
            QVERIFY(d->fake.boites.empty());
        }
        QVERIFY(f().isVisible());
        QVERIFY(!conteneur.OngletsActifs());
        QCOMPARE(conteneur.LegendeOnglet(1), Messages[140]);
        // Usable again once the move has ended.
        QVERIFY(f().cmdMoteursOff->isEnabled() && f().chkDesactiverTimeOutMoteurs->isEnabled());
        f().CouperChauffe();
    }

    void moteurs() {
        Ouvrir();
        MachineCourante.DelaiAutoMoteursOff = 7;
        QTest::mouseClick(f().chkDesactiverTimeOutMoteurs, Qt::LeftButton);
        QCOMPARE(espion->envois, (QStringList{"M3", "M1"}));
        QVERIFY(carte->carte.MoteursSousTension());
        espion->envois.clear();
        // Motors off also unticks the permanent power (its Click runs).
        QTest::mouseClick(f().cmdMoteursOff, Qt::LeftButton);
        QCOMPARE(espion->envois, (QStringList{"M0", "M3 7", "M0"}));
        QVERIFY(!f().chkDesactiverTimeOutMoteurs->isChecked());
        QVERIFY(!carte->carte.MoteursSousTension());
        espion->envois.clear();
        QTest::mouseClick(f().cmdMoteursOff, Qt::LeftButton);
        QCOMPARE(espion->envois, QStringList{"M0"});
    }

    void boiteDeDistance() {
        Ouvrir();
        QLineEdit* t = f().txtDistanceManu;
        t->setFocus();
        QTRY_VERIFY(t->hasFocus());
        QTRY_COMPARE(t->selectedText(), "0.0");
        QTest::keyClicks(t, "1a2,5x");
        QCOMPARE(t->text(), "12,5");
        // Delete (with the character the X11 keyboard gives it) and Tab are
        // not typed characters: they still edit and leave the box.
        QTest::keyClick(t, Qt::Key_Home);
        QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
        QApplication::sendEvent(t, &suppr);
        QCOMPARE(t->text(), "2,5");
        QTest::keyClick(t, Qt::Key_Tab);
        QTRY_VERIFY(!t->hasFocus());
        QCOMPARE(t->text(), QString::fromStdString(Format(2.5, "#####0.0##")));
    }

    // A typed distance beyond a double, typed or pasted, is never read as 0:
    // leaving the box, or an arrow pressed while the box still holds it (the
    // arrows take no focus), gives the input error and puts back the distance
    // the box showed; nothing moves (the box showed 0.0, the arrow moved by 0,
    // without a word). The next arrow moves by the distance shown.
    void uneDistanceAuDelaDUnDoubleNeBougeRien_data() {
        QTest::addColumn<bool>("collee");
        QTest::addColumn<bool>("fleche");
        QTest::newRow("tapée, boîte quittée") << false << false;
        QTest::newRow("collée, boîte quittée") << true << false;
        QTest::newRow("tapée, flèche") << false << true;
        QTest::newRow("collée, flèche") << true << true;
    }
    void uneDistanceAuDelaDUnDoubleNeBougeRien() {
        QFETCH(bool, collee);
        QFETCH(bool, fleche);
        const QString neufs(400, '9');
        Ouvrir();
        QLineEdit* t = f().txtDistanceManu;
        f().optVitesseManu[2]->setChecked(true);
        f().optIncrement[6]->setChecked(true);
        QFocusEvent quitte(QEvent::FocusOut, Qt::TabFocusReason);
        t->setText("2,5");
        QApplication::sendEvent(t, &quitte);
        QCOMPARE(t->text(), "2.5");

        t->selectAll();
        if (collee) {
            QGuiApplication::clipboard()->setText(neufs);
            QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(t, neufs);
        }
        QCOMPARE(t->text(), neufs);
        espion->envois.clear();
        const auto depart = Positions();
        if (fleche)
            QTest::mouseClick(f().cmdManu1[3], Qt::LeftButton);
        else
            QApplication::sendEvent(t, &quitte);
        VerifierBoite(Messages[10], vbOKOnly + vbCritical, Titres[10]);
        QCOMPARE(t->text(), "2.5");
        QCOMPARE(Positions(), depart);
        QVERIFY(espion->SansPolls().isEmpty());

        QTest::mouseClick(f().cmdManu1[3], Qt::LeftButton);  // up: Y1 by 2.5 mm
        QCOMPARE(Positions()[1] - depart[1], 800);
        QCOMPARE(int(d->fake.boites.size()), 1);
    }
};

QTEST_MAIN(MouvementsManuelsTest)
#include "frmD4X_MouvementsManuels_test.moc"
