// The material frame of the cutting window, reached as the user reaches it:
// a material chosen in the list, the bars dragged and released, the heat
// changed without a design, the materials window opened over the cutting
// window and validated, the manual-moves window with its speed and the heat
// it reads.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

#include "aile_dense_d4x.h"
#include "cutwindow4x/matieres_d4x.h"
#include "environnement_d4x.h"
#include "machine/chauffe_decoupe_d4x.h"
#include "machine/deplacement.h"
#include "machine/ui/frmD4X_MouvementsManuels.h"
#include "materials/ui/frmD4X_matieres.h"
#include "shell/reglages.h"
#include "support/fleches_barres.h"

using namespace korvane;

namespace {

const std::string kAile = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_300.kvx";

// Each bar's change as it happens, with the number of cuts recomputed so far.
std::vector<std::string>& JournalBarres() {
    static std::vector<std::string> j;
    return j;
}

// What raises a box when a bar is clicked from a box of the cutting window.
enum class Cas { GuillotineValidee, GuillotineTapee, PositionTapee };

void Materiaux() {
    MatieresMachine.ReDim(2);
    MatieresMachine[1] = {"Polystyrène", 45, 4.35f, 0.25f, 0.4f, "(Defaut)"};
    MatieresMachine[2] = {"Rapide", 95, 9, 7, 0.4f, "(Defaut)"};  // above every maximum but the last
}

}  // namespace

class MatieresD4XTest : public QObject {
    Q_OBJECT

    test::EnvironnementD4X* e = nullptr;

    void Ecouter(frmD4X_Principale& f) {
        JournalBarres().clear();
        const std::pair<QScrollBar*, const char*> barres[] = {{f.hscChauffeDecoupe4X, "chauffe"},
                                                              {f.hscVitesseBDD, "vitesse"},
                                                              {f.hscSaigneeBDD, "saignee"},
                                                              {f.hscSaigneeVsur2BDD, "saignee/2"}};
        for (const auto& [b, nom] : barres)
            connect(b, &QScrollBar::valueChanged, &f, [&f, nom = nom] {
                JournalBarres().push_back(std::string(nom) + " " + std::to_string(f.NombreRecalculsMatiere));
            });
    }
    // The user picks line i of the list.
    static void Choisir(frmD4X_Principale& f, int i) {
        f.comboMatieres->setCurrentIndex(i);
        emit f.comboMatieres->activated(i);
    }

private slots:
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() { e->Preparer(); }
    void cleanup() {
        e->Fermer();
        QVERIFY(!ConteneurKRVN::EstCharge());
    }

    void choixDUneMatiere() {
        Materiaux();
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        QVERIFY(ProjetD4XCharge);
        Ecouter(f);
        Choisir(f, 1);
        // Heat 45 % (90), 4.35 mm/s read from its text (44), kerfs 25 and 40;
        // each change once, the cut recomputed by the speed and the kerfs only.
        QCOMPARE(JournalBarres(), (std::vector<std::string>{"chauffe 0", "vitesse 1", "saignee 2", "saignee/2 3"}));
        QCOMPARE(f.hscChauffeDecoupe4X->value(), 90);
        QCOMPARE(f.hscVitesseBDD->value(), 44);
        QCOMPARE(ChauffeUtilisee, 45.0f);
        QCOMPARE(VitesseUtilisee, 4.4f);
        QCOMPARE(SaigneeUtilisee, 0.25f);
        QCOMPARE(SaigneeVsur2Utilisee, 0.4f);
        QCOMPARE(MatiereUtilisee.Nom, "Polystyrène");
        QVERIFY(ChauffeModifiee);
        QCOMPARE(f.lblChauffeDecoupe->text(), "45.0 %");
        QCOMPARE(f.lblVitesseDecoupe->text(), "4.4 mm/s");
        QCOMPARE(f.lblValeurSaignee->text(), "0.25 mm");
        QCOMPARE(f.lblValeurSaigneeVsur2->text(), "0.4 mm");

        // Above the maxima: clamped to what the machine allows; the kerf at
        // V/2 does not move, so it neither changes nor recomputes.
        JournalBarres().clear();
        Choisir(f, 2);
        QCOMPARE(JournalBarres(), (std::vector<std::string>{"chauffe 3", "vitesse 4", "saignee 5"}));
        QCOMPARE(f.hscChauffeDecoupe4X->value(), 160);
        QCOMPARE(f.hscVitesseBDD->value(), 60);
        QCOMPARE(f.hscSaigneeBDD->value(), 600);
        QCOMPARE(VitesseUtilisee, 6.0f);
        QCOMPARE(ChauffeUtilisee, 80.0f);

        // The material already shown: no bar moves, nothing is recomputed, but
        // the material is copied and the values in use come from the bars.
        JournalBarres().clear();
        MatiereUtilisee = MatieresMachine[0];
        VitesseUtilisee = 1;
        Choisir(f, 2);
        QVERIFY(JournalBarres().empty());
        QCOMPARE(f.NombreRecalculsMatiere, 5);
        QCOMPARE(MatiereUtilisee.Nom, "Rapide");
        QCOMPARE(VitesseUtilisee, 6.0f);
    }

