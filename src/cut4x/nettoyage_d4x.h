#pragma once
// The wire cleaning of the cutting window: the wire heats, both Y axes rise
// by the machine's cleaning stroke, the wire waits there and comes back down,
// in a stream of four records polled like a cut. And the caption of the cut
// button, which the export box switches.

#include <array>
#include <cstdint>
#include <string>

#include "cut4x/etat.h"

namespace korvane {

// How the cleaning stream ended.
inline constexpr int16_t NettoyageTermine = 1;
inline constexpr int16_t NettoyageBoutonStopMachine = 2;
inline constexpr int16_t NettoyageInterrupteurOrigine = 4;
inline constexpr int16_t NettoyageInterrupteurFinDeCourse = 8;
inline constexpr int16_t NettoyageStop = 16;
// The outcome of a finished stream from status byte 12 (the last bit that
// matches wins; 0 when none does).
int16_t IssueNettoyageD4X(uint8_t etat);

// The cleaning button. Refused while a run is in progress.
void cmdNettoyageFil_Click(const OptionsDecoupeD4X& options);

// The flags of the window after a cleaning, by the tool in use.
inline constexpr std::array<bool, 16> EtatControlesApresNettoyageGuillotine{
    true, false, false, false, false, false, true, true,
    false, true, true,  true,  true,  true,  false, true};
inline constexpr std::array<bool, 16> EtatControlesApresNettoyageDressage{
    true, false, false, false, false, true, true, false,
    false, true, true,  true,  true,  true, false, true};
inline constexpr std::array<bool, 16> EtatControlesApresNettoyageSansOutil{
    true, false, false, false, false, false, false, true,
    false, true, true,  true,  true,  true,  false, true};

// The caption of cmdDecouperD4X for the value of chkExportGcode: "Exporter"
// when ticked, "Découper" otherwise.
std::string LibelleDecoupeD4X(int16_t chkExportGcode);

}  // namespace korvane
