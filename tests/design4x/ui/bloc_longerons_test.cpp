// The foam block window opened by the design window's block button, as the
// program wires it, on a design read from a project file: typed values
// committed by Enter or by leaving the box, the presets, the close cross and
// Escape, the project saved afterwards. The spar dialog through the opener
// the insertion command uses: the angle box, the d-angle link, its refusals,
// the validation and the close box; pastes the keys refuse and dimensions
// beyond range.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/etat.h"
#include "core/fenetres_conception.h"
#include "core/projet.h"
#include "core/projet_lecture.h"
#include "design4x/commandes_cpx.h"
#include "design4x/edition_cpx.h"
#include "design4x/insertion_longeron.h"
#include "design4x/lanceurs_cpx.h"
#include "design4x/ui/frmCPX_Bloc.h"
#include "design4x/ui/frmCPX_Longerons.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/etat.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "environnement_cpx.h"

using namespace korvane;
using korvane::test::FermerConceptionCPX;
using korvane::test::PreparerConceptionCPX;
using korvane::test::Taper;
namespace fs = std::filesystem;

namespace {

int Memos(const CommandesEditionCPXEnregistrees& c) {
    return static_cast<int>(std::count(c.appels.begin(), c.appels.end(), "MemoPourUndo"));
}

QString Texte(QWidget* fenetre, const char* nom) {
    QWidget* w = fenetre->findChild<QWidget*>(nom);
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QLineEdit*>(w)) return b->text();
    return "<" + QString(nom) + " missing>";
}

QImage Vue(frmCPX_Bloc& w) { return w.pctRepresentationBloc->grab().toImage(); }

