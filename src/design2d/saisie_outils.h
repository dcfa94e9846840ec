#pragma once
// The entry band under the project view and the values typed into it.
//
// The band shows, for the current tool, a readout or prompt (lblMetre) and up
// to two captions with their boxes (lblMesures, txtMesures). What each tool
// shows, active (it has something to work on) or inactive (greyed), is data
// here; the window copies it onto its controls.
//
// The move, rotate and stretch tools take typed values: a value is the new
// total of the tool's accumulator, so the transform applied is the difference
// (move, rotate) or the ratio (stretch) between it and the accumulator.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/tableau.h"
#include "core/types.h"
#include "design2d/selection.h"

namespace korvane {

// Places in the band, in twips from its left edge.
inline constexpr int32_t kGaucheMetreTwips = 165;      // readout and prompts
inline constexpr int32_t kGaucheIndiceEtirerTwips = 4500;  // the stretch tool's hint

// What a variant does to one control of the band; an empty field is left as
// the control has it.
struct ControleBandeau {
    std::optional<bool> Visible;
    std::optional<bool> Actif;
    std::optional<std::string> Texte;
    std::optional<int32_t> GaucheTwips;
};

struct BandeauSaisie2D {
    ControleBandeau lblMetre;
    std::array<ControleBandeau, 2> lblMesures;
    std::array<ControleBandeau, 2> txtMesures;
};

// The band of a tool (0 move, 1 rotate, 2 stretch, 4 measure, 5 split, 6 entry
// point) in its active or inactive variant; selection: a project sequence is
// selected (the stretch tool's hint needs one). No band for any other index.
// Texts come from Textes2D in the current language; box values are "##0.00"
// with the user's separator.
std::optional<BandeauSaisie2D> BandeauSaisieOutil(int16_t outil, bool actif, bool selection);

// Every control of the band hidden (the selection size is not part of it).
BandeauSaisie2D BandeauMasque();

// A value typed into txtMesures(index). Refused (entry 15 of the message pairs
// has been shown; the caller selects the box's text): nothing has changed.
// Taken: the texts the two boxes show now. A number beyond a double, in either
// box, is refused (never read as 0), and so is a value whose transform would
// take a selected point, or the size of the selection's box, beyond what a
// single holds. A refusal leaves the tool's totals as they were.
struct SaisieOutil {
    bool Acceptee = false;
    std::array<std::string, 2> Textes;
};

// The move: the selected points go by (value − accumulator) on the box's axis
// (64-bit), then both accumulators take both boxes' values as 32-bit floats.
// Only the typed box is validated; the other one reads as a number or 0.
SaisieOutil DeplacerSelectionNumerique(Tableau<TypeSequence, 1>& projet, int32_t nombre, int16_t index,
                                       const std::array<std::string, 2>& textes, float& deplacementX,
                                       float& deplacementY);

// The rotation: the value in degrees becomes a = value × π / 180 (32-bit); the
// selected points (read as 32-bit floats) turn by a − angleOutil about the
// centre of the selection box, from +X towards +Y; angleOutil = a. The box
// shows whole degrees (DegresAffiches). An angle whose whole degrees do not
// fit 32 bits is refused like a text that is no number.
SaisieOutil TournerSelectionNumerique(Tableau<TypeSequence, 1>& projet, int32_t nombre, int16_t index,
                                      const std::array<std::string, 2>& textes, const BoiteSelection& boite,
                                      float& angleOutil);

// The stretch by percentages: both axes are scaled about the centre of the
// selection box by (box value / 100) / accumulator, then the accumulators take
// box value / 100. A negative percentage mirrors. A percentage that reads as 0
// in either box, one that a 32-bit float does not hold, or one whose factor,
// the factor's inverse or the ratio leaves the range of a 32-bit float, is
// refused like a text that is no number.
SaisieOutil EtirerSelectionNumerique(Tableau<TypeSequence, 1>& projet, int32_t nombre, int16_t index,
                                     const std::array<std::string, 2>& textes, const BoiteSelection& boite,
                                     float& echelleX, float& echelleY);

// The texts the boxes show for the accumulators, when the focus leaves them
// without Tab: move and stretch both boxes, rotate box 0 (box 1 as it is).
// No texts for the other tools.
std::optional<std::array<std::string, 2>> TextesAccumulateurs(int16_t outil, const std::array<std::string, 2>& textes,
                                                               float deplacementX, float deplacementY,
                                                               float angleOutil, float echelleX, float echelleY);

}  // namespace korvane
