#pragma once
// The heat slider of the 4-axis cutting window (hscChauffeDecoupe4X, position =
// heat percent x 2), as the manual moves window reads it when it comes to the
// front. The cutting window installs its reader; until then there is nothing
// to read and the manual heat keeps its own level. Tests install a value.

#include <cstdint>
#include <functional>
#include <optional>

namespace korvane {

// An empty function removes the reader. Returns the previous one.
std::function<int32_t()> InstallerLecteurChauffeDecoupe4X(std::function<int32_t()> lire);
// The slider's position, or nothing when no cutting window is installed.
std::optional<int32_t> PositionChauffeDecoupe4X();

}  // namespace korvane
