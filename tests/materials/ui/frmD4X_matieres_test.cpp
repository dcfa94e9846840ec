// The materials window of the 4-axis mode driven by its controls against the
// software board: the opening, the material list and its four commands, the
// heat test, the motors, the leaving, the help, and the calibration moves and
// kerf. The window has no opener in the program until the cutting window
// exists: its opener is called here as the cutting window will call it.

#include <QClipboard>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "base_matieres_test.h"
#include "machine/essais_table.h"
#include "materials/ui/frmD4X_matieres.h"
#include "materials/ui/frmImporterMatiere.h"
#include "platform/ui/qt/minuterie.h"
#include "support/coupure_chauffe_perdue.h"
#include "support/fleches_barres.h"

using namespace korvane;

namespace {

// The cutting window's place and size in the container.
const QRect kPlaceDecoupe(20, 30, 980, 600);

// True when w is drawn over its sibling (raised after it).
bool Devant(QWidget* w, QWidget* autre) {
    const auto& enfants = w->parentWidget()->children();
    return enfants.indexOf(w) > enfants.indexOf(autre);
}

}  // namespace

// Receives the documents the window asks the desktop to open.
class OuvertureDocuments : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void ouvrir(const QUrl& url) { urls << url; }
};

class MatieresD4XTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::BaseMatieresDeTest> b;

    frmD4X_matieres& f() { return frmD4X_matieres::Instance(); }
    QStringList& envois() { return b->espion.envois; }

    // Opens over the cutting window with its list on Styro, heat 50 %, kerfs
    // 1.2 and 1.9 mm, speed 4.5 mm/s.
    void Ouvrir(PositionsMatieres4Axes p = {2, 100, 120, 190, 45}) {
        frmD4X_matieres::Instance().InitialiserCurseursVitesseSaignee4Axes(6);
        const int avant = f().activations;
        OuvrirMatieres4Axes(kPlaceDecoupe, p);
        QCOMPARE(f().activations, avant + 1);
        envois().clear();
    }
    void Allumer() {
        QTest::mouseClick(f().optChauffeMatieres[0], Qt::LeftButton);
        QVERIFY(ChauffeManuelleActive);
        envois().clear();
    }
    void VerifierChauffeCoupee() {
        QVERIFY(!ChauffeManuelleActive);
        QVERIFY(f().optChauffeMatieres[1]->isChecked());
        QVERIFY(Devant(f().optChauffeMatieres[0], f().optChauffeMatieres[1]));
        QVERIFY(f().lblWarningManu->isHidden());
        QVERIFY(!b->carte.carte.ChauffeActive());
    }
    void VerifierBoite(std::size_t n, const std::string& texte, int boutons, const std::string& titre) {
        QVERIFY(b->d.fake.boites.size() > n);
        QCOMPARE(b->d.fake.boites[n].prompt, texte);
        QCOMPARE(b->d.fake.boites[n].boutons, boutons);
        QCOMPARE(b->d.fake.boites[n].titre, titre);
    }
    // Types into a box and presses Enter there.
    static void Saisir(QLineEdit* t, const QString& texte) {
        t->clear();
        QTest::keyClicks(t, texte);
        QTest::keyClick(t, Qt::Key_Return);
    }
    void ChoisirDansLaListe(int i) {
        f().comboMatieres->setCurrentIndex(i);
        emit f().comboMatieres->activated(i);
    }

