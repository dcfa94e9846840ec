/*
 * Defines the shared state of the 2D window's source list, preview, drag and pointer tools, with
 * their start values. ReinitialiserEtatEdition2D puts every one of them back: it empties the
 * preview array and the junction code, and gives the dragged sequence and the rotate and stretch
 * drags their default-constructed values.
 */
#include "design2d/etat_edition.h"

namespace korvane {

int32_t NbSequencesSource = 0;
Tableau<TypeSequence, 1> SequencesApercu2D;
float CentreApercu2DX = 0;
float CentreApercu2DY = 0;
// One pixel per mm until a fit of the preview computes the real scale.
float EchelleApercu2D = 1;
int16_t MargeApercu2D = 8;
bool AfficherSensSequences = true;
int32_t SequenceSourceChoisie = 0;
int32_t SequenceSourceSurvolee = 0;
float XAppuiApercu2D = 0;

TypeSequence SequenceGlissee;
float PriseGlisserX = 0;
float PriseGlisserY = 0;
float OrigineGlisserX = 0;
float OrigineGlisserY = 0;
float DecalageGlisserX = 0;
float DecalageGlisserY = 0;
std::string CodeJonction2D;
int32_t SequenceSousPointeur2D = 0;
float XAppuiProjet2D = 0;
bool SelectionParCadre = false;
float DebutCadreSelectionX = 0;
float DebutCadreSelectionY = 0;
Rotation2D RotationEnCours2D;
Etirement2D EtirementEnCours2D;

bool PointAccrocheTrouve = false;
float PointAccrocheX = 0;
float PointAccrocheY = 0;
int32_t IndiceSequenceAccrochee = 0;
int32_t IndicePointAccroche = 0;
bool PremierPointMesure = false;
float PointMesure1X = 0;
float PointMesure1Y = 0;
float PointMesure2X = 0;
float PointMesure2Y = 0;
float EcartMesureX = 0;
float EcartMesureY = 0;
float DistanceMesuree = 0;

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
    PriseGlisserX = PriseGlisserY = 0;
    OrigineGlisserX = OrigineGlisserY = 0;
    DecalageGlisserX = DecalageGlisserY = 0;
    // An empty junction code means no join is chosen until the next drag-over or double click.
    CodeJonction2D.clear();
    SequenceSousPointeur2D = 0;
    XAppuiProjet2D = 0;
    SelectionParCadre = false;
    DebutCadreSelectionX = DebutCadreSelectionY = 0;
    RotationEnCours2D = Rotation2D{};
    // A default Etirement2D has the handle "00" and factors 1, so no stretch is left under way
    // after a reset.
    EtirementEnCours2D = Etirement2D{};
    PointAccrocheTrouve = false;
    PointAccrocheX = PointAccrocheY = 0;
    IndiceSequenceAccrochee = IndicePointAccroche = 0;
    PremierPointMesure = false;
    PointMesure1X = PointMesure1Y = PointMesure2X = PointMesure2Y = 0;
    EcartMesureX = EcartMesureY = DistanceMesuree = 0;
}

}  // namespace korvane
