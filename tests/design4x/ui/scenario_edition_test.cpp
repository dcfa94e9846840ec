// A whole road through the editing: a project file of the library opened from
// the design window's tree (read by the program's reader), edited through the design window as a user does (a chord and the
// span typed, two stop points clicked in the root counter), saved and read
// back; the stop points then end the batches of the 4-axis cut.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <filesystem>
#include <QtTest>

#include "../../cut4x/panneau_d4x.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/projet.h"
#include "core/projet_lecture.h"
#include "core/ui/bibliotheque_arbre.h"
#include "cut4x/decoupe_d4x.h"
#include "cut4x/preparation_d4x.h"
#include "design4x/commandes_cpx.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "platform/ui/dialogues.h"
#include "shell/etat.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "environnement_cpx.h"

using namespace korvane;

using korvane::test::kAile;
using korvane::test::Saisir;

class ScenarioEditionTest : public QObject, test::BancCPX {
    Q_OBJECT

private slots:
    void initTestCase() { OuvrirBanc(); }
    void cleanupTestCase() { FermerBanc(); }
    void init() {
        RemettreBanc();
        test::PreparerEditionCPX();
    }
    void cleanup() { test::FermerConceptionCPX(); }

    void lireEditerEnregistrerRelireDecouper() {
        // The project in the library, opened from the tree and the viewer's E+S button.
        const std::string bibliotheque = (*dossier) / "Bibliotheque";
        std::filesystem::create_directories(bibliotheque);
        DossierBibliotheque = bibliotheque;
        const std::string projet = bibliotheque + "/aile.kvx";
        std::filesystem::copy_file(kAile, projet, std::filesystem::copy_options::overwrite_existing);
        frmCPX_Principale& f = test::Ouvrir4X();
        test::ActiverConteneur();
        QTreeWidgetItem* noeud = nullptr;
        for (QTreeWidgetItemIterator it(f.TreeBibliothequeCPX); *it; ++it)
            if (CleNoeud(*it) == projet) noeud = *it;
        QVERIFY(noeud);
        QTest::mouseClick(f.TreeBibliothequeCPX->viewport(), Qt::LeftButton, {},
                          f.TreeBibliothequeCPX->visualItemRect(noeud).center());
        QTest::mouseClick(f.cmdImporterDepuisVisionneuseCPX[2], Qt::LeftButton);
        QVERIFY(ConceptionPresente);
        QCOMPARE(ConceptionCourante.CordeE, 200.0f);
        QCOMPARE(PositionUndoCPX, 1.0f);

        // Root chord 200 -> 250, span 600 -> 700.
        Saisir(f.txtCorde[0], "250");
        Saisir(f.txtEcartementZ, "700");
        // Stop points on points 2 and 3: the counter stands on point 1 in row 2.
        QTest::mouseClick(f.optSelection[3], Qt::LeftButton);
        QTest::mouseClick(f.lblNumPtE[3], Qt::LeftButton);
        QTest::mouseClick(f.lblCoordPtE[4], Qt::LeftButton);
        QVERIFY((*d)->boites.empty());
        const TypeConception4X editee = ConceptionCourante;
        QCOMPARE(editee.PointsE[1].X, 250.0);
        QCOMPARE(editee.PointsE[2].Y, 15.0);
        QCOMPARE(editee.Ecartement, 700.0f);
        for (int32_t i = 1; i <= 5; ++i) {
            const int16_t attendu = (i == 2 || i == 3) ? PointArret : 0;
            QCOMPARE(int(editee.PointsE[i].Drapeaux & PointArret), int(attendu));
            QCOMPARE(int(editee.PointsS[i].Drapeaux & PointArret), int(attendu));
        }

        // Saved and read back: the same design.
        const std::string fichier = (*dossier) / "aile_editee.kvx";
        QCOMPARE(EnregistrerProjet(fichier), int16_t{1});
        ConceptionCourante = TypeConception4X{};
        QCOMPARE(LireProjet4Axes(fichier), int32_t{1});
        const TypeConception4X& relue = ConceptionCourante;
        QCOMPARE(relue.NombrePointsE, editee.NombrePointsE);
        QCOMPARE(relue.NombrePointsS, editee.NombrePointsS);
        QVERIFY(relue.PointsE == editee.PointsE);
        QVERIFY(relue.PointsS == editee.PointsS);
        QCOMPARE(relue.Ecartement, editee.Ecartement);
        QVERIFY(relue.Bloc == editee.Bloc);
        QCOMPARE(relue.CordeE, 250.0f);

        // The 4-axis cut of the design read back: three batches, each of the
        // first two ending on a stop point.
        test::PreparerDecoupeD4X();
        // The block's faces as far apart as the span typed; a wire of 1100 mm,
        // 100 steps per mm, a 2 s preheat, cutting at 5 mm/s.
        ZFaceEmplantureD4X = ZFaceSaumonD4X + relue.Ecartement;
        TypeMachine& m = MachineCourante;
        m.LongueurMaxiFil = 1100;
        m.MargeFilPlateau = 1;
        m.VmaxSansAccXY = 10;
        m.FrequenceInterpolateur = 10000;
        m.PenteAcceleration = 3;
        m.MicroPasParTour = {100, 100, 100, 100, 0};
        m.MmParTourX1 = m.MmParTourY1 = m.MmParTourX2 = m.MmParTourY2 = 1;
        m.TempoChauffe = 2;
        VitesseUtilisee = 5;  // the wider root runs at 1.1 times this
        (*d)->reponses = {vbOK};  // the summary of the cut
        OptionsDecoupeD4X options;
        QCOMPARE(int(CalculerDecoupeD4X(options).Statut), int(StatutCalculD4X::Calcule));
        QCOMPARE(PreparerDecoupeD4X(options, false), int16_t{1});
        QCOMPARE(NombreLotsSalves, int32_t{3});
        std::vector<int32_t> arrets;
        for (int32_t i = 1; i <= TrajetMachineD4X.NombrePointsE; ++i)
            if (TrajetMachineD4X.PointsE[i].Drapeaux & PointArret) arrets.push_back(i);
        QCOMPARE(arrets.size(), std::size_t{2});
        for (int32_t lot = 1; lot <= 2; ++lot) {
            const TypeLotSalves& l = LotsSalves[lot];
            QCOMPARE(l.PremierPoint + l.NombrePoints - 1, arrets[static_cast<std::size_t>(lot - 1)]);
            QCOMPARE(LotsSalves[lot + 1].PremierPoint, arrets[static_cast<std::size_t>(lot - 1)]);
        }
    }
};

QTEST_MAIN(ScenarioEditionTest)
#include "scenario_edition_test.moc"