private slots:
    void init() { b = std::make_unique<test::BaseMatieresDeTest>(); }
    void cleanup() {
        frmD4X_matieres::Decharger();
        frmImporterMatiere::Decharger();
        b.reset();
    }

    void ouvertureEtChoixDansLaListe() {
        Ouvrir();
        QCOMPARE(b->conteneur.LegendeOnglet(1), Titres[254]);
        QVERIFY(!b->conteneur.OngletsActifs());
        QCOMPARE(f().geometry(), kPlaceDecoupe);
        QCOMPARE(f().comboMatieres->count(), 4);
        QCOMPARE(f().comboMatieres->currentIndex(), 2);
        QCOMPARE(MatiereUtilisee.Nom, "Styro");
        // The cutting window's positions, the test heat setting the material's.
        QCOMPARE(f().hscChauffeParam->value(), 100);
        QCOMPARE(f().hscChauffeDecoupeMat->value(), 100);
        QCOMPARE(ChauffeUtilisee, 50.0f);
        QCOMPARE(SaigneeUtilisee, 1.2f);
        QCOMPARE(SaigneeVsur2Utilisee, 1.9f);
        QCOMPARE(VitesseUtilisee, 4.5f);
        QCOMPARE(f().lblValeurSaignee->text(), "1.20 mm");
        QCOMPARE(f().lblVitesseDecoupe->text(), "4.5 mm/s");
        QCOMPARE(f().lblValeurVDecoupeSur2->text(), "2.25 mm/s");
        QCOMPARE(f().txtVitesseChoisieMatieres->text(), "4.5");
        QCOMPARE(f().optVitesseManuMatieres[1]->text(), "V/2 = 2.25 mm/s");
        QCOMPARE(f().optVitesseManuMatieres[2]->text(), QString::fromStdString(Messages[100] + " (8.0 mm/s)"));
        // The calibration fields' first values; the activation writes the kerf.
        QCOMPARE(f().txtDimensionsTranches[0]->text(), "70.0");
        QCOMPARE(f().lblCalculTranches[4]->text(), "= 10.0 mm");
        QCOMPARE(f().lblCalculTranches[2]->text(), QString::fromStdString(" " + Messages[101] + " = Y - E = 1.4 mm "));
        QCOMPARE(f().SaigneeCalculee, 1.4f);
        QCOMPARE(f().cmdGestionMatiere[0]->toolTip(), "Nouveau matériau");
        QVERIFY(Devant(f().optChauffeMatieres[0], f().optChauffeMatieres[1]));
        QVERIFY(f().cmdGestionMatiere[1]->isEnabled() && f().cmdGestionMatiere[2]->isEnabled());

        // "Par defaut" disables replace and delete; its values go through the sliders.
        ChoisirDansLaListe(0);
        QVERIFY(!f().cmdGestionMatiere[1]->isEnabled());
        QVERIFY(!f().cmdGestionMatiere[2]->isEnabled());
        QCOMPARE(MatiereUtilisee.Nom, "Par defaut");
        QCOMPARE(f().hscChauffeDecoupeMat->value(), 130);
        QCOMPARE(f().hscChauffeParam->value(), 130);  // the test heat follows while off

        // XPS: 37.3 % -> 75 (37.5 %), 7.5 mm/s above the 6 mm/s maximum, 0.125 mm -> 12.
        ChoisirDansLaListe(3);
        QVERIFY(f().cmdGestionMatiere[1]->isEnabled());
        QCOMPARE(f().hscChauffeDecoupeMat->value(), 75);
        QCOMPARE(ChauffeUtilisee, 37.5f);
        QCOMPARE(f().hscVitesseBDD->value(), 60);
        QCOMPARE(VitesseUtilisee, 6.0f);
        QCOMPARE(f().hscSaigneeBDD->value(), 12);
        QCOMPARE(SaigneeUtilisee, 0.12f);
        QCOMPARE(f().hscSaigneeVsur2BDD->value(), 25);
        QCOMPARE(f().txtVitesseChoisieMatieres->text(), "6.0");
        QVERIFY(envois().isEmpty());
        QVERIFY(b->d.fake.boites.empty());
    }

    void nouvelleRemplacementSuppression() {
        Ouvrir();
        // New: the values in use, at the end of both lists.
        f().hscChauffeDecoupeMat->setValue(85);
        b->d.fake.saisies = {" Neuve "};
        QTest::mouseClick(f().cmdGestionMatiere[0], Qt::LeftButton);
        QCOMPARE(MatieresMachine.UBound(), 4);
        QCOMPARE(MatieresMachine[4], (TypeMatiere{"Neuve", 42.5f, 4.5f, 1.2f, 1.9f, "Ma machine"}));
        QCOMPARE(b->Cle("Neuve", "Machine"), "Ma machine");
        QCOMPARE(f().comboMatieres->count(), 5);
        QCOMPARE(f().comboMatieres->currentIndex(), 4);
        QCOMPARE(b->listeDecoupe.selection, 4);
        QCOMPARE(int(b->listeDecoupe.entrees.size()), 5);
        QCOMPARE(MatiereUtilisee.Nom, "Neuve");

        // New values for Styro: the four in use, its entry selected in both lists.
        f().SelectionnerEntree(2);
        f().hscSaigneeVsur2BDD->setValue(250);
        QTest::mouseClick(f().cmdGestionMatiere[1], Qt::LeftButton);
        QCOMPARE(b->Cle("Styro", "SaigneeVDsur2"), "2.5");
        QCOMPARE(b->Cle("Styro", "ChauffeDecoupe"), "40.0");
        QCOMPARE(f().comboMatieres->currentIndex(), 2);
        QCOMPARE(b->listeDecoupe.selection, 2);
        QCOMPARE(f().comboMatieres->itemText(2), "Styro, 2.5mm/s, 40%, S(V) 0.8mm, S(V/2) 2.5mm");

        // Delete XPS: both lists back on the default material.
        f().SelectionnerEntree(3);
        b->d.fake.reponses = {vbYes};
        QTest::mouseClick(f().cmdGestionMatiere[2], Qt::LeftButton);
        QCOMPARE(b->Cle("XPS", "Machine"), "absente");
        QCOMPARE(f().comboMatieres->count(), 4);
        QCOMPARE(f().comboMatieres->currentIndex(), 0);
        QCOMPARE(b->listeDecoupe.selection, 0);
        QCOMPARE(MatiereUtilisee.Nom, "Par defaut");
        QVERIFY(!f().cmdGestionMatiere[2]->isEnabled());
        QCOMPARE(f().hscChauffeDecoupeMat->value(), 130);
    }

    void importation() {
        Ouvrir();
        // The dialog is modal: it is answered once it shows.
        QTimer::singleShot(0, [] {
            frmImporterMatiere& i = frmImporterMatiere::Instance();
            i.comboMatieresImport->setCurrentIndex(1);
            emit i.comboMatieresImport->activated(1);
            QCOMPARE(i.txtNouveauNom->text(), "Chaude");
            i.txtNouveauNom->setText("Chaude 2");
            QTest::mouseClick(i.cmdValider, Qt::LeftButton);
        });
        QTest::mouseClick(f().cmdGestionMatiere[3], Qt::LeftButton);
        QCOMPARE(MatieresMachine[4], (TypeMatiere{"Chaude 2", 60, 3.5f, 0.9f, 1.5f, "Ma machine"}));
        QCOMPARE(f().comboMatieres->currentIndex(), 4);
        QCOMPARE(b->listeDecoupe.selection, 4);
        QCOMPARE(MatiereUtilisee.Nom, "Chaude 2");
        QCOMPARE(f().hscChauffeDecoupeMat->value(), 120);

        // Without another machine's material: entry 62, no dialog.
        MatieresAutresMachines.ReDim(0);
        QTest::mouseClick(f().cmdGestionMatiere[3], Qt::LeftButton);
        VerifierBoite(0, MessagesEtTitres[1][62], vbOKOnly + vbInformation, MessagesEtTitres[2][62]);
    }

    void chauffeRefuseeParLesInterrupteurs() {
        struct Cas {
            bool interrupteurOn, selecteurManu;
            int message;
        };
        const Cas cas[] = {{false, false, 106}, {true, true, 107}};
        Ouvrir();
        for (const auto& c : cas) {
            b->carte.carte.InterrupteurChauffeOn(c.interrupteurOn);
            b->carte.carte.SelecteurChauffeManu(c.selecteurManu);
            b->d.fake.boites.clear();
            envois().clear();
            QTest::mouseClick(f().optChauffeMatieres[0], Qt::LeftButton);
            VerifierBoite(0, Messages[c.message], vbOKOnly + vbInformation, Titres[c.message]);
            QCOMPARE(envois(), QStringList{"I0"});
            VerifierChauffeCoupee();  // "ON" stays in front
        }
    }

    void curseurDeTestEtChauffe() {
        Ouvrir();
        // Not heating: the test slider sends nothing, the material heat follows it.
        f().hscChauffeParam->setValue(120);
        QCOMPARE(f().hscChauffeDecoupeMat->value(), 120);
        QCOMPARE(ChauffeUtilisee, 60.0f);
        QCOMPARE(f().lblChauffeParamSoft->text(), "60.0 %");
        QVERIFY(envois().isEmpty());

        QTest::mouseClick(f().optChauffeMatieres[0], Qt::LeftButton);
        QCOMPARE(envois(), (QStringList{"I0", "P1 153"}));
        QVERIFY(!f().lblWarningManu->isHidden());
        QVERIFY(Devant(f().optChauffeMatieres[1], f().optChauffeMatieres[0]));
        envois().clear();
        // Heating: the new level at once.
        f().hscChauffeParam->setValue(100);
        QCOMPARE(envois(), QStringList{"P1 127"});
        QCOMPARE(b->carte.carte.OctetChauffe(), 127);
        QCOMPARE(f().hscChauffeDecoupeMat->value(), 100);
        // The material slider alone does not change the test heat while heating.
        envois().clear();
        f().hscChauffeDecoupeMat->setValue(90);
        QCOMPARE(f().hscChauffeParam->value(), 100);
        QVERIFY(envois().isEmpty());
        // OFF: the material heat takes the test's.
        QTest::mouseClick(f().optChauffeMatieres[1], Qt::LeftButton);
        QCOMPARE(envois(), QStringList{"P0"});
        VerifierChauffeCoupee();
        QCOMPARE(f().hscChauffeDecoupeMat->value(), 100);

        // A board that stops answering: the repeat gives up with its report.
        // The board is owed a stop it could not get: the window says the wire
        // may heat until the board, plugged in again, confirms it.
        Allumer();
        b->carte.carte.Debrancher();
        f().hscChauffeParam->setValue(80);
        QVERIFY(!b->d.fake.boites.empty());
        QVERIFY(!ChauffeManuelleActive);
        QVERIFY(f().optChauffeMatieres[1]->isChecked());
        QVERIFY(Devant(f().optChauffeMatieres[1], f().optChauffeMatieres[0]));
        QVERIFY(!f().lblWarningManu->isHidden());
        QVERIFY(b->carte.carte.ChauffeActive());
        auto* timer = f().findChild<Minuterie*>("TimerCoupureChauffe");
        emit timer->Timer();  // unplugged: nothing sent
        QVERIFY(!f().lblWarningManu->isHidden());
        b->carte.carte.Rebrancher();
        emit timer->Timer();
        VerifierChauffeCoupee();
    }

    // Heating, the board unplugged: a step of the test heat bar fails its
    // exchange and says so in a box. One click on its arrow is one step and
    // one box (the box took the release, and the bar repeated its step under
    // the box and after it, to its end).
    void flecheDeLaChauffeDeTestSousUneBoite() {
        Ouvrir();
        Allumer();
        b->carte.carte.Debrancher();
        b->d.fake.Effacer();
        QScrollBar* barre = f().hscChauffeParam;
        const int apres = barre->value() + barre->singleStep();
        QVERIFY(apres < barre->maximum());
        test::CliquerFleche(barre, true, b->d.fake);
        QCOMPARE(barre->value(), apres);
        QCOMPARE(b->d.fake.boites.size(), 1u);
        QVERIFY(!ChauffeManuelleActive);
        QCOMPARE(f().hscChauffeDecoupeMat->value(), apres);
        QCOMPARE(ChauffeUtilisee, apres / 2.0f);
        b->carte.carte.Rebrancher();
        emit f().findChild<Minuterie*>("TimerCoupureChauffe")->Timer();
        VerifierChauffeCoupee();
    }

    void tensionPermanenteDesMoteurs() {
        Ouvrir();
        MachineCourante.AutoMoteursOff = true;
        MachineCourante.DelaiAutoMoteursOff = 7;
        QTest::mouseClick(f().chkDesactiverTimeOutMoteurs, Qt::LeftButton);
        QCOMPARE(envois(), (QStringList{"M3", "M1"}));
        QVERIFY(b->carte.carte.MoteursSousTension());
        envois().clear();
        QTest::mouseClick(f().chkDesactiverTimeOutMoteurs, Qt::LeftButton);
        QCOMPARE(envois(), (QStringList{"M0", "M3 7"}));
        envois().clear();
        MachineCourante.AutoMoteursOff = false;
        QTest::mouseClick(f().chkDesactiverTimeOutMoteurs, Qt::LeftButton);
        QTest::mouseClick(f().chkDesactiverTimeOutMoteurs, Qt::LeftButton);
        QCOMPARE(envois(), (QStringList{"M3", "M1", "M0"}));
    }

    void validerEtSortir() {
        // By the button, then by the red cross: the heat test off first, the
        // permanent power given back, the choice handed to the cutting window.
        MachineCourante.AutoMoteursOff = false;
        for (int voie = 0; voie < 2; ++voie) {
            Ouvrir();
            Allumer();
            QTest::mouseClick(f().chkDesactiverTimeOutMoteurs, Qt::LeftButton);
            f().hscVitesseBDD->setValue(52);
            envois().clear();
            if (voie == 0)
                QTest::mouseClick(f().cmdValiderMatieres, Qt::LeftButton);
            else
                QTest::mouseClick(f().imgCroixRougeMatieres, Qt::LeftButton);
            QCOMPARE(envois(), (QStringList{"P0", "M0"}));
            VerifierChauffeCoupee();
            QVERIFY(!f().chkDesactiverTimeOutMoteurs->isChecked());
            QCOMPARE(b->decoupe.retours.back(), (PositionsMatieres4Axes{2, 100, 120, 190, 52}));
            QCOMPARE(b->conteneur.LegendeOnglet(1), Messages[98]);
            QVERIFY(b->conteneur.OngletsActifs());
            QVERIFY(f().isHidden());
        }
        // A heat in use of 0 becomes 2.0 %; the slider handed back stays at 0.
        Ouvrir({1, 0, 100, 200, 40});
        QCOMPARE(ChauffeUtilisee, 0.0f);
        QTest::mouseClick(f().cmdValiderMatieres, Qt::LeftButton);
        QCOMPARE(ChauffeUtilisee, 2.0f);
        QCOMPARE(b->decoupe.retours.back().Chauffe, 0);

        // The container's closing.
        Ouvrir();
        Allumer();
        QTest::mouseClick(f().chkDesactiverTimeOutMoteurs, Qt::LeftButton);
        envois().clear();
        FermerMatieresAvecConteneur();
        QCOMPARE(envois(), (QStringList{"P0", "M0"}));
        VerifierChauffeCoupee();
    }

    // The full explanation is the document of the language in use, in the
    // data folder, opened by the desktop; a document missing is said, naming
    // the file, and nothing is opened. The summary is a box.
    void explications() {
        OuvertureDocuments documents;
        QDesktopServices::setUrlHandler("file", &documents, "ouvrir");
        Ouvrir();
        const std::filesystem::path fr = b->dossier.chemin() / "Explications_matiere_Fr.pdf";
        const std::filesystem::path en = b->dossier.chemin() / "Explications_matiere_En.pdf";
        QTest::mouseClick(f().cmdExplications[0], Qt::LeftButton);
        VerifierBoite(0, TexteAjoute("matieres_explication_absente") + "\r\n" + fr.string(),
                      vbOKOnly + vbExclamation, TitreAjoute("matieres_explication_absente"));
        for (const auto& p : {fr, en}) std::ofstream(p) << "%PDF-1.4\n";
        QTest::mouseClick(f().cmdExplications[0], Qt::LeftButton);
        Langue = "English";
        QTest::mouseClick(f().cmdExplications[0], Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(documents.urls, (QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(fr.string())),
                                              QUrl::fromLocalFile(QString::fromStdString(en.string()))}));
        QCOMPARE(b->d.fake.boites.size(), std::size_t{1});
        QTest::mouseClick(f().cmdExplications[1], Qt::LeftButton);
        VerifierBoite(1, Messages[95], vbOKOnly + vbInformation, Titres[95]);
    }

    void activationSelonLaCarte() {
        struct Cas {
            bool carte, table;
            bool chauffe, mouvements;
        };
        const Cas cas[] = {{false, false, false, false}, {true, false, true, false}, {true, true, true, true}};
        Ouvrir();
        for (const auto& c : cas) {
            InterfaceQTR5XPresente = c.carte;
            TableTrouveeDansQTR5X = c.table;
            f().Form_Activate();
            QCOMPARE(f().optChauffeMatieres[0]->isEnabled(), c.chauffe);
            QCOMPARE(f().hscChauffeParam->isEnabled(), c.chauffe);
            QCOMPARE(f().chkDesactiverTimeOutMoteurs->isEnabled(), c.chauffe);
            for (QPushButton* m : f().cmdMvtTranches) QCOMPARE(m->isEnabled(), c.mouvements);
            QCOMPARE(f().txtDimensionsTranches[0]->isEnabled(), c.mouvements);
        }
        QVERIFY(b->d.fake.boites.empty());
    }

    // ---- calibration ----

    void arretEtFinDesMouvements() {
        Ouvrir();
        Allumer();
        f().txtDimensionsTranches[0]->setText("7.0");
        const auto depart = b->Positions();
        int tours = 0;
        bool boutonsInactifs = true;
        b->pendantAttente = [&] {
            ++tours;
            boutonsInactifs = boutonsInactifs && !f().cmdMvtTranches[0]->isEnabled();
            if (tours == 5) QTest::mouseClick(f().cmdMvtTranches[5], Qt::LeftButton);  // ignored
            if (tours == 20) QTest::mouseClick(f().cmdStopMatieres, Qt::LeftButton);
        };
        QTest::mouseClick(f().cmdMvtTranches[2], Qt::LeftButton);
        b->pendantAttente = {};
        QVERIFY(boutonsInactifs);
        QVERIFY(f().cmdMvtTranches[0]->isEnabled());
        // The stop, then the test heat again: the board's stop switched it off.
        QCOMPARE(b->espion.SansPolls(), (QStringList{"B0", "B1", "D", "D128", "B128", "S0", "P1 127"}));
        const auto fin = b->Positions();
        QVERIFY(fin[0] > depart[0] && fin[0] < depart[0] + 2240);
        QCOMPARE(fin[2] - depart[2], fin[0] - depart[0]);
        QVERIFY(ChauffeManuelleActive);
        QVERIFY(b->carte.carte.ChauffeActive());

        // A move that runs to its end sends the heat again too.
        envois().clear();
        QTest::mouseClick(f().cmdMvtTranches[5], Qt::LeftButton);
        QCOMPARE(b->espion.SansPolls().last(), "P1 127");
        QVERIFY(b->d.fake.boites.empty());
    }

    // A calibration move pressed with the focus on its button: the button is
    // off while the move runs, or while its refusal is said, and the window
    // keeps the focus meanwhile, so that a digit typed then changes no box
    // (the approach's Y came next in the chain, its text selected); the button
    // gets the focus back once on again.
    void unMouvementEteintLaisseLeFocusALaFenetre_data() {
        QTest::addColumn<QString>("passe");
        QTest::addColumn<bool>("branchee");
        QTest::newRow("move run to its end") << "70.0" << true;
        QTest::newRow("pass beyond the table (97)") << "9999.0" << true;
        QTest::newRow("board unplugged") << "70.0" << false;
    }
    void unMouvementEteintLaisseLeFocusALaFenetre() {
        QFETCH(QString, passe);
        QFETCH(bool, branchee);
        Ouvrir();
        f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f()));
        f().txtDimensionsTranches[0]->setText(passe);
        f().txtDimensionsTranches[2]->setText("5.0");
        const auto textes = [this] {
            QStringList l;
            for (QLineEdit* t : f().txtDimensionsTranches) l << t->text();
            return l;
        };
        const QStringList avant = textes();
        if (!branchee) b->carte.carte.Debrancher();
        QPushButton* bouton = f().cmdMvtTranches[0];
        int vus = 0;
        const auto pendant = [&] {
            if (bouton->isEnabled()) return;
            QWidget* focus = QApplication::focusWidget();
            if (vus++ == 0) QTest::keyClick(focus, Qt::Key_5);
            QCOMPARE(focus, &f());
        };
        b->pendantAttente = pendant;
        b->d.fake.surBoite = [&](const DialoguesScriptes::Boite&) { pendant(); };
        bouton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bouton, Qt::Key_Space);
        b->pendantAttente = {};
        b->d.fake.surBoite = {};
        QVERIFY(vus > 0);
        QVERIFY(bouton->isEnabled());
        QCOMPARE(QApplication::focusWidget(), bouton);
        QCOMPARE(textes(), avant);
        QCOMPARE(b->d.fake.boites.empty(), branchee && passe == "70.0");
    }

    // The heat-off loses its exchanges: the board is owed a stop, and until it
    // confirms it the window says the wire may heat and offers the stop again.
    void coupurePerdue_data() { test::LignesCoupurePerdue(); }
    void coupurePerdue() {
        QFETCH(int, perdus);
        QFETCH(int, suite);
        using S = test::SuiteCoupure;
        Ouvrir();
        b->carte.horloge.DefinirPasParEchange(test::kPasEchangeCoupureNs);
        Allumer();
        auto* timer = f().findChild<Minuterie*>("TimerCoupureChauffe");
        QVERIFY(timer);
        b->carte.carte.EchouerEnvois(perdus, QTR5X_ErreurEnvoi);
        QTest::mouseClick(f().optChauffeMatieres[1], Qt::LeftButton);
        QVERIFY(!b->d.fake.boites.empty());
        QVERIFY(b->d.fake.boites[0].prompt.starts_with(TexteErreurQTR5X(QTR5X_ErreurEnvoi)));
        QVERIFY(!ChauffeManuelleActive);
        QVERIFY(f().optChauffeMatieres[1]->isChecked());
        if (perdus >= test::kPerdusArretDu) {
            QVERIFY(CoupureChauffeManuelleDue());
            QVERIFY(Devant(f().optChauffeMatieres[1], f().optChauffeMatieres[0]));
            QVERIFY(!f().lblWarningManu->isHidden());
            QVERIFY(timer->Enabled());
        } else {
            VerifierChauffeCoupee();
            QVERIFY(!timer->Enabled());
        }

        // The link answers again.
        b->carte.carte.EchouerEnvois(0, QTR5X_ErreurEnvoi);
        b->d.fake.boites.clear();
        switch (S(suite)) {
            case S::OffDeNouveau: QTest::mouseClick(f().optChauffeMatieres[1], Qt::LeftButton); break;
            case S::RafraichissementLien: QCOMPARE(DetecterTableDansQTR5X(), QTR5X_OK); break;
            case S::MouvementManuel:
                f().txtDimensionsTranches[0]->setText("1.0");
                QTest::mouseClick(f().cmdMvtTranches[2], Qt::LeftButton);
                break;
            case S::FenetreAuRepos:
                b->carte.horloge.Avancer(test::kReposNs);
                emit timer->Timer();
                break;
        }
        QVERIFY(!b->carte.carte.ChauffeActive());
        QVERIFY(!CoupureChauffeManuelleDue());
        QVERIFY(b->d.fake.boites.empty());
        // The window shows the heat off at its timer's next turn at the latest.
        emit timer->Timer();
        VerifierChauffeCoupee();
        QVERIFY(!timer->Enabled());
    }

    void chauffeCoupeePendantUnMouvement() {
        // At V the move stops with its heat; at the rapid speed it goes on.
        for (int option : {0, 2}) {
            Ouvrir();
            f().optVitesseManuMatieres[option]->setChecked(true);
            f().txtDimensionsTranches[0]->setText("7.0");
            Allumer();
            StopMouvementTest = false;
            const auto depart = b->Positions();
            int tours = 0;
            b->pendantAttente = [&] {
                if (++tours == 20) QTest::mouseClick(f().optChauffeMatieres[1], Qt::LeftButton);
            };
            QTest::mouseClick(f().cmdMvtTranches[2], Qt::LeftButton);
            b->pendantAttente = {};
            const QStringList l = b->espion.SansPolls();
            VerifierChauffeCoupee();
            const int32_t parcouru = b->Positions()[0] - depart[0];
            if (option == 0) {
                QCOMPARE(l.mid(5), (QStringList{"P0", "S0"}));  // no heat sent again
                QVERIFY(parcouru < 2240);
                QVERIFY(StopMouvementTest);  // a test move of the tables window would stop too
            } else {
                QCOMPARE(l.mid(5), QStringList{"P0"});
                QCOMPARE(parcouru, 2240);
                QVERIFY(!StopMouvementTest);
            }
        }
    }

    void boutonStopDeLaMachine() {
        b->Table(true);
        Ouvrir();
        Allumer();
        f().txtDimensionsTranches[0]->setText("7.0");
        b->carte.carte.Programmer(b->carte.horloge.MaintenantNs() + 300'000'000,
                                  [](CarteLogicielle& c) { c.BoutonStop(true); });
        QTest::mouseClick(f().cmdMvtTranches[2], Qt::LeftButton);
        VerifierBoite(0, MessagesEtTitres[1][35], vbOKOnly + vbCritical, MessagesEtTitres[2][35]);
        QCOMPARE(b->espion.SansPolls().last(), "P0");
        VerifierChauffeCoupee();
        b->carte.carte.BoutonStop(false);
    }

    void vitesseTapee() {
        Ouvrir();
        // The slider already at 42: the typed speed stays as typed, with a point.
        f().hscVitesseBDD->setValue(42);
        Saisir(f().txtVitesseChoisieMatieres, "4,25");
        QCOMPARE(f().txtVitesseChoisieMatieres->text(), "4.25");
        QCOMPARE(f().optVitesseManuMatieres[1]->text(), "V/2 = 2.125 mm/s");
        QCOMPARE(f().hscVitesseBDD->value(), 42);
        // From 40 the slider moves to 42, and its Change writes the box and V/2 again.
        f().hscVitesseBDD->setValue(40);
        QCOMPARE(f().txtVitesseChoisieMatieres->text(), "4.0");
        Saisir(f().txtVitesseChoisieMatieres, "4,25");
        QCOMPARE(f().hscVitesseBDD->value(), 42);
        QCOMPARE(VitesseUtilisee, 4.2f);
        QCOMPARE(f().txtVitesseChoisieMatieres->text(), "4.2");
        QCOMPARE(f().optVitesseManuMatieres[1]->text(), "V/2 = 2.1 mm/s");
        // Above the slider's range: the slider stays.
        Saisir(f().txtVitesseChoisieMatieres, "7");
        QCOMPARE(f().hscVitesseBDD->value(), 42);
        QVERIFY(b->d.fake.boites.empty());

        // Not a number: message 10, nothing changes.
        Saisir(f().txtVitesseChoisieMatieres, "4.2.5");
        VerifierBoite(0, Messages[10], vbOKOnly + vbCritical, Titres[10]);
        QCOMPARE(f().txtVitesseChoisieMatieres->text(), "4.2.5");
        // The Enter that closes the message box is released in the box: no
        // KeyUp of its own, so no second message.
        QTest::keyRelease(f().txtVitesseChoisieMatieres, Qt::Key_Return);
        QCOMPARE(b->d.fake.boites.size(), 1u);
        // A move with it is refused with 96 and the box goes back to 4.0; nothing sent.
        b->d.fake.boites.clear();
        f().txtVitesseChoisieMatieres->setText("0");
        f().optVitesseManuMatieres[2]->setChecked(true);
        QTest::mouseClick(f().cmdMvtTranches[0], Qt::LeftButton);
        VerifierBoite(0, Messages[96], vbOKOnly + vbCritical, Titres[96]);
        QCOMPARE(f().txtVitesseChoisieMatieres->text(), "4.0");
        QVERIFY(envois().isEmpty());
    }

    void saigneeDesTranches() {
        Ouvrir();
        // Y changes the label of Y only; the kerf waits for E.
        Saisir(f().txtDimensionsTranches[1], "11");
        QCOMPARE(f().txtDimensionsTranches[1]->text(), "11.0");
        QCOMPARE(f().lblCalculTranches[4]->text(), "= 11.0 mm");
        QCOMPARE(f().SaigneeCalculee, 1.4f);
        Saisir(f().txtDimensionsTranches[1], "10");
        Saisir(f().txtCalculSaignee[0], "8,6");
        QCOMPARE(f().txtCalculSaignee[0]->text(), "8.6");
        QCOMPARE(f().lblCalculTranches[2]->text(), " Saignée = Y - E = 1.4 mm ");

        // The transfer to the kerf of the speed the slices were cut at.
        QTest::mouseClick(f().cmdEnvoyerSaignee, Qt::LeftButton);
        QCOMPARE(f().hscSaigneeBDD->value(), 140);
        QCOMPARE(SaigneeUtilisee, 1.4f);
        f().optVitesseManuMatieres[1]->setChecked(true);
        QTest::mouseClick(f().cmdEnvoyerSaignee, Qt::LeftButton);
        QCOMPARE(f().hscSaigneeVsur2BDD->value(), 140);
        QCOMPARE(SaigneeVsur2Utilisee, 1.4f);
        f().optVitesseManuMatieres[2]->setChecked(true);
        QVERIFY(!f().cmdEnvoyerSaignee->isEnabled());
        f().optVitesseManuMatieres[0]->setChecked(true);
        QVERIFY(f().cmdEnvoyerSaignee->isEnabled());
        QVERIFY(b->d.fake.boites.empty());

        // E above Y: a negative kerf, shown, and refused by the transfer.
        Saisir(f().txtCalculSaignee[0], "12");
        QCOMPARE(f().lblCalculTranches[2]->text(), " Saignée = Y - E = -2.0 mm ");
        QTest::mouseClick(f().cmdEnvoyerSaignee, Qt::LeftButton);
        VerifierBoite(0, "La valeur n'est pas comprise dans les limites possibles", vbOKOnly + vbCritical,
                      "Opération impossible");
        QCOMPARE(f().hscSaigneeBDD->value(), 140);
    }

    // A number beyond a double in a calibration box, typed or pasted, is
    // refused at Enter with the input error, the box keeping it (it showed
    // 0.0, and the speed took the slider to 0). Left so, it gives no kerf (Y
    // read as 0 gave -8.6 mm), and a move with it is refused as the wrong
    // speed or distance it is, with nothing sent (a move by 0 was made).
    void unNombreAuDelaDUnDoubleDansLeCalibrage_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<bool>("collee");
        QTest::addColumn<std::string>("refusDuMouvement");
        QTest::newRow("vitesse tapée") << "txtVitesseChoisieMatieres" << false << Messages[96];
        QTest::newRow("passe collée") << "txtDimensionsTranches_0" << true << Messages[97];
        QTest::newRow("Y tapé") << "txtDimensionsTranches_1" << false << Messages[97];
        QTest::newRow("Y collé") << "txtDimensionsTranches_1" << true << Messages[97];
        QTest::newRow("approche tapée") << "txtDimensionsTranches_2" << false << Messages[97];
        QTest::newRow("E collé") << "txtCalculSaignee_0" << true << std::string();
    }
    void unNombreAuDelaDUnDoubleDansLeCalibrage() {
        QFETCH(QString, boite);
        QFETCH(bool, collee);
        QFETCH(std::string, refusDuMouvement);
        const QString neufs(400, '9');
        Ouvrir();
        f().hscVitesseBDD->setValue(42);
        const QString saignee = f().lblCalculTranches[2]->text();
        auto* t = f().findChild<QLineEdit*>(boite);
        QVERIFY(t);
        if (collee) {
            t->selectAll();
            QGuiApplication::clipboard()->setText(neufs);
            QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        } else {
            t->clear();
            QTest::keyClicks(t, neufs);
        }
        QCOMPARE(t->text(), neufs);
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(b->d.fake.boites.size(), 1u);
        VerifierBoite(0, Messages[10], vbOKOnly + vbCritical, Titres[10]);
        QCOMPARE(t->text(), neufs);
        QCOMPARE(t->selectedText(), neufs);
        QCOMPARE(f().hscVitesseBDD->value(), 42);
        QCOMPARE(f().SaigneeCalculee, 1.4f);
        QCOMPARE(f().lblCalculTranches[2]->text(), saignee);

        // E typed again beside it: the kerf is not computed from a 0.
        if (t != f().txtCalculSaignee[0]) {
            Saisir(f().txtCalculSaignee[0], "8,6");
            QCOMPARE(f().SaigneeCalculee, 1.4f);
            QCOMPARE(f().lblCalculTranches[2]->text(), saignee);
        }
        if (refusDuMouvement.empty()) return;
        const auto depart = b->Positions();
        QTest::mouseClick(f().cmdMvtTranches[4], Qt::LeftButton);
        QCOMPARE(b->d.fake.boites.size(), 2u);
        VerifierBoite(1, refusDuMouvement, vbOKOnly + vbCritical, Titres[96]);
        QVERIFY(envois().isEmpty());
        QCOMPARE(b->Positions(), depart);
    }
};

QTEST_MAIN(MatieresD4XTest)
#include "frmD4X_matieres_test.moc"
