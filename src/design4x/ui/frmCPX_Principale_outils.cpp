// The tool set that a loaded design enables, the refresh entry points, and
// the wiring of the selection kinds and editing commands to the editing.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/etat_projet.h"
#include "design4x/commandes_cpx.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

std::vector<QWidget*> frmCPX_Principale::JeuOutils() const {
    std::vector<QWidget*> w = {txtCorde[0], txtCorde[1], imgCorde[0], imgCorde[1], chkSelectionPointsCordes,
                               txtEcartementZ, cmdFleche[0], cmdFleche[1], cmdFleche[2], txtFleche, imgHauteur[0],
                               imgHauteur[1], txtDiedreMm, txtDiedreDeg, cmdDefinirBloc, chkAfficherProfil[0],
                               chkAfficherProfil[1], chkAfficherPoints[0], chkAfficherPoints[1], chkFil, chkSurface,
                               chkAfficheSensSegments, chkVoirBlocCPX, cmdUndoCPX[0], cmdUndoCPX[1],
                               cmdFermerProfil[0], cmdFermerProfil[1], hscOmega, vscAlpha, cmdRAZPerspective,
                               cmdVueDessus, cmdVisu3DOpenGL, cmdRAZVueCote, cmdZoomAll, lblZoom, hscZoom,
                               chkZoomSelection, pctProfils, txtCommentaire, txtTitreCommentaire, chkVoirCommentaires,
                               cmdSauveProfil[0], cmdSauveProfil[1], cmdSauveProfil[2], cmdRenumeroter,
                               cmdInverserProfilsES, cmdAligner, cmdSynchroOptimale, cmdSymetrie[0], cmdSymetrie[1],
                               cmdInverserSelection, cmdSupprimer, cmdInsererPoint, cmdIntersection, cmdMesurerCPX,
                               cmdCouper, cmdCopier, cmdColler, chkInsertionProfils, frmPoints[0], frmPoints[1],
                               vscPointsE[0], vscPointsS[0], txtDeplacer[0], txtDeplacer[1], txtEtirer[0],
                               txtEtirer[1], txtTourner, txtDecaler, cmdNettoyage, cmdDupliquer[0], cmdDupliquer[1],
                               txtEcartementAiles, chkProfilIntermediaire, txtEcartementIntermediaire,
                               cmdSauveProfil[3], cmdIntermediaireToSaumon, cmdIntermediaireToEmplanture, cmdLisser};
    for (auto* b : optSelection) w.push_back(b);
    for (auto* b : cmdDiedre) w.push_back(b);
    for (auto* b : cmdRAZSelection) w.push_back(b);
    for (auto* b : cmdSelectAll) w.push_back(b);
    for (auto* b : cmdSelectionAngle) w.push_back(b);
    for (auto* b : cmdSelectionAuto) w.push_back(b);
    return w;
}

void frmCPX_Principale::Desactiver() {
    for (QWidget* w : JeuOutils()) w->setEnabled(false);
}

void frmCPX_Principale::Activer() {
    // The tools that need selected points stay off: the general refresh
    // enables them by the selection; so do the intermediate profile's.
    const bool insertion = CommandesEdition().ModeInsertionProfils();
    for (QWidget* w : JeuOutils()) w->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(txtEcartementZ), static_cast<QWidget*>(cmdDefinirBloc),
                       static_cast<QWidget*>(chkVoirBlocCPX)})
        w->setEnabled(!insertion);
    cmdAligner->setEnabled(optSelection[1]->isChecked());
    cmdSynchroOptimale->setEnabled(optSelection[2]->isChecked());
    for (QWidget* w : {cmdSymetrie[0], cmdSymetrie[1], cmdInverserSelection, cmdSupprimer, cmdInsererPoint,
                       cmdIntersection, cmdMesurerCPX, cmdCouper, cmdCopier, cmdColler, cmdSauveProfil[3],
                       cmdIntermediaireToSaumon, cmdIntermediaireToEmplanture})
        w->setEnabled(false);
    chkInsertionProfils->setEnabled(false);
}

