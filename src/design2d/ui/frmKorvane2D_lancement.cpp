// The cutting run of the 2D window: the launch button (on the machine, or
// written as G-code when chkExportGcode2D is ticked), STOP, the heat changed
// during the cut, and the resume panel after a stop.

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "cut2d/decoupe_2d.h"
#include "cut2d/etat.h"
#include "cut2d/gcode_2d.h"
#include "cut2d/ui/procedures_fenetre.h"
#include "design2d/etat.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design2d/ui/vue_decoupe_2d.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "shell/etat.h"

namespace korvane {

namespace {

void cmdLancerLaDecoupeKV2D_Click(frmKorvane2D& f) {
    if (f.chkExportGcode2D->isChecked()) {
        const DonneesGcode2D d{ModeNormalExpert, ChauffeUtilisee, VitesseUtilisee, FichierProjet2D,
                               TrajetAssemble2D.Largeur};
        ExporterGcode2D(TrajetFinal2D, MachineCourante, d, DossierBibliotheque);
        return;
    }
    if (ProcedureMachineEnCours2D()) return;
    // The film shows where the wire would go; now it really goes.
    f.VueDecoupe().ArreterSimulation();
    const BoucleMachine2D boucle(f.SSTab1, f.cmdLancerLaDecoupeKV2D);
    LancerLaDecoupe2D();
}

// The two states of one button: the one shown is the other one, the choice
// still to make. Selecting 0 allows heat changes during the cut, 1 stops them.
// The focus goes with the state the user chooses, never on the one under.
void optChauffePendantDecoupe_Click(frmKorvane2D& f, BoutonsJumeaux& jumeaux, int index) {
    jumeaux.Montrer(f.optChauffePendantDecoupe[1 - index]);
    f.hscChauffePendantDecoupe->setEnabled(index == 0);
}

}  // namespace

void frmKorvane2D::ConnecterLancement() {
    connect(cmdLancerLaDecoupeKV2D, &QPushButton::clicked, this, [this] { cmdLancerLaDecoupeKV2D_Click(*this); });
    connect(cmdSTOP, &QPushButton::clicked, this, [] { DemanderArretDecoupe2D(); });
    auto* chauffe = new BoutonsJumeaux(optChauffePendantDecoupe[0], optChauffePendantDecoupe[1]);
    for (int i = 0; i < 2; ++i)
        connect(optChauffePendantDecoupe[i], &QPushButton::toggled, this, [this, chauffe, i](bool choisi) {
            if (choisi) optChauffePendantDecoupe_Click(*this, *chauffe, i);
        });

    // The resume panel: each resumed run is a run of its own.
    connect(cmdRepriseDecoupe, &QPushButton::clicked, this, [this] {
        const BoucleMachine2D boucle(SSTab1, cmdRepriseDecoupe);
        TerminerDecoupeApresArret2D();
    });
    connect(cmdLancerRetourApresStop, &QPushButton::clicked, this, [this] {
        const BoucleMachine2D boucle(SSTab1, cmdLancerRetourApresStop);
        LancerRetourApresArret2D();
    });
    connect(cmdAnnulerReprise, &QPushButton::clicked, this, [] { AnnulerReprise2D(); });
    connect(cmdStopRetourApresReprise, &QPushButton::clicked, this, [] { ArretUrgenceReprise2D(); });
}

}  // namespace korvane
