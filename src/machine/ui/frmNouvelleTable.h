#pragma once
// The new-table dialog: the name of a new machine table, typed one character
// per box in eight boxes side by side. The parameter tables window opens it
// modally from cmdNouvelleTable and reads NouvelleTableValidee and
// NomNouvelleTable once it has closed; the dialog lives only for that wait.

#include <QDialog>

#include <array>
#include <string>
#include <vector>

#include "machine/noms.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvane {

// The name accepted by the dialog, and whether it closed with one.
extern std::string NomNouvelleTable;
extern bool NouvelleTableValidee;

class frmNouvelleTable : public QDialog {
    Q_OBJECT

public:
    // tablesListees: the names of the parameter window's list, which a new
    // name may not take in any letter case.
    frmNouvelleTable(QWidget* parent, std::vector<std::string> tablesListees);

    std::array<QLineEdit*, NombreCasesNomTable> txtNomTable;
    QLabel* lblNouvelleMachine;
    QPushButton* cmdValider;
    QPushButton* cmdAnnuler;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Form_Load();
    void cmdValider_Click();
    void txtNomTable_GotFocus(int i);
    void txtNomTable_LostFocus(int i);
    // True when the key was handled here.
    bool txtNomTable_KeyDown(int i, int touche);
    bool txtNomTable_KeyPress(int i, const QString& texte);
    void FocusSur(int i);

    std::vector<std::string> tablesListees_;
};

}  // namespace korvane
