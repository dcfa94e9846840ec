#pragma once
// The board detection of the start-up: the board is asked whether it is
// there, its three table memories are read, and the first memory that holds
// the current machine table (same name, same output definition) is activated,
// which enables motion. What the start-up window shows of it is computed here,
// without Qt, and the window only draws it.

#include <array>
#include <cstdint>
#include <string>

namespace korvane {

inline constexpr int32_t CouleurRougeDetection = 0xFF0000;  // #RRGGBB
inline constexpr int32_t CouleurVerteDetection = 0x008000;

struct AffichageDetection {
    std::string DerniereMachine;  // chkDerniereMachine
    std::string Detection;        // lblDetectionInterface
    int32_t CouleurDetection = CouleurRougeDetection;
    bool MemoiresVisibles = false;  // lblNomMachinesMemoire and chkMemoiresQTR5X
    std::array<std::string, 3> NomsMemoires;
    std::array<bool, 3> Cochees{};  // the memory has the current machine's name
    std::array<bool, 3> Liens{};    // lineCorrespondance(i)
    std::array<bool, 3> Croix{};    // lineRouge(2i) and (2i + 1): same name, other parameters
    bool VerdictVisible = false;    // lblPasDeCorrespondance
    std::string Verdict;
    int32_t CouleurVerdict = CouleurRougeDetection;
    // A memory matched and was activated: motion is enabled.
    bool Resultat = false;
};

// Runs the detection (DetecterTableDansQTR5X), sets TableTrouveeDansQTR5X to
// the result and returns what the window shows. Memories are examined in
// order up to the first that matches: a same-name memory before it keeps its
// cross, the ones after it are neither ticked nor linked. A refused activation
// shows its message and leaves motion disabled.
AffichageDetection AffichageSplashEtTestsQTR5X();

}  // namespace korvane
