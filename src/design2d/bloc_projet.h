#pragma once
// The project and its block: the extent of the project, its fitting into the
// block by the three fitting boxes, and the block size as the window shows it.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

struct Encombrement2D {
    float Xmin = 0;
    float Xmax = 0;
    float Ymin = 0;
    float Ymax = 0;

    bool operator==(const Encombrement2D&) const = default;
};

// The extremes of every point of sequences 1..n; the machine table
// (0..courseX by 0..courseY) when there is none.
Encombrement2D CalculerEncombrement(const Tableau<TypeSequence, 1>& sequences, int32_t n, int32_t courseX,
                                    int32_t courseY);
// The same for the project (SequencesTransf, table of MachineCourante), into
// XminProjet, XmaxProjet, YminProjet and YmaxProjet.
void CalculerEncombrementProjet();

// The states of chkCentrer(0..2).
struct CasesCentrage {
    bool MettreAEchelle = false;
    bool CentrerHorizontalement = false;
    bool CentrerVerticalement = false;
};

enum class ResultatCentrage {
    Fait,
    DimensionNulle,  // scale asked for a project of zero width or height: told, nothing changed
};

// Fits the whole project (SequencesTransf) into the block (BlocX, BlocY, left
// side at MargeOrigineBloc, bottom at 0):
//  - scale ticked: scaled about the lower-left corner of its box by
//    k = min(a / width, b / height), a and b the block less twice the inner
//    margins, each quotient a 32-bit float, ties to the width; EchelleProjet2D
//    is multiplied by k. A zero width or height shows text 16 of the message
//    pairs and ends the whole operation. A block no larger than twice its inner
//    margin leaves the project unscaled (k would be zero or negative).
//    Unticked, EchelleProjet2D goes back to 1.
//  - horizontal centring: the middle of the project onto the middle of the block;
//  - vertical centring: likewise in height.
// Each sequence's box is recomputed. An empty project is left alone.
ResultatCentrage CentrerSelectionDansBloc(const CasesCentrage& cases);

// The block size brought back to a valid state: a width of 0, or one whose sum
// with the margin at the origin and the wire's margin (a 32-bit float) exceeds
// 9999, becomes 9999 (no block); a height of 0 or above 9999 likewise. Other
// values, negative ones included, stay.
void CorrigerDimensionsBloc(float& blocX, float& blocY, float margeOrigineBloc, float margeFilBloc);

// A block dimension as the block boxes show it: whole millimetres, rounded, no
// thousands separator ("#####0").
std::string TexteDimensionBloc(float valeur);

}  // namespace korvane
