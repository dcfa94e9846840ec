#pragma once
// The sequence editor's commands on the selected sequences: reversal, turns,
// mirror, resizing, linking points, moving in the list, deletion, spacing and
// the start point of closed sequences. Each works in millimetres on one list
// and leaves the pane copy to the caller's refit, except the reversals, which
// reverse the pane copy too. The window redraws, refreshes and takes its undo
// snapshot after each, in the order the command's handler gives.

#include <cstdint>

#include "design4x/sequences_etat.h"

namespace korvane {

// Angles of the turns, radians, held in single precision as the commands use
// them: -10 degrees (index 0), +10 degrees (index 1) and the quarter turn.
float AngleRotationSequence(int index);
float AngleQuartDeTour();

// Reverses the point order of every selected sequence of a list and of its
// pane copy (whole point records); the boxes stay.
void InverserSequencesSelectionnees(Tableau<TypeSequence, 1>& sequences, Tableau<TypeSequence, 1>& ecran,
                                    int32_t nombre);

// Turns one sequence by angle a about the centre of its box, computed first
// (single precision). The box is left as computed before the turn.
void TournerSequence(TypeSequence& s, float a);
// Turns every selected sequence of a list, each about its own box centre.
void TournerSequencesSelectionnees(Tableau<TypeSequence, 1>& sequences, int32_t nombre, float a);

// Mirrors every selected sequence about the vertical line through the centre
// of its box: X <- (Xmin + Xmax) - X; Y and the point order stay.
void RetournerSequencesSelectionnees(Tableau<TypeSequence, 1>& sequences, int32_t nombre);

// Scales every selected sequence about its first point: by 1.1 for index 0,
// divided by 1.1 for index 1.
void RedimensionnerSequencesSelectionnees(Tableau<TypeSequence, 1>& sequences, int32_t nombre, int index);

// Puts a one-point sequence at the midpoint of each gap between two adjacent
// selected final sequences; afterwards exactly the new points are selected
// and every box is recomputed. Nothing with fewer than two final sequences.
// True when the list was scanned.
bool InsererPointsLiaison(EtatSequencesCPX& e);

// Moves every selected final sequence one place towards the end (index 0) or
// the start (index 1) of the list; a block of adjacent selected sequences
// moves together. The refusals come first: 0 when moved, else the number of
// the message that refuses it (42: fewer than two sequences or the last one
// selected; 43: the same with the first one).
int DeplacerDansListe(EtatSequencesCPX& e, int index);

// Deletes the selected final sequences.
enum class IssueEffacement { Rien, Tout, Certaines };
IssueEffacement EffacerSequencesSelectionnees(EtatSequencesCPX& e);

// One spacing step: each pair of adjacent selected final sequences (i, i + 1),
// in increasing i, has its gap spread (0) or closed (1) by 10 % by moving
// sequences 1 to i along X. Needs three final sequences at least: false, and
// nothing done, with fewer.
bool EspacerSequences(EtatSequencesCPX& e, int direction);

// A sequence of more than one point is closed when its end points are within
// 0.001 mm in X and in Y.
bool SequenceFermee(const TypeSequence& s);

// One start-point step on every selected final sequence of more than one
// point: forward (0) or back (1) along the outline, the closing point
// following. With `verifier`, nothing moves when one of them is not closed.
enum class IssuePremierPoint { Rien, Fait, NonFermee };
IssuePremierPoint DeplacerPremierPoint(EtatSequencesCPX& e, int direction, bool verifier);

}  // namespace korvane
