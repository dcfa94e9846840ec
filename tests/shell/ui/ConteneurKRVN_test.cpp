// The 4-axis container: opening from the chooser, the tabs, its geometry, its
// closing, the way back to the chooser and the children shown in front.

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>

#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "machine/etat.h"
#include "machine/manuel.h"
#include "machine/memoires_qtr5x.h"
#include "machine/tables_predefinies.h"
#include "materials/etat.h"
#include "materials/ui/frmD4X_matieres.h"
#include "platform/board/carte_logicielle.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/fenetres_enfants.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "support/dossier_temporaire.h"

using namespace korvane;

namespace {

// Runs a function on each event of the object it filters, letting it through.
class FiltreEvenements : public QObject {
public:
    // The filter is a child of its parent, so Qt deletes it together with the object it watches.
    FiltreEvenements(QObject* parent, std::function<void(QEvent*)> f) : QObject(parent), f_(std::move(f)) {}

protected:
    // The base class returns false, so every event still reaches the watched object after the
    // callback.
    bool eventFilter(QObject* o, QEvent* e) override {
        f_(e);
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(QEvent*)> f_;
};

}  // namespace

// One temporary folder and one dialog recorder serve the whole run. Each test opens the container
// with Ouvrir4X, and cleanup closes it and waits until it is unloaded, so every test starts from a
// fresh instance.
class ConteneurKRVNTest : public QObject {
    Q_OBJECT

    test::DossierTemporaire* dossier = nullptr;
    // Reached with (*d)->: boites records the boxes shown, reponses gives the answers that come
    // back, and Effacer clears both between tests.
    DialoguesDeTest* d = nullptr;
    // Records the design calls made when closing, and lets a test choose whether the save
    // succeeds.
    ConceptionConteneurMemoire conception;
    // Counts the calls to the end-of-program routine that is installed in its place.
    int fins = 0;
    // Counts the openings of the mode chooser.
    int choix = 0;

    // Instance() is only reached after Ouvrir has loaded the container.
    ConteneurKRVN& Ouvrir4X() {
        Ouvrir(FenetreMode::Conteneur4X);
        return ConteneurKRVN::Instance();
    }
    void Ini(const std::string& t) {
        dossier->ecrire("Korvane.ini", t);
        OublierProfilsEnCache();
    }
    // The "?" default tells a key that was never written apart from any real value.
    std::string Cle(const char* cle) { return LireINI("Parametres", cle, "?"); }

private slots:
    void initTestCase() {
        dossier = new test::DossierTemporaire;
        d = new DialoguesDeTest;
        CheminINI = (*dossier) / "Korvane.ini";
        // Closing the container would end the program; here the test only counts it.
        InstallerFinProgramme([this] { ++fins; });
        InstallerConceptionConteneur(&conception);
    }
    void cleanupTestCase() {
        InstallerFinProgramme({});
        InstallerConceptionConteneur(nullptr);
        delete d;
        delete dossier;
    }
    void init() {
        Ini("");
        (*d)->Effacer();
        fins = choix = 0;
        // Clears every opener, then installs only the container opener and a counter for the
        // chooser.
        ReinitialiserOuvreurs();
        InstallerConteneurKRVN();
        InstallerOuvreur(FenetreMode::ChoixDuMode, [this] { ++choix; });
        ReinitialiserEtatMachine();
        MachineCourante.EcartementUtile = 600;
        ConceptionPresente = ConceptionAvecFichier = false;
        OngletActif = "KV2D";
        MatiereUtilisee.Nom = "Depron";
        TraduireMessages({});
    }
    void cleanup() {
        // A design still present would ask a question on close, so it is dropped first.
        if (ConteneurKRVN::EstCharge()) {
            ConceptionPresente = false;
            ConteneurKRVN::Instance().close();
        }
        // Unloading can happen after close() returns, so the check is retried while events run.
        QTRY_VERIFY(!ConteneurKRVN::EstCharge());
        // Removing the page creators gives the next test empty pages.
        InstallerCreateurFenetreConteneur(0, {});
        InstallerCreateurFenetreConteneur(1, {});
    }

