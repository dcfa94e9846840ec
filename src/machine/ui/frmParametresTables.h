#pragma once
// The machine parameter tables window: the user picks the current machine
// table, sees which tables the board's three memories hold, edits every field
// of the table on five tabs, and (once saved) tries it in the test area.
//
// One instance, created on first use (that is the Load); it is always shown
// modally, and closing it only hides it, so its mode, fields and memory choice
// live on until the next opening, which runs its Activate only.
//
// The controls hold the edited table; formulaire_parametres.h moves a table
// between a record and their values. The entry rules of the fields (filters,
// the Enter chains across the tabs, the formats when a field is left, the
// checks that keep the focus) are handled here, in one event filter.

#include <QDialog>
#include <QHash>
#include <QPoint>

#include <array>
#include <cstdint>

#include "machine/formulaire_parametres.h"
#include "machine/manuel.h"
#include "machine/sauvegarde_table.h"
#include "machine/type_machine.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTabWidget;

namespace korvane {

class ChauffeManuelleFenetre;

class frmParametresTables : public QDialog, public FormulaireTable {
    Q_OBJECT

public:
    // The window, loaded on first use.
    static frmParametresTables& Instance();
    static bool EstChargee();
    // Destroys the window without asking (the program's end; tests).
    static void Decharger();

    // --- Public operations ---
    // comboMachines gets the names of NomsMachines in order; nothing is selected.
    void RemplirComboMachines();
    // Reads the three board memories into TablesQTR5X and shows their names
    // on optChoixMemoire, without asking whether the board is there.
    void LireEtAfficherNom3TablesQTR5X() override;
    void DesactiverCadreMouvements();
    void ActiverCadreMouvements() override;
    void DesactiverCadreParametres() override;
    void DesactiverCadreChoixMachine() override;
    void ActiverCadreChoixMachine();
    // Enables the parameter tabs and the machine choice.
    void ActiverCadreParametres();
    // Board memories (or " : --------" without a board; the memory that holds
    // the current table chosen), the current table selected in the list (no
    // selection and its name in the list's place when the list does not hold
    // it) and shown, the reserved-name display, the test area off.
    void ActualiserNomsMemoiresEtAffichageMachineDansFrmParametres();

    // Shows table in the fields (storing its useful width into it).
    void AfficherTableDansFormulaire(TypeMachine& table);
    // Reads the fields into table: each message shown in order, then its box
    // corrected. 1, or -100 when a value cannot be stored (no message of its own
    // but for the microsteps per turn: the caller reports it).
    int16_t LireTableDepuisFormulaire(TypeMachine& table);
    // The values of the fields as they stand, and putting values into them
    // (the handlers of the sliders and check boxes run as for a user's change).
    ChampsParametres Champs() const;
    void DefinirChamps(const ChampsParametres& champs);

    // What the save of a table reads and sets here (sauvegarde_table.h).
    std::array<std::string, NombreListesSorties> TextesSorties() const override;
    void MarquerSortie(int16_t index) override;
    void ChoisirModification() override;
    int16_t MemoireChoisie() const override;
    void DefinirLegendeMemoire(int16_t memoire, const std::string& legende) override;
    std::string NomTable() const override;
    int16_t LireTableDepuisFormulaire(TypeMachine& table, bool& dejaSignale) override;
    void InitialiserCurseurChauffe() override;
    void hscChauffeParam_Change() override;
    void cmdMoteursOff_Click() override;
    void CouperChauffeTest() override;

    // Sets the list's text to entry index, as code does in the design: the
    // list's Click runs (and does nothing while ActualisationMachineEnCours).
    void DefinirTexteComboMachines(int index);
    // Background of an output list (the save marks two lists naming one
    // output in light red, &H8080FF); any choice in an output list clears it.
    void DefinirCouleurFondSortie(QComboBox* liste, int32_t couleurBGR);
    bool CouleurFondSortieNormale(const QComboBox* liste) const;

    // True while the window itself selects the current table in the list.
    bool ActualisationMachineEnCours = false;

    // Number of Loads and Activates run (the window's life, for tests).
    int nombreLoad = 0;
    int nombreActivate = 0;

    // --- Machine choice ---
    QFrame* pcbChoixMachine;
    QLabel* lblNomMachine;
    QComboBox* comboMachines;
    QLabel* lblNomReserve;
    QPushButton* cmdNouvelleTable;
    QPushButton* cmdEffacerTable;
    QFrame* pcbChoixMemoireAEcraser;
    QLabel* lblChoixMemoire;
    std::array<QRadioButton*, 3> optChoixMemoire;

