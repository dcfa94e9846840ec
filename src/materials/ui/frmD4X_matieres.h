#pragma once
// The materials window of the 4-axis mode: chooses, creates, replaces, deletes
// and imports the materials of the current machine, sets the four values in use
// with its sliders, tests the wire heat, keeps the motors powered, and
// calibrates the kerf by cutting test slices. A child of the 4-axis container,
// opened over the cutting window; "Valider et sortir" hands the choice back to
// the cutting window. The board work is the hand-move controller's
// (machine/manuel.h), the material and calibration rules are the logic's
// (materials/gestion_matieres.h, materials/calibration.h).

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>
#include <QWidget>

#include <array>
#include <cstdint>

#include "materials/decoupe_matieres_4axes.h"
#include "materials/listes_matieres_4axes.h"
#include "platform/ui/qt/activation.h"

namespace korvane {

class ChauffeManuelleFenetre;
class FocusControleEteint;

class frmD4X_matieres : public QWidget, public ListeMatieres4Axes {
public:
    // The single instance, created and loaded on first use.
    static frmD4X_matieres& Instance();
    static bool EstChargee();
    // Destroys the instance (tests; the program hides the window, and the
    // container takes it along when it closes).
    static void Decharger();
    ~frmD4X_matieres() override;

    // Activation: the parking warning, the tabs of the container disabled,
    // both heat sliders from the heat in use, the rapid speed's caption, the
    // controls the board allows, the kerf of the slices. The opener runs it, and
    // so does the user's coming back to the window from another window of the
    // program (not from a message box or another program).
    void Form_Activate();

    // ListeMatieres4Axes: fills comboMatieres and selects an entry (its Click runs).
    void Remplir(const std::vector<std::string>& entrees, int selection) override;
    // Selects entry index of comboMatieres; its Click runs, as for the user's choice.
    void SelectionnerEntree(int index);

    // The ranges of the sliders: heat sliders from the machine's maximum heat,
    // speed from VmaxSansAccXY, kerfs up to saigneeMaxiSoft mm. The window's
    // half of the 4-axis slider initialisation.
    void InitialiserCurseursChauffe4Axes();
    void InitialiserCurseursVitesseSaignee4Axes(int16_t saigneeMaxiSoft);

    // The positions of the list and sliders that "Valider et sortir" hands back.
    PositionsMatieres4Axes Positions() const;

    // Switches the heat test off (OFF selected, 'P' 0 0 when it heats).
    void CouperChauffe();

    // --- Controls, named as the design names them ---
    QGroupBox* frameBaseMatieresD4X;
    QLabel* lblNomTable;
    QLabel* lblNomMachine;
    QLabel* lblListeDesMatieres;
    QComboBox* comboMatieres;
    QLabel* imgAideImportMatiere;
    std::array<QPushButton*, 4> cmdGestionMatiere{};  // 0 new, 1 replace, 2 delete, 3 import
    std::array<QLabel*, 1> lblVdecoupe{};
    QScrollBar* hscVitesseBDD;  // 0.1 mm/s
    QLabel* lblVitesseDecoupe;
    QLabel* lblVdecoupeSur2;
    QLabel* lblValeurVDecoupeSur2;
    std::array<QLabel*, 1> lblCHdecoupe{};
    QScrollBar* hscChauffeDecoupeMat;  // half percents
    QLabel* lblChauffeDecoupe;
    std::array<QLabel*, 1> lblSaigneeV{};
    QScrollBar* hscSaigneeBDD;  // 0.01 mm
    QLabel* lblValeurSaignee;
    std::array<QLabel*, 1> lblSaigneeVsur2{};
    QScrollBar* hscSaigneeVsur2BDD;  // 0.01 mm
    QLabel* lblValeurSaigneeVsur2;

    QGroupBox* frameExplication;
    std::array<QPushButton*, 2> cmdExplications{};  // 0 the document, 1 the summary
    QCheckBox* chkDesactiverTimeOutMoteurs;
    QLabel* imgAideZoomD4X;
    QLabel* lblWarningRangementFil;
    QPushButton* cmdValiderMatieres;
    QLabel* imgCroixRougeMatieres;

