// The editing tools through the real design window, as the program wires
// them: points picked in the view, Delete, the value boxes typed into and
// left, the messages with their texts, and a whole editing road on a project
// fixture undone back to the design read.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "design4x/commandes_cpx.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/etat.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "environnement_cpx.h"

using namespace korvane;
using korvane::test::ChargerProjetCPX;
using korvane::test::Choisir;
using korvane::test::FermerConceptionCPX;
using korvane::test::kAile;
using korvane::test::PreparerEditionCPX;
using korvane::test::Taper;

namespace {

const std::string kBoucle = std::string(KORVANE_TEST_DATA) + "/design4x/boucle_4x.kvx";

std::vector<int> Selection(const Tableau<TypePoint, 1>& p, int32_t n) {
    std::vector<int> s;
    for (int i = 1; i <= n; ++i)
        if (p[i].Drapeaux & SelectionOutils) s.push_back(i);
    return s;
}

}  // namespace

class OutilsFenetreTest : public QObject, test::BancCPX {
    Q_OBJECT

    void VerifierMessage(std::size_t i, const char* texte, const char* titre) {
        QVERIFY((*d)->boites.size() > i);
        QCOMPARE(QString::fromStdString((*d)->boites[i].prompt), QString::fromUtf8(texte));
        QCOMPARE(QString::fromStdString((*d)->boites[i].titre), QString::fromUtf8(titre));
    }

private slots:
    void initTestCase() { OuvrirBanc(); }
    void cleanupTestCase() { FermerBanc(); }
    void init() {
        RemettreBanc();
        PreparerEditionCPX();
    }
    void cleanup() { FermerConceptionCPX(); }

    // Delete from the view: refused with four of five root points selected
    // (message 13), done with three; the button follows the selection.
    void supprimerAuClavier() {
        frmCPX_Principale& f = ChargerProjetCPX(kAile);
        QVERIFY(!f.cmdSupprimer->isEnabled());
        // (Points 1 and 5 of the closed root coincide: one click takes both.)
        Choisir(f, 0, {1, 2, 3});
        QCOMPARE(Selection(ConceptionCourante.PointsE, 5), (std::vector<int>{1, 2, 3, 5}));
        QVERIFY(f.cmdSupprimer->isEnabled());
        QTest::keyClick(f.pctProfils, Qt::Key_Delete);
        VerifierMessage(0, "Il faut conserver au moins deux points non sélectionnés de chaque côté.",
                        "Erreur de sélection");
        QCOMPARE(ConceptionCourante.NombrePointsE, 5);
        Choisir(f, 0, {3});
        QTest::keyClick(f.pctProfils, Qt::Key_Delete);
        QCOMPARE((*d)->boites.size(), std::size_t{1});
        QCOMPARE(ConceptionCourante.NombrePointsE, 2);
        QCOMPARE(ConceptionCourante.PointsE[1].X, 0.0);
        QCOMPARE(ConceptionCourante.PointsE[2].Y, -6.0);
        QCOMPARE(ConceptionCourante.NombrePointsS, 5);
        // Counts differ now: the wire and the stop-point kind are unavailable.
        QVERIFY(!f.chkFil->isEnabled());
        QVERIFY(!f.cmdSupprimer->isEnabled());
    }

    // txtDecaler typed "1.5" then Tab away acts as Enter; the box shows 0.0 and
    // leaving it again does nothing. txtEtirer_0 shows 100.0 again after Enter.
    void boitesTapeesEtQuittees() {
        frmCPX_Principale& f = ChargerProjetCPX(kAile);
        Choisir(f, 0, {1, 2});
        const float position = PositionUndoCPX;
        Taper(f.txtDecaler, "1.5");
        QTest::keyClick(f.txtDecaler, Qt::Key_Tab);
        QCOMPARE(f.txtDecaler->text(), "0.0");
        QCOMPARE(ConceptionCourante.NombrePointsE, 7);
        QCOMPARE(Selection(ConceptionCourante.PointsE, 7), (std::vector<int>{2, 3}));
        QCOMPARE(PositionUndoCPX, position + 1);
        f.txtDecaler->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.txtDecaler, Qt::Key_Tab);
        QCOMPARE(PositionUndoCPX, position + 1);

