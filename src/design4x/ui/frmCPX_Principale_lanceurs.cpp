// The buttons that start other parts of the program: the settings window, the
// machine parameter tables, the vectorisation and block windows (placed over
// the 4-axis container, once their openers are installed), and the plug-ins.

#include <QComboBox>
#include <QPushButton>

#include "design4x/lanceurs_cpx.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "machine/carte_tenue.h"
#include "machine/ui/frmParametresTables.h"
#include "platform/shell/services_shell.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "shell/etat.h"
#include "shell/ui/frmInformations.h"

namespace korvane {

RectTwips frmCPX_Principale::RectangleConteneur() const {
    // The container is the window this one sits in.
    const QRect g = window()->frameGeometry();
    return {g.x() * kTwipsParPixel, g.y() * kTwipsParPixel, g.width() * kTwipsParPixel, g.height() * kTwipsParPixel};
}

void frmCPX_Principale::cmdInformationCPX_Click() { frmInformations::Afficher(); }

void frmCPX_Principale::cmdSettingsCPX_Click() {
    // The tables window reads the board's memories as it opens, and its save,
    // table choice and test area send to the board: at a breakpoint the board
    // is the cut's, whose rest would run off its path.
    if (RefuserCarteTenue()) return;
    OuvrirFenetreParametresTablesPres(window()->frameGeometry().topLeft());
}

void frmCPX_Principale::cmdVectorisation_Click() { LancerVectorisationCPX(RectangleConteneur()); }

void frmCPX_Principale::cmdDefinirBloc_Click() { LancerFenetreBlocCPX(RectangleConteneur()); }

void frmCPX_Principale::cmdLancerPlugin_Click() {
    LancerPlugin(DossierPlugins, comboPlugins->currentText().toStdString(),
                 [](const std::string& chemin) { return LancerProgramme(chemin, {}); });
}

void frmCPX_Principale::RemplirListeFichiersCPX() {
    comboPlugins->clear();
    for (const std::string& nom : ListerPlugins(DossierPlugins)) comboPlugins->addItem(QString::fromStdString(nom));
    // Nothing chosen until the user chooses.
    comboPlugins->setCurrentIndex(-1);
}

void frmCPX_Principale::ConnecterLanceurs() {
    connect(cmdInformationCPX, &QPushButton::clicked, this, [this] { cmdInformationCPX_Click(); });
    connect(cmdSettingsCPX, &QPushButton::clicked, this, [this] { cmdSettingsCPX_Click(); });
    connect(cmdVectorisation, &QPushButton::clicked, this, [this] { cmdVectorisation_Click(); });
    connect(cmdDefinirBloc, &QPushButton::clicked, this, [this] { cmdDefinirBloc_Click(); });
    connect(cmdLancerPlugin, &QPushButton::clicked, this, [this] { cmdLancerPlugin_Click(); });
    // The windows still to come keep their buttons hidden.
    cmdVectorisation->setVisible(OuvreurVectorisationCPXInstalle() != nullptr);
    cmdDefinirBloc->setVisible(OuvreurFenetreBlocCPXInstalle() != nullptr);
}

}  // namespace korvane