// A text pasted into a box with the paste shortcut, the box's text replaced.
void Coller(QLineEdit* t, const QString& texte) {
    t->setFocus(Qt::TabFocusReason);
    t->selectAll();
    QGuiApplication::clipboard()->setText(texte);
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class BlocLongeronsTest : public QObject, test::BancCPX {
    Q_OBJECT

    CommandesEditionCPXEnregistrees edition;

    // The container at a known place and size, the wing read in, the window refreshed.
    frmCPX_Principale& OuvrirAile() {
        frmCPX_Principale& f = test::Ouvrir4X();
        ConteneurKRVN& c = ConteneurKRVN::Instance();
        c.showNormal();
        c.setGeometry(10, 20, 1300, 860);
        test::LireFixtureCPX(test::kAile);
        f.Activer();
        return f;
    }

    // Runs etapes once the block window is shown by the design window's button.
    void OuvrirBloc(frmCPX_Principale& f, std::function<void(frmCPX_Bloc&)> etapes) {
        bool vue = false;
        QTimer::singleShot(0, this, [&] {
            frmCPX_Bloc* w = frmCPX_Bloc::InstanceChargee();
            if (!w) return;
            vue = true;
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            etapes(*w);
            // Whatever happened, the window does not stay open.
            if (frmCPX_Bloc::InstanceChargee() && w->isVisible()) w->done(QDialog::Rejected);
        });
        QTest::mouseClick(f.cmdDefinirBloc, Qt::LeftButton);
        QVERIFY(vue);
    }

private slots:
    void initTestCase() { OuvrirBanc(); }
    void cleanupTestCase() { FermerBanc(); }
    void init() {
        RemettreBanc();
        PreparerConceptionCPX([] {}, [] { return 30; });
        InstallerFenetresBlocEtLongeronsCPX();
        edition.appels.clear();
        InstallerCommandesEdition(&edition);
        InsertionLongeron = {};
    }
    void cleanup() {
        InstallerCommandesEdition(nullptr);
        InstallerOuvreurFenetreBlocCPX(nullptr);
        InstallerOuvreurDialogueLongeronsCPX(nullptr);
        FermerConceptionCPX();
    }

    void blocEditeParSesBoitesPuisFermeParLaCroix() {
        frmCPX_Principale& f = OuvrirAile();
        QVERIFY(!f.cmdDefinirBloc->isHidden());
        QVERIFY(f.cmdDefinirBloc->isEnabled());
        QTabBar* onglets = ConteneurKRVN::Instance().SSTabModeSoft;
        const int dessins = f.NombreDessins;

        OuvrirBloc(f, [&](frmCPX_Bloc& w) {
            // Opened as the launcher does it: tab 0 captioned, the tabs off, placed over the container.
            QCOMPARE(onglets->tabText(0), QString::fromStdString(Messages[61]));
            QVERIFY(!onglets->isEnabled());
            QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
            QCOMPARE(w.hscOmegaBloc->value(), 120);
            QCOMPARE(w.vscAlphaBloc->value(), 217);
            QVERIFY(w.chkValiderBloc->isChecked());
            QCOMPARE(Texte(&w, "lblCorde_E"), "200.0");
            QCOMPARE(Texte(&w, "lblLongueurBloc_E"), "220.0");
            QCOMPARE(Texte(&w, "lblMemoBloc_0"), "Ecartement = 600.0 mm");
            QCOMPARE(Memos(edition), 1);  // the opening's refresh

            // A repaint refreshes nothing: no snapshot, no box rewritten.
            w.txtEpaisseurBloc->setText("4");
            w.repaint();
            QApplication::processEvents();
            QCOMPARE(Memos(edition), 1);
            QCOMPARE(w.txtEpaisseurBloc->text(), "4");
            w.txtEpaisseurBloc->setText("40.0");

            // Enter commits: labels, summary, view, one snapshot.
            const QImage avant = Vue(w);
            Taper(w.txtMargeBA_E, "25");
            QTest::keyClick(w.txtMargeBA_E, Qt::Key_Return);
            QCOMPARE(ConceptionCourante.Bloc.MargeBaE, 25.0f);
            QCOMPARE(Texte(&w, "txtMargeBA_E"), "25.0");
            QCOMPARE(Texte(&w, "lblLongueurBloc_E"), "235.0");
            QCOMPARE(Texte(&w, "lblMemoBloc_2"), "L Emplanture = 235.0 mm");
            QVERIFY(Vue(w) != avant);
            QCOMPARE(Memos(edition), 2);

            // Leaving an unchanged box does nothing.
            w.txtMargeBF_E->setFocus(Qt::TabFocusReason);
            w.txtMargeBA_S->setFocus(Qt::TabFocusReason);
            QCOMPARE(Memos(edition), 2);

            // Leaving a changed box commits it; a letter cannot be typed.
            Taper(w.txtMargeBF_E, "12.5x");
            QCOMPARE(w.txtMargeBF_E->text(), "12.5");
            w.txtEpaisseurBloc->setFocus(Qt::MouseFocusReason);
            QCOMPARE(ConceptionCourante.Bloc.MargeBfE, 12.5f);
            QCOMPARE(Texte(&w, "lblLongueurBloc_E"), "237.5");
            QCOMPARE(Memos(edition), 3);

            // A preset refreshes and pushes its snapshot; the view buttons only turn the view.
            QTest::mouseClick(w.cmdBlocAuto[5], Qt::LeftButton);
            QCOMPARE(ConceptionCourante.Bloc.DistProfilDessousE, 10.0f);
            QCOMPARE(Memos(edition), 4);
            QTest::mouseClick(w.cmdVueDessusBloc, Qt::LeftButton);
            QCOMPARE(w.hscOmegaBloc->value(), 90);
            QCOMPARE(w.vscAlphaBloc->value(), 270);
            QCOMPARE(Memos(edition), 4);

            // A left drag turns the view: 300 twips (20 pixels) right, 10 degrees.
            QTest::mouseClick(w.cmdRAZPerspectiveBloc, Qt::LeftButton);
            ZoneDessin* z = w.pctRepresentationBloc;
            QTest::mousePress(z, Qt::LeftButton, {}, QPoint(100, 100));
            QMouseEvent deplacement(QEvent::MouseMove, QPointF(120, 100), z->mapToGlobal(QPointF(120, 100)),
                                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(z, &deplacement);
            QTest::mouseRelease(z, Qt::LeftButton, {}, QPoint(120, 100));
            QCOMPARE(w.hscOmegaBloc->value(), 130);
            QCOMPARE(w.vscAlphaBloc->value(), 217);

            // The close cross.
            QTest::mousePress(w.imgCroixFermeClair, Qt::LeftButton);
        });
        QVERIFY(!frmCPX_Bloc::InstanceChargee());
        QCOMPARE(onglets->tabText(0), QString::fromStdString(Messages[53]));
        QVERIFY(onglets->isEnabled());
        QVERIFY(f.NombreDessins > dessins);  // ActualiserAffichage redrew the design

        // The project saved afterwards holds the new block values.
        const fs::path fichier = dossier->chemin() / "apres_bloc.kvx";
        QCOMPARE(EnregistrerProjet(fichier.string()), int16_t{1});
        std::stringstream lu;
        lu << std::ifstream(fichier).rdbuf();
        QVERIFY(lu.str().find("MargeBaE=25") != std::string::npos);
        QVERIFY(lu.str().find("MargeBfE=12.5") != std::string::npos);
    }

    void annuleDepuisLaFenetreDeConception() {
        // The program's editing: the block window's snapshots go to the design's undo history.
        InstallerEditionCPX();
        CommandesEdition().ReinitialiserUndo();
        frmCPX_Principale& f = OuvrirAile();
        CommandesEdition().MemoPourUndo();
        OuvrirBloc(f, [&](frmCPX_Bloc& w) {
            Taper(w.txtMargeBA_E, "25");
            QTest::keyClick(w.txtMargeBA_E, Qt::Key_Return);
            QCOMPARE(ConceptionCourante.Bloc.MargeBaE, 25.0f);
            QTest::mousePress(w.imgCroixFermeClair, Qt::LeftButton);
        });
        QVERIFY(f.cmdUndoCPX[0]->isEnabled());
        QTest::mouseClick(f.cmdUndoCPX[0], Qt::LeftButton);
        QCOMPARE(ConceptionCourante.Bloc.MargeBaE, 10.0f);
        QTest::mouseClick(f.cmdUndoCPX[1], Qt::LeftButton);
        QCOMPARE(ConceptionCourante.Bloc.MargeBaE, 25.0f);
    }

    void echapCommeLaCroixEtAucunBlocSansProfil() {
        frmCPX_Principale& f = OuvrirAile();
        QTabBar* onglets = ConteneurKRVN::Instance().SSTabModeSoft;
        OuvrirBloc(f, [&](frmCPX_Bloc& w) {
            // A message box closing over the window does not open it again.
            QTest::mouseClick(w.cmdExplicationsBloc, Qt::LeftButton);
            QCOMPARE((*d)->boites.size(), 1u);
            QCOMPARE((*d)->boites[0].prompt, Messages[52]);
            QCOMPARE(Memos(edition), 1);
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        QVERIFY(!frmCPX_Bloc::InstanceChargee());
        QCOMPARE(onglets->tabText(0), QString::fromStdString(Messages[53]));
        QVERIFY(onglets->isEnabled());

        // A design without a tip: the window does not open, the tabs are untouched.
        ConceptionCourante.NombrePointsS = 0;
        bool ouverte = false;
        QTimer::singleShot(0, this, [&] {
            if (auto* w = frmCPX_Bloc::InstanceChargee()) {
                ouverte = true;
                w->done(QDialog::Rejected);
            }
        });
        LancerFenetreBlocCPX(RectTwips{0, 0, 15000, 9000});
        QVERIFY(!ouverte);
        QVERIFY(onglets->isEnabled());
        QCOMPARE(onglets->tabText(0), QString::fromStdString(Messages[53]));
    }

    // Runs etapes on the spar dialog once shown; a step that fails closes it.
    void SurLongerons(std::function<void(frmCPX_Longerons*)> etapes) {
        QTimer::singleShot(0, this, [this, etapes] {
            frmCPX_Longerons* w = frmCPX_Longerons::InstanceChargee();
            if (!w) return;
            etapes(w);
            if (QTest::currentTestFailed() && frmCPX_Longerons::InstanceChargee()) w->done(QDialog::Rejected);
        });
    }

    void longeronSortieAvecAngle() {
        DefinirSeparateurDecimal(".");
        InsertionLongeron = {3, 7, 7, 7};
        bool vu = false;
        SurLongerons([&](frmCPX_Longerons* w) {
            vu = true;
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(InsertionLongeron.TypeTrajet, int16_t{0});  // set by the caller
            QVERIFY(w->optTypeTrajet[0]->isChecked());
            for (int i = 0; i < 4; ++i)
                QCOMPARE(w->txtDimLong[i]->text(), QStringList({"10.0", "10.0", "5.0", "90.0"})[i]);
            QVERIFY(w->txtDimLong[3]->isHidden());
            QVERIFY(w->lblDimLong[3]->isHidden());
            QVERIFY(w->lineAngle[0]->isHidden());

            // Option 4 shows the angle and its lines and links it to d.
            w->txtDimLong[2]->setText("2");
            QTest::mouseClick(w->optTypeTrajet[4], Qt::LeftButton, {}, QPoint(10, 22));
            QVERIFY(w->optTypeTrajet[4]->isChecked());
            QVERIFY(!w->txtDimLong[3]->isHidden() && !w->lblDimLong[3]->isHidden());
            for (auto* l : w->lineAngle) QVERIFY(!l->isHidden());
            QCOMPARE(w->txtDimLong[3]->text(), "136.397");  // 2 atan(10 / 4)
            QCOMPARE(w->focusWidget(), w->cmdValiderTypeInsertionProfil);

            // Enter in the angle box gives d: 10 / (2 tan 30).
            Taper(w->txtDimLong[3], "60");
            QTest::keyClick(w->txtDimLong[3], Qt::Key_Return);
            QCOMPARE(w->txtDimLong[2]->text(), "8.66");
            // A minus sign cannot be typed.
            Taper(w->txtDimLong[1], "-12");
            QCOMPARE(w->txtDimLong[1]->text(), "12");
            Taper(w->txtDimLong[1], "10");

            // Invalid text: message 10, the text selected, nothing else changes.
            w->txtDimLong[2]->setFocus(Qt::TabFocusReason);
            w->txtDimLong[2]->setText("1..2");
            QTest::keyClick(w->txtDimLong[2], Qt::Key_Return);
            QCOMPARE((*d)->boites.size(), 1u);
            QCOMPARE((*d)->boites[0].prompt, Messages[10]);
            QCOMPARE(w->txtDimLong[2]->selectedText(), "1..2");
            QCOMPARE(w->txtDimLong[3]->text(), "60");
            // Leaving it with that text refuses it again.
            w->txtDimLong[0]->setFocus(Qt::TabFocusReason);
            QCOMPARE((*d)->boites.size(), 2u);
            QCOMPARE((*d)->boites[1].prompt, Messages[10]);
            w->txtDimLong[2]->setText("8.66");
            (*d)->Effacer();

            // An angle of 180 is refused with its own message.
            Taper(w->txtDimLong[3], "180");
            QTest::keyClick(w->txtDimLong[3], Qt::Key_Return);
            QCOMPARE((*d)->boites.size(), 1u);
            QCOMPARE((*d)->boites[0].prompt, TexteAjoute("longeron_angle_hors_limites"));
            QCOMPARE(w->txtDimLong[3]->selectedText(), "180");
            QCOMPARE(w->txtDimLong[2]->text(), "8.66");
            w->txtDimLong[3]->setText("60");

            // d = 0 on leaving the box: message 56, d = 1, a = 2 atan 5.
            Taper(w->txtDimLong[2], "0");
            w->txtDimLong[0]->setFocus(Qt::TabFocusReason);
            QCOMPARE((*d)->boites.size(), 2u);
            QCOMPARE((*d)->boites[1].prompt, Messages[56]);
            QCOMPARE(w->txtDimLong[2]->text(), "1.0");
            QCOMPARE(w->txtDimLong[3]->text(), "157.38");
            QCOMPARE(w->AngleSaisi, 157.380142f);

            // Validating the exit: written at once, closed after the pause.
            QSignalSpy fin(w, &QDialog::finished);
            Taper(w->txtDimLong[0], "30");
            QTest::mouseClick(w->cmdValiderTypeInsertionProfil, Qt::LeftButton);
            QCOMPARE(InsertionLongeron, (TypeInsertionLongeron{TrajetSortieEnX, 30, 10, 1}));
            QVERIFY(fin.isEmpty());
            // The close box cannot cancel a validated choice.
            w->reject();
            QVERIFY(fin.isEmpty());
            QVERIFY(fin.wait(5000));
        });
        QVERIFY(ChoisirInsertionLongeron());
        QVERIFY(vu);
        QVERIFY(!frmCPX_Longerons::InstanceChargee());
    }

    void longeronZerosEtFermeture() {
        InsertionLongeron = {4, 30, 8, 4};
        // Each opening is fresh; option 2 with box 0 emptied: message 55, e = 1.
        SurLongerons([&](frmCPX_Longerons* w) {
            QVERIFY(w->optTypeTrajet[0]->isChecked());
            w->optTypeTrajet[2]->setChecked(true);
            w->txtDimLong[0]->clear();
            QTest::mouseClick(w->cmdValiderTypeInsertionProfil, Qt::LeftButton);
        });
        QVERIFY(ChoisirInsertionLongeron());
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE((*d)->boites[0].prompt, Messages[55]);
        QCOMPARE(InsertionLongeron, (TypeInsertionLongeron{2, 1, 10, 5}));

        // The close box: nothing written, not validated.
        SurLongerons([&](frmCPX_Longerons* w) {
            w->optTypeTrajet[1]->setChecked(true);
            w->txtDimLong[0]->setText("99");
            w->close();
        });
        QVERIFY(!ChoisirInsertionLongeron());
        QCOMPARE(InsertionLongeron, (TypeInsertionLongeron{0, 1, 10, 5}));

        // Escape likewise.
        SurLongerons([&](frmCPX_Longerons* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QVERIFY(!ChoisirInsertionLongeron());
        QCOMPARE(InsertionLongeron, (TypeInsertionLongeron{0, 1, 10, 5}));
    }

    // A paste the keys could not have typed (an exponent, a letter, a blank
    // inside, a sign where the keys refuse one) is refused with the input error
    // of a number, the box keeping its text: Enter then changes nothing.
    void unCollageQueLesTouchesRefusentDitLErreurDeSaisie() {
        const auto refuse = [&](QLineEdit* boite, const QString& colle) {
            const QByteArray nom = boite->objectName().toUtf8() + " " + colle.toUtf8();
            (*d)->Effacer();
            const QString montre = boite->text();
            Coller(boite, colle);
            QVERIFY2((*d)->boites.size() == 1, nom);
            QCOMPARE((*d)->boites[0].prompt, Messages[10]);
            QCOMPARE((*d)->boites[0].titre, Titres[10]);
            QVERIFY2(boite->selectedText() == montre, nom);
            QTest::keyClick(boite, Qt::Key_Return);
            QVERIFY2((*d)->boites.size() == 1, nom);
            QVERIFY2(boite->text() == montre, nom);
        };
        frmCPX_Principale& f = OuvrirAile();
        const TypeBloc4X bloc = ConceptionCourante.Bloc;
        OuvrirBloc(f, [&](frmCPX_Bloc& w) {
            for (const auto& [boite, colle] : {std::pair{w.txtEpaisseurBloc, QString("3.5e38")},
                                               {w.txtMargeBA_S, "1O"},
                                               {w.txtDistProfilDessous_E, "1 5"}})
                refuse(boite, colle);
        });
        QVERIFY(ConceptionCourante.Bloc == bloc);

        InsertionLongeron = {2, 30, 8, 4};
        SurLongerons([&](frmCPX_Longerons* w) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            w->optTypeTrajet[4]->setChecked(true);
            for (const auto& [i, colle] : {std::pair{0, QString("-5")}, {1, "1e2"}, {2, "-1"}, {3, "4.5E1"}})
                refuse(w->txtDimLong[i], colle);
            w->done(QDialog::Rejected);
        });
        QVERIFY(!ChoisirInsertionLongeron());
        QCOMPARE(InsertionLongeron, (TypeInsertionLongeron{0, 30, 8, 4}));
    }

    // A dimension beyond what a Single holds (400 nines, or 40 digits), typed
    // or pasted, is refused at validation with the input error, the box
    // selected and the dialog open: it was read as 0, replaced by 1 and
    // validated. The any-profile choice, which uses no dimension, still passes.
    void uneDimensionHorsDesSimplesEstRefuseeALaValidation_data() {
        QTest::addColumn<int>("boite");
        QTest::addColumn<bool>("collee");
        QTest::addColumn<QString>("texte");
        const QString neufs(400, '9');
        QTest::newRow("e, neufs tapés") << 0 << false << neufs;
        QTest::newRow("h, neufs collés") << 1 << true << neufs;
        QTest::newRow("d, neufs collés") << 2 << true << neufs;
        QTest::newRow("e, 40 chiffres tapés") << 0 << false << "1" + QString(39, '0');
    }
    void uneDimensionHorsDesSimplesEstRefuseeALaValidation() {
        QFETCH(int, boite);
        QFETCH(bool, collee);
        QFETCH(QString, texte);
        InsertionLongeron = {2, 30, 8, 4};
        SurLongerons([&](frmCPX_Longerons* w) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QLineEdit* t = w->txtDimLong[boite];
            w->optTypeTrajet[1]->setChecked(true);
            if (collee)
                Coller(t, texte);
            else
                Taper(t, texte);
            QCOMPARE(t->text(), texte);
            w->cmdValiderTypeInsertionProfil->setFocus(Qt::MouseFocusReason);
            (*d)->Effacer();
            QTest::mouseClick(w->cmdValiderTypeInsertionProfil, Qt::LeftButton);
            QVERIFY(!(*d)->boites.empty());
            QCOMPARE((*d)->boites.back().prompt, Messages[10]);
            QCOMPARE((*d)->boites.back().titre, Titres[10]);
            QVERIFY(frmCPX_Longerons::InstanceChargee());
            QCOMPARE(QApplication::focusWidget(), t);
            QCOMPARE(t->selectedText(), texte);
            QCOMPARE(InsertionLongeron, (TypeInsertionLongeron{0, 30, 8, 4}));
            // Nothing of a shape is read for any profile.
            w->optTypeTrajet[TrajetProfilQuelconque]->setChecked(true);
            QTest::mouseClick(w->cmdValiderTypeInsertionProfil, Qt::LeftButton);
        });
        QVERIFY(ChoisirInsertionLongeron());
        QCOMPARE(InsertionLongeron.TypeTrajet, TrajetProfilQuelconque);
    }
};

QTEST_MAIN(BlocLongeronsTest)
#include "bloc_longerons_test.moc"