    void sOuvreSurLaConceptionMemeOrigineEnHaut() {
        // With the origin at the top, the 4-axis container stays on the design tab.
        MachineCourante.OrigineEnHaut = true;
        ConteneurKRVN& c = Ouvrir4X();
        QVERIFY(c.isVisible());
        QCOMPARE(c.OngletAffiche(), 0);
        QCOMPARE(OngletActif, "C4X");
        QCOMPARE(Cle("OngletActif"), "C4X");
        QVERIFY((*d)->boites.empty());
        QCOMPARE(c.SSTabModeSoft->tabText(0), "Conception 4 axes");
        QCOMPARE(c.SSTabModeSoft->tabText(1), "Découpe 4 axes");
        QCOMPARE(c.windowTitle(), "Korvane - 4 axes");
        QCOMPARE(Conteneur4X().OngletAffiche(), 0);  // the logic reaches the container

        // The cutting tab there: message 49, and nothing changes.
        QTest::mouseClick(c.SSTabModeSoft, Qt::LeftButton, {}, c.SSTabModeSoft->tabRect(1).center());
        QCOMPARE((*d)->boites.size(), 1u);
        QCOMPARE((*d)->boites[0].prompt, Messages[49]);
        QCOMPARE(c.OngletAffiche(), 0);
        QCOMPARE(OngletActif, "C4X");
        QVERIFY(c.zoneEnfants->activeSubWindow() == c.fenetresOnglets[0]);

        // Once the origin is no longer at the top, the program can switch the tab, and the key
        // follows.
        MachineCourante.OrigineEnHaut = false;
        c.AfficherOnglet(1);
        QCOMPARE(OngletActif, "D4X");
        QCOMPARE(Cle("OngletActif"), "D4X");
        QVERIFY(c.zoneEnfants->activeSubWindow() == c.fenetresOnglets[1]);
        QCOMPARE(c.fenetresOnglets[1]->pos(), QPoint(0, 0));
    }

    void lesOngletsMontrentLesFenetresInstallees() {
        // QPointer so the check reads null, and not a dangling pointer, if the container deletes
        // the page.
        QPointer<QLabel> page = new QLabel("conception");
        InstallerCreateurFenetreConteneur(0, [&] { return page.data(); });
        ConteneurKRVN& c = Ouvrir4X();
        QCOMPARE(c.fenetresOnglets[0]->widget(), page.data());
        // The tab windows have no frame of their own.
        QVERIFY(c.fenetresOnglets[0]->windowFlags() & Qt::FramelessWindowHint);
        // No window installed on the cutting tab: an empty page.
        QVERIFY(c.fenetresOnglets[1]->widget()->children().isEmpty());
    }

    void geometrieEtTaillesDesEnfants() {
        // At 15 twips per pixel: 1500 is 100, 750 is 50, 12000 is 800 and 9000 is 600, matching
        // the rectangle checked below.
        Ini("[Parametres]\r\nWindowState=0\r\nFenetreLeft=1500\r\nFenetreTop=750\r\nFenetreWidth=12000\r\n"
            "FenetreHeight=9000\r\n");
        ConteneurKRVN& c = Ouvrir4X();
        QCOMPARE(c.normalGeometry(), QRect(100, 50, 800, 600));
        // Small container: the children keep their 15420 x 9270 twips.
        c.showNormal();
        c.resize(1000, 600);
        // 15420 / 15 = 1028 and 9270 / 15 = 618, larger than the 1000 x 600 container.
        QCOMPARE(c.fenetresOnglets[0]->size(), QSize(1028, 618));
        c.resize(1200, 800);
        QCOMPARE(c.fenetresOnglets[1]->width(), 1200 - 3);  // inner width less 40 twips, in whole pixels
        // The height is whatever the container leaves below the tab bar.
        QCOMPARE(c.fenetresOnglets[1]->height(), 800 - c.SSTabModeSoft->sizeHint().height());
    }

