#pragma once
// The selection kinds of the design window and its selection commands: clear,
// select all, the extreme points and the corner points of a side. The kind is
// the bit in MasqueSelection; marks are bits of the points' Drapeaux and a
// kind never touches another's. Stop points (8) are always set and cleared on
// the same point number of both sides.

#include <cstdint>

#include "core/types.h"
#include "design4x/fenetre_edition_cpx.h"

namespace korvane {

// ---- on a design, no window --------------------------------------------------

// Removes bit masque from every point of side cote (0 root, 1 tip); with the
// stop-point bit, from both sides.
void EffacerSelection(TypeConception4X& k, int cote, int16_t masque);
// Gives bit masque to every point of side cote.
void SelectionnerTout(TypeConception4X& k, int cote, int16_t masque);
// The two extreme points along one axis (index 0 tip X, 1 root X, 2 tip Y,
// 3 root Y), each the lowest-numbered point reaching its extreme, from the
// dimensions as last computed; the same point is marked once.
void MarquerExtremes(TypeConception4X& k, int16_t index, int16_t masque);
// The corner points of a side (cote 0 tip, 1 root): point i+1 is marked when
// the directions of the segments on either side of it, in degrees, differ by
// 30 to 330 (both included). The ends are never marked.
void MarquerAngles(TypeConception4X& k, int16_t cote, int16_t masque);

// ---- the handlers of the window ----------------------------------------------

// optSelection Click, after the option has become ticked: the chord box
// unticked, the nine selection buttons, cmdAligner and cmdSynchroOptimale by
// the kind, MasqueSelection, then the general refresh. Records nothing.
void optSelection_Click(InterfaceFenetreEditionCPX& f, int16_t index);
// chkSelectionPointsCordes Click: ticked, the options unticked and the chord
// kind current; unticked by hand, back to the tools kind.
void chkSelectionPointsCordes_Click(InterfaceFenetreEditionCPX& f, bool coche);
// cmdRAZSelection (0 root, 1 tip), cmdSelectAll (0 root, 1 tip): one snapshot after.
void cmdRAZSelection_Click(InterfaceFenetreEditionCPX& f, int16_t index);
void cmdSelectAll_Click(InterfaceFenetreEditionCPX& f, int16_t index);
// cmdSelectionAuto (0 tip X, 1 root X, 2 tip Y, 3 root Y), cmdSelectionAngle
// (0 tip, 1 root): a snapshot before and one after.
void cmdSelectionAuto_Click(InterfaceFenetreEditionCPX& f, int16_t index);
void cmdSelectionAngle_Click(InterfaceFenetreEditionCPX& f, int16_t index);

}  // namespace korvane
