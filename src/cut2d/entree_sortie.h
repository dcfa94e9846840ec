#pragma once
// The ways from the wire's rest position to the start of the 2D cut path and
// back from its end: the preview paths drawn before a kerf side is chosen,
// and the entry and exit parts of the path that is cut.

#include <cstdint>

#include "core/types.h"
#include "cut2d/options.h"
#include "machine/type_machine.h"

namespace korvane {

// What the entry and exit need of the block and of the machine. The block's
// lower left corner lies at (MargeOrigineBloc, 0); the rest position is
// (0, 0), or (0, CourseY) when OrigineEnHaut.
struct Cadre2D {
    float BlocX = 0;
    float BlocY = 0;
    float MargeOrigineBloc = 0;
    float MargeFilBloc = 0;
    int32_t CourseX = 0;
    int32_t CourseY = 0;
    bool OrigineEnHaut = false;
};

Cadre2D CadreMachine(const TypeMachine& machine, float blocX, float blocY);

// Entry shapes (optEntrerBloc) and exit shapes (optSortirBloc).
inline constexpr int FormeDroite = 0;       // straight across at the height of the end
inline constexpr int FormeParDessus = 1;    // over the block
inline constexpr int FormeParLaDroite = 2;  // round the block's right face

// Preview paths from the first point a1 and the last point an of the
// assembled path. forme = -1 (no option selected) leaves that path as it was.
// Only X and Y of the points are set.
void CreationTrajetsEntreeSortie(const TypePoint& a1, const TypePoint& an, const Cadre2D& cadre,
                                 int formeEntree, int formeSortie, TypeSequence& entree,
                                 TypeSequence& sortie);
// The same from TrajetAssemble2D (at least one point) into TrajetEntree2D and
// TrajetSortie2D, with MachineCourante, BlocX and BlocY.
void CreationTrajetsEntreeSortie(const OptionsDecoupe2D& options);

// Entry part from the rest position to d1 and exit part from dm back to it,
// inside the machine's travel; Rapide marks the segments that cannot meet
// foam and may run at rapid speed (approcheRapide on the way in,
// retourRapide on the way out). forme = -1 leaves that part as it was.
// Each point gets X, Y and Rapide only.
void AjusterExtremitesDecalage(const TypePoint& d1, const TypePoint& dm, const Cadre2D& cadre,
                               int formeEntree, int formeSortie, bool approcheRapide,
                               bool retourRapide, TypeSequence& entree, TypeSequence& sortie);
// The same from TrajetDecale2D (at least one point) into PartieEntree2D and
// PartieSortie2D, with MachineCourante, BlocX and BlocY.
void AjusterExtremitesDecalage(bool approcheRapide, bool retourRapide,
                               const OptionsDecoupe2D& options);

}  // namespace korvane
