#pragma once
// The events seam: long loops call DoEvents() between their steps so the user
// interface stays alive and STOP/Continue buttons can set their flags.
// The program routes it to Qt's event processing; a test installs a callback
// that can press a button, move a slider or unplug the board at a given step.

#include <functional>

namespace korvane {

void DoEvents();
// Installs the handler (empty function: DoEvents does nothing). Returns the previous one.
std::function<void()> InstallerDoEvents(std::function<void()> f);

}  // namespace korvane