    void laFermetureEcritLesReglagesEtTermine() {
        ConteneurKRVN& c = Ouvrir4X();
        c.showNormal();
        // 800 x 600 pixels is saved as 12000 twips wide, and WindowState 0 means not maximised.
        c.setGeometry(100, 50, 800, 600);
        c.close();
        QCOMPARE(fins, 1);
        QCOMPARE(Cle("OngletActif"), "C4X");
        QCOMPARE(Cle("WindowState"), "0");
        QCOMPARE(Cle("FenetreWidth"), "12000");
        QCOMPARE(Cle("MatiereUtilisee"), "Depron");
        QVERIFY((*d)->boites.empty());  // no design, no question
    }

    void laFermetureCoupeLaChauffeEtAttendLeMouvement() {
        // A test board plus the default table written and loaded make the program see a QTR5X
        // interface with its table.
        CarteDeTest carte;
        AppliquerTablePredefinie(MachineCourante, "(Defaut)");
        EcrireTableDansQTR5XEtChargerEnRam(0);
        InterfaceQTR5XPresente = TableTrouveeDansQTR5X = true;
        ConteneurKRVN& c = Ouvrir4X();
        // The materials window heats the wire.
        OuvrirMatieres4Axes(c.PlaceFenetreDecoupe(), {0, 20, 100, 200, 40});
        // Heating starts from the materials window's own button, so the close path has to turn it
        // off.
        QTest::mouseClick(frmD4X_matieres::Instance().optChauffeMatieres[0], Qt::LeftButton);
        QVERIFY(carte->ChauffeActive());
        // While a hand move runs the container stays, by its close box as by the
        // way back to the chooser, before any question: the move's STOP ends it
        // first, and a box that does not wait says so.
        bool ouvertPendantLeMouvement = false;
        (*d)->boites.clear();
        // The callback stands for the wait on the move's end; the close and the return to the
        // chooser tried inside it must not act, and its 16 becomes the result.
        const int16_t fin = ExecuterMouvementManuel({3200, 0, 3200, 0}, {4, 4, 4}, LectureFinManu::Fixe,
                                                    [&]() -> int16_t {
                                                        ConceptionPresente = true;
                                                        c.close();
                                                        c.RetournerAuChoix();
                                                        ConceptionPresente = false;
                                                        ouvertPendantLeMouvement = c.isVisible();
                                                        return 16;
                                                    });
        QCOMPARE(fin, int16_t{16});
        QVERIFY(ouvertPendantLeMouvement);
        QCOMPARE(fins, 0);
        QCOMPARE(choix, 0);
        // One box for each attempt, and neither waits for an answer.
        QCOMPARE(int((*d)->boites.size()), 2);
        for (const auto& b : (*d)->boites) {
            QCOMPARE(b.prompt, TexteAjoute("d2d_fermeture_en_cours"));
            QVERIFY(b.sansAttendre);
        }
        // After the move, the same close ends the program and turns the heating off.
        c.close();
        QCOMPARE(fins, 1);
        QVERIFY(!ChauffeManuelleActive);
        QVERIFY(!carte->ChauffeActive());
        // These globals are shared with later tests, so they are put back.
        InterfaceQTR5XPresente = TableTrouveeDansQTR5X = false;
        ReinitialiserEtatMachine();
    }

    void uneSauvegardeAnnuleeGardeLeConteneur() {
        ConteneurKRVN& c = Ouvrir4X();
        ConceptionPresente = true;
        // The save is answered Yes but the Save As fails, as if cancelled.
        conception.sauvegardeSousReussie = false;
        conception.modesTermines = 0;
        (*d)->reponses = {vbYes};
        c.close();
        QVERIFY(c.isVisible());
        QCOMPARE(fins, 0);
        // Saved as the real design, a temporary mode set aside meanwhile and back after.
        QVERIFY(conception.appels.size() >= 3);
        // Only the last three calls are checked; earlier ones may vary.
        const std::vector<std::string> fin(conception.appels.end() - 3, conception.appels.end());
        QCOMPARE(fin, (std::vector<std::string>{"MettreModeTemporaireDeCote", "SauverConceptionSous",
                                                "ReprendreModeTemporaire"}));
        QCOMPARE(conception.modesTermines, 0);
        // A cancelled close writes no settings.
        QCOMPARE(Cle("WindowState"), "?");
        (*d)->reponses = {vbNo};
        c.close();
        QCOMPARE(fins, 1);
    }

