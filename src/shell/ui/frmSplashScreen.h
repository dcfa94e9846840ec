#pragma once
// The start-up window: it runs the start-up when it loads, shows the board
// detection and the version check, and stays on screen as the mode chooser.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <array>

#include "platform/ui/qt/formes.h"
#include "shell/demarrage.h"

namespace korvane {

class frmSplashScreen : public QWidget, public FenetreDemarrage {
public:
    // The window, loaded on first use: the load runs the start-up with env.
    // Charger tells whether the program goes on.
    static frmSplashScreen& Instance();
    static bool EstChargee() { return instance_ != nullptr; }
    static bool Charger(const EnvironnementDemarrage& env);
    static void Decharger();

    // The chooser again (a mode was left): shown and activated.
    void AfficherChoix();

    std::array<QPushButton*, 2> cmdContinuer{};
    QPushButton* cmdAnnuler;
    QPushButton* cmdWhatsUp;
    QPushButton* cmdMiseAJour;
    QPushButton* cmdLancerSiteWeb;
    QLabel* lblNouvelleVersion;
    QGroupBox* frameInterface;
    QLabel* lblDetectionInterface;
    QLabel* lblDerniereMachine;
    QCheckBox* chkDerniereMachine;
    QLabel* lblNomMachinesMemoire;
    std::array<QCheckBox*, 3> chkMemoiresQTR5X{};
    std::array<Trait*, 3> lineCorrespondance{};
    std::array<Trait*, 6> lineRouge{};
    QLabel* lblPasDeCorrespondance;

    // FenetreDemarrage
    void AppliquerTextes(bool anglais) override;
    void AfficherDetection(const AffichageDetection& a) override;
    void AfficherVersion(const AffichageVersion& v) override;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    frmSplashScreen();
    bool Form_Load(const EnvironnementDemarrage& env);
    void Form_Activate();
    void cmdContinuer_Click(int index);
    void cmdAnnuler_Click();
    void cmdWhatsUp_Click();
    void cmdLancerSiteWeb_Click();
    void cmdMiseAJour_Click();
    void ActiverBoutons(bool actifs);

    static inline QPointer<frmSplashScreen> instance_;
};

// The windows of the modes show the chooser again through
// FenetreMode::ChoixDuMode: installed when the chooser loads.
void InstallerChoixDuMode();

}  // namespace korvane
