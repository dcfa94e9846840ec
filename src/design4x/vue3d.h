#pragma once
// The 3D preview of the design, without its window: the vertices built from
// ConceptionCourante, the camera and the pointer state, and what each input
// of the preview window does to them. The window (ui/CPX_DessinVue3D) draws
// the vertices with this camera and calls one update per callback.
//
// Vertices are in millimetres, centred on the root profile's box: X along the
// chord, Y up, Z across the span (root at +span / 2, tip at -span / 2).
// Span and root width are read from ConceptionCourante at each input.

#include <cstdint>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// --- module state -------------------------------------------------------------

// The cleaned working copy of the design (its point arrays released once the
// vertices are built) and the vertices.
extern TypeConception4X ConceptionVue3D;
extern Tableau<TypePoint3D, 1> PointsVue3DE;
extern Tableau<TypePoint3D, 1> PointsVue3DS;

// Camera: vertical field (degrees), near and far distances (mm), the eye's Z,
// the pan (X and Y of both the eye and the point looked at), and the model's
// turns about X and about Y (degrees).
extern double AngleChampVue3D;
extern double ProcheVue3D;
extern double LointainVue3D;
extern double DistanceVue3D;
extern double CentreVue3DX;
extern double CentreVue3DY;
extern double AngleVue3DX;
extern double AngleVue3DY;

// Pointer: the button of the current drag (ModeRotationVue3D or ModePanVue3D),
// whether a button is held, and the position at the last press or drag step.
extern int16_t ModeSourisVue3D;
extern bool GlisserVue3D;
extern float SourisVue3DX;
extern float SourisVue3DY;

inline constexpr int16_t ModeRotationVue3D = 0;
inline constexpr int16_t ModePanVue3D = 2;

// The input codes of the windowing library (checked against it by the window).
inline constexpr int ToucheHautVue3D = 101;
inline constexpr int ToucheBasVue3D = 103;
inline constexpr int BoutonGaucheVue3D = 0;
inline constexpr int BoutonMilieuVue3D = 1;
inline constexpr int BoutonDroitVue3D = 2;
inline constexpr int BoutonEnfonceVue3D = 0;
inline constexpr int BoutonRelacheVue3D = 1;

// Size of the preview window when it opens, pixels.
inline constexpr int LargeurFenetreVue3D = 640;
inline constexpr int HauteurFenetreVue3D = 480;

// --- building -----------------------------------------------------------------

// The click of the 3D button before the window: ConceptionVue3D := a copy of
// ConceptionCourante, cleaned together (SimplifierProfilsCPX: message 27 and
// the copy unchanged for unequal counts; the extents stay the design's), the
// vertices from the copy centred on its root box, then the copy's point arrays
// released.
void ConstruireSommetsVue3D();

// The root and tip vertices the surface pairs by number: no more than the
// shorter side holds (the two differ only after message 27).
int32_t PairesVue3D();

// The camera of a new window, from ConceptionCourante: field 55, near 0.1,
// far 2 x (Wr + span + Wt + Hr + Ht), eye at Z Wr + span / 2, no pan, no turn.
void InitialiserCameraVue3D();

// --- inputs -------------------------------------------------------------------
// Each returns true when the window must be redrawn.

// Up arrow: the eye moves away by span / 5; down arrow: it comes closer.
bool ToucheSpecialeVue3DAppliquee(int touche);
// The wheel: direction +1 away, -1 closer, by span / 5.
bool MoletteVue3DAppliquee(int direction);
// Left or right button pressed or released: the drag mode, the held state and
// the press position. Any other button changes nothing.
bool SourisVue3DAppliquee(int bouton, int etat, int x, int y);
// Motion with a button held: turn (one degree per five pixels) or pan (root
// width / 500 mm per pixel), then the position is kept. Nothing without a held
// button, nor for a pan while the root width is 0 or less.
bool MouvementSourisVue3DApplique(int x, int y);
// The window was closed.
void FermetureVue3DAppliquee();

// Everything above back to its start values (tests).
void ReinitialiserEtatVue3D();

}  // namespace korvane
