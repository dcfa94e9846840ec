#include "design2d/etat_edition.h"

namespace korvane {

int32_t NbSequencesSource = 0;
Tableau<TypeSequence, 1> SequencesApercu2D;
float CentreApercu2DX = 0;
float CentreApercu2DY = 0;
float EchelleApercu2D = 1;
int16_t MargeApercu2D = 8;
bool AfficherSensSequences = true;
int32_t SequenceSourceChoisie = 0;
int32_t SequenceSourceSurvolee = 0;
float XAppuiApercu2D = 0;

TypeSequence SequenceGlissee;
float DecalageGlisserX = 0;
float DecalageGlisserY = 0;
std::string CodeJonction2D;

void ReinitialiserEtatEdition2D() {
    NbSequencesSource = 0;
    SequencesApercu2D.Erase();
    CentreApercu2DX = CentreApercu2DY = 0;
    EchelleApercu2D = 1;
    MargeApercu2D = 8;
    AfficherSensSequences = true;
    SequenceSourceChoisie = SequenceSourceSurvolee = 0;
    XAppuiApercu2D = 0;
    SequenceGlissee = TypeSequence{};
    DecalageGlisserX = DecalageGlisserY = 0;
    CodeJonction2D.clear();
}

}  // namespace korvane
