#pragma once
// The spline tool of the vectorisation window without the window: the default
// control polygon and its laying onto the picture, the hit tests on the
// markers, the insertion and the deletion of a control point, and the checks
// of the curve's point count. Positions are pixels of the displayed picture,
// Y down.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "vectorisation/splines.h"

namespace korvane {

// The default polygon, chord units: an airfoil from the trailing edge along
// the upper side to the leading edge and back along the lower side.
inline constexpr int32_t NbrePtsControleDefaut = 20;
Tableau<TypePointSpline, 0> PtsControleDefaut();

// Lays a polygon in chord units onto a picture of inner size sw x sh: the
// chord from 5 % to 95 % of the width on the horizontal mid-line, y scaled by
// the whole width, upward on the screen.
Tableau<TypePointSpline, 0> PoserPolygone(const Tableau<TypePointSpline, 0>& unitaires, double sw, double sh);

// A marker is a square of 6 pixels centred on its point.
inline constexpr int32_t TailleRepere = 6;
inline constexpr float DemiTailleRepere = 3;

// The marker nearest to (x, y) among the marker centres, in units of the
// marker's half-size; no distance limit; a tie keeps the lowest index. 0 for
// an empty list.
int32_t TrouverPointControleProche(const Tableau<TypePointSpline, 0>& centres, float x, float y);
// The nearest marker i1 and the nearer of its neighbours i2 (the previous one
// on a tie; the only one at either end).
void TrouverSegmentProche(const Tableau<TypePointSpline, 0>& centres, float x, float y, int32_t& i1,
                          int32_t& i2);

// Inserts a point between s and s + 1 in both arrays, at the middle of the two.
void InsererPointControle(Tableau<TypePointSpline, 0>& pts, Tableau<TypePointSpline, 0>& ptsImage, int32_t s);
// Removes point s from both arrays.
void SupprimerPointControle(Tableau<TypePointSpline, 0>& pts, Tableau<TypePointSpline, 0>& ptsImage, int32_t s);
// The tension spline needs three points: a deletion may not go below.
inline constexpr int32_t NbrePtsControleMini = 3;
inline bool SuppressionPointPermise(int32_t nbrePtsControle) { return nbrePtsControle > NbrePtsControleMini; }

// The order slider after the number of points changed: Int(n / 2) + 1.
int32_t OrdreBSplineInitial(int32_t nbrePtsControle);

// The number of curve points.
inline constexpr int32_t NbrePtsCourbeMini = 5;
inline constexpr int32_t NbrePtsCourbeMaxi = 1000;
inline constexpr int32_t NbrePtsCourbeDefaut = 200;
// At activation: the box's text read and rounded half to even; outside the
// bounds or unreadable, the default (and the box shows it).
int32_t NbrePtsCourbeActivation(const std::string& texte);

// The box's validation.
enum class VerificationNbrePts : int16_t {
    PasUnNombre,  // message, the whole text selected again (a number beyond a double too)
    HorsBornes,   // message; the text shows the rounded value
    Valide,
};
struct ResultatNbrePts {
    VerificationNbrePts Verdict = VerificationNbrePts::PasUnNombre;
    std::string Texte;   // the box's text afterwards
    int32_t Valeur = 0;  // when Valide
};
// texte as typed; a number is shown "#####0" (half away from zero).
ResultatNbrePts VerifierNbrePtsCourbe(const std::string& texte);

}  // namespace korvane
