#pragma once
// The change log, opened modally from the mode chooser ("Quoi de neuf ?").

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace korvane {

class frmListeModifications : public QDialog {
public:
    static frmListeModifications& Instance();
    static bool EstChargee() { return instance_ != nullptr; }

    QLabel* lblTitreModifs;
    QPlainTextEdit* txtModificationsKRVN;
    QPushButton* cmdOKLu;

protected:
    bool event(QEvent* e) override;

private:
    frmListeModifications();
    void Form_Load();
    static inline QPointer<frmListeModifications> instance_;
};

// The chooser's opener of the change log.
void InstallerListeModifications();

}  // namespace korvane
