// The cutting window's material bars after the other mode: the program
// started in a temporary home as it starts, the modes chosen in the chooser
// and left by their own buttons, the 2D window with its sliders moved or not;
// every entry into the 4-axis cutting tab shows the current material.

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <string>
#include <vector>

#include "core/etat_projet.h"
#include "core/projet_lecture.h"
#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "design2d/etat.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "machine/ui/frmD4X_MouvementsManuels.h"
#include "materials/etat.h"
#include "materials/listes_matieres_4axes.h"
#include "messages/messages.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "shell/ui/frmSplashScreen.h"
#include "support/maison_temporaire.h"

using namespace korvane;

namespace {

const std::string kAile = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_300.kvx";

// The current material: 42.5 %, 3.5 mm/s, kerfs 0.85 and 1.35 mm; its bars
// 85, 35, 85 and 135. The 2D window's kerf bar counts in 0.1 mm (0.8 there).
std::string Ini(const char* mode) {
    return std::string("[Fichiers]\r\nDernierRepertoire=\r\n") +
           "[Parametres]\r\nMatiereUtilisee=Polystyrene\r\nMachineUtilisee=(Defaut)\r\nLangue=Francais\r\n" +
           "ModeNormalExpert=" + mode + "\r\nDistNettoyage=0.020\r\nEpaisseurLests=30\r\n" +
           "MargesInterieuresBlocX=5\r\nMargesInterieuresBlocY=5\r\nSaigneeMaxiSoft=6\r\nOngletActif=C4X\r\n" +
           "[Matiere_Polystyrene]\r\nChauffeDecoupe=42.5\r\nVitesseDecoupe=3.5\r\nSaigneeVD=0.85\r\n" +
           "SaigneeVDsur2=1.35\r\nMachine=(Defaut)\r\n";
}

}  // namespace

class MatieresEntreModesTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    DialoguesDeTest* d = nullptr;
    CarteDeTest* carte = nullptr;

    static frmSplashScreen& Choix() { return frmSplashScreen::Instance(); }

    // The boxes shown since the last call.
    std::vector<std::string> Boites() {
        std::vector<std::string> b;
        for (const DialoguesScriptes::Boite& x : (*d)->boites) b.push_back(x.prompt);
        (*d)->Effacer();
        return b;
    }

    void Demarrer(const char* mode) {
        const QString datas = home.path() + "/Documents/Korvane/Datas";
        QDir(datas).removeRecursively();
        QDir().mkpath(datas);
        std::ofstream(datas.toStdString() + "/Korvane.ini", std::ios::binary) << Ini(mode);
        OublierProfilsEnCache();
        EnvironnementDemarrage env;
        env.cheminChoixUtilisateur = (home.path() + "/config/UserChoice.ini").toStdString();
        env.dossierDocuments = (home.path() + "/Documents/").toStdString();
        QVERIFY(frmSplashScreen::Charger(env));
        QVERIFY(Choix().isVisible());
    }

    // "Conception et découpe 2D"; the 2D window left by its way back to the
    // chooser. Reglages: the user moves the heat of the cut tab, the speed of
    // the wire panel and, in the expert mode, the kerf.
    void Visite2D(bool reglages) {
        (void)Boites();
        Choix().cmdContinuer[0]->click();
        frmKorvane2D* f = frmKorvane2D::InstanceChargee();
        QVERIFY(f);
        QVERIFY(!Choix().isVisible());
        if (reglages) {
            f->SSTab1->setCurrentIndex(1);
            f->hscChauffeDecoupe->setValue(120);
            f->cmdDeplacementsManuels->click();
            f->hscVitesseManuel->setValue(25);
            f->cmdAnnulerFil->click();
            if (ModeNormalExpert == "Expert") f->hscSaigneeBDD->setValue(30);
            QCOMPARE(ChauffeUtilisee, 60.0f);
            QCOMPARE(VitesseUtilisee, 2.5f);
        }
        (*d)->reponses = {vbOK};
        f->cmd2Dto4X->click();
        QTRY_VERIFY(!frmKorvane2D::InstanceChargee());
        QVERIFY(Choix().isVisible());
        QCOMPARE(Boites(), std::vector<std::string>{Messages[191]});
    }

    // "Conception et découpe 4 axes", the wing read as root and tip, the
    // cutting tab: the material's values on the bars and in use; the hand-moves
    // window opened and left changes none. Then back to the chooser by the
    // cutting window's button.
    void VisiteQuatreAxes(const char* quand) {
        (void)Boites();
        Choix().cmdContinuer[1]->click();
        QVERIFY(ConteneurKRVN::EstCharge());
        QVERIFY(LireProjet4Axes(kAile) == 1);
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        QTest::mouseClick(c.SSTabModeSoft, Qt::LeftButton, {}, c.SSTabModeSoft->tabRect(1).center());
        QCoreApplication::processEvents();  // the activation follows the tab's switch
        frmD4X_Principale* f = frmD4X_Principale::InstanceChargee();
        QVERIFY(f);
        QVERIFY2(ProjetD4XCharge, quand);

        const auto verifier = [&](const char* etape) {
            const QByteArray ou = QByteArray(quand) + ", " + etape;
            QVERIFY2(f->comboMatieres->currentText().startsWith("Polystyrene, 3.5mm/s"), ou);
            QCOMPARE(MatiereUtilisee.Nom, "Polystyrene");
            const std::vector<int> barres = {f->hscChauffeDecoupe4X->value(), f->hscVitesseBDD->value(),
                                             f->hscSaigneeBDD->value(), f->hscSaigneeVsur2BDD->value()};
            if (barres != std::vector<int>{85, 35, 85, 135})
                QFAIL(qPrintable(ou + ": bars " + QByteArray::number(barres[0]) + " " +
                                 QByteArray::number(barres[1]) + " " + QByteArray::number(barres[2]) + " " +
                                 QByteArray::number(barres[3])));
            QVERIFY2(f->lblChauffeDecoupe->text() == "42.5 %", ou);
            QVERIFY2(f->lblVitesseDecoupe->text() == "3.5 mm/s", ou);
            QVERIFY2(f->lblValeurSaignee->text() == "0.85 mm", ou);
            QVERIFY2(f->lblValeurSaigneeVsur2->text() == "1.35 mm", ou);
            QVERIFY2(ChauffeUtilisee == 42.5f, ou);
            QVERIFY2(VitesseUtilisee == 3.5f, ou);
            QVERIFY2(SaigneeUtilisee == 0.85f, ou);
            QVERIFY2(SaigneeVsur2Utilisee == 1.35f, ou);
        };
        verifier("cutting tab");
        if (QTest::currentTestFailed()) return;

        f->cmdMvtManuels->click();
        frmD4X_MouvementsManuels& m = frmD4X_MouvementsManuels::Instance();
        QVERIFY(m.isVisible());
        QCOMPARE(m.txtVitesseChoisieManu->text(), "3.5");
        m.cmdQuitter->click();
        QVERIFY(!m.isVisible());
        verifier("after the hand moves");
        if (QTest::currentTestFailed()) return;

        (*d)->reponses = {vbOK, vbNo};  // back to the chooser, the design not saved
        f->cmd4Xto2D_D4X->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ConteneurKRVN::EstCharge());
        QVERIFY(Choix().isVisible());
        QCOMPARE(Boites(), (std::vector<std::string>{Messages[170], Messages[5]}));
    }

