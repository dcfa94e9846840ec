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

// For loops that wait on the user (a cut held at a breakpoint): sleeps until an
// event comes, at most delaiMs, and processes the events, so that the wait
// does not spin. Without a handler of its own it is DoEvents().
void AttendreEvenement(int delaiMs);
std::function<void(int)> InstallerAttendreEvenement(std::function<void(int)> f);

}  // namespace korvane
