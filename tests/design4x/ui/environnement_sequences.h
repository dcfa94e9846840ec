#pragma once
// The sequence editor as the program wires it, for its window tests: a fresh
// state, French, the Qt window installed behind the profile import.

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/import_profil.h"
#include "design4x/ui/frmCPX_Sequences.h"
#include "messages/messages.h"
#include "platform/ui/qt/clavier.h"

namespace korvane::test {

inline void PreparerSequencesCPX() {
    ReinitialiserEtatGeometrie();
    ReinitialiserEtatProjet();
    ReinitialiserFenetresConception();
    ReinitialiserImportProfil();
    Langue = "Francais";
    TraduireMessages({});
    InstallerSuiviClavier();
    // As main does.
    InstallerFenetreSequencesCPX(FenetreSequencesCPXQt());
}

inline void FermerSequencesCPX() {
    if (frmCPX_Sequences::EstChargee()) frmCPX_Sequences::Decharger();
    ReinitialiserImportProfil();
    ReinitialiserEtatGeometrie();
    ReinitialiserFenetresConception();
    ReinitialiserEtatProjet();
}

}  // namespace korvane::test
