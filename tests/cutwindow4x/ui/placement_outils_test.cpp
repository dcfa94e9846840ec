// The cutting window's block placement, path options, tools and browsing,
// reached as the user reaches them (chooser, 4 axes, a project, the cutting
// tab), keys sent to the boxes; and the project reader through the window.

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

#include "cut4x/preparation_d4x.h"
#include "environnement_d4x.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"
#include "support/fleches_barres.h"

using namespace korvane;

namespace {

const std::string kAile = std::string(KORVANE_TEST_DATA) + "/cutwindow4x/aile_300.kvx";

// The default machine: P = 10, W = 500; the project's span d = 300.
constexpr float kP = 10, kW = 500, kD = 300;

// Of two overlapping siblings, the one in front comes later among the parent's children.
bool DevantDe(QWidget* a, QWidget* b) {
    const QObjectList& l = a->parentWidget()->children();
    return l.indexOf(a) > l.indexOf(b);
}

}  // namespace

class PlacementOutilsD4XTest : public QObject {
    Q_OBJECT

    test::EnvironnementD4X* e = nullptr;

    // The fixture with other values in its cutting section.
    std::string ProjetAvec(const std::string& section) {
        std::string octets = test::DossierTemporaire::lire(kAile);
        octets = octets.substr(0, octets.find("[Decoupe4axes]")) + section;
        return e->dossier.ecrire("autre.kvx", octets);
    }

private slots:
    void initTestCase() { e = new test::EnvironnementD4X; }
    void cleanupTestCase() { delete e; }
    void init() {
        e->Preparer();
        ParametresDecoupe4X.OffsetBlocZ = 0;  // these tests start from the block's Z offset as a reset leaves it
        CoteD4XARegler = false;
    }
    void cleanup() {
        e->Fermer();
        DefinirSeparateurDecimal(".");
    }

    // ---- the boxes ---------------------------------------------------------