void frmCPX_Principale::InitialiserScrollbarsSuivantNbPoints() {
    // The point counters' bars for the design's counts come with the counters.
}

void frmCPX_Principale::AfficheCompteurs() {
    // The general refresh. Its drawing of the design is here; the counters,
    // the tools by selection, the status bar and the markers come with them.
    if (ConceptionPresente) DessinerProfilsCPX();
}

void frmCPX_Principale::ConnecterOutils() {
    for (int16_t i = 0; i < 5; ++i)
        connect(optSelection[i], &QRadioButton::toggled, this, [i](bool choisi) {
            if (choisi) CommandesEdition().optSelection_Click(i);
        });
    connect(chkSelectionPointsCordes, &QCheckBox::toggled, this,
            [](bool coche) { CommandesEdition().chkSelectionPointsCordes_Click(coche); });
    connect(chkProfilIntermediaire, &QCheckBox::toggled, this,
            [](bool coche) { CommandesEdition().chkProfilIntermediaire_Click(coche); });
    connect(chkInsertionProfils, &QCheckBox::toggled, this,
            [](bool coche) { CommandesEdition().chkInsertionProfils_Click(coche); });

    auto relier = [this](QPushButton* b, CommandeCPX c, int16_t index = 0) {
        connect(b, &QPushButton::clicked, this, [c, index] { CommandesEdition().Executer(c, index); });
    };
    relier(cmdCouper, CommandeCPX::cmdCouper);
    relier(cmdCopier, CommandeCPX::cmdCopier);
    relier(cmdColler, CommandeCPX::cmdColler);
    relier(cmdSupprimer, CommandeCPX::cmdSupprimer);
    relier(cmdInsererPoint, CommandeCPX::cmdInsererPoint);
    relier(cmdInverserSelection, CommandeCPX::cmdInverserSelection);
    relier(cmdIntersection, CommandeCPX::cmdIntersection);
    relier(cmdMesurerCPX, CommandeCPX::cmdMesurerCPX);
    relier(cmdRenumeroter, CommandeCPX::cmdRenumeroter);
    relier(cmdLisser, CommandeCPX::cmdLisser);
    relier(cmdAligner, CommandeCPX::cmdAligner);
    relier(cmdNettoyage, CommandeCPX::cmdNettoyage);
    relier(cmdSynchroOptimale, CommandeCPX::cmdSynchroOptimale);
    relier(cmdInverserProfilsES, CommandeCPX::cmdInverserProfilsES);
    relier(cmdIntermediaireToEmplanture, CommandeCPX::cmdIntermediaireToEmplanture);
    relier(cmdIntermediaireToSaumon, CommandeCPX::cmdIntermediaireToSaumon);
    for (int16_t i = 0; i < 2; ++i) {
        relier(cmdSelectAll[i], CommandeCPX::cmdSelectAll, i);
        relier(cmdRAZSelection[i], CommandeCPX::cmdRAZSelection, i);
        relier(cmdUndoCPX[i], CommandeCPX::cmdUndoCPX, i);
        relier(cmdSymetrie[i], CommandeCPX::cmdSymetrie, i);
        relier(cmdFermerProfil[i], CommandeCPX::cmdFermerProfil, i);
        relier(cmdSelectionAngle[i], CommandeCPX::cmdSelectionAngle, i);
        relier(cmdDupliquer[i], CommandeCPX::cmdDupliquer, i);
    }
    for (int16_t i = 0; i < 4; ++i) relier(cmdSelectionAuto[i], CommandeCPX::cmdSelectionAuto, i);
    for (int16_t i = 0; i < 5; ++i) relier(cmdDiedre[i], CommandeCPX::cmdDiedre, i);
    for (int16_t i = 0; i < 3; ++i) relier(cmdFleche[i], CommandeCPX::cmdFleche, i);
}

}  // namespace korvane