    void retourAuChoixSansQuestion() {
        ConteneurKRVN& c = Ouvrir4X();
        ConceptionPresente = true;
        // Even with a design present, going back to the chooser asks nothing and does not end the
        // program.
        c.RetournerAuChoix();
        QVERIFY((*d)->boites.empty());
        QCOMPARE(choix, 1);
        QCOMPARE(fins, 0);
        QVERIFY(!RetourVers2D);
        QTRY_VERIFY(!ConteneurKRVN::EstCharge());
        QCOMPARE(Cle("OngletActif"), "C4X");
    }

    // The area's own window cycling goes through the tab bar: locked (a child
    // in front, a run), Ctrl+Tab and Ctrl+Shift+Tab bring nothing forward;
    // unlocked, they change the tab as a click on it would.
    void lesTouchesDeCyclageSuiventLaBarreDOnglets() {
        ConteneurKRVN& c = Ouvrir4X();
        // A child in front of the cutting tab, with the tab bar locked.
        auto* enfant = new QLineEdit("mouvements");
        AfficherFenetreEnfant(enfant, c.PlaceFenetreDecoupe());
        c.ActiverOnglets(false);
        QApplication::setActiveWindow(&c);
        QVERIFY(QTest::qWaitForWindowActive(&c));
        // Sends Control, then Tab or Backtab, to the widget of the active window, and runs the
        // events so the container's reactions are over before the checks.
        const auto cycler = [&c](bool arriere) {
            QWidget* cible = c.zoneEnfants->activeSubWindow()->widget();
            const Qt::KeyboardModifiers m = arriere ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
            const Qt::Key k = arriere ? Qt::Key_Backtab : Qt::Key_Tab;
            QTest::keyPress(cible, Qt::Key_Control, Qt::ControlModifier);
            QTest::keyClick(cible, k, m);
            QTest::keyRelease(cible, Qt::Key_Control, {});
            QCoreApplication::processEvents();
        };
        QMdiSubWindow* devant = c.zoneEnfants->activeSubWindow();
        QCOMPARE(devant->widget(), enfant);
        // Forward, back, forward: no direction gets past the lock.
        for (bool arriere : {false, true, false}) {
            cycler(arriere);
            QVERIFY(c.zoneEnfants->activeSubWindow() == devant);
            QCOMPARE(c.OngletAffiche(), 0);
        }

        // With the child hidden and the bar unlocked, the keys act on the two tab windows from tab
        // 0.
        enfant->hide();
        c.ActiverOnglets(true);
        c.AfficherOnglet(0);
        // With two tabs, Ctrl+Tab goes from 0 to 1 and Ctrl+Shift+Tab back to 0.
        cycler(false);
        QCOMPARE(c.OngletAffiche(), 1);
        QCOMPARE(OngletActif, "D4X");
        QVERIFY(c.zoneEnfants->activeSubWindow() == c.fenetresOnglets[1]);
        cycler(true);
        QCOMPARE(c.OngletAffiche(), 0);
        QCOMPARE(OngletActif, "C4X");
        QVERIFY(c.zoneEnfants->activeSubWindow() == c.fenetresOnglets[0]);
        QVERIFY(!enfant->isVisible());
    }

