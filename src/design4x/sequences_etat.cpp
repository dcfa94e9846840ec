/*
 * Puts the editor state back to its load values: the record takes its member defaults, the four
 * lists shrink to one empty element each, and each pane's centre is half its outer size, so an
 * 8000-twip-wide pane is centred at 4000.
 */
#include "design4x/sequences_etat.h"

namespace korvane {

void ViderListesSequences(EtatSequencesCPX& e) {
    e.SequencesInitiales.ReDim(1);
    e.SequencesInitialesEcran.ReDim(1);
    e.SequencesFinales.ReDim(1);
    e.SequencesFinalesEcran.ReDim(1);
}

void ChargerEtatSequences(EtatSequencesCPX& e, float largeurInitiale, float hauteurInitiale,
                          float largeurFinale, float hauteurFinale) {
    e = EtatSequencesCPX{};
    ViderListesSequences(e);
    e.LargeurVueInitiale = largeurInitiale;
    e.HauteurVueInitiale = hauteurInitiale;
    e.LargeurVueFinale = largeurFinale;
    e.HauteurVueFinale = hauteurFinale;
    e.XCentreVueInitiale = largeurInitiale / 2;
    e.YCentreVueInitiale = hauteurInitiale / 2;
    e.XCentreVueFinale = largeurFinale / 2;
    e.YCentreVueFinale = hauteurFinale / 2;
}

}  // namespace korvane
