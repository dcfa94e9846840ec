#pragma once
// The point clipboard of the design window (copy, paste) and the renumbering
// of a profile from its counter's point, as functions of the design, the
// clipboard and the counters. The window's procedures (commandes_presse_papier_cpx.h)
// add the snapshots and the refresh.

#include <cstdint>

#include "core/types.h"

namespace korvane {

// Empties presse, then appends the selected points of each side to its own
// part as whole records (bit 1 kept); the copied points lose their selection
// on the design unless garderSelection (a cut).
void CopierSelection(TypeConception4X& c, TypeConception4X& presse, bool garderSelection);

// Pastes the clipboard after every selected point (target) of the sides that
// receive a run: root part only or tip part only go to both sides, both parts
// each to its own side. After a target: the run translated onto it (the
// clipboard's run itself is translated), selected, then a copy of the target;
// the target and its copy lose the selection; the point that followed the
// target is not a target. One pass per side.
void CollerPressePapier(TypeConception4X& c, TypeConception4X& presse);

// The closure test of the renumbering: the ends within 0.025 in the plane.
bool ProfilFermePourRenumeroter(const Tableau<TypePoint, 1>& points, int32_t n);

// Renumbers a side from its counter's point (index, updated when the first
// point of a closed side is dropped) when at least four of its points are
// selected and index is not 1: the coordinates of the selected points turn
// so that the run starts at the counter's point, and that point is repeated
// after the last selected one. ferme is the side's closure, decided for both
// sides before either changes.
void RenumeroterCote(TypeConception4X& c, int cote, int32_t& index, bool ferme);

}  // namespace korvane
