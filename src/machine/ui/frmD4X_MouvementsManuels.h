#pragma once
// The manual moves window of the 4-axis mode: jogs either end of the wire in
// eight directions, continuously while an arrow is held or by a chosen
// distance, at a chosen speed, with both sides coupled or not; tests the wire
// heat and the motors. A child of the 4-axis container, opened over the
// cutting window. The board work is done by the hand-move controller
// (machine/manuel.h); the window gathers its controls and shows the result.

#include <QCheckBox>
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
#include <functional>

#include "machine/manuel.h"
#include "platform/ui/qt/activation.h"

namespace korvane {

class ChauffeManuelleFenetre;

// An arrow: a picture button whose press and release are the window's
// MouseDown and MouseUp (the release of a held arrow arrives while its press
// still waits for the move, through the events processed by the wait).
class BoutonFleche : public QPushButton {
public:
    using QPushButton::QPushButton;
    std::function<void()> enfonce;
    std::function<void()> relache;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class frmD4X_MouvementsManuels : public QWidget {
public:
    // The single instance, created and loaded on first use.
    static frmD4X_MouvementsManuels& Instance();
    static bool EstChargee();
    // Destroys the instance (tests; the program only hides the window).
    static void Decharger();

    // Activation: the parking warning, the typed speed, the controls the board
    // allows, the heat level of the cutting window. The opener runs it, and so
    // does the user's coming back to the window from another window of the
    // program (not from a message box or another program).
    void Form_Activate();

    // --- Controls, named as the design names them ---
    QGroupBox* frameDeplacements;
    QGroupBox* Frame1;
    std::array<BoutonFleche*, 9> cmdManu1{};  // elements 1..8
    std::array<BoutonFleche*, 9> cmdManu2{};
    std::array<QLabel*, 2> lblCote{};
    QCheckBox* chkMvtValeurs1egal2;
    QLabel* imgRepere;
    QGroupBox* frameDistance;
    std::array<QRadioButton*, 7> optIncrement{};
    QLineEdit* txtDistanceManu;
    QGroupBox* frmVitesseManu;
    std::array<QRadioButton*, 3> optVitesseManu{};
    QLineEdit* txtVitesseChoisieManu;
    QLabel* lblUniteVitesse;
    QGroupBox* frmChauffeTestMaxi;
    std::array<QPushButton*, 2> optChauffeManu{};  // option buttons drawn as buttons, one over the other
    QScrollBar* hscChauffeManu;
    QLabel* lblChauffeManu;
    QLabel* lblWarningManu;
    QPushButton* cmdStopMoteurs;
    QPushButton* cmdStopMoteursEtChauffe;
    QPushButton* cmdMoteursOff;
    QCheckBox* chkDesactiverTimeOutMoteurs;
    QLabel* lblWarningRangementFil;
    QPushButton* cmdQuitter;
    QLabel* imgCroixRougeMouvementsManuels;

    // --- Window state ---
    int32_t DirectionX1 = 0, DirectionY1 = 0, DirectionX2 = 0, DirectionY2 = 0;
    float VitesseDebutManu = 0, VitesseCroisiereManu = 0, VitesseFinManu = 0;
    bool DemandeStopMouvements = false;
    bool DemandeStopMouvementsEtChauffe = false;

    // Times the window was activated (tests).
    int activations = 0;

    // The fixed-distance move of the last press's directions.
    void DeplacerDistanceManu();

    // Switches the heat test off (the OFF button selected, 'P' 0 0 when on).
    void CouperChauffe();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    frmD4X_MouvementsManuels();
    void Form_Load();

    void cmdManu_MouseDown(int cote, int index);
    void cmdManu_MouseUp(int cote, int index);
    void optChauffeManu_Click(int index);
    void hscChauffeManu_Change();
    void hscChauffeManu_Scroll(int valeur);
    void txtDistanceManu_LostFocus();
    // A typed distance beyond a double: the box gets back the distance it
    // showed, with the input error, and nothing moves.
    void RefuserDistanceManu();
    void chkDesactiverTimeOutMoteurs_Click();
    void cmdMoteursOff_Click();
    void cmdQuitter_Click();

    // Selects heat button index (its Click runs when the selection changes).
    void ChoisirChauffe(int index);
    bool ChauffeSelectionnee() const { return optChauffeManu[0]->isChecked(); }
    // The heat of the slider in percent.
    float PourcentChauffe() const;
    // One move of the window: the board is the move's until it ends, the
    // motor buttons wait meanwhile.
    int16_t Deplacer(const PasManu& pas, const VitessesManu& v, LectureFinManu lecture,
                     const ArretMouvementManuel& arret);
    // After a move: the heat test sent again or switched off, and the message
    // of an end by the machine.
    void TerminerMouvement(int16_t code);
    void ActiverControlesCarte();

    static inline QPointer<frmD4X_MouvementsManuels> instance_;

    // The press whose release is still to come (refused presses have none).
    bool pressionValide_ = false;
    bool pressionContinue_ = false;
    // The continuous move of the held arrow is waiting for its release.
    bool continuEnCours_ = false;
    // A move of the window runs (its own, not another window's).
    bool mouvementPropre_ = false;
    // The user coming back from another window of the program activates this one.
    SuiviActivation activation_;
    // The heat test's buttons, warning and stop still owed.
    ChauffeManuelleFenetre* chauffeManuelle_ = nullptr;
    // The parameter tables window was opened from here: its closing brings
    // this window back to the front without asking again.
    bool retourParametres_ = false;
    // The distance box's text as leaving it last wrote it.
    QString distanceEtablie_ = QStringLiteral("0.0");
};

// The opener of the cutting window's manual moves button: tab 1 of the
// container takes message 140 and the tabs are disabled, the window takes
// place (the cutting window's place and size) and the speed of the cutting
// window's speed slider (position = mm/s x 10), and comes to the front.
void OuvrirMouvementsManuels(const QRect& place, int32_t positionVitesseDecoupe);

// For the container's closing: the heat test switched off whichever window
// switched it on, and the window's heat buttons put back to OFF.
void CouperChauffeMouvementsManuels();

}  // namespace korvane
