// The launch button of the cut panel: the prepared cut written as G-code
// when chkExportGcode2D is ticked.

#include <QCheckBox>
#include <QPushButton>

#include "cut2d/etat.h"
#include "cut2d/gcode_2d.h"
#include "design2d/etat.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "shell/etat.h"

namespace korvane {

namespace {

void cmdLancerLaDecoupeKV2D_Click(frmKorvane2D& f) {
    if (!f.chkExportGcode2D->isChecked()) return;
    const DonneesGcode2D d{ModeNormalExpert, ChauffeUtilisee, VitesseUtilisee, FichierProjet2D,
                           TrajetAssemble2D.Largeur};
    ExporterGcode2D(TrajetFinal2D, MachineCourante, d, DossierBibliotheque);
}

}  // namespace

void frmKorvane2D::ConnecterLancement() {
    connect(cmdLancerLaDecoupeKV2D, &QPushButton::clicked, this, [this] { cmdLancerLaDecoupeKV2D_Click(*this); });
}

}  // namespace korvane
