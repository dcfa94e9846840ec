#pragma once
// The settings and about window, modal, opened from the 2D window and the
// 4-axis design and cutting windows (OngletActif tells which).

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>

#include "shell/reglages.h"

namespace korvane {

class frmInformations : public QDialog {
public:
    static frmInformations& Instance();
    static bool EstChargee() { return instance_ != nullptr; }
    // Shows the window modally; returns when it is closed.
    static void Afficher();

    QGroupBox* frmAPropos;
    QLabel* lblTitle;
    QLabel* lblVersion;
    std::array<QLabel*, 2> lblTraduction{};
    QPushButton* cmdControleNumeroVersion;
    QLabel* lblNumeroVersionEnLigne;
    std::array<QLabel*, 3> lblSitesInternet{};
    QLabel* lblAjouterTraduction;
    QGroupBox* frmParametres;
    QGroupBox* frmReglageNettoyage;
    QScrollBar* hscNettoyageDXF;
    QLabel* lblForceDuNettoyage;
    QPushButton* cmdNettoyageValeurDefaut;
    QLabel* imgAideForceNettoyage;
    std::array<QLabel*, 2> imgVecto{};
    QGroupBox* frameSaigneeMaxiSoft;
    QLineEdit* txtMaxiScrollBarsSaignee;
    QGroupBox* frameEpaisseurLests;
    QLineEdit* txtEpaisseurLestsParDefaut;
    QLabel* imgEpaisseurLest;
    QGroupBox* frameModeExpert;
    QCheckBox* chkActiverLeChangementDeMode;
    std::array<QRadioButton*, 2> optNormalExpert{};
    QGroupBox* frameMargesInterieures2D;
    std::array<QLineEdit*, 2> txtMargesInterieures{};
    std::array<QLabel*, 2> imgMargesInterieures{};
    QGroupBox* frameEmplacementDocumentsKorvane;
    QLineEdit* txtEmplacementBibliotheque;
    QPushButton* cmdChoixRepBibliotheque;
    QGroupBox* frmLangue;
    std::array<QRadioButton*, 4> optLangue{};
    QPushButton* cmdOK;

    bool ValeursValidees = false;
    bool RemplissageEnCours = false;

    // Activation: every control filled again from the settings in use.
    void Form_Activate();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Escape leaves the window as its close box does.
    void reject() override { close(); }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frmInformations();
    void Form_Load();
    void cmdOK_Click();
    void optNormalExpert_Click(int index);
    void chkActiverLeChangementDeMode_Click();
    void cmdChoixRepBibliotheque_Click();
    void cmdControleNumeroVersion_Click();
    SaisieReglages Saisie() const;

    bool dejaActivee_ = false;
    static inline QPointer<frmInformations> instance_;
};

// The documents-folder dialog: records another documents folder in
// UserChoice.ini (written into the data folder, for the user to move).
class frmModificationDossier : public QDialog {
public:
    explicit frmModificationDossier(QWidget* proprietaire);
    QLineEdit* txtChoixEmplacement;
    QLabel* lblInstructionsChangerDossier;
    QPushButton* cmdChercherChemin;
    QPushButton* cmdAnnuler;
    void cmdChercherChemin_Click();
};

}  // namespace korvane
