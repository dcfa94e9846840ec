#pragma once
// State of the 2D editor: the selection and the box of the project, the view
// of the project and its display flags. The window and the editing procedures read and write it
// directly; tests reset it with ReinitialiserEtatConception2D.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// --- project (SequencesTransf, NbSequencesTransf, BlocX, BlocY: core) -------

// Project sequences whose Selection bit 0 is set.
extern int32_t NbSequencesSelectionnees;
// Scale given to sequences added to the project (1 = none).
extern float EchelleProjet2D;
// The project has changes / has a file, and the path of that file ("" for a
// project never saved or opened from a project file).
extern bool Projet2DModifie;
extern bool Projet2DAvecFichier;
extern std::string FichierProjet2D;

// Current tool: the index of the tool button optOutils (0 move, 1 rotate,
// 2 stretch, 4 measure, 5 split a path, 6 entry point; there is no 3).
extern int16_t OutilCourant2D;

// What the move, rotate and stretch tools have applied since the last
// InitialiserOutils, typed or dragged: mm, radians, factors (1 = 100 %). The
// entry band shows them; a typed value is the new total.
extern float DeplacementOutilX;
extern float DeplacementOutilY;
extern float AngleOutil;
extern float EchelleOutilX;
extern float EchelleOutilY;

// Box of the selected sequences (smallest Xmin and Ymin, largest Xmax and
// Ymax of their boxes) and its size; recomputed by every redraw of the project
// while a sequence is selected, kept otherwise.
extern float XminSelection;
extern float XmaxSelection;
extern float YminSelection;
extern float YmaxSelection;
extern float LargeurSelection;
extern float HauteurSelection;
// The same box widened to at least 10 mm each way (the frame drawn around the
// selection), half its size and its centre.
extern float BoiteSelectionXmin;
extern float BoiteSelectionXmax;
extern float BoiteSelectionYmin;
extern float BoiteSelectionYmax;
extern float DemiLargeurSelection;
extern float DemiHauteurSelection;
extern float CentreRotationX;
extern float CentreRotationY;

// Extent of every point of the project (mm; the machine table 0..CourseX by
// 0..CourseY for an empty project), written by CalculerEncombrementProjet,
// with the size and middle the fitting keeps.
extern float XminProjet;
extern float XmaxProjet;
extern float YminProjet;
extern float YmaxProjet;
extern float LargeurProjet;
extern float HauteurProjet;
extern float CentreProjetX;
extern float CentreProjetY;

// --- the project view -------------------------------------------------------

// When true, the next redraw of the project view first pushes an undo
// snapshot; every redraw sets it true again. A redraw that changes only the
// display clears it just before.
extern bool MemoriserUndo2D;
// One pixel of the project view, in mm.
extern float TaillePixelProjet2D;
// Centre of the slider zoom, whole millimetres (last right or middle click).
extern int32_t CentreZoomX;
extern int32_t CentreZoomY;
// The window is in its enlarged layout; kept while the program runs, also when
// the 2D window is closed and opened again.
extern bool VueAgrandie2D;

// Puts every value above back to its start value (VueAgrandie2D included).
void ReinitialiserEtatConception2D();

}  // namespace korvane