    // --- Parameter tabs ---
    QTabWidget* ssTabQTR5X;
    std::array<QWidget*, 5> pageQTR5X;
    std::array<QLabel*, 5> imgPetitCadenas;
    // Tab 0 "Interface et moteurs"; rows 0 X1, 1 X2, 2 Y1, 3 Y2, 4 A.
    std::array<QLabel*, 5> lblNomAxes;
    std::array<QComboBox*, 5> comboDirOut;
    std::array<QCheckBox*, 5> chkInversionDir;
    std::array<QComboBox*, 5> comboStepOut;
    std::array<QCheckBox*, 5> chkInversionPas;
    std::array<QLineEdit*, 5> txtPasParTour;
    std::array<QLineEdit*, 5> txtMicroPas;
    std::array<QLineEdit*, 5> txtMmParTour;
    QCheckBox* chkInverserSignalOnMoteurs;
    // Tab 1 "Réglages".
    std::array<QLineEdit*, 2> txtVmaxSansAcc;
    std::array<QLineEdit*, 2> txtVmaxAvecAcc;
    QSlider* slidPenteAcceleration;
    QLabel* lblPenteAcceleration;
    QSlider* slidFrequenceQTR5X;
    QLabel* lblFrequenceQTR5X;
    QSlider* slidChauffeMaxi;
    QLabel* lblChauffeMaxi;
    QCheckBox* chkAutoMoteursOff;
    QSlider* slidAutoMoteursOffTimer;
    QLabel* lblAutoMoteursOffTimer;
    QLineEdit* txtTempoChauffe;
    std::array<QLineEdit*, 4> txtNomAxeGcode;
    // Tab 2 "Paramètres" (elements 8 and 9 of txtDimensions are on tab 4; the
    // other elements do not exist and stay null).
    std::array<QLineEdit*, 10> txtDimensions{};
    std::array<QRadioButton*, 2> optOrigineHautBas;
    QCheckBox* chkPriseEnCompteEpaisseurPlateauRotatif;
    QLineEdit* txtVDecoupeParDefaut;
    QLineEdit* txtChauffeDecoupeParDefaut;
    QLineEdit* txtSaigneeVDParDefaut;
    QLineEdit* txtSaigneeVDsur2ParDefaut;
    QLineEdit* txtVRapide;
    // Tab 3 "Écartements".
    QLineEdit* txtLargeurEntreChariots;
    QLineEdit* txtEspaceChariot1Plateau;
    QLineEdit* txtEspacePlateauChariot2;
    QLabel* lblLargeurPlateau;
    QLabel* imgAideEcartementY1Y2;
    QLineEdit* txtLongueurMaxiFil;
    QLabel* imgAideLongueurMaxiFil;
    QLineEdit* txtRangementFilSousOrigine;
    QLabel* imgDistanceAxePlateauRotatif;
    std::array<QLineEdit*, 3> txtPositionPlateau;
    // Tab 4 "Procédures".
    QLineEdit* txtChauffeNettoyage;
    QLineEdit* txtDecalageNettoyage;
    QLineEdit* txtAttenteNettoyage;
    QCheckBox* chkFinsDeCoursesActives;
    QCheckBox* chkDetectionOrigineParInters;
    std::array<QLineEdit*, 4> txtMmFDCOrigine;
    QCheckBox* chkRangementAutomatique;

    // --- Test area (enabled once a table is saved with "Valider et tester") ---
    QGroupBox* frmChauffeTestMaxi;
    QScrollBar* hscChauffeParam;
    std::array<QRadioButton*, 2> optChauffeParam;
    QLabel* lblChauffeParamSoft;
    QLabel* lblWarningManu;
    QTabWidget* ssTabMouvementsTest;
    QFrame* frmIncrements;
    QGroupBox* frmCote1;
    std::array<QRadioButton*, 5> optMvtParam1;
    QGroupBox* frmCote2;
    std::array<QRadioButton*, 5> optMvtParam2;
    QCheckBox* chk1egal2;
    QGroupBox* frmBoutonsIncrements;
    std::array<QRadioButton*, 3> optIncrementParam;
    QGroupBox* frmMmPasIncrements;
    std::array<QRadioButton*, 2> optMMPas;
    QPushButton* cmdGoIncrements;
    QPushButton* cmdStopIncrements;
    QFrame* frmValeurs;
    std::array<QLineEdit*, 5> txtMvtValeur{};  // elements 1 X1, 2 Y1, 3 X2, 4 Y2
    QCheckBox* chkMvtValeurs1egal2;
    QGroupBox* frmMmPasValeurs;
    std::array<QRadioButton*, 2> optMmPasValeurs;
    std::array<QPushButton*, 2> cmdRAZPlusMoins;
    QPushButton* cmdGoValeurs;
    QPushButton* cmdStopValeurs;
    QFrame* pcbTestManuels;
    QGroupBox* frmVitesseManu;
    std::array<QRadioButton*, 3> optVitesseRelManu;
    QLineEdit* txtVitesseChoisieParam;
    QPushButton* cmdMoteursOff;
    std::array<QLabel*, 4> imgMiniCadenas;

