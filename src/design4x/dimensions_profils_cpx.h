#pragma once
// The whole-profile dimensions typed or preset in the design window: the
// chord of each side, the span, the sweep, the dihedral in millimetres and in
// degrees, the alignment of the tip on the root, and the exchange of root and
// tip. Each change moves the points of ConceptionCourante so that the
// dimension computed again afterwards is the value asked for.
//
// The first group works on a design and a value and uses the dimensions as
// last computed by CalculerDimensionsProfilsCPX; the handlers validate the
// typed text, take the snapshots and refresh the window.

#include <cstdint>
#include <string>

#include "core/types.h"
#include "design4x/fenetre_edition_cpx.h"

namespace korvane {

// ---- on a design ------------------------------------------------------------------

// Every point a single holds (finite), and so does every dimension computed
// from them (one beyond a single throws DepassementCapacite, which the caller
// catches).
bool ConceptionTenue(const TypeConception4X& k);

// Scales side cote (0 root, 1 tip) about the design origin to chord c. A side
// whose current chord is 0 cannot be scaled: false, nothing changes.
bool ChangerCorde(TypeConception4X& k, int cote, float c);
// The span, and Z = +span/2 on the root, -span/2 on the tip.
void ChangerEcartement(TypeConception4X& k, float ecartement);
// The tip moved along X so that the sweep is fleche (stored in Fleche).
void AppliquerFleche(TypeConception4X& k, float fleche);
// The sweep of cmdFleche(index): 0 trailing ends level, 1 tip centred, 2 leading ends level.
float FlecheBouton(const TypeConception4X& k, int16_t index);
// The tip moved along Y so that the dihedral is diedre (stored in DiedreMm), and
// the block's distance under the root grows with a negative dihedral.
void AppliquerDiedreMm(TypeConception4X& k, float diedre);
// The dihedral of cmdDiedre(index): 0 upper sides level, 1 points of largest X
// level, 2 tip centred in height, 3 points of smallest X level, 4 lower sides level.
float DiedreBouton(const TypeConception4X& k, int16_t index);
// The tip moved along Y so that the middle of its chord-point heights stands
// span x tan(degres) above the root's (degres stored in DiedreDeg); the block
// reaches under the tip's lowest chord point (its lowest point when it has none).
void AppliquerDiedreDeg(TypeConception4X& k, float degres);
// The mean of the tip's alignment points moved onto the root's (dimensions
// computed first); false when a side has no alignment point (nothing changes).
bool AlignerProfils(TypeConception4X& k);
// Root and tip exchanged (counts, points with their flags, chords, file names),
// the block kept under the new root, the block margins exchanged.
void InverserProfils(TypeConception4X& k);

// ---- the boxes and buttons of the window ---------------------------------------------

// Enter in txtCorde(index), txtEcartementZ, txtFleche, txtDiedreMm, txtDiedreDeg.
void txtCorde_KeyUp(InterfaceFenetreEditionCPX& f, int16_t index, const std::string& texte);
void txtEcartementZ_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte);
void txtFleche_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte);
void txtDiedreMm_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte);
void txtDiedreDeg_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte);
void cmdFleche_Click(InterfaceFenetreEditionCPX& f, int16_t index);
void cmdDiedre_Click(InterfaceFenetreEditionCPX& f, int16_t index);
void cmdAligner_Click(InterfaceFenetreEditionCPX& f);
void cmdInverserProfilsES_Click(InterfaceFenetreEditionCPX& f);

// Leaving one of the five dimension boxes applies it when the typed value and
// the current one, as singles, differ by 0.0009 or more. False for another box.
bool SortieDimensionApplique(const std::string& boite, int16_t index, const std::string& texte);

}  // namespace korvane
