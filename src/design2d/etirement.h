#pragma once
// Stretching the selection by the eight handles on its box: the handle under
// the pointer, the fixed point (the opposite side or corner, or the middle
// with Ctrl), the factors of each drag-over (Shift keeps the proportions of a
// corner, Alt mirrors), the accumulators shared with the typed stretch, and
// the application at the drop.

#include <cstdint>
#include <string>

#include "core/tableau.h"
#include "core/types.h"
#include "design2d/selection.h"

namespace korvane {

// The sizing pointer shown over a handle.
enum class PointeurEtirement { Aucun, NordEstSudOuest, NordOuestSudEst, OuestEst, NordSud };

// The handle under (x, y): "BG", "MG", "HG", "BM", "HM", "BD", "MD", "HD"
// (row B/M/H, column G/M/D), or "00". demiTaille is 3 pixels in mm.
std::string PoigneeSousPointeur(float x, float y, const BoiteSelection& boite, float demiTaille);
PointeurEtirement PointeurPourPoignee(const std::string& poignee);

// A stretch drag from its press on a handle.
struct Etirement2D {
    std::string PoigneeEtirement = "00";
    float AppuiEtirementX = 0, AppuiEtirementY = 0;    // the press
    float CentreEtirementX = 0, CentreEtirementY = 0;  // the fixed point
    float FacteurEtirementX = 1, FacteurEtirementY = 1; // factors of the last preview
};
// The press: factors 1. False when no handle is under the pointer.
bool CommencerEtirement(Etirement2D& e, const std::string& poignee, float x, float y);

// The fixed point for the handle: the middle of the box on the used axes with
// Ctrl, else the opposite side or corner (0 on an unused axis).
void PointFixeEtirement(Etirement2D& e, bool ctrl, const BoiteSelection& boite);

// One drag-over event with the live keys: takes the previous factors back out
// of the accumulators, sets the fixed point and the new factors, multiplies
// them in. A ratio with a zero denominator, or a zero factor, keeps the
// previous factor of that axis, so the accumulators stay defined.
void EtirementVersPointeur(Etirement2D& e, bool ctrl, bool shift, bool alt, float x, float y,
                           const BoiteSelection& boite, float& echelleOutilX, float& echelleOutilY);

// The drop: the fixed point again with Ctrl as it is now, the last factors
// applied to every selected point (64-bit), boxes recomputed.
void AppliquerEtirement(Etirement2D& e, bool ctrl, const BoiteSelection& boite, Tableau<TypeSequence, 1>& projet,
                        int32_t nombre);

// A point of the preview: (p - centre) x factor + centre.
std::pair<double, double> PointEtire(const Etirement2D& e, const TypePoint& p);

}  // namespace korvane