    void boitesDePosition() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        test::EnvironnementD4X::Activer();
        QLineEdit* x = f.txtPositionBloc[0];
        QLineEdit* y = f.txtPositionBloc[1];
        int n = f.NombreRafraichissements;
        // Enter stores, rewrites the box and recomputes once.
        test::EnvironnementD4X::Taper(x, "12,5");
        QTest::keyClick(x, Qt::Key_Return);
        QCOMPARE(ParametresDecoupe4X.OffsetBlocX, 12.5);
        QCOMPARE(x->text(), "12.5");
        QCOMPARE(f.NombreRafraichissements, ++n);
        // Letters never reach the box.
        QTest::keyClicks(x, "a");
        QVERIFY(!x->text().contains('a'));
        // Leaving it: a change of 0.0009 or more is applied, a smaller one is not.
        test::EnvironnementD4X::Taper(x, "13");
        y->setFocus();
        QCOMPARE(ParametresDecoupe4X.OffsetBlocX, 13.0);
        QCOMPARE(f.NombreRafraichissements, ++n);
        test::EnvironnementD4X::Taper(x, "13.0005");
        y->setFocus();
        QCOMPARE(ParametresDecoupe4X.OffsetBlocX, 13.0);
        QCOMPARE(f.NombreRafraichissements, n);
        test::EnvironnementD4X::Taper(x, "13.001");
        y->setFocus();
        QCOMPARE(ParametresDecoupe4X.OffsetBlocX, 13.001);
        QCOMPARE(f.NombreRafraichissements, ++n);
        // Not a number, or beyond a 32-bit float: message 10, nothing stored or computed.
        for (const QString& mauvais : {QString("1.2.3"), "1" + QString(40, '0')}) {
            e->d->Effacer();
            x->setText(mauvais);
            x->setFocus();
            QTest::keyClick(x, Qt::Key_Return);
            QCOMPARE(e->d->boites.size(), 1u);
            QCOMPARE(e->d->boites[0].prompt, Messages[10]);
            QCOMPARE(e->d->boites[0].titre, Titres[10]);
            QCOMPARE(ParametresDecoupe4X.OffsetBlocX, 13.001);
            QCOMPARE(f.NombreRafraichissements, n);
            QCOMPARE(x->selectedText(), x->text());
        }
        x->setText("13.001");
        // Tab held on leaving the Y box takes the focus back to X.
        test::EnvironnementD4X::Taper(y, "4");
        QTest::keyPress(y, Qt::Key_Tab);
        QCOMPARE(ParametresDecoupe4X.OffsetBlocY, 4.0);
        QCOMPARE(QApplication::focusWidget(), x);
        QTest::keyRelease(x, Qt::Key_Tab);
    }

    // A number beyond a double, typed or pasted, is refused on leaving the
    // box with the input error of Enter, even where the value in force is 0
    // (it was read as that 0: nothing said, the nines left in the box): the
    // box keeps the text; nothing is stored, computed or written.
    void unNombreAuDelaDUnDoubleEstRefuseEnQuittantLaBoite_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<bool>("collee");
        QTest::newRow("X tapé") << "txtPositionBloc_0" << false;
        QTest::newRow("Y collé") << "txtPositionBloc_1" << true;
        QTest::newRow("Z2 tapé") << "txtPositionBloc_2" << false;
        QTest::newRow("Z1 collé") << "txtPositionBloc_3" << true;
        QTest::newRow("lests tapés") << "txtEpaisseurLest" << false;
        QTest::newRow("lests collés") << "txtEpaisseurLest" << true;
    }
    void unNombreAuDelaDUnDoubleEstRefuseEnQuittantLaBoite() {
        QFETCH(QString, boite);
        QFETCH(bool, collee);
        const QString neufs(400, '9');
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        test::EnvironnementD4X::Activer();
        f.optAlignementBlocZ[3]->click();
        auto* t = f.findChild<QLineEdit*>(boite);
        QVERIFY(t && t->isEnabled());
        // The value in force is 0.
        test::EnvironnementD4X::TaperEtValider(t, "0");
        QCOMPARE(t->text().toDouble(), 0.0);
        const TypePlacementBlocD4X avant = ParametresDecoupe4X;
        const std::string ini = test::DossierTemporaire::lire(CheminINI);
        const int n = f.NombreRafraichissements;
        e->d->Effacer();
        if (collee) {
            t->selectAll();
            QGuiApplication::clipboard()->setText(neufs);
            QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        } else {
            test::EnvironnementD4X::Taper(t, neufs);
        }
        QCOMPARE(t->text(), neufs);
        f.cmdMemoBloc->setFocus(Qt::MouseFocusReason);
        QCOMPARE(e->d->boites.size(), 1u);
        QCOMPARE(e->d->boites[0].prompt, Messages[10]);
        QCOMPARE(e->d->boites[0].titre, Titres[10]);
        QCOMPARE(t->text(), neufs);
        QVERIFY(ParametresDecoupe4X == avant);
        QCOMPARE(f.NombreRafraichissements, n);
        QCOMPARE(test::DossierTemporaire::lire(CheminINI), ini);
    }

    // A paste the keys could not have typed (a sign, an exponent, a decimal
    // ballast) is refused with the box's input error, the box keeping its
    // text: Enter then stores what was there.
    void unCollageQueLesTouchesRefusentDitLErreurDeSaisie() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        test::EnvironnementD4X::Activer();
        f.optAlignementBlocZ[3]->click();
        const struct {
            QLineEdit* boite;
            QString colle;
        } cas[] = {
            {f.txtPositionBloc[0], "-5"},  {f.txtPositionBloc[1], "1e2"}, {f.txtPositionBloc[3], "-5"},
            {f.txtEpaisseurLest, "2.5"},   {f.txtEpaisseurLest, "-5"},    {f.txtGuillotine[0], "-5"},
            {f.txtGuillotine[1], "4.5E1"},
        };
        const TypePlacementBlocD4X avant = ParametresDecoupe4X;
        for (const auto& c : cas) {
            const QByteArray nom = c.boite->objectName().toUtf8() + " " + c.colle.toUtf8();
            c.boite->setFocus(Qt::MouseFocusReason);
            e->d->Effacer();
            const QString montre = c.boite->text();
            c.boite->selectAll();
            QGuiApplication::clipboard()->setText(c.colle);
            QTest::keyClick(c.boite, Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(e->d->boites.size() == 1, nom);
            QCOMPARE(e->d->boites[0].prompt, Messages[10]);
            QCOMPARE(e->d->boites[0].titre, Titres[10]);
            QVERIFY2(c.boite->selectedText() == montre, nom);
            QTest::keyClick(c.boite, Qt::Key_Return);
            QVERIFY2(e->d->boites.size() == 1, nom);
            QVERIFY2(ParametresDecoupe4X == avant, nom);
        }
    }

    void boiteDesLests() {
        // From the start the ballast in use is the one the box shows.
        Ouvrir(FenetreMode::Conteneur4X);
        QCOMPARE(ParametresDecoupe4X.EpaisseurLests, 25.0);
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        test::EnvironnementD4X::Activer();
        const int n = f.NombreRafraichissements;
        test::EnvironnementD4X::Taper(f.txtEpaisseurLest, "33");
        QTest::keyClick(f.txtEpaisseurLest, Qt::Key_Return);
        QCOMPARE(ParametresDecoupe4X.EpaisseurLests, 33.0);
        QCOMPARE(f.txtEpaisseurLest->text(), "33");
        QCOMPARE(LireINI("Parametres", "EpaisseurLests", ""), "33");
        QCOMPARE(f.NombreRafraichissements, n + 1);
        // Only digits can be typed.
        QTest::keyClicks(f.txtEpaisseurLest, ".,-");
        QCOMPARE(f.txtEpaisseurLest->text(), "33");
    }

    // A ballast no single holds, left in the settings file (by hand, or by a
    // settings window that took it), is read as the default: a design without
    // a ballast of its own is trimmed with it, and leaving the box says
    // nothing (the trimming ended the program on an overflow, and the box
    // refused the value the program put there).
    void desLestsQuUnSimpleNeTientPasDansLeFichierDeReglages_data() {
        QTest::addColumn<QString>("valeur");
        QTest::newRow("1E40") << "1" + QString(40, '0');
        QTest::newRow("3.5E38") << "35" + QString(37, '0');
    }
    void desLestsQuUnSimpleNeTientPasDansLeFichierDeReglages() {
        QFETCH(QString, valeur);
        e->dossier.ecrire("Korvane.ini", "[Parametres]\r\nMachineUtilisee=(Defaut)\r\nEpaisseurLests=" +
                                             valeur.toStdString() + "\r\n");
        OublierProfilsEnCache();
        const std::string sansLests =
            e->dossier.ecrire("sans_lests.kvx", test::Variante(kAile, {{"EpaisseurLests=25\r\n", ""}}));
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(sansLests);
        QCOMPARE(f.txtEpaisseurLest->text(), "30");
        QCOMPARE(ParametresDecoupe4X.EpaisseurLests, 30.0);
        QTest::mouseClick(f.cmdPositionnementAutomatique, Qt::LeftButton);
        f.hscVitesseBDD->setValue(25);
        test::EnvironnementD4X::Activer();
        e->d->Effacer();
        f.chkDresser->click();
        QVERIFY(f.chkDresser->isChecked());
        QVERIFY2(e->d->boites.empty(), e->d->boites.empty() ? "" : e->d->boites[0].prompt.c_str());
        QVERIFY(TrajetMachineD4X.NombrePointsE > 0);
        f.txtEpaisseurLest->setFocus(Qt::MouseFocusReason);
        f.cmdMemoBloc->setFocus(Qt::MouseFocusReason);
        QVERIFY(e->d->boites.empty());
        QCOMPARE(ParametresDecoupe4X.EpaisseurLests, 30.0);
    }

    // A project without its cutting section (written by hand or by another
    // program) opens without a message: the boxes keep their values.
    void projetSansSectionDeDecoupe() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        const QString lests = f.txtEpaisseurLest->text();
        const QString x = f.txtPositionBloc[0]->text();
        QCOMPARE(LireProjet4Axes(ProjetAvec("")), int16_t{1});
        QVERIFY(e->d->boites.empty());
        QCOMPARE(f.txtEpaisseurLest->text(), lests);
        QCOMPARE(f.txtPositionBloc[0]->text(), x);
        QCOMPARE(ConceptionCourante.NombrePointsE, 5);
    }

    void boitesZ() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        test::EnvironnementD4X::Activer();
        // Another alignment: the boxes are off.
        QVERIFY(!f.txtPositionBloc[3]->isEnabled());
        f.optAlignementBlocZ[3]->click();
        QVERIFY(f.txtPositionBloc[3]->isEnabled() && f.txtPositionBloc[2]->isEnabled());
        // Z1 beyond the plate: message 138 with the typed value, the block against edge 2.
        test::EnvironnementD4X::Taper(f.txtPositionBloc[3], "205");
        QTest::keyClick(f.txtPositionBloc[3], Qt::Key_Return);
        QCOMPARE(e->d->boites.size(), 1u);
        QCOMPARE(e->d->boites[0].prompt, Messages[138] + "205.0" + Titres[138]);
        QCOMPARE(e->d->boites[0].boutons, int{vbOKOnly});
        QCOMPARE(ParametresDecoupe4X.OffsetBlocZ, 200.0);
        QCOMPARE(f.txtPositionBloc[2]->text(), "0.0");
        // Z2 typed.
        test::EnvironnementD4X::Taper(f.txtPositionBloc[2], "150");
        QTest::keyClick(f.txtPositionBloc[2], Qt::Key_Return);
        QCOMPARE(ParametresDecoupe4X.OffsetBlocZ, 50.0);
        QCOMPARE(f.txtPositionBloc[3]->text(), "50.0");
        QCOMPARE(ZFaceSaumonD4X, kP + 50);
        QCOMPARE(ZFaceEmplantureD4X, kP + 50 + kD);
        // The Enter handling under another alignment only recomputes.
        f.optAlignementBlocZ[0]->click();
        f.txtPositionBloc[3]->setText("30");
        const int n = f.NombreRafraichissements;
        int16_t i = 3, k = 13, s = 0;
        f.txtPositionBloc_KeyUp(i, k, s);
        QCOMPARE(ParametresDecoupe4X.OffsetBlocZ, 0.0);
        QCOMPARE(f.NombreRafraichissements, n + 1);
    }

    // ---- automatic placements, mirror, memo --------------------------------

    void placementsAutomatiques() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        QTest::mouseClick(f.cmdPlacementAutoBlocZ, Qt::LeftButton);
        QVERIFY(e->d->boites.empty());
        QVERIFY(f.optAlignementBlocZ[3]->isChecked());
        QCOMPARE(f.txtPositionBloc[3]->text(), QString::number(ParametresDecoupe4X.OffsetBlocZ) + ".0");
        QVERIFY(ParametresDecoupe4X.OffsetBlocZ >= 0 && ParametresDecoupe4X.OffsetBlocZ <= kW - kD);
        QCOMPARE(ZFaceSaumonD4X, static_cast<float>(kP + ParametresDecoupe4X.OffsetBlocZ));
        QCOMPARE(ZFaceEmplantureD4X, ZFaceSaumonD4X + kD);
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // X and Y: the carriage paths come back onto the plate by whole millimetres.
        QTest::mouseClick(f.cmdPositionnementAutomatique, Qt::LeftButton);
        QVERIFY(ParametresDecoupe4X.OffsetBlocX >= 10);
        QCOMPARE(ParametresDecoupe4X.OffsetBlocX, std::floor(ParametresDecoupe4X.OffsetBlocX));
        QCOMPARE(f.txtPositionBloc[0]->text().toStdString(), FormatFichier(ParametresDecoupe4X.OffsetBlocX, "#####0.0##"));
        float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        CalculerEncombrementD4X(TrajetMachineD4X, x1, x2, y1, y2);
        QVERIFY(x1 >= 0 && y1 >= 0);
    }

    void miroir() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        f.optAlignementBlocZ[0]->click();
        f.optCoteD4X[1]->click();
        QVERIFY(f.optAlignementBlocZ[1]->isChecked());
        QCOMPARE(ParametresDecoupe4X.OffsetBlocZ, 200.0);
        // The placement and the path options are locked, the offset and the tools are not.
        for (const char* nom : {"frameEntreeBloc", "frameSortieIntermediaire", "framePositionBlocD4X_0",
                                "cmdNouveauProjetD4X"})
            QVERIFY2(!f.findChild<QWidget*>(nom)->isEnabled(), nom);
        for (const char* nom : {"frameCote1ou2", "frameDressage", "frameGuillotine", "frameDecalageD4X"})
            QVERIFY2(f.findChild<QWidget*>(nom)->isEnabled(), nom);
        // The memo speaks of the mirrored sides.
        QTest::mouseClick(f.cmdMemoBloc, Qt::LeftButton);
        QCOMPARE(e->d->boites.back().titre, TexteAjoute("d4x_taille_bloc"));
        QVERIFY(e->d->boites.back().prompt.find(Messages[120]) != std::string::npos);
        // The side already chosen: nothing is mirrored twice.
        const int n = f.NombreRafraichissements;
        f.optCoteD4X[1]->click();
        QCOMPARE(f.NombreRafraichissements, n);
        QVERIFY(f.optAlignementBlocZ[1]->isChecked());
        CoteD4XARegler = true;
        f.optCoteD4X[0]->click();
        QVERIFY(f.optAlignementBlocZ[0]->isChecked());
        QVERIFY(!CoteD4XARegler);
        QVERIFY(f.findChild<QWidget*>("framePositionBlocD4X_0")->isEnabled());
        // The distance: 50 becomes 150 and back.
        f.optAlignementBlocZ[3]->click();
        f.txtPositionBloc[3]->setText("50");
        int16_t i = 3, k = 13, s = 0;
        f.txtPositionBloc_KeyUp(i, k, s);
        f.optCoteD4X[1]->click();
        QCOMPARE(ParametresDecoupe4X.OffsetBlocZ, 150.0);
        QCOMPARE(f.txtPositionBloc[2]->text(), "50.0");
        QCOMPARE(ZFaceEmplantureD4X, ZFaceSaumonD4X + kD);
        f.optCoteD4X[0]->click();
        QCOMPARE(ParametresDecoupe4X.OffsetBlocZ, 50.0);
        QCOMPARE(f.txtPositionBloc[3]->text(), "50.0");
    }

    void miroirReappliqueAuRetour() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        f.optCoteD4X[1]->click();
        QVERIFY(f.optAlignementBlocZ[0]->isChecked());
        // Leaving the tab mirrors back, the way back mirrors again on the fresh cut.
        test::EnvironnementD4X::Onglet(0);
        QVERIFY(f.optCoteD4X[0]->isChecked() && CoteD4XARegler);
        QVERIFY(f.optAlignementBlocZ[1]->isChecked());
        test::EnvironnementD4X::Onglet(1);
        QVERIFY(f.optCoteD4X[1]->isChecked());
        QVERIFY(f.optAlignementBlocZ[0]->isChecked());
        QCOMPARE(ZFaceSaumonD4X, kP);
        QVERIFY(!f.frameEntreeBloc->isEnabled());
    }

    // ---- options and tools -------------------------------------------------

    void outils() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        f.optSortieBA[2]->click();
        QVERIFY(f.hscPositionSortieIntermediaire[2]->isEnabled());
        f.hscPositionSortieIntermediaire[1]->setValue(2);
        f.hscPositionSortieIntermediaire[2]->setValue(4);
        QCOMPARE(f.lblNumPtSortieIntermediaire[2]->text(), QString::fromUtf8("N° 4"));

        // The guillotine: the tabs are locked, the design page is not disabled.
        f.chkGuillotine->click();
        QCOMPARE(f.chkGuillotine->text().toStdString(), Messages[157]);
        QVERIFY(!c.SSTabModeSoft->isEnabled());
        QVERIFY(c.fenetresOnglets[0]->widget()->isEnabled());
        QVERIFY(!f.frameDressage->isEnabled() && !f.chkBlocDresse->isEnabled());

        // Trimming while the guillotine is ticked: the guillotine goes first.
        f.chkDresser->setChecked(true);
        QVERIFY(!f.chkGuillotine->isChecked());
        QCOMPARE(f.chkGuillotine->text().toStdString(), Messages[158]);
        QCOMPARE(f.lblDecoupeImpossible->text().toStdString(), Titres[157]);
        QVERIFY(f.lblDecoupeImpossible->isVisible());
        QVERIFY(!c.SSTabModeSoft->isEnabled());
        QVERIFY(f.frameDressage->isEnabled() && !f.frameGuillotine->isEnabled() && !f.frameEntreeBloc->isEnabled());
        QVERIFY(f.optEntrerBloc[1]->isChecked() && f.optSortirBloc[1]->isChecked());

        // Options set in code while their groups are disabled compute nothing.
        const int n = f.NombreRafraichissements;
        f.optBFretour[1]->setChecked(true);
        f.optSortieBA[1]->setChecked(true);
        f.optCoteDecalageFilD4X[2]->setChecked(true);
        QCOMPARE(f.NombreRafraichissements, n);
        f.hscPositionSortieIntermediaire[1]->setValue(5);
        f.hscPositionSortieIntermediaire[2]->setValue(5);

        // Its release gives back the options and the bars.
        f.chkDresser->click();
        QCOMPARE(f.chkDresser->text().toStdString(), Messages[158]);
        QVERIFY(c.SSTabModeSoft->isEnabled());
        QVERIFY(!f.lblDecoupeImpossible->isVisible());
        QVERIFY(f.optEntrerBloc[0]->isChecked() && f.optSortirBloc[0]->isChecked());
        QVERIFY(f.optBFretour[0]->isChecked() && f.optSortieBA[2]->isChecked());
        QCOMPARE(f.hscPositionSortieIntermediaire[1]->value(), 2);
        QCOMPARE(f.hscPositionSortieIntermediaire[2]->value(), 4);
        QVERIFY(f.frameEntreeBloc->isEnabled() && f.hscPositionSortieIntermediaire[2]->isEnabled());
        QCOMPARE(f.hscParcourir->value(), 1);

        // Rapid rise changes nothing without the guillotine; leaving a
        // guillotine box always recomputes.
        int m = f.NombreRafraichissements;
        f.chkMonteeRapide->click();
        QCOMPARE(f.NombreRafraichissements, m);
        test::EnvironnementD4X::Activer();
        f.txtGuillotine[0]->setFocus();
        f.txtGuillotine[1]->setFocus();
        QCOMPARE(f.NombreRafraichissements, ++m);
        f.txtPositionBloc[0]->setFocus();
        QCOMPARE(f.NombreRafraichissements, ++m);
    }

    void decalageDuFil() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        f.optCoteDecalageFilD4X[2]->click();
        QVERIFY(!OptionDecalageFilD4X);
        QCOMPARE(ParametresDecoupe4X.CoteDecalage, int16_t{2});
        f.optCoteDecalageFilD4X[1]->click();
        QVERIFY(OptionDecalageFilD4X);
        f.optTypeDecalageFilD4X[0]->click();
        QVERIFY(!OptionDecalageFilD4X);
        QCOMPARE(ParametresDecoupe4X.TypeAlgorithmeDecalage, int16_t{0});
    }

    // A guillotine box left with a number beyond a double (its Enter refused
    // it) is no height or angle of 0 for the cut computed afterwards: the
    // computation says the input error and leaves no path (a guillotine of
    // height 0 was computed, without a word).
    void laGuillotineNeLitJamaisUnNombreAuDelaDUnDoubleCommeZero() {
        const QString neufs(400, '9');
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        test::EnvironnementD4X::Activer();
        for (QLineEdit* t : {f.txtGuillotine[0], f.txtGuillotine[1]}) {
            const QByteArray nom = t->objectName().toUtf8();
            const QString montre = t->text();
            test::EnvironnementD4X::TaperEtValider(t, neufs);
            e->d->Effacer();
            f.chkGuillotine->click();
            QVERIFY2(f.chkGuillotine->isChecked(), nom);
            QVERIFY2(!e->d->boites.empty(), nom);
            for (const auto& b : e->d->boites) QVERIFY2(b.prompt == Messages[10], nom);
            QVERIFY2(TrajetD4X.NombrePointsE == 0 && TrajetMachineD4X.NombrePointsE == 0, nom);
            // The value back in the box: the guillotine is computed.
            test::EnvironnementD4X::TaperEtValider(t, montre);
            QVERIFY2(TrajetD4X.NombrePointsE > 0 && TrajetMachineD4X.NombrePointsE > 0, nom);
            f.chkGuillotine->click();
        }
    }

    // A guillotine box holding a number no single holds (1 followed by 40
    // zeros, 3.5e38) is refused as every box refuses one, once: typed then
    // Enter, or left for a bar's arrow or the rapid rise, whose computation
    // says nothing more and leaves no path (it ended the program on an
    // overflow, or cut with that angle).
    void laGuillotineRefuseUnNombreQuUnSimpleNeTientPas_data() {
        QTest::addColumn<int>("boite");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("geste");
        const QString e40 = "1" + QString(40, '0'), e38 = "35" + QString(37, '0');
        for (int boite : {0, 1})
            for (const QString& valeur : {e40, e38})
                for (const char* geste : {"Entrée", "flèche", "montée rapide"})
                    QTest::addRow("%s, %s, %s", boite == 0 ? "hauteur" : "angle", valeur == e40 ? "1E40" : "3.5E38",
                                  geste)
                        << boite << valeur << geste;
    }
    void laGuillotineRefuseUnNombreQuUnSimpleNeTientPas() {
        QFETCH(int, boite);
        QFETCH(QString, valeur);
        QFETCH(QString, geste);
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        QTest::mouseClick(f.cmdPositionnementAutomatique, Qt::LeftButton);
        f.hscVitesseBDD->setValue(25);
        test::EnvironnementD4X::Activer();
        f.chkGuillotine->click();
        QVERIFY(TrajetMachineD4X.NombrePointsE > 0);
        QLineEdit* t = f.txtGuillotine[boite];
        const QString montre = t->text();
        e->d->Effacer();
        test::EnvironnementD4X::Taper(t, valeur);
        if (geste == "Entrée") QTest::keyClick(t, Qt::Key_Return);
        if (geste == "montée rapide") {
            // On its box, where a click ticks it.
            const bool rapide = f.chkMonteeRapide->isChecked();
            QTest::mouseClick(f.chkMonteeRapide, Qt::LeftButton, {}, QPoint(8, f.chkMonteeRapide->height() / 2));
            QCOMPARE(f.chkMonteeRapide->isChecked(), !rapide);
        } else
            test::CliquerFleche(f.hscVitesseBDD, true, e->d.fake);
        QVERIFY(!t->hasFocus());
        QCOMPARE(e->d->boites.size(), 1u);
        QCOMPARE(e->d->boites[0].prompt, Messages[10]);
        QCOMPARE(t->text(), valeur);
        QCOMPARE(TrajetD4X.NombrePointsE, 0);
        QCOMPARE(TrajetMachineD4X.NombrePointsE, 0);

        // The value back in the box: the guillotine is computed, nothing said.
        e->d->Effacer();
        test::EnvironnementD4X::TaperEtValider(t, montre);
        QVERIFY(e->d->boites.empty());
        QVERIFY(TrajetMachineD4X.NombrePointsE > 0);

        // Unticked, the number left in the box, a good one, then the number
        // again: each refusal of the box is said, once.
        f.chkGuillotine->click();
        test::EnvironnementD4X::Activer();
        for (const QString& texte : {valeur, montre, valeur}) {
            test::EnvironnementD4X::Taper(t, texte);
            QVERIFY(t->hasFocus());
            f.cmdMemoBloc->setFocus(Qt::MouseFocusReason);
        }
        QCOMPARE(e->d->boites.size(), 2u);
    }

    void guillotineSansConception() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        QVERIFY(!ProjetD4XCharge && f.frameGuillotine->isEnabled());
        f.chkGuillotine->click();
        QVERIFY(TrajetD4X.NombrePointsE == 3 || TrajetD4X.NombrePointsE == 5);
        QVERIFY(f.hscParcourir->isEnabled());
        QCOMPARE(f.hscParcourir->maximum(), TrajetD4X.NombrePointsE);
        QVERIFY(!ConteneurKRVN::Instance().SSTabModeSoft->isEnabled());
        f.chkGuillotine->click();
        QVERIFY(ConteneurKRVN::Instance().SSTabModeSoft->isEnabled());
        QVERIFY(!f.hscParcourir->isEnabled() && !f.frameEntreeBloc->isEnabled());
        QVERIFY(!f.cmdEnregistrerSousD4X->isEnabled() && !f.cmdActualiserEnregistrementD4X->isEnabled());
        QVERIFY(f.lblStatusBarD4X->text().isEmpty());
        QVERIFY(e->d->boites.empty());
    }

    // ---- browsing ----------------------------------------------------------

    void parcourir() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(kAile);
        // The guillotine's top point is a breakpoint.
        f.chkGuillotine->click();
        const int N = f.hscParcourir->maximum();
        int haut = 0;
        for (int i = 1; i <= TrajetD4X.NombrePointsE; ++i)
            if (TrajetD4X.PointsE[i].Drapeaux & PointArret) haut = i;
        QVERIFY(haut > 1);
        const QImage avant = f.pctDecoupe4X->Image();
        f.hscParcourir->setValue(haut);
        const QString ligne = f.lblStatusBarD4X->text();
        QVERIFY2(ligne.startsWith(QString::fromStdString(Messages[112]) + QString::number(haut) + " /" +
                                  QString::number(N) + " - " + QString::fromStdString(Messages[156]) + " - Vx2 : "),
                 qPrintable(ligne));
        QVERIFY(QRegularExpression("Vy1 : \\d+\\.\\d{1,2}mm/s$").match(ligne).hasMatch());
        // The wire on the overlay only.
        QCOMPARE(f.pctDecoupe4X->Image(), avant);
        QVERIFY(f.pctDecoupe4X->ImageAffichee() != avant);
        f.hscParcourir->setValue(1);
        QVERIFY(!f.lblStatusBarD4X->text().contains(QString::fromStdString(Messages[156])));
        DefinirSeparateurDecimal(",");
        f.hscParcourir->setValue(2);
        QVERIFY(QRegularExpression("Vx2 : \\d+,\\d{1,2}mm/s").match(f.lblStatusBarD4X->text()).hasMatch());
        f.chkGuillotine->click();

        // The walk by ticks ends at 1, the start button in front (as it starts).
        QVERIFY(DevantDe(f.cmdParcourirAuto[0], f.cmdParcourirAuto[1]));
        f.hscParcourir->setValue(1);
        QTest::mouseClick(f.cmdParcourirAuto[0], Qt::LeftButton);
        QVERIFY(f.tmrParcourir->Enabled());
        QVERIFY(DevantDe(f.cmdParcourirAuto[1], f.cmdParcourirAuto[0]));
        QSignalSpy valeurs(f.hscParcourir, &QScrollBar::valueChanged);
        int tics = 0;
        while (f.tmrParcourir->Enabled() && tics < 10000) {
            f.tmrParcourir_Timer();
            ++tics;
        }
        QVERIFY(tics < f.hscParcourir->maximum());
        QCOMPARE(f.hscParcourir->value(), 1);
        QCOMPARE(valeurs.at(valeurs.size() - 2).at(0).toInt(), f.hscParcourir->maximum());
        QVERIFY(DevantDe(f.cmdParcourirAuto[0], f.cmdParcourirAuto[1]));
    }

    void parcourirInertSansCalcul() {
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe();
        QVERIFY(!f.hscParcourir->isEnabled());
        f.lblStatusBarD4X->setText("x");
        const QImage avant = f.pctDecoupe4X->ImageAffichee();
        f.hscParcourir_Change();
        QCOMPARE(f.lblStatusBarD4X->text(), "x");
        QCOMPARE(f.pctDecoupe4X->ImageAffichee(), avant);
    }

    // ---- the project reader through the window ------------------------------

    void lectureDUnProjet() {
        const std::string projet = ProjetAvec(
            "[Decoupe4axes]\r\nTypeEntree=2\r\nTypeSortie=0\r\nTypeRetourBF=2\r\nSortieIntermediaire=2\r\n"
            "CurseurSortieIntermediaire=3\r\nCurseurSortieIntermediaire2=4\r\nTypePositionZ=3\r\n"
            "CoteDecalage=2\r\nTypeAlgorithmeDecalage=0\r\nEpaisseurLests=33\r\nOffsetBlocX=12.5\r\n"
            "OffsetBlocY=4\r\nOffsetBlocZ=50\r\n"
            "[ParametresFichier]\r\nNumeroMajorVersionKRVN=5\r\n");
        frmD4X_Principale& f = test::EnvironnementD4X::OuvrirDecoupe(projet);
        QVERIFY(e->d->boites.empty());
        QVERIFY(f.optEntrerBloc[2]->isChecked() && f.optSortirBloc[0]->isChecked() && f.optBFretour[2]->isChecked());
        QVERIFY(f.optSortieBA[2]->isChecked());
        QCOMPARE(f.hscPositionSortieIntermediaire[1]->maximum(), 5);
        QCOMPARE(f.hscPositionSortieIntermediaire[1]->value(), 3);
        QCOMPARE(f.hscPositionSortieIntermediaire[2]->value(), 4);
        QVERIFY(f.optAlignementBlocZ[3]->isChecked());
        QVERIFY(f.optCoteDecalageFilD4X[2]->isChecked() && f.optTypeDecalageFilD4X[0]->isChecked());
        QCOMPARE(ParametresDecoupe4X.OffsetBlocZ, 50.0);
        QCOMPARE(f.txtPositionBloc[3]->text(), "50.0");
        QCOMPARE(f.txtPositionBloc[2]->text(), "150.0");
        QCOMPARE(ZFaceSaumonD4X, kP + 50);
        QCOMPARE(ParametresDecoupe4X.OffsetBlocX, 12.5);
        QCOMPARE(ParametresDecoupe4X.OffsetBlocY, 4.0);
        QCOMPARE(ParametresDecoupe4X.EpaisseurLests, 33.0);
        QCOMPARE(f.txtEpaisseurLest->text(), "33");
        QCOMPARE(LireINI("Parametres", "EpaisseurLests", ""), "33");
        QVERIFY(f.hscPositionSortieIntermediaire[2]->isEnabled());
        QVERIFY(!f.optBFapproche[0]->isEnabled());
    }
};

QTEST_MAIN(PlacementOutilsD4XTest)
#include "placement_outils_test.moc"
