#pragma once
// The undo of the sequence editor's final list, and the buttons that repeat
// while they are held.
//
// The stack keeps the current final list and at most nine states before it;
// a full stack drops its oldest entry. Undo goes back one entry and discards
// the undone one: there is no redo.
//
// A repeating button steps once at its press; a short wait later its timer
// is switched on unless the button was released meanwhile, and each tick
// steps again until the release. The window runs the wait and the timer;
// these functions say what each event does.

#include <cstdint>

#include "design4x/sequences_etat.h"

namespace korvane {

// Most snapshots the stack holds.
inline constexpr int32_t MaxUndoSequences = 10;

// Pushes a snapshot of the final list (with SequenceInitialeCourante).
// True when undo is available afterwards (two entries or more).
bool MemoriserUndoSequences(EtatSequencesCPX& e);

// Goes back to the entry before the last (only with two entries or more;
// false, nothing done, otherwise): the final list, its count and
// SequenceInitialeCourante come back; the last entry is discarded. With a
// non-empty list the lower pane is fitted and SequenceFinaleCourante becomes
// the last selected sequence (1 when none); an empty list leaves one empty
// element in both copies. The imported list is not touched.
bool AnnulerSequences(EtatSequencesCPX& e);

// The press of a repeating button of index `index`: the button is held and
// the wait begins. The caller then takes the first step; when that step is
// refused it calls ArreterRepetition, and nothing repeats.
void AppuyerRepetition(EtatSequencesCPX& e, RepetitionBouton& r, int16_t index);
void ArreterRepetition(RepetitionBouton& r);

// The end of the wait: the pressed index becomes the timer's direction
// (`indexMemorise`), and the repetition starts unless the button was released
// meanwhile. True when the timer is to run.
bool FinirAttenteRepetition(EtatSequencesCPX& e, RepetitionBouton& r, int16_t& indexMemorise);

// A tick of the timer: true when it takes a step.
bool TicRepetition(const RepetitionBouton& r);

// The release: the repetition stops (a wait still running ends without
// starting it).
void RelacherRepetition(EtatSequencesCPX& e, RepetitionBouton& r);

}  // namespace korvane
