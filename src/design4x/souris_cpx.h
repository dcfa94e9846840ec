#pragma once
// The mouse in the design view, without the window: the kind of drag decided
// at the press (ModeGlisser), the rubber rectangles, the pan and the point
// move on the screen arrays, the rotation steps of the angle bars, and at the
// release the rectangle zoom, the selection by click or rectangle, the new
// view origin of a pan and the move of the selected points in millimetres.
// Positions are twips of pctProfils; the state is design4x/etat.h's.
//
// Buttons: 1 left, 2 right, 4 middle (a move gives the set held); shift:
// 1 Shift, 2 Ctrl, 4 Alt, added.

#include <cstdint>

namespace korvane {

// What the press looks at besides the event.
struct OptionsSourisCPX {
    bool conceptionPresente = false;
    bool zoomSelection = false;  // chkZoomSelection ticked
    bool outilsChoisi = false;   // optSelection(0) chosen
    bool vueCote = false;        // hscOmega 90 and vscAlpha 180
};

// The box of a Ctrl press without the tools selection kind.
inline constexpr const char* TitreDeplacementCtrl = "Opération impossible";
inline constexpr const char* TexteDeplacementCtrl =
    "Il faut passer en mode de sélection \"Sélection pour utilisation des outils\" (premier bouton du cadre "
    "Sélection) pour pouvoir utiliser la touche Ctrl pour déplacer des points.";

// What the window does after the press.
enum class SuiteAppuiCPX : int8_t {
    Rien,
    RectangleZoom,       // dotted lines on the transient layer
    RectangleSelection,  // dashed lines on the transient layer
    Ajuster,             // cmdZoomAll_Click
    Pan,                 // the view's pan pointer
    MessageOutils,       // the "Opération impossible" box; no drag
    PasserVueCote,       // cmdRAZVueCote_Click, then the press again
    Deplacement,         // moving the selected points
    Rotation,
};
SuiteAppuiCPX AppuiSourisCPX(int bouton, int shift, float x, float y, const OptionsSourisCPX& o);

// A right button, or the left one with chkZoomSelection ticked: a rectangle zoom.
inline bool ConditionZoomCPX(int bouton, bool zoomSelection) {
    return (zoomSelection && bouton == 1) || bouton == 2;
}

// What the window does during a drag.
struct SuiteDeplacementCPX {
    enum Genre : int8_t {
        Rien,
        Rectangle,   // clear the transient layer, outline (x1, y1)-(x2, y2) in black
        Redessiner,  // the screen arrays moved: DessinerProfilsCPX
        Rotation,    // the angle bars step (AngleApresRotation, one bar then the other)
    } genre = Rien;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// For modes 1 to 3 (a pan moves EcranE, EcranS and the block faces and marks;
// a point move, in the side view only, the screen points carrying bit 1 on
// both sides; the start position follows). Mode 4 only answers Rotation: the
// window steps its bars with AngleApresRotation.
SuiteDeplacementCPX DeplacementSourisCPX(int boutons, float x, float y, bool zoomSelection, bool vueCote);

// One rotation step of an angle bar: valeur - (depart - position) / 30 as a
// 32-bit float, rounded half to even when within 0..360; past it 360 when the
// mouse went left (up), else 0.
int32_t AngleApresRotation(int32_t valeur, float depart, float position);

// The release of a rectangle zoom: both corners into design coordinates
// (CoinZoomX1/Y1 from the press, CoinZoomX2/Y2), the origin at the
// rectangle's centre, the zoom that fits it (the smaller of the two). False
// when the rectangle has no width or no height: the zoom is abandoned with the
// origin already moved.
bool ZoomRectangleCPX(float x, float y);

// The release of a selection: a click (release at the press position) hits
// every point within DemiCoteSelectionClic of it, a rectangle the points on
// or inside it; each hit point of a side whose points are shown switches
// MasqueSelection and becomes the current point of its side.
struct SelectionSourisCPX {
    bool modifiee = false;  // a point's selection bit changed
    bool nouveauE = false;  // IndexPointE changed
    bool nouveauS = false;
};
SelectionSourisCPX SelectionSourisRelache(float x, float y, bool voirPointsE, bool voirPointsS);

// The release of a pan: the design point under the dragged screen position
// becomes the view origin.
void FinPanCPX(float x, float y);

// The release of a point move: the root and tip points carrying bit 1 move by
// the mouse's displacement from the press over the zoom, Y up.
void DeplacerPointsSelectionnesCPX(float x, float y);

}  // namespace korvane