    void glissementDuCurseur() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        Ecouter(f);
        QScrollBar* b = f.hscVitesseBDD;
        const float avant = VitesseUtilisee;
        b->setSliderDown(true);
        b->setSliderPosition(33);
        b->setSliderPosition(35);
        // Only the label follows the thumb.
        QCOMPARE(f.lblVitesseDecoupe->text(), "3.5 mm/s");
        QVERIFY(JournalBarres().empty());
        QCOMPARE(VitesseUtilisee, avant);
        QCOMPARE(f.NombreRecalculsMatiere, 0);
        // Released: one change, one recompute.
        b->setSliderDown(false);
        QCOMPARE(JournalBarres(), std::vector<std::string>{"vitesse 1"});
        QCOMPARE(VitesseUtilisee, 3.5f);
        // The same through the mouse on the heat bar: the label alone until the release.
        QScrollBar* c = f.hscChauffeDecoupe4X;
        const QRect r = c->rect();
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(r.width() - 5, r.height() / 2));  // page right
        QCOMPARE(JournalBarres().size(), 2u);
    }

    // A path over 32,767 points (a wing of 2 x 20,000): the browser's message
    // is said once on the entry into the tab, and never by a bar. A press and
    // release on a speed or kerf bar's arrow is one step: a box shown under
    // the press would take the release, and the bar would go on repeating
    // (its timer's steps are run here as long as it would run them).
    void flecheDUneBarreSurUnParcoursTropLong_data() {
        QTest::addColumn<QString>("barre");
        QTest::addColumn<bool>("droite");
        QTest::newRow("speed, right") << "hscVitesseBDD" << true;
        QTest::newRow("speed, left") << "hscVitesseBDD" << false;
        QTest::newRow("kerf, right") << "hscSaigneeBDD" << true;
        QTest::newRow("kerf at V/2, left") << "hscSaigneeVsur2BDD" << false;
        QTest::newRow("heat, right") << "hscChauffeDecoupe4X" << true;
    }
    void flecheDUneBarreSurUnParcoursTropLong() {
        QFETCH(QString, barre);
        QFETCH(bool, droite);
        Materiaux();
        const std::string projet = e->dossier.ecrire("aile_dense.kvx", test::ProjetAileDense(20000, 100));
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(projet);
        QVERIFY(ProjetD4XCharge);
        QVERIFY(TrajetD4X.NombrePointsE > 32767);
        QCOMPARE(f.hscParcourir->maximum(), 32767);
        const auto avis = [this] {
            return std::count_if(e->d->boites.begin(), e->d->boites.end(),
                                 [](const auto& b) { return b.prompt == Messages[128]; });
        };
        QCOMPARE(avis(), 1);
        // A material chosen anew: the path's length has not changed.
        Choisir(f, 1);
        QCOMPARE(avis(), 1);
        e->d->boites.clear();

        QScrollBar* b = f.findChild<QScrollBar*>(barre);
        QVERIFY(b && b->isEnabled());
        const int avant = b->value();
        QVERIFY(avant > b->minimum() && avant < b->maximum());
        test::CliquerFleche(b, droite, e->d.fake);
        QCOMPARE(b->value(), avant + (droite ? 1 : -1) * b->singleStep());
        QCOMPARE(e->d->boites.size(), 0u);
    }

    // One click on a speed or kerf bar's arrow or track is one step and one
    // box at most, and the step's value is the one in force afterwards,
    // however the box is answered: a box took the release, and the bar
    // repeated its step under the box and after it, to its end (answered by a
    // click, the box's own press hid the bar's). The guillotine refused for
    // its angle (180°, said at the Enter), the click leaving the angle box:
    // neither the leave nor the step says the same refusal again, and the
    // user's next Enter does. The angle typed without Enter (179.95°), or a
    // block position of 400 nines: the leave's box is the click's one box.
    void flecheDUneBarreSousUneBoite_data() {
        QTest::addColumn<QString>("barre");
        QTest::addColumn<bool>("droite");
        QTest::addColumn<bool>("piste");
        QTest::addColumn<int>("cas");
        QTest::addColumn<int>("reponse");
        const auto ligne = [](const char* nom, const char* barre, bool droite, bool piste, Cas cas,
                              test::ReponseBoite r) {
            QTest::addRow("%s, %s", nom, test::NomReponse(r)) << barre << droite << piste << int(cas) << int(r);
        };
        const auto entree = test::ReponseBoite::Entree;
        ligne("guillotine, speed, right", "hscVitesseBDD", true, false, Cas::GuillotineValidee, entree);
        ligne("guillotine, speed, left", "hscVitesseBDD", false, false, Cas::GuillotineValidee, entree);
        ligne("guillotine, kerf, right", "hscSaigneeBDD", true, false, Cas::GuillotineValidee, entree);
        ligne("guillotine, kerf at V/2, right", "hscSaigneeVsur2BDD", true, false, Cas::GuillotineValidee, entree);
        ligne("guillotine, kerf at V/2, left", "hscSaigneeVsur2BDD", false, false, Cas::GuillotineValidee, entree);
        for (test::ReponseBoite r : test::kReponsesBoite) {
            ligne("angle typed, speed, right", "hscVitesseBDD", true, false, Cas::GuillotineTapee, r);
            ligne("box left, speed, right", "hscVitesseBDD", true, false, Cas::PositionTapee, r);
            ligne("box left, kerf, left", "hscSaigneeBDD", false, false, Cas::PositionTapee, r);
            ligne("box left, kerf, track right", "hscSaigneeBDD", true, true, Cas::PositionTapee, r);
            ligne("box left, speed, track left", "hscVitesseBDD", false, true, Cas::PositionTapee, r);
        }
    }
    void flecheDUneBarreSousUneBoite() {
        QFETCH(QString, barre);
        QFETCH(bool, droite);
        QFETCH(bool, piste);
        QFETCH(int, cas);
        QFETCH(int, reponse);
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        QTest::mouseClick(f.cmdPositionnementAutomatique, Qt::LeftButton);
        f.hscVitesseBDD->setValue(25);
        f.hscSaigneeBDD->setValue(100);
        test::EnvironnementD4X::Activer();
        const bool guillotine = cas != int(Cas::PositionTapee);
        std::string refus = Messages[10];
        if (guillotine) {
            f.chkGuillotine->click();
            e->d->Effacer();
            test::EnvironnementD4X::TaperEtValider(f.txtGuillotine[1], "180");
            QCOMPARE(e->d->boites.size(), 1u);
            refus = e->d->boites[0].prompt;
            QVERIFY(f.txtGuillotine[1]->hasFocus());
            // The angle typed anew and left unvalidated: the refusal is the leave's.
            if (cas == int(Cas::GuillotineTapee)) test::EnvironnementD4X::Taper(f.txtGuillotine[1], "179.95");
        } else {
            test::EnvironnementD4X::Taper(f.txtPositionBloc[0], QString(400, '9'));
        }

        e->d->Effacer();
        QScrollBar* b = f.findChild<QScrollBar*>(barre);
        QVERIFY(b && b->isEnabled());
        const int pas = piste ? b->pageStep() : b->singleStep();
        const int apres = b->value() + (droite ? 1 : -1) * pas;
        QVERIFY(apres > b->minimum() && apres < b->maximum());
        test::CliquerBarre(b, test::PartieBarre(b, droite, piste), e->d.fake, static_cast<test::ReponseBoite>(reponse));
        QCOMPARE(b->value(), apres);
        QVERIFY(!f.txtGuillotine[1]->hasFocus());
        const bool boite = cas != int(Cas::GuillotineValidee);
        QCOMPARE(e->d->boites.size(), boite ? 1u : 0u);
        if (boite) QCOMPARE(e->d->boites[0].prompt, refus);

        // The angle right again, the guillotine off: the cut is computed with the step.
        e->d->Effacer();
        if (guillotine) {
            test::EnvironnementD4X::TaperEtValider(f.txtGuillotine[1], "180");
            QCOMPARE(e->d->boites.size(), 1u);
            QCOMPARE(e->d->boites[0].prompt, refus);
            e->d->Effacer();
            test::EnvironnementD4X::TaperEtValider(f.txtGuillotine[1], "90");
            f.chkGuillotine->click();
        }
        QVERIFY2(e->d->boites.empty(), e->d->boites.empty() ? "" : e->d->boites[0].prompt.c_str());
        QCOMPARE(b->value(), apres);
        if (b == f.hscVitesseBDD) QCOMPARE(VitesseUtilisee, VitesseDeCurseurD4X(apres));
        if (b == f.hscSaigneeBDD) QCOMPARE(SaigneeUtilisee, SaigneeDeCurseurD4X(apres));
        if (b == f.hscSaigneeVsur2BDD) QCOMPARE(SaigneeVsur2Utilisee, SaigneeDeCurseurD4X(apres));
        QVERIFY(TrajetMachineD4X.NombrePointsE > 2);
    }

    void chauffeSansConception() {
        // Whatever was left in use, the bars start on the current material
        // ("Par defaut": 65 %, 4 mm/s) and the values in use follow them;
        // setting them up ran no handler, so no heat change waits for a run.
        ChauffeUtilisee = 32.5f;
        VitesseUtilisee = 0.1f;
        ChauffeModifiee = false;
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        QVERIFY(!ProjetD4XCharge);
        QCOMPARE(f.hscChauffeDecoupe4X->value(), 130);
        QCOMPARE(f.lblChauffeDecoupe->text(), "65.0 %");
        QCOMPARE(f.hscVitesseBDD->value(), 40);
        QCOMPARE(f.lblVitesseDecoupe->text(), "4.0 mm/s");
        QCOMPARE(ChauffeUtilisee, 65.0f);
        QCOMPARE(VitesseUtilisee, 4.0f);
        QVERIFY(!ChauffeModifiee);
        f.hscChauffeDecoupe4X->setValue(f.hscChauffeDecoupe4X->value() == 71 ? 72 : 71);
        QVERIFY(ChauffeModifiee);
        QCOMPARE(ChauffeUtilisee, f.hscChauffeDecoupe4X->value() / 2.0f);
        QCOMPARE(f.NombreRecalculsMatiere, 0);
        f.hscSaigneeBDD->setValue(77);
        QCOMPARE(SaigneeUtilisee, 0.77f);
        QCOMPARE(f.NombreRecalculsMatiere, 0);
    }

    void fenetreDesMatieres() {
        Materiaux();
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        Choisir(f, 1);
        QTest::mouseClick(f.cmdDefinirMatieres, Qt::LeftButton);
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        QCOMPARE(c.SSTabModeSoft->tabText(1).toStdString(), Titres[254]);
        frmD4X_matieres& m = frmD4X_matieres::Instance();
        QVERIFY(m.isVisible());
        QCOMPARE(m.comboMatieres->currentIndex(), 1);
        QCOMPARE(m.hscChauffeParam->value(), 90);
        QCOMPARE(m.hscVitesseBDD->value(), 44);
        QCOMPARE(m.hscSaigneeBDD->value(), 25);
        QCOMPARE(m.hscSaigneeVsur2BDD->value(), 40);
        QWidget* cadre = m.parentWidget() ? m.parentWidget() : &m;
        QCOMPARE(cadre->geometry().size(), c.PlaceFenetreDecoupe().size());
        // Other values there, then "Valider et sortir": they come back.
        m.hscVitesseBDD->setValue(30);
        m.hscSaigneeBDD->setValue(50);
        m.hscChauffeParam->setValue(100);
        const int recalculs = f.NombreRecalculsMatiere;
        QTest::mouseClick(m.cmdValiderMatieres, Qt::LeftButton);
        QVERIFY(!m.isVisible());
        QCOMPARE(c.SSTabModeSoft->tabText(1).toStdString(), Messages[98]);
        QCOMPARE(f.comboMatieres->currentIndex(), 1);
        QCOMPARE(f.hscVitesseBDD->value(), 30);
        QCOMPARE(f.hscSaigneeBDD->value(), 50);
        QCOMPARE(f.hscChauffeDecoupe4X->value(), 100);
        QCOMPARE(VitesseUtilisee, 3.0f);
        QCOMPARE(SaigneeUtilisee, 0.5f);
        QCOMPARE(ChauffeUtilisee, 50.0f);
        QCOMPARE(f.lblVitesseDecoupe->text(), "3.0 mm/s");
        QVERIFY(f.NombreRecalculsMatiere > recalculs);
    }

    // "Saignée maxi" lowered in the settings below the kerfs in use (1.5 and
    // 2.0 mm, 6 -> 1 mm): every kerf bar of the cutting window and of the
    // materials window opened over it moves to its new end, and its label and
    // the value in use say where it stands; the cut is computed with it.
    void saigneeMaxiAbaisseeSousLaSaignee() {
        Materiaux();
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        f.hscSaigneeBDD->setValue(150);
        f.hscSaigneeVsur2BDD->setValue(200);
        QTest::mouseClick(f.cmdDefinirMatieres, Qt::LeftButton);
        frmD4X_matieres& m = frmD4X_matieres::Instance();
        QVERIFY(m.isVisible());
        QCOMPARE(m.hscSaigneeVsur2BDD->value(), 200);
        const int recalculs = f.NombreRecalculsMatiere;

        SaisieReglages r = LireReglages();
        r.saigneeMaxi = "1";
        ValiderReglages(r);
        QCOMPARE(SaigneeMaxiSoft, int16_t{1});

        struct Barre {
            const char* nom;
            QScrollBar* barre;
            QLabel* etiquette;
            float* enUsage;
            QString texte;  // the label at 1 mm
        };
        const Barre barres[] = {
            {"cutting window, kerf", f.hscSaigneeBDD, f.lblValeurSaignee, &SaigneeUtilisee, "1.0 mm"},
            {"cutting window, kerf at V/2", f.hscSaigneeVsur2BDD, f.lblValeurSaigneeVsur2, &SaigneeVsur2Utilisee,
             "1.0 mm"},
            {"materials window, kerf", m.hscSaigneeBDD, m.lblValeurSaignee, &SaigneeUtilisee, "1.00 mm"},
            {"materials window, kerf at V/2", m.hscSaigneeVsur2BDD, m.lblValeurSaigneeVsur2, &SaigneeVsur2Utilisee,
             "1.00 mm"},
        };
        for (const Barre& b : barres) {
            qInfo("%s", b.nom);
            QCOMPARE(b.barre->maximum(), 100);
            QCOMPARE(b.barre->value(), 100);
            QCOMPARE(b.etiquette->text(), b.texte);
            QCOMPARE(*b.enUsage, 1.0f);
        }
        QVERIFY(f.NombreRecalculsMatiere > recalculs);
        m.close();
    }

    void mouvementsManuels() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        f.hscVitesseBDD->setValue(37);
        f.hscChauffeDecoupe4X->setValue(64);
        QTest::mouseClick(f.cmdMvtManuels, Qt::LeftButton);
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        QCOMPARE(c.SSTabModeSoft->tabText(1).toStdString(), Messages[140]);
        frmD4X_MouvementsManuels& m = frmD4X_MouvementsManuels::Instance();
        QVERIFY(m.isVisible());
        QCOMPARE(m.txtVitesseChoisieManu->text(), "3.7");
        // The manual moves read the cutting window's heat bar.
        QCOMPARE(PositionChauffeDecoupe4X(), std::optional<int32_t>(64));
        m.close();
    }
};

QTEST_MAIN(MatieresD4XTest)
#include "frmD4X_Principale_matieres_test.moc"