        const double x2 = ConceptionCourante.PointsE[2].X, x3 = ConceptionCourante.PointsE[3].X;
        auto* etirer = f.findChild<QLineEdit*>("txtEtirer_0");
        Taper(etirer, "200");
        QTest::keyClick(etirer, Qt::Key_Return);
        QCOMPARE(etirer->text(), "100.0");
        QVERIFY(std::abs(ConceptionCourante.PointsE[3].X - ConceptionCourante.PointsE[2].X - 2 * (x3 - x2)) < 1e-9);
        QVERIFY((*d)->boites.empty());
    }

    // The measure of two root points in the status bar.
    void mesureDansLaBarreDEtat() {
        frmCPX_Principale& f = ChargerProjetCPX(kAile);
        Choisir(f, 0, {2, 4});
        QVERIFY(f.cmdMesurerCPX->isEnabled());
        QTest::mouseClick(f.cmdMesurerCPX, Qt::LeftButton);
        QCOMPARE(f.lblStatusBarCPX->text(), QString::fromStdString(Messages[78] + "18.0mm"));
    }

    // Messages 15 and 31 with their texts and titles.
    void messagesDeSelection() {
        frmCPX_Principale& f = ChargerProjetCPX(kAile);
        Choisir(f, 0, {1, 2, 3});
        QTest::mouseClick(f.cmdIntersection, Qt::LeftButton);
        VerifierMessage(0, "Il faut sélectionner quatre points consécutifs deux à deux.",
                        "Erreur de sélection à l'emplanture");
        QCOMPARE((*d)->boites.size(), std::size_t{1});

        // Two consecutive root points 0.004 and 0.009 apart: the root stops, the tip is offset.
        ConceptionCourante.PointsE[2].X = ConceptionCourante.PointsE[1].X + 0.004;
        ConceptionCourante.PointsE[2].Y = ConceptionCourante.PointsE[1].Y + 0.009;
        f.ActualiserAffichage();
        Choisir(f, 1, {2, 3});
        Taper(f.txtDecaler, "2");
        QTest::keyClick(f.txtDecaler, Qt::Key_Return);
        VerifierMessage(1, "Deux points consécutifs sont confondus, impossible de définir un des segments.",
                        "Erreur de sélection à l'emplanture");
        QCOMPARE(ConceptionCourante.NombrePointsE, 5);
        QCOMPARE(ConceptionCourante.NombrePointsS, 7);
        for (int i = 1; i <= 5; ++i) QCOMPARE(ConceptionCourante.PointsE[i].Drapeaux & MarqueNettoyage, 0);
    }

    // A value a single holds whose result would put a point of the design
    // beyond what a single holds, at Enter, at Tab or at the button that reads
    // the box: the box's input error once, its text left to correct, and the
    // design and its undo history as they were; the window goes on, and the
    // same box still applies a value the design holds.
    void unResultatQueLaConceptionNeTientPasEstRefuse() {
        const QString e38 = "34" + QString(37, '0');     // 3.4e38 (% or mm)
        const QString trente = "30" + QString(37, '0');  // 3e38
        // The tip as a square of 2.9e38 a side from the origin: a quarter turn
        // keeps it, an eighth takes a corner beyond a single, and so does a
        // doubled height.
        const auto carre = [](frmCPX_Principale&) {
            const double s = 2.9e38, xy[5][2] = {{0, 0}, {s, 0}, {s, s}, {0, s}, {0, 0}};
            for (int i = 1; i <= 5; ++i) ConceptionCourante.PointsS[i].X = xy[i - 1][0];
            for (int i = 1; i <= 5; ++i) ConceptionCourante.PointsS[i].Y = xy[i - 1][1];
            CalculerDimensionsProfilsCPX(ConceptionCourante);
        };
        const struct {
            const char* boite;
            QString texte;
            Qt::Key touche;  // Qt::Key_unknown: the button that reads the box
            QString premier = {};  // typed and applied first: the design then holds it
            bool grand = false;
            QString tenu = "90";   // a value the design holds, applied after the refusal
        } cas[] = {
            {"txtEtirer_0", e38, Qt::Key_Return},
            {"txtEtirer_1", "200", Qt::Key_Tab, {}, true},
            {"txtDeplacer_0", trente, Qt::Key_Return, trente, false, "-" + trente},
            {"txtDeplacer_1", "-" + trente, Qt::Key_Tab, "-" + trente, false, trente},
            {"txtTourner", "45", Qt::Key_Return, {}, true},
            {"txtDecaler", e38, Qt::Key_Return, {}, false, "1"},
            // The mirrored copy 2.6e38 over the wing overlaps it: 3.2e38 high.
            {"txtEcartementAiles", trente, Qt::Key_unknown, {}, true, "-26" + QString(37, '0')},
        };
        for (const auto& c : cas) {
            const QByteArray nom = QByteArray(c.boite) + " " + c.texte.left(4).toUtf8();
            frmCPX_Principale& f =
                c.grand ? ChargerProjetCPX(kAile, true, carre) : ChargerProjetCPX(kAile);
            auto* boite = f.findChild<QLineEdit*>(c.boite);
            QVERIFY2(boite, nom);
            const auto appliquer = [&](const QString& texte) {
                Taper(boite, texte);
                if (c.touche != Qt::Key_unknown) QTest::keyClick(boite, c.touche);
                else f.cmdDupliquer[0]->click();
            };
            f.cmdSelectAll[1]->click();
            if (!c.premier.isEmpty()) appliquer(c.premier);
            QVERIFY2(ConceptionCourante.NombrePointsS == 5, nom);
            (*d)->Effacer();
            const TypeConception4X avant = ConceptionCourante;
            const float position = PositionUndoCPX;
            const int32_t entrees = BufferUndoCPX.Count();

            appliquer(c.texte);
            QVERIFY2((*d)->boites.size() == 1, nom);
            QVERIFY2((*d)->boites[0].prompt == Messages[10], nom + " " + (*d)->boites[0].prompt.c_str());
            QCOMPARE((*d)->boites[0].titre, Titres[10]);
            QVERIFY2(boite->text() == c.texte, nom);
            QVERIFY2(ConceptionCourante == avant, nom);
            QVERIFY2(PositionUndoCPX == position && BufferUndoCPX.Count() == entrees, nom);

            (*d)->Effacer();
            appliquer(c.tenu);
            QVERIFY2(!(ConceptionCourante == avant), nom);
            QVERIFY2(PositionUndoCPX > position, nom);
            // (A design this large may be said beyond the view's reach.)
            for (const auto& b : (*d)->boites) QVERIFY2(b.prompt != Messages[10], nom);
        }
    }

    // The road: a project read, runs picked in the view offset, crossed and
    // deleted, then undone step by step back to the design read.
    void decalerCroiserSupprimerPuisAnnuler() {
        frmCPX_Principale& f = ChargerProjetCPX(kBoucle);
        const TypeConception4X lu = ConceptionCourante;

        // The run 6, 7, 8 of each side offset by 1.5 (to the right of travel: downwards).
        Choisir(f, 0, {6, 7, 8});
        Choisir(f, 1, {6, 7, 8});
        Taper(f.txtDecaler, "1.5");
        QTest::keyClick(f.txtDecaler, Qt::Key_Return);
        QCOMPARE(ConceptionCourante.NombrePointsE, 10);
        QCOMPARE(ConceptionCourante.NombrePointsS, 10);
        QCOMPARE(ConceptionCourante.PointsE[10].X, 200.0);
        QCOMPARE(Selection(ConceptionCourante.PointsE, 10), (std::vector<int>{7, 8, 9}));
        QVERIFY(ConceptionCourante.PointsE[9].Y < -1.4);

        // Segments (2, 3) and (4, 5) of each side cross at (70, 2.5) (root): a point is inserted as point 5.
        QTest::keyClick(f.pctProfils, Qt::Key_Escape);
        Choisir(f, 0, {2, 3, 4, 5});
        Choisir(f, 1, {2, 3, 4, 5});
        QTest::mouseClick(f.cmdIntersection, Qt::LeftButton);
        QVERIFY((*d)->boites.empty());
        QCOMPARE(ConceptionCourante.NombrePointsE, 11);
        QCOMPARE(ConceptionCourante.PointsE[5].X, 70.0);
        QCOMPARE(ConceptionCourante.PointsE[5].Y, 2.5);
        QCOMPARE(ConceptionCourante.PointsE[5].Drapeaux, int16_t{0});
        QCOMPARE(ConceptionCourante.NombrePointsS, 11);

        // The loop's points 3 and 4 deleted on the root only: the counts differ.
        QTest::keyClick(f.pctProfils, Qt::Key_Escape);
        Choisir(f, 0, {3, 4});
        QTest::keyClick(f.pctProfils, Qt::Key_Delete);
        QCOMPARE(ConceptionCourante.NombrePointsE, 9);
        QVERIFY(!f.chkSurface->isEnabled());

        // Back to the state read.
        while (f.cmdUndoCPX[0]->isEnabled()) QTest::mouseClick(f.cmdUndoCPX[0], Qt::LeftButton);
        QCOMPARE(PositionUndoCPX, 1.0f);
        QVERIFY(ConceptionCourante == lu);
        QVERIFY(f.chkSurface->isEnabled());
        QVERIFY((*d)->boites.empty());
    }
};

QTEST_MAIN(OutilsFenetreTest)
#include "outils_fenetre_test.moc"
