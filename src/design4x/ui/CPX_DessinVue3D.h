#pragma once
// The 3D preview of the design: a window of its own, titled "Korvane - 3D
// OpenGL", drawn with OpenGL 1.1 and GLU and run by freeglut (the system
// library). It shows the translucent ruled surface between the root and the
// tip, shaded from red to blue, and the two outlines, over the vertices and
// with the camera of design4x/vue3d.h, which the callbacks update.
//
// AfficherVue3D runs the window's loop inside the caller (the design window's
// 3D button) until the window is closed: freeglut's events and the program's
// in turns, so every other window stays usable meanwhile. A way out of the
// 4-axis mode closes it as its close button does (ApresFermetureBoucles). A
// call while the window is open only asks it to redraw.

#include <functional>

namespace korvane {

// What the display offers the preview.
enum class EtatAffichage3D {
    Pret,           // an X display with OpenGL for a double-buffered window with depth
    SansAffichage,  // no X display can be reached
    SansOpenGL,     // the display cannot give freeglut its window
};

// Looks at the display the preview would open (DISPLAY), without freeglut:
// freeglut ends the program when it cannot open its display or its window.
// A display found ready keeps the look's connection until
// LibererSondeAffichage3D (once freeglut has its own).
EtatAffichage3D SonderAffichage3D();
void LibererSondeAffichage3D();
// Releases the preview's GL context before freeglut closes its display.
void LacherContexteVue3D();
// The connection of the preview's display while its context is current:
// its descriptor when nothing waits in its queue (after its requests are
// sent), so that the loop may sleep on it; ConnexionVue3DOccupee when events
// wait there; ConnexionVue3DInconnue without a current context.
inline constexpr int ConnexionVue3DOccupee = -1;
inline constexpr int ConnexionVue3DInconnue = -2;
int ConnexionVue3DAuRepos();
// Replaces the look (tests; an empty function restores SonderAffichage3D).
// Returns the previous one.
std::function<EtatAffichage3D()> InstallerSondeAffichage3D(std::function<EtatAffichage3D()> sonde);

// Opens the preview window and runs it until it is closed, or asks the open
// one to redraw. Without a display: our message; without OpenGL: message 45.
void AfficherVue3D();

// The callbacks of the window.
void FermetureVue3D();
void AttenteVue3D();
void AffichageVue3D();
void ToucheSpecialeVue3D(int touche, int x, int y);
void MoletteVue3D(int molette, int direction, int x, int y);
void SourisVue3D(int bouton, int etat, int x, int y);
void MouvementSourisVue3D(int x, int y);

}  // namespace korvane
