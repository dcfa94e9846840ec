#pragma once
// State of the 4-axis design window's view: zoom, origin and size of the
// view, the zoom bar's reference, the screen coordinates of everything drawn,
// the drawing's guard and mark, and the current selection kind and points.
// The window and the view procedures read and write it directly; tests reset
// it with ReinitialiserEtatDesign4X.
//
// The perspective arrays of root, tip and block faces (PerspectiveE,
// PerspectiveS, BlocPerspectiveE, BlocPerspectiveS) live in core/etat.h, where
// the box of the view is computed.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// --- view -------------------------------------------------------------------

// Screen units (twips) per millimetre.
extern float ZoomCPX;
// The perspective point shown at the centre of pctProfils (mm).
extern float OrigineVueCPXX;
extern float OrigineVueCPXY;
// Size of pctProfils in twips, as the layout computes it, and half of it.
extern float LargeurVueCPX;
extern float HauteurVueCPX;
extern float DecalageEcranX;
extern float DecalageEcranY;
// Margin kept by the fit, twips.
extern float MargeVueCPX;

// The zoom bar: its value at the last handled change, and -1 while the
// program puts it back to its middle (its change then only records the value).
extern int32_t ValeurReferenceZoom;
extern int32_t RecentrageZoom;
inline constexpr int32_t MilieuBarreZoom = 10000;

// --- coordinate arrays of the view (X and Y used) ---------------------------

// Screen points of root and tip (element i = point i), twips.
extern Tableau<TypePoint3D, 1> EcranE;
extern Tableau<TypePoint3D, 1> EcranS;
// The intermediate profile, perspective and screen (as many as the root).
extern Tableau<TypePoint3D, 1> PerspectiveIntermediaire;
extern Tableau<TypePoint3D, 1> EcranIntermediaire;
// Block face outlines on the screen (the fifth point repeats the first).
extern TableauFixe<TypePoint3D, 5> BlocEcranE;
extern TableauFixe<TypePoint3D, 5> BlocEcranS;
// The block's reference marks, root side and tip side.
extern TableauFixe<TypePoint3D, 3> ReperesPerspectiveE;
extern TableauFixe<TypePoint3D, 3> ReperesPerspectiveS;
extern TableauFixe<TypePoint3D, 3> ReperesEcranE;
extern TableauFixe<TypePoint3D, 3> ReperesEcranS;

// --- drawing ----------------------------------------------------------------

// True only while the drawing unticks chkSurface (its Click then does nothing).
extern bool DessinCPXEnCours;
// Set at the end of every complete drawing.
extern bool VueCPXDessinee;

// --- selection and counters -------------------------------------------------

// (The flag bits of the selection kinds, SelectionOutils to PointCorde, are core/types.h's.)

// The current selection bit (1, 2, 4, 8, 16, or 32 for the chord points).
extern int16_t MasqueSelection;
// Current points of the root and tip counters.
extern int32_t IndexPointE;
extern int32_t IndexPointS;

// (MargeApercuCPX, the library viewer's margin, is core/apercu.h's.)
// The 3D preview's window (0: none open).
extern int32_t FenetreVue3D;
// A mouse click changed a selection.
extern bool SelectionModifiee;
// First corner of a rectangle zoom.
extern float CoinZoomX1;
extern float CoinZoomY1;

// --- point counters ---------------------------------------------------------

// "E" or "S": the side whose counter bars changed last ("" until then).
extern std::string CoteDernierCompteur;
// True while the mouse puts the counter bars on a picked point: the bars'
// change handling then keeps the current point and only refreshes.
extern bool CompteursPlacesParClic;

// --- mouse drag in the view -------------------------------------------------

// 0 none, 1 rectangle or click, 2 pan, 3 moving the selected points, 4 rotation.
inline constexpr int16_t GlisserAucun = 0;
inline constexpr int16_t GlisserRectangle = 1;
inline constexpr int16_t GlisserPan = 2;
inline constexpr int16_t GlisserPoints = 3;
inline constexpr int16_t GlisserRotation = 4;
extern int16_t ModeGlisser;
// Mouse position at the press, then at the previous move (pan, points, rotation).
extern float SourisDepartX;
extern float SourisDepartY;
// Mouse position at the press (pan, points).
extern float PanDepartX;
extern float PanDepartY;
// Second corner of a rectangle zoom, design coordinates (release).
extern float CoinZoomX2;
extern float CoinZoomY2;
// Press position of a selection click or rectangle.
extern float DebutSelectionX;
extern float DebutSelectionY;
// Half side of a selection click's square hit zone (twips).
extern float DemiCoteSelectionClic;
// Screen position that becomes the view centre at the end of a pan.
extern float DecalagePanX;
extern float DecalagePanY;

// --- undo snapshots ---------------------------------------------------------

// One recorded state of the design window.
struct TypeUndoCPX {
    TypeConception4X Conception;    // a complete copy of ConceptionCourante
    int32_t IndexPointE = 0;        // the counters when recorded (a restore puts them on point 1)
    int32_t IndexPointS = 0;
    int16_t OptionSelection = 0;    // the ticked optSelection among 0..2
    int16_t ProfilEAffiche = 0;     // chkAfficherProfil(0) ticked (-1 true, 0 false)
    int16_t ProfilSAffiche = 0;     // chkAfficherProfil(1)
    int16_t PointsEAffiches = 0;    // chkAfficherPoints(0)
    int16_t PointsSAffiches = 0;    // chkAfficherPoints(1)

    bool operator==(const TypeUndoCPX&) const = default;
};

// At most this many states are kept.
inline constexpr int32_t TailleMaxUndoCPX = 40;
// The recorded states, from 1; one blank entry when the window loads.
extern Tableau<TypeUndoCPX, 1> BufferUndoCPX;
// The entry that matches the state shown (a whole value); 0: nothing recorded yet.
extern float PositionUndoCPX;

// --- point clipboard --------------------------------------------------------

// The copied points: only the root and tip counts and arrays are used (root
// part from the root, tip part from the tip); empty until the first copy.
extern TypeConception4X PressePapierPointsCPX;
// True only while a cut copies: the copied points then stay selected for the
// deletion that follows.
extern bool CouperSelection;

// Everything above back to the values of a freshly loaded window.
void ReinitialiserEtatDesign4X();

}  // namespace korvane
