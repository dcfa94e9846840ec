// The cut of the cutting window: "Découper" (on the board, or written as
// G-code when "Export Gcode" is ticked), STOP, the two buttons of the
// breakpoint frame, the wire cleaning and the board refresh. The runs are
// loops of cut4x that reach the window through InterfaceFenetreDecoupeD4X.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "cut4x/decoupe_carte_d4x.h"
#include "cut4x/decoupe_d4x.h"
#include "cut4x/etat.h"
#include "cut4x/nettoyage_d4x.h"
#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "cutwindow4x/ui/vue_decoupe_d4x_qt.h"
#include "machine/carte_tenue.h"
#include "messages/messages.h"
#include "shell/boucle_imbriquee.h"
#include "shell/conteneur.h"

namespace korvane {

void frmD4X_Principale::ConnecterDecoupe() {
    connect(cmdDecouperD4X, &QPushButton::clicked, this, [this] { cmdDecouperD4X_Click(); });
    connect(cmdStopDecoupeD4X, &QPushButton::clicked, this, [] { korvane::cmdStopDecoupeD4X_Click(); });
    connect(cmdPoursuivreD4X, &QPushButton::clicked, this, [] { korvane::cmdPoursuivreD4X_Click(); });
    connect(cmdAnnulerD4X, &QPushButton::clicked, this, [] { korvane::cmdAnnulerD4X_Click(); });
    connect(chkExportGcode, &QCheckBox::toggled, this, [this] { chkExportGcode_Click(); });
    connect(cmdNettoyageFil, &QPushButton::clicked, this, [this] { cmdNettoyageFil_Click(); });
    connect(cmdRafraichirUsbD4X, &QPushButton::clicked, this, [] { korvane::cmdRafraichirUsbD4X_Click(); });
}

void frmD4X_Principale::cmdDecouperD4X_Click() {
    // Whatever moves the wire owns the board: refused before the run's link
    // refresh, which would already send.
    if (RefuserCarteTenue()) return;
    if (!TrajetsAJourD4X()) {
        // A path computed for an earlier design: neither cut nor written. The
        // window shown through its tab takes the design in, as an entry does
        // (an impossible one said once), and shows its cut for the next click.
        if (OngletActif != "D4X" || DecoupeD4XEnCours) return;
        PrendreConceptionD4X();
        if (ProjetD4XCharge && TrajetsAJourD4X())
            lblStatusBarD4X->setText(QString::fromStdString(TexteAjoute("d4x_conception_changee")));
        return;
    }
    // The run serves the events while it waits on the board: leaving the
    // 4-axis mode meanwhile waits until it has returned.
    const BoucleImbriquee boucle;
    filDecoupe_ = {};
    korvane::cmdDecouperD4X_Click(Options(), chkExportGcode->isChecked());
    FinirVisiteConceptionD4X();
    RendreLeFocusApresRun(cmdDecouperD4X);
}

void frmD4X_Principale::PrendreConceptionD4X() {
    korvane::PrendreConceptionOngletDecoupe();
    QuitterOngletDecoupe();
    Form_Activate();
}

void frmD4X_Principale::FinirVisiteConceptionD4X() {
    // The design changed at a breakpoint: the controls, live again, compute
    // from it, so the window takes it in as an entry does (checked for the cut
    // first). The cut ends in the cutting tab: the tab strip stays locked
    // while the wire moves.
    if (DecoupeD4XEnCours || TrajetsAJourD4X()) return;
    // What the end said (the cut done, the heat off) stays in the status line
    // over the take-over's own lines, until the user's next action writes it.
    const QString fin = lblStatusBarD4X->text();
    PrendreConceptionD4X();
    if (!fin.isEmpty()) lblStatusBarD4X->setText(fin);
    // The wire where the cut left it, as an undisturbed end leaves it drawn,
    // on the path taken in (its last segment at most).
    if (filDecoupe_.dessine && ProjetD4XCharge && TrajetMachineD4X.NombrePointsE >= 2)
        vue_->DessinerFilD4X(std::min(filDecoupe_.k, TrajetMachineD4X.NombrePointsE - 1), filDecoupe_.f);
}

void frmD4X_Principale::chkExportGcode_Click() {
    cmdDecouperD4X->setText(QString::fromStdString(LibelleDecoupeD4X(chkExportGcode->isChecked() ? 1 : 0)));
}

void frmD4X_Principale::cmdNettoyageFil_Click() {
    if (RefuserCarteTenue()) return;
    const BoucleImbriquee boucle;
    korvane::cmdNettoyageFil_Click(Options());
    RendreLeFocusApresRun(cmdNettoyageFil);
}

}  // namespace korvane