    // A window of a tab comes forward only under its tab: a control of the
    // other tab's window given the focus, or the area made to activate it,
    // leaves the window in use (or the child in front of it) active, in front
    // and with the focus, and the tab bar as it was.
    void uneFenetreNeVientQueParSonOnglet() {
        QPointer<QLineEdit> pages[2] = {new QLineEdit("conception"), new QLineEdit("découpe")};
        InstallerCreateurFenetreConteneur(0, [&] { return pages[0].data(); });
        InstallerCreateurFenetreConteneur(1, [&] { return pages[1].data(); });
        ConteneurKRVN& c = Ouvrir4X();
        QApplication::setActiveWindow(&c);
        QVERIFY(QTest::qWaitForWindowActive(&c));
        // All three must hold: the active window, the top of the stacking order, and the holder of
        // the focus widget.
        const auto devant = [&c](QMdiSubWindow* s) {
            return c.zoneEnfants->activeSubWindow() == s &&
                   c.zoneEnfants->subWindowList(QMdiArea::StackingOrder).last() == s &&
                   s->isAncestorOf(QApplication::focusWidget());
        };
        const std::function<void(int)> facons[] = {
            [&](int n) { pages[n]->setFocus(Qt::OtherFocusReason); },
            [&](int n) { c.zoneEnfants->setActiveSubWindow(c.fenetresOnglets[n]); }};
        // The events that follow the attempt run before the window is looked at.
        const auto essayer = [&](const std::function<void(int)>& amener, int n) {
            amener(n);
            QCoreApplication::processEvents();
        };
        // 0, 1, 0 tries each tab in turn and coming back to the first.
        for (int onglet : {0, 1, 0}) {
            c.AfficherOnglet(static_cast<int16_t>(onglet));
            QVERIFY(devant(c.fenetresOnglets[onglet]));
            for (const auto& amener : facons) {
                // 1 - onglet is the other tab's window.
                essayer(amener, 1 - onglet);
                QVERIFY(devant(c.fenetresOnglets[onglet]));
                QCOMPARE(c.OngletAffiche(), onglet);
            }
        }
        c.AfficherOnglet(1);
        auto* enfant = new QLineEdit("matières");
        // With the child in front of tab 1, aiming at tab 0 must leave the child in front.
        AfficherFenetreEnfant(enfant, c.PlaceFenetreDecoupe());
        QMdiSubWindow* s = c.zoneEnfants->activeSubWindow();
        QCOMPARE(s->widget(), enfant);
        for (const auto& amener : facons) {
            essayer(amener, 0);
            QVERIFY(devant(s));
            QCOMPARE(c.OngletAffiche(), 1);
        }
    }

