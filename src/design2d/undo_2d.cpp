/*
 * Keeps the undo stack in two globals, a 1-based array of snapshots and the current position, and
 * copies the project's globals into and out of its entries. SauverEtatUndo pushes the project,
 * DeplacerPositionUndo2D moves the position and hands back the entry, and RestaurerProjetUndo2D
 * writes that entry to the project globals. Button states travel back through BoutonsUndo2D.
 */
#include "design2d/undo_2d.h"

#include <utility>

#include "core/etat.h"
#include "design2d/etat.h"

namespace korvane {

// One entry at start, as InitialiserUndo2D leaves it.
Tableau<TypeUndo2D, 1> BufferUndo2D(1);
int32_t PositionUndo2D = 0;

void InitialiserUndo2D() {
    BufferUndo2D.ReDim(1);
    PositionUndo2D = 0;
}

void SauverEtatUndo(const std::array<int16_t, 3>& casesCentrer, BoutonsUndo2D& boutons) {
    auto& pile = BufferUndo2D.donnees();
    if (BufferUndo2D.UBound() >= kEntreesUndo2D) {
        // The oldest entry goes; the others move down without being copied.
        // The last place keeps the box fields it had (a box in neither state
        // leaves its field as it was).
        const TypeUndo2D& ancienne = pile.back();
        const int16_t cases[3] = {ancienne.MettreAEchelle, ancienne.CentrerHorizontalement,
                                  ancienne.CentrerVerticalement};
        pile.erase(pile.begin());
        pile.resize(kEntreesUndo2D);
        pile.back().MettreAEchelle = cases[0];
        pile.back().CentrerHorizontalement = cases[1];
        pile.back().CentrerVerticalement = cases[2];
        // The new snapshot then takes the last place whatever the position was.
        PositionUndo2D = kEntreesUndo2D;
    } else {
        ++PositionUndo2D;
        // The array is cut to the new position, dropping redo entries: with 5 entries at position
        // 3, the push goes to 4 and entry 5 is gone.
        BufferUndo2D.ReDimPreserve(PositionUndo2D);
    }
    // At position 1 the buttons are left untouched.
    if (PositionUndo2D > 1) {
        boutons.annuler = true;
        boutons.refaire = false;
    }

    TypeUndo2D& e = BufferUndo2D[PositionUndo2D];
    e.NbSequencesTransf = NbSequencesTransf;
    e.NbSequencesSelectionnees = NbSequencesSelectionnees;
    if (NbSequencesTransf > 0) {
        e.SequencesProjet.ReDim(NbSequencesTransf);
        // The copy stops at SequencesTransf's upper bound, so a count above it leaves the
        // remaining entries default.
        for (int32_t k = 1; k <= NbSequencesTransf && k <= SequencesTransf.UBound(); ++k)
            e.SequencesProjet[k] = SequencesTransf[k];
    } else {
        e.SequencesProjet.Erase();
    }
    e.BlocY = BlocY;
    e.BlocX = BlocX;
    e.EchelleProjet2D = EchelleProjet2D;
    int16_t* champs[3] = {&e.MettreAEchelle, &e.CentrerHorizontalement, &e.CentrerVerticalement};
    // 1 gives -1 and 0 gives 0; any other value, such as a greyed 2, leaves the field.
    for (int i = 0; i < 3; ++i) {
        if (casesCentrer[i] == 1) *champs[i] = -1;
        else if (casesCentrer[i] == 0) *champs[i] = 0;
    }
}

const TypeUndo2D* DeplacerPositionUndo2D(int16_t index, BoutonsUndo2D& boutons) {
    // Position 0 means nothing was pushed yet.
    if (PositionUndo2D < 1 || PositionUndo2D > BufferUndo2D.UBound()) return nullptr;
    const int32_t n = BufferUndo2D.UBound();
    if (index == 0) {
        // Undo stops at 1: there the same entry comes back without a move.
        if (PositionUndo2D >= 2) {
            --PositionUndo2D;
            boutons.refaire = true;
        }
    } else if (index == 1) {
        if (PositionUndo2D < n) {
            ++PositionUndo2D;
            boutons.annuler = true;
        }
    } else {
        return nullptr;
    }
    // Checked after the move, so with one entry both buttons end disabled.
    if (PositionUndo2D == 1) boutons.annuler = false;
    if (PositionUndo2D == n) boutons.refaire = false;
    return &BufferUndo2D[PositionUndo2D];
}

void RestaurerProjetUndo2D(const TypeUndo2D& s) {
    // A count of zero or below empties the project rather than copying.
    if (s.NbSequencesTransf <= 0) {
        SequencesTransf.Erase();
        NbSequencesTransf = 0;
        NbSequencesSelectionnees = 0;
    } else {
        NbSequencesTransf = s.NbSequencesTransf;
        NbSequencesSelectionnees = s.NbSequencesSelectionnees;
        SequencesTransf = s.SequencesProjet;
    }
    BlocY = s.BlocY;
    BlocX = s.BlocX;
    EchelleProjet2D = s.EchelleProjet2D;
}

}  // namespace korvane
