#pragma once
// The oblique parallel projection of the cutting view: the machine scenery
// and the cut (block, profiles, paths on the faces and on the carriage
// planes, clearance dimensions) turned into projected 2D points, the fit of
// the view on a chosen set of them, and the mapping of projected points onto
// the picture (twips, Y down).
//
// Each step is a function of its inputs (SceneD4X, ReglagesVueD4X) and writes
// only the records it is given; the thin procedures at the end run them on
// the shared state (DessinD4X, VueD4X, ProjectionD4X, ImageD4X and the cut's
// records), as the cutting window calls them.

#include <array>
#include <cstdint>
#include <vector>

#include "core/types.h"
#include "cutwindow4x/etat.h"
#include "machine/type_machine.h"

namespace korvane {

// Margin of a fit (twips): 180 on each side of the limiting direction.
inline constexpr float MargeCadrageD4X = 360;

// What the view is made of: the scenery, the cut's records, the state of the
// cutting tab and the machine. Every pointer must be set.
struct SceneD4X {
    const TypeDessinD4X* Dessin = nullptr;
    const TypeConception4X* Conception = nullptr;     // the placed design (root slot = face E)
    const TypeConception4X* Trajet = nullptr;         // the cut on the block faces
    const TypeConception4X* TrajetMachine = nullptr;  // root slot = carriage 2, tip slot = carriage 1
    const TableauFixe<TypePoint3D, 2>* CoteE = nullptr;  // clearance dimension of face E
    const TableauFixe<TypePoint3D, 2>* CoteS = nullptr;  // ... of face S
    const TypeMachine* Machine = nullptr;
    int32_t NombrePointsApproche = 0;  // A: points of the approach at the start of the cut
    int32_t NombrePointsRetour = 0;    // R: points of the return at its end
    bool ProjetCharge = false;         // a design is loaded in the cutting window
    bool OngletD4X = false;            // the cutting tab is the active part of the program
};
// The scene of the shared state: DessinD4X, the records of the last cut
// computation, MachineCourante, ProjetD4XCharge and OngletActif.
SceneD4X SceneD4XCourante();

// The controls of the cutting window that the view reads.
struct ReglagesVueD4X {
    int16_t hscOmegaD4X = 90;   // 0..360
    int16_t vscAlphaD4X = 180;  // 0..360
    int16_t chkGuillotine = 0;
    int16_t chkDresser = 0;
    // 0 point marks, 1 travel frames and carriage paths, 2 plate, 3 side S,
    // 4 side E, 5 clearance dimensions.
    std::array<int16_t, 6> chkVoir{1, 1, 1, 1, 1, 1};
    int32_t hscParcourir = 1;   // the browsed point
    float LargeurVue = 0;       // pctDecoupe4X, twips
    float HauteurVue = 0;
};

// The groups of points that can enter a fit.
enum class GroupeVueD4X { Decor, Chariots, BlocProfils, TrajetE, TrajetS, Cotes };
// Whether a group's points enter the fit list for the flags (F1 CadrerVue,
// F2 CadrerAvecChariots, F3 CadrerAvecTable), with a design or without one
// and with the guillotine tool on. Without a design the block, profiles and
// dimensions do not exist.
bool DansCadrageD4X(GroupeVueD4X groupe, bool avecConception, bool f1, bool f2, bool f3);

// Centre of rotation and the sines and cosines of the two view angles.
struct RepereD4X {
    float cx = 0, cy = 0, cz = 0;
    double sinOmega = 0, cosOmega = 0, sinAlpha = 0, cosAlpha = 0;
};
RepereD4X RepereVueD4X(const SceneD4X& scene, const ReglagesVueD4X& reglages);
PointPlanD4X ProjeterPointD4X(double x, double y, double z, const RepereD4X& r);

// Projects every element that exists in the scene's state into proj and
// returns the fit list for the flags (empty when no flag is set).
std::vector<PointPlanD4X> ProjeterVueD4X(const SceneD4X& scene, const ReglagesVueD4X& reglages, bool f1, bool f2,
                                         bool f3, PerspectivesD4X& proj);

// Fits the view on the list for a picture of w x h twips. An empty list, or
// a picture not larger than the margin both ways, keeps the view as it is
// (false).
bool CadrerVueD4X(const std::vector<PointPlanD4X>& liste, float w, float h, EtatVueD4X& vue);

// A picture too small to show anything (not larger than the margin).
bool ImageTropPetiteD4X(float w, float h);

// The picture coordinates of what exists, from proj and the view state.
void PreparerDessinD4X(const SceneD4X& scene, const ReglagesVueD4X& reglages, const PerspectivesD4X& proj,
                       EtatVueD4X& vue, EcransD4X& ecran);

// Projection, fit when a flag is set, preparation. Outside the cutting tab
// nothing changes (false).
bool CalculerPerspectiveD4X(const SceneD4X& scene, const ReglagesVueD4X& reglages, bool CadrerVue,
                            bool CadrerAvecChariots, bool CadrerAvecTable, PerspectivesD4X& proj, EtatVueD4X& vue,
                            EcransD4X& ecran);

// The same on the shared state.
bool CalculerPerspectiveD4X(const ReglagesVueD4X& reglages, bool CadrerVue, bool CadrerAvecChariots,
                            bool CadrerAvecTable);
void PreparerDessinD4X(const ReglagesVueD4X& reglages);

}  // namespace korvane
