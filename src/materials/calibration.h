#pragma once
// Kerf calibration by test slices (the calibration panel of the 4-axis
// materials window). Both carriages make the same straight move, one per
// click: up or down by the approach length, forward or back by the pass
// length, down or up by Y between two passes. The user measures the slice
// thickness E; the kerf is Y - E, and goes to the kerf slider of the speed the
// slices were cut at. Each move is a hand move of the shared controller
// (machine/manuel.h), with the board's end read in its fixed reading.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "machine/manuel.h"

namespace korvane {

// The speed option of the panel (optVitesseManuMatieres).
enum class VitesseTranches { V = 0, VSur2 = 1, Rapide = 2 };

// The move buttons cmdMvtTranches 0..5.
inline constexpr int NombreBoutonsTranches = 6;

// What the panel's boxes hold when a move button is clicked.
struct SaisieTranches {
    std::string Vitesse;                    // txtVitesseChoisieMatieres: V in mm/s
    VitesseTranches Option = VitesseTranches::V;
    std::array<std::string, 3> Dimensions;  // txtDimensionsTranches: pass X, Y, approach
};

// End codes of a calibration move besides those of ExecuterMouvementManuel.
inline constexpr int16_t TranchesVitesseRefusee = -10;   // message 96 shown, nothing sent
inline constexpr int16_t TranchesDistanceRefusee = -11;  // message 97 shown, nothing sent
inline constexpr int16_t TranchesArretDemande = 16;      // the panel's stop request

// V is usable when above 0 and not above VmaxSansAccXY.
bool VitesseTranchesValide(float v);

// Start, cruise and end speeds of a move: V, V/2, or the rapid speed (which
// starts and ends at VmaxSansAccXY when it is above it).
VitessesManu VitessesTranches(float v, VitesseTranches option);

// The three dimensions fit the table: the pass within CourseX, Y and the
// approach within CourseY (whichever button is clicked).
bool DimensionsTranchesValides(float passe, float y, float approche);

// Signed steps of X1, Y1, X2, Y2 for button 0..5: MicroPasParTour x d /
// MmParTour in single precision, halves to even. Nothing, after a message,
// when an axis that moves has no millimetres per turn or a count leaves the
// 32-bit range.
std::optional<PasManu> PasTranches(int bouton, float passe, float y, float approche);

// One calibration move of button 0..5: checks V (message 96) and the
// dimensions (message 97), a number beyond a double being refused there, never
// read as 0; then moves and waits. arret is the panel's stop check
// (TranchesArretDemande stops the move). Returns the refusal codes above or
// the end code of ExecuterMouvementManuel.
int16_t MouvementTranches(int bouton, const SaisieTranches& saisie, const ArretMouvementManuel& arret);

// The kerf of the slices: Y - E of the boxes' texts, in double precision,
// kept as a 32-bit float. Nothing when a text holds a number beyond a double.
std::optional<float> SaigneeTranches(const std::string& texteY, const std::string& texteE);

// The position a kerf transfer gives a kerf slider (0.01 mm), or nothing after
// the limit message for a negative kerf or one beyond the slider's maximum.
std::optional<int32_t> PositionSaigneeTransferee(float saignee, int32_t maximum);

}  // namespace korvane
