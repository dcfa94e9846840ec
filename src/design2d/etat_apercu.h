#pragma once
// State of the 2D window's source list as its preview shows it. Tests reset it
// with ReinitialiserEtatApercu2D.

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// Sequences of SequencesSource (core).
extern int32_t NbSequencesSource;
// Sequence under the pointer in the preview, and the one picked (0 = none).
extern int32_t SequenceSourceSurvolee;
extern int32_t SequenceSourceChoisie;
// SequencesSource in pixels of the preview (origin at its bottom-left corner).
extern Tableau<TypeSequence, 1> SequencesSourceEcran;
// Pixels kept on each side when a drawing is fitted into the preview.
extern int16_t MargeApercu2D;
// Direction marks drawn in the preview; on from start-up until the user
// switches them off.
extern bool AfficherSensSequences;

void ReinitialiserEtatApercu2D();

}  // namespace korvane
