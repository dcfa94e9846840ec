#pragma once
// The insertion box of the design window (a spar, an excursion or a whole
// profile put into both profiles) and the intermediate-profile frame (the
// section at a distance from the root, and its two replacements), run on
// ConceptionCourante through the window.

#include <cstdint>
#include <string>

#include "core/types.h"
#include "design4x/etat.h"
#include "design4x/fenetre_edition_cpx.h"

namespace korvane {

// --- state --------------------------------------------------------------------
// The insertion points chosen when the box was ticked (0: none on that side).
extern int32_t IndexInsertionE;
extern int32_t IndexInsertionS;
// A shape was inserted and the box is being unticked after it.
extern bool LongeronInsere;
// The profile-insertion mode is on.
extern bool ModeInsertionProfils;
// During that mode: the undo history set aside (the design set aside is
// ConceptionAvantInsertion, which the profile import reads).
extern Tableau<TypeUndoCPX, 1> BufferUndoAvantInsertion;
extern float PositionUndoAvantInsertion;
// The section last generated and its distance from the root.
extern TypeConception4X ProfilIntermediaire;
extern float DistanceProfilIntermediaire;
// All of it back to a freshly loaded window.
void ReinitialiserInsertionCPX();

// --- insertion ----------------------------------------------------------------
// chkInsertionProfils ticked: the spar dialog, then the shape inserted at
// once, or the profile-insertion mode started. Unticked: the mode ends (the
// built profile merged) and the window is refreshed.
void chkInsertionProfils_Click(InterfaceFenetreEditionCPX& f, bool coche);

// Ends the profile-insertion mode without merging: the design and its
// history set aside come back as they were. Nothing when the mode is off.
// Leaving the 4-axis mode or closing its window runs it as the way out goes
// ahead.
void AbandonnerModeInsertion(InterfaceFenetreEditionCPX& f);

// While a way out of the 4-axis mode asks whether to save, or a project save
// writes, the real design stands as the current one (ConceptionCourante,
// ConceptionPresente, ConceptionAvecFichier), the profile being built kept
// aside with everything else of the mode, and nothing shown changes. Taken up
// again, the profile is back as it was and the real design is set aside as
// the save left it (its new file). Nothing when the mode is off, or when the
// real design already stands (false then).
bool MettreInsertionDeCote();
void ReprendreInsertion();

// The project saves of the design window: the real design stands for the
// life of the object, and the profile being built is taken up again after,
// unless it was already set aside before (a save asked by a way out).
class ConceptionReelleEnPlace {
public:
    ConceptionReelleEnPlace();
    ~ConceptionReelleEnPlace();
    ConceptionReelleEnPlace(const ConceptionReelleEnPlace&) = delete;
    ConceptionReelleEnPlace& operator=(const ConceptionReelleEnPlace&) = delete;

private:
    bool mise_;
};

// --- intermediate profile -------------------------------------------------------
// Enter in txtEcartementIntermediaire: the text checked, then the section
// shown; beside root and tip of different point counts the distance stays
// typed and the user is told why there is no section.
void txtEcartementIntermediaire_KeyUp(InterfaceFenetreEditionCPX& f, const std::string& texte);
// Leaving the box runs its Enter, unless that would only say again why the
// same distance has no section.
bool txtEcartementIntermediaire_SortieApplique(const std::string& texte);
// chkProfilIntermediaire ticked (the section computed from the box and shown,
// the other tools locked) or unticked (the tools back).
void chkProfilIntermediaire_Click(InterfaceFenetreEditionCPX& f, bool coche);
// The design on screen was replaced or made anew (a project, a profile or an
// older file read in, New): a section shown is that of the design before, so
// the mode ends as unticking its box ends it, the section forgotten, without
// the refresh, which the new design's display does. Nothing when no section
// is shown.
void AbandonnerProfilIntermediaire(InterfaceFenetreEditionCPX& f);
// The design changed under a section shown, by an edit the section's locks
// let through (Delete, which works while its button is off; a tool or the
// step back that a refresh turned on again): the section, no longer that of
// the design on screen, ends at once as unticking its box ends it (the tools
// back, the view drawn again without it) and is forgotten; true then. Nothing
// when no section is shown, or when it is still the design's (only the
// selection changed). The history runs it at every snapshot and every step,
// which every edit makes.
bool TerminerSectionPerimee(InterfaceFenetreEditionCPX& f);
// The section replaces the root (the tip side kept) or the tip (the root side
// kept); only a section of the design on screen does.
void cmdIntermediaireToEmplanture_Click(InterfaceFenetreEditionCPX& f);
void cmdIntermediaireToSaumon_Click(InterfaceFenetreEditionCPX& f);

}  // namespace korvane
