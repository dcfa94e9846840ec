#pragma once
// Builders for the sequence editor's tests: sequences from point lists, raw
// points tagged by polyline, an editor state with its two lists.

#include <string>
#include <utility>
#include <vector>

#include "core/etat.h"
#include "core/sequences.h"
#include "design4x/sequences_etat.h"

// Seq and Points, shared with the 2D editor's tests.
#include "../design2d/aide_sequences.h"

namespace korvane::test {

// PointsBruts from (x, y, tag) triples; the tag is one character.
struct Brut {
    float x, y;
    char tag;
};
inline void RemplirPointsBruts(const std::vector<Brut>& bruts) {
    PointsBruts.Erase();
    for (const Brut& b : bruts) {
        TypePointImport p;
        p.X = b.x;
        p.Y = b.y;
        p.CodeSequence = {b.tag, ' '};
        PointsBruts.push_back(p);
    }
}

// An editor loaded with panes of 12000 x 6000 twips (upper) and 12000 x 8000
// (lower), holding the given lists.
inline EtatSequencesCPX Etat(const std::vector<TypeSequence>& initiales, const std::vector<TypeSequence>& finales = {}) {
    EtatSequencesCPX e;
    ChargerEtatSequences(e, 12000, 6000, 12000, 8000);
    if (!initiales.empty()) {
        e.SequencesInitiales.Erase();
        for (const TypeSequence& s : initiales) e.SequencesInitiales.push_back(s);
        e.SequencesInitialesEcran = e.SequencesInitiales;
        e.NbSequencesInitiales = static_cast<int32_t>(initiales.size());
    }
    if (!finales.empty()) {
        e.SequencesFinales.Erase();
        for (const TypeSequence& s : finales) e.SequencesFinales.push_back(s);
        e.SequencesFinalesEcran = e.SequencesFinales;
        e.NbSequencesFinales = static_cast<int32_t>(finales.size());
    }
    return e;
}

}  // namespace korvane::test
