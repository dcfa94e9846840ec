#pragma once
// The first step of every 2D cut: the project's sequences joined, in project
// order, into one path, then thinned.

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// Joins the points of sequences 1..nombre end to end (nothing is added
// between two sequences), rounds X and Y to 32-bit floats and thins the path
// with the tolerance (paths of fewer than 4 points stay whole). Every other
// field of the points is zero; the box describes the thinned path.
TypeSequence AssemblerSequences2D(const Tableau<TypeSequence, 1>& sequences, int32_t nombre,
                                  float tolerance);

// Rebuilds TrajetAssemble2D from the 2D project (SequencesTransf) with the
// cleaning tolerance DistNettoyage; leaves PointsBruts empty. The caller runs
// it with at least one sequence in the project.
void AssemblageSequencesTransfPourDecoupe();

}  // namespace korvane
