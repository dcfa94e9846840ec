/*
 * Defines the project-state globals. ReinitialiserEtatProjet returns each one to the value given
 * at its definition: empty strings, false, zero and a default placement.
 */
#include "core/etat_projet.h"

namespace korvane {

std::string OngletActif;
bool ConceptionPresente = false;
bool ConceptionAvecFichier = false;
int16_t OmegaProjet = 0;
int16_t AlphaProjet = 0;
std::string CommentaireProjet;
TypePlacementBlocD4X ParametresDecoupe4X;
int32_t NbPointsEDecoupe4X = 0;

void ReinitialiserEtatProjet() {
    OngletActif.clear();
    ConceptionPresente = false;
    ConceptionAvecFichier = false;
    OmegaProjet = 0;
    AlphaProjet = 0;
    CommentaireProjet.clear();
    ParametresDecoupe4X = {};
    NbPointsEDecoupe4X = 0;
}

}  // namespace korvane
