#pragma once
// The foam block window: a frameless modal window over the 4-axis container
// that edits the six block values of the current design (thickness, the four
// margins, the height of the root under the profile), shows the clearances
// that result at both faces, offers six presets and turns an oblique view of
// the block around the two profiles.
//
// The values are refreshed when the window opens, after a committed value and
// after a preset, never on a repaint: each refresh pushes an undo snapshot of
// the design. The window is unloaded when it closes; each opening starts
// afresh (view angles 120 and 217).

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <array>
#include <string>

#include "design4x/lanceurs_cpx.h"

namespace korvane {

class ZoneDessin;

class frmCPX_Bloc : public QDialog {
public:
    frmCPX_Bloc(QWidget* parent = nullptr);

    // The loaded window (nullptr when closed): tests reach it while it is shown.
    static frmCPX_Bloc* InstanceChargee();

    // --- controls, named as the window's texts name them -----------------------
    QGroupBox* frameSaisieBlocEmplanture;
    QGroupBox* frameSaisieBlocSaumon;
    QGroupBox* frameBlocAuto;
    QGroupBox* frameMemoBloc;
    QLineEdit* txtEpaisseurBloc;
    QLineEdit* txtDistProfilDessous_E;
    QLineEdit* txtMargeBA_E;
    QLineEdit* txtMargeBF_E;
    QLineEdit* txtMargeBA_S;
    QLineEdit* txtMargeBF_S;
    QPushButton* cmdExplicationsBloc;
    std::array<QPushButton*, 6> cmdBlocAuto{};
    std::array<QLabel*, 6> lblMemoBloc{};
    QCheckBox* chkValiderBloc;
    ZoneDessin* pctRepresentationBloc;
    QWidget* pcbVueBloc;
    QPushButton* cmdRAZPerspectiveBloc;
    QPushButton* cmdRAZVueCoteBloc;
    QPushButton* cmdVueDessusBloc;
    QScrollBar* hscOmegaBloc;
    QScrollBar* vscAlphaBloc;
    QLabel* imgCroixFermeClair;

    // The label or box of that name (values, clearances, summary).
    QWidget* ControleNomme(const std::string& nom) const;

    // The opener's share: the panels in twips, and their new places.
    PanneauxBlocCPX Panneaux() const;
    void DisposerPanneaux(const PanneauxBlocCPX& p);

    // The refresh: values, highlights, summary, view, then an undo snapshot.
    void DessinerBlocCPX();
    // The view alone (angle bars, view buttons, drag).
    void CalculerPerspectiveBloc();

    // Escape: as the close cross. Closing, whatever the cause: the tabs
    // enabled and the design window redrawn.
    void reject() override;
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Construire();
    void ConstruireFace(QGroupBox* cadre, bool emplanture);
    void Connecter();
    void Form_Load();
    void Form_Activate();
    void Appliquer(const struct AffichageBlocCPX& a);
    void ValiderBoite(QLineEdit* boite);
    void cmdBlocAuto_Click(int index);
    void chkValiderBloc_Click();
    void pctRepresentationBloc_MouseDown(int bouton, double x, double y);
    void pctRepresentationBloc_MouseMove(int bouton, double x, double y);

    bool active_ = false;
    bool ferme_ = false;
};

// The block window behind the design window's block button, and the spar
// dialog behind the insertion command's opener.
void InstallerFenetresBlocEtLongeronsCPX();

}  // namespace korvane
