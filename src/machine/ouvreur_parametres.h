#pragma once
// The machine parameter tables window (frmParametresTables) is opened from many
// places, some of them headless logic (the answer Yes to message 121 when no
// board table matches): they call this opener, which the window installs at
// program start. Until one is installed nothing opens; tests install a recorder.

#include <functional>

namespace korvane {

void InstallerOuvreurParametresTables(std::function<void()> ouvrir);
// Opens the window (modal: returns when it is closed); false when none is installed.
bool OuvrirParametresTables();

}  // namespace korvane
