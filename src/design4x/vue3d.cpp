/*
 * Holds the 3D preview's state as globals: vertices built from a cleaned copy of the current
 * design, the camera, and the pointer drag. ConstruireSommetsVue3D and InitialiserCameraVue3D
 * prepare them. Each input function then changes the camera or pointer state and returns whether a
 * redraw is needed. ReinitialiserEtatVue3D returns all of these globals, and the window handle, to
 * their start values.
 */
#include "design4x/vue3d.h"

#include <algorithm>

#include "core/etat.h"
#include "core/simplification.h"
#include "design4x/etat.h"

namespace korvane {

TypeConception4X ConceptionVue3D;
Tableau<TypePoint3D, 1> PointsVue3DE;
Tableau<TypePoint3D, 1> PointsVue3DS;

double AngleChampVue3D = 55.0;
double ProcheVue3D = 0.1;
double LointainVue3D = 0;
double DistanceVue3D = 0;
double CentreVue3DX = 0;
double CentreVue3DY = 0;
double AngleVue3DX = 0;
double AngleVue3DY = 0;

int16_t ModeSourisVue3D = ModeRotationVue3D;
bool GlisserVue3D = false;
float SourisVue3DX = 0;
float SourisVue3DY = 0;

namespace {

// The values are 32-bit in the design: the sums and steps are made in float.
float Ecartement() { return ConceptionCourante.Ecartement; }
float LargeurEmplanture() { return ConceptionCourante.XmaxE - ConceptionCourante.XminE; }
// The distance step is a fifth of the span; a span of 1000 moves the eye 200 per key or wheel
// notch.
float PasDistance() { return Ecartement() / 5.0f; }

// The count is clamped to what the array holds, and a negative count gives no vertices. Each
// vertex is shifted by (cx, cy) and placed at the given z.
void Sommets(const Tableau<TypePoint, 1>& points, int32_t nombre, float cx, float cy, float z,
             Tableau<TypePoint3D, 1>& sommets) {
    // A count beyond its array takes what the array holds.
    const int32_t n = std::clamp(nombre, 0, points.UBound());
    sommets.ReDim(n);
    for (int32_t i = 1; i <= n; ++i)
        sommets[i] = {points[i].X - static_cast<double>(cx), points[i].Y - static_cast<double>(cy),
                      static_cast<double>(z)};
}

}  // namespace

void ConstruireSommetsVue3D() {
    // The copy is simplified, so the design itself keeps its profiles untouched.
    ConceptionVue3D = ConceptionCourante;
    SimplifierProfilsCPX(ConceptionVue3D);
    const TypeConception4X& c = ConceptionVue3D;
    const float cx = (c.XminE + c.XmaxE) / 2.0f;
    const float cy = (c.YminE + c.YmaxE) / 2.0f;
    const float demiEcartement = c.Ecartement / 2.0f;
    // The tip is centred on the root's box, not on its own.
    Sommets(c.PointsE, c.NombrePointsE, cx, cy, demiEcartement, PointsVue3DE);
    Sommets(c.PointsS, c.NombrePointsS, cx, cy, -demiEcartement, PointsVue3DS);
    // Once the vertices exist, the copy's point arrays are no longer needed.
    ConceptionVue3D.PointsE.Erase();
    ConceptionVue3D.PointsS.Erase();
}

int32_t PairesVue3D() { return std::min(PointsVue3DE.UBound(), PointsVue3DS.UBound()); }

void InitialiserCameraVue3D() {
    const TypeConception4X& c = ConceptionCourante;
    const float wr = c.XmaxE - c.XminE;
    const float wt = c.XmaxS - c.XminS;
    const float hr = c.YmaxE - c.YminE;
    const float ht = c.YmaxS - c.YminS;
    AngleChampVue3D = 55.0;
    ProcheVue3D = 0.1;
    // For example, a root width of 200, span 1000, tip width 150, root height 30 and tip height 20
    // give a far distance of 2 × 1400 = 2800 and an eye distance of 200 + 500 = 700.
    LointainVue3D = 2.0f * (wr + c.Ecartement + wt + hr + ht);
    DistanceVue3D = wr + c.Ecartement / 2.0f;
    CentreVue3DX = CentreVue3DY = 0;
    AngleVue3DX = AngleVue3DY = 0;
}

bool ToucheSpecialeVue3DAppliquee(int touche) {
    if (touche == ToucheHautVue3D) DistanceVue3D += PasDistance();
    if (touche == ToucheBasVue3D) DistanceVue3D -= PasDistance();
    // It returns true even for keys it ignores.
    return true;
}

bool MoletteVue3DAppliquee(int direction) {
    if (direction == 1) DistanceVue3D += PasDistance();
    if (direction == -1) DistanceVue3D -= PasDistance();
    return true;
}

bool SourisVue3DAppliquee(int bouton, int etat, int x, int y) {
    // The mode follows the button before the press or release is read. The function never asks for
    // a redraw; the motion does.
    if (bouton == BoutonGaucheVue3D)
        ModeSourisVue3D = ModeRotationVue3D;
    else if (bouton == BoutonDroitVue3D)
        ModeSourisVue3D = ModePanVue3D;
    else
        return false;
    if (etat == BoutonEnfonceVue3D) {
        GlisserVue3D = true;
        SourisVue3DX = static_cast<float>(x);
        SourisVue3DY = static_cast<float>(y);
    } else if (etat == BoutonRelacheVue3D) {
        GlisserVue3D = false;
    }
    return false;
}

bool MouvementSourisVue3DApplique(int x, int y) {
    if (!GlisserVue3D) return false;
    const float dx = static_cast<float>(x) - SourisVue3DX;
    const float dy = static_cast<float>(y) - SourisVue3DY;
    if (ModeSourisVue3D == ModeRotationVue3D) {
        // Five pixels make one degree, so a 10-pixel drag to the right adds 2 degrees about Y.
        AngleVue3DY += dx / 5.0f;
        AngleVue3DX += dy / 5.0f;
    } else if (ModeSourisVue3D == ModePanVue3D) {
        const float w = LargeurEmplanture();
        // The pan scales with the root width. A width of 0, a negative width or NaN stops the pan
        // without moving the kept position.
        if (!(w > 0)) return false;
        CentreVue3DX -= dx * w / 500.0f;
        CentreVue3DY += dy * w / 500.0f;
    } else {
        return false;
    }
    // The kept position advances only when a turn or pan was applied, so each step measures from
    // the last applied one.
    SourisVue3DX = static_cast<float>(x);
    SourisVue3DY = static_cast<float>(y);
    return true;
}

void FermetureVue3DAppliquee() { FenetreVue3D = 0; }

void ReinitialiserEtatVue3D() {
    ConceptionVue3D = {};
    PointsVue3DE.Erase();
    PointsVue3DS.Erase();
    AngleChampVue3D = 55.0;
    ProcheVue3D = 0.1;
    LointainVue3D = DistanceVue3D = 0;
    CentreVue3DX = CentreVue3DY = 0;
    AngleVue3DX = AngleVue3DY = 0;
    ModeSourisVue3D = ModeRotationVue3D;
    GlisserVue3D = false;
    SourisVue3DX = SourisVue3DY = 0;
    FenetreVue3D = 0;
}

}  // namespace korvane
