#pragma once
// The design window's editing tools on the selected points, as its buttons
// and boxes run them on ConceptionCourante through the window f: each
// command's snapshots, refresh steps and messages around its computation
// (transformations_cpx.h, intersection_cpx.h, decalage_cpx.h).

#include <cstdint>
#include <string>

#include "design4x/fenetre_edition_cpx.h"

namespace korvane {

// Mirror upside down (0) or left to right (1); with nothing selected, the
// whole profiles (select all, mirror, clear).
void cmdSymetrie_Click(InterfaceFenetreEditionCPX& f, int16_t index);
// Reversal of the selected runs; with nothing selected, the whole profiles.
void cmdInverserSelection_Click(InterfaceFenetreEditionCPX& f);
// Deletion of the selected points (refused with message 13 unless each side
// keeps two unselected points).
void cmdSupprimer_Click(InterfaceFenetreEditionCPX& f);
// A mid-point between each two consecutive selected points.
void cmdInsererPoint_Click(InterfaceFenetreEditionCPX& f);
// The measure of the selection in the status bar.
void cmdMesurerCPX_Click(InterfaceFenetreEditionCPX& f);
// The crossing of the two selected segments of each side.
void cmdIntersection_Click(InterfaceFenetreEditionCPX& f);

// Enter in the boxes, on the text typed: stretch along X (0) or Y (1) in
// percent, rotation in degrees, move along X (0) or Y (1), offset of the
// selected runs.
void txtEtirer_KeyUp(InterfaceFenetreEditionCPX& f, int16_t index, const std::string& texte);
void txtTourner_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte);
void txtDeplacer_KeyUp(InterfaceFenetreEditionCPX& f, int16_t index, const std::string& texte);
void txtDecaler_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte);

// Leaving one of these boxes applies it when the value typed is not the
// neutral one (100 for txtEtirer, 0 for the others).
bool SortieOutilApplique(const std::string& boite, const std::string& texte);

// The wire, the surface and the stop-point kind pair points by number: off
// when the root and tip counts differ.
void ControlerNombresEgaux(InterfaceFenetreEditionCPX& f);
// The end of the commands that may change the point counts: the display,
// the perspective, the bars and the snapshot.
void TerminerAvecNombres(InterfaceFenetreEditionCPX& f);

}  // namespace korvane
