// Whatever the 2D window does with the wire owns the board from its start to
// its end: a cut, and each procedure of the wire panel (an origin search, the
// return, the parking, a hand move, the wire heated by hand from ON to OFF).
// The window's band above the tabs stays usable meanwhile: its commands are
// refused in a box that does not wait, naming what holds the board, nothing
// reaches the board from them, and the wire does what it does undisturbed.
// The panel's close stops the wire it drives, and the panel goes once the wire
// stands still.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "banc_decoupe_2d.h"
#include "cut2d/ui/procedures_fenetre.h"
#include "design2d/ui/ouvreur_vectorisation.h"
#include "machine/carte_tenue.h"
#include "machine/ouvreur_parametres.h"

using namespace korvane;
using test::EnCoupe;

namespace {

// What the wire panel and the cut tab make the wire do.
enum Mouvement { RechercheX, RechercheY, Retour, Rangement, Deplacement, Chauffe };

// The refusal's text for what holds the board.
std::string TexteRefus(int mouvement) {
    switch (mouvement) {
        case RechercheX:
        case RechercheY: return TexteAjoute("carte_tenue_origine");
        case Retour: return TexteAjoute("carte_tenue_retour_origine");
        case Rangement: return TexteAjoute("carte_tenue_rangement");
        case Deplacement: return TexteAjoute("carte_tenue_deplacement");
        default: return TexteAjoute("carte_tenue_chauffe");
    }
}

// A motion, undisturbed or with a command of the window tried while it runs:
// what the board received and where it left the wire, the boxes shown, and
// what the command could have done.
struct Essai {
    bool tente = false;
    std::vector<std::string> commandes;
    std::array<int32_t, 4> positions{};
    bool chauffe = false;
    bool enMarche = false;
    int memoire = -1;
    std::vector<std::string> boites;
    int tables = 0, images = 0, modales = 0, choixFichiers = 0;
    bool fenetre = false, projet = false;
};

// The window's commands that the board's holder refuses; "fermeture" is the
// window's close box.
Essai Lancer(int mouvement, const QString& commande, bool touche) {
    Essai e;
    test::Banc2D banc(true);
    // 20 ms of the board's clock at each exchange.
    banc.carte->horloge.DefinirPasParEchange(20'000'000);
    InstallerOuvreurParametresTables([&e] { ++e.tables; });
    InstallerOuvreurVectorisation([&e](const RectangleTwips&) { ++e.images; });
    frmKorvane2D& f = banc.OngletDecoupe({test::Rectangle(30, 10, 50, 20)});
    const auto projet = SequencesTransf;
    // A project with its file; the save-as panel unfolded.
    Projet2DModifie = true;
    Projet2DAvecFichier = true;
    FichierProjet2D = banc.dossier / "p.kvx";
    f.cmdActualiserSauvegarde->setEnabled(true);
    f.chkEnregistrerSousKV2D->setChecked(true);
    // A window that opens modally meanwhile is closed at once.
    QTimer modale;
    modale.setInterval(0);
    QObject::connect(&modale, &QTimer::timeout, [&e] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            ++e.modales;
            m->close();
        }
    });
    modale.start();

    const auto essayer = [&] {
        if (commande.isEmpty()) return;
        e.tente = true;
        if (commande == "fermeture") {
            f.close();
            return;
        }
        auto* b = f.findChild<QPushButton*>(commande);
        if (!b) qFatal("no button %s", qPrintable(commande));
        if (touche)
            QTest::keyClick(b, Qt::Key_Space);
        else
            b->click();
    };
    // The command tried at the third pass of the wait that finds the wire
    // moving; a hand move stopped twenty passes later.
    int enMarche = 0;
    banc.surEvenements = [&] {
        if (!banc.carte->carte.EnMarche()) return;
        ++enMarche;
        if (enMarche == 3) essayer();
        if (mouvement == Deplacement && enMarche == 23) f.optGoManuel[1]->click();
    };
    switch (mouvement) {
        case RechercheX:
        case RechercheY:
            f.cmdDeplacementsManuels->click();
            (mouvement == RechercheX ? f.optNiduX : f.optNiduY)->click();
            break;
        case Retour: f.cmdRetourOrigine->click(); break;
        case Rangement: f.cmdPlierLePortique->click(); break;
        case Deplacement:
            f.cmdDeplacementsManuels->click();
            f.optManuel[4]->click();  // to the right
            f.optGoManuel[0]->click();
            break;
        case Chauffe:
            f.cmdDeplacementsManuels->click();
            f.optChauffe[0]->click();
            essayer();
            f.optChauffe[1]->click();
            break;
    }
    banc.surEvenements = nullptr;
    modale.stop();
    InstallerOuvreurParametresTables({});
    InstallerOuvreurVectorisation({});

    CarteLogicielle& carte = banc.carte->carte;
    e.commandes = banc.espion->Commandes();
    for (int a = 0; a < 4; ++a) e.positions[a] = carte.Position(a);
    e.chauffe = carte.ChauffeActive();
    e.enMarche = carte.EnMarche();
    e.memoire = carte.MemoireActive();
    for (const auto& b : banc.d->boites) e.boites.push_back(b.prompt + (b.sansAttendre ? " (sans attendre)" : ""));
    e.choixFichiers = static_cast<int>(banc.d->demandes.size());
    e.fenetre = frmKorvane2D::InstanceChargee() == &f;
    e.projet = NbSequencesTransf == 1 && SequencesTransf == projet;
    return e;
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

    // Each procedure of the wire panel, with each command of the window's
    // band (through the mouse, or the keyboard's Space on the button) and
    // its close box tried while the wire moves or heats.
    void rienNAtteintLaCartePendantUneProcedure_data() {
        QTest::addColumn<int>("mouvement");
        QTest::addColumn<QString>("commande");
        QTest::addColumn<bool>("touche");
        const std::pair<int, const char*> mouvements[] = {{RechercheX, "search X"},  {RechercheY, "search Y"},
                                                          {Retour, "return"},        {Rangement, "parking"},
                                                          {Deplacement, "hand move"}, {Chauffe, "hand heat"}};
        const std::pair<const char*, const char*> commandes[] = {
            {"cmdNouveauProjetKV2D", "new"},        {"cmdOuvrirFichierKV2D", "open"},
            {"cmdActualiserSauvegarde", "save"},    {"cmdSauverKV2D_0", "save as"},
            {"cmdSauverKV2D_1", "DXF export"},      {"cmdImporterImage", "image import"},
            {"cmdSettings", "machine tables"},      {"cmdInformation", "information"},
            {"cmdRafraichirUsb", "link refresh"},   {"cmd2Dto4X", "back to the chooser"},
        };
        for (const auto& [m, nomMouvement] : mouvements) {
            for (const auto& [c, nomCommande] : commandes)
                QTest::addRow("%s, %s", nomMouvement, nomCommande) << m << QString(c) << false;
            for (const char* c : {"cmdSettings", "cmd2Dto4X", "cmdNouveauProjetKV2D"})
                QTest::addRow("%s, %s by key", nomMouvement, c) << m << QString(c) << true;
            // The close box with the hand heat on switches it off and closes.
            if (m != Chauffe) QTest::addRow("%s, close box", nomMouvement) << m << QString("fermeture") << false;
        }
    }
    void rienNAtteintLaCartePendantUneProcedure() {
        QFETCH(int, mouvement);
        QFETCH(QString, commande);
        QFETCH(bool, touche);
        if (!seules_.count(mouvement)) seules_[mouvement] = Lancer(mouvement, {}, false);
        const Essai& seule = seules_[mouvement];
        const Essai essai = Lancer(mouvement, commande, touche);
        QVERIFY(essai.tente);
        // The board got what the procedure undisturbed sends, and the wire
        // ended where it ends then, with the same heat, the same table active.
        QCOMPARE(essai.commandes, seule.commandes);
        QCOMPARE(essai.positions, seule.positions);
        QCOMPARE(essai.chauffe, seule.chauffe);
        QVERIFY(!essai.enMarche && !essai.chauffe);
        QCOMPARE(essai.memoire, seule.memoire);
        // Nothing opened, asked or emptied.
        QCOMPARE(essai.tables, 0);
        QCOMPARE(essai.images, 0);
        QCOMPARE(essai.modales, 0);
        QCOMPARE(essai.choixFichiers, 0);
        QVERIFY(essai.fenetre);
        QVERIFY(essai.projet);
        // Refused in a box that does not wait, saying what holds the board
        // (the close box says it cannot close), and nothing else said.
        const std::string refus =
            (commande == "fermeture" ? TexteAjoute("d2d_fermeture_en_cours") : TexteRefus(mouvement)) +
            " (sans attendre)";
        std::vector<std::string> boites = essai.boites;
        const auto r = std::find(boites.begin(), boites.end(), refus);
        QVERIFY2(r != boites.end(), refus.c_str());
        boites.erase(r);
        QCOMPARE(boites, seule.boites);
    }

    // The panel's close during a search or a hand move stops the wire within
    // a few exchanges; the panel stays until the wire stands still, then goes.
    void laFermetureDuPanneauArreteLeFil_data() {
        QTest::addColumn<int>("mouvement");
        QTest::newRow("search X") << int(RechercheX);
        QTest::newRow("search Y") << int(RechercheY);
        QTest::newRow("hand move") << int(Deplacement);
    }
    void laFermetureDuPanneauArreteLeFil() {
        QFETCH(int, mouvement);
        test::Banc2D banc(true);
        banc.carte->horloge.DefinirPasParEchange(20'000'000);
        CarteLogicielle& carte = banc.carte->carte;
        frmKorvane2D& f = banc.OngletDecoupe();
        f.cmdDeplacementsManuels->click();
        int enMarche = 0;
        qsizetype envoisAuClic = -1, envoisALArret = -1;
        bool cacheEnMarche = false, montreApresLeClic = false;
        std::array<double, 4> depart{};
        for (int a = 0; a < 4; ++a) depart[a] = banc.PositionMm(a);
        banc.surEvenements = [&] {
            if (envoisAuClic >= 0) {
                if (carte.EnMarche() && f.pctFil->isHidden()) cacheEnMarche = true;
                return;
            }
            if (!carte.EnMarche() || ++enMarche < 3) return;
            envoisAuClic = qsizetype(banc.espion->envois.size());
            f.cmdAnnulerFil->click();
            montreApresLeClic = !f.pctFil->isHidden();
        };
        if (mouvement == Deplacement) {
            f.optManuel[4]->click();
            f.optGoManuel[0]->click();
        } else {
            (mouvement == RechercheX ? f.optNiduX : f.optNiduY)->click();
        }
        banc.surEvenements = nullptr;
        QVERIFY(envoisAuClic >= 0);
        QVERIFY(montreApresLeClic);
        QVERIFY(!cacheEnMarche);
        // The first reply after the close that says the motion stopped (the
        // spy kept the replies of the bench's preparation).
        const auto& reponses = banc.espion->reponses;
        const std::size_t avant = reponses.size() - banc.espion->envois.size();
        for (auto i = std::size_t(envoisAuClic); i + avant < reponses.size() && envoisALArret < 0; ++i)
            if (reponses[i + avant][12] & EtatMouvementArrete) envoisALArret = qsizetype(i + 1);
        QVERIFY(envoisALArret >= 0);
        QVERIFY2(envoisALArret - envoisAuClic <= 3, qPrintable(QString::number(envoisALArret - envoisAuClic)));
        // Stopped on its way, nothing started again, the panel gone.
        QVERIFY(!carte.EnMarche() && !carte.ChauffeActive());
        const int axe = mouvement == RechercheY ? CarteLogicielle::Y1 : CarteLogicielle::X1;
        QVERIFY(std::abs(banc.PositionMm(axe) - depart[axe]) > 0.1);
        QVERIFY(banc.PositionMm(axe) > 3);
        QVERIFY(f.pctFil->isHidden());
        QVERIFY(!CarteTenue());
        QVERIFY(!ProcedureMachineEnCours2D());
        const std::vector<std::string> annulee{MessagesEtTitres[1][25]};
        QCOMPARE(banc.Boites(), mouvement == Deplacement ? std::vector<std::string>{} : annulee);
    }

    // The project is the cut's while the wire cuts it: no road of the window
    // edits it (the keys; the view's pointer, its drops and the preview's
    // double click; the design tab's commands, undo, the block and the typed
    // values, which the locked tab keeps out of reach anyway). The cut runs
    // to its end, and the project after it is the one it cut. So it is while
    // a cut stopped by STOP waits at its resume panel: the cut is not over.
    void leProjetResteCeluiDeLaDecoupe_data() {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("arretee");
        for (const bool arretee : {false, true})
            for (const char* c : {"Delete", "Escape", "Delete on the view", "press on the view",
                                  "preview double click", "drop from the preview", "delete button", "mirror",
                                  "duplicate", "reverse", "undo", "automatic block", "fitting box", "typed move",
                                  "block size"})
                QTest::newRow(qPrintable(QString(c) + (arretee ? " at the resume panel" : ""))) << QString(c) << arretee;
    }
    void leProjetResteCeluiDeLaDecoupe() {
        QFETCH(QString, chemin);
        QFETCH(bool, arretee);
        test::Banc2D banc(true);
        frmKorvane2D& f = banc.Ouvrir2D();
        f.SSTab1->setCurrentIndex(0);
        test::DefinirProjet({test::Rectangle(30, 10, 50, 20)});
        SequencesTransf[1].Selection = 1;
        NbSequencesSelectionnees = 1;
        // Two edits, the last of which undo can take back; a drawing in the preview.
        f.cmdMiroir->click();
        f.cmdMiroir->click();
        SequencesSource.ReDim(1);
        SequencesSource[1] = test::Rectangle(0, 0, 10, 10);
        SequencesApercu2D = SequencesSource;
        NbSequencesSource = 1;
        SequenceSourceChoisie = 1;
        f.SSTab1->setCurrentIndex(1);
        f.cmdDecouper->click();
        QVERIFY(f.cmdLancerLaDecoupeKV2D->isEnabled());
        const auto projet = SequencesTransf;
        const int32_t nombre = NbSequencesTransf, choisies = NbSequencesSelectionnees;
        const float blocX = BlocX, blocY = BlocY;

        const std::map<QString, std::function<void()>> chemins{
            {"Delete", [&] { QTest::keyClick(&f, Qt::Key_Delete); }},
            {"Escape", [&] { QTest::keyClick(&f, Qt::Key_Escape); }},
            {"Delete on the view", [&] { QTest::keyClick(f.pctTransf, Qt::Key_Delete); }},
            {"press on the view", [&] { f.pctTransf_MouseDown(vbLeftButton, 0, 200, 100); }},
            {"preview double click", [&] { f.pctSequKV2D_DblClick(); }},
            {"drop from the preview",
             [&] {
                 SequenceGlissee = SequencesSource[1];
                 f.pctTransf_DragOver(f.pctSequKV2D, 150, 100, 0);
                 f.pctTransf_DragDrop(f.pctSequKV2D, 150, 100);
             }},
            {"delete button", [&] { emit f.cmdPoubelle->clicked(false); }},
            {"mirror", [&] { emit f.cmdMiroir->clicked(false); }},
            {"duplicate", [&] { emit f.cmdDupliquer->clicked(false); }},
            {"reverse", [&] { emit f.cmdInverser->clicked(false); }},
            {"undo", [&] { emit f.cmdUndoKV2D[0]->clicked(false); }},
            {"automatic block", [&] { emit f.cmdBlocAuto->clicked(false); }},
            {"fitting box", [&] { f.chkCentrer[1]->toggle(); }},
            {"typed move",
             [&] {
                 f.txtMesures[0]->setText("10");
                 f.txtMesures[1]->setText("5");
                 f.txtMesures_KeyUp(0, 13, 0);
             }},
            {"block size",
             [&] {
                 f.txtBloc[1]->setText("400");
                 f.txtBloc_KeyUp(1, 13, 0);
             }},
        };
        bool tente = false;
        banc.surEvenements = [&] {
            if (tente || !EnCoupe(f) || IndexMouvementAtteint < 2) return;
            tente = true;
            if (arretee)
                f.cmdSTOP->click();
            else
                chemins.at(chemin)();
        };
        f.cmdLancerLaDecoupeKV2D->click();
        banc.surEvenements = nullptr;
        QVERIFY(tente);
        if (arretee) {
            QVERIFY(!f.pctRepriseDecoupe->isHidden());
            chemins.at(chemin)();
            QCOMPARE(NbSequencesTransf, nombre);
            QVERIFY(SequencesTransf == projet);
            f.cmdAnnulerReprise->click();
            QCOMPARE(banc.Boites().back(), MessagesEtTitres[1][43]);
            QVERIFY(!CarteTenue());
        } else {
            QCOMPARE(banc.Boites().back(), MessagesEtTitres[1][39]);
        }
        QCOMPARE(NbSequencesTransf, nombre);
        QCOMPARE(NbSequencesSelectionnees, choisies);
        QVERIFY(SequencesTransf == projet);
        QCOMPARE(BlocX, blocX);
        QCOMPARE(BlocY, blocY);
        QVERIFY(!f.chkCentrer[1]->isChecked());
    }

private:
    std::map<int, Essai> seules_;
};

QTEST_MAIN(CarteTenue2DTest)
#include "carte_tenue_2d_test.moc"
