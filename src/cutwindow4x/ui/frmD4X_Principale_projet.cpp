// The project commands of the cutting window: new, open, save as, save, the
// machine tables and the way back to the mode chooser. The decisions are in
// cutwindow4x/projet_d4x; here are the buttons and what only the windows do.

#include <QPushButton>

#include "cutwindow4x/projet_d4x.h"
#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "design2d/etat.h"
#include "design4x/commandes_cpx.h"
#include "design4x/ui/frmCPX_Sequences.h"
#include "machine/ui/frmParametresTables.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "shell/ui/ConteneurKRVN.h"

namespace korvane {

namespace {

class CommandesProjetFenetreD4X : public CommandesProjetD4X {
public:
    void DefinirLegendeConteneur(const std::string& legende) override {
        if (ConteneurKRVN::EstCharge()) ConteneurKRVN::Instance().setWindowTitle(QString::fromStdString(legende));
    }
    void CommencerHistoriqueUndo() override { CommandesEdition().CommencerHistoriqueUndo(); }
    void PointeurOccupe(bool occupe) override { MontrerSablier(occupe); }
    void AfficherParametresTables() override {
        OuvrirFenetreParametresTablesPres(ConteneurKRVN::Instance().pos());
    }
    void RetournerAuChoix() override {
        // The sequence editor, then the container with its children.
        ConteneurKRVN::Instance().RetournerAuChoix([] {
            if (frmCPX_Sequences::EstChargee()) frmCPX_Sequences::Decharger();
        });
    }
};

}  // namespace

void frmD4X_Principale::ConnecterProjet() {
    projet_ = std::make_unique<CommandesProjetFenetreD4X>();
    connect(cmdNouveauProjetD4X, &QPushButton::clicked, this, [this] { cmdNouveauProjetD4X_Click(); });
    connect(cmdOuvrirFichierD4X, &QPushButton::clicked, this, [this] { cmdOuvrirFichierD4X_Click(); });
    connect(cmdEnregistrerSousD4X, &QPushButton::clicked, this, [this] { cmdEnregistrerSousD4X_Click(); });
    connect(cmdActualiserEnregistrementD4X, &QPushButton::clicked, this,
            [this] { cmdActualiserEnregistrementD4X_Click(); });
    connect(cmdSettingsD4X, &QPushButton::clicked, this, [this] { cmdSettingsD4X_Click(); });
    connect(cmd4Xto2D_D4X, &QPushButton::clicked, this, [this] { cmd4Xto2D_D4X_Click(); });
}

void frmD4X_Principale::cmdNouveauProjetD4X_Click() { korvane::cmdNouveauProjetD4X_Click(); }
bool frmD4X_Principale::cmdOuvrirFichierD4X_Click() { return korvane::cmdOuvrirFichierD4X_Click(*projet_); }
bool frmD4X_Principale::cmdEnregistrerSousD4X_Click() {
    return korvane::cmdEnregistrerSousD4X_Click(*projet_, FichierProjet2D);
}
bool frmD4X_Principale::cmdActualiserEnregistrementD4X_Click() {
    return korvane::cmdActualiserEnregistrementD4X_Click(*projet_, FichierProjet2D);
}
void frmD4X_Principale::cmdSettingsD4X_Click() { korvane::cmdSettingsD4X_Click(*projet_); }
void frmD4X_Principale::cmd4Xto2D_D4X_Click() {
    // The window goes with the container: the command must not touch it afterwards.
    korvane::cmd4Xto2D_D4X_Click(*projet_, FichierProjet2D);
}

}  // namespace korvane
