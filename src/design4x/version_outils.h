#pragma once
// The tools library's version as the design window asks for it at load: below
// VersionOutils, message 4 says that some functions are missing (once, when
// the window is created), and the window goes on loading.

#include <cstdint>
#include <functional>

namespace korvane {

// The version reported (the tools library's Version, unless a source is installed).
int32_t VersionOutilsCPX();
// Installs the source of the version (tests); an empty function restores the library.
void InstallerSourceVersionOutils(std::function<int32_t()> source);
// Shows message 4 when the version is below 30. True when it was shown.
bool VerifierVersionOutils();

}  // namespace korvane