    QGroupBox* framePilotageManuelD4X;
    QGroupBox* frameChauffeEnCoursDecoupe;
    std::array<QPushButton*, 2> optChauffeMatieres{};  // 0 ON, 1 OFF: option buttons drawn as buttons, stacked
    QScrollBar* hscChauffeParam;  // half percents
    QLabel* lblChauffeParamSoft;
    QLabel* lblWarningManu;
    QGroupBox* frmVitesseManu;
    std::array<QRadioButton*, 3> optVitesseManuMatieres{};  // 0 V, 1 V/2, 2 rapid
    QLineEdit* txtVitesseChoisieMatieres;
    QLabel* lblUniteVitesseMatieres;
    std::array<QGroupBox*, 3> frameTranchesD4X{};  // 1 approach and return, 2 slices
    std::array<QPushButton*, 6> cmdMvtTranches{};
    QPushButton* cmdStopMatieres;
    std::array<QLineEdit*, 3> txtDimensionsTranches{};  // 0 pass X, 1 Y, 2 approach
    std::array<QLabel*, 3> lblDimensionsTranches{};     // their letters
    QLabel* imgDecoupeTranchesD4X;
    QGroupBox* frameCalculRayonnement;
    std::array<QLineEdit*, 1> txtCalculSaignee{};  // E
    std::array<QLabel*, 5> lblCalculTranches{};
    QPushButton* cmdEnvoyerSaignee;

    // --- Window state shared with the calibration ---
    bool DemandeStopTranches = false;
    float SaigneeCalculee = 0;  // mm

    // Times the window was activated (tests).
    int activations = 0;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool focusNextPrevChild(bool suivant) override;

private:
    frmD4X_matieres();
    void ConstruireMatieres();
    void ConstruireCalibrage();
    void Connecter();
    void Form_Load();

    // The material list and sliders.
    void comboMatieres_Click();
    void hscVitesseBDD_Change();
    void hscChauffeDecoupeMat_Change();
    void hscSaigneeBDD_Change();
    void hscSaigneeVsur2BDD_Change();
    void cmdGestionMatiere_Click(int index);
    // Common ending of a new material and of new values: entry p becomes the
    // material in use, both lists are refilled and select it.
    void TerminerGestion(int p);

    // The heat test and the motors.
    void optChauffeMatieres_Click(int index);
    void hscChauffeParam_Change();
    void ChoisirChauffe(int index);
    bool ChauffeSelectionnee() const { return optChauffeMatieres[0]->isChecked(); }
    float PourcentChauffeParam() const;
    void chkDesactiverTimeOutMoteurs_Click();
    void cmdExplications_Click(int index);
    void cmdValiderMatieres_Click();

    // The calibration.
    void cmdMvtTranches_Click(int index);
    void optVitesseManuMatieres_Click(int index);
    int OptionVitesse() const;
    void txtVitesseChoisieMatieres_KeyUp();
    void txtDimensionsTranches_KeyUp(int index);
    void txtCalculSaignee_KeyUp();
    void cmdEnvoyerSaignee_Click();
    // The typed number of a box is well formed; otherwise message 10 and the
    // text selected again.
    bool SaisieValide(QLineEdit* t);
    // The events of the calibration boxes: GotFocus, KeyPress, KeyUp and
    // LostFocus. True when the event is eaten.
    bool FiltrerSaisie(QLineEdit* t, QEvent* e);
    void SaisieValidee(QLineEdit* t);
    void ActiverMouvements(bool actif);

    static inline QPointer<frmD4X_matieres> instance_;

    // Each box whose Enter key went down: its release is the KeyUp (a release
    // coming after a message box was closed with Enter is not).
    QLineEdit* entreeEnfoncee_ = nullptr;
    // The calibration moves the board allows (set at activation).
    bool mouvementsPermis_ = false;
    // A calibration move of the window runs.
    bool mouvementPropre_ = false;
    // The user coming back from another window of the program activates this one.
    SuiviActivation activation_;
    // The heat test's buttons, warning and stop still owed.
    ChauffeManuelleFenetre* chauffeManuelle_ = nullptr;
    // A control switched off with the focus (the calibration move clicked,
    // off while it runs) leaves it to the window, not to the next control.
    FocusControleEteint* focusEteint_;
};

// The opener the cutting window's define-materials button calls: the window
// takes the cutting window's list position and slider positions (the heat
// position into the heat test's slider), tab 1 of the container takes title
// 254, and the window comes to the front at place (the cutting window's place
// and size).
void OuvrirMatieres4Axes(const QRect& place, const PositionsMatieres4Axes& positions);

// For the container's closing: the heat test switched off whichever window
// switched it on, and the permanent motor power back to the table's setting.
void FermerMatieresAvecConteneur();

}  // namespace korvane
