#pragma once
// The sequence editor's two lists: the imported list split from PointsBruts,
// the insertions into the final list, the validation branch and the hand-back
// of the final list to the profile import through PointsBruts.

#include <cstdint>
#include <string>

#include "design4x/sequences_etat.h"

namespace korvane {

// The box of one sequence from its current points (the shared box routine).
void CalculerEncombrementSequenceCPX(TypeSequence& sequence);

// Builds the imported list from PointsBruts: a new sequence starts wherever
// the sequence code of a raw point differs from that of the point before it,
// but only when the first and last raw points carry different codes (else all
// points form one sequence). With ExtensionFichierImporte "dxf" each sequence
// is thinned on its own by SimplifierPoints, PointsBruts serving as scratch
// space. Sets the pane copies' shape, the count, SequenceInitialeCourante = 1
// and fits the upper pane. An empty PointsBruts gives an empty list.
void ConstruireSequencesCPX(EtatSequencesCPX& e);

// The most polylines the editor takes from one drawing. Beyond, opening it
// and each step of its counter take longer than one can work with (measured
// by bench_sequences_cpx: at 120,000 ten-point polylines a step of the
// counter takes some 75 ms and the opening about a second), so the import
// refuses the drawing before the editor opens.
inline constexpr int32_t MaxSequencesEditeur = 120000;

// The number of sequences ConstruireSequencesCPX builds from PointsBruts,
// counted without building them.
int32_t NombreSequencesBrutes();

// The refusal of a drawing of nombre polylines, beyond MaxSequencesEditeur:
// the text with the count and the bound, and its title.
std::string MessageSequencesTropNombreuses(int32_t nombre);
std::string TitreSequencesTropNombreuses();

// Which of the two insert buttons.
enum : int { InsererAvant = 0, InsererApres = 1 };

// Inserts every selected imported sequence (increasing index, each one
// deselected) into the final list: the first into an empty list at its own
// place; otherwise next to the first selected final item S: index
// InsererAvant puts it after S in path order (left of S on screen), index
// InsererApres before S (right of it), joined to S by a horizontal link and
// 10 % of its width apart, the items beyond it shifted along X to make room.
// The inserted copy stays selected, so the next one is placed relative to it.
// Then, with a non-empty final list, the lower pane is fitted and
// SequenceFinaleCourante becomes the last selected item (1 when none).
void InsererSequencesSelectionnees(EtatSequencesCPX& e, int index);

// Appends every selected imported sequence (each one deselected) to the final
// list, unmoved and unselected, each with its box; then, with a non-empty final list,
// SequenceFinaleCourante becomes its last item and the lower pane is fitted.
void AjouterSequencesSelectionnees(EtatSequencesCPX& e);

// What the OK button does.
enum class IssueValidation {
    Fermer,             // the final list is not empty: close
    InsererUne,         // one imported sequence selected: insert it (index 0), then close
    AjouterPlusieurs,   // several selected: append them, then close
    DemanderFermeture,  // nothing selected: ask message 94; Yes closes, No keeps the window
};
IssueValidation BrancheValidation(const EtatSequencesCPX& e);

// The hand-back, on every close of the window. An empty final list: nothing is
// handed back (SequencesCPXValidees false, PointsBruts one element, its bounds
// untouched). Otherwise the final list is joined in list order into
// PointsBruts (X and Y narrowed to single precision, nothing merged at the
// junctions), shifted so that its smallest X and Y are 0, its bounds set, and
// SequencesCPXValidees set. Either way the four lists are emptied.
void RenvoyerSequencesFinales(EtatSequencesCPX& e);

}  // namespace korvane
