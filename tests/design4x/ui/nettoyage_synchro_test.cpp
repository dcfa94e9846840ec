// The clean-up, smoothing and synchronisation commands of the design window,
// reached as the user reaches them; and the road from two imported profiles
// of different counts, synchronised in the view, to a G-code file.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/ui/bibliotheque_arbre.h"
#include "cut4x/decoupe_d4x.h"
#include "cut4x/etat.h"
#include "cut4x/preparation_d4x.h"
#include "design4x/compteurs_cpx.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/text/texte.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/etat.h"
#include "shell/ouvreurs.h"
#include "environnement_cpx.h"

using namespace korvane;
using korvane::test::CliquerPoint;
using korvane::test::FermerConceptionCPX;
using korvane::test::Ouvrir4X;
using korvane::test::PreparerEditionCPX;

class NettoyageSynchroTest : public QObject, test::BancCPX {
    Q_OBJECT

    // The file's node of the library clicked, then the viewer's import button.
    void Importer(frmCPX_Principale& f, const std::string& nom, int cote) {
        test::CliquerFichierBibliotheque(f, bib + "/" + nom);
        f.cmdImporterDepuisVisionneuseCPX[cote]->click();
    }
    // Root racine_synchro.dat (9 points), tip saumon_synchro.dat (7 points).
    frmCPX_Principale& DeuxProfils() {
        frmCPX_Principale& f = Ouvrir4X();
        Importer(f, "racine_synchro.dat", 0);
        Importer(f, "saumon_synchro.dat", 1);
        if (ConceptionCourante.NombrePointsE != 9 || ConceptionCourante.NombrePointsS != 7) qFatal("not imported");
        return f;
    }

private slots:
    void initTestCase() { OuvrirBanc(); }
    void cleanupTestCase() { FermerBanc(); }
    void init() {
        RemettreBanc();
        ViderBibliotheque();
        for (const char* nom : {"racine_synchro.dat", "saumon_synchro.dat"}) Copier(std::string("design4x/") + nom, nom);
        PreparerEditionCPX();  // the program's editing behind the buttons
        DistNettoyage = 0.02f;
    }
    void cleanup() { FermerConceptionCPX(); }

    // Two profiles of different counts, their noses marked in the view as
    // synchronisation points, synchronised, then cut and written as G-code.
    void synchronisationJusquAuGcode() {
        frmCPX_Principale& f = DeuxProfils();
        ZoneDessin* z = f.pctProfils;
        QVERIFY(!f.chkFil->isEnabled());
        f.optSelection[2]->click();
        QVERIFY(f.cmdSynchroOptimale->isEnabled());
        CliquerPoint(z, EcranE[5]);
        CliquerPoint(z, EcranS[4]);
        QCOMPARE(ConceptionCourante.PointsE[5].Drapeaux, PointSynchro);
        QCOMPARE(ConceptionCourante.PointsS[4].Drapeaux, PointSynchro);
        const TypeConception4X marquee = ConceptionCourante;

        (*d)->Effacer();
        (*d)->reponses = {vbNo};
        f.cmdSynchroOptimale->click();
        QCOMPARE((*d)->boites.size(), std::size_t{2});
        QCOMPARE((*d)->boites[0].prompt, Messages[91]);
        QCOMPARE((*d)->boites[1].prompt, Messages[30]);
        const TypeConception4X& k = ConceptionCourante;
        QCOMPARE(k.NombrePointsE, k.NombrePointsS);
        QVERIFY(k.NombrePointsE >= 9);
        // The synchronisation points stand at the same numbers on both sides.
        const auto paires = PairesSynchro(k);
        QCOMPARE(paires.size(), std::size_t{3});
        for (const auto& [e, s] : paires) QCOMPARE(e, s);
        // Counters on point 1, wire and surface shown.
        QCOMPARE(IndexPointE, 1);
        QCOMPARE(IndexPointS, 1);
        QCOMPARE(f.vscPointsE[0]->value(), 1);
        QVERIFY(f.chkFil->isChecked() && f.chkSurface->isChecked());
        QVERIFY(f.optSelection[2]->isChecked());
        const TypeConception4X synchronisee = ConceptionCourante;

        // One undo goes back to the design as marked before the command.
        f.cmdUndoCPX[0]->click();
        QCOMPARE(ConceptionCourante.PointsE, marquee.PointsE);
        QCOMPARE(ConceptionCourante.PointsS, marquee.PointsS);
        ConceptionCourante = synchronisee;
        f.txtEcartementZ->setText("600");  // the span typed, between the block faces below
        QTest::keyClick(f.txtEcartementZ, Qt::Key_Return);
        QCOMPARE(ConceptionCourante.Ecartement, 600.0f);

        // The cut of the synchronised design, written as G-code.
        // A machine of 100 steps per mm, travels 1000 x 500, carriages 1000 apart.
        TypeMachine& m = MachineCourante;
        m.FrequenceInterpolateur = 10000;
        m.PenteAcceleration = 3;
        m.MicroPasParTour = {100, 100, 100, 100, 0};
        m.MmParTourX1 = m.MmParTourY1 = m.MmParTourX2 = m.MmParTourY2 = 1;
        m.VmaxSansAccXY = 15;
        m.VmaxAvecAccXY = 20;
        m.VitesseRapide = 15;
        m.CourseX = 1000;
        m.CourseY = 500;
        m.LongueurMaxiFil = 1100;
        m.MargeFilPlateau = 1;
        m.MargeFilBloc = 5;
        m.EcartementY1Y2 = 1000;
        m.EcartementY1Plateau = 50;
        m.EcartementUtile = 900;
        VitesseUtilisee = 10;
        ChauffeUtilisee = 40;
        SaigneeUtilisee = 1.0F;
        SaigneeVsur2Utilisee = 1.4F;
        OngletActif = "D4X";
        ParametresDecoupe4X.OffsetBlocX = 20;
        ParametresDecoupe4X.OffsetBlocY = 5;
        ZFaceSaumonD4X = 100;
        ZFaceEmplantureD4X = 700;
        ProjetD4XCharge = true;
        FenetreDecoupeD4XMemoire decoupe;
        InterfaceFenetreDecoupeD4X* avant = InstallerFenetreDecoupeD4X(&decoupe);
        OptionsDecoupeD4X options;
        QCOMPARE(CalculerDecoupeD4X(options).Statut, StatutCalculD4X::Calcule);
        const std::string chemin = (*dossier) / "synchro.gcode";
        (*d)->Effacer();
        (*d)->fichiers = {chemin};
        const int16_t preparation = PreparerDecoupeD4X(options, true);
        QCOMPARE(preparation, PreparationGcode);
        // The cut pairs every point of the design.
        QCOMPARE(TrajetD4X.NombrePointsE, TrajetD4X.NombrePointsS);
        QVERIFY(TrajetD4X.NombrePointsE >= k.NombrePointsE);
        InstallerFenetreDecoupeD4X(avant);
        ReinitialiserEtatDecoupeD4X();
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE((*d)->boites[0].boutons, vbOKOnly + vbInformation);
        std::string texte;
        QVERIFY(LireFichierTexte1252(chemin, texte));
        int mouvements = 0;
        for (const std::string& l : DecouperLignes(texte))
            if (l.rfind("G01 ", 0) == 0) ++mouvements;
        QVERIFY(mouvements > 0);
    }

