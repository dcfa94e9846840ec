#pragma once
// Small services the windows use on their controls: enabling a group of
// controls, twips and pixels, placing the mouse pointer.

#include <QWidget>

#include <cstdint>

#include "platform/ui/qt/clavier.h"

namespace korvane {

// Screen lengths of the windows' code are in twips: 15 per pixel both ways.
inline constexpr int kTwipsParPixel = 15;
inline int TwipsPerPixelX() { return kTwipsParPixel; }
inline int TwipsPerPixelY() { return kTwipsParPixel; }

// Enables or disables every control whose parent is exactly conteneur (not
// those of nested containers, whose own state is kept; the nested container
// itself changes). Shapes get a black or grey border instead, lines are left
// alone. A container whose name starts with "frame" gets a black or light grey
// caption; any other container keeps its colours.
void ActiverCadre(QWidget* fenetre, QWidget* conteneur, bool activer);
// The caption colour ActiverCadre gives a frame (0x00BBGGRR).
int32_t CouleurTitreCadre(const QWidget* cadre);

// A length in pixels as twips (horizontal ratio).
float PixelsEnTwips(int16_t pixels);
// Twips to whole pixels at the given ratio, half to even.
int32_t TwipsEnPixels(int32_t twips, double twipsParPixel = kTwipsParPixel);

// Moves the pointer onto (x, y) twips of the control's client area. False when
// it could not be moved (no control, or a Wayland session, where programs may
// not move the pointer).
bool PlacerCurseurSouris(QWidget* controle, int32_t x, int32_t y);

// Gives the keyboard focus to a control of fenetre (never to fenetre itself):
// prefere when it can take it (shown and uncovered, enabled, inside fenetre,
// taking the focus), else the control the user left the keys on when they
// last left fenetre, else the control of fenetre that had it last, else the
// first one Tab reaches. Returns the control, or nullptr when none can take
// it or the keys were left on fenetre itself (the caller gives it the focus).
QWidget* DonnerLeFocusAUnControle(QWidget* fenetre, QWidget* prefere = nullptr);

// The hourglass over the whole program (true), or the pointer it covered back (false).
void MontrerSablier(bool occupe);

// The hourglass for the life of the object, given back on every exit.
class Sablier {
public:
    Sablier() { MontrerSablier(true); }
    ~Sablier() { MontrerSablier(false); }
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;
};

}  // namespace korvane
