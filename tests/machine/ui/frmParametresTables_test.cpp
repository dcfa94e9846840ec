// The machine parameter tables window, driven by control names: its openings,
// the choice of a table, the board memories, closing, and the entry rules of
// its fields.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/charger_machine.h"
#include "machine/ecarts_tables.h"
#include "machine/etat.h"
#include "machine/memoires_qtr5x.h"
#include "machine/ouvreur_parametres.h"
#include "machine/services_matieres.h"
#include "machine/ui/frmParametresTables.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/board/carte_logicielle.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/couleurs.h"
#include "support/dossier_temporaire.h"

using namespace korvane;

namespace {

frmParametresTables& F() { return frmParametresTables::Instance(); }

template <typename T = QWidget>
T* C(const QString& nom) {
    T* c = F().findChild<T*>(nom);
    if (!c) qFatal("no control %s", qPrintable(nom));
    return c;
}

// The user picks an entry of the list (also the entry already selected).
void Choisir(const QString& nom) {
    QComboBox* l = F().comboMachines;
    const int i = l->findText(nom);
    QVERIFY(i >= 0);
    l->setCurrentIndex(i);
    emit l->activated(i);
}

bool Ouvrir() {
    F().show();
    F().activateWindow();
    return QTest::qWaitForWindowActive(&F());
}

QString L(QString t) { return t.replace('.', QString::fromStdString(SeparateurDecimal())); }

void Quitter() { F().comboMachines->setFocus(Qt::TabFocusReason); }

}  // namespace

class FenetreParametresTablesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DossierTemporaire> dossier;
    std::unique_ptr<CarteDeTest> carte;
    std::unique_ptr<DialoguesDeTest> d;
    ServicesMatieresEnregistres matieres;
    ServicesMatieres* servicesPrecedents = nullptr;
    TypeMachine essai;

    const std::vector<DialoguesScriptes::Boite>& Boites() { return d->fake.boites; }

