#pragma once
// The dialog that imports a material of another machine into the current
// machine's base under a new name (its heat limited to the machine's maximum),
// opened by the import command of the 4-axis materials window and of the 2D
// window's material panel. After the import the new material is the material in
// use of the mode the dialog came from (OngletActif), selected in its lists.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace korvane {

class frmImporterMatiere : public QDialog {
public:
    // The single instance, created and loaded on first use.
    static frmImporterMatiere& Instance();
    static bool EstChargee();
    static void Decharger();

    // Shows the dialog modally, its list filled afresh. True when a material was imported.
    static bool Afficher();

    // Activation: the list of the other machines' materials, its first entry
    // chosen and its name proposed.
    void Form_Activate();

    QLabel* lblImporterRenommerMatiere;
    QComboBox* comboMatieresImport;
    QLabel* lblNomTable;
    QLineEdit* txtNouveauNom;
    QPushButton* cmdValider;
    QPushButton* cmdAnnuler;

    // Shown, the dialog gives the name box the focus as a Tab would, which
    // selects the name: the caret goes back to its end, ready for a suffix.
    void setVisible(bool visible) override;

private:
    frmImporterMatiere();
    void Form_Load();
    void comboMatieresImport_Click();
    void cmdValider_Click();
    void AjusterLargeurALaListe();
    // The list's designed width, and the room its frame and arrow take beside an entry.
    static constexpr int kLargeurListe = 436;
    static constexpr int kMargeEntreeListe = 40;
    // The lists of the mode the dialog came from select the imported material.
    static void ActualiserListes(int nouvelle);

    static inline QPointer<frmImporterMatiere> instance_;
    bool importee_ = false;
};

}  // namespace korvane