    // A failure leaves the kind chosen and the four ends marked, no snapshot.
    void synchronisationImpossible() {
        frmCPX_Principale& f = DeuxProfils();
        f.optSelection[2]->click();
        CliquerPoint(f.pctProfils, EcranE[5]);
        const TypeConception4X avant = ConceptionCourante;
        (*d)->Effacer();
        (*d)->reponses = {vbYes};
        f.cmdSynchroOptimale->click();
        QCOMPARE((*d)->boites.size(), std::size_t{2});
        QCOMPARE((*d)->boites[1].prompt, Messages[29]);
        QCOMPARE(ConceptionCourante.NombrePointsE, 9);
        QCOMPARE(ConceptionCourante.NombrePointsS, 7);
        QCOMPARE(ConceptionCourante.PointsS[7].Drapeaux, PointSynchro);
        QCOMPARE(ConceptionCourante.PointsE[2], avant.PointsE[2]);
        // Undo goes back past the marks: no snapshot was taken.
        f.cmdUndoCPX[0]->click();
        QCOMPARE(ConceptionCourante.PointsS[7].Drapeaux, int16_t{0});
    }

    // The clean-up: not in the stop-point kind; without a question when the
    // counts differ. The smoothing from the extra tools.
    void nettoyageEtLissage() {
        frmCPX_Principale& f = Ouvrir4X();
        Importer(f, "racine_synchro.dat", 0);  // on both sides: equal counts
        QVERIFY(f.cmdNettoyage->isEnabled());
        f.optSelection[3]->click();
        QVERIFY(f.optSelection[3]->isChecked());
        QVERIFY(!f.cmdNettoyage->isEnabled());
        f.optSelection[0]->click();
        QVERIFY(f.cmdNettoyage->isEnabled());
        Importer(f, "saumon_synchro.dat", 1);
        (*d)->Effacer();
        f.cmdNettoyage->click();  // unequal counts: no question
        QVERIFY((*d)->boites.empty());
        QCOMPARE(ConceptionCourante.PointsE.Count(), ConceptionCourante.NombrePointsE);

        // The smoothing, from the extra tools: every root point selected.
        f.chkPlusCPX->setChecked(true);
        const int32_t nS = ConceptionCourante.NombrePointsS;
        const int32_t nE = ConceptionCourante.NombrePointsE;
        f.cmdSelectAll[0]->click();
        QVERIFY(f.cmdLisser->isEnabled());
        f.cmdLisser->click();
        QVERIFY(ConceptionCourante.NombrePointsE > nE);
        QCOMPARE(ConceptionCourante.NombrePointsS, nS);
        QVERIFY(!f.chkFil->isEnabled() && !f.chkSurface->isEnabled());
    }
};

QTEST_MAIN(NettoyageSynchroTest)
#include "nettoyage_synchro_test.moc"
