#pragma once
// The cut paths drawn over the frame and the block of the cut view, the edges
// of the useful zone, and the positions of the simulated wire.

#include <vector>

#include "core/tableau.h"
#include "core/types.h"
#include "cut2d/dessin_table.h"
#include "cut2d/etat.h"
#include "cut2d/options.h"
#include "machine/type_machine.h"

namespace korvane {

struct SegmentZone2D {
    double x1, y1, x2, y2;
    bool operator==(const SegmentZone2D&) const = default;
};

// What the zone edges depend on besides the machine: the block, the entry
// and exit shapes chosen, the end of the entry path (E) and the start of the
// exit path (S).
struct BordsZone2D {
    float BlocX = 0;
    float BlocY = 0;
    TableauFixe<bool, 3, 0> optEntrerBloc{{true, false, false}};
    TableauFixe<bool, 3, 0> optSortirBloc{{true, false, false}};
    TypePoint E;
    TypePoint S;
};

// The dotted edges of the useful zone: the bottom and right edges always, the
// top and left edges where the entry and exit paths do not run along them.
std::vector<SegmentZone2D> SegmentsZoneUtile2D(const TypeMachine& machine, const BordsZone2D& b);

// What TraceDecoupe draws: the paths, in table millimetres.
struct CheminsDecoupe2D {
    const TypeSequence* Assemble = nullptr;
    const TypeSequence* Entree = nullptr;   // preview entry and exit paths
    const TypeSequence* Sortie = nullptr;
    const TypeSequence* Decale = nullptr;   // offset path and the parts built on it
    const TypeSequence* PartieEntree = nullptr;
    const TypeSequence* PartieSortie = nullptr;
};
// The paths of the shared state (TrajetAssemble2D, ...).
CheminsDecoupe2D CheminsDecoupe2DCourants();

struct EtatTraceDecoupe2D {
    int32_t NbSequences = 0;          // NbSequencesTransf
    bool Simulation = false;          // TraceSimulation2D: draw into the persistent image
    bool PanneauDecoupe = false;      // pctValidationDecoupe shown
    OptionsDecoupe2D Options;         // entry and exit shapes, "Sans décalage"
    float BlocX = 0;
    float BlocY = 0;
    double U = 0;                     // millimetres per pixel of the view
};

// Draws the paths: nothing at all for an empty project; otherwise the entry
// and exit (the preview paths, or the parts of the final path while the cut
// panel is shown: dashed when rapid, dotted at cutting speed), shifted by +u
// and -u, the assembled path, the start and end marks, the offset path when
// the panel is shown and a side is chosen, and the zone edges. Outside a
// simulation the temporary layer is cleared first and receives the drawing.
// A path with fewer than 2 points draws nothing, its mark included. Leaves
// persistent drawing on.
void TraceDecoupe(SurfaceDecoupe2D& vue, const TypeMachine& machine, const CheminsDecoupe2D& chemins,
                  const EtatTraceDecoupe2D& etat);

// The progress of a cut (AvancementDessine2D) over the paths, as its runs
// drew it: on the temporary layer, two pixels wide, the segments cut in
// black, the parts under way in yellow, the last segment cut over them.
// Nothing for an empty progress. Leaves persistent drawing on.
void TracerAvancementDecoupe2D(SurfaceDecoupe2D& vue, const AvancementDecoupe2D& a);

// Step of the simulated wire along the path, mm.
inline constexpr float PasSimulation2D = 2.0f;
// The film's positions: the entry path, then the assembled path and the exit
// path without their first points (which repeat the point before), taken
// every 2 mm from the start (the end only when the length is a multiple of 2).
Tableau<TypePoint3D, 1> TrajetSimulation2D(const TypeSequence& entree, const TypeSequence& assemble,
                                           const TypeSequence& sortie);

}  // namespace korvane
