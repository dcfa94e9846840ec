#pragma once
// The design window's clean-up, smoothing and synchronisation commands on
// ConceptionCourante: each takes its undo snapshots, asks and tells through
// the dialogs, and refreshes the window f.

#include "design4x/fenetre_edition_cpx.h"

namespace korvane {

// cmdNettoyage: with equal counts the question (message 26): Yes cleans root
// and tip together (SimplifierProfilsCPX), No each side on its own
// (NettoyageTotal); unequal counts clean each side on its own without a
// question. The view is fitted again. One snapshot before, one after.
void cmdNettoyage_Click(InterfaceFenetreEditionCPX& f);

// cmdLisser: the selected segments of both sides smoothed; unequal counts
// after it disable chkFil and chkSurface; the zoom and origin stay. One
// snapshot before, one after.
void cmdLisser_Click(InterfaceFenetreEditionCPX& f);

// cmdSynchroOptimale: the question (message 91) first, the synchronisation
// kind chosen, the four end points marked; then the synchronisation, or
// message 29 or 92 and nothing else (no snapshot, profiles unchanged). On
// success the synchronous clean-up when the answer was Yes, the refresh with
// the counters back on point 1, one snapshot, chkFil and chkSurface ticked,
// and message 30.
void cmdSynchroOptimale_Click(InterfaceFenetreEditionCPX& f);

}  // namespace korvane
