#pragma once
// The undo stack of the 2D project: up to 20 snapshots, each a deep copy of
// the project with its block, its drop scale and the three fitting boxes.
// The redraw of the project pushes a snapshot after every edit; the undo and
// redo buttons move the position and put the snapshot there back.

#include <array>
#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

struct TypeUndo2D {
    Tableau<TypeSequence, 1> SequencesProjet;  // empty for an empty project
    int32_t NbSequencesTransf = 0;
    int32_t NbSequencesSelectionnees = 0;
    float BlocY = 0;
    float BlocX = 0;
    float EchelleProjet2D = 0;
    // States of chkCentrer(0..2): -1 ticked, 0 unticked.
    int16_t MettreAEchelle = 0;
    int16_t CentrerHorizontalement = 0;
    int16_t CentrerVerticalement = 0;

    bool operator==(const TypeUndo2D&) const = default;
};

inline constexpr int32_t kEntreesUndo2D = 20;

// Entries 1..n (1 <= n <= 20) and the entry that matches the project shown
// (0 before the first push).
extern Tableau<TypeUndo2D, 1> BufferUndo2D;
extern int32_t PositionUndo2D;

// Enabled states of the undo and redo buttons cmdUndoKV2D(0) and (1).
struct BoutonsUndo2D {
    bool annuler = false;
    bool refaire = false;
};

// The stack as the window's load leaves it: one blank entry, position 0.
void InitialiserUndo2D();

// Pushes the project (SequencesTransf, NbSequencesTransf, NbSequencesSelectionnees,
// BlocX, BlocY, EchelleProjet2D) as the new current state. Below 20 entries the
// position moves up one and the redo states beyond it are dropped; with 20 the
// oldest entry goes and the new one takes entry 20 whatever the position was.
// casesCentrer: the values of chkCentrer(0..2), 1 ticked and 0 unticked; any
// other value keeps the entry's field as it was. Above position 1 the undo
// button is enabled and the redo button disabled.
void SauverEtatUndo(const std::array<int16_t, 3>& casesCentrer, BoutonsUndo2D& boutons);

// Undo (index 0) or redo (index 1): moves the position by one where it can and
// sets the buttons. Returns the entry to restore, also when the position did
// not move; nullptr before the first push or for another index.
const TypeUndo2D* DeplacerPositionUndo2D(int16_t index, BoutonsUndo2D& boutons);

// Puts a snapshot's project back: its sequences (a deep copy, or an empty
// project), their count, the selected count, the block and the drop scale.
// The fitting boxes are the window's: it sets them around this call.
void RestaurerProjetUndo2D(const TypeUndo2D& s);

}  // namespace korvane
