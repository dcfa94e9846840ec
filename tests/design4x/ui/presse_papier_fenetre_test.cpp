// The point clipboard, the second wing and the closing of a profile through
// the real design window, as the program wires them: Ctrl+C, Ctrl+V and
// Ctrl+X from the view, cmdDupliquer_1 with the spacing typed, cmdFermerProfil_0.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/projet_lecture.h"
#include "core/tables_trigo.h"
#include "design4x/commandes_cpx.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/etat.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "support/dossier_temporaire.h"
#include "environnement_cpx.h"

using namespace korvane;
using korvane::test::FermerConceptionCPX;
using korvane::test::PreparerEditionCPX;

namespace {

const std::string kAile = std::string(KORVANE_TEST_DATA) + "/design4x/aile_4x.kvx";

// Root points (cote 0) or tip points (1) picked in the view one by one.
void Choisir(frmCPX_Principale& f, int cote, std::initializer_list<int> points) {
    ZoneDessin* z = f.pctProfils;
    for (int i : points) {
        const TypePoint3D& p = cote == 0 ? EcranE[i] : EcranS[i];
        const QPointF pixel = z->VersPixels(p.X, p.Y);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, pixel, z->mapToGlobal(pixel), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(z, &e);
        }
    }
}

int Selectionnes(const Tableau<TypePoint, 1>& p, int32_t n) {
    int s = 0;
    for (int i = 1; i <= n; ++i) s += (p[i].Drapeaux & SelectionOutils) != 0;
    return s;
}

}  // namespace

class PressePapierFenetreTest : public QObject {
    Q_OBJECT

    test::DossierTemporaire* dossier = nullptr;
    DialoguesDeTest* d = nullptr;

    frmCPX_Principale& ChargerAile() {
        Ouvrir(FenetreMode::Conteneur4X);
        frmCPX_Principale* f = frmCPX_Principale::InstanceChargee();
        if (!f) qFatal("no design window");
        if (LireProjet4Axes(kAile) != 1) qFatal("fixture not read");
        CommandesEdition().MemoPourUndo();
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        c.show();
        QApplication::setActiveWindow(&c);
        if (!QTest::qWaitForWindowActive(&c)) qFatal("container not active");
        return *f;
    }

private slots:
    void initTestCase() {
        dossier = new test::DossierTemporaire;
        d = new DialoguesDeTest;
        CheminINI = (*dossier) / "Korvane.ini";
        DossierBibliotheque = dossier->chemin().string();
        InstallerFinProgramme([] {});
        CalculerTablesTrigo();
    }
    void cleanupTestCase() {
        InstallerFinProgramme({});
        delete d;
        delete dossier;
    }
    void init() {
        dossier->ecrire("Korvane.ini", "");
        (*d)->Effacer();
        PreparerEditionCPX();
    }
    void cleanup() { FermerConceptionCPX(); }

    void copierCollerCouperAuClavier() {
        frmCPX_Principale& f = ChargerAile();
        QVERIFY(!f.cmdCopier->isEnabled());
        // Root points 2 and 3 copied: deselected, the clipboard holds them.
        Choisir(f, 0, {2, 3});
        QVERIFY(f.cmdCopier->isEnabled());
        QTest::keyClick(f.pctProfils, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(PressePapierPointsCPX.NombrePointsE, 2);
        QCOMPARE(Selectionnes(ConceptionCourante.PointsE, 5), 0);
        QVERIFY(!f.cmdColler->isEnabled());

        // Pasted after root point 4 and tip point 4: both grow by 3, the pasted points selected.
        Choisir(f, 0, {4});
        Choisir(f, 1, {4});
        const float position = PositionUndoCPX;
        QTest::keyClick(f.pctProfils, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ConceptionCourante.NombrePointsE, 8);
        QCOMPARE(ConceptionCourante.NombrePointsS, 8);
        QCOMPARE(ConceptionCourante.PointsE[5].X, 100.0);  // the run's first point on the target (100, -6)
        QCOMPARE(ConceptionCourante.PointsE[5].Y, -6.0);
        QCOMPARE(ConceptionCourante.PointsE[6].X, 0.0);
        QCOMPARE(ConceptionCourante.PointsE[6].Y, -18.0);
        QCOMPARE(ConceptionCourante.PointsE[7].X, 100.0);
        QCOMPARE(Selectionnes(ConceptionCourante.PointsE, 8), 2);
        QCOMPARE(PositionUndoCPX, position + 2);

        // The pasted points cut away again.
        QTest::keyClick(f.pctProfils, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(ConceptionCourante.NombrePointsE, 6);
        QCOMPARE(ConceptionCourante.NombrePointsS, 6);
        QCOMPARE(PressePapierPointsCPX.NombrePointsE, 2);
        QCOMPARE(PressePapierPointsCPX.NombrePointsS, 2);
        QVERIFY((*d)->boites.empty());
    }

    void deuxiemeAileEtFermeture() {
        frmCPX_Principale& f = ChargerAile();
        const double dessous = ConceptionCourante.Bloc.DistProfilDessousE;
        const float diedre = ConceptionCourante.DiedreMm;
        f.txtEcartementAiles->setFocus(Qt::TabFocusReason);
        f.txtEcartementAiles->selectAll();
        QTest::keyClicks(f.txtEcartementAiles, "5");
        QTest::keyClick(f.txtEcartementAiles, Qt::Key_Return);  // nothing of its own
        QCOMPARE(ConceptionCourante.NombrePointsE, 5);
        auto* dupliquer = f.findChild<QPushButton*>("cmdDupliquer_1");
        QVERIFY(dupliquer && dupliquer->isEnabled());
        QTest::mouseClick(dupliquer, Qt::LeftButton);
        QCOMPARE(f.txtEcartementAiles->text(), "5.0");
        QCOMPARE(ConceptionCourante.NombrePointsE, 14);
        QCOMPARE(ConceptionCourante.NombrePointsS, 14);
        QCOMPARE(ConceptionCourante.Bloc.DistProfilDessousE, static_cast<float>(dessous - diedre));
        // The copies are the selection.
        QCOMPARE(Selectionnes(ConceptionCourante.PointsE, 14), 7);

        // The root of the two wings is open: closed once, then refused with message 33.
        auto* fermer = f.findChild<QPushButton*>("cmdFermerProfil_0");
        QVERIFY(fermer);
        QTest::mouseClick(fermer, Qt::LeftButton);
        QCOMPARE(ConceptionCourante.NombrePointsE, 15);
        QVERIFY(!f.chkFil->isEnabled());
        QVERIFY(!f.chkSurface->isEnabled());
        QTest::mouseClick(fermer, Qt::LeftButton);
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString((*d)->boites[0].prompt), QString::fromStdString(Messages[33]));
        QCOMPARE(ConceptionCourante.NombrePointsE, 15);
    }
};

QTEST_MAIN(PressePapierFenetreTest)
#include "presse_papier_fenetre_test.moc"
