#pragma once
// The spar and shape dialog: which path the insertion command puts into both
// profiles (a round or square spar entered from below or above, an exit
// along X to the right, or any profile) and its sizes e, h and d; for the
// exit, the opening angle a is linked with d by tan(a / 2) = h / (2 d).
//
// Validating writes InsertionLongeron and closes the dialog; the close box and
// Escape close it without writing anything. Each opening is a fresh load.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstdint>

namespace korvane {

// A straight line drawn over the dimensions picture (lineAngle).
class LigneDessinee : public QWidget {
public:
    LigneDessinee(QWidget* parent, QPoint a, QPoint b);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint a_, b_;
};

class frmCPX_Longerons : public QDialog {
public:
    explicit frmCPX_Longerons(QWidget* parent = nullptr);

    // The loaded dialog (nullptr when closed): tests reach it while it is shown.
    static frmCPX_Longerons* InstanceChargee();

    // --- controls, named as the window's texts name them -----------------------
    QGroupBox* frameTypeProfil;
    std::array<QRadioButton*, 6> optTypeTrajet{};
    std::array<QLineEdit*, 4> txtDimLong{};
    std::array<QLabel*, 4> lblDimLong{};
    QLabel* imgDimensions;
    std::array<LigneDessinee*, 3> lineAngle{};
    QPushButton* cmdValiderTypeInsertionProfil;

    // The link between d and the angle, for Enter (KeyCode 13) in box 2 or 3.
    void txtDimLong_KeyUp(int16_t index, int16_t keyCode, int16_t shift);

    // d and the angle as last linked.
    float DistanceSaisie = 5.0f;
    float AngleSaisi = 90.0f;

    // The close box and Escape: closed without validating, nothing written.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Construire();
    void Connecter();
    void Form_Load();
    void Form_Activate();
    void optTypeTrajet_Click(int index);
    void cmdValiderTypeInsertionProfil_Click();
    void MontrerAngle(bool visible);

    bool active_ = false;
    // Validated, closing after the exit path's pause: it cannot be cancelled any more.
    bool valide_ = false;
};

// The spar dialog behind the insertion command's opener.
void InstallerDialogueLongeronsCPX();

}  // namespace korvane
