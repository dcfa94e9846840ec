/*
 * Defines the preview's source-list state with its start values. ReinitialiserEtatApercu2D empties
 * the pixel copy and writes those values back.
 */
#include "design2d/etat_apercu.h"

namespace korvane {

int32_t NbSequencesSource = 0;
int32_t SequenceSourceSurvolee = 0;
int32_t SequenceSourceChoisie = 0;
Tableau<TypeSequence, 1> SequencesSourceEcran;
int16_t MargeApercu2D = 8;
bool AfficherSensSequences = true;

void ReinitialiserEtatApercu2D() {
    NbSequencesSource = SequenceSourceSurvolee = SequenceSourceChoisie = 0;
    SequencesSourceEcran.Erase();
    MargeApercu2D = 8;
    AfficherSensSequences = true;
}

}  // namespace korvane
