/*
 * Defines the shared vectorisation state declared in the header, and the reset that returns every
 * value to what a freshly opened window has.
 */
#include "vectorisation/etat.h"

namespace korvane {

GrilleLignes<TypePixelRVB> PixelsCouleur;
Tableau<uint8_t, 0> OctetsBitmap;
int32_t TailleOctetsBitmap = 0;
uint8_t SeuilNoirBlanc = 100;
GrilleColonnes<uint8_t> ImageNoirBlanc;
int32_t LargeurImageBinaire = 0;
int32_t HauteurImageBinaire = 0;
Tableau<TypeContour, 1> Contours;
int32_t NbContours = 0;
Tableau<TypeSequence, 1> SequencesVecto;
int32_t NbSequencesVecto = 0;
Tableau<TypeSequence, 1> SequencesVectoAffichage;
bool VectorisationSauvee = false;

void ReinitialiserEtatVectorisation() {
    PixelsCouleur.Erase();
    OctetsBitmap.Erase();
    TailleOctetsBitmap = 0;
    // The threshold goes back to 100, the slider's opening position, not to 0. Each count is
    // zeroed alongside its array.
    SeuilNoirBlanc = 100;
    ImageNoirBlanc.Erase();
    LargeurImageBinaire = 0;
    HauteurImageBinaire = 0;
    Contours.Erase();
    NbContours = 0;
    SequencesVecto.Erase();
    NbSequencesVecto = 0;
    SequencesVectoAffichage.Erase();
    VectorisationSauvee = false;
}

}  // namespace korvane