    // --- Mode and leave ---
    std::array<QRadioButton*, 2> optReglagesVersManu;
    QPushButton* cmdValiderParam;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    frmParametresTables();
    void Construire();
    void ConstruireChoixMachine();
    void ConstruireOnglet0();
    void ConstruireOnglet1();
    void ConstruireOnglet2();
    void ConstruireOnglet3();
    void ConstruireOnglet4();
    void ConstruireZoneTest();
    void DefinirReglesSaisie();
    void Connecter();

    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload(bool& annuler);
    void comboMachines_Click();
    void optReglagesVersManu_Click();
    void cmdValiderParam_Click();
    void cmdNouvelleTable_Click();
    void cmdEffacerTable_Click();
    void comboSorties_Click();
    void chkFinsDeCoursesActives_Click();
    void slid_Change(QSlider* curseur);
    void slidFrequenceQTR5X_Scroll(int valeur);
    void AppliquerRegleNomReserve();

    // Test area.
    double PourcentChauffe() const;
    void hscChauffeParam_Scroll(int valeur);
    void optChauffeParam_Click(int index);
    void optMvtParam1_Click(int index);
    void optMvtParam2_Click(int index);
    void chk1egal2_Click();
    void chkMvtValeurs1egal2_Click();
    void cmdRAZPlusMoins_Click(int index);
    void cmdGoIncrements_Click();
    void cmdGoValeurs_Click();
    // The speeds of a test move from the speed choice: 1, or -100 for a refused typed speed.
    int16_t LireVitessesParam(VitessesManu& v) const;
    // LireVitessesParam, a refused speed told and cleared; false then.
    bool VitessesDuTest(VitessesManu& v);
    // A test move runs: its "GO" button is hidden.
    bool MouvementTestEnCours() const;
    // The move of go, its STOP uncovered, the saving and the mode switch off
    // meanwhile; then the end handled.
    void LancerMouvementTest(QPushButton* go, QPushButton* stop, const PasManu& pas, const VitessesManu& v,
                             const bool& arret);
    void TerminerMouvementTest(int16_t code);
    void AfficherLargeurUtile();
    void CouleurTitres(std::initializer_list<QWidget*> regions, int32_t couleurBGR);
    std::array<QWidget*, 10> RegionsMouvements() const;

    // The entry rules of one control.
    enum class Filtre { Aucun, Entier, Decimal, Lettre, Mouvement };
    struct Regle {
        Filtre filtre = Filtre::Aucun;
        const char* motif = nullptr;  // pattern of the text when the box is left
        int messageZero = 0;          // 242 or 243: a zero is replaced
        bool valider = false;         // the text must be a number to leave the box
        bool ecartement = false;      // the useful width follows
        bool tempo = false;           // below 1 becomes "1"
        int onglet = -1;              // tab shown when the control gets the focus
        QWidget* suivant = nullptr;   // where Enter goes
        bool entreeBascule = false;   // Enter toggles the check box
        bool marqueFocus = false;     // caption "<" while focused
    };
    Regle& RegleDe(QWidget* c);
    void Chaine(std::initializer_list<QWidget*> controles);
    void DonnerFocus(QWidget* c);
    void GotFocus(QWidget* c, const Regle& r);
    bool KeyPress(QWidget* c, const Regle& r, QKeyEvent* e);
    void LostFocus(QLineEdit* t, const Regle& r);
    // The key filter of the boxes of a kind (a key or a pasted character).
    void FiltrerTouche(Filtre f, int16_t& touche) const;
    // The box's input error, its text selected.
    void RefuserSaisie(QLineEdit* t);
    bool Validate(QLineEdit* t);
    void RetablirFocus(QLineEdit* t);
    // The box's tab shown and the focus given to the box.
    void AmenerBoite(QLineEdit* t);

    QHash<QObject*, Regle> regles_;
    // The text of each filtered box as the window last put it there or the
    // box last took on being left: what a refusal gives back.
    QHash<QLineEdit*, QString> textesEtablis_;
    QWidget* controleAvecFocus_ = nullptr;  // the ruled control whose GotFocus ran last
    QLineEdit* focusRetabli_ = nullptr;     // a box that refused to be left, getting the focus back
    bool chargee_ = false;
    // The heat test's buttons, warning and stop still owed.
    ChauffeManuelleFenetre* chauffeManuelle_ = nullptr;
};

// Installs the window as the opener of OuvrirParametresTables() (the settings
// button of the 2D window, the commands that need a board table). Called once by main.
void InstallerFenetreParametresTables();
// Shows the window modally and returns when it is hidden.
void OuvrirFenetreParametresTables();
// The same from the settings buttons of the 4-axis windows: the window is
// placed 60 twips right of and below coinConteneur, the top-left corner (in
// pixels, frame included) of the 4-axis container.
void OuvrirFenetreParametresTablesPres(const QPoint& coinConteneur);

}  // namespace korvane
