#pragma once
// The design window's point clipboard, renumbering, two wings in one block
// and closing of a profile, as its buttons run them on ConceptionCourante
// through the window f: each command's snapshots, refresh steps and messages
// around its computation (presse_papier_cpx.h, ailes_cpx.h).

#include <cstdint>

#include "design4x/fenetre_edition_cpx.h"

namespace korvane {

// Copy of the selected points into PressePapierPointsCPX (deselected unless
// CouperSelection, which it sets back to false); no snapshot.
void cmdCopier_Click(InterfaceFenetreEditionCPX& f);
// Copy keeping the selection, then the deletion of the selected points.
void cmdCouper_Click(InterfaceFenetreEditionCPX& f);
// The clipboard pasted after every selected point.
void cmdColler_Click(InterfaceFenetreEditionCPX& f);
// Each side renumbered from its counter's point; with nothing selected (as
// last counted), the whole profiles (select all, renumber, clear).
void cmdRenumeroter_Click(InterfaceFenetreEditionCPX& f);
// A second wing in the block: 0 mirrored, 1 reversed copy; the spacing from
// txtEcartementAiles.
void cmdDupliquer_Click(InterfaceFenetreEditionCPX& f, int16_t index);
// Closes the root (0) or the tip (1) by repeating its first point.
void cmdFermerProfil_Click(InterfaceFenetreEditionCPX& f, int16_t index);

}  // namespace korvane
