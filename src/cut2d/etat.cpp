/*
 * Defines the shared 2D cut globals with their start values; ReinitialiserEtatDecoupe2D assigns
 * each of them the same value again, so a new global needs its start value in both places.
 */
#include "cut2d/etat.h"

namespace korvane {

TypeSequence TrajetAssemble2D;
bool DepassementDecoupe2D = false;
TypeSequence TrajetEntree2D;
TypeSequence TrajetSortie2D;
float DemiSaignee2D = 0;
TypeSequence TrajetDecale2D;
TypeSequence PartieEntree2D;
TypeSequence PartieSortie2D;
TypeSequence TrajetFinal2D;
int16_t TempsPrechauffe2D = 0;
std::string InformationDecoupe2D;
AvancementDecoupe2D AvancementDessine2D;

void ReinitialiserEtatDecoupe2D() {
    TrajetAssemble2D = {};
    DepassementDecoupe2D = false;
    TrajetEntree2D = {};
    TrajetSortie2D = {};
    DemiSaignee2D = 0;
    TrajetDecale2D = {};
    PartieEntree2D = {};
    PartieSortie2D = {};
    TrajetFinal2D = {};
    TempsPrechauffe2D = 0;
    InformationDecoupe2D.clear();
    AvancementDessine2D = {};
}

}  // namespace korvane
