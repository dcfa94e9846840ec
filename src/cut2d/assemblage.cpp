/*
 * Joins a project's sequences into one list of the tools library's raw points, thins it with
 * SimplifierPoints and rebuilds a sequence from the points kept. AssemblerSequences2D returns the
 * path for any list and tolerance. AssemblageSequencesTransfPourDecoupe writes TrajetAssemble2D
 * through the shared PointsBruts buffer.
 */
#include "cut2d/assemblage.h"

#include <algorithm>

#include "core/etat.h"
#include "core/sequences.h"
#include "core/simplification.h"
#include "cut2d/etat.h"

namespace korvane {

namespace {

// The joined points as the point reduction takes them (X and Y in 32 bits).
Tableau<TypePointImport, 0> PointsJoints(const Tableau<TypeSequence, 1>& sequences,
                                         int32_t nombre) {
    // A nombre beyond the array is clipped to its upper bound; zero or less yields an empty list.
    const int32_t ns = std::min(nombre, sequences.UBound());
    int64_t total = 0;
    for (int32_t i = 1; i <= ns; ++i)
        total += std::max(0, std::min(sequences[i].NombrePoints, sequences[i].Points.UBound()));
    Tableau<TypePointImport, 0> bruts;
    bruts.donnees().reserve(static_cast<std::size_t>(total));
    for (int32_t i = 1; i <= ns; ++i) {
        const TypeSequence& s = sequences[i];
        const int32_t np = std::min(s.NombrePoints, s.Points.UBound());
        for (int32_t j = 1; j <= np; ++j) {
            TypePointImport p;
            p.X = static_cast<float>(s.Points[j].X);
            p.Y = static_cast<float>(s.Points[j].Y);
            bruts.push_back(p);
        }
    }
    return bruts;
}

}  // namespace

TypeSequence AssemblerSequences2D(const Tableau<TypeSequence, 1>& sequences, int32_t nombre,
                                  float tolerance) {
    Tableau<TypePointImport, 0> bruts = PointsJoints(sequences, nombre);
    const int32_t n = SimplifierPoints(bruts, tolerance);
    return SequenceDepuisPointsBruts(bruts, n);
}

void AssemblageSequencesTransfPourDecoupe() {
    // The project is thinned in the shared raw-point array, which is left empty.
    PointsBruts = PointsJoints(SequencesTransf, NbSequencesTransf);
    const int32_t n = SimplifierPoints(PointsBruts, DistNettoyage);
    // Selection is the only field of the old path kept through the rebuild.
    const int16_t selection = TrajetAssemble2D.Selection;
    TrajetAssemble2D = SequenceDepuisPointsBruts(PointsBruts, n);
    TrajetAssemble2D.Selection = selection;
    PointsBruts.Erase();
}

}  // namespace korvane