private slots:
    void init() {
        dossier = std::make_unique<test::DossierTemporaire>();
        CheminINI = (dossier->chemin() / "Korvane.ini").string();
        std::filesystem::copy_file(test::CheminDonneesTest("machine/parametres.ini"), CheminINI);
        OublierProfilsEnCache();
        DefinirSeparateurDecimal(".");
        Langue = "Francais";
        RemplirNomsMachines();
        MachineCourante = TypeMachine{};
        MachineCourante.Nom = "Essai";
        QCOMPARE(ChargerMachine("Essai"), 1);
        essai = MachineCourante;
        carte = std::make_unique<CarteDeTest>();
        TablesQTR5X = {};
        InterfaceQTR5XPresente = false;
        TableTrouveeDansQTR5X = false;
        d = std::make_unique<DialoguesDeTest>();
        matieres = ServicesMatieresEnregistres{};
        servicesPrecedents = InstallerServicesMatieres(&matieres);
    }

    void cleanup() {
        frmParametresTables::Decharger();
        InstallerServicesMatieres(servicesPrecedents);
        d.reset();
        carte.reset();
        CheminINI.clear();
        dossier.reset();
        MachineCourante = TypeMachine{};
        DefinirSeparateurDecimal(".");
        Langue = "Francais";
    }

    // --- Openings -------------------------------------------------------

    void uneSecondeOuvertureNeRafraichitQueLAffichage() {
        QCOMPARE(F().nombreLoad, 1);
        QCOMPARE(F().nombreActivate, 0);
        QCOMPARE(F().comboMachines->count(), 4);  // (Defaut), RB4X-m1, Essai, Cassee
        QCOMPARE(F().comboMachines->currentIndex(), -1);

        QVERIFY(Ouvrir());
        QCOMPARE(F().nombreActivate, 1);
        QCOMPARE(F().comboMachines->currentText(), QString("Essai"));
        QCOMPARE(C<QLineEdit>("txtDimensions_0")->text(), QString("980.0"));
        QCOMPARE(C<QLabel>("lblLargeurPlateau")->text(), QString("500.0"));
        QVERIFY(InterfaceQTR5XPresente);
        QCOMPARE(C<QRadioButton>("optChoixMemoire_0")->text(), QString("n°1 : (Defaut)"));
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
        QVERIFY(matieres.appels.empty());

        // An edit not saved, then the window closed and opened again.
        C<QLineEdit>("txtDimensions_0")->setText("123");
        F().comboMachines->addItem("Marque");
        F().close();  // the scripted answer is Yes
        QVERIFY(F().isHidden());
        MachineCourante.CourseX = 1234;
        QVERIFY(Ouvrir());
        QCOMPARE(F().nombreLoad, 1);
        QCOMPARE(F().nombreActivate, 2);
        QCOMPARE(F().comboMachines->itemText(4), QString("Marque"));  // not filled again
        QCOMPARE(C<QLineEdit>("txtDimensions_0")->text(), QString("1234.0"));
    }

    void sansCarteLaFenetreResteUtilisable() {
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
        Choisir("(Defaut)");
        QCOMPARE(MachineCourante.Nom, std::string("(Defaut)"));
        QCOMPARE(C<QLineEdit>("txtVmaxSansAcc_0")->text(), QString("6.0"));
        QVERIFY(!C<QLabel>("lblNomReserve")->isHidden());
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!C<QLabel>(QString("imgPetitCadenas_%1").arg(i))->isHidden());
            QCOMPARE(F().ssTabQTR5X->tabBar()->tabTextColor(i), CouleurQt(0xC0C0C0));
        }
        QVERIFY(!C<QLineEdit>("txtDimensions_0")->isEnabled());
        QVERIFY(!C<QCheckBox>("chkFinsDeCoursesActives")->isEnabled());
        QVERIFY(F().ssTabQTR5X->tabBar()->isEnabled());  // the values can still be looked at
        QVERIFY(F().comboMachines->isEnabled());
        QCOMPARE(LireINI("Parametres", "MachineUtilisee", ""), std::string("(Defaut)"));
        QCOMPARE(matieres.appels, (std::vector<std::string>{"ChargerMatieres", "RemplirCombosMatieres4Axes"}));

        Choisir("Essai");
        QVERIFY(C<QLabel>("lblNomReserve")->isHidden());
        QVERIFY(C<QLabel>("imgPetitCadenas_4")->isHidden());
        QVERIFY(C<QLineEdit>("txtDimensions_0")->isEnabled());
        // The origin search stays off while the switches are off.
        QVERIFY(!C<QCheckBox>("chkDetectionOrigineParInters")->isEnabled());
    }

    void laTableCouranteNeSeRechargePasMaisLesMatieresSi() {
        QVERIFY(Ouvrir());
        MachineCourante.CourseX = 1;
        Choisir("Essai");
        QCOMPARE(MachineCourante.CourseX, 1);
        QCOMPARE(matieres.appels, (std::vector<std::string>{"ChargerMatieres", "RemplirCombosMatieres4Axes"}));
    }

    void uneTableChoisieDevientLaTableEnUsage() {
        QVERIFY(Ouvrir());
        TableTrouveeDansQTR5X = true;
        MachineCourante.NumeroTable = 2;
        Choisir("RB4X-m1");
        QCOMPARE(LireINI("Parametres", "MachineUtilisee", ""), std::string("RB4X-m1"));
        QCOMPARE(MachineCourante.VmaxSansAccXY, 40.0f);
        // The board holds some other table in its memory: motion waits for the next link refresh.
        QVERIFY(!TableTrouveeDansQTR5X);
        F().close();
        QCOMPARE(LireINI("Parametres", "MachineUtilisee", ""), std::string("RB4X-m1"));
    }

    void unChargementRateGardeLaTablePrecedente() {
        QVERIFY(Ouvrir());
        TableTrouveeDansQTR5X = true;
        C<QLineEdit>("txtDimensions_1")->setText("42.0");  // an edit on screen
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

    void validerEtTesterResteEnEditionPourLInstant() {
        QVERIFY(Ouvrir());
        QTest::mouseClick(F().optReglagesVersManu[0], Qt::LeftButton);
        QVERIFY(F().optReglagesVersManu[1]->isChecked());
        QVERIFY(!C("hscChauffeParam")->isEnabled());
        QVERIFY(C<QLineEdit>("txtDimensions_0")->isEnabled());
    }

    void textesSelonLaLangue() {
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
            ligne("virgule tapée en point") << "txtVRapide" << "12,3456" << "12.3456" << "12.346" << 0 << false;
            ligne("moins et lettres refusés") << "txtVRapide" << "-a5" << "5" << "5.0" << 0 << false;
            ligne("chauffe une décimale") << "txtChauffeDecoupeParDefaut" << "7" << "7" << "7.0" << 0 << false;
            ligne("décalage entier, montré décimal") << "txtDecalageNettoyage" << "5,5" << "55" << "55.0" << 0
                                                       << false;
            ligne("chauffe de nettoyage entière") << "txtChauffeNettoyage" << "8.5" << "85" << "85" << 0 << false;
            ligne("pas par tour vide") << "txtPasParTour_0" << "\b" << "" << "200" << 243 << false;
            ligne("micropas nul") << "txtMicroPas_2" << "0" << "0" << "1" << 242 << false;
            ligne("mm par tour nul") << "txtMmParTour_1" << "0,0" << "0.0" << "1.0" << 242 << false;
            ligne("mm par tour A") << "txtMmParTour_4" << "1.234567" << "1.234567" << "1.23457" << 0 << false;
            ligne("course vide refusée") << "txtDimensions_0" << "\b" << "" << "" << 241 << true;
            ligne("course mal formée refusée") << "txtDimensions_8" << "1.2.3" << "1.2.3" << "1.2.3" << 241 << true;
            ligne("préchauffe nulle") << "txtTempoChauffe" << "0" << "0" << "1" << 0 << false;
            ligne("distance d'origine") << "txtMmFDCOrigine_0" << "2,5" << "2.5" << "2.5" << 0 << false;
            ligne("écartement") << "txtLargeurEntreChariots" << "520,25" << "520.25" << "520.25" << 0 << false;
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
        QCOMPARE(t->selectedText(), t->text());
        QTest::keyClicks(t, frappe);
        QCOMPARE(t->text(), tape);
        Quitter();
        QCOMPARE(t->text(), quitte);
        if (message) {
            QCOMPARE(Boites().size(), std::size_t{1});
            QCOMPARE(Boites()[0].prompt, Messages[message]);
            QCOMPARE(Boites()[0].titre, Titres[message]);
            QCOMPARE(Boites()[0].boutons, message == 241 ? vbOKOnly : vbCritical);
        } else {
            QVERIFY(Boites().empty());
        }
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
        const bool coche = C<QCheckBox>("chkInverserSignalOnMoteurs")->isChecked();
        for (int i = 0; i < entrees; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), arrivee);
        QCOMPARE(F().ssTabQTR5X->currentIndex(), ongletFinal);
        QVERIFY(Boites().empty());
        // Enter typed nothing anywhere, and toggled the motors' check box only once it had the focus.
        QCOMPARE(C<QCheckBox>("chkInverserSignalOnMoteurs")->isChecked(),
                 QTest::currentDataTag() == QLatin1String("la case bascule et garde le focus") ? !coche : coche);
    }

    void casesACocher() {
        QVERIFY(Ouvrir());
        F().ssTabQTR5X->setCurrentIndex(4);
        auto* fins = C<QCheckBox>("chkFinsDeCoursesActives");
        auto* detection = C<QCheckBox>("chkDetectionOrigineParInters");
        QTest::mouseClick(fins, Qt::LeftButton, {}, QPoint(8, 12));
        QVERIFY(fins->isChecked());
        QVERIFY(detection->isEnabled());
        QVERIFY(detection->isChecked());  // the table's value, kept
        fins->setFocus(Qt::TabFocusReason);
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
        QTest::keyClick(course, Qt::Key_Return);
        QVERIFY(course->hasFocus());
        QCOMPARE(course->text(), QString("1.2.3"));  // as typed, for the user to mend
        QCOMPARE(suivante->text(), texteSuivante);
        QCOMPARE(Boites().size(), std::size_t{1});
        // A button pressed meanwhile is not clicked.
        int clics = 0;
        connect(F().cmdValiderParam, &QPushButton::clicked, this, [&] { ++clics; });
        QTest::mouseClick(F().cmdValiderParam, Qt::LeftButton);
        QCOMPARE(clics, 0);
        QVERIFY(course->hasFocus());
        // Another tab: the box's tab comes back with the focus.
        F().ssTabQTR5X->setCurrentIndex(4);
        QTRY_COMPARE(F().ssTabQTR5X->currentIndex(), 2);
        QTRY_VERIFY(course->hasFocus());
        QCOMPARE(Boites().size(), std::size_t{3});
        // Mended, it may be left.
        course->selectAll();
        QTest::keyClicks(course, "1.2");
        QTest::keyClick(course, Qt::Key_Return);
        QVERIFY(suivante->hasFocus());
        QCOMPARE(course->text(), QString("1.2"));
    }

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
        f->setSliderPosition(27);
        QCOMPARE(f->toolTip(), QString("30"));
        QCOMPARE(C<QLabel>("lblFrequenceQTR5X")->text(), QString("40 kHz"));
        f->setSliderDown(false);
        QCOMPARE(f->value(), 30);
        QCOMPARE(C<QLabel>("lblFrequenceQTR5X")->text(), QString("30 kHz"));
        f->setValue(44);
        QCOMPARE(f->value(), 40);
        C<QSlider>("slidPenteAcceleration")->setValue(2);
        QCOMPARE(C<QLabel>("lblPenteAcceleration")->text(), QString("2"));
    }

    void imagesDAide() {
        QVERIFY(Ouvrir());
        F().ssTabQTR5X->setCurrentIndex(3);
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
        F().ActiverCadreMouvements();
        F().ssTabMouvementsTest->setCurrentIndex(1);
        auto* x1 = C<QLineEdit>("txtMvtValeur_1");
        auto* x2 = C<QLineEdit>("txtMvtValeur_3");
        C<QCheckBox>("chkMvtValeurs1egal2")->setChecked(true);
        x1->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(x1, "-12,5a");
        QCOMPARE(x1->text(), QString("-12,5"));
        QCOMPARE(x2->text(), QString("-12,5"));  // each key mirrored
        QTest::keyClick(x1, Qt::Key_Return);
        QVERIFY(x1->hasFocus());
        Quitter();
        QCOMPARE(x1->text(), QString("-12.5"));
        C<QRadioButton>("optMmPasValeurs_1")->setChecked(true);
        x1->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(x1, "-3.7");
        QCOMPARE(x1->text(), QString("-37"));
        Quitter();
        QCOMPARE(x1->text(), QString("-37"));
        auto* vitesse = C<QLineEdit>("txtVitesseChoisieParam");
        vitesse->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(vitesse, "6,25");
        QTest::keyClick(vitesse, Qt::Key_Return);
        QVERIFY(vitesse->hasFocus());
        Quitter();
        QCOMPARE(vitesse->text(), QString("6.25"));
    }
};

QTEST_MAIN(FenetreParametresTablesTest)
#include "frmParametresTables_test.moc"
