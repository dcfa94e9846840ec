// A project read in the design tab, turned into two wings in one block by the
// reversed copy (cmdDupliquer_1), then cut in the cutting tab: the landed
// 4-axis cut runs one continuous path around both wings.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "core/projet_lecture.h"
#include "core/tables_trigo.h"
#include "cut4x/etat.h"
#include "cutwindow4x/etat.h"
#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "design4x/commandes_cpx.h"
#include "design4x/edition_cpx.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "machine/etat.h"
#include "machine/tables_predefinies.h"
#include "materials/charger_matieres.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "support/dossier_temporaire.h"

using namespace korvane;

namespace {

const std::string kAile = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_300.kvx";

double Distance(const TypePoint& a, const TypePoint& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

}  // namespace

class DeuxAilesDecoupeTest : public QObject {
    Q_OBJECT

    test::DossierTemporaire* dossier = nullptr;
    DialoguesDeTest* d = nullptr;

private slots:
    void initTestCase() {
        dossier = new test::DossierTemporaire;
        d = new DialoguesDeTest;
        CheminINI = (*dossier) / "Korvane.ini";
        DossierBibliotheque = dossier->chemin().string();
        InstallerFinProgramme([] {});
        CalculerTablesTrigo();
        dossier->ecrire("Korvane.ini", "[Parametres]\r\nMachineUtilisee=(Defaut)\r\nEpaisseurLests=25\r\n");
        OublierProfilsEnCache();
        ReinitialiserOuvreurs();
        ReinitialiserFenetresConception();
        ReinitialiserEtatGeometrie();
        ReinitialiserEtatProjet();
        ReinitialiserEtatDesign4X();
        ReinitialiserEtatDecoupeD4X();
        ReinitialiserEtatVueD4X();
        // The program's wiring.
        InstallerConteneurKRVN();
        InstallerFenetreConceptionCPX();
        InstallerFenetreDecoupeD4X();
        InstallerEditionCPX();
        DefinirRemplirListePluginsD4X([] {});
        InstallerOuvreur(FenetreMode::ChoixDuMode, [] {});
        MachineCourante = TypeMachine{};
        AppliquerTablePredefinie(MachineCourante, "(Defaut)");
        MachineCourante.Nom = "(Defaut)";
        SaigneeMaxiSoft = 6;
        Langue = "Francais";
        DefinirSeparateurDecimal(".");
        TraduireMessages({});
        (void)ChargerMatieres();
        MatiereUtilisee = MatieresMachine[0];
        ChauffeUtilisee = MatiereUtilisee.ChauffeDecoupe;
        VitesseUtilisee = MatiereUtilisee.VitesseDecoupe;
        SaigneeUtilisee = MatiereUtilisee.SaigneeVD;
        SaigneeVsur2Utilisee = MatiereUtilisee.SaigneeVDsur2;
        ParametresDecoupe4X.OffsetBlocZ = 500;
    }
    void cleanupTestCase() {
        ConceptionPresente = false;
        if (ConteneurKRVN::EstCharge()) ConteneurKRVN::Instance().RetournerAuChoix();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstallerCreateurFenetreConteneur(0, {});
        InstallerCreateurFenetreConteneur(1, {});
        DefinirRemplirListePluginsD4X({});
        InstallerReglagesFenetres(nullptr);
        InstallerCommandesEdition(nullptr);
        InstallerFinProgramme({});
        delete d;
        delete dossier;
    }

    void copieInverseePuisDecoupeContinue() {
        Ouvrir(FenetreMode::Conteneur4X);
        frmCPX_Principale* f = frmCPX_Principale::InstanceChargee();
        QVERIFY(f);
        QCOMPARE(LireProjet4Axes(kAile), int16_t{1});
        const int32_t n = ConceptionCourante.NombrePointsE, m = ConceptionCourante.NombrePointsS;
        f->txtEcartementAiles->setText("5");
        QTest::mouseClick(f->findChild<QPushButton*>("cmdDupliquer_1"), Qt::LeftButton);
        QCOMPARE(ConceptionCourante.NombrePointsE, n + m + 4);
        QCOMPARE(ConceptionCourante.NombrePointsS, n + m + 4);
        const TypeConception4X deuxAiles = ConceptionCourante;

        // The cutting tab computes the cut of the two-wing design.
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        QTest::mouseClick(c.SSTabModeSoft, Qt::LeftButton, {}, c.SSTabModeSoft->tabRect(1).center());
        QCoreApplication::processEvents();
        QVERIFY(frmD4X_Principale::InstanceChargee());
        QVERIFY(ProjetD4XCharge);
        QVERIFY((*d)->boites.empty());

        // The placed design is the two-wing one, point for point.
        const int32_t k = n + m + 4;
        QCOMPARE(ConceptionD4X.NombrePointsE, k);
        const double dx = ConceptionD4X.PointsE[2].X - deuxAiles.PointsE[2].X;
        const double dy = ConceptionD4X.PointsE[2].Y - deuxAiles.PointsE[2].Y;
        for (int i = 1; i <= k; ++i) {
            QVERIFY(std::abs(ConceptionD4X.PointsE[i].X - deuxAiles.PointsE[i].X - dx) < 1e-6);
            QVERIFY(std::abs(ConceptionD4X.PointsE[i].Y - deuxAiles.PointsE[i].Y - dy) < 1e-6);
        }

        // One path, root and tip paired: the approach, the cut around both
        // wings with no rapid move, the return. The cut passes by every point
        // of the placed design in its order (the kerf offset moves the points
        // and adds joints), from the first wing down to the second.
        const int32_t total = TrajetD4X.NombrePointsE;
        QCOMPARE(TrajetD4X.NombrePointsS, total);
        const int32_t debut = TrajetApprocheD4X.NombrePoints;       // the cut's first point
        const int32_t fin = total - TrajetRetourD4X.NombrePoints + 1;  // its last
        QVERIFY(fin - debut + 1 >= k);
        for (int i = debut + 1; i <= fin; ++i) QVERIFY2(!TrajetD4X.PointsE[i].Rapide, qPrintable(QString::number(i)));
        int j = debut;
        for (int i = 1; i <= k; ++i) {
            while (j <= fin && Distance(TrajetD4X.PointsE[j], ConceptionD4X.PointsE[i]) > 10) ++j;
            QVERIFY2(j <= fin, qPrintable(QString("design point %1 not on the cut").arg(i)));
        }
        // The second wing lies under the first: the cut goes down between them.
        QVERIFY(ConceptionD4X.PointsE[n + 3].Y < ConceptionD4X.PointsE[n + 2].Y - (12 - (-6)));
    }
};

QTEST_MAIN(DeuxAilesDecoupeTest)
#include "deux_ailes_decoupe_test.moc"
