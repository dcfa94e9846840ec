/*
 * Defines the 2D editor's shared state declared in etat.h, with the value each global starts at.
 * ReinitialiserEtatConception2D writes those same values back, so a test starts from the state of
 * a fresh run.
 */
#include "design2d/etat.h"

namespace korvane {

int32_t NbSequencesSelectionnees = 0;
float EchelleProjet2D = 1;
bool Projet2DModifie = false;
bool Projet2DAvecFichier = false;
std::string FichierProjet2D;
int16_t OutilCourant2D = 0;
float DeplacementOutilX = 0;
float DeplacementOutilY = 0;
float AngleOutil = 0;
float EchelleOutilX = 1;
float EchelleOutilY = 1;

float XminSelection = 0;
float XmaxSelection = 0;
float YminSelection = 0;
float YmaxSelection = 0;
float LargeurSelection = 0;
float HauteurSelection = 0;
float BoiteSelectionXmin = 0;
float BoiteSelectionXmax = 0;
float BoiteSelectionYmin = 0;
float BoiteSelectionYmax = 0;
float DemiLargeurSelection = 0;
float DemiHauteurSelection = 0;
float CentreRotationX = 0;
float CentreRotationY = 0;

float XminProjet = 0;
float XmaxProjet = 0;
float YminProjet = 0;
float YmaxProjet = 0;
float LargeurProjet = 0;
float HauteurProjet = 0;
float CentreProjetX = 0;
float CentreProjetY = 0;

bool MemoriserUndo2D = true;
float TaillePixelProjet2D = 1;
int32_t CentreZoomX = 0;
int32_t CentreZoomY = 0;
bool VueAgrandie2D = false;

// Every value written here matches its initializer above. Scales and tool factors go back to 1,
// meaning no scaling. MemoriserUndo2D goes back to true, so the next redraw pushes an undo
// snapshot. The file path is emptied, and every box, offset and count goes to 0.
void ReinitialiserEtatConception2D() {
    NbSequencesSelectionnees = 0;
    EchelleProjet2D = 1;
    Projet2DModifie = Projet2DAvecFichier = false;
    FichierProjet2D.clear();
    OutilCourant2D = 0;
    DeplacementOutilX = DeplacementOutilY = AngleOutil = 0;
    EchelleOutilX = EchelleOutilY = 1;
    XminSelection = XmaxSelection = YminSelection = YmaxSelection = 0;
    LargeurSelection = HauteurSelection = 0;
    BoiteSelectionXmin = BoiteSelectionXmax = BoiteSelectionYmin = BoiteSelectionYmax = 0;
    DemiLargeurSelection = DemiHauteurSelection = CentreRotationX = CentreRotationY = 0;
    XminProjet = XmaxProjet = YminProjet = YmaxProjet = 0;
    LargeurProjet = HauteurProjet = CentreProjetX = CentreProjetY = 0;
    MemoriserUndo2D = true;
    TaillePixelProjet2D = 1;
    CentreZoomX = CentreZoomY = 0;
    VueAgrandie2D = false;
}

}  // namespace korvane
