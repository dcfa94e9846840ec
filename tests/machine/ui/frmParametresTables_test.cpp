// The machine parameter tables window, driven by control names: its openings,
// the choice of a table, the board memories, closing, the entry rules of its
// fields, saving, creating and erasing tables, and the test area against the
// software board.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/charger_machine.h"
#include "machine/ecarts_tables.h"
#include "machine/essais_table.h"
#include "machine/etat.h"
#include "machine/fenetres_travail.h"
#include "machine/lien_qtr5x.h"
#include "machine/manuel.h"
#include "machine/memoires_qtr5x.h"
#include "machine/noms.h"
#include "machine/ouvreur_parametres.h"
#include "machine/services_matieres.h"
#include "machine/ui/frmNouvelleTable.h"
#include "machine/ui/frmParametresTables.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/evenements.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/focus_utilisateur.h"
#include "platform/ui/qt/minuterie.h"
#include "support/board_espionne.h"
#include "support/coupure_chauffe_perdue.h"
#include "support/dossier_temporaire.h"
#include "support/parcours_focus.h"
#include "support/touche_dans_une_boite.h"

using namespace korvane;

namespace {

// The single window every helper and test acts on; the first call of a test creates and loads it
// (nombreLoad is already 1 before any show), and cleanup's Decharger discards it so the next test
// starts from a fresh load.
frmParametresTables& F() { return frmParametresTables::Instance(); }

// The window asked to close as the user asks it: Escape, the window
// manager's cross, or the program's close().
void DemanderFermeture(const QString& demande) {
    // Escape as a key click on the window itself.
    if (demande == "Escape") {
        QTest::keyClick(&F(), Qt::Key_Escape);
    } else if (demande == "cross") {
        // The cross: a QCloseEvent sent to the native window handle, the route a window manager's
        // close takes, rather than QWidget::close.
        QCloseEvent croix;
        QCoreApplication::sendEvent(F().windowHandle(), &croix);
    } else {
        // Any other request, "close()" in the data rows, is the program's own close.
        F().close();
    }
}

// Finds a control by object name; a missing one ends the whole run with qFatal, so a renamed
// control stops at once instead of handing a null pointer to the test.
template <typename T = QWidget>
T* C(const QString& nom) {
    T* c = F().findChild<T*>(nom);
    if (!c) qFatal("no control %s", qPrintable(nom));
    return c;
}

// The user picks an entry of the list (also the entry already selected).
void Choisir(const QString& nom) {
    // setCurrentIndex alone does not emit activated, so the signal a user's pick gives is emitted
    // by hand; emitting it for the entry already current lets
    // laTableCouranteNeSeRechargePasMaisLesMatieresSi check that case.
    QComboBox* l = F().comboMachines;
    const int i = l->findText(nom);
    // QVERIFY in this void helper returns from the helper only: the failure is recorded and the
    // calling test goes on.
    QVERIFY(i >= 0);
    l->setCurrentIndex(i);
    emit l->activated(i);
}

// Shows the window and reports whether it became active, for QVERIFY to wrap; keys sent earlier
// would not reach its focus widget.
bool Ouvrir() {
    F().show();
    F().activateWindow();
    return QTest::qWaitForWindowActive(&F());
}

// Turns a value written with "." into the text shown with the current separator: with "," set,
// "12.346" becomes "12,346".
QString L(QString t) { return t.replace('.', QString::fromStdString(SeparateurDecimal())); }

// Leaves the current box by moving the focus to the table list, which runs the box's rules on
// leaving.
void Quitter() { F().comboMachines->setFocus(Qt::TabFocusReason); }

// A click on an option button's circle (a click beside a short caption misses it).
void Cocher(QRadioButton* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2)); }

// The box's tab shown and the box entered, as the user clicks into it.
void Entrer(QLineEdit* t) {
    // The box's page is made current first, because a widget on a hidden tab cannot take the
    // focus.
    for (int i = 0; i < 5; ++i)
        if (F().pageQTR5X[static_cast<std::size_t>(i)]->isAncestorOf(t)) F().ssTabQTR5X->setCurrentIndex(i);
    t->setFocus(Qt::TabFocusReason);
}

// A text pasted with Ctrl+V over the box's whole text.
void Coller(QLineEdit* t, const QString& texte) {
    // The clipboard filled and the whole text selected, so Ctrl+V replaces everything through the
    // paste path rather than through typed keys.
    QGuiApplication::clipboard()->setText(texte);
    t->selectAll();
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
}

// "0." then 49 zeros and a 1: a number too small for any box to show.
const QString kMinuscule = "0." + QString(49, '0') + "1";

// The input error that names a box, as the key of its name and its axis give it.
std::string RefusNommant(const char* cle, const char* axe = "") {
    // Expected prompt of a refused box: the refusal text, CRLF, the box's name, then the axis
    // after one space when given; ("param_boite_pas_par_tour", "X1") gives refusal + "\r\n" + name
    // + " X1".
    std::string nom = TexteAjoute(cle);
    if (*axe) nom += std::string(" ") + axe;
    return TexteAjoute("param_boite_refusee") + "\r\n" + nom;
}

using Carte = CarteLogicielle;
using Commandes = std::vector<std::string>;

// The commands sent, without the status polls.
Commandes SansPolls(const test::BoardEspionne& e) {
    // Every "I0" is dropped, so a comparison lists only the commands a step sends itself, however
    // many polls ran in between.
    Commandes c;
    for (const std::string& x : e.Commandes())
        if (x != "I0") c.push_back(x);
    return c;
}

// The name a board memory holds.
QString NomMemoire(const Carte& c, int m) {
    // The first eight bytes of the memory header read as Latin-1 and trimmed, so surrounding
    // whitespace in those bytes does not count when compared with a table name.
    const auto& e = c.Memoire(m).entete;
    return QString::fromLatin1(reinterpret_cast<const char*>(e.data()), 8).trimmed();
}

}  // namespace

// Each test gets its own Korvane.ini copied into a temporary folder, a software board watched by a
// spy, scripted message boxes, and recording materials services and work windows; init installs
// them all, cleanup unloads the window first and removes them again. Tests reach the window only
// through F() and the controls' object names.
class FenetreParametresTablesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DossierTemporaire> dossier;
    std::unique_ptr<CarteDeTest> carte;
    // Records what the window sends to the board: Commandes() as command texts and envois, which
    // tests clear before each step they check.
    std::unique_ptr<test::BoardEspionne> espion;
    std::unique_ptr<DialoguesDeTest> d;
    // The materials services record their calls in matieres.appels; servicesPrecedents keeps what
    // was installed before so cleanup can put it back.
    ServicesMatieresEnregistres matieres;
    ServicesMatieres* servicesPrecedents = nullptr;
    // Each records the calls made on it in appels, the 4-axis one also the block placement it was
    // given.
    FenetreTravailEnregistree fenetre2D, fenetre4Axes;
    // The table "Essai" as loaded in init, the reference for "the table in use did not change".
    TypeMachine essai;
    // Run at each turn of a wait, after Qt's events.
    std::function<void()> pendantAttente;

    const std::vector<DialoguesScriptes::Boite>& Boites() { return d->fake.boites; }
    Carte& Machine() { return carte->carte; }

    // "Valider et tester" with the board there: the table goes into memory 0
    // and the test area is enabled.
    void EntrerEnTest() {
        // A real click on "Valider et tester" with the board present; the checks make sure the
        // table was found in a board memory and the motors button opened before the spy and the
        // boxes are cleared, so later comparisons see only what follows.
        QVERIFY(Ouvrir());
        Cocher(F().optReglagesVersManu[0]);
        QVERIFY(F().optReglagesVersManu[0]->isChecked());
        QVERIFY(TableTrouveeDansQTR5X);
        QVERIFY(F().cmdMoteursOff->isEnabled());
        espion->envois.clear();
        d->fake.boites.clear();
    }
    // The four positions in the order X1, Y1, X2, Y2 of the expected step arrays, read after
    // Synchroniser.
    std::array<int32_t, 4> Positions() {
        Machine().Synchroniser();
        return {Machine().Position(Carte::X1), Machine().Position(Carte::Y1), Machine().Position(Carte::X2),
                Machine().Position(Carte::Y2)};
    }
    // End minus start on each axis; a 10 mm X+ move of side 1 alone gives {12960, 0, 0, 0}.
    std::array<int32_t, 4> Deplacement(const std::array<int32_t, 4>& depart) {
        const auto fin = Positions();
        return {fin[0] - depart[0], fin[1] - depart[1], fin[2] - depart[2], fin[3] - depart[3]};
    }
    // Switches the test heat on by a real click, checks both the program's flag and the board,
    // then clears the spy so the heat-on does not show in later command lists.
    void Allumer() {
        Cocher(F().optChauffeParam[0]);
        QVERIFY(ChauffeManuelleActive);
        QVERIFY(Machine().ChauffeActive());
        espion->envois.clear();
    }

