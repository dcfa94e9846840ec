#pragma once
// Small builders and a clean state for the 2D editor's tests.

#include <initializer_list>
#include <utility>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/sequences.h"
#include "core/types.h"
#include "design2d/etat.h"
#include "design2d/etat_edition.h"
#include "core/etat.h"
#include "shell/etat.h"
#include "design2d/undo_2d.h"
#include "machine/etat.h"
#include "materials/etat.h"

namespace korvane::test {

// A sequence of the given points with its box; selected when asked.
inline TypeSequence Seq(std::initializer_list<std::pair<double, double>> points, bool selectionnee = false) {
    TypeSequence s;
    s.NombrePoints = static_cast<int32_t>(points.size());
    s.Points.ReDim(s.NombrePoints);
    int i = 1;
    for (const auto& [x, y] : points) {
        s.Points[i].X = x;
        s.Points[i].Y = y;
        ++i;
    }
    CalculerEncombrementSequence(s);
    s.Selection = selectionnee ? 1 : 0;
    return s;
}

// Makes the project of these sequences (and counts the selected ones).
inline void DefinirProjet(std::initializer_list<TypeSequence> sequences) {
    SequencesTransf.ReDim(static_cast<int>(sequences.size()));
    NbSequencesTransf = static_cast<int32_t>(sequences.size());
    NbSequencesSelectionnees = 0;
    int i = 1;
    for (const TypeSequence& s : sequences) {
        SequencesTransf[i++] = s;
        if (s.Selection & 1) ++NbSequencesSelectionnees;
    }
}

// Every global the 2D editor reads, back to a known start.
inline void ReinitialiserEtat2D() {
    ReinitialiserEtatGeometrie();
    ReinitialiserEtatConception2D();
    ReinitialiserEtatEdition2D();
    InitialiserUndo2D();
    ReinitialiserEtatMachine();
    MatieresMachine.Erase();
    MatiereUtilisee = TypeMatiere{};
    ModeNormalExpert = "Normal";
    SaigneeMaxiSoft = 6;
    MargesInterieuresBlocX = MargesInterieuresBlocY = 5;
    DefinirSeparateurDecimal(".");
}

}  // namespace korvane::test
