/*
 * Sets and clears selection marks, bits of the points' Drapeaux, and wires the window's selection
 * controls to them. The helpers on a design take the side and mask as parameters. The handlers
 * pass ConceptionCourante and the shared MasqueSelection, which optSelection_Click and
 * chkSelectionPointsCordes_Click set. After marking, the handlers refresh the display and record
 * snapshots through MemoPourUndo.
 */
#include "design4x/selection_cpx.h"

#include <algorithm>
#include <cmath>

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/sequences.h"
#include "design4x/etat.h"
#include "design4x/undo_cpx.h"

namespace korvane {

namespace {

Tableau<TypePoint, 1>& Points(TypeConception4X& k, int cote) { return cote == 0 ? k.PointsE : k.PointsS; }
// The count is capped by the array's upper bound, so loops bounded by it never index past the
// array even if the stored count is larger.
int32_t Nombre(const TypeConception4X& k, int cote) {
    const int32_t n = cote == 0 ? k.NombrePointsE : k.NombrePointsS;
    return std::min(n, (cote == 0 ? k.PointsE : k.PointsS).UBound());
}

// Bits are added and removed arithmetically, after the test, so no other bit changes.
void Marquer(TypePoint& p, int16_t masque) {
    // The test matters: adding a bit already set would carry. Example: flags 3 and masque 2 would
    // become 5, clearing bit 2 and setting bit 4.
    if ((p.Drapeaux & masque) == 0) p.Drapeaux = static_cast<int16_t>(p.Drapeaux + masque);
}
void Demarquer(TypePoint& p, int16_t masque) {
    if ((p.Drapeaux & masque) != 0) p.Drapeaux = static_cast<int16_t>(p.Drapeaux - masque);
}

void MarquerPoint(TypeConception4X& k, int cote, int32_t i, int16_t masque) {
    // Indexes outside 1..count are ignored.
    if (i >= 1 && i <= Nombre(k, cote)) Marquer(Points(k, cote)[i], masque);
}

// The selection buttons that the stop-point kind switches off.
void BoutonsSelection(InterfaceFenetreEditionCPX& f, bool actif) {
    // Nine buttons in all: two select-all, four automatic, two corner and the cleaning one.
    for (int16_t i = 0; i < 2; ++i) f.ActiverControle("cmdSelectAll", i, actif);
    for (int16_t i = 0; i < 4; ++i) f.ActiverControle("cmdSelectionAuto", i, actif);
    for (int16_t i = 0; i < 2; ++i) f.ActiverControle("cmdSelectionAngle", i, actif);
    f.ActiverControle("cmdNettoyage", 0, actif);
}

bool OptionCochee(const InterfaceFenetreEditionCPX& f, int16_t i) { return f.ValeurControle("optSelection", i) == 1; }

bool UneOptionCochee(const InterfaceFenetreEditionCPX& f) {
    for (int16_t i = 0; i < 5; ++i)
        if (OptionCochee(f, i)) return true;
    return false;
}

// A direction in degrees, from radians, in single precision.
float Degres(float radians) { return static_cast<float>(static_cast<double>(radians * 180.0f) / 3.14159265358979); }

}  // namespace

// ---- on a design ------------------------------------------------------------------

void EffacerSelection(TypeConception4X& k, int cote, int16_t masque) {
    for (int c = 0; c < 2; ++c) {
        // The other side is skipped unless the mask is the stop-point bit, which is cleared from
        // both sides.
        if (c != cote && masque != PointArret) continue;
        const int32_t n = Nombre(k, c);
        for (int32_t i = 1; i <= n; ++i) Demarquer(Points(k, c)[i], masque);
    }
}

void SelectionnerTout(TypeConception4X& k, int cote, int16_t masque) {
    const int32_t n = Nombre(k, cote);
    for (int32_t i = 1; i <= n; ++i) Marquer(Points(k, cote)[i], masque);
}

void MarquerExtremes(TypeConception4X& k, int16_t index, int16_t masque) {
    switch (index) {
        // Both extremes are marked; when min and max are the same point, Marquer's test leaves it
        // marked once.
        case 0: MarquerPoint(k, 1, k.IndexXminS, masque), MarquerPoint(k, 1, k.IndexXmaxS, masque); break;
        case 1: MarquerPoint(k, 0, k.IndexXminE, masque), MarquerPoint(k, 0, k.IndexXmaxE, masque); break;
        case 2: MarquerPoint(k, 1, k.IndexYminS, masque), MarquerPoint(k, 1, k.IndexYmaxS, masque); break;
        case 3: MarquerPoint(k, 0, k.IndexYminE, masque), MarquerPoint(k, 0, k.IndexYmaxE, masque); break;
        default: break;
    }
}

void MarquerAngles(TypeConception4X& k, int16_t cote, int16_t masque) {
    const int c = cote == 0 ? 1 : 0;  // 0 is the tip's button
    Tableau<TypePoint, 1>& p = Points(k, c);
    const int32_t n = Nombre(k, c);
    auto f = [](double v) { return static_cast<float>(v); };
    // With fewer than three points the loop does not run. Directions are compared raw: 0° then 90°
    // gives 90 and marks the point, while 350° then 10° gives 340 and counts as a 20° turn, so it
    // is not marked.
    for (int32_t i = 1; i <= n - 2; ++i) {
        const float a1 = Degres(AngleVecteur(f(p[i].X), f(p[i].Y), f(p[i + 1].X), f(p[i + 1].Y)));
        const float a2 = Degres(AngleVecteur(f(p[i + 1].X), f(p[i + 1].Y), f(p[i + 2].X), f(p[i + 2].Y)));
        const float d = std::fabs(a2 - a1);
        if (d >= 30.0f && d <= 330.0f) Marquer(p[i + 1], masque);
    }
}

// ---- the handlers -----------------------------------------------------------------

void optSelection_Click(InterfaceFenetreEditionCPX& f, int16_t /*index*/) {
    // Ticking an option unticks the chord box and leaves it enabled.
    if (f.ValeurControle("chkSelectionPointsCordes") == 1 && UneOptionCochee(f)) {
        f.DefinirValeurControle("chkSelectionPointsCordes", 0, 0);
        f.ActiverControle("chkSelectionPointsCordes", 0, true);
    }
    // Option 3 is the stop-point kind: mask PointArret, aligner, synchro and the selection buttons
    // off.
    if (OptionCochee(f, 3)) {
        f.ActiverControle("cmdAligner", 0, false);
        f.ActiverControle("cmdSynchroOptimale", 0, false);
        MasqueSelection = PointArret;
        BoutonsSelection(f, false);
    } else {
        BoutonsSelection(f, true);
        // The first ticked option among 0, 1, 2 and 4 gives mask 1, 2, 4 or 16; aligner is enabled
        // only for 1, synchro only for 2.
        for (int16_t i : {0, 1, 2, 4}) {
            if (!OptionCochee(f, i)) continue;
            MasqueSelection = static_cast<int16_t>(1 << i);
            f.ActiverControle("cmdAligner", 0, i == 1);
            f.ActiverControle("cmdSynchroOptimale", 0, i == 2);
            break;
        }
    }
    f.AfficheCompteurs();
}

void chkSelectionPointsCordes_Click(InterfaceFenetreEditionCPX& f, bool coche) {
    if (coche) {
        for (int16_t i = 0; i < 5; ++i)
            if (OptionCochee(f, i)) f.DefinirValeurControle("optSelection", i, 0);
        MasqueSelection = PointCorde;
        f.AfficheCompteurs();
    } else if (!UneOptionCochee(f)) {
        f.DefinirValeurControle("optSelection", 0, 1);
    }
}

void cmdRAZSelection_Click(InterfaceFenetreEditionCPX& f, int16_t index) {
    EffacerSelection(ConceptionCourante, index, MasqueSelection);
    // Chord points drive the dimensions, so clearing them needs the full refresh and, with the
    // block shown, its perspective recomputed.
    if (MasqueSelection == PointCorde) {
        // The dimensions come from the chord points that remain; the block follows the chord.
        f.ActualiserAffichageCPX();
        if (f.ValeurControle("chkVoirBlocCPX") == 1) f.CalculerCoordonneesPerspectiveCPX(true);
    }
    f.AfficheCompteurs();
    MemoPourUndo(f);
}

void cmdSelectAll_Click(InterfaceFenetreEditionCPX& f, int16_t index) {
    SelectionnerTout(ConceptionCourante, index, MasqueSelection);
    f.AfficheCompteurs();
    MemoPourUndo(f);
}

void cmdSelectionAuto_Click(InterfaceFenetreEditionCPX& f, int16_t index) {
    // Dimensions are recomputed first, so the extreme indexes are those of the current points.
    MemoPourUndo(f);
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    MarquerExtremes(ConceptionCourante, index, MasqueSelection);
    f.ActualiserAffichage();
    MemoPourUndo(f);
}

void cmdSelectionAngle_Click(InterfaceFenetreEditionCPX& f, int16_t index) {
    MemoPourUndo(f);
    MarquerAngles(ConceptionCourante, index, MasqueSelection);
    f.AfficheCompteurs();
    MemoPourUndo(f);
}

}  // namespace korvane