private slots:
    void initTestCase() {
        test::PreparerMaisonTemporaire(home.path());
        d = new DialoguesDeTest;
        carte = new CarteDeTest;
        InstallerFinProgramme([] {});
        // The windows the chooser opens, as the program installs them.
        InstallerConteneurKRVN();
        InstallerFenetreConceptionCPX();
        InstallerFenetreDecoupeD4X();
        DefinirRemplirListePluginsD4X([] {});
        InstallerFenetre2D();
        BrancherServicesMatieres();
    }
    void cleanupTestCase() {
        frmSplashScreen::Decharger();
        frmImages::Decharger();
        ReinitialiserOuvreurs();
        InstallerCreateurFenetreConteneur(0, {});
        InstallerCreateurFenetreConteneur(1, {});
        DefinirRemplirListePluginsD4X({});
        InstallerReglagesFenetres(nullptr);
        InstallerFinProgramme({});
        delete carte;
        delete d;
    }
    void cleanup() {
        // A failed row may leave its mode open: closed here, so that each row starts anew.
        ConceptionPresente = false;
        if (ConteneurKRVN::EstCharge()) ConteneurKRVN::Instance().RetournerAuChoix();
        if (frmKorvane2D* f = frmKorvane2D::InstanceChargee()) {
            Projet2DModifie = false;
            f->RetourAuChoixDuMode = true;
            frmKorvane2D::Decharger();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmSplashScreen::Decharger();
    }

    void lesBarresSuiventLaMatiereApresLeMode2D_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("suite");
        // 2: the 2D mode left alone; 2*: its sliders moved; 4: the 4-axis mode.
        QTest::newRow("normal 2D 4X") << "Normal" << "2 4";
        QTest::newRow("normal 4X 2D* 4X") << "Normal" << "4 2* 4";
        QTest::newRow("expert 2D 4X") << "Expert" << "2 4";
        QTest::newRow("expert 4X 2D* 4X 2D 4X") << "Expert" << "4 2* 4 2 4";
    }
    void lesBarresSuiventLaMatiereApresLeMode2D() {
        QFETCH(QString, mode);
        QFETCH(QString, suite);
        Demarrer(qPrintable(mode));
        int n = 0;
        for (const QString& etape : suite.split(' ')) {
            ++n;
            if (etape == "4") {
                VisiteQuatreAxes(qPrintable("visit " + QString::number(n) + " of " + suite));
            } else {
                Visite2D(etape == "2*");
            }
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_MAIN(MatieresEntreModesTest)
#include "matieres_entre_modes_test.moc"
