#pragma once
// Pointer work on the project view with the move, rotate and stretch tools:
// the left-press rules that select and start drags, the rubber band, the
// pointer angle and the rotation in place, the move, the blue preview of the
// transformed selection with its links, and the keys the window handles.
// Everything takes the project, the selection box and the pointer (mm, y up)
// and returns what the window must do next.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/tableau.h"
#include "core/types.h"

namespace korvane {

// The box of the selected sequences (XminSelection ... YmaxSelection).
struct BoiteSelection {
    float Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    bool Contient(float x, float y) const { return Xmin <= x && x <= Xmax && Ymin <= y && y <= Ymax; }
};

// Modifier mask of pointer events.
inline constexpr int16_t ToucheShift = 1;
inline constexpr int16_t ToucheCtrl = 2;
inline constexpr int16_t ToucheAlt = 4;

// What a left press with tool 0, 1 or 2 did to the selection and what it starts.
struct ResultatAppui {
    bool ProjetVide = false;         // show the hint of an empty project, nothing else
    bool Etirer = false;             // start the stretch drag from the handle
    bool Cadre = false;              // start a rubber band at the press
    bool Deplacer = false;           // start the move drag
    bool Tourner = false;            // start the rotate drag
    bool SelectionChangee = false;   // the window resets the tools
    bool Redessiner = false;         // redraw with an undo snapshot
};
// surPoignee: the stretch tool shows a sizing pointer. sousPointeur: the
// sequence under the pointer (0 for none). Toggles and selections update
// Selection and nbSelectionnees.
ResultatAppui AppuiGaucheProjet(Tableau<TypeSequence, 1>& projet, int32_t nombre, int32_t& nbSelectionnees,
                                int16_t shift, int16_t outil, float x, float y, const BoiteSelection& boite,
                                int32_t sousPointeur, bool surPoignee);

// The end of a rubber band from (x1, y1) to (x2, y2): toggles every sequence
// that lies strictly inside it (one-point sequences within 5 mm of it) or
// that strictly surrounds it. Returns the number toggled.
int32_t BasculerParCadre(Tableau<TypeSequence, 1>& projet, int32_t nombre, int32_t& nbSelectionnees, float x1,
                         float y1, float x2, float y2);

// Angle of the vector (dx, dy) in (0, 2π], dx and dy as 32-bit floats: a
// vector along +X gives 2π, the zero vector π/2.
float AnglePointeur2D(float dx, float dy);

// The rotate drag, from its press to its drop.
struct Rotation2D {
    float CentreRotationX = 0, CentreRotationY = 0;
    float AnglePointeur = 0;
    float AngleAppui = 0;
    float PasAngle = 0;
    float AngleDepuisAppui = 0;
    // What the press found, to take the drag back when it ends off the view.
    std::vector<std::pair<int32_t, TypeSequence>> Avant;
    float AngleOutilAvant = 0;
};
// The press: centre of the selection box, pointer angle, copy of the selection.
Rotation2D CommencerRotation(const Tableau<TypeSequence, 1>& projet, int32_t nombre, const BoiteSelection& boite,
                             float x, float y, float angleOutil);
// One drag-over event: turns the selected points in place by the pointer's
// step and updates angleOutil.
void TournerVersPointeur(Rotation2D& r, Tableau<TypeSequence, 1>& projet, int32_t nombre, float x, float y,
                         float& angleOutil);
// A drag that ended off the view: points and accumulator as at the press.
void AnnulerRotation(const Rotation2D& r, Tableau<TypeSequence, 1>& projet, float& angleOutil);
// Turns every point of the selected sequences by pas about (cx, cy); boxes
// are not recomputed (the drop does it).
void TournerSelection(Tableau<TypeSequence, 1>& projet, int32_t nombre, float pas, float cx, float cy);
// Whole degrees shown for an accumulated angle in radians: rounded half to
// even, modulo 360 keeping the sign.
int32_t DegresAffiches(float angleOutil);

// The move drag: takes back the previous offset from the accumulators, then
// adds the new one (pointer minus press).
void DeplacementVersPointeur(float x, float y, float origineX, float origineY, float& decalageX,
                             float& decalageY, float& deplacementOutilX, float& deplacementOutilY);
// The drop of a move: every selected point moved (64-bit), boxes recomputed.
void DeplacerSelection(Tableau<TypeSequence, 1>& projet, int32_t nombre, double dx, double dy);

// The preview of the selection under a transformation: each selected
// sequence, the link from the previous sequence's end to its start, and the
// link from its end to the next one's start when that one is not selected.
struct TraceApercu {
    std::vector<std::pair<double, double>> Points;
    bool Croix = false;  // a one-point sequence, drawn as a cross
};
using Transformation2D = std::function<std::pair<double, double>(const TypePoint&)>;
std::vector<TraceApercu> TracesApercuSelection(const Tableau<TypeSequence, 1>& projet, int32_t nombre,
                                                const Transformation2D& transformer);

// The keys the window handles itself, as they are released.
enum class ActionTouche { Rien, RetablirPointeur, AbandonnerMesure, Deselectionner, Supprimer };
ActionTouche ActionToucheRelachee(int16_t codeTouche, int16_t outil, bool premierPointMesure, int32_t nombre);

}  // namespace korvane
