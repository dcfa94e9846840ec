/*
 * Resets the program's shared state in one call: cached profiles are forgotten first, then core
 * geometry, project, design-window, import and preview state, machine and materials, the shell and
 * its openers, the 2D cut and design, the 4-axis cut and its drawing, the 4-axis design and 3D
 * view, and vectorisation last.
 */
#include "reinitialisation/reinitialisation.h"

#include "core/apercu.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/import_profil.h"
#include "cut2d/etat.h"
#include "cut2d/procedures_fil_2d.h"
#include "cut4x/etat.h"
#include "cutwindow4x/dessin_d4x.h"
#include "cutwindow4x/etat.h"
#include "design2d/etat.h"
#include "design2d/etat_edition.h"
#include "design4x/etat.h"
#include "design4x/insertion_commandes_cpx.h"
#include "design4x/vue3d.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "platform/ini/profil.h"
#include "shell/etat.h"
#include "shell/ouvreurs.h"
#include "vectorisation/etat.h"

namespace korvane {

// The calls run in the order written, grouped by subsystem; state added to a subsystem stays at
// its old values after this call unless that subsystem's own reset clears it.
void ReinitialiserProgramme() {
    OublierProfilsEnCache();

    ReinitialiserEtatGeometrie();
    ReinitialiserEtatProjet();
    ReinitialiserFenetresConception();
    ReinitialiserImportProfil();
    ReinitialiserApercuCPX();

    ReinitialiserEtatMachine();
    ReinitialiserEtatMatieres();

    ReinitialiserEtatShell();
    ReinitialiserOuvreurs();

    ReinitialiserEtatDecoupe2D();
    ReinitialiserProceduresFil2D();
    ReinitialiserEtatConception2D();
    ReinitialiserEtatEdition2D();

    ReinitialiserEtatDecoupeD4X();
    ReinitialiserEtatVueD4X();
    ReinitialiserEchecDessinD4X();

    ReinitialiserEtatDesign4X();
    ReinitialiserInsertionCPX();
    ReinitialiserEtatVue3D();

    ReinitialiserEtatVectorisation();
}

}  // namespace korvane
