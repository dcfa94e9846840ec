// The drawing of the view: the display list of the logic replayed on
// pctProfils, and the display check boxes.

#include <QCheckBox>
#include <QRadioButton>

#include "core/etat.h"
#include "design4x/dessin_profils.h"
#include "design4x/etat.h"
#include "design4x/ui/dessin_profils_qt.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

void frmCPX_Principale::ConnecterDessin() {
    for (int i = 0; i < 2; ++i) {
        connect(chkAfficherProfil[i], &QCheckBox::toggled, this, [this, i] { chkAfficherProfil_Click(i); });
        connect(chkAfficherPoints[i], &QCheckBox::toggled, this, [this, i] { chkAfficherPoints_Click(i); });
    }
    connect(chkFil, &QCheckBox::toggled, this, [this] { chkFil_Click(); });
    connect(chkSurface, &QCheckBox::toggled, this, [this] { chkSurface_Click(); });
    connect(chkAfficheSensSegments, &QCheckBox::toggled, this, [this] { chkAfficheSensSegments_Click(); });
}

OptionsDessinCPX frmCPX_Principale::OptionsDessin() const {
    OptionsDessinCPX o;
    for (int i = 0; i < 2; ++i) {
        o.afficherProfil[i] = chkAfficherProfil[i]->isChecked();
        o.afficherPoints[i] = chkAfficherPoints[i]->isChecked();
    }
    o.profilIntermediaire = chkProfilIntermediaire->isChecked();
    o.surface = chkSurface->isChecked();
    o.fil = chkFil->isChecked();
    o.voirBloc = chkVoirBlocCPX->isChecked();
    o.sensSegments = AfficherSensSegments;
    o.pointsCordes = chkSelectionPointsCordes->isChecked();
    for (int16_t k = 0; k < 5; ++k)
        if (optSelection[k]->isChecked()) o.typeSelection = k;
    return o;
}

void frmCPX_Principale::DessinerProfilsCPX() {
    const DessinCPX d = ConstruireDessinProfilsCPX(ConceptionCourante, OptionsDessin());
    ZoneDessin& z = *pctProfils;
    z.Cls();
    if (d.decocherSurface) {
        DessinCPXEnCours = true;
        chkSurface->setChecked(false);
        DessinCPXEnCours = false;
    }
    RejouerDessinProfilsCPX(z, d);
    if (d.erreur) {
        MsgBox(Messages[54], vbOKOnly + vbCritical, Titres[54]);
        return;
    }
    VueCPXDessinee = true;
    ++NombreDessins;
    // The clearing took the current points' squares and the wire with it
    // (a resize, the "Plus..." panel, the way back from the cutting tab):
    // they are drawn again as they were.
    DessinerMarqueursCPX();
}

void frmCPX_Principale::chkAfficherProfil_Click(int) { AfficheCompteurs(); }

void frmCPX_Principale::chkAfficherPoints_Click(int) { AfficheCompteurs(); }

void frmCPX_Principale::chkAfficheSensSegments_Click() {
    AfficherSensSegments = chkAfficheSensSegments->isChecked();
    AfficheCompteurs();
}

void frmCPX_Principale::chkFil_Click() {
    if (!DessinCPXEnCours) AfficheCompteurs();
}

void frmCPX_Principale::chkSurface_Click() {
    if (!DessinCPXEnCours) AfficheCompteurs();
}

}  // namespace korvane