private slots:
    // The INI copy and the cache reset come before anything reads a profile, and the machine state
    // is reset and the names listed before "Essai" is loaded.
    void init() {
        dossier = std::make_unique<test::DossierTemporaire>();
        CheminINI = (dossier->chemin() / "Korvane.ini").string();
        // Tests write to this copy only; the test data file stays as it is.
        std::filesystem::copy_file(test::CheminDonneesTest("machine/parametres.ini"), CheminINI);
        // Profiles read by an earlier test would otherwise come from the cache rather than from
        // the new copy.
        OublierProfilsEnCache();
        DefinirSeparateurDecimal(".");
        Langue = "Francais";
        ReinitialiserEtatMachine();
        RemplirNomsMachines();
        MachineCourante.Nom = "Essai";
        // 1 is what ChargerMachine returns for a table that loads, as every test compares it.
        QCOMPARE(ChargerMachine("Essai"), 1);
        essai = MachineCourante;
        carte = std::make_unique<CarteDeTest>();
        // Sets how far the board's clock moves at each exchange; coupurePerdue replaces it with
        // its own step.
        carte->horloge.DefinirPasParEchange(5'000'000);
        espion = std::make_unique<test::BoardEspionne>(carte->carte);
        // The board flags are cleared so the window's opening has to find and report the board
        // itself.
        TablesQTR5X = {};
        InterfaceQTR5XPresente = false;
        TableTrouveeDansQTR5X = false;
        d = std::make_unique<DialoguesDeTest>();
        matieres = ServicesMatieresEnregistres{};
        servicesPrecedents = InstallerServicesMatieres(&matieres);
        fenetre2D = fenetre4Axes = FenetreTravailEnregistree{};
        InstallerFenetreTravail(ModeTravail::KV2D, &fenetre2D);
        InstallerFenetreTravail(ModeTravail::Axes4, &fenetre4Axes);
        OngletActif = "KV2D";
        ConceptionPresente = false;
        ParametresDecoupe4X = {};
        // The program's wait loop calls this at each turn: Qt's events first, then pendantAttente,
        // which lets a test press buttons or close the window in the middle of a move.
        InstallerDoEvents([this] {
            QCoreApplication::processEvents();
            if (pendantAttente) pendantAttente();
        });
    }

    // The window is unloaded first, while its board, boxes and services are still installed; then
    // everything init installed is removed and the globals a test may have set are reset.
    void cleanup() {
        frmParametresTables::Decharger();
        InstallerDoEvents({});
        pendantAttente = {};
        InstallerFenetreTravail(ModeTravail::KV2D, nullptr);
        InstallerFenetreTravail(ModeTravail::Axes4, nullptr);
        InstallerServicesMatieres(servicesPrecedents);
        OngletActif.clear();
        ChauffeManuelleActive = false;
        StopIncrementsTest = StopMouvementTest = MoteursArretes = false;
        d.reset();
        espion.reset();
        carte.reset();
        CheminINI.clear();
        dossier.reset();
        ReinitialiserEtatMachine();
        DefinirSeparateurDecimal(".");
        Langue = "Francais";
    }

    // --- Openings -------------------------------------------------------

    void uneSecondeOuvertureNeRafraichitQueLAffichage() {
        // Before any show: one load, no activation, four tables listed and none selected; the
        // first activation selects the table in use.
        QCOMPARE(F().nombreLoad, 1);
        QCOMPARE(F().nombreActivate, 0);
        QCOMPARE(F().comboMachines->count(), 4);  // (Defaut), RB4X-m1, Essai, Cassee
        QCOMPARE(F().comboMachines->currentIndex(), -1);

        QVERIFY(Ouvrir());
        QCOMPARE(F().nombreActivate, 1);
        QCOMPARE(F().comboMachines->currentText(), QString("Essai"));
        // The INI holds "980" (see uneNouvelleTableEstPremiereEtCourante) and the box shows it
        // with one decimal.
        QCOMPARE(C<QLineEdit>("txtDimensions_0")->text(), QString("980.0"));
        QCOMPARE(C<QLabel>("lblLargeurPlateau")->text(), QString("500.0"));
        QVERIFY(InterfaceQTR5XPresente);
        QCOMPARE(C<QRadioButton>("optChoixMemoire_0")->text(), QString("n°1 : (Defaut)"));
        // Memory 3's caption takes whatever name the board's memory holds.
        QCOMPARE(C<QRadioButton>("optChoixMemoire_2")->text(),
                 QString("n°3 : ") + QString::fromStdString(TablesQTR5X[2].Nom));
        QVERIFY(C<QLabel>("lblNomReserve")->isHidden());
        QVERIFY(C<QLabel>("imgPetitCadenas_2")->isHidden());
        QVERIFY(C<QLineEdit>("txtDimensions_0")->isEnabled());
        // The test area is off until a table is saved for a test.
        QVERIFY(!C("hscChauffeParam")->isEnabled());
        QVERIFY(!C("optMvtParam1_3")->isEnabled());
        QVERIFY(!C("txtMvtValeur_2")->isEnabled());
        QVERIFY(!C<QPushButton>("cmdMoteursOff")->isEnabled());
        QVERIFY(!C<QLabel>("imgMiniCadenas_0")->isHidden());
        // Opening calls no materials service.
        QVERIFY(matieres.appels.empty());

        // An edit not saved, then the window closed and opened again.
        C<QLineEdit>("txtDimensions_0")->setText("123");
        // An entry added by hand: it is still there after the reopening only if the list is not
        // filled again.
        F().comboMachines->addItem("Marque");
        F().close();  // the scripted answer is Yes
        QVERIFY(F().isHidden());
        // Changed behind the window: the second activation shows MachineCourante again, which also
        // drops the unsaved "123".
        MachineCourante.CourseX = 1234;
        QVERIFY(Ouvrir());
        QCOMPARE(F().nombreLoad, 1);
        QCOMPARE(F().nombreActivate, 2);
        QCOMPARE(F().comboMachines->itemText(4), QString("Marque"));  // not filled again
        QCOMPARE(C<QLineEdit>("txtDimensions_0")->text(), QString("1234.0"));
    }

    void sansCarteLaFenetreResteUtilisable() {
        // Without a board each memory caption shows dashes, and the table list still works.
        carte->carte.Debrancher();
        QVERIFY(Ouvrir());
        QVERIFY(!InterfaceQTR5XPresente);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(C<QRadioButton>(QString("optChoixMemoire_%1").arg(k))->text(),
                     QString("n°%1 : --------").arg(k + 1));
        Choisir("RB4X-m1");
        QCOMPARE(C<QLineEdit>("txtVmaxSansAcc_0")->text(), QString("40.0"));
        QVERIFY(C<QComboBox>("comboMachines")->isEnabled());
    }

    void uneTableReserveeGriseLesOngletsAvecCadenas() {
        QVERIFY(Ouvrir());
        // Choosing a reserved table still makes it the table in use and writes MachineUtilisee;
        // only its editing is locked.
        Choisir("(Defaut)");
        QCOMPARE(MachineCourante.Nom, std::string("(Defaut)"));
        QCOMPARE(C<QLineEdit>("txtVmaxSansAcc_0")->text(), QString("6.0"));
        QVERIFY(!C<QLabel>("lblNomReserve")->isHidden());
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!C<QLabel>(QString("imgPetitCadenas_%1").arg(i))->isHidden());
            // Tab captions turn grey (0xC0C0C0) while the tab bar itself stays usable.
            QCOMPARE(F().ssTabQTR5X->tabBar()->tabTextColor(i), CouleurQt(0xC0C0C0));
        }
        QVERIFY(!C<QLineEdit>("txtDimensions_0")->isEnabled());
        QVERIFY(!C<QCheckBox>("chkFinsDeCoursesActives")->isEnabled());
        QVERIFY(F().ssTabQTR5X->tabBar()->isEnabled());  // the values can still be looked at
        QVERIFY(F().comboMachines->isEnabled());
        QCOMPARE(LireINI("Parametres", "MachineUtilisee", ""), std::string("(Defaut)"));
        // Changing the table reloads the materials and refills the 4-axis materials lists, in this
        // order.
        QCOMPARE(matieres.appels, (std::vector<std::string>{"ChargerMatieres", "RemplirCombosMatieres4Axes"}));

        Choisir("Essai");
        QVERIFY(C<QLabel>("lblNomReserve")->isHidden());
        QVERIFY(C<QLabel>("imgPetitCadenas_4")->isHidden());
        QVERIFY(C<QLineEdit>("txtDimensions_0")->isEnabled());
        // The origin search stays off while the switches are off.
        QVERIFY(!C<QCheckBox>("chkDetectionOrigineParInters")->isEnabled());
    }

    // Choosing the entry already shown does not reload the table (CourseX keeps the 1 set by
    // hand), yet the materials are reloaded.
    void laTableCouranteNeSeRechargePasMaisLesMatieresSi() {
        QVERIFY(Ouvrir());
        MachineCourante.CourseX = 1;
        Choisir("Essai");
        QCOMPARE(MachineCourante.CourseX, 1);
        QCOMPARE(matieres.appels, (std::vector<std::string>{"ChargerMatieres", "RemplirCombosMatieres4Axes"}));
    }

    void uneTableChoisieDevientLaTableEnUsage() {
        QVERIFY(Ouvrir());
        // As if the link refresh had found the table in a board memory.
        TableTrouveeDansQTR5X = true;
        MachineCourante.NumeroTable = 2;
        Choisir("RB4X-m1");
        QCOMPARE(LireINI("Parametres", "MachineUtilisee", ""), std::string("RB4X-m1"));
        QCOMPARE(MachineCourante.VmaxSansAccXY, 40.0f);
        // The board holds some other table in its memory: motion waits for the next link refresh.
        QVERIFY(!TableTrouveeDansQTR5X);
        // Closing keeps the choice already written in the INI.
        F().close();
        QCOMPARE(LireINI("Parametres", "MachineUtilisee", ""), std::string("RB4X-m1"));
    }

    void unChargementRateGardeLaTablePrecedente() {
        QVERIFY(Ouvrir());
        TableTrouveeDansQTR5X = true;
        C<QLineEdit>("txtDimensions_1")->setText("42.0");  // an edit on screen
        // "Cassee" is listed but fails to load: the loader's critical box appears and everything
        // stays as it was, the unsaved edit on screen included.
        Choisir("Cassee");
        QVERIFY(!Boites().empty());  // the loading's own message
        QCOMPARE(Boites().back().boutons & vbCritical, vbCritical);
        QCOMPARE(MachineCourante, essai);
        QCOMPARE(F().comboMachines->currentText(), QString("Essai"));
        QCOMPARE(C<QLineEdit>("txtDimensions_1")->text(), QString("42.0"));
        QCOMPARE(LireINI("Parametres", "MachineUtilisee", ""), std::string("Essai"));
        QVERIFY(TableTrouveeDansQTR5X);
        QVERIFY(matieres.appels.empty());
    }

    // In the editing mode with the heat option set by hand, a close asks question 221 with Yes/No;
    // "No" keeps the window shown, and "Yes" given to an Escape hides it while the form stays
    // loaded.
    void fermerEnEditionDemande221() {
        QVERIFY(Ouvrir());
        F().optChauffeParam[0]->setChecked(true);
        d->fake.reponses = {vbNo};
        F().close();
        QVERIFY(F().isVisible());
        QCOMPARE(Boites().back().prompt, Messages[221]);
        QCOMPARE(Boites().back().boutons, vbYesNo);
        QCOMPARE(Boites().back().titre, Titres[221]);
        QVERIFY(F().optChauffeParam[1]->isChecked());  // the heat goes off first
        d->fake.reponses = {vbYes};
        QTest::keyClick(&F(), Qt::Key_Escape);
        QVERIFY(F().isHidden());
        QVERIFY(frmParametresTables::EstChargee());
    }

    // A close request from the window manager (the title bar's cross,
    // wmctrl -c) that reaches the window while its own question "Quitter
    // quand même ?" is up changes nothing: "Non" keeps it shown and usable,
    // "Oui" closes it, and the gear of either mode opens it again.
    void fermeeSousSaQuestion_data() {
        QTest::addColumn<QString>("demande");  // how the close that asks is asked
        QTest::addColumn<bool>("pres");       // the 4-axis gear, else the 2D one
        for (const char* demande : {"Escape", "cross", "close()"})
            for (bool pres : {false, true})
                QTest::addRow("%s, %s gear", demande, pres ? "4-axis" : "2D") << demande << pres;
    }
    // The openers run the window in a wait of their own (see ouvreurs), so everything happens from
    // a zero-delay timer that fires inside that wait.
    void fermeeSousSaQuestion() {
        QFETCH(QString, demande);
        QFETCH(bool, pres);
        // Installs the openers that ouvrir calls.
        InstallerFenetreParametresTables();
        const auto ouvrir = [pres] {
            if (pres)
                OuvrirFenetreParametresTablesPres(QPoint(100, 50));
            else
                QVERIFY(OuvrirParametresTables());
        };
        const auto demander = [&demande] { DemanderFermeture(demande); };
        int questions = 0;
        bool montreeApresNon = false, utilisableApresNon = false, fermeeApresOui = false;
        QTimer::singleShot(0, [&] {
            F().activateWindow();
            // A window that never becomes active is hidden so the opener's wait ends and the
            // checks below fail instead of hanging.
            if (!QTest::qWaitForWindowActive(&F())) return F().hide();
            // Each time question 221 is up, one more window-manager close reaches the window
            // before the scripted answer is applied.
            d->fake.surBoite = [&](const DialoguesScriptes::Boite& b) {
                if (b.prompt != Messages[221]) return;
                ++questions;
                QCloseEvent gestionnaire;  // the window manager's close
                QCoreApplication::sendEvent(F().windowHandle(), &gestionnaire);
            };
            d->fake.reponses = {vbNo};
            demander();
            // Shown means the widget, its native window and the active window all agree.
            montreeApresNon = F().isVisible() && F().windowHandle()->isVisible() && F().isActiveWindow();
            QLineEdit* vitesse = F().txtMmParTour[0];  // still takes what is typed
            QTest::mouseClick(vitesse, Qt::LeftButton);
            vitesse->selectAll();
            QTest::keyClicks(vitesse, "5");
            utilisableApresNon = vitesse->hasFocus() && vitesse->text() == "5";
            d->fake.reponses = {vbYes};
            demander();
            fermeeApresOui = F().isHidden();
            d->fake.surBoite = {};
            if (F().isVisible()) F().hide();  // a failure's window, so that the test goes on
        });
        ouvrir();
        // Two questions, one per demander: the nested closes asked nothing more.
        QCOMPARE(questions, 2);
        QVERIFY(montreeApresNon);
        QVERIFY(utilisableApresNon);
        QVERIFY(fermeeApresOui);

        // The window hidden under "Oui" opens again through the same opener.
        bool rouverte = false;
        QTimer::singleShot(0, [&] {
            rouverte = F().isVisible();
            F().hide();
        });
        ouvrir();
        QVERIFY(rouverte);
        // The opener removed so later tests do not go through it.
        InstallerOuvreurParametresTables({});
    }

    // --- Saving --------------------------------------------------------

    void validerEtTesterEcritLaMemoireChoisie() {
        QVERIFY(Ouvrir());
        QCOMPARE(F().hscChauffeParam->maximum(), 140);  // twice the table's maximum heat
        QCOMPARE(F().hscChauffeParam->value(), 70);
        // The label shows half the slider value as a percentage: 70 gives "35.0 %", and 0 gives
        // "0.0 %" in chauffeDeTest.
        QCOMPARE(C<QLabel>("lblChauffeParamSoft")->text(), QString("35.0 %"));
        espion->envois.clear();
        // Memory 3 chosen before saving; MemoireActive counts from 0, hence 2.
        C<QRadioButton>("optChoixMemoire_2")->setChecked(true);
        C<QLineEdit>("txtVmaxSansAcc_0")->setText("15.0");
        Cocher(F().optReglagesVersManu[0]);

        // A test save sends exactly these commands, in this order, polls aside.
        QCOMPARE(SansPolls(*espion), (Commandes{"T4", "T6", "T8", "T1", "M0"}));
        QCOMPARE(Machine().MemoireActive(), 2);
        QCOMPARE(NomMemoire(Machine(), 2), QString("Essai"));
        QCOMPARE(C<QRadioButton>("optChoixMemoire_2")->text(), QString("n°3 : Essai"));
        // After the save the table is known to be in the board and its memory number recorded.
        QVERIFY(TableTrouveeDansQTR5X);
        QCOMPARE(MachineCourante.NumeroTable, uint8_t{2});
        // The edited value reaches the table's INI section as typed.
        QCOMPARE(LireINI("Machine_Essai", "VmaxSansAccXY", ""), std::string("15.0"));
        // The 2D window's heat and speed cursors and its materials are refreshed after the save,
        // and the materials service rebuilds its default.
        QCOMPARE(fenetre2D.appels, (std::vector<std::string>{"InitialiserCurseursChauffe",
                                                             "InitialiserCurseursVitesseSaignee", "RemplirMatieres"}));
        QCOMPARE(matieres.appels, (std::vector<std::string>{"ConstruireMatiereParDefaut"}));
        QVERIFY(Boites().empty());
        // The test mode: the table and its choice locked, the test area open.
        QVERIFY(F().optReglagesVersManu[0]->isChecked());
        QVERIFY(!C<QLineEdit>("txtDimensions_0")->isEnabled());
        QVERIFY(!F().comboMachines->isEnabled());
        QVERIFY(C("hscChauffeParam")->isEnabled());
        QVERIFY(C("cmdGoIncrements")->isEnabled());
        QVERIFY(C<QLabel>("imgMiniCadenas_0")->isHidden());

        // "Modifier" unlocks the table and the list and closes the test area again.
        Cocher(F().optReglagesVersManu[1]);
        QVERIFY(C<QLineEdit>("txtDimensions_0")->isEnabled());
        QVERIFY(F().comboMachines->isEnabled());
        QVERIFY(!C("hscChauffeParam")->isEnabled());
    }

    // A number its field cannot hold, in a box of another tab: "Valider et
    // quitter" and "Valider et tester" give the input error naming the box,
    // bring the box forward in the editing mode, and change neither the table
    // in use, nor Korvane.ini, nor the board.
    void uneValeurQueLaTableNeTientPasNommeSaCase_data() {
        QTest::addColumn<bool>("tester");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("nom");
        QTest::newRow("valider et quitter, décimal")
            << false << "txtVRapide" << QString(40, '9') << QString::fromStdString(TexteAjoute("param_boite_v_rapide"));
        QTest::newRow("valider et tester, entier 32 bits")
            << true << "txtDimensions_8" << QString(12, '9')
            << QString::fromStdString(TexteAjoute("param_boite_rangement_x"));
        QTest::newRow("valider et tester, au-delà d'un double")
            << true << "txtMmParTour_2" << QString(400, '9')
            << QString::fromStdString(TexteAjoute("param_boite_mm_par_tour") + " Y1");
    }
    // The text goes in with setText, bypassing the key rules, and another tab is shown, so the
    // refusal has to bring the box's own tab back.
    void uneValeurQueLaTableNeTientPasNommeSaCase() {
        QFETCH(bool, tester);
        QFETCH(QString, boite);
        QFETCH(QString, texte);
        QFETCH(QString, nom);
        QVERIFY(Ouvrir());
        espion->envois.clear();
        const std::string avant = test::DossierTemporaire::lire(CheminINI);
        auto* t = C<QLineEdit>(boite);
        t->setText(texte);
        F().ssTabQTR5X->setCurrentIndex(1);
        if (tester)
            Cocher(F().optReglagesVersManu[0]);
        else
            QTest::mouseClick(F().cmdValiderParam, Qt::LeftButton);
        // One box naming the field; the window stays in the editing mode with that box focused and
        // its whole text selected for correction.
        QCOMPARE(Boites().size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(Boites()[0].prompt),
                 QString::fromStdString(TexteAjoute("param_boite_refusee")) + "\r\n" + nom);
        QCOMPARE(Boites()[0].titre, TitreAjoute("param_boite_refusee"));
        QVERIFY(F().isVisible());
        QVERIFY(F().optReglagesVersManu[1]->isChecked());
        QVERIFY(t->isEnabled());
        QVERIFY(F().pageQTR5X[static_cast<std::size_t>(F().ssTabQTR5X->currentIndex())]->isAncestorOf(t));
        QVERIFY(t->hasFocus());
        QCOMPARE(t->selectedText(), texte);
        // Neither the table in use, nor the INI bytes, nor the board changed.
        QVERIFY(MachineCourante == essai);
        QCOMPARE(test::DossierTemporaire::lire(CheminINI), avant);
        QVERIFY(SansPolls(*espion).empty());
    }

    // A paste the box's keys could not have typed (a sign, an exponent) is
    // refused with the input error that names the box, which keeps its text:
    // "Valider et tester" then writes the table as it wrote it before.
    void unCollageQueLesTouchesRefusentLaisseLaTable_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("colle");
        QTest::addColumn<std::string>("refus");
        QTest::newRow("signe, pas par tour X1")
            << "txtPasParTour_0" << "-5" << RefusNommant("param_boite_pas_par_tour", "X1");
        QTest::newRow("exposant, pas par tour X1")
            << "txtPasParTour_0" << "3.5e38" << RefusNommant("param_boite_pas_par_tour", "X1");
        QTest::newRow("exposant, mm par tour Y1")
            << "txtMmParTour_2" << "1e-3" << RefusNommant("param_boite_mm_par_tour", "Y1");
        QTest::newRow("signe, course X") << "txtDimensions_0" << "-980" << RefusNommant("param_boite_course_x");
        QTest::newRow("exposant, V rapide") << "txtVRapide" << "2E1" << RefusNommant("param_boite_v_rapide");
        QTest::newRow("signe, distance d'origine X2")
            << "txtMmFDCOrigine_1" << "-2.5" << RefusNommant("param_boite_distance_origine", "X2");
    }
    // A test save then "Modifier" first, so the INI already holds the table as a test save writes
    // it; the refused paste must leave those bytes as they are.
    void unCollageQueLesTouchesRefusentLaisseLaTable() {
        QFETCH(QString, boite);
        QFETCH(QString, colle);
        QFETCH(std::string, refus);
        QVERIFY(Ouvrir());
        Cocher(F().optReglagesVersManu[0]);
        Cocher(F().optReglagesVersManu[1]);
        const std::string ecrite = test::DossierTemporaire::lire(CheminINI);
        const TypeMachine enUsage = MachineCourante;
        d->fake.boites.clear();
        auto* t = C<QLineEdit>(boite);
        Entrer(t);
        const QString avant = t->text();
        // The paste is refused at once: the text stays as before and one box names the field.
        Coller(t, colle);
        QCOMPARE(t->text(), avant);
        QCOMPARE(Boites().size(), std::size_t{1});
        QCOMPARE(Boites()[0].prompt, refus);
        QCOMPARE(Boites()[0].titre, TitreAjoute("param_boite_refusee"));
        Quitter();
        // The next test save writes the same bytes again and shows no further box.
        Cocher(F().optReglagesVersManu[0]);
        QCOMPARE(Boites().size(), std::size_t{1});
        QCOMPARE(test::DossierTemporaire::lire(CheminINI), ecrite);
        QVERIFY(MachineCourante == enUsage);
    }

    // Leaving a box: a number beyond a double, typed or pasted, is never read
    // as 0: the input error names the box, which gets its value back; a value
    // too small for the box's pattern is the zero its rule replaces. Whatever
    // "Valider et tester" saves then, it is never the zero.
    void uneValeurQueLaCaseNeMontrePasSuitSesRegles_data() {
        // quitte is the text once the box is left: for the nines the value in force comes back
        // (200, 2, 8.0, 20.0); kMinuscule becomes "1.0" under message 242, as a zero does.
        QTest::addColumn<QString>("boite");
        QTest::addColumn<bool>("collee");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<std::string>("message");
        QTest::addColumn<QString>("quitte");
        const QString neufs(400, '9');
        const std::string pas = RefusNommant("param_boite_pas_par_tour", "X1");
        QTest::newRow("neufs tapés, pas par tour X1") << "txtPasParTour_0" << false << neufs << pas << "200";
        QTest::newRow("neufs collés, pas par tour X1") << "txtPasParTour_0" << true << neufs << pas << "200";
        QTest::newRow("neufs collés, micropas Y2")
            << "txtMicroPas_3" << true << neufs << RefusNommant("param_boite_micropas", "Y2") << "2";
        QTest::newRow("neufs tapés, mm par tour X2")
            << "txtMmParTour_1" << false << neufs << RefusNommant("param_boite_mm_par_tour", "X2") << "8.0";
        QTest::newRow("neufs collés, V rapide")
            << "txtVRapide" << true << neufs << RefusNommant("param_boite_v_rapide") << "20.0";
        QTest::newRow("minuscule collé, mm par tour X1")
            << "txtMmParTour_0" << true << kMinuscule << Messages[242] << "1.0";
        QTest::newRow("minuscule tapé, mm par tour X1")
            << "txtMmParTour_0" << false << kMinuscule << Messages[242] << "1.0";
    }
    void uneValeurQueLaCaseNeMontrePasSuitSesRegles() {
        QFETCH(QString, boite);
        QFETCH(bool, collee);
        QFETCH(QString, texte);
        QFETCH(std::string, message);
        QFETCH(QString, quitte);
        // zero picks the rows where a rule replaces a zero rather than refusing the box.
        const bool zero = message == Messages[242];
        QVERIFY(Ouvrir());
        Cocher(F().optReglagesVersManu[0]);
        Cocher(F().optReglagesVersManu[1]);
        const std::string ecrite = test::DossierTemporaire::lire(CheminINI);
        d->fake.boites.clear();
        auto* t = C<QLineEdit>(boite);
        Entrer(t);
        if (collee) {
            Coller(t, texte);
        } else {
            t->selectAll();
            QTest::keyClicks(t, texte);
        }
        // The box takes every character, typed or pasted; its rules apply only when it is left.
        QCOMPARE(t->text(), texte);
        Quitter();
        QCOMPARE(t->text(), quitte);
        QCOMPARE(Boites().size(), std::size_t{1});
        QCOMPARE(Boites()[0].prompt, message);
        QCOMPARE(Boites()[0].titre, zero ? Titres[242] : TitreAjoute("param_boite_refusee"));
        Cocher(F().optReglagesVersManu[0]);
        QCOMPARE(Boites().size(), std::size_t{1});
        // What is saved is the 1.0 the box shows, in MachineCourante and in the INI, never 0.
        if (zero) {
            QCOMPARE(MachineCourante.MmParTourX1, 1.0f);
            QCOMPARE(LireNombreFichier(LireINI("Machine_Essai", "MmParTourX1", "")), 1.0);
        } else {
            // Refused rows: the test save writes exactly the file the earlier test save wrote.
            QCOMPARE(test::DossierTemporaire::lire(CheminINI), ecrite);
        }
    }

    // A value typed, left and saved by "Valider et tester" is the one in
    // force: a number beyond a double typed over it after "Modifier" gives it
    // back to the box, and the next "Valider et tester" writes it again, not
    // the value the box showed before it (written as the box shows it, the
    // value changed no text but the user's).
    void unRefusRendLaValeurValidee_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("cle");
        QTest::newRow("pas par tour X1") << "txtPasParTour_0" << "500" << "PasParTourMoteurX1";
        QTest::newRow("micropas Y2") << "txtMicroPas_3" << "4" << "MicroPasY2";
        QTest::newRow("mm par tour X2") << "txtMmParTour_1" << "7.5" << "MmParTourX2";
        QTest::newRow("V rapide") << "txtVRapide" << "25.0" << "VitesseRapide";
        QTest::newRow("chauffe de nettoyage") << "txtChauffeNettoyage" << "50" << "ChauffeNettoyage";
    }
    // A valid value is typed, left and saved by a test save, changing its INI key; after
    // "Modifier", 400 nines are refused on leaving, the box shows that saved value again, and the
    // next test save leaves the INI exactly as the first wrote it.
    void unRefusRendLaValeurValidee() {
        QFETCH(QString, boite);
        QFETCH(QString, valeur);
        QFETCH(QString, cle);
        QVERIFY(Ouvrir());
        auto* t = C<QLineEdit>(boite);
        const std::string avant = LireINI("Machine_Essai", cle.toStdString(), "");
        Entrer(t);
        t->selectAll();
        QTest::keyClicks(t, valeur);
        Quitter();
        QCOMPARE(t->text(), valeur);
        Cocher(F().optReglagesVersManu[0]);
        QVERIFY(F().optReglagesVersManu[0]->isChecked());
        const std::string ecrite = test::DossierTemporaire::lire(CheminINI);
        QVERIFY(LireINI("Machine_Essai", cle.toStdString(), "") != avant);

        Cocher(F().optReglagesVersManu[1]);
        d->fake.boites.clear();
        Entrer(t);
        t->selectAll();
        QTest::keyClicks(t, QString(400, '9'));
        Quitter();
        QCOMPARE(Boites().size(), std::size_t{1});
        QCOMPARE(Boites()[0].titre, TitreAjoute("param_boite_refusee"));
        QCOMPARE(t->text(), valeur);
        Cocher(F().optReglagesVersManu[0]);
        QCOMPARE(Boites().size(), std::size_t{1});
        QCOMPARE(test::DossierTemporaire::lire(CheminINI), ecrite);
    }

    // The test speed: a pasted exponent or sign is refused with the speed's
    // own error, and the box keeps the speed the move will run at (3.5e38 was
    // read as 3.5 mm/s).
    void uneVitesseDeTestColleeAvecExposantEstRefusee() {
        EntrerEnTest();
        auto* vitesse = C<QLineEdit>("txtVitesseChoisieParam");
        C<QRadioButton>("optVitesseRelManu_0")->setChecked(true);
        vitesse->setText("4.0");
        vitesse->setFocus(Qt::TabFocusReason);
        // Each paste gives one box with the speed's own message and leaves "4.0"; leaving the box
        // afterwards keeps it.
        for (const char* colle : {"3.5e38", "-4"}) {
            d->fake.boites.clear();
            Coller(vitesse, colle);
            QCOMPARE(vitesse->text(), QString("4.0"));
            QCOMPARE(Boites().size(), std::size_t{1});
            QCOMPARE(Boites()[0].prompt, std::string("Valeur de Vitesse incorrecte"));
        }
        Quitter();
        QCOMPARE(vitesse->text(), QString("4.0"));
    }

    // Two outputs set to the same choice refuse the test save before anything is written or sent:
    // both lists are marked 0x8080FF, one critical box appears and the window returns to editing.
    void deuxSortiesIdentiquesEnRougeClair() {
        QVERIFY(Ouvrir());
        espion->envois.clear();
        const std::string avant = test::DossierTemporaire::lire(CheminINI);
        auto* dir2 = C<QComboBox>("comboDirOut_2");
        auto* step0 = C<QComboBox>("comboStepOut_0");
        C<QComboBox>("comboDirOut_1")->setCurrentIndex(EntreeSansSortie);
        dir2->setCurrentIndex(2);  // "Out 3"
        step0->setCurrentIndex(2);
        Cocher(F().optReglagesVersManu[0]);
        QCOMPARE(dir2->property("couleurFond").toInt(), 0x8080FF);
        QCOMPARE(step0->property("couleurFond").toInt(), 0x8080FF);
        QVERIFY(F().CouleurFondSortieNormale(C<QComboBox>("comboDirOut_1")));
        QCOMPARE(Boites().size(), std::size_t{1});
        QCOMPARE(Boites()[0].boutons, vbCritical);
        QVERIFY(espion->envois.empty());
        QCOMPARE(test::DossierTemporaire::lire(CheminINI), avant);
        QVERIFY(F().optReglagesVersManu[1]->isChecked());
        QVERIFY(C<QLineEdit>("txtDimensions_0")->isEnabled());
        // A choice in any output list restores the colours.
        auto* autre = C<QComboBox>("comboStepOut_4");
        // Activating another output list, even on its current index, clears every mark.
        emit autre->activated(autre->currentIndex());
        QVERIFY(F().CouleurFondSortieNormale(dir2));
        QVERIFY(F().CouleurFondSortieNormale(step0));
    }

    void sansCarteLeTestRevientEnEdition() {
        // Without a board a test save still writes the INI, then shows message 226 and returns to
        // the editing mode with the test area closed.
        Machine().Debrancher();
        QVERIFY(Ouvrir());
        C<QLineEdit>("txtVmaxSansAcc_0")->setText("15.0");
        Cocher(F().optReglagesVersManu[0]);
        QCOMPARE(LireINI("Machine_Essai", "VmaxSansAccXY", ""), std::string("15.0"));
        QCOMPARE(Boites().size(), std::size_t{1});
        QCOMPARE(Boites()[0].prompt, Messages[226]);
        QVERIFY(F().optReglagesVersManu[1]->isChecked());
        QVERIFY(C<QLineEdit>("txtDimensions_0")->isEnabled());
        QVERIFY(!C("hscChauffeParam")->isEnabled());
    }

    void validerEtQuitterCoupeLaChauffeEtCache() {
        // The 4-axis tab active and no design, so closing places the block from the table.
        OngletActif = "D4X";
        ParametresDecoupe4X = {};
        EntrerEnTest();
        Allumer();
        // "Valider et quitter" from the test mode with the heat on: P0 comes first, then the same
        // commands as a test save; the window leaves the test mode with the heat off.
        QTest::mouseClick(F().cmdValiderParam, Qt::LeftButton);
        QVERIFY(F().isHidden());
        QCOMPARE(SansPolls(*espion), (Commandes{"P0", "T4", "T6", "T8", "T1", "M0"}));
        QVERIFY(!ChauffeManuelleActive);
        QVERIFY(F().optReglagesVersManu[1]->isChecked());
        QVERIFY(F().optChauffeParam[1]->isChecked());
        // No design: the cutting window starts again from the table's block position.
        const std::vector<std::string> fin(fenetre4Axes.appels.end() - 2, fenetre4Axes.appels.end());
        QCOMPARE(fin, (std::vector<std::string>{"PlacerBlocParDefaut", "EffacerDessinTableD4X"}));
        // The first box of the block position and OffsetBlocX both take 7.25.
        QCOMPARE(fenetre4Axes.placement.txtPositionBloc, (std::array<std::string, 4>{"7.25", "0.0", "0.0", "500.0"}));
        QCOMPARE(ParametresDecoupe4X.OffsetBlocX, 7.25);
        QVERIFY(Boites().empty());
    }

    // Each built-in table as the table in use, the way a start-up makes it
    // so: named by MachineUtilisee, held by board memory 2 of the memories
    // file, found there by the link refresh. "Valider et quitter" at once
    // changes neither file; the 2D tables, which the list does not offer, are
    // shown by name as reserved and cannot be saved for a test either.
    void uneTableIntegreeEnUsageValiderNeChangeAucunFichier_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("memoire");  // where the refresh finds it
        QTest::addColumn<bool>("listee");
        QTest::newRow("(Defaut)") << "(Defaut)" << 0 << true;  // a fresh board's memory 1 holds it already
        QTest::newRow("RB4X-m1") << "RB4X-m1" << 1 << true;
        QTest::newRow("RB2d v12") << "RB2d v12" << 1 << false;
        QTest::newRow("RB2d v10") << "RB2d v10" << 1 << false;
    }
    // Built as a start-up: the board's memories go to a file in the temporary folder, the table is
    // written to memory index 1 and named in MachineUtilisee, then the state is reset, names
    // listed, the table reloaded and the link refresh run.
    void uneTableIntegreeEnUsageValiderNeChangeAucunFichier() {
        QFETCH(QString, nom);
        QFETCH(int, memoire);
        QFETCH(bool, listee);
        const std::string table = nom.toStdString();
        const auto fichier = dossier->chemin() / NomFichierMemoiresQTR5X;
        // The memories live in this file so its bytes can be compared before and after.
        Machine().UtiliserFichierMemoires(fichier);
        ReinitialiserEtatMachine();
        MachineCourante.Nom = table;
        QCOMPARE(ChargerMachine(table), 1);
        QVERIFY(EcrireTableDansQTR5XEtChargerEnRam(1));
        EcrireMachineUtilisee(table);
        // The next start: the tables listed, the table in use loaded, then the link refresh.
        ReinitialiserEtatMachine();
        RemplirNomsMachines();
        MachineCourante.Nom = LireINI("Parametres", "MachineUtilisee", "");
        QCOMPARE(ChargerMachine(MachineCourante.Nom), 1);
        QCOMPARE(DetecterTableDansQTR5X(), QTR5X_OK);
        QVERIFY(TableTrouveeDansQTR5X);
        QCOMPARE(int(MachineCourante.NumeroTable), memoire);
        const TypeMachine enUsage = MachineCourante;
        const std::string ini = test::DossierTemporaire::lire(CheminINI);
        const std::string memoires = test::DossierTemporaire::lire(fichier.string());

        QVERIFY(Ouvrir());
        // A table out of the list leaves it with no selection and shows its name as placeholder.
        QCOMPARE(F().comboMachines->currentText(), listee ? nom : QString());
        if (!listee) {
            QCOMPARE(F().comboMachines->currentIndex(), -1);
            QCOMPARE(F().comboMachines->placeholderText(), nom);
        }
        QVERIFY(!C<QLabel>("lblNomReserve")->isHidden());
        QVERIFY(!C<QLabel>("imgPetitCadenas_0")->isHidden());
        QVERIFY(!C<QLineEdit>("txtDimensions_0")->isEnabled());
        QVERIFY(F().comboMachines->isEnabled());
        // The memory option where the refresh found the table is checked.
        QVERIFY(C<QRadioButton>(QString("optChoixMemoire_%1").arg(memoire))->isChecked());
        // Memory index 1 holds the name EcrireTableDansQTR5XEtChargerEnRam(1) wrote.
        QCOMPARE(C<QRadioButton>("optChoixMemoire_1")->text(), QString("n°2 : ") + nom);

        if (!listee) {
            // Its delete button refuses it as the reserved table it shows.
            QTest::mouseClick(F().cmdEffacerTable, Qt::LeftButton);
            QCOMPARE(Boites().size(), std::size_t{1});
            // The prompt joins Messages[237], the table name and Titres[237], under Titres[175];
            // the list still has no selection.
            QCOMPARE(Boites()[0].prompt, Messages[237] + table + Titres[237]);
            QCOMPARE(Boites()[0].titre, Titres[175]);
            QCOMPARE(F().comboMachines->currentIndex(), -1);
            d->fake.boites.clear();
            // "Valider et tester" says why nothing is saved and stays in the editing mode.
            Cocher(F().optReglagesVersManu[0]);
            QCOMPARE(Boites().size(), std::size_t{1});
            QCOMPARE(Boites()[0].prompt, TexteAjoute("param_table_hors_liste"));
            QVERIFY(F().optReglagesVersManu[1]->isChecked());
            QVERIFY(!C<QLineEdit>("txtDimensions_0")->isEnabled());
            QVERIFY(!C("hscChauffeParam")->isEnabled());
            d->fake.boites.clear();
        }
        // "Valider et quitter" at once: no box, INI and memories file byte for byte as before, and
        // the same table, memory and found state.
        QTest::mouseClick(F().cmdValiderParam, Qt::LeftButton);
        QVERIFY(F().isHidden());
        QVERIFY(Boites().empty());
        QCOMPARE(test::DossierTemporaire::lire(CheminINI), ini);
        QCOMPARE(test::DossierTemporaire::lire(fichier.string()), memoires);
        QCOMPARE(MachineCourante.Nom, table);
        QCOMPARE(MachineCourante.OrigineEnHaut, enUsage.OrigineEnHaut);
        QVERIFY(TableTrouveeDansQTR5X);
        QCOMPARE(Machine().MemoireActive(), memoire);
    }

    // --- New and erased tables ------------------------------------------

    // cmdNouvelleTable, with nom typed in its dialog (Enter validates; an empty
    // name cancels).
    void NouvelleTable(const QString& nom) {
        // Once the dialog shows, inside its modal wait.
        auto* attente = new QTimer(&F());
        // The button's click blocks in the dialog's modal wait, so a zero-interval timer owned by
        // the window checks at each event-loop turn until the dialog is shown, then acts from
        // inside that wait.
        attente->setInterval(0);
        connect(attente, &QTimer::timeout, attente, [attente, nom] {
            auto* n = F().findChild<frmNouvelleTable*>();
            // Not shown yet: wait for a later turn.
            if (!n || !n->isVisible()) return;
            // Stopped first so the event loops nested in the typing do not fire it again.
            attente->stop();
            attente->deleteLater();
            if (nom.isEmpty()) {
                n->cmdAnnuler->click();
                return;
            }
            // Each box as its focus leaves it: its one character selected, typed over.
            for (int i = 0; i < nom.size(); ++i) {
                // Box i is typed into directly; selecting it first makes the character replace the
                // box's blank.
                QLineEdit* boite = n->txtNomTable[static_cast<std::size_t>(i)];
                boite->selectAll();
                QTest::keyClicks(boite, nom.mid(i, 1));
            }
            // Enter in the last box typed validates the name.
            QTest::keyClick(n->txtNomTable[static_cast<std::size_t>(nom.size() - 1)], Qt::Key_Return);
        });
        attente->start();
        // Returns only once the dialog has closed.
        QTest::mouseClick(F().cmdNouvelleTable, Qt::LeftButton);
        QVERIFY(!F().findChild<frmNouvelleTable*>());  // it lives only while it is asked
    }

    void uneNouvelleTableEstPremiereEtCourante() {
        QVERIFY(Ouvrir());
        C<QLineEdit>("txtDimensions_0")->setText("777.0");  // shown, not saved
        const std::string avant = test::DossierTemporaire::lire(CheminINI);
        // Cancelled: still four tables listed and the INI unchanged.
        NouvelleTable("");
        QCOMPARE(F().comboMachines->count(), 4);
        QCOMPARE(test::DossierTemporaire::lire(CheminINI), avant);

        NouvelleTable("ABC");
        // The new table goes first in the list and becomes current, taking the unsaved 777 on
        // screen and the rest from Essai, while Essai's own section keeps 980.
        QCOMPARE(F().comboMachines->itemText(0), QString("ABC"));
        QCOMPARE(F().comboMachines->currentIndex(), 0);
        QCOMPARE(MachineCourante.Nom, std::string("ABC"));
        QCOMPARE(MachineCourante.CourseX, 777);
        QCOMPARE(MachineCourante.MargeOrigineBloc, essai.MargeOrigineBloc);
        QCOMPARE(LireINI("Machine_ABC", "CourseX", ""), std::string("777.0"));
        QCOMPARE(LireINI("Machine_Essai", "CourseX", ""), std::string("980"));
        QCOMPARE(LireINI("Parametres", "MachineUtilisee", ""), std::string("ABC"));
        QVERIFY(Boites().empty());
    }

    // A section an older version left under a no-break space alone: its entry
    // names no table once trimmed as every name is. Chosen, it loads nothing
    // and writes nothing (no repairs under "[Machine_]", no table in use
    // without a name); the table shown stays the one in use, locked as a
    // table out of the list, and "Valider et tester" saves nothing under it.
    void unNomDeBlancsNeNommeAucuneTable() {
        // Appended as raw bytes in binary mode with CRLF line ends, after the sections already in
        // the copy.
        std::ofstream(CheminINI, std::ios::binary | std::ios::app) << "[Machine_\xA0]\r\nCourseX=1\r\n";
        // The cache is dropped and the names listed again so the appended section is seen.
        OublierProfilsEnCache();
        RemplirNomsMachines();
        QVERIFY(Ouvrir());
        const QString blanc(QChar(0x00A0));
        // Listed as a one-character no-break space.
        QVERIFY(F().comboMachines->findText(blanc) >= 0);
        // Essai chosen first so the INI snapshot already holds whatever choosing a table writes.
        Choisir("Essai");
        const std::string ini = test::DossierTemporaire::lire(CheminINI);
        espion->envois.clear();
        // Choosing the blank entry keeps Essai loaded and shows the reserved label; the test save
        // then stays in editing and writes and sends nothing.
        Choisir(blanc);
        QCOMPARE(MachineCourante.Nom, std::string("Essai"));
        QCOMPARE(MachineCourante.CourseX, essai.CourseX);
        QVERIFY(!C<QLabel>("lblNomReserve")->isHidden());
        Cocher(F().optReglagesVersManu[0]);
        QVERIFY(F().optReglagesVersManu[1]->isChecked());
        QCOMPARE(test::DossierTemporaire::lire(CheminINI), ini);
        QVERIFY(espion->envois.empty());
    }

    void effacerUneTable() {
        QVERIFY(Ouvrir());
        NouvelleTable("ABC");
        Choisir("Essai");
        // Cancel keeps the section; the question takes its prompt from row 1 and its title from
        // row 2 of MessagesEtTitres, entry 61, with OK/Cancel.
        d->fake.reponses = {vbCancel};
        QTest::mouseClick(F().cmdEffacerTable, Qt::LeftButton);
        QCOMPARE(Boites().back().prompt, MessagesEtTitres[1][61]);
        QCOMPARE(Boites().back().boutons, vbOKCancel);
        QCOMPARE(Boites().back().titre, MessagesEtTitres[2][61]);
        QVERIFY(SectionPresenteDansIni("Machine_Essai"));

        d->fake.reponses = {vbOK};
        QTest::mouseClick(F().cmdEffacerTable, Qt::LeftButton);
        // OK removes the entry, the INI section and its keys.
        QVERIFY(F().comboMachines->findText("Essai") < 0);
        // The first entry, the table created last, becomes current.
        QCOMPARE(F().comboMachines->currentText(), QString("ABC"));
        QCOMPARE(MachineCourante.Nom, std::string("ABC"));
        QCOMPARE(LireINI("Parametres", "MachineUtilisee", ""), std::string("ABC"));
        const std::string ini = test::DossierTemporaire::lire(CheminINI);
        QVERIFY(ini.find("[Machine_Essai]") == std::string::npos);
        QCOMPARE(LireINI("Machine_Essai", "CourseX", "absente"), std::string("absente"));
        QVERIFY(ini.find("[Machine_ABC]") != std::string::npos);
        // The next start-up no longer lists it.
        RemplirNomsMachines();
        // After relisting, NomsMachines has "ABC" last, although the window's list put it first.
        QCOMPARE(NomsMachines.donnees(), (std::vector<std::string>{"(Defaut)", "RB4X-m1", "Cassee", "ABC"}));

        // A built-in table cannot be erased.
        Choisir("(Defaut)");
        // A built-in table: one OK-only box, list and table in use unchanged.
        d->fake.boites.clear();
        QTest::mouseClick(F().cmdEffacerTable, Qt::LeftButton);
        QCOMPARE(Boites().size(), std::size_t{1});
        QCOMPARE(Boites()[0].prompt, Messages[237] + "(Defaut)" + Titres[237]);
        QCOMPARE(Boites()[0].titre, Titres[175]);
        QCOMPARE(Boites()[0].boutons, vbOKOnly);
        QCOMPARE(F().comboMachines->count(), 4);
        QCOMPARE(MachineCourante.Nom, std::string("(Defaut)"));
    }

    // --- Test area ------------------------------------------------------

    void mouvementsDeTestEnPasExacts() {
        // Rounding, worked: 1 mm on X1 is 1600 / 1.23457 = 1295.996 microsteps, sent as 1296; 10
        // mm gives 12960 and 12.5 mm 16200; 3 mm on Y1 is 3 × 1200 / 2.54 = 1417.3, so -1417; 1 mm
        // on X2 is 800; 2 mm on Y2 is 320.
        EntrerEnTest();
        // Essai as shown and saved: X1 1600 microsteps per turn over 1.23457 mm,
        // Y1 1200 over 2.54, X2 6400 over 8, Y2 200 over 1.25.
        struct Cas {
            const char* nom;
            std::function<void()> regler;
            QPushButton* go;
            std::array<int32_t, 4> pas;
        };
        // Options set with setChecked, not by clicks.
        const auto opt = [](const QString& nom) { C<QRadioButton>(nom)->setChecked(true); };
        const auto valeurs = [](const QStringList& v) {
            for (int i = 0; i < 4; ++i) C<QLineEdit>(QString("txtMvtValeur_%1").arg(i + 1))->setText(v[i]);
        };
        const Cas cas[] = {
            {"10 mm en X+ du côté 1 seul",
             [&] {
                 C<QCheckBox>("chk1egal2")->setChecked(false);
                 // Comma operators chain the four settings in one statement.
                 opt("optMvtParam1_3"), opt("optMvtParam2_4"), opt("optIncrementParam_1"), opt("optMMPas_0");
             },
             F().cmdGoIncrements, {12960, 0, 0, 0}},
            {"100 pas, Y- et Y+",
             [&] { opt("optMvtParam1_1"), opt("optMvtParam2_0"), opt("optIncrementParam_2"), opt("optMMPas_1"); },
             F().cmdGoIncrements, {0, -100, 0, 100}},
            {"1 = 2 : X- du côté 2 choisit X- du côté 1",
             [&] {
                 C<QCheckBox>("chk1egal2")->setChecked(true);
                 // A real click, so the "1 = 2" coupling copies side 2's choice to side 1.
                 Cocher(C<QRadioButton>("optMvtParam2_2"));
                 QVERIFY(C<QRadioButton>("optMvtParam1_2")->isChecked());
                 opt("optIncrementParam_0"), opt("optMMPas_0");
             },
             F().cmdGoIncrements, {-1296, 0, -800, 0}},
            {"valeurs en mm", [&] { valeurs({"12.5", "-3", "0.0", "2"}), opt("optMmPasValeurs_0"); }, F().cmdGoValeurs,
             {16200, -1417, 0, 320}},
            {"valeurs en pas", [&] { valeurs({"12", "-7", "3", "0"}), opt("optMmPasValeurs_1"); }, F().cmdGoValeurs,
             {12, -7, 3, 0}},
        };
        // Each case logs its name, sets its options, clears the spy and moves from wherever the
        // previous case stopped.
        for (const Cas& c : cas) {
            qInfo("%s", c.nom);
            c.regler();
            espion->envois.clear();
            const auto depart = Positions();
            QTest::mouseClick(c.go, Qt::LeftButton);
            QCOMPARE(Deplacement(depart), c.pas);
            const Commandes l = SansPolls(*espion);
            // Every move here sends five commands: B0 first, D128 fourth, B128 fifth.
            QCOMPARE(l.size(), std::size_t{5});
            QCOMPARE(l[0], std::string("B0"));
            QCOMPARE(l[3], std::string("D128"));
            QCOMPARE(l[4], std::string("B128"));
            QVERIFY(!c.go->isHidden());
            // A move ended by itself leaves the keys to the window, neither on
            // the STOP under GO nor on GO: the space bar and Enter start no
            // other move.
            QCOMPARE(F().focusWidget(), &F());
            espion->envois.clear();
            // Sent to the window's focus widget, the window itself per the check above.
            for (Qt::Key touche : {Qt::Key_Space, Qt::Key_Return}) QTest::keyClick(F().focusWidget(), touche);
            QVERIFY(SansPolls(*espion).empty());
            // After the move the editing option and the save button are usable again.
            QVERIFY(F().optReglagesVersManu[1]->isEnabled());
            QVERIFY(F().cmdValiderParam->isEnabled());
            QVERIFY(Boites().empty());
        }
    }

    void unEgalDeuxEtValeurs() {
        EntrerEnTest();
        auto* egal = C<QCheckBox>("chk1egal2");
        // Ticked while side 1 is on its centre: side 2 stays.
        egal->setChecked(false);
        // Side 1 on option 4 while "1 = 2" is ticked leaves side 2 where it was.
        C<QRadioButton>("optMvtParam1_4")->setChecked(true);
        C<QRadioButton>("optMvtParam2_1")->setChecked(true);
        egal->setChecked(true);
        QVERIFY(C<QRadioButton>("optMvtParam2_1")->isChecked());
        // Ticked while side 1 goes X+: side 2 follows.
        egal->setChecked(false);
        C<QRadioButton>("optMvtParam1_3")->setChecked(true);
        egal->setChecked(true);
        QVERIFY(C<QRadioButton>("optMvtParam2_3")->isChecked());

        F().ssTabMouvementsTest->setCurrentIndex(1);
        const auto v = [](int i) { return C<QLineEdit>(QString("txtMvtValeur_%1").arg(i)); };
        v(1)->setText("12.5");
        v(2)->setText("-3.25");
        C<QCheckBox>("chkMvtValeurs1egal2")->setChecked(true);
        // Ticking values "1 = 2" copies side 1's values into boxes 3 and 4 and disables them in
        // grey; unticking enables them again in green.
        QCOMPARE(v(3)->text(), QString("12.5"));
        QCOMPARE(v(4)->text(), QString("-3.25"));
        for (int i : {3, 4}) {
            QVERIFY(!v(i)->isEnabled());
            QCOMPARE(v(i)->palette().color(QPalette::Base), QColor(224, 224, 224));
        }
        C<QCheckBox>("chkMvtValeurs1egal2")->setChecked(false);
        QVERIFY(v(3)->isEnabled());
        QCOMPARE(v(3)->palette().color(QPalette::Base), QColor(192, 255, 192));

        // cmdRAZPlusMoins_1 changes each value's sign; in the steps mode "12" becomes "-12.0"
        // while "0.0" stays "0.0", not "-0.0"; cmdRAZPlusMoins_0 sets all four to "0.0".
        QTest::mouseClick(C("cmdRAZPlusMoins_1"), Qt::LeftButton);
        QCOMPARE(v(1)->text(), QString("-12.5"));
        QCOMPARE(v(2)->text(), QString("3.25"));
        C<QRadioButton>("optMmPasValeurs_1")->setChecked(true);
        v(1)->setText("12");
        v(3)->setText("0.0");
        QTest::mouseClick(C("cmdRAZPlusMoins_1"), Qt::LeftButton);
        QCOMPARE(v(1)->text(), QString("-12.0"));
        QCOMPARE(v(3)->text(), QString("0.0"));
        QTest::mouseClick(C("cmdRAZPlusMoins_0"), Qt::LeftButton);
        for (int i = 1; i <= 4; ++i) QCOMPARE(v(i)->text(), QString("0.0"));
    }

    void saisiesRefuseesRienNEstEnvoye() {
        EntrerEnTest();
        F().ssTabMouvementsTest->setCurrentIndex(1);
        // The third value is malformed: GO gives one critical Messages[10] box, selects that value
        // and sends nothing.
        const QStringList valeurs{"1", "2", "1.2.3", "x"};
        for (int i = 0; i < 4; ++i) C<QLineEdit>(QString("txtMvtValeur_%1").arg(i + 1))->setText(valeurs[i]);
        QTest::mouseClick(F().cmdGoValeurs, Qt::LeftButton);
        QCOMPARE(Boites().size(), std::size_t{1});
        QCOMPARE(Boites()[0].prompt, Messages[10]);
        QCOMPARE(Boites()[0].boutons, vbCritical);
        QCOMPARE(C<QLineEdit>("txtMvtValeur_3")->selectedText(), QString("1.2.3"));
        QVERIFY(espion->envois.empty());

        // A typed speed of 0 or above the top speed with acceleration (30).
        auto* vitesse = C<QLineEdit>("txtVitesseChoisieParam");
        // Speeds 0 and 30.5 each give one untitled OK box, reset the speed to "0.0" and send
        // nothing.
        C<QRadioButton>("optVitesseRelManu_0")->setChecked(true);
        for (const char* saisie : {"0", "30.5"}) {
            d->fake.boites.clear();
            vitesse->setText(saisie);
            QTest::mouseClick(F().cmdGoIncrements, Qt::LeftButton);
            QCOMPARE(Boites().size(), std::size_t{1});
            QCOMPARE(Boites()[0].prompt, std::string("Valeur de Vitesse incorrecte"));
            QCOMPARE(Boites()[0].boutons, vbOKOnly);
            QCOMPARE(Boites()[0].titre, std::string());
            QCOMPARE(vitesse->text(), QString("0.0"));
            QVERIFY(espion->envois.empty());
        }
    }

    void arretsDUnMouvementDeTest() {
        struct Cas {
            const char* nom;
            // Member pointers let the cases name buttons that are read on F() when each case runs.
            QPushButton* frmParametresTables::*go;
            QPushButton* frmParametresTables::*bouton;
            Commandes fin;
        };
        const Cas cas[] = {
            {"STOP des incréments", &frmParametresTables::cmdGoIncrements, &frmParametresTables::cmdStopIncrements,
             {"S0", "P1"}},
            {"Moteurs OFF pendant les valeurs", &frmParametresTables::cmdGoValeurs, &frmParametresTables::cmdMoteursOff,
             {"S0", "M0", "P1"}},
        };
        EntrerEnTest();
        Allumer();
        C<QRadioButton>("optIncrementParam_2")->setChecked(true);  // 100 mm
        // The distance for the values page.
        C<QLineEdit>("txtMvtValeur_1")->setText("100");
        for (const Cas& c : cas) {
            qInfo("%s", c.nom);
            QPushButton* go = F().*c.go;
            // The other GO, which this move must hold back.
            QPushButton* autre = go == F().cmdGoIncrements ? F().cmdGoValeurs : F().cmdGoIncrements;
            F().ssTabMouvementsTest->setCurrentIndex(go == F().cmdGoIncrements ? 0 : 1);
            espion->envois.clear();
            int tours = 0;
            // At the fifth turn of the wait the move is running: GO hidden, editing and saving
            // disabled, the other GO clicked and the window closed with no effect; at the
            // twentieth turn the case's stop button is clicked.
            pendantAttente = [&] {
                ++tours;
                if (tours == 5) {
                    QVERIFY(go->isHidden());
                    QVERIFY(!F().optReglagesVersManu[1]->isEnabled());
                    QVERIFY(!F().cmdValiderParam->isEnabled());
                    // The other move and closing the window wait for this one.
                    autre->click();
                    F().close();
                    QVERIFY(F().isVisible());
                }
                if (tours == 20) QTest::mouseClick(F().*c.bouton, Qt::LeftButton);
            };
            // Returns once the move has ended.
            QTest::mouseClick(go, Qt::LeftButton);
            pendantAttente = {};
            Commandes l = SansPolls(*espion);
            // Exactly one B128, so the blocked GO started nothing; the first five commands start
            // the move and what is left is the stop.
            QCOMPARE(std::count(l.begin(), l.end(), std::string("B128")), 1);
            l.erase(l.begin(), l.begin() + 5);
            QCOMPARE(l, c.fin);
            QCOMPARE(int(espion->envois.back()[3]), int(OctetChauffe(35)));  // the heat sent again
            QVERIFY(!MoteursArretes);
            QVERIFY(ChauffeManuelleActive);
            QVERIFY(Machine().ChauffeActive());
            QVERIFY(!go->isHidden());
            QVERIFY(autre->isEnabled());
            // The close alone said something: why the window stays.
            QCOMPARE(Boites().size(), std::size_t{1});
            QCOMPARE(Boites()[0].prompt, TexteAjoute("d2d_fermeture_en_cours"));
            d->fake.boites.clear();
            // The user's STOP gives its focus to GO shown over it.
            if (F().*c.bouton != F().cmdMoteursOff) QCOMPARE(F().focusWidget(), go);
        }
        // Idle, the motors go off at once.
        espion->envois.clear();
        // Idle, the motors-off button sends M0 alone.
        QTest::mouseClick(F().cmdMoteursOff, Qt::LeftButton);
        QCOMPARE(SansPolls(*espion), (Commandes{"M0"}));
    }

    // Closed while a test move runs (Escape, the window manager's cross,
    // close()): the window stays and says why, in a box that leaves the move
    // going; the move runs to its end under its heat, in the test mode.
    void fermeePendantUnMouvementDeTest_data() {
        QTest::addColumn<QString>("demande");
        for (const char* demande : {"Escape", "cross", "close()"}) QTest::newRow(demande) << demande;
    }
    // The close is asked once, at the fifth turn of the wait during a 10 mm move.
    void fermeePendantUnMouvementDeTest() {
        QFETCH(QString, demande);
        EntrerEnTest();
        Allumer();
        C<QCheckBox>("chk1egal2")->setChecked(false);
        for (const char* o : {"optMvtParam1_3", "optMvtParam2_4", "optIncrementParam_1", "optMMPas_0"})
            C<QRadioButton>(o)->setChecked(true);  // 10 mm in X+ of side 1
        const auto depart = Positions();
        int tours = 0;
        pendantAttente = [&] {
            if (++tours != 5) return;
            DemanderFermeture(demande);
            QVERIFY(F().isVisible());
            QVERIFY(F().cmdGoIncrements->isHidden());
        };
        QTest::mouseClick(F().cmdGoIncrements, Qt::LeftButton);
        pendantAttente = {};
        // The move lasted at least five turns, so the close really came during it.
        QVERIFY(tours >= 5);
        QCOMPARE(Boites().size(), std::size_t{1});
        QCOMPARE(Boites()[0].prompt, TexteAjoute("d2d_fermeture_en_cours"));
        QCOMPARE(Boites()[0].titre, TitreAjoute("d2d_fermeture_en_cours"));
        // The box is shown without waiting, so the move goes on under it.
        QVERIFY(Boites()[0].sansAttendre);
        QVERIFY(F().isVisible());
        // The whole 10 mm, 12960 microsteps, was run.
        QCOMPARE(Deplacement(depart), (std::array<int32_t, 4>{12960, 0, 0, 0}));
        QVERIFY(ChauffeManuelleActive);
        QVERIFY(Machine().ChauffeActive());
        QVERIFY(F().optReglagesVersManu[0]->isChecked());
        QVERIFY(F().cmdMoteursOff->isEnabled());
    }

    // Each case schedules a board event 30'000'000 after now on the board clock during a 100 mm
    // move; each ends with one critical OK box from MessagesEtTitres at the case's entry, P0 last
    // and the heat off.
    void laMachineArreteLeMouvement() {
        using I = Carte::Interrupteur;
        using Fo = Carte::Forcage;
        struct Cas {
            const char* nom;
            std::function<void(Carte&)> evenement;
            int entree;
        };
        const Cas cas[] = {
            {"bouton STOP", [](Carte& c) { c.BoutonStop(true); }, 35},
            {"origine", [](Carte& c) { c.ForcerInterrupteur(Carte::X1, I::Origine, Fo::Ouvert); }, 26},
            {"fin de course", [](Carte& c) { c.ForcerInterrupteur(Carte::X1, I::FinDeCourse, Fo::Ouvert); }, 27},
        };
        // Set before the test save so the table written to the board has its switches on.
        MachineCourante.SwitchsActifs = true;  // the board watches its switches
        EntrerEnTest();
        C<QRadioButton>("optIncrementParam_2")->setChecked(true);
        for (const Cas& c : cas) {
            qInfo("%s", c.nom);
            Allumer();
            d->fake.boites.clear();
            Machine().Programmer(carte->horloge.MaintenantNs() + 30'000'000, c.evenement);
            QTest::mouseClick(F().cmdGoIncrements, Qt::LeftButton);
            QCOMPARE(Boites().size(), std::size_t{1});
            QCOMPARE(Boites()[0].prompt, MessagesEtTitres[1][c.entree]);
            QCOMPARE(Boites()[0].titre, MessagesEtTitres[2][c.entree]);
            QCOMPARE(Boites()[0].boutons, vbOKOnly + vbCritical);
            QCOMPARE(SansPolls(*espion).back(), std::string("P0"));
            QVERIFY(!ChauffeManuelleActive);
            QVERIFY(F().optChauffeParam[1]->isChecked());
            QVERIFY(F().lblWarningManu->isHidden());
            Machine().BoutonStop(false);
            // The stop button and X1's switches are released before the next case.
            for (auto i : {I::Origine, I::FinDeCourse}) Machine().ForcerInterrupteur(Carte::X1, i, Fo::Aucun);
        }
    }

    // The heat-off loses its exchanges: the board is owed a stop, and until it
    // confirms it the test area says the wire may heat and offers the stop again.
    void coupurePerdue_data() { test::LignesCoupurePerdue(); }
    // Rows from LignesCoupurePerdue: perdus, how many sends fail, and suite, how the link is used
    // again.
    void coupurePerdue() {
        QFETCH(int, perdus);
        QFETCH(int, suite);
        using S = test::SuiteCoupure;
        EntrerEnTest();
        // This scenario's own clock step replaces the one from init.
        carte->horloge.DefinirPasParEchange(test::kPasEchangeCoupureNs);
        Allumer();
        auto* timer = F().findChild<Minuterie*>("TimerCoupureChauffe");
        QVERIFY(timer);
        const auto coupee = [&] {
            QVERIFY(F().optChauffeParam[1]->isChecked());
            QVERIFY(F().lblWarningManu->isHidden());
            QVERIFY(!timer->Enabled());
        };
        // The next perdus sends fail with QTR5X_ErreurEnvoi while the heat goes off.
        Machine().EchouerEnvois(perdus, QTR5X_ErreurEnvoi);
        Cocher(F().optChauffeParam[1]);
        // The first box begins with that error's text.
        QVERIFY(!Boites().empty());
        QVERIFY(Boites()[0].prompt.starts_with(TexteErreurQTR5X(QTR5X_ErreurEnvoi)));
        QVERIFY(!ChauffeManuelleActive);
        // From kPerdusArretDu failures on the stop stays owed: OFF is checked and raised in front
        // of ON (a later sibling is drawn above earlier ones), the warning shows and the timer
        // runs.
        if (perdus >= test::kPerdusArretDu) {
            QVERIFY(CoupureChauffeManuelleDue());
            QVERIFY(F().optChauffeParam[1]->isChecked());
            const auto& enfants = F().optChauffeParam[1]->parentWidget()->children();
            QVERIFY(enfants.indexOf(F().optChauffeParam[1]) > enfants.indexOf(F().optChauffeParam[0]));
            QVERIFY(!F().lblWarningManu->isHidden());
            QVERIFY(timer->Enabled());
        } else {
            QVERIFY(!CoupureChauffeManuelleDue());
            coupee();
            if (QTest::currentTestFailed()) return;
        }

        // The link answers again.
        Machine().EchouerEnvois(0, QTR5X_ErreurEnvoi);
        d->fake.boites.clear();
        // Each way of using the link again must deliver the owed stop.
        switch (S(suite)) {
            case S::OffDeNouveau: Cocher(F().optChauffeParam[1]); break;
            case S::RafraichissementLien: QCOMPARE(DetecterTableDansQTR5X(), QTR5X_OK); break;
            case S::MouvementManuel:
                C<QRadioButton>("optIncrementParam_0")->setChecked(true);  // 1 mm
                QTest::mouseClick(F().cmdGoIncrements, Qt::LeftButton);
                break;
            case S::FenetreAuRepos:
                // The clock moved on by kReposNs, then the timer's signal emitted by hand.
                carte->horloge.Avancer(test::kReposNs);
                emit timer->Timer();
                break;
        }
        // The stop reached the board, nothing is owed any more and no box appeared.
        QVERIFY(!Machine().ChauffeActive());
        QVERIFY(!CoupureChauffeManuelleDue());
        QVERIFY(Boites().empty());
        // The test area shows the heat off at its timer's next turn at the latest.
        emit timer->Timer();
        coupee();
        if (QTest::currentTestFailed()) return;
        // At the end ON is in front of OFF again.
        const auto& enfants = F().optChauffeParam[0]->parentWidget()->children();
        QVERIFY(enfants.indexOf(F().optChauffeParam[0]) > enfants.indexOf(F().optChauffeParam[1]));
    }

    void chauffeDeTest() {
        EntrerEnTest();
        Cocher(F().optChauffeParam[0]);
        // ON sends P1, with byte 3 of the last frame equal to OctetChauffe(35), the 35 % of slider
        // value 70.
        QCOMPARE(SansPolls(*espion), (Commandes{"P1"}));
        QCOMPARE(int(espion->envois.back()[3]), int(OctetChauffe(35)));
        QVERIFY(!F().lblWarningManu->isHidden());
        // At 0 % the heat byte is 0.
        espion->envois.clear();
        // Moving the slider to 0 while heating sends P1 again with a heat byte of 0; the heat
        // stays on.
        F().hscChauffeParam->setValue(0);
        QCOMPARE(C<QLabel>("lblChauffeParamSoft")->text(), QString("0.0 %"));
        QCOMPARE(SansPolls(*espion), (Commandes{"P1"}));
        QCOMPARE(int(espion->envois.back()[3]), 0);
        QVERIFY(ChauffeManuelleActive);
        // Back to editing: the heat goes off.
        espion->envois.clear();
        // "Modifier" sends P0 and clears the heat flag.
        Cocher(F().optReglagesVersManu[1]);
        QCOMPARE(SansPolls(*espion), (Commandes{"P0"}));
        QVERIFY(!ChauffeManuelleActive);
    }

    // The arrows from the chosen "Modifier" move the focus to "Valider et
    // tester" and save nothing: neither Korvane.ini nor the board's memory
    // changes, and the window stays in its editing mode. A Space there saves.
    // In the test mode, ON pressed gives the focus to OFF in front, and OFF
    // pressed to ON: the space bar switches the heat off, then on again.
    void lesFlechesNeValidentPasLaTable() {
        QVERIFY(Ouvrir());
        Cocher(F().optReglagesVersManu[1]);
        QCOMPARE(QApplication::focusWidget(), F().optReglagesVersManu[1]);
        const std::string ini = test::DossierTemporaire::lire(CheminINI);
        espion->envois.clear();
        // Five arrows in turn: none checks an option, and the focus ends on "Valider et tester".
        for (Qt::Key touche : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left}) {
            QTest::keyClick(QApplication::focusWidget(), touche);
            QVERIFY(F().optReglagesVersManu[1]->isChecked());
        }
        QCOMPARE(QApplication::focusWidget(), F().optReglagesVersManu[0]);
        QVERIFY(SansPolls(*espion).empty());
        QCOMPARE(test::DossierTemporaire::lire(CheminINI), ini);
        QVERIFY(Boites().empty());
        QVERIFY(C<QLineEdit>("txtDimensions_0")->isEnabled());
        QVERIFY(!C("hscChauffeParam")->isEnabled());

        // Space on it does save for a test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(F().optReglagesVersManu[0]->isChecked());
        QVERIFY(TableTrouveeDansQTR5X);
        QVERIFY(C("hscChauffeParam")->isEnabled());

        Cocher(F().optChauffeParam[0]);
        QVERIFY(Machine().ChauffeActive());
        QCOMPARE(QApplication::focusWidget(), F().optChauffeParam[1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!Machine().ChauffeActive());
        QCOMPARE(QApplication::focusWidget(), F().optChauffeParam[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(Machine().ChauffeActive());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!Machine().ChauffeActive());
    }

    // In the test mode, a button under its twin takes no key: a round of Tab
    // or of Shift+Tab never stops on STOP under GO nor on OFF under ON, and
    // reaches ON once the heat is off.
    void lesBoutonsCouvertsNePrennentPasLesTouches() {
        QVERIFY(Ouvrir());
        Cocher(F().optReglagesVersManu[0]);
        QVERIFY(TableTrouveeDansQTR5X);
        // ON then OFF: heat off with ON back in front.
        Cocher(F().optChauffeParam[0]);
        Cocher(F().optChauffeParam[1]);
        QVERIFY(!Machine().ChauffeActive());
        for (Qt::Key touche : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // Up to 120 focus steps from "Valider et tester" in each direction.
            const QList<QWidget*> tour = test::ParcoursFocus(F().optReglagesVersManu[0], touche, 120);
            QVERIFY2(tour.contains(F().optChauffeParam[0]), qPrintable(test::NomsWidgets(tour)));
            // Not one widget reached is covered by its twin.
            for (QWidget* w : tour) QVERIFY2(!EstCouvert(w), qPrintable(w->objectName()));
        }
    }

    void textesSelonLaLangue() {
        // English gives English captions, except the warning, which stays French; texts are set at
        // load, so after Decharger the next F() loads with "Deutsch", which shows French.
        Langue = "English";
        QCOMPARE(F().windowTitle(), QString("Machines parameters"));
        QCOMPARE(F().ssTabQTR5X->tabText(0), QString("Interface and engines"));
        QCOMPARE(C<QLabel>("lblWarningManu")->text(), QString("LE FIL\nCHAUFFE"));
        QCOMPARE(F().ssTabQTR5X->currentIndex(), 0);
        frmParametresTables::Decharger();
        Langue = "Deutsch";
        QCOMPARE(F().windowTitle(), QString("Paramètres des machines"));
        QCOMPARE(F().ssTabQTR5X->tabText(4), QString("Procédures"));
        QCOMPARE(C<QLabel>("Label65")->text(), QString("Axes Gcode"));
        // Every control the texts name exists, of a kind that takes them.
        for (bool anglais : {false, true})
            QCOMPARE(AppliquerTextes(&F(), "frmParametresTables", anglais), std::vector<std::string>{});
    }

    // OuvrirParametresTables shows the window modal and returns once it is closed; the Pres opener
    // places it 4 pixels right of and below the point.
    void ouvreurs() {
        InstallerFenetreParametresTables();
        bool vue = false;
        QTimer::singleShot(0, [&] {
            vue = F().isVisible() && F().isModal();
            F().close();
        });
        QVERIFY(OuvrirParametresTables());
        QVERIFY(vue);
        QVERIFY(F().isHidden());

        QPoint place;
        QTimer::singleShot(0, [&] {
            place = F().pos();
            F().close();
        });
        OuvrirFenetreParametresTablesPres(QPoint(100, 50));
        QCOMPARE(place, QPoint(104, 54));  // 60 twips
        InstallerOuvreurParametresTables({});
    }

    // --- Entry rules ----------------------------------------------------

    void reglesDeSaisie_data() {
        QTest::addColumn<QString>("sep");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("frappe");  // typed over the selected text
        QTest::addColumn<QString>("tape");    // the text typed
        QTest::addColumn<QString>("quitte");  // the text once the box is left
        QTest::addColumn<int>("message");
        QTest::addColumn<bool>("garde");  // the box keeps the focus; its text is left as typed
        for (const char* s : {".", ","}) {
            const QString sep = s;
            const auto ligne = [&](const char* nom) -> QTestData& {
                return QTest::newRow(qPrintable(QString(nom) + " " + sep)) << sep;
            };
            // While typing, both separator keys give "." and the box shows it; on leaving, the
            // value is rounded and shown with the user's separator: "12,3456" types as "12.3456"
            // and leaves as "12.346" or "12,346".
            ligne("virgule tapée en point") << "txtVRapide" << "12,3456" << "12.3456" << "12.346" << 0 << false;
            // Minus and letters are not taken: "-a5" types as "5", left as "5.0".
            ligne("moins et lettres refusés") << "txtVRapide" << "-a5" << "5" << "5.0" << 0 << false;
            ligne("chauffe une décimale") << "txtChauffeDecoupeParDefaut" << "7" << "7" << "7.0" << 0 << false;
            // This box drops separators: "5,5" types as "55" and is left as "55.0".
            ligne("décalage entier, montré décimal") << "txtDecalageNettoyage" << "5,5" << "55" << "55.0" << 0
                                                       << false;
            // Same typing, but this box stays the integer "85" when left.
            ligne("chauffe de nettoyage entière") << "txtChauffeNettoyage" << "8.5" << "85" << "85" << 0 << false;
            // Emptied by backspace, the box gets its table value back with message 243.
            ligne("pas par tour vide") << "txtPasParTour_0" << "\b" << "" << "200" << 243 << false;
            // A zero micropas becomes 1, and a zero mm per tour becomes 1.0, both under message
            // 242.
            ligne("micropas nul") << "txtMicroPas_2" << "0" << "0" << "1" << 242 << false;
            ligne("mm par tour nul") << "txtMmParTour_1" << "0,0" << "0.0" << "1.0" << 242 << false;
            // mm per tour is rounded to five decimals when left.
            ligne("mm par tour A") << "txtMmParTour_4" << "1.234567" << "1.234567" << "1.23457" << 0 << false;
            // A course empty or malformed keeps its text as typed, gives message 241 and keeps the
            // focus.
            ligne("course vide refusée") << "txtDimensions_0" << "\b" << "" << "" << 241 << true;
            ligne("course mal formée refusée") << "txtDimensions_8" << "1.2.3" << "1.2.3" << "1.2.3" << 241 << true;
            // A zero preheat becomes 1 with no box.
            ligne("préchauffe nulle") << "txtTempoChauffe" << "0" << "0" << "1" << 0 << false;
            ligne("distance d'origine") << "txtMmFDCOrigine_0" << "2,5" << "2.5" << "2.5" << 0 << false;
            ligne("écartement") << "txtLargeurEntreChariots" << "520,25" << "520.25" << "520.25" << 0 << false;
            // A lowercase axis letter becomes a capital; a digit and backspace are ignored, so the
            // "V" stays.
            ligne("axe G-code en capitale") << "txtNomAxeGcode_0" << "y" << "Y" << "Y" << 0 << false;
            ligne("axe G-code sans chiffre ni effacement") << "txtNomAxeGcode_1" << "7\b" << "V" << "V" << 0 << false;
        }
    }

    void reglesDeSaisie() {
        QFETCH(QString, sep);
        QFETCH(QString, boite);
        QFETCH(QString, frappe);
        QFETCH(QString, tape);
        QFETCH(QString, quitte);
        QFETCH(int, message);
        QFETCH(bool, garde);
        DefinirSeparateurDecimal(sep.toStdString());
        if (!garde) quitte = L(quitte);  // written with ".", shown with the user's separator
        QVERIFY(Ouvrir());
        auto* t = C<QLineEdit>(boite);
        for (int i = 0; i < 5; ++i)
            if (F().pageQTR5X[static_cast<std::size_t>(i)]->isAncestorOf(t)) F().ssTabQTR5X->setCurrentIndex(i);
        t->setFocus(Qt::TabFocusReason);
        QVERIFY(t->hasFocus());
        // Entered by Tab, the whole text is selected, so frappe replaces it.
        QCOMPARE(t->selectedText(), t->text());
        QTest::keyClicks(t, frappe);
        QCOMPARE(t->text(), tape);
        Quitter();
        QCOMPARE(t->text(), quitte);
        if (message) {
            QCOMPARE(Boites().size(), std::size_t{1});
            QCOMPARE(Boites()[0].prompt, Messages[message]);
            QCOMPARE(Boites()[0].titre, Titres[message]);
            // Message 241 comes with OK only, every other with critical.
            QCOMPARE(Boites()[0].boutons, message == 241 ? vbOKOnly : vbCritical);
        } else {
            QVERIFY(Boites().empty());
        }
        // Only garde rows keep the focus after the leave attempt.
        QCOMPARE(t->hasFocus(), garde);
    }

    void chainesDeLaToucheEntree_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("depart");
        QTest::addColumn<int>("entrees");
        QTest::addColumn<QString>("arrivee");
        QTest::addColumn<int>("ongletFinal");
        QTest::newRow("marges vers la préchauffe, onglet gardé") << 2 << "txtDimensions_5" << 1 << "txtTempoChauffe" << 2;
        QTest::newRow("puis la vitesse de découpe") << 2 << "txtDimensions_5" << 2 << "txtVDecoupeParDefaut" << 2;
        QTest::newRow("pas par tour vers micropas") << 0 << "txtPasParTour_3" << 1 << "txtMicroPas_0" << 0;
        QTest::newRow("mm par tour vers la case") << 0 << "txtMmParTour_3" << 1 << "chkInverserSignalOnMoteurs" << 0;
        QTest::newRow("la case bascule et garde le focus")
            << 0 << "txtMmParTour_3" << 2 << "chkInverserSignalOnMoteurs" << 0;
        QTest::newRow("axe A sans suivant") << 0 << "txtMmParTour_4" << 1 << "txtMmParTour_4" << 0;
        QTest::newRow("vitesses et curseurs") << 1 << "txtVmaxSansAcc_0" << 2 << "slidPenteAcceleration" << 1;
        QTest::newRow("du dernier curseur à l'onglet 2") << 1 << "slidAutoMoteursOffTimer" << 1 << "txtDimensions_0" << 2;
        QTest::newRow("vitesse A sans suivant") << 1 << "txtVmaxAvecAcc_1" << 1 << "txtVmaxAvecAcc_1" << 1;
        QTest::newRow("courses vers la case du plateau")
            << 2 << "txtDimensions_0" << 2 << "chkPriseEnCompteEpaisseurPlateauRotatif" << 2;
        QTest::newRow("chauffe par défaut vers la saignée") << 2 << "txtChauffeDecoupeParDefaut" << 1
                                                            << "txtSaigneeVDParDefaut" << 2;
        QTest::newRow("V rapide vers l'onglet 3") << 2 << "txtVRapide" << 1 << "txtLargeurEntreChariots" << 3;
        QTest::newRow("hauteur du plateau vers l'onglet 4") << 3 << "txtPositionPlateau_2" << 1 << "txtChauffeNettoyage"
                                                            << 4;
        QTest::newRow("nettoyage vers les interrupteurs") << 4 << "txtAttenteNettoyage" << 1 << "chkFinsDeCoursesActives"
                                                          << 4;
        QTest::newRow("distances d'origine vers le rangement")
            << 4 << "txtMmFDCOrigine_3" << 1 << "chkRangementAutomatique" << 4;
        QTest::newRow("rangement vers le bouton") << 4 << "txtDimensions_8" << 2 << "cmdValiderParam" << 4;
    }

    void chainesDeLaToucheEntree() {
        QFETCH(int, onglet);
        QFETCH(QString, depart);
        QFETCH(int, entrees);
        QFETCH(QString, arrivee);
        QFETCH(int, ongletFinal);
        QVERIFY(Ouvrir());
        F().ssTabQTR5X->setCurrentIndex(onglet);
        C(depart)->setFocus(Qt::TabFocusReason);
        // The state before, so the last check can tell whether Enter toggled the box.
        const bool coche = C<QCheckBox>("chkInverserSignalOnMoteurs")->isChecked();
        // Each Enter goes to whatever holds the focus by then.
        for (int i = 0; i < entrees; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), arrivee);
        QCOMPARE(F().ssTabQTR5X->currentIndex(), ongletFinal);
        QVERIFY(Boites().empty());
        // Enter typed nothing anywhere, and toggled the motors' check box only once it had the focus.
        QCOMPARE(C<QCheckBox>("chkInverserSignalOnMoteurs")->isChecked(),
                 QTest::currentDataTag() == QLatin1String("la case bascule et garde le focus") ? !coche : coche);
    }

    // A value a field refuses, Enter, and the refusal answered by an Enter
    // held down past the repeat's delay: its repeats reach the window once
    // the box has gone and do nothing there. One box, the focus where one
    // Enter leaves it (no walk down the fields, no check box toggled, no
    // button clicked), nothing saved.
    void uneEntreeTenueSurUnRefus_data() {
        QTest::addColumn<QString>("depart");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("arrivee");
        QTest::addColumn<bool>("marquees");
        const QString neufs(400, '9');
        for (bool marquees : {true, false}) {
            const char* repetitions = marquees ? "repeats marked" : "repeats as X gives them";
            QTest::addRow("a zero, on to the next fields, %s", repetitions)
                << "txtMicroPas_3" << "0" << "txtMmParTour_0" << marquees;
            QTest::addRow("a zero, on to the motors' check box, %s", repetitions)
                << "txtMmParTour_3" << "0" << "chkInverserSignalOnMoteurs" << marquees;
            QTest::addRow("beyond a double, on to the motors' check box, %s", repetitions)
                << "txtMmParTour_3" << neufs << "chkInverserSignalOnMoteurs" << marquees;
            QTest::addRow("not a number, the field kept, %s", repetitions)
                << "txtMmParTour_3" << "1.2.3" << "txtMmParTour_3" << marquees;
            QTest::addRow("beyond a double, on to the save button's field, %s", repetitions)
                << "txtDimensions_8" << neufs << "txtDimensions_9" << marquees;
        }
    }
    // A refused value typed, then Enter pressed and not released on the native window to leave the
    // box; the refusal box is answered by a Return pressed inside it; then 20 repeats reach the
    // active window before the release, marked as auto-repeats or not.
    void uneEntreeTenueSurUnRefus() {
        QFETCH(QString, depart);
        QFETCH(QString, texte);
        QFETCH(QString, arrivee);
        QFETCH(bool, marquees);
        QVERIFY(Ouvrir());
        auto* t = C<QLineEdit>(depart);
        Entrer(t);
        t->selectAll();
        QTest::keyClicks(t, texte);
        QCOMPARE(t->text(), texte);
        // The INI's raw bytes, read fresh at each call.
        const auto lire = [] {
            std::ifstream f(CheminINI, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(f), {});
        };
        const std::string ini = lire();
        // Any toggle of the motors' check box would mean a repeat acted.
        QSignalSpy bascules(C<QCheckBox>("chkInverserSignalOnMoteurs"), &QCheckBox::toggled);
        d->fake.surBoite = [](const auto&) { test::AppuyerDansUneBoite(Qt::Key_Return); };
        QWindow* fenetre = F().windowHandle();
        QTest::keyPress(fenetre, Qt::Key_Return);
        QCOMPARE(Boites().size(), std::size_t{1});
        // The window active again once the box has gone: the repeats reach it.
        F().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&F()));
        test::RepeterPuisRelacher(fenetre, Qt::Key_Return, 20, marquees);
        QCoreApplication::processEvents();
        d->fake.surBoite = {};
        // Still one box, the focus where one Enter leaves it, no toggle and the INI unchanged.
        QCOMPARE(Boites().size(), std::size_t{1});
        QVERIFY(F().isVisible());
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), arrivee);
        QCOMPARE(bascules.count(), 0);
        QCOMPARE(lire(), ini);
    }

    void casesACocher() {
        QVERIFY(Ouvrir());
        F().ssTabQTR5X->setCurrentIndex(4);
        auto* fins = C<QCheckBox>("chkFinsDeCoursesActives");
        auto* detection = C<QCheckBox>("chkDetectionOrigineParInters");
        // A click on the check box's indicator.
        QTest::mouseClick(fins, Qt::LeftButton, {}, QPoint(8, 12));
        QVERIFY(fins->isChecked());
        QVERIFY(detection->isEnabled());
        QVERIFY(detection->isChecked());  // the table's value, kept
        fins->setFocus(Qt::TabFocusReason);
        // Return toggles the focused box off, which unticks and disables origin detection while
        // the focus stays; keypad Enter ticks it again and re-enables detection, left unticked.
        QTest::keyClick(fins, Qt::Key_Return);
        QVERIFY(!fins->isChecked());
        QVERIFY(!detection->isChecked());
        QVERIFY(!detection->isEnabled());
        QVERIFY(fins->hasFocus());
        QTest::keyClick(fins, Qt::Key_Enter);
        QVERIFY(detection->isEnabled());
        QVERIFY(!detection->isChecked());

        // Showing a table with the switches on, then one with them off.
        MachineCourante.SwitchsActifs = true;
        // AfficherTableDansFormulaire sets detection's state from the table's switches.
        MachineCourante.OrigineAutomatique = true;
        F().AfficherTableDansFormulaire(MachineCourante);
        QVERIFY(detection->isEnabled());
        MachineCourante.SwitchsActifs = false;
        MachineCourante.OrigineAutomatique = false;
        F().AfficherTableDansFormulaire(MachineCourante);
        QVERIFY(!detection->isEnabled());

        // The focused inversion box is marked.
        F().ssTabQTR5X->setCurrentIndex(0);
        auto* inversion = C<QCheckBox>("chkInversionPas_3");
        const bool avant = inversion->isChecked();
        inversion->setFocus(Qt::TabFocusReason);
        // The focused inversion box shows "<", removed once the focus leaves.
        QCOMPARE(inversion->text(), QString("<"));
        QTest::keyClick(inversion, Qt::Key_Return);
        QCOMPARE(inversion->isChecked(), !avant);
        QVERIFY(inversion->hasFocus());
        Quitter();
        QCOMPARE(inversion->text(), QString());
    }

    void uneCaseRefuseeGardeLeFocus() {
        QVERIFY(Ouvrir());
        F().ssTabQTR5X->setCurrentIndex(2);
        auto* course = C<QLineEdit>("txtDimensions_0");
        auto* suivante = C<QLineEdit>("txtDimensions_1");
        course->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(course, "1.2.3");
        // Another box, by Enter: refused, and the other box was not entered.
        const QString texteSuivante = suivante->text();
        // Enter cannot leave a malformed course: the focus stays and the next box is untouched.
        QTest::keyClick(course, Qt::Key_Return);
        QVERIFY(course->hasFocus());
        QCOMPARE(course->text(), QString("1.2.3"));  // as typed, for the user to mend
        QCOMPARE(suivante->text(), texteSuivante);
        QCOMPARE(Boites().size(), std::size_t{1});
        // A button pressed meanwhile is not clicked.
        int clics = 0;
        connect(F().cmdValiderParam, &QPushButton::clicked, this, [&] { ++clics; });
        // The button's clicked signal never fires while the refused box keeps the focus.
        QTest::mouseClick(F().cmdValiderParam, Qt::LeftButton);
        QCOMPARE(clics, 0);
        QVERIFY(course->hasFocus());
        // Another tab: the box's tab comes back with the focus.
        F().ssTabQTR5X->setCurrentIndex(4);
        // The tab switch is undone after the event, hence QTRY.
        QTRY_COMPARE(F().ssTabQTR5X->currentIndex(), 2);
        QTRY_VERIFY(course->hasFocus());
        // Three boxes, one for each of the three attempts to leave.
        QCOMPARE(Boites().size(), std::size_t{3});
        // Mended, it may be left.
        course->selectAll();
        // Once valid, Enter moves on to the next box.
        QTest::keyClicks(course, "1.2");
        QTest::keyClick(course, Qt::Key_Return);
        QVERIFY(suivante->hasFocus());
        QCOMPARE(course->text(), QString("1.2"));
    }

    // With "," as separator the width is recomputed only when a box is left, by Enter or by a
    // focus move: 600 gives "582,0", then 30 for side 1's space gives "562,5".
    void largeurUtileAuDepartDUneCase() {
        DefinirSeparateurDecimal(",");
        QVERIFY(Ouvrir());
        auto* largeur = C<QLabel>("lblLargeurPlateau");
        auto* entre = C<QLineEdit>("txtLargeurEntreChariots");
        entre->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(entre, "600");
        QCOMPARE(largeur->text(), QString("500.0"));  // not while typing
        QTest::keyClick(entre, Qt::Key_Return);
        QCOMPARE(largeur->text(), QString("582,0"));
        auto* cote1 = C<QLineEdit>("txtEspaceChariot1Plateau");
        QVERIFY(cote1->hasFocus());
        QTest::keyClicks(cote1, "30");
        Quitter();
        QCOMPARE(largeur->text(), QString("562,5"));
    }

    void frequenceGlisseeAccrochee() {
        QVERIFY(Ouvrir());
        auto* f = C<QSlider>("slidFrequenceQTR5X");
        QCOMPARE(f->value(), 40);
        f->setSliderDown(true);
        // While dragged, the tooltip shows the value the slider will take and the label keeps the
        // old one; release sets it: 27 becomes 30, and setValue(44) gives 40.
        f->setSliderPosition(27);
        QCOMPARE(f->toolTip(), QString("30"));
        QCOMPARE(C<QLabel>("lblFrequenceQTR5X")->text(), QString("40 kHz"));
        f->setSliderDown(false);
        QCOMPARE(f->value(), 30);
        QCOMPARE(C<QLabel>("lblFrequenceQTR5X")->text(), QString("30 kHz"));
        f->setValue(44);
        QCOMPARE(f->value(), 40);
        // The slope label follows the slider's value.
        C<QSlider>("slidPenteAcceleration")->setValue(2);
        QCOMPARE(C<QLabel>("lblPenteAcceleration")->text(), QString("2"));
    }

    void imagesDAide() {
        QVERIFY(Ouvrir());
        F().ssTabQTR5X->setCurrentIndex(3);
        // Each help image click shows one information box.
        QTest::mouseClick(C("imgAideLongueurMaxiFil"), Qt::LeftButton);
        QTest::mouseClick(C("imgAideEcartementY1Y2"), Qt::LeftButton);
        QCOMPARE(Boites().size(), std::size_t{2});
        QCOMPARE(Boites()[0].prompt, Messages[222]);
        QCOMPARE(Boites()[0].boutons, vbInformation);
        QCOMPARE(Boites()[1].titre, Titres[223]);
    }

    void unChoixDeSortieEffaceLesMarques() {
        QVERIFY(Ouvrir());
        auto* dir2 = C<QComboBox>("comboDirOut_2");
        auto* step0 = C<QComboBox>("comboStepOut_0");
        // Marks set directly; activating any output list clears all of them.
        F().DefinirCouleurFondSortie(dir2, 0x8080FF);
        F().DefinirCouleurFondSortie(step0, 0x8080FF);
        QVERIFY(!F().CouleurFondSortieNormale(dir2));
        auto* autre = C<QComboBox>("comboStepOut_4");
        emit autre->activated(autre->currentIndex());
        QVERIFY(F().CouleurFondSortieNormale(dir2));
        QVERIFY(F().CouleurFondSortieNormale(step0));
    }

    void laFenetreRendLaTableQuElleMontre() {
        DefinirSeparateurDecimal(",");
        QVERIFY(Ouvrir());
        TypeMachine relue = essai;
        // Reads the form back into a copy: equal to Essai except AutoMoteursOff set and two values
        // rounded as their boxes show them.
        QCOMPARE(F().LireTableDepuisFormulaire(relue), int16_t{1});
        TypeMachine attendue = essai;
        attendue.AutoMoteursOff = true;  // the delay is not 0
        attendue.MmParTourX1 = 1.23457f;
        attendue.VmaxSansAccXY = 12.35f;
        QCOMPARE(QString::fromStdString(test::EcartsTables(relue, attendue)), QString());
        QVERIFY(Boites().empty());
    }

    void lectureDesChampsCorrigeLesCases() {
        DefinirSeparateurDecimal(",");
        QVERIFY(Ouvrir());
        C<QLineEdit>("txtDimensions_0")->setText("0");
        C<QLineEdit>("txtVRapide")->setText("100");
        TypeMachine t;
        // Reading corrects CourseX 0 to 300 in the table and in its box (message 229); VRapide 100
        // gives message 235 but its box keeps "100"; the read still returns 1.
        QCOMPARE(F().LireTableDepuisFormulaire(t), int16_t{1});
        QCOMPARE(Boites().size(), std::size_t{2});
        QCOMPARE(Boites()[0].prompt, Messages[229]);
        QCOMPARE(Boites()[1].prompt, Messages[235]);
        QCOMPARE(C<QLineEdit>("txtDimensions_0")->text(), QString("300,0"));
        QCOMPARE(C<QLineEdit>("txtVRapide")->text(), QString("100"));
        QCOMPARE(t.CourseX, 300);
    }

    void valeursDesMouvementsDeTest() {
        QVERIFY(Ouvrir());
        // Opens the move area without a test save.
        F().ActiverCadreMouvements();
        F().ssTabMouvementsTest->setCurrentIndex(1);
        auto* x1 = C<QLineEdit>("txtMvtValeur_1");
        auto* x2 = C<QLineEdit>("txtMvtValeur_3");
        C<QCheckBox>("chkMvtValeurs1egal2")->setChecked(true);
        x1->setFocus(Qt::TabFocusReason);
        // The letter is dropped and each key mirrored into the X2 box while values "1 = 2" is
        // ticked; Enter keeps the focus; leaving shows "-12.5" with the "." separator set in init.
        QTest::keyClicks(x1, "-12,5a");
        QCOMPARE(x1->text(), QString("-12,5"));
        QCOMPARE(x2->text(), QString("-12,5"));  // each key mirrored
        QTest::keyClick(x1, Qt::Key_Return);
        QVERIFY(x1->hasFocus());
        Quitter();
        QCOMPARE(x1->text(), QString("-12.5"));
        C<QRadioButton>("optMmPasValeurs_1")->setChecked(true);
        x1->setFocus(Qt::TabFocusReason);
        // The steps mode drops separators: "-3.7" types as "-37".
        QTest::keyClicks(x1, "-3.7");
        QCOMPARE(x1->text(), QString("-37"));
        Quitter();
        QCOMPARE(x1->text(), QString("-37"));
        auto* vitesse = C<QLineEdit>("txtVitesseChoisieParam");
        vitesse->setFocus(Qt::TabFocusReason);
        // The speed "6,25" is shown as "6.25" once left.
        QTest::keyClicks(vitesse, "6,25");
        QTest::keyClick(vitesse, Qt::Key_Return);
        QVERIFY(vitesse->hasFocus());
        Quitter();
        QCOMPARE(vitesse->text(), QString("6.25"));
    }
};

QTEST_MAIN(FenetreParametresTablesTest)
#include "frmParametresTables_test.moc"
