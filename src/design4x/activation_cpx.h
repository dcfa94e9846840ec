#pragma once
// The tool set of the design window that a loaded design enables: the
// controls Desactiver switches off and Activer switches on again, in their
// order, by objectName ("name_N" for element N of a control array). The
// window applies the lists; the tools that need selected points are left to
// the general refresh.

#include <vector>

#include "design4x/compteurs_cpx.h"

namespace korvane {

// Every control of the set, off.
std::vector<EtatControle> ControlesDesactiver();

// What Activer sets: alignementChoisi and synchroChoisi when optSelection(1)
// or (2) is the chosen kind (cmdAligner, cmdSynchroOptimale on; otherwise left
// out, as Desactiver left them); insertion while a profile is being inserted
// (cmdDefinirBloc, chkVoirBlocCPX and txtEcartementZ off, chkInsertionProfils
// on: it ends the mode).
std::vector<EtatControle> ControlesActiver(bool alignementChoisi, bool synchroChoisi, bool insertion);

}  // namespace korvane
