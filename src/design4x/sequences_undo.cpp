/*
 * Keeps a bounded stack of snapshots of the final list, and moves a repeating button through its
 * rest, wait and repeat phases. MemoriserUndoSequences is called after each change, so the top
 * entry is the current state; undo restores the entry under it and drops the top. The repetition
 * functions share BoutonRepetitionRelache in the state: a release during the wait is recorded
 * there, so the end of the wait returns to rest instead of starting the timer.
 */
#include "design4x/sequences_undo.h"

#include <algorithm>

#include "design4x/sequences_vue.h"

namespace korvane {

bool MemoriserUndoSequences(EtatSequencesCPX& e) {
    auto& pile = e.PileUndoSequences;
    // Below the limit the stack grows by one. At the limit the oldest entry is erased and the
    // count stays the same, so the resize below keeps the vector size equal to NbUndoSequences.
    if (e.NbUndoSequences < MaxUndoSequences) {
        e.NbUndoSequences += 1;
    } else {
        pile.erase(pile.begin());
    }
    pile.resize(static_cast<std::size_t>(e.NbUndoSequences));
    TypeUndoSequences& cible = pile.back();
    // Clears the reused last slot so that nothing from an earlier snapshot remains in it.
    cible = TypeUndoSequences{};
    const int32_t n = std::min(e.NbSequencesFinales, e.SequencesFinales.UBound());
    if (n != 0) {
        cible.Sequences.ReDim(n);
        for (int32_t k = 1; k <= n; ++k) cible.Sequences[k] = e.SequencesFinales[k];
        cible.NbSequences = n;
    } else {
        // An empty list is stored as one empty element with count 0.
        cible.Sequences.ReDim(1);
        cible.NbSequences = 0;
    }
    cible.SequenceInitiale = e.SequenceInitialeCourante;
    return e.NbUndoSequences >= 2;
}

bool AnnulerSequences(EtatSequencesCPX& e) {
    if (e.NbUndoSequences < 2) return false;
    // Index NbUndoSequences - 2 is the entry below the top: with 3 entries it is pile[1], while
    // pile[2] holds the current state.
    const TypeUndoSequences& entree = e.PileUndoSequences[static_cast<std::size_t>(e.NbUndoSequences - 2)];
    if (entree.NbSequences != 0) {
        e.SequencesFinales = entree.Sequences;
        e.NbSequencesFinales = entree.NbSequences;
    } else {
        e.NbSequencesFinales = 0;
        e.SequencesFinales.ReDim(1);
        e.SequencesFinalesEcran.ReDim(1);
    }
    e.SequenceInitialeCourante = entree.SequenceInitiale;
    e.NbUndoSequences -= 1;
    e.PileUndoSequences.resize(static_cast<std::size_t>(e.NbUndoSequences));
    if (e.NbSequencesFinales >= 1) {
        CalculerVueSequencesFinales(e);
        e.SequenceFinaleCourante = 1;
        // Searching from the end makes the last selected item current.
        for (int32_t k = e.NbSequencesFinales; k >= 1; --k) {
            if (e.SequencesFinales[k].Selection == 1) {
                e.SequenceFinaleCourante = k;
                break;
            }
        }
    }
    return true;
}

void AppuyerRepetition(EtatSequencesCPX& e, RepetitionBouton& r, int16_t index) {
    e.BoutonRepetitionRelache = false;
    r.IndexAppuye = index;
    r.Phase = PhaseRepetition::Attente;
}

void ArreterRepetition(RepetitionBouton& r) { r.Phase = PhaseRepetition::Repos; }

bool FinirAttenteRepetition(EtatSequencesCPX& e, RepetitionBouton& r, int16_t& indexMemorise) {
    // Outside the wait nothing changes, and indexMemorise is left as it was.
    if (r.Phase != PhaseRepetition::Attente) return r.Phase == PhaseRepetition::Repetition;
    indexMemorise = r.IndexAppuye;
    // A release during the wait set BoutonRepetitionRelache, so the wait ends at rest.
    r.Phase = e.BoutonRepetitionRelache ? PhaseRepetition::Repos : PhaseRepetition::Repetition;
    return r.Phase == PhaseRepetition::Repetition;
}

bool TicRepetition(const RepetitionBouton& r) { return r.Phase == PhaseRepetition::Repetition; }

void RelacherRepetition(EtatSequencesCPX& e, RepetitionBouton& r) {
    e.BoutonRepetitionRelache = true;
    if (r.Phase == PhaseRepetition::Repetition) r.Phase = PhaseRepetition::Repos;
}

}  // namespace korvane
