#pragma once
// The oblique view of the 4-axis design: the design turned by the horizontal
// angle and tilted by the vertical one (perspective coordinates, mm), fitted
// into the view, then scaled and flipped into pctProfils (screen coordinates,
// twips). The angles are whole degrees read from the start-up tables.

#include <cstdint>
#include <functional>

#include "core/conception4x.h"
#include "core/types.h"

namespace korvane {

// What the projection needs besides the design.
struct OptionsVueCPX {
    int32_t omega = 120;   // hscOmega, degrees 0..360
    int32_t alpha = 217;   // vscAlpha, degrees 0..360
    bool voirBloc = false;             // chkVoirBlocCPX
    bool profilIntermediaire = false;  // chkProfilIntermediaire
    // The sides counted by the fit: chkAfficherProfil(i) or chkAfficherPoints(i).
    bool voirE = true;
    bool voirS = true;
};

// The constants of one projection: the four table values and the centre of
// both profiles together.
struct Projection {
    double sinOmega = 0, cosOmega = 1, sinBeta = 0, cosBeta = 1;
    float cx = 0, cy = 0;
};
// beta = 360 - alpha; angles outside 0..360 are brought back into it.
Projection PreparerProjection(int32_t omega, int32_t alpha, const TypeConception4X& conception);
// The point (x, y) at depth z: x' = u.S(w) + z.C(w),
// y' = u.C(w).S(b) + (y - cy).C(b) - z.S(w).S(b), with u = cx - x.
TypePoint3D ProjeterPoint(const Projection& p, double x, double y, float z);

// Depth of the root face (span / 2, 32-bit); the tip lies at minus it, the
// reference marks 5 mm outside each face.
float ProfondeurEmplanture(const TypeConception4X& conception);

// Fills PerspectiveE, PerspectiveS, the reference marks, the block faces (when
// shown) and the intermediate profile (when shown, at the root depth less
// distanceIntermediaire; its screen array is re-dimensioned too) from the
// design.
void ProjeterConceptionCPX(const TypeConception4X& conception, const OptionsVueCPX& options,
                           const TypeConception4X& profilIntermediaire, float distanceIntermediaire);

// The fit: the zoom and origin that show the box of the shown sides in a
// view of largeur x hauteur less marge on each side. applique false when
// neither side is shown (zoom and origin stay).
struct Ajustement {
    bool applique = false;
    float zoom = 1.0f;
    float origineX = 0, origineY = 0;
};
Ajustement AjusterVue(const EncombrementVueCPX& boites, bool voirE, bool voirS, float largeur, float hauteur,
                      float marge);

// Screen coordinates of one perspective point with the current view state:
// Xs = (x' - origin)·zoom + offset X, Ys = H - ((y' - origin)·zoom + offset Y).
TypePoint3D VersEcran(const TypePoint3D& p);

// Fills EcranE, EcranS, the reference marks, and the block faces and the
// intermediate profile when shown, from the perspective arrays.
void CalculerEcranCPX(const TypeConception4X& conception, const OptionsVueCPX& options);

// The whole projection of the window's CalculerCoordonneesPerspectiveCPX: the
// perspective, the fit when ajusterZoom (it writes ZoomCPX and the origin),
// then the screen coordinates.
void CalculerVueCPX(const TypeConception4X& conception, const OptionsVueCPX& options, bool ajusterZoom,
                    const TypeConception4X& profilIntermediaire, float distanceIntermediaire);

// --- the zoom bar -----------------------------------------------------------

// What the window does after a change of hscZoom.
struct EffetZoom {
    bool recalculerEcran = false;  // the zoom changed: new screen coordinates
    bool redessiner = false;       // DessinerProfilsCPX
    bool relancerMinuterie = false;  // TimerZoom restarted (800 ms)
};
// hscZoom's Change. Under RecentrageZoom only the reference is recorded.
// Otherwise each step right multiplies the zoom by 1.1, each step left by 0.9
// (1.1^(v - r), 0.9^(r - v) for several steps at once), then the view is
// redrawn and the timer restarted; the reference takes the value.
EffetZoom ChangementZoom(int32_t valeur);
// TimerZoom's elapse: the bar back to its middle through definirBarre, under
// RecentrageZoom; the zoom does not change. The window stops its timer.
void RecentrerZoom(const std::function<void(int32_t)>& definirBarre);
// A move of the thumb while dragged: refused with message 7, once per drag;
// the reference takes the value so that the change after the release only
// redraws. FinGlissementZoom ends the drag.
void GlissementZoom(int32_t valeur);
void FinGlissementZoom();

// The preset views (hscOmega, vscAlpha).
struct AnglesVue {
    int32_t omega;
    int32_t alpha;
};
inline constexpr AnglesVue VuePerspective{120, 217};  // cmdRAZPerspective
inline constexpr AnglesVue VueCote{90, 180};          // cmdRAZVueCote
inline constexpr AnglesVue VueDessus{90, 270};        // cmdVueDessus

}  // namespace korvane