    // Whatever way the tab changes, the keys go to the window shown, even
    // when a control of the window left, losing the focus, hands it to
    // another of its controls: the window shown is active, in front and has
    // the focus, and the next key types there, never in the window left.
    void lesTouchesVontALaFenetreMontree_data() {
        QTest::addColumn<int>("depart");
        QTest::addColumn<QString>("facon");
        // Two starting tabs times four ways gives eight rows.
        for (int depart : {0, 1})
            for (const char* facon : {"Ctrl+Tab", "Ctrl+Shift+Tab", "tab click", "program"})
                QTest::addRow("from tab %d, %s", depart, facon) << depart << facon;
    }
    void lesTouchesVontALaFenetreMontree() {
        QFETCH(int, depart);
        QFETCH(QString, facon);
        struct Page {
            QPointer<QWidget> fenetre;
            QLineEdit* a;
            QLineEdit* b;
        };
        Page pages[2];
        for (Page& p : pages) {
            p.fenetre = new QWidget;
            p.a = new QLineEdit(p.fenetre);
            p.b = new QLineEdit(p.fenetre);
            p.b->move(0, 40);
            // Leaving a, the focus goes to b, whatever took it.
            auto* saut = new FiltreEvenements(p.a, [b = p.b](QEvent* e) {
                if (e->type() == QEvent::FocusOut) b->setFocus(Qt::TabFocusReason);
            });
            p.a->installEventFilter(saut);
        }
        InstallerCreateurFenetreConteneur(0, [&] { return pages[0].fenetre.data(); });
        InstallerCreateurFenetreConteneur(1, [&] { return pages[1].fenetre.data(); });
        ConteneurKRVN& c = Ouvrir4X();
        QApplication::setActiveWindow(&c);
        QVERIFY(QTest::qWaitForWindowActive(&c));
        c.AfficherOnglet(static_cast<int16_t>(depart));
        QCoreApplication::processEvents();
        // The focus starts in a, so leaving the tab triggers the hand-off to b.
        pages[depart].a->setFocus(Qt::MouseFocusReason);
        QVERIFY(pages[depart].a->hasFocus());

        const int arrivee = 1 - depart;
        const auto clavier = [] { return QApplication::focusWidget(); };
        if (facon.startsWith("Ctrl")) {
            const bool arriere = facon != "Ctrl+Tab";
            const Qt::KeyboardModifiers m = arriere ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
            const Qt::Key k = arriere ? Qt::Key_Backtab : Qt::Key_Tab;
            // Each key goes to the widget that has the focus at that moment, since the focus can
            // move between press and release.
            QTest::keyPress(clavier(), Qt::Key_Control, Qt::ControlModifier);
            QTest::keyPress(clavier(), k, m);
            QTest::keyRelease(clavier(), k, m);
            QTest::keyRelease(clavier(), Qt::Key_Control, {});
        } else if (facon == "tab click") {
            // Clicks the centre of the target tab.
            QTest::mouseClick(c.SSTabModeSoft, Qt::LeftButton, {}, c.SSTabModeSoft->tabRect(arrivee).center());
        } else {
            // The container changes the tab itself, with no key or click.
            c.AfficherOnglet(static_cast<int16_t>(arrivee));
        }
        QCoreApplication::processEvents();
        QCOMPARE(c.OngletAffiche(), arrivee);
        QVERIFY(c.zoneEnfants->activeSubWindow() == c.fenetresOnglets[arrivee]);
        QVERIFY(c.zoneEnfants->subWindowList(QMdiArea::StackingOrder).last() == c.fenetresOnglets[arrivee]);
        QWidget* focus = clavier();
        QVERIFY2(focus && c.fenetresOnglets[arrivee]->isAncestorOf(focus),
                 focus && c.fenetresOnglets[depart]->isAncestorOf(focus) ? "focus in the window left" : "no focus");
        QTest::keyClick(focus, Qt::Key_9);
        // Nothing typed in either control of the window left, and a single "9" in one of the
        // window shown.
        QCOMPARE(pages[depart].a->text() + pages[depart].b->text(), QString());
        QCOMPARE(pages[arrivee].a->text() + pages[arrivee].b->text(), "9");
    }

    void lesEnfantsSAffichentDevantLaDecoupe() {
        ConteneurKRVN& c = Ouvrir4X();
        auto* materiaux = new QLabel("matières");
        // The child gets its own frame in the area, placed where the cutting window is, and
        // becomes active.
        AfficherFenetreEnfant(materiaux, c.PlaceFenetreDecoupe());
        auto* s = qobject_cast<QMdiSubWindow*>(materiaux->parentWidget());
        QVERIFY(s);
        QCOMPARE(s->mdiArea(), c.zoneEnfants);
        QCOMPARE(s->geometry(), c.PlaceFenetreDecoupe());
        QVERIFY(s->isVisible());
        QVERIFY(c.zoneEnfants->activeSubWindow() == s);
        // The child closes itself: its frame goes too.
        materiaux->hide();
        QVERIFY(!s->isVisible());
        AfficherFenetreEnfant(materiaux, c.PlaceFenetreDecoupe());
        QVERIFY(s->isVisible());
        // Showing the child again reuses its frame: the two tab windows and one child frame make
        // three.
        QCOMPARE(c.zoneEnfants->subWindowList().size(), 3);
    }
};

QTEST_MAIN(ConteneurKRVNTest)
#include "ConteneurKRVN_test.moc"
