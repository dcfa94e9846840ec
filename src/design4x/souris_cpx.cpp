/*
 * Handles a press, the drag that follows it and the release in the design view. The press
 * (AppuiSourisCPX) stores the drag kind in the shared ModeGlisser and records its start corners or
 * positions. DeplacementSourisCPX reads ModeGlisser on each move, and a pan or point move brings
 * SourisDepartX/Y up to date so that each move applies only its own increment. The release
 * functions read what the press left: CoinZoom, DebutSelection and PanDepart. No move updates
 * PanDepart, so FinPanCPX and DeplacerPointsSelectionnesCPX both work on the whole drag since the
 * press.
 */
#include "design4x/souris_cpx.h"

#include <algorithm>
#include <cmath>

#include "core/arrondi.h"
#include "core/etat.h"
#include "design4x/compteurs_cpx.h"
#include "design4x/etat.h"

namespace korvane {

SuiteAppuiCPX AppuiSourisCPX(int bouton, int shift, float x, float y, const OptionsSourisCPX& o) {
    if (!o.conceptionPresente) return SuiteAppuiCPX::Rien;
    // Reset first, so a press that returns early in the Ctrl case leaves GlisserAucun and a later
    // move does nothing.
    ModeGlisser = GlisserAucun;
    switch (shift) {
        case 0:
            ModeGlisser = GlisserRectangle;
            // The zoom test comes before the selection test. With zoomSelection ticked, button 1
            // always starts a zoom, because the selection branch below needs zoomSelection
            // unticked.
            if (ConditionZoomCPX(bouton, o.zoomSelection)) {
                CoinZoomX1 = x;
                CoinZoomY1 = y;
                return SuiteAppuiCPX::RectangleZoom;
            }
            if (!o.zoomSelection && bouton == 1) {
                DebutSelectionX = x;
                DebutSelectionY = y;
                return SuiteAppuiCPX::RectangleSelection;
            }
            // ModeGlisser stays GlisserRectangle, but a move with button 4 meets neither rectangle
            // condition in DeplacementSourisCPX, so nothing is drawn.
            return bouton == 4 ? SuiteAppuiCPX::Ajuster : SuiteAppuiCPX::Rien;
        case 1:
            ModeGlisser = GlisserPan;
            // SourisDepart moves along with each drag step. PanDepart stays at the press position
            // for the release.
            SourisDepartX = PanDepartX = x;
            SourisDepartY = PanDepartY = y;
            return SuiteAppuiCPX::Pan;
        case 2:
            if (!o.outilsChoisi) return SuiteAppuiCPX::MessageOutils;
            // One selected point on either side is enough to allow the move.
            if (NbPointsSelectionnesE < 1 && NbPointsSelectionnesS < 1) return SuiteAppuiCPX::Rien;
            if (!o.vueCote) return SuiteAppuiCPX::PasserVueCote;
            ModeGlisser = GlisserPoints;
            SourisDepartX = PanDepartX = x;
            SourisDepartY = PanDepartY = y;
            return SuiteAppuiCPX::Deplacement;
        // Alt alone (4) or Ctrl+Alt (6) rotates. The other combinations, such as 3, 5 or 7, fall
        // to the default.
        case 4:
        case 6:
            ModeGlisser = GlisserRotation;
            SourisDepartX = PanDepartX = x;
            SourisDepartY = PanDepartY = y;
            return SuiteAppuiCPX::Rotation;
        default:
            // No start position: a drag that follows uses the previous press's corners.
            ModeGlisser = GlisserRectangle;
            return SuiteAppuiCPX::Rien;
    }
}

namespace {

// Shifts every screen point of the array by the same amount.
void Decaler(Tableau<TypePoint3D, 1>& t, float dx, float dy) {
    for (TypePoint3D& p : t) p.X += dx, p.Y += dy;
}
// The same shift for the other containers of TypePoint3D that can be walked with range-for, such
// as the block faces and the marks.
template <typename T>
void DecalerFixe(T& t, float dx, float dy) {
    for (TypePoint3D& p : t) p.X += dx, p.Y += dy;
}

// The screen points of one side carrying bit 1.
void DecalerSelection(Tableau<TypePoint3D, 1>& ecran, const Tableau<TypePoint, 1>& points, int32_t n, float dx,
                      float dy) {
    // The last index is the smallest of the count and both upper bounds, so a count larger than
    // either array never reads past it.
    const int32_t fin = std::min({n, ecran.UBound(), points.UBound()});
    for (int32_t i = 1; i <= fin; ++i)
        if ((points[i].Drapeaux & SelectionOutils) == SelectionOutils) ecran[i].X += dx, ecran[i].Y += dy;
}

}  // namespace

SuiteDeplacementCPX DeplacementSourisCPX(int boutons, float x, float y, bool zoomSelection, bool vueCote) {
    SuiteDeplacementCPX s;
    switch (ModeGlisser) {
        case GlisserRectangle:
            if (ConditionZoomCPX(boutons, zoomSelection)) {
                s = {SuiteDeplacementCPX::Rectangle, CoinZoomX1, CoinZoomY1, x, y};
            } else if (boutons == 1 && !zoomSelection) {
                s = {SuiteDeplacementCPX::Rectangle, DebutSelectionX, DebutSelectionY, x, y};
            }
            break;
        case GlisserPan: {
            // The delta is measured since the last move, not since the press. For example, a press
            // at x=100 and moves to 105 and then 112 shift the arrays by 5 and then by 7.
            const float dx = x - SourisDepartX, dy = y - SourisDepartY;
            Decaler(EcranE, dx, dy);
            Decaler(EcranS, dx, dy);
            DecalerFixe(BlocEcranE, dx, dy);
            DecalerFixe(BlocEcranS, dx, dy);
            DecalerFixe(ReperesEcranE, dx, dy);
            DecalerFixe(ReperesEcranS, dx, dy);
            SourisDepartX = x;
            SourisDepartY = y;
            s.genre = SuiteDeplacementCPX::Redessiner;
            break;
        }
        case GlisserPoints: {
            // Outside the side view nothing moves and genre stays Rien.
            if (!vueCote) break;
            const float dx = x - SourisDepartX, dy = y - SourisDepartY;
            const TypeConception4X& c = ConceptionCourante;
            DecalerSelection(EcranE, c.PointsE, c.NombrePointsE, dx, dy);
            DecalerSelection(EcranS, c.PointsS, c.NombrePointsS, dx, dy);
            SourisDepartX = x;
            SourisDepartY = y;
            s.genre = SuiteDeplacementCPX::Redessiner;
            break;
        }
        // Nothing is moved or recorded here; the window steps the bars itself.
        case GlisserRotation: s.genre = SuiteDeplacementCPX::Rotation; break;
        default: break;
    }
    return s;
}

int32_t AngleApresRotation(int32_t valeur, float depart, float position) {
    // Each 30 twips of mouse travel is one degree. For example, valeur 90, depart 1000 and
    // position 1300 give 90 + 300/30 = 100. With valeur 10, depart 1000 and position 400 the angle
    // is -10, outside the range, and since position - depart <= 0 the result is 360.
    const float angle = static_cast<float>(valeur) - (depart - position) / 30.0f;
    if (angle >= 0.0f && angle <= 360.0f) return static_cast<int32_t>(ArrondiPair(angle));
    return position - depart <= 0.0f ? 360 : 0;
}

bool ZoomRectangleCPX(float x, float y) {
    // Converts screen to design units: subtract the screen offset, divide by the zoom and add the
    // origin. Y is measured from HauteurVueCPX because screen Y grows downward. This overwrites
    // the press corner in place.
    CoinZoomX1 = (CoinZoomX1 - DecalageEcranX) / ZoomCPX + OrigineVueCPXX;
    CoinZoomY1 = (HauteurVueCPX - CoinZoomY1 - DecalageEcranY) / ZoomCPX + OrigineVueCPXY;
    CoinZoomX2 = (x - DecalageEcranX) / ZoomCPX + OrigineVueCPXX;
    CoinZoomY2 = (HauteurVueCPX - y - DecalageEcranY) / ZoomCPX + OrigineVueCPXY;
    OrigineVueCPXX = (CoinZoomX1 + CoinZoomX2) / 2;
    OrigineVueCPXY = (CoinZoomY1 + CoinZoomY2) / 2;
    const float largeur = std::fabs(CoinZoomX1 - CoinZoomX2);
    const float hauteur = std::fabs(CoinZoomY1 - CoinZoomY2);
    // The origin was already moved just above, before this test.
    if (largeur == 0.0f || hauteur == 0.0f) return false;
    const float zx = (LargeurVueCPX - 2 * MargeVueCPX) / largeur;
    const float zy = (HauteurVueCPX - 2 * MargeVueCPX) / hauteur;
    // The smaller ratio makes the whole rectangle fit. For example, with a width and height of
    // 1000 and 600, a margin of 50 and a rectangle of 90 by 30: zx = 900/90 = 10 and zy = 500/30 ≈
    // 16.7, so the zoom is 10.
    ZoomCPX = zy <= zx ? zy : zx;
    return true;
}

namespace {

// One side of a selection release; true when a point switched.
bool SelectionnerCote(int cote, float x, float y, int32_t& courant) {
    TypeConception4X& c = ConceptionCourante;
    const Tableau<TypePoint3D, 1>& ecran = cote == 0 ? EcranE : EcranS;
    const int32_t n = std::min(cote == 0 ? c.NombrePointsE : c.NombrePointsS, ecran.UBound());
    // Only an exact match of the release and press positions counts as a click; any movement makes
    // it a rectangle.
    const bool clic = x == DebutSelectionX && y == DebutSelectionY;
    const float gauche = std::min(DebutSelectionX, x), droite = std::max(DebutSelectionX, x);
    const float haut = std::min(DebutSelectionY, y), bas = std::max(DebutSelectionY, y);
    bool modifiee = false;
    for (int32_t i = 1; i <= n; ++i) {
        const float sx = static_cast<float>(ecran[i].X), sy = static_cast<float>(ecran[i].Y);
        const bool touche = clic ? std::fabs(sx - DebutSelectionX) < DemiCoteSelectionClic &&
                                       std::fabs(sy - DebutSelectionY) < DemiCoteSelectionClic
                                 : gauche <= sx && sx <= droite && haut <= sy && sy <= bas;
        if (!touche) continue;
        // This toggles the bit, so a point hit by two releases returns to its earlier state.
        // courant ends on the last hit, which is the highest index.
        BasculerSelectionPoint(c, cote, i, MasqueSelection);
        courant = i;
        modifiee = true;
    }
    return modifiee;
}

}  // namespace

SelectionSourisCPX SelectionSourisRelache(float x, float y, bool voirPointsE, bool voirPointsS) {
    // SelectionModifiee only gathers the two sides' results and is cleared again before returning.
    SelectionModifiee = false;
    const int32_t avantE = IndexPointE, avantS = IndexPointS;
    // Because of short-circuit evaluation, a side whose points are hidden is not examined and its
    // index is untouched.
    if (voirPointsE && SelectionnerCote(0, x, y, IndexPointE)) SelectionModifiee = true;
    if (voirPointsS && SelectionnerCote(1, x, y, IndexPointS)) SelectionModifiee = true;
    SelectionSourisCPX r;
    r.modifiee = SelectionModifiee;
    SelectionModifiee = false;
    // This is true only when the last hit differs from the previous current point; toggling the
    // current point again gives false.
    r.nouveauE = IndexPointE != avantE;
    r.nouveauS = IndexPointS != avantS;
    return r;
}

void FinPanCPX(float x, float y) {
    // The release offset is the screen offset minus the whole drag. For example, with
    // DecalageEcranX 0 and a drag 200 to the right, DecalagePanX is -200 and the X origin moves by
    // -200/ZoomCPX.
    DecalagePanX = DecalageEcranX - (x - PanDepartX);
    DecalagePanY = DecalageEcranY - (y - PanDepartY);
    OrigineVueCPXX = OrigineVueCPXX + (DecalagePanX - DecalageEcranX) / ZoomCPX;
    OrigineVueCPXY = OrigineVueCPXY + (HauteurVueCPX - (DecalagePanY + DecalageEcranY)) / ZoomCPX;
}

void DeplacerPointsSelectionnesCPX(float x, float y) {
    // The displacement is the whole drag since the press, divided by the zoom. Y is negated
    // because screen Y grows downward while design Y grows upward.
    const float dx = (x - PanDepartX) / ZoomCPX;
    const float dy = -(y - PanDepartY) / ZoomCPX;
    TypeConception4X& c = ConceptionCourante;
    for (int cote = 0; cote < 2; ++cote) {
        Tableau<TypePoint, 1>& t = cote == 0 ? c.PointsE : c.PointsS;
        const int32_t n = std::min(cote == 0 ? c.NombrePointsE : c.NombrePointsS, t.UBound());
        for (int32_t i = 1; i <= n; ++i)
            if ((t[i].Drapeaux & SelectionOutils) == SelectionOutils) t[i].X += dx, t[i].Y += dy;
    }
}

}  // namespace korvane
