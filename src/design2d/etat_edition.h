#pragma once
// State of the 2D window's source list, preview and editing tools that the
// source, drop, pointer-tool and file procedures share. The procedures of this
// folder take it as parameters; the window's handlers read and write it here.
// Tests reset it with ReinitialiserEtatEdition2D.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "core/types.h"
#include "design2d/etirement.h"
#include "design2d/selection.h"

namespace korvane {

// --- Source list and its preview ---

// Number of sequences in SequencesSource (core/etat.h).
extern int32_t NbSequencesSource;
// The source sequences in preview pixels (origin bottom-left, y up), same
// counts and point records as SequencesSource, boxes in pixels.
extern Tableau<TypeSequence, 1> SequencesApercu2D;
// Centre of the source drawing's box (mm) and pixels per mm of the preview.
extern float CentreApercu2DX;
extern float CentreApercu2DY;
extern float EchelleApercu2D;
// Pixels kept free on each side of the fitted drawing.
extern int16_t MargeApercu2D;
// Draw the direction marks of the source sequences.
extern bool AfficherSensSequences;
// Source sequence picked (pressed) and the one under the pointer; 0 for none.
extern int32_t SequenceSourceChoisie;
extern int32_t SequenceSourceSurvolee;

// x (preview pixels) of the last button press in the preview.
extern float XAppuiApercu2D;

// --- Drag into the project ---

// The sequence a drag carries or a double click adds (project mm).
extern TypeSequence SequenceGlissee;
// The press that started a drag, in the units of the control pressed (the
// preview's or the add-point marker's pixels, the project view's mm).
extern float OrigineGlisserX;
extern float OrigineGlisserY;
// Pointer minus the drag's start (over the preview or the add-point marker, and the move tool's drag
// of the selection) or minus the centre of the dragged sequence's box (a sequence dropped on the
// project view).
extern float DecalageGlisserX;
extern float DecalageGlisserY;
// How the next dropped sequence joins the chain: "AD", "AC", "BC", "BD", or
// empty until a drag-over or a double click chose one (see jonction.h).
extern std::string CodeJonction2D;

// --- Pointer tools on the project view ---

// Project sequence under the pointer at the last left press (0 for none).
extern int32_t SequenceSousPointeur2D;
// X of the last left press on the project view.
extern float XAppuiProjet2D;
// A rubber band is under way, from this corner.
extern bool SelectionParCadre;
extern float DebutCadreSelectionX;
extern float DebutCadreSelectionY;
// The rotate drag (AnglePointeur, AngleAppui, PasAngle, AngleDepuisAppui)
// and the stretch drag (PoigneeEtirement, AppuiEtirementX/Y,
// CentreEtirementX/Y, FacteurEtirementX/Y) in progress.
extern Rotation2D RotationEnCours2D;
extern Etirement2D EtirementEnCours2D;

// Snap of the point tools: found at the last pointer move; the measure's
// target keeps its place when a later move finds nothing.
extern bool PointAccrocheTrouve;
extern float PointAccrocheX;
extern float PointAccrocheY;
extern int32_t IndiceSequenceAccrochee;
extern int32_t IndicePointAccroche;
// The measure: its first point is taken; the two points of the last one.
extern bool PremierPointMesure;
extern float PointMesure1X;
extern float PointMesure1Y;
extern float PointMesure2X;
extern float PointMesure2Y;
extern float EcartMesureX;
extern float EcartMesureY;
extern float DistanceMesuree;

// Puts every global above back to its start value.
void ReinitialiserEtatEdition2D();

}  // namespace korvane
